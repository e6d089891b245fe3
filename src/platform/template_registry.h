#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace pa {

class GameObject;
class Scene;

// Creates a template's objects in the scene, wires its components' fields and returns the
// root object.
using TemplateBuilder = std::function<GameObject*(Scene&)>;

// Screen templates and smaller templates by resource path ("Prefabs/MyGameLobby"). Every
// game folder registers its own from its registration function; nothing registers itself.
class TemplateRegistry {
 public:
  struct Entry {
    TemplateBuilder build;
    bool is_screen = false;
  };

  // A screen (lobby, game screen, loading screen): instantiating it makes it the current
  // screen.
  void AddScreen(std::string path, TemplateBuilder build);
  // A part placed into a screen (send light, compare game, dialog).
  void AddPart(std::string path, TemplateBuilder build);

  // Null when nothing is registered under path.
  const Entry* Find(std::string_view path) const;

 private:
  void Add(std::string path, TemplateBuilder build, bool is_screen);

  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace pa
