#pragma once

#include <nlohmann/json.hpp>

namespace pa::test {

// The credit balance the settings file holds, as a state dump shows it.
inline int StoredCredits(const nlohmann::json& dump) { return dump["store"]["DuVi01_Credit"]; }

}  // namespace pa::test
