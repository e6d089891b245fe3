#pragma once

#include "shell/help_page.h"

namespace pa {

// The keyboard page both machines' help ends with, in the current language.
HelpPage KeysHelpPage();

}  // namespace pa
