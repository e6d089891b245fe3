#pragma once

#include <cstdint>

#include "little_mary/ma_li_round.h"

namespace pa {

class RandomSource;

// The rules of a Little Mary round, on the round they change; the draws come from random.

// What a result draw stopped on, as the statistics count it.
enum class MaLiResultKind { BigBar, SmallBar, Train, Ordinary };
inline constexpr int kMaLiResultKinds = 4;

// The win of one lamp for the stakes at the round's multipliers; 0 for the once-more lamps
// and for a number that is no lamp. Saturates instead of wrapping.
std::int32_t LampPayout(const MaLiRound& round, MaLiBets bet, std::int32_t lamp);
// The lamp a send light pays, used once per send light by the controller.
std::int32_t Get_SendWin(const MaLiRound& round, MaLiBets bet, std::int32_t r_num);
// A lamp of the wanted kind, searched forward from a random start; lamp 2 when none matches.
std::int32_t get_LightNum(std::int32_t type_a, std::int32_t type_b, RandomSource& random);

// The stop lamp with its countdowns; a train fills R_LightNum5 and returns its head. The
// train countdown is kept in the settings store as it changes.
std::int32_t Get_OpenData(MaLiRound& round, RandomSource& random);
// Draws one run's result, send lights and multipliers; false when the balance (taken after
// the stake) cannot have covered the stake (nothing is drawn then).
bool GetSoloGameResult(MaLiRound& round, std::int32_t balance, std::int32_t stake,
                       RandomSource& random);
// Adds the win of the stopped lamp, or of the five train lamps, to R_WinScore and notes a
// once-more; returns R_OnceMore.
std::int32_t GetWinScore(MaLiRound& round, MaLiBets bet);
// The drawn result's kind: the big bar (lamp 0 alone), the small bar (lamp 23), a train,
// or an ordinary lamp.
MaLiResultKind ResultKind(const MaLiRound& round);
// The whole pay of the drawn run, once GetWinScore has run: the stopped lamp (or the
// train) and every send light's lamp. Saturates instead of wrapping.
std::int32_t RoundWin(const MaLiRound& round, MaLiBets bet);

// Draws the big/small outcome for a guess (1 big, 2 small) and settles TotalWinScore at once:
// doubled on a right guess, 0 on a wrong one. The blinking that follows only shows it.
void GetSoloCompare(MaLiRound& round, std::int32_t bigSmall, RandomSource& random);
// The blink code for the outcome (IsWin >= 1: right guess): R_Compare 2 when the number's
// side is the lamp lit at the choice, else 1; Run_Compare2 slow blinks follow.
void Proc_Compare(MaLiRound& round, std::int32_t IsWin);

}  // namespace pa
