#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pa {

// Script arguments: a whole number of frames from 0 to 100,000,000, and seconds of game
// clock from 0 to 1,000,000 (decimals allowed). Each returns what is wrong, or nothing.
std::optional<std::string> ParseFrameCount(const std::string& text, std::int64_t& frames);
std::optional<std::string> ParseSeconds(const std::string& text, double& seconds);

}  // namespace pa
