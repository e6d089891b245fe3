#include "little_mary/ma_li_data01.h"

namespace pa {

void MaLiData01::reset() {
  MyCoins = 1000;
  OneBet = 1;
  OneBetMax = 99;
  TotalWinScore = 0;
  R_Start_Ok = 0;
  R_WinScore = 0;
  R_LightNum = 0;
  R_LightNum5.fill(0);
  R_Rate_a = 1;
  R_Rate_b = 1;
  R_OnceMore = 0;
  Start_Compare_sw = false;
  Light_Compare_sw = false;
  MyCompare_sw = 0;
  MyCompare = 0;
  R_Compare = 0;
  Run_Compare1 = 0;
  Run_Compare2 = 0;
  Compare_Lv = 0;
  Compare_Num = 0;
  TrainLight_Cnt = 5;
  IsSoundOff = false;
  SendLight_N.clear();
  IsTrainLight = false;
  Bar500_Cnt = 25;
  Bar100_Cnt = 15;
}

}  // namespace pa
