#pragma once

namespace pa {

class DumpSections;
class ManualClock;
class RecordingAppServices;

// The driver's own values in the dump, in the places the core keeps for them: the manual
// clock's time to the microsecond and what the game asked of the device ("app").
void AddDriverDumpSections(DumpSections& sections, const ManualClock& clock,
                           const RecordingAppServices& app);

}  // namespace pa
