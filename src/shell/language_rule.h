#pragma once

#include <cstdint>
#include <string_view>

namespace pa {

// The text language for a system language tag ("zh-TW", "zh_HK", "zh-Hant", "en", ...):
// 0 (Traditional Chinese texts) for Traditional Chinese and for Chinese that names no
// script or region that marks it Simplified, 1 (English texts) for everything else,
// Simplified Chinese included.
std::int32_t TextLanguageFor(std::string_view system_language);

// Sets GsData::Get().LanguageMode from the language the player chose on the settings page, or,
// until one is chosen, from the device's system language.
void ApplyTextLanguage();

}  // namespace pa
