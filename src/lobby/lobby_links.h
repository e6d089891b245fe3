#pragma once

#include <string_view>

#include "lobby/links_config.h"
#include "platform/component.h"

namespace pa {

class Scene;

// The run's lobby links (from the configuration file), kept on a start-up object for the
// whole run, where the lobby's template finds them.
class LobbyLinks final : public Component {
 public:
  static constexpr std::string_view kObjectName = "LobbyLinks";

  explicit LobbyLinks(LinksConfig links) : links_(std::move(links)) {}
  std::string_view TypeName() const override { return "LobbyLinks"; }

  const LinksConfig& Links() const { return links_; }

  // The links of the scene's start-up object; the built-in defaults without one.
  static LinksConfig Of(const Scene& scene);

 private:
  LinksConfig links_;
};

}  // namespace pa
