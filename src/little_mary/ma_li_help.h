#pragma once

#include "shell/help_page.h"

namespace pa {

// The Little Mary help pages in the current language: the pays of every lamp kind and the
// multiplier rows from the machine's tables, the bonus lamps, the gamble and the keys.
HelpPages MaLiHelpPages();
// The first of them: what each lamp kind pays and what the multiplier rows move.
HelpPage MaLiPaysPage();

}  // namespace pa
