/*
 * Keeps the sections in a list and builds the dump by calling them in that order, nesting the
 * values of dotted keys.
 */
#include "app/dump_sections.h"

#include <algorithm>

namespace pa {
namespace {

// Without a dot, find gives npos and substr returns the whole key.
std::string_view TopKey(std::string_view key) { return key.substr(0, key.find('.')); }

// For "flows.Play5PK" it steps into "flows" and stores under "Play5PK", so the parent section must
// be placed first.
void Place(nlohmann::ordered_json& dump, std::string_view key, nlohmann::ordered_json value) {
  nlohmann::ordered_json* slot = &dump;
  for (std::size_t dot; (dot = key.find('.')) != std::string_view::npos;
       key.remove_prefix(dot + 1)) {
    const auto it = slot->find(std::string(key.substr(0, dot)));
    if (it == slot->end() || !it->is_object()) return;
    slot = &*it;
  }
  (*slot)[std::string(key)] = std::move(value);
}

}  // namespace

void DumpSections::Set(std::string key, DumpSection section) {
  const auto it =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
  if (it != entries_.end()) {
    it->section = std::move(section);
  } else {
    entries_.push_back({std::move(key), std::move(section)});
  }
}

nlohmann::ordered_json DumpSections::Build(Scene& scene, std::string_view top_key) const {
  nlohmann::ordered_json dump = nlohmann::ordered_json::object();
  for (const Entry& e : entries_) {
    // Asking for "credits" also takes "credits.MaLiData01"; sections that do not match are not
    // even called.
    if (!top_key.empty() && TopKey(e.key) != top_key) continue;
    nlohmann::ordered_json value = e.section(scene);
    if (!value.is_discarded()) Place(dump, e.key, std::move(value));
  }
  return dump;
}

}  // namespace pa
