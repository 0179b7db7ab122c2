// Stand-in for zenity that reports the signal state it was started with: copies the SigBlk and
// SigIgn lines of its own /proc/self/status to the file $STANDIN_STATUS, then cancels (exit 1).
// A program rather than a script, since a shell sets some dispositions of its own before it runs one.
#include <cstdlib>
#include <fstream>
#include <string>

int main() {
  const char *report = std::getenv("STANDIN_STATUS");
  if (!report) return 2;
  std::ifstream status("/proc/self/status");
  std::ofstream out(report);
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("SigBlk:") || line.starts_with("SigIgn:")) out << line << '\n';
  return 1;
}
