#pragma once

#include <span>

#include "shell/help_page.h"
#include "shell/help_texts.h"

namespace pa {

// The keyboard page a machine's help ends with, in the current language: the machine's own
// keys, then those that work alike on both.
HelpPage KeysHelpPage(std::span<const help_text::KeyLine> machine_keys);

}  // namespace pa
