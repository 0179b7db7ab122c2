// Standard output that refuses the console lines.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "program_folder.h"

using support::ProgramFolder;

namespace {

// The run ends at the first line ("Load..") with one failure; the refused "Here!" starts no second.
void ExpectWriteFailure(const support::Result &result) {
  EXPECT_EQ(result.exitCode, 255);  // -1
  EXPECT_EQ(result.err, "Error writing to stream");
  EXPECT_EQ(result.out, "");
}

}  // namespace

TEST(Console, ClosedStandardOutput) {
  ProgramFolder folder;
  ExpectWriteFailure(folder.Run({"/p"}, {.closeStdout = true}));
}

TEST(Console, FullStandardOutput) {
  ProgramFolder folder;
  ExpectWriteFailure(folder.Run({"/p"}, {.stdoutFile = "/dev/full"}));
}

TEST(Console, BrokenPipeIsAFailureAndNoSignalDeath) {
  // A pipe whose reading end is closed, handed to the program as standard output through a shell.
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  close(pipeFds[0]);
  ASSERT_EQ(dup2(pipeFds[1], 9), 9);
  close(pipeFds[1]);
  ProgramFolder folder;
  const support::Result result =
      support::RunToEnd({"/bin/sh", "-c", "exec \"$0\" /p >&9 9>&-", folder.program().string()});
  close(9);
  ExpectWriteFailure(result);
}
