/*
 * Turns a JSON configuration into a GameConfig by starting from the built-in defaults and
 * overwriting just the fields that read well. Control runs from LoadRunConfig through
 * LoadGameConfig and ParseGameConfig to ReadSections, which walks a table of section readers.
 * Apart from odds, each reader hands a table of keys and member pointers to ReadFields. Parsing
 * reports through one Problems that appends to the result's own list, so a bad field doesn't stop
 * the rest and the caller gets both a usable configuration and the messages.
 */
#include "app/game_config.h"

#include <nlohmann/json.hpp>
#include <variant>

#include "platform/bounded_file.h"
#include "platform/json_check.h"
#include "platform/log.h"

namespace pa {
namespace {

using Json = nlohmann::json;

// One field of a section: its key in the file and the member it fills.
template <class Section>
struct Field {
  const char* key;
  // The alternative held here picks the ReadValue overload, so a new value type needs an
  // alternative here and an overload there.
  std::variant<std::string Section::*, bool Section::*> member;
};

// The table also decides which keys are known: ReadFields reports a row with no key in the file,
// and a key in the file with no row here.
const Field<SecondaryAdConfig> kSecondaryFields[] = {
    {"game_id_android", &SecondaryAdConfig::game_id_android},
    {"game_id_ios", &SecondaryAdConfig::game_id_ios},
    {"interstitial_android", &SecondaryAdConfig::interstitial_android},
    {"interstitial_ios", &SecondaryAdConfig::interstitial_ios},
    {"rewarded_android", &SecondaryAdConfig::rewarded_android},
    {"rewarded_ios", &SecondaryAdConfig::rewarded_ios},
    {"test_mode", &SecondaryAdConfig::test_mode},
};

const Field<PrimaryAdConfig> kPrimaryFields[] = {
    {"app_id_android", &PrimaryAdConfig::app_id_android},
    {"app_id_ios", &PrimaryAdConfig::app_id_ios},
    {"banner_android", &PrimaryAdConfig::banner_android},
    {"banner_ios", &PrimaryAdConfig::banner_ios},
    {"interstitial_android", &PrimaryAdConfig::interstitial_android},
    {"interstitial_ios", &PrimaryAdConfig::interstitial_ios},
    {"rewarded_android", &PrimaryAdConfig::rewarded_android},
    {"rewarded_ios", &PrimaryAdConfig::rewarded_ios},
    {"rewarded_interstitial_android", &PrimaryAdConfig::rewarded_interstitial_android},
    {"rewarded_interstitial_ios", &PrimaryAdConfig::rewarded_interstitial_ios},
    {"app_open_android", &PrimaryAdConfig::app_open_android},
    {"app_open_ios", &PrimaryAdConfig::app_open_ios},
    {"request_keyword", &PrimaryAdConfig::request_keyword},
    {"test_mode", &PrimaryAdConfig::test_mode},
};

const Field<LinksConfig> kLinksFields[] = {
    {"privacy_policy", &LinksConfig::privacy_policy},
    {"developer_page", &LinksConfig::developer_page},
    {"other_game", &LinksConfig::other_game},
};

const Field<DiagnosticsConfig> kDiagnosticsFields[] = {
    {"on_screen", &DiagnosticsConfig::on_screen},
};

// Holds references only, so the source name and the list must outlive it. Add puts the source in
// front, so callers pass just the field and the fault.
class Problems {
 public:
  Problems(const std::string& source, std::vector<std::string>& out) : source_(source), out_(out) {}
  void Add(const std::string& what) { out_.push_back(source_ + ": " + what); }

