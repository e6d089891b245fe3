/*
 * Gives each record type a slot number, builds and destroys the records of a set, and picks the
 * set a thread reaches. A slot number indexes the shared kind table and the slots of each set
 * alike. Creating a record can create others first, through GameRecords.
 */
#include "platform/record_set.h"

namespace pa {
namespace {

thread_local RecordSet* t_own = nullptr;

struct Installed {
  RecordSet built_in;
  RecordSet* current = &built_in;
};

Installed& InstalledRecords() {
  static Installed state;
  return state;
}

}  // namespace

std::vector<RecordSet::Kind>& RecordSet::Kinds() {
  static std::vector<Kind> kinds;  // filled before main, as the record types are named
  return kinds;
}

std::size_t RecordSet::Register(Kind kind) {
  Kinds().push_back(kind);
  return Kinds().size() - 1;
}

RecordSet::~RecordSet() {
  // A record made while another was starting was placed before it, so going backwards ends the
  // reader before the record it read.
  for (auto slot = order_.rbegin(); slot != order_.rend(); ++slot) slots_[*slot].reset();
}

void RecordSet::Place(std::size_t slot, Holder record) {
  while (slots_.size() <= slot) slots_.emplace_back(nullptr, nullptr);
  slots_[slot] = std::move(record);
  order_.push_back(slot);
}

void RecordSet::Create(std::size_t slot) {
  const Kind kind = Kinds()[slot];
  // The record's start may read records not made yet: while it is made, they come from here.
  RecordSet* const outer = t_own;
  t_own = this;
  Holder record(kind.make(), kind.destroy);
  t_own = outer;
  // Placed only after make returns: nested reads may have grown slots_ and added their own slots
  // to order_ meanwhile.
  Place(slot, std::move(record));
}

void RecordSet::CreateAll() {
  for (std::size_t slot = 0; slot < Kinds().size(); ++slot) {
    if (slot >= slots_.size() || !slots_[slot]) Create(slot);
  }
}

RecordSet& GameRecords() { return t_own != nullptr ? *t_own : *InstalledRecords().current; }

RecordSet* InstallRecords(RecordSet* records) {
  Installed& s = InstalledRecords();
  RecordSet* const previous = s.current;
  // current is never null, so GameRecords can dereference it unchecked.
  s.current = records != nullptr ? records : &s.built_in;
  return previous;
}

ScopedThreadRecords::ScopedThreadRecords(RecordSet& records) : previous_(t_own) {
  t_own = &records;
}

ScopedThreadRecords::~ScopedThreadRecords() { t_own = previous_; }

}  // namespace pa
