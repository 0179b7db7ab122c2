// The end of the process after a failure that the program does not handle.
#pragma once

#include <string_view>

constexpr int kFailureExitCode = -1;

// Writes `message` to standard error (UTF-8, no line end) and ends the process with exit code -1;
// the at-exit routines still run.
[[noreturn]] void Fail(std::u16string_view message);

// From now on an allocation that fails, and anything else that would reach std::terminate, is
// Fail(u"Out of memory") instead of an abort. The first thing the process does.
void RouteUnhandledFailures();
