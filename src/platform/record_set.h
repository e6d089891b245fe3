#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace pa {

// The records of one game: the state every screen of that game shares and that outlives the
// screens (the balance, the machines' counters and flows, the advert mailboxes, what the
// machines register). Each record type is a plain struct whose fields carry their start
// values; it takes a slot in every set the first time the type is named, so no list of
// records is kept by hand. A RecordSet holds one of each registered record at its start
// values; the game core owns one, and two cores are two independent games.
class RecordSet {
 public:
  // Every registered record at its start values, but those given, which are moved in first:
  // a record's start may read another record (the thresholds a run starts from read the
  // active odds), and while the set is made such a read reaches this set.
  template <class... Given>
  explicit RecordSet(Given&&... given) {
    (Put(std::forward<Given>(given)), ...);
    CreateAll();
  }
  ~RecordSet();
  RecordSet(const RecordSet&) = delete;
  RecordSet& operator=(const RecordSet&) = delete;

  template <class Record>
  Record& Get() {
    const std::size_t slot = kSlot<Record>;
    if (slot >= slots_.size() || !slots_[slot]) Create(slot);
    return *static_cast<Record*>(slots_[slot].get());
  }

 private:
  using Holder = std::unique_ptr<void, void (*)(void*)>;
  struct Kind {
    void* (*make)();
    void (*destroy)(void*);
  };

  template <class Record>
  static void* Make() {
    return new Record();
  }
  template <class Record>
  static void Destroy(void* record) {
    delete static_cast<Record*>(record);
  }
  static std::vector<Kind>& Kinds();
  static std::size_t Register(Kind kind);
  template <class Record>
  static inline const std::size_t kSlot = Register({&Make<Record>, &Destroy<Record>});

  template <class Record>
  void Put(Record&& record) {
    using R = std::remove_cvref_t<Record>;
    Place(kSlot<R>, Holder(new R(std::forward<Record>(record)), &Destroy<R>));
  }
  void Place(std::size_t slot, Holder record);
  void Create(std::size_t slot);
  void CreateAll();

  std::vector<Holder> slots_;
  std::vector<std::size_t> order_;  // slots in the order they were filled: ended in reverse
};

// The records the game code reaches: this thread's own (a workbench worker playing a
// machine by itself), else the ones installed for the process, else a built-in set.
RecordSet& GameRecords();

// Installs records for the whole process (null: the built-in set) and returns the ones
// installed before. The advert networks' threads read the installed records, so they are
// not switched while those threads run.
RecordSet* InstallRecords(RecordSet* records);

// A fresh set of records, installed for the process for the lifetime of the object (a test's
// own game state); the records installed before come back at its end.
class ScopedRecords {
 public:
  template <class... Given>
  explicit ScopedRecords(Given&&... given)
      : records_(std::forward<Given>(given)...), previous_(InstallRecords(&records_)) {}
  ~ScopedRecords() { InstallRecords(previous_); }
  ScopedRecords(const ScopedRecords&) = delete;
  ScopedRecords& operator=(const ScopedRecords&) = delete;

  RecordSet& Records() { return records_; }

 private:
  RecordSet records_;
  RecordSet* previous_;
};

// Gives the calling thread records of its own for the lifetime of the object; the other
// threads keep theirs.
class ScopedThreadRecords {
 public:
  explicit ScopedThreadRecords(RecordSet& records);
  ~ScopedThreadRecords();
  ScopedThreadRecords(const ScopedThreadRecords&) = delete;
  ScopedThreadRecords& operator=(const ScopedThreadRecords&) = delete;

 private:
  RecordSet* previous_;
};

}  // namespace pa
