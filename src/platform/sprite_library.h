#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pa {

// One picture of a sprite sheet, named by the sheet's resource path and its index there.
// The window front end draws the picture it keeps under that name; headless it is a name.
struct Sprite {
  std::string sheet;  // empty: no sprite
  int index = -1;

  bool IsNone() const { return sheet.empty(); }
  friend bool operator==(const Sprite& a, const Sprite& b) = default;
};

// The sprite sheets the game may load, by resource path ("5PK/Sprite/cards") with the
// number of pictures in each. Game folders declare their sheets at start; the window front
// end makes a picture for every declared sprite.
class SpriteLibrary {
 public:
  // Declares (or re-declares) a sheet of count pictures; a single picture is a sheet of 1.
  void Register(std::string path, int count);

  // All sprites of the sheet, in sheet order. A missing sheet logs an error and gives none.
  std::vector<Sprite> LoadSheet(std::string_view path) const;
  // One sprite of a sheet; a missing sheet or index logs an error and gives no sprite.
  Sprite Load(std::string_view path, int index = 0) const;

  const std::map<std::string, int, std::less<>>& Sheets() const { return sheets_; }

 private:
  std::map<std::string, int, std::less<>> sheets_;
};

}  // namespace pa
