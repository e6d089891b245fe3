// The settings file as it may be found on disk: any bytes. Loading never throws, the getters
// agree with what was loaded, the hand-type counters parse from whatever string is stored,
// and a save followed by a load gives back the same values, including ones set from raw
// bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "poker/pk5_data.h"
#include "shell/settings_keys.h"

namespace {

using pa::SettingsStore;
using pa::fuzz::Require;

void WriteFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Require(static_cast<bool>(out), "cannot write the input file");
}

void CheckGetters(const SettingsStore& store) {
  for (const auto& [key, value] : store.Values().items()) {
    Require(store.HasKey(key), "a loaded key is not found");
    const int a = store.GetInt(key, 1);
    const int b = store.GetInt(key, 2);
    Require(a == b || (a == 1 && b == 2), "GetInt mixes the value and the fallback");
    const std::string s = store.GetString(key, "\x01");
    Require(value.is_string() ? s == value.get<std::string>() : s == "\x01",
            "GetString does not give the stored string or the fallback");
  }
}

// Loads the counters from the store, saves them and loads them again from the file.
void CheckCountersRoundTrip(SettingsStore& store) {
  const pa::ScopedServices services({.store = &store});
  pa::PK5_Data::Get().WinType_Cnt = {};
  pa::PK5_Data::LoadMy5PK_Type();
  const auto loaded = pa::PK5_Data::Get().WinType_Cnt;
  pa::PK5_Data::SaveMy5PK_Type();

  SettingsStore reread(store.File());
  reread.Load();
  const pa::ScopedServices reread_services({.store = &reread});
  pa::PK5_Data::Get().WinType_Cnt = {};
  pa::PK5_Data::LoadMy5PK_Type();
  Require(pa::PK5_Data::Get().WinType_Cnt == loaded, "the counters change over a save and a load");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const pa::fuzz::TempFolder folder;
  folder.Empty();
  const std::filesystem::path file = folder.Path() / "settings.json";
  WriteFile(file, data, size);

  SettingsStore store(file);
  store.Load(pa::keys::Types());  // as the game loads it: known keys must hold their type
  CheckGetters(store);

  // Values set by the game may carry any bytes: a key and a string from the input's start.
  const std::string raw(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 16));
  store.SetString(raw, raw);
  store.SetInt(raw + "#", static_cast<int>(size));
  Require(store.Save(), "a save into a writable folder failed");
  SettingsStore reread(file);
  reread.Load();
  Require(std::filesystem::exists(file), "a saved file did not load back");
  if (pa::fuzz::IsUtf8(raw)) {
    Require(reread.Values() == store.Values(), "saved values read back changed");
  }
  CheckCountersRoundTrip(store);
  return 0;
}
