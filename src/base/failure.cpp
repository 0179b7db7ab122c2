#include "base/failure.h"

#include <unistd.h>

#include <exception>
#include <new>
#include <utility>

#include "base/console.h"
#include "base/process_end.h"

namespace {

// Never returns, so operator new never throws and no allocation reaches std::terminate.
void OnAllocationFailure() { Fail(u"Out of memory"); }

// With the handler above, what the standard library can still throw at this program is a size
// beyond what a container can hold (length_error, bad_array_new_length): memory again.
void OnTerminate() { Fail(u"Out of memory"); }

}  // namespace

void RouteUnhandledFailures() {
  std::set_new_handler(OnAllocationFailure);
  std::set_terminate(OnTerminate);
}

void Fail(std::u16string_view message) {
  // A failure inside the end of another one (an allocation in the report or in an at-exit routine)
  // ends at once: a second exit would run the at-exit routines inside themselves.
  static bool failing = false;
  if (std::exchange(failing, true)) _exit(kFailureExitCode);
  WriteStandardError(message);
  EndProcess(kFailureExitCode);
}
