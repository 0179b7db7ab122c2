#include "failure.h"

#include "console.h"
#include "process.h"

void Fail(std::u16string_view message) {
  WriteStandardError(message);
  EndProcess(kFailureExitCode);
}
