// A show that runs for days: picks must not pile up GL programs or memory.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "show_program.h"

namespace {

using namespace std::chrono_literals;

// Programs loaded less programs released, as the layer logs them, up to the `picks`-th path line.
int LivePrograms(const std::string &out, const std::string &path, int picks) {
  size_t end = 0;
  for (int i = 0; i < picks; ++i) end = out.find(path, end) + path.size();
  const std::string before = out.substr(0, end);
  return support::CountOf(before, "] loaded from ") - support::CountOf(before, "] unloaded\n");
}

long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  return -1;
}

}  // namespace

TEST(ShowSoak, AThousandPicksHoldAsManyProgramsAndAsMuchMemoryAsTen) {
  support::XServer server(160, 120);
  showtest::ShowFolder folder(0, 0, 4);  // every pass from the second on picks again
  const auto show = folder.StartShow(server);
  const std::string path = folder.PathLine("plain.fs");

  ASSERT_TRUE(show->WaitForStdoutCount(path, 10, 60s)) << show->Stdout();
  const long residentAt10 = ResidentKiB(show->pid());
  const int liveAt10 = LivePrograms(show->Stdout(), path, 10);
  ASSERT_TRUE(show->WaitForStdoutCount(path, 1000, 400s)) << support::CountOf(show->Stdout(), path);
  const long residentAt1000 = ResidentKiB(show->pid());
  const int liveAt1000 = LivePrograms(show->Stdout(), path, 1000);

  ASSERT_EQ(support::Xdotool(server.display(), {"key", "Escape"}), 0);
  EXPECT_TRUE(showtest::EndedInOrder(*show));
  EXPECT_EQ(liveAt10, 1);
  EXPECT_EQ(liveAt1000, liveAt10);
  EXPECT_GT(residentAt10, 0);
  EXPECT_LE(residentAt1000 - residentAt10, 2048)
      << residentAt10 << " KiB after 10 picks, " << residentAt1000 << " KiB after 1000";
  std::printf("resident memory: %ld KiB after 10 picks, %ld KiB after 1000\n", residentAt10, residentAt1000);
}
