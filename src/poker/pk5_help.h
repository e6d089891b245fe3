#pragma once

#include "poker/pay_table.h"
#include "shell/help_page.h"

namespace pa {

// The poker help pages in the current language: the paytable from the rates per hand type
// (types 1..9), holding and drawing, the double-up game and the keys.
HelpPages Pk5HelpPages(const PayTable& rates);
// The first of them: a line per hand type, best first (type 9 down to 1), then the notes.
HelpPage Pk5PaytablePage(const PayTable& rates);

}  // namespace pa
