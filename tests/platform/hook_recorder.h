#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"

namespace pa::testing {

// A component that writes "<tag>:<hook>" into a shared journal for each hook it gets, and
// runs an optional action in its frame hook.
class HookRecorder final : public Component {
 public:
  HookRecorder(std::vector<std::string>& journal, std::string tag)
      : journal_(journal), tag_(std::move(tag)) {}
  std::string_view TypeName() const override { return "HookRecorder"; }

  void OnCreated() override { Note("created"); }
  void OnFirstEnabled() override { Note("first"); }
  void OnFrame() override {
    Note("frame");
    if (on_frame) on_frame();
  }
  void OnDestroyed() override {
    Note("destroyed");
    if (on_destroyed) on_destroyed();
  }

  std::function<void()> on_frame;
  std::function<void()> on_destroyed;

 private:
  void Note(const char* hook) { journal_.push_back(tag_ + ":" + hook); }
  std::vector<std::string>& journal_;
  std::string tag_;
};

}  // namespace pa::testing
