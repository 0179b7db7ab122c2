// A program on the window-and-drawing layer for the tests that watch a whole process: its standard
// output, its exit code and the files that it leaves.
//   rl_probe log     logs at every level, the error level last
//   rl_probe window  shows red over blue until its window is asked to close
#include <stdlib.h>
#include <unistd.h>

#include <cstring>

#include "rl.h"

namespace {

void SayHere() { (void)!write(STDOUT_FILENO, "Here!\n", 6); }

void Log() {
  TraceLog(LOG_INFO, "info %d", 1);
  TraceLog(LOG_DEBUG, "not shown");
  TraceLog(LOG_WARNING, "warning %s", "two");
  TraceLog(LOG_ERROR, "error %.1f", 3.0);
  TraceLog(LOG_INFO, "not reached");
}

void Window() {
  SetConfigFlags(FLAG_MSAA_4X_HINT | FLAG_VSYNC_HINT);
  InitWindow(320, 240, "rl probe");
  bool first = true;
  while (!WindowShouldClose()) {
    BeginDrawing();
    ClearBackground({0, 0, 255, 255});
    DrawRectangle(0, 0, 320, 120, {255, 0, 0, 255});
    EndDrawing();
    if (first) TraceLog(LOG_INFO, "ready");
    first = false;
  }
  CloseWindow();
}

}  // namespace

int main(int argc, char **argv) {
  atexit(SayHere);
  if (argc == 2 && std::strcmp(argv[1], "log") == 0) Log();
  if (argc == 2 && std::strcmp(argv[1], "window") == 0) Window();
  return 0;
}
