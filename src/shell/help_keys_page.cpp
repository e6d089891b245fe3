/*
 * Copies key lines into a page with two filled columns; the third stays empty, so an action's text
 * can run on to the right edge.
 */
#include "shell/help_keys_page.h"

#include "shell/help_texts.h"

namespace pa {

HelpPage KeysHelpPage(std::span<const help_text::KeyLine> machine_keys) {
  HelpPage page{help_text::kKeysTitle.Get(), {}};
  const auto add = [&page](const help_text::KeyLine& line) {
    page.rows.push_back({{line.keys.Get(), line.action.Get(), ""}});
  };
  for (const help_text::KeyLine& line : machine_keys) add(line);
  for (const help_text::KeyLine& line : help_text::kSharedKeyLines) add(line);
  return page;
}

}  // namespace pa
