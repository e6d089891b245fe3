#include "shell/gs_data.h"

namespace pa {

void GsData::reset() {
  MyCoins = 1000;
  LanguageMode = 0;
  IsNeedOutShowAD = true;
}

}  // namespace pa
