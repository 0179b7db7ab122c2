/*
 * Reads CLOCK_BOOTTIME as a wrapping millisecond count and sleeps whole milliseconds, resuming
 * after signals.
 */
#include "base/clock.h"

#include <errno.h>
#include <time.h>

uint32_t MillisecondClock() {
  timespec now = {};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const uint64_t milliseconds =
      static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1000000;
  // The count wraps every 2^32 ms, about 49.7 days.
  return static_cast<uint32_t>(milliseconds);
}

void SleepMilliseconds(int32_t milliseconds) {
  if (milliseconds <= 0) return;
  timespec left = {milliseconds / 1000, milliseconds % 1000 * 1000000L};
  // nanosleep writes the remaining time into left, so a retry after EINTR sleeps only what is
  // left.
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}