 private:
  const std::string& source_;
  std::vector<std::string>& out_;
};

// Stores the value when it has the member's type, else reports it.
template <class Section>
void ReadValue(const Json& value, std::string Section::*member, Section& section,
               const std::string& where, Problems& problems) {
  // The type test comes first because get_ref throws on a value that is not a string. An empty
  // string is reported like a wrong type, and the member keeps the default it already holds.
  if (value.is_string() && !value.get_ref<const std::string&>().empty()) {
    section.*member = value.get<std::string>();
  } else {
    problems.Add(where + " must be a non-empty string, not " + QuoteJson(value) +
                 "; the built-in default is used");
  }
}

template <class Section>
void ReadValue(const Json& value, bool Section::*member, Section& section, const std::string& where,
               Problems& problems) {
  // There is no conversion: 1 or "true" in the file is reported, and the default stays.
  if (value.is_boolean()) {
    section.*member = value.get<bool>();
  } else {
    problems.Add(where + " must be true or false, not " + QuoteJson(value) +
                 "; the built-in default is used");
  }
}

// Goes over the section twice: by the table, to fill fields and find missing ones, then by the
// file's own keys, to find those with no row. N is deduced from the table, so adding a row needs
// no change here.
template <class Section, std::size_t N>
void ReadFields(const Json& object, const std::string& name, const Field<Section> (&fields)[N],
                Section& section, Problems& problems) {
  for (const Field<Section>& field : fields) {
    // The full name used in messages, such as links.privacy_policy.
    const std::string where = name + "." + field.key;
    const auto it = object.find(field.key);
    if (it == object.end()) {
      problems.Add(where + " is missing; the built-in default is used");
      continue;
    }
    // The lambda is generic so that it compiles for both pointer types, and overload resolution
    // then chooses the string or the bool reader.
    std::visit([&](auto member) { ReadValue(*it, member, section, where, problems); },
               field.member);
  }
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (const Field<Section>& field : fields) known = known || key == field.key;
    if (!known) problems.Add(name + "." + key + " is not a known field and is ignored");
  }
}

void ReadSecondary(const Json& object, GameConfig& config, Problems& problems) {
  ReadFields(object, "secondary", kSecondaryFields, config.secondary, problems);
}

void ReadPrimary(const Json& object, GameConfig& config, Problems& problems) {
  ReadFields(object, "primary", kPrimaryFields, config.primary, problems);
}

void ReadLinks(const Json& object, GameConfig& config, Problems& problems) {
  ReadFields(object, "links", kLinksFields, config.links, problems);
}

void ReadDiagnostics(const Json& object, GameConfig& config, Problems& problems) {
  ReadFields(object, "diagnostics", kDiagnosticsFields, config.diagnostics, problems);
}

void ReadOdds(const Json& object, GameConfig& config, Problems& problems) {
  // ReadOddsSection fills a plain list of messages, so they are gathered here and passed through
  // Add to get the source name in front.
  std::vector<std::string> found;
  ReadOddsSection(object, config.odds, found);
  for (const std::string& problem : found) problems.Add(problem);
}

// The sections of the file, each read into its struct.
struct SectionReader {
  const char* name;
  void (*read)(const Json& object, GameConfig& config, Problems& problems);
  bool optional = false;  // a file without it keeps the defaults, with no problem
};

// Sections are read in this order whatever their order in the file, which also fixes the order of
// the messages about them.
constexpr SectionReader kSections[] = {
    {"secondary", &ReadSecondary},
    {"primary", &ReadPrimary},
    {"links", &ReadLinks},
    {"odds", &ReadOdds, true},
    {"diagnostics", &ReadDiagnostics, true},
};

void ReadSections(const Json& root, GameConfig& config, Problems& problems) {
  for (const SectionReader& section : kSections) {
    const auto it = root.find(section.name);
    if (it == root.end()) {
      // Only absence is excused: a file with "odds": 3 goes to the next branch and is reported
      // although the section is optional.
      if (section.optional) continue;
      problems.Add(std::string("the section \"") + section.name +
                   "\" is missing; its built-in defaults are used");
    } else if (!it->is_object()) {
      problems.Add(std::string("the section \"") + section.name +
                   "\" must be an object; its built-in defaults are used");
    } else {
      section.read(*it, config, problems);
    }
  }
  for (const auto& [key, value] : root.items()) {
    bool known = false;
    for (const SectionReader& section : kSections) known = known || key == section.name;
    if (!known) problems.Add("the section \"" + key + "\" is not known and is ignored");
  }
}

}  // namespace

// odds and diagnostics need no call here, since a default-constructed GameConfig already holds
// their defaults.
GameConfig DefaultGameConfig() {
  GameConfig config;
  config.secondary = DefaultSecondaryAdConfig();
  config.primary = DefaultPrimaryAdConfig();
  config.links = DefaultLinksConfig();
  return config;
}

ConfigLoad ParseGameConfig(std::string_view text, const std::string& source) {
  // Problems writes straight into load, so every return below carries the messages gathered so far
  // along with the defaults or what was read over them.
  ConfigLoad load{DefaultGameConfig(), {}};
  Problems problems(source, load.problems);
  Json root;
  if (auto fault = ParseOutsideJson(text, root)) {
    problems.Add("not valid JSON (" + *fault + "); the built-in defaults are used");
    return load;
  }
  if (!root.is_object()) {
    problems.Add("the top level must be a JSON object; the built-in defaults are used");
  } else {
    ReadSections(root, load.config, problems);
  }
  return load;
}

ConfigLoad LoadGameConfig(const std::filesystem::path& file) {
  const std::string source = file.string();
  // The file named is followed through links: it is the player's own choice.
  const BoundedRead read = ReadBoundedFile(file, /*follow_links=*/true);
  if (read.status != BoundedRead::Status::Read) {
    return {
        DefaultGameConfig(),
        {source + ": cannot read the file (" + read.reason + "); the built-in defaults are used"}};
  }
  return ParseGameConfig(read.text, source);
}

ConfigLoad LoadRunConfig(const std::optional<std::filesystem::path>& file) {
  // A run without a file is an ordinary one: defaults, no problem and nothing logged.
  if (!file) return {DefaultGameConfig(), {}};
  ConfigLoad load = LoadGameConfig(*file);
  // Logging happens here and not in LoadGameConfig or ParseGameConfig, which hand their problems
  // back without logging them.
  for (const std::string& problem : load.problems) Log::Error(problem);
  return load;
}

}  // namespace pa
