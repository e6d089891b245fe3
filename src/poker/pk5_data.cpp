#include "poker/pk5_data.h"

namespace pa {

void PK5_Data::reset() {
  Tip = nullptr;
  CompareScore = 100;
  ShowMode = 0;
  WinType_Cnt.fill(0);
  Next_Pa1 = 5;
  Next_Pa4 = 10;
  Next_Pa5 = 20;
}

}  // namespace pa
