// The poker screen's own texts in the language of the moment after a change, the round and
// its figures as they stand.
#include <cstddef>

#include "poker/pk5_data.h"
#include "poker/play_5pk.h"
#include "shell/kept_in_language.h"

namespace pa {

void Play5PK::ShowInLanguage() {
  ReSet_BaseName();
  // A result badge names the hand type the round judged, then its pay.
  for (std::size_t h = 0; h < Txt_WinType.size(); ++h) {
    const int type = Round.WinType[h];
    if (type < 1 || static_cast<std::size_t>(type) >= PK5_Data::WinType_C.size()) continue;
    const auto t = static_cast<std::size_t>(type);
    ShowStartInLanguage(Txt_WinType[h],
                        {{PK5_Data::WinType_C[t].data(), PK5_Data::WinType_E[t].data()}});
  }
}

}  // namespace pa
