#pragma once

#include <cstddef>
#include <cstdint>

namespace pa {

class GameObject;
class Scene;

// A hash of how one object looks: its place and size, its images, whether its button can be
// pressed, and its labels.
std::uint64_t ObjectFingerprint(GameObject& object);

// A hash of everything the renderer draws of a scene: each active object's place and size,
// its images (sprite, colour, enabled), whether its button can be pressed and its labels (text,
// size, alignment and mesh). The window redraws only when it changes, so a still screen costs next
// to nothing.
std::uint64_t SceneFingerprint(Scene& scene);

// Adds a value to a running FNV-1a hash.
class Fingerprint {
 public:
  template <class T>
  Fingerprint& Add(const T& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t i = 0; i < sizeof(T); ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    return *this;
  }
  Fingerprint& AddBytes(const void* data, std::size_t size);
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace pa
