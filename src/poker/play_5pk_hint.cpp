// The poker screen's HINT: the coach shows the best holds of the hand on the table.
#include "poker/pk5_coach.h"
#include "poker/play_5pk.h"

namespace pa {

void Play5PK::Fun_Btn_Hint() {
  if (Coach != nullptr) Coach->ShowHint();
}

}  // namespace pa
