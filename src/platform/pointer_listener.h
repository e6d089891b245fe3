#pragma once

namespace pa {

// A component that implements this on a button's object hears the pointer go down on the
// button and come up again (press-and-hold repeats). Up always reaches the component that
// heard down, wherever the pointer is released.
class PointerListener {
 public:
  virtual ~PointerListener() = default;
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
};

}  // namespace pa
