#pragma once

namespace pa {

class DumpSections;
class HeadlessApp;

// The sections every dump has: frame, time, screen, compare, flows, credits, store, dialog,
// labels, buttons, mailboxes, sounds, audio_paused and app. compare, flows and dialog are
// placeholders until the screens that own them replace or extend them.
void AddBuiltInDumpSections(DumpSections& sections, HeadlessApp& app);

}  // namespace pa
