#pragma once

#include <string>
#include <string_view>

namespace pa {

// Outside text fit to show on a terminal: control bytes (and the C1 controls), stray bytes
// that are not UTF-8 and DEL become \xHH, so a bad line can neither move the cursor nor
// change the terminal; printable text, Chinese included, stays as it is.
std::string EscapeForTerminal(std::string_view text);

}  // namespace pa
