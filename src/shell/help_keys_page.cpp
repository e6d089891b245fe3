#include "shell/help_keys_page.h"

#include "shell/help_texts.h"

namespace pa {

HelpPage KeysHelpPage() {
  HelpPage page{help_text::kKeysTitle.Get(), {}};
  for (const help_text::KeyLine& line : help_text::kKeyLines) {
    page.rows.push_back({{line.keys.Get(), line.action.Get(), ""}});
  }
  return page;
}

}  // namespace pa
