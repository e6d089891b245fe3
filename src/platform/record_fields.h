#pragma once

// A process-wide record (a struct of static fields that lives for the whole run) lists each
// field once, as X(type, name, start) in a list macro, and these expand the list: into the
// static members, into reset() back to the start values, and into a visit of each field by
// its name for the dump. A type or start value with a comma in it needs an alias first.
#define PA_DECLARE_RECORD_FIELD(type, name, start) static inline type name{start};
#define PA_RESET_RECORD_FIELD(type, name, start) name = start;
#define PA_VISIT_RECORD_FIELD(type, name, start) visit(#name, name);

namespace pa {

// Adds every field Record::VisitDumpedFields visits to the dump object, under its name.
template <class Record, class Json>
void AddDumpedFields(Json& dump) {
  Record::VisitDumpedFields([&dump](const char* name, const auto& value) { dump[name] = value; });
}

}  // namespace pa
