/*
 * Rewrites the level label in the current language, unless it is still empty.
 */
#include "platform/label.h"
#include "poker/cs_compare_ui.h"

namespace pa {

void Cs_ComPareUI::ShowInLanguage() {
  if (Txt_Level != nullptr && !Txt_Level->Text().empty()) ShowLevel();
}

}  // namespace pa
