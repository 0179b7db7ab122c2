#include "base/failure.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/console.h"
#include "base/process_end.h"

namespace {

void SayHere() { TryConsoleLine(u"Here!"); }

// An allocation that cannot be had, and a size beyond what a string can hold: both end through Fail,
// the at-exit routines included, instead of an abort.
void AllocateTooMuch() {
  std::string text;
  text.reserve(size_t{1} << 50);
}
void ThrowLengthError() { throw std::length_error("too long"); }
// Through a noexcept function, so that it reaches std::terminate rather than the test's own catch.
void TerminateOnLengthError() noexcept { ThrowLengthError(); }

}  // namespace

TEST(FailureDeathTest, AllocationFailuresAndWhatWouldTerminateEndWithOutOfMemory) {
  using Fault = void (*)();
  for (const Fault fault : {Fault{AllocateTooMuch}, Fault{TerminateOnLengthError}}) {
    EXPECT_EXIT(
        {
          RouteUnhandledFailures();
          AtExit(SayHere);
          fault();
        },
        testing::ExitedWithCode(255), "^Out of memory$");
  }
}
