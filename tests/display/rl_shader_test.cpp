// Shaders: what cannot be used gives the default shader with warnings; uniform locations.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "child_process.h"
#include "rl_display.h"
#include "x_tools.h"

namespace {

using rltest::CapturedStdout;
using rltest::DisplayTest;
using rltest::Fixture;

// One shader file that cannot be used; `name` labels the instance, and `warning` is searched for
// as a substring of the captured log.
struct Unusable {
  const char *name;
  std::string path;
  const char *warning;  // a part of the log
};

// Without this, gtest would print the raw bytes of the struct; with it, a failure shows only the
// case name.
void PrintTo(const Unusable &c, std::ostream *os) { *os << c.name; }

class UnusableShader : public DisplayTest, public ::testing::WithParamInterface<Unusable> {};

// Only a fragment stage is given, so the outcome depends on the file alone. Equal `locs` pointers
// mean the default shader's own location table is handed back.
TEST_P(UnusableShader, GivesTheDefaultShaderWithWarnings) {
  InitWindow(200, 100, "rl shaders");
  CapturedStdout log;
  const Shader shader = LoadShader(nullptr, GetParam().path.c_str());
  // The capture is released before the checks, so `out` holds only what LoadShader logged.
  const std::string out = log.Release();
  EXPECT_EQ(shader.id, GetShaderDefault().id);
  EXPECT_EQ(shader.locs, GetShaderDefault().locs);
  EXPECT_NE(out.find(GetParam().warning), std::string::npos) << out;
  EXPECT_NE(out.find("WARNING: SHADER: the default shader is used in its place\n"), std::string::npos) << out;
  // A failed load writes no INFO line at all, only warnings.
  EXPECT_EQ(out.find("INFO: "), std::string::npos) << out;
}

// Fixture("") names the fixtures folder itself, which a file read must reject.
INSTANTIATE_TEST_SUITE_P(
    Files, UnusableShader,
    ::testing::Values(Unusable{"Missing", Fixture("missing.fs"), "the file cannot be read"},
                      Unusable{"Folder", Fixture(""), "the file cannot be read"},
                      Unusable{"Device", "/dev/zero", "the file cannot be read"},  // would never end
                      Unusable{"Empty", Fixture("empty.fs"), "the file is empty"},
                      Unusable{"DoesNotCompile", Fixture("broken.fs"),
                               "the fragment stage does not compile\nWARNING: SHADER: 0:"},
                      Unusable{"DoesNotLink", Fixture("unlinked.fs"),
                               "the program does not link\nWARNING: SHADER: "}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DisplayTest, ShaderLocationsOfPresentAndAbsentUniforms) {
  InitWindow(200, 100, "rl shaders");
  const Shader shader = LoadShader(nullptr, Fixture("tint.fs").c_str());
  ASSERT_NE(shader.id, GetShaderDefault().id);
  EXPECT_GE(shader.locs[LOC_MATRIX_MVP], 0);
  // Capturing starts after the load, so the single expected warning is the one from the iTime
  // lookup.
  CapturedStdout log;
  EXPECT_GE(GetShaderLocation(shader, "alpha"), 0);
  EXPECT_EQ(GetShaderLocation(shader, "iTime"), -1);
  const std::string out = log.Release();
  const std::string id = "[ID " + std::to_string(shader.id) + "] ";
  // An absent uniform gives -1 with one warning, and a present one gives an INFO line; both carry
  // the shader's id.
  EXPECT_EQ(support::CountOf(out, "WARNING: "), 1) << out;
  EXPECT_NE(out.find("WARNING: SHADER: " + id + "has no active uniform iTime\n"), std::string::npos) << out;
  EXPECT_NE(out.find("INFO: SHADER: " + id + "uniform alpha at location "), std::string::npos) << out;
}

// The show may release the default shader that a failed load gave it; the layer keeps it, and draws
// with it as before.
TEST_F(DisplayTest, UnloadingTheDefaultShaderLeavesItWorking) {
  InitWindow(200, 100, "rl shaders");
  SetWindowPosition(0, 0);
  // The loader hands back the default shader here, so the shader being unloaded is the default
  // one.
  UnloadShader(LoadShader(nullptr, Fixture("missing.fs").c_str()));
  BeginDrawing();
  ClearBackground(BLACK);
  DrawRectangle(0, 0, 200, 100, {10, 200, 30, 255});
  EndDrawing();
  // Syncing makes the server show the frame before the screenshot reads it.
  rltest::SyncWithServer();
  EXPECT_EQ(support::Screenshot(server.display()).At(100, 50), (support::Rgb{10, 200, 30}));
}

}  // namespace
