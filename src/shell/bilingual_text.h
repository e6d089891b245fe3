#pragma once

#include <string>

#include "shell/gs_data.h"

namespace pa {

// A text the player sees, in Traditional Chinese and in English; GsData::Get().LanguageMode 0
// picks the Chinese form, anything else the English one.
struct BilingualText {
  const char* zh;
  const char* en;

  std::string Get() const { return GsData::Get().LanguageMode == 0 ? zh : en; }
  // The form of one language, whatever the language of the moment (a template's own).
  const char* In(bool english) const { return english ? en : zh; }
};

}  // namespace pa
