// The Runtime slider's two maps between minutes and the slider's position, which runs from 0 (1
// minute) to 1 (60 minutes). They are not exact inverses: from 13 minutes on, a number of minutes
// comes back as one less.
#pragma once

#include <cstdint>

// The position of `minutes`: (minutes - 1) wrapping in 32 bits, times 0.016666668 in single
// precision, to the power 0.33 in double precision, rounded to single precision. 0 or fewer
// minutes give a position that is not a number; the smallest 32-bit value wraps to the largest.
float RuntimePosition(int32_t minutes);

// The minutes of `position`: (59 x v) x (v x v) in double precision, truncated toward zero, plus
// 1. A position that is not a number truncates to 0 and so gives 1; beyond the 32-bit range the
// result saturates.
int32_t RuntimeMinutes(float position);
