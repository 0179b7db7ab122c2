/*
 * Builds the program folders the display tests run, starts the show and judges from outside what
 * it drew and how it ended. A ShowFolder writes the settings file and copies fixture shaders into
 * shader/, StartShow runs "/s" from "/" with the server's environment, and PathLine gives the
 * console line that a test waits for before acting. Tests then read the screen through
 * SteadyPicture and ShowsFormula, send input, and call EndedAtOnce or EndedInOrder, which wait up
 * to 60 s for the exit.
 */
#include "show_program.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace showtest {

namespace {

// Both ends need exit code 0; a show still running after the wait reports as -1000. An orderly end
// alone has the WINDOW closed line right before "Here!", and an end at once may log no shader
// release.
testing::AssertionResult Ended(support::Child &show, bool inOrder) {
  const std::optional<int> code = show.Wait(60s);
  const std::string out = show.Stdout();
  if (code != 0)
    return testing::AssertionFailure() << "exit code " << code.value_or(-1000) << "\n"
                                       << out << show.Stderr();
  if (!out.ends_with("Here!\r\n")) return testing::AssertionFailure() << "\"Here!\" is not last:\n" << out;
  const bool closed = out.ends_with("INFO: WINDOW: closed\nHere!\r\n");
  if (closed != inOrder)
    return testing::AssertionFailure() << (inOrder ? "no orderly shutdown:\n" : "a shutdown ran:\n") << out;
  if (!inOrder && out.find("] unloaded") != std::string::npos)
    return testing::AssertionFailure() << "a shader was released:\n" << out;
  return testing::AssertionSuccess();
}

}  // namespace

std::string FixturePath(const std::string &name) { return std::string(SHOW_FIXTURES) + "/" + name; }

// Three lines with no final newline: fps 15, Runtime 60, ResDiv 4 give "15\n60\n4".
ShowFolder::ShowFolder(int fps, int runtime, int resDiv, const std::vector<std::string> &shaders) {
  Write("lumorasettings.dat",
        std::to_string(fps) + "\n" + std::to_string(runtime) + "\n" + std::to_string(resDiv));
  MakeFolder("shader");
  for (const std::string &name : shaders)
    std::filesystem::copy_file(FixturePath(name), dir() / "shader" / name);
}

std::string ShowFolder::PathLine(const std::string &name) const {
  return (dir() / "shader" / name).string() + "\r\n";
}

std::unique_ptr<support::Child> ShowFolder::StartShow(const support::XServer &server) const {
  return std::make_unique<support::Child>(Command({"/s"}),
                                          support::ChildOptions{.cwd = "/", .env = server.Env()});
}

// At the deadline the last screenshot is returned even if it never settled, so the caller's check
// reports what was seen.
support::Picture SteadyPicture(const std::string &display) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  support::Picture previous = support::Screenshot(display);
  for (;;) {
    support::Picture next = support::Screenshot(display);
    const bool drawn = next.At(next.width - 1, 0) != support::Rgb{0, 0, 0};
    if ((drawn && next.pixels == previous.pixels) || std::chrono::steady_clock::now() > deadline) return next;
    previous = std::move(next);
  }
}

testing::AssertionResult ShowsFormula(const support::Picture &picture, int w, int h, int d) {
  if (picture.width != w * d || picture.height != h * d)
    return testing::AssertionFailure() << "picture of " << picture.width << " x " << picture.height;
  // The centre of each cell: column 0 of 480 gives 255 * 0.5 / 480 = 0.27, so 0; column 479 gives
  // 254.73, so 255.
  auto channel = [](int index, int size) {
    return static_cast<int>(std::lround(255.0 * (index + 0.5) / size));
  };
  int wrong = 0;
  testing::AssertionResult result = testing::AssertionFailure();
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      // Rows count from the bottom: y 0 with h 270 and d 4 is row 269.
      const int column = x / d, row = h - 1 - y / d;
      const support::Rgb got = picture.At(x, y);
      const int red = channel(column, w), green = channel(row, h);
      if (std::abs(got.r - red) <= 1 && std::abs(got.g - green) <= 1 && got.b == 0) continue;
      // Only the first five wrong pixels are listed; the total follows them.
      if (wrong++ < 5)
        result << "(" << x << ", " << y << ") shows " << +got.r << "," << +got.g << "," << +got.b << " for "
               << red << "," << green << ",0\n";
    }
  if (wrong == 0) return testing::AssertionSuccess();
  return result << wrong << " pixels differ";
}

testing::AssertionResult EndedAtOnce(support::Child &show) { return Ended(show, false); }
testing::AssertionResult EndedInOrder(support::Child &show) { return Ended(show, true); }

}  // namespace showtest
