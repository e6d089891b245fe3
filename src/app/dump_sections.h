#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace pa {

class Scene;

// Makes one value of the state dump. Returning a discarded value
// (nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded)) leaves the key out of
// that dump, e.g. the flow of a screen that is not open.
using DumpSection = std::function<nlohmann::ordered_json(Scene&)>;

// The sections of the driver's state dump, in order. A game folder provides a section
// function for its machine; the app adds it in RegisterGameDumpSections.
class DumpSections {
 public:
  // Adds the section under key, or replaces the section already there, keeping its place.
  // A dotted key ("credits.MaLiData01", "flows.Play5PK") nests the value in the object of
  // the section before the dot; it is left out when that is not an object.
  void Set(std::string key, DumpSection section);

  // The dump; with top_key, only the sections under that top-level key (for fast polling).
  nlohmann::ordered_json Build(Scene& scene, std::string_view top_key = {}) const;

 private:
  struct Entry {
    std::string key;
    DumpSection section;
  };
  std::vector<Entry> entries_;
};

}  // namespace pa
