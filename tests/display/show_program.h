// The built program's show on an X server of a test's own: a program folder with a settings file and
// fixture shaders from tests/fixtures/show, the running show, and how its ends look from outside.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "program_folder.h"
#include "x_server.h"
#include "x_tools.h"

namespace showtest {

using namespace std::chrono_literals;

std::string FixturePath(const std::string &name);

// The settings file holds fps, Runtime and ResDiv; shader/ holds copies of the named fixtures.
class ShowFolder : public support::ProgramFolder {
 public:
  ShowFolder(int fps, int runtime, int resDiv, const std::vector<std::string> &shaders = {"plain.fs"});
  // The console line with which a pick of the entry `name` reports itself.
  std::string PathLine(const std::string &name) const;
  // "/s" on `server`, started from another working directory.
  std::unique_ptr<support::Child> StartShow(const support::XServer &server) const;
};

// Screenshots of the whole screen until two in a row agree and the top-right corner is no longer black.
support::Picture SteadyPicture(const std::string &display);

// Checks `picture` against formula.fs rendered at w x h render pixels and stretched by `d` (an exact
// multiple): window pixel (x, y), y from the top, shows texel column x / d and row h - 1 - y / d, with
// red (column + 0.5) / w and green (row + 0.5) / h. Colour values may be off by 1.
testing::AssertionResult ShowsFormula(const support::Picture &picture, int w, int h, int d);

// The show ended at once (exit code 0, nothing released, "Here!" last), or through its shutdown.
testing::AssertionResult EndedAtOnce(support::Child &show);
testing::AssertionResult EndedInOrder(support::Child &show);

}  // namespace showtest
