#pragma once

namespace pa {

class Clock;
class DumpSections;
class SettingsStore;

// The sections every dump has: frame, time, screen, compare, flows, credits, store, dialog,
// labels, buttons, beside, mailboxes, sounds, audio_paused and app. compare, flows and dialog are
// placeholders until the screens that own them replace or extend them; app is left out until
// a front end that records what was asked of the device fills it in.
void AddCoreDumpSections(DumpSections& sections, const SettingsStore& store, const Clock& clock);

}  // namespace pa
