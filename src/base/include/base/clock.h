// The millisecond clock and the millisecond sleep.
#pragma once

#include <cstdint>

// Milliseconds since the system started, truncated to 32 bits.
uint32_t MillisecondClock();

void SleepMilliseconds(int32_t milliseconds);
