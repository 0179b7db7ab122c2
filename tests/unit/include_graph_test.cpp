// The includes of src/ and lib/ run one way: no folder includes another that includes it back,
// directly or in a circle, and neither does a unit (a header with its source). The build already
// refuses an include across a line that the layering forbids; this catches a circle inside what it
// allows, such as two units of one folder that each include the other's header.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Graph = std::map<std::string, std::set<std::string>>;

// Paths relative to the project, "/" separated.
std::vector<std::string> Sources() {
  std::vector<std::string> files;
  for (const char *top : {"src", "lib"})
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(fs::path(PROJECT_DIR) / top))
      if (entry.path().extension() == ".h" || entry.path().extension() == ".cpp")
        files.push_back(fs::relative(entry.path(), PROJECT_DIR).generic_string());
  return files;
}

// "src/show", "lib/rl"; the program's entry file stands for itself.
std::string FolderOf(const std::string &file) {
  const size_t second = file.find('/', file.find('/') + 1);
  return second == std::string::npos ? file : file.substr(0, second);
}

std::string UnitOf(const std::string &file) {
  return FolderOf(file) + ":" + fs::path(file).stem().string();
}

// The file that `#include "name"` in `from` names: beside it, or the one file that ends in the name
// (an include/ folder of a target); empty for none.
std::string Resolve(const std::vector<std::string> &files, const std::string &from, const std::string &name) {
  const std::string beside = (fs::path(from).parent_path() / name).lexically_normal().generic_string();
  std::string found;
  for (const std::string &file : files) {
    if (file == beside) return file;
    if (file.ends_with("/" + name)) found = file;
  }
  return found;
}

// A circle in `graph` as the nodes along it, first node repeated at the end; empty for none.
std::vector<std::string> Circle(const Graph &graph) {
  std::map<std::string, int> state;  // 1 on the current path, 2 done
  std::vector<std::string> path;
  std::function<bool(const std::string &)> visit = [&](const std::string &node) {
    state[node] = 1;
    path.push_back(node);
    if (const auto next = graph.find(node); next != graph.end()) {
      for (const std::string &to : next->second) {
        if (state[to] == 1) {
          path.erase(path.begin(), std::find(path.begin(), path.end(), to));
          path.push_back(to);
          return true;
        }
        if (state[to] == 0 && visit(to)) return true;
      }
    }
    state[node] = 2;
    path.pop_back();
    return false;
  };
  for (const auto &[node, _] : graph)
    if (state[node] == 0 && visit(node)) return path;
  return {};
}

std::string Joined(const std::vector<std::string> &nodes) {
  std::string text;
  for (const std::string &node : nodes) text += (text.empty() ? "" : " -> ") + node;
  return text;
}

}  // namespace

TEST(IncludeGraph, NoFolderAndNoUnitIncludesItselfInACircle) {
  const std::vector<std::string> files = Sources();
  ASSERT_GT(files.size(), 50u);
  const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
  Graph folders, units;
  for (const std::string &file : files) {
    std::ifstream in(fs::path(PROJECT_DIR) / file);
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
      if (!std::regex_search(line, match, include)) continue;
      const std::string target = Resolve(files, file, match[1]);
      if (target.empty()) continue;
      if (FolderOf(target) != FolderOf(file)) folders[FolderOf(file)].insert(FolderOf(target));
      if (UnitOf(target) != UnitOf(file)) units[UnitOf(file)].insert(UnitOf(target));
    }
  }
  EXPECT_TRUE(folders.contains("src/startup"));  // the graph was read
  EXPECT_EQ(Joined(Circle(folders)), "");
  EXPECT_EQ(Joined(Circle(units)), "");
}
