/*
 * Maps sheet paths to picture counts and makes Sprite names from them, without touching any
 * picture data. Register has to come before the loads that use a path.
 */
#include "platform/sprite_library.h"

#include <algorithm>

#include "platform/log.h"

namespace pa {

void SpriteLibrary::Register(std::string path, int count) {
  // A negative count becomes 0: LoadSheet then gives an empty list without an error, while Load
  // rejects every index.
  sheets_[std::move(path)] = std::max(count, 0);
}

std::vector<Sprite> SpriteLibrary::LoadSheet(std::string_view path) const {
  const auto it = sheets_.find(path);
  if (it == sheets_.end()) {
    Log::Error("sprites: no sprite sheet \"" + std::string(path) + "\"");
    return {};
  }
  std::vector<Sprite> sprites;
  sprites.reserve(static_cast<std::size_t>(it->second));
  for (int i = 0; i < it->second; ++i) sprites.push_back({it->first, i});
  return sprites;
}

Sprite SpriteLibrary::Load(std::string_view path, int index) const {
  const auto it = sheets_.find(path);
  // A sheet of 3 accepts the indexes 0 to 2.
  if (it == sheets_.end() || index < 0 || index >= it->second) {
    Log::Error("sprites: no sprite " + std::to_string(index) + " in \"" + std::string(path) + "\"");
    return {};
  }
  return {it->first, index};
}

}  // namespace pa
