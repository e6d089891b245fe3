#pragma once

#include "platform/record_set.h"

// A game record (a struct that every screen of one game shares, held by the game's
// RecordSet) lists each field once, as X(type, name, start) in a list macro, and these expand
// the list: into the members with their start values, and into a visit of each field by its
// name for the dump. A type or start value with a comma in it needs an alias first.
#define PA_DECLARE_RECORD_FIELD(type, name, start) type name{start};
#define PA_VISIT_RECORD_FIELD(type, name, start) visit(#name, name);

namespace pa {

// Adds every field the current game's Record visits to the dump object, under its name.
template <class Record, class Json>
void AddDumpedFields(Json& dump) {
  GameRecords().Get<Record>().VisitDumpedFields(
      [&dump](const char* name, const auto& value) { dump[name] = value; });
}

}  // namespace pa
