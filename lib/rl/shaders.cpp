/*
 * Builds, tracks and releases the GLSL programs. ShadersInit compiles a built-in default pair of
 * stages; LoadShader reads stages from files, and a stage with no file takes the default's text.
 * Every registered program gets a table of its standard attribute and uniform locations in a map
 * keyed by program id, and Shader::locs points into that table. Failing to read, compile or link a
 * stage only gives a warning and the default shader; the default itself failing is logged as an
 * error, which ends the process. ShadersInit needs the window's GL context to be current.
 */
#include "shaders.h"

#include <epoxy/gl.h>

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <map>
#include <sstream>
#include <string>

#include "batch.h"
#include "rl.h"

namespace rl {

namespace {

// Link binds these attribute names to the LOC_VERTEX_* indices, so a program loaded with only a
// fragment file keeps the same vertex layout.
constexpr const char *kDefaultVertex = R"(#version 330
in vec3 vertexPosition;
in vec2 vertexTexCoord;
in vec4 vertexColor;
uniform mat4 mvp;
out vec2 fragTexCoord;
out vec4 fragColor;
void main() {
  fragTexCoord = vertexTexCoord;
  fragColor = vertexColor;
  gl_Position = mvp * vec4(vertexPosition, 1.0);
}
)";

constexpr const char *kDefaultFragment = R"(#version 330
in vec2 fragTexCoord;
in vec4 fragColor;
uniform sampler2D texture0;
uniform vec4 colDiffuse;
out vec4 finalColor;
void main() {
  finalColor = texture(texture0, fragTexCoord) * colDiffuse * fragColor;
}
)";

using Locations = std::array<int, MAX_SHADER_LOCATIONS>;
// The values of a std::map stay where they are when other keys are inserted or erased, so a locs
// pointer stays valid until its own entry is erased or the map is cleared.
std::map<unsigned int, Locations> locations;  // by program id; Shader::locs points in here
unsigned int defaultShader = 0;

// Each line of a shader's or a program's info log as a warning of its own.
template <typename GetParameter, typename GetInfoLog>
void LogInfoLog(GLuint id, GetParameter getParameter, GetInfoLog getInfoLog) {
  GLint length = 0;
  getParameter(id, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the terminating null; a length of 0 still gets a one-character
  // buffer, so the pointer handed to GL is writable.
  std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  getInfoLog(id, length, nullptr, log.data());
  // Going through c_str stops at the first null, so the terminator and any padding never become a
  // line.
  std::istringstream lines(log.c_str());
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) TraceLog(LOG_WARNING, "SHADER: %s", line.c_str());
}

GLuint CompileStage(GLenum stage, const std::string &text, const char *what) {
  const GLuint id = glCreateShader(stage);
  const char *source = text.c_str();
  glShaderSource(id, 1, &source, nullptr);
  glCompileShader(id);
  GLint ok = GL_FALSE;
  glGetShaderiv(id, GL_COMPILE_STATUS, &ok);
  if (ok) return id;
  TraceLog(LOG_WARNING, "SHADER: [%s] the %s stage does not compile", what,
           stage == GL_VERTEX_SHADER ? "vertex" : "fragment");
  LogInfoLog(id, glGetShaderiv, glGetShaderInfoLog);
  glDeleteShader(id);
  return 0;
}

// The linked program, or 0 after warnings.
GLuint Link(const std::string &vertex, const std::string &fragment, const char *what) {
  const GLuint vs = CompileStage(GL_VERTEX_SHADER, vertex, what);
  // A vertex stage that fails stops the build before the fragment stage is compiled.
  if (!vs) return 0;
  const GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragment, what);
  if (!fs) {
    // The vertex stage already compiled is deleted so that it does not outlive the failure.
    glDeleteShader(vs);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  // The bindings must come before glLinkProgram, since they only take effect at a link.
  glBindAttribLocation(program, LOC_VERTEX_POSITION, "vertexPosition");
  glBindAttribLocation(program, LOC_VERTEX_TEXCOORD01, "vertexTexCoord");
  glBindAttribLocation(program, LOC_VERTEX_COLOR, "vertexColor");
  glLinkProgram(program);
  // The program keeps its linked code, so both stages are detached and deleted straight away,
  // whether or not the link succeeded.
  glDetachShader(program, vs);
  glDetachShader(program, fs);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) return program;
  TraceLog(LOG_WARNING, "SHADER: [%s] the program does not link", what);
  LogInfoLog(program, glGetProgramiv, glGetProgramInfoLog);
  glDeleteProgram(program);
  return 0;
}

Shader Register(GLuint program) {
  // operator[] creates the entry, or reuses an existing one for the same id; every location not
  // looked up below stays -1.
  Locations &locs = locations[program];
  locs.fill(-1);
  locs[LOC_VERTEX_POSITION] = glGetAttribLocation(program, "vertexPosition");
  locs[LOC_VERTEX_TEXCOORD01] = glGetAttribLocation(program, "vertexTexCoord");
  locs[LOC_VERTEX_COLOR] = glGetAttribLocation(program, "vertexColor");
  locs[LOC_MATRIX_MVP] = glGetUniformLocation(program, "mvp");
  locs[LOC_COLOR_DIFFUSE] = glGetUniformLocation(program, "colDiffuse");
  locs[LOC_MAP_DIFFUSE] = glGetUniformLocation(program, "texture0");
  // The sampler is pointed at texture unit 0 once here; this leaves the program current.
  if (locs[LOC_MAP_DIFFUSE] >= 0) {
    glUseProgram(program);
    glUniform1i(locs[LOC_MAP_DIFFUSE], 0);
  }
  return {program, locs.data()};
}

// The whole content of a regular file; false when the path names none or it cannot be read. Opened
// without blocking and looked at before reading: a FIFO would wait in open() for a writer, and a
// device such as /dev/zero would never end.
bool ReadRegularFile(const char *fileName, std::string &text) {
  const int fd = open(fileName, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status;
  bool ok = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  // The size from fstat only reserves space; the loop reads until read returns 0, whatever the
  // size.
  if (ok) text.reserve(static_cast<size_t>(status.st_size));
  char buffer[65536];
  while (ok) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count == 0) break;
    // On EINTR, ok stays true and the loop reads again; any other error ends the loop with false.
    if (count < 0 && errno != EINTR) ok = false;
    if (count > 0) text.append(buffer, static_cast<size_t>(count));
  }
  close(fd);
  return ok;
}

// The file's whole text; false, with a warning, when it cannot be read or is empty.
bool ReadStage(const char *fileName, std::string &text) {
  // LoadShader passes in the default text, which is cleared here, so on success only the file's
  // text remains.
  text.clear();
  if (!ReadRegularFile(fileName, text)) {
    TraceLog(LOG_WARNING, "SHADER: [%s] the file cannot be read", fileName);
    return false;
  }
  if (text.empty()) {
    TraceLog(LOG_WARNING, "SHADER: [%s] the file is empty", fileName);
    return false;
  }
  return true;
}

Shader Fallback() {
  TraceLog(LOG_WARNING, "SHADER: the default shader is used in its place");
  return GetShaderDefault();
}

}  // namespace

void ShadersInit() {
  defaultShader = Link(kDefaultVertex, kDefaultFragment, "default");
  // TraceLog ends the process at LOG_ERROR, so Register is never reached with a program of 0.
  if (!defaultShader) TraceLog(LOG_ERROR, "SHADER: the default shader cannot be built");
  Register(defaultShader);
  TraceLog(LOG_INFO, "SHADER: [ID %u] default shader loaded", defaultShader);
}

void ShadersClose() {
  // A program that is still current is only flagged for deletion by GL, so it is unbound first.
  glUseProgram(0);
  glDeleteProgram(defaultShader);
  defaultShader = 0;
  // Every locs pointer handed out so far, default or loaded, stops being valid here.
  locations.clear();
}

}  // namespace rl

using namespace rl;

Shader GetShaderDefault(void) {
  // Before ShadersInit or after ShadersClose, the id is 0 and has no entry, so the result is {0,
  // nullptr}.
  const auto found = locations.find(defaultShader);
  return {defaultShader, found == locations.end() ? nullptr : found->second.data()};
}

Shader LoadShader(const char *vsFileName, const char *fsFileName) {
  // With both names null, the default shader is returned without a warning.
  if (!vsFileName && !fsFileName) return GetShaderDefault();
  // A stage without a file keeps this default text.
  std::string vertex = kDefaultVertex;
  std::string fragment = kDefaultFragment;
  if (vsFileName && !ReadStage(vsFileName, vertex)) return Fallback();
  if (fsFileName && !ReadStage(fsFileName, fragment)) return Fallback();
  // Messages name the fragment file when there is one, else the vertex file.
  const char *what = fsFileName ? fsFileName : vsFileName;
  const GLuint program = Link(vertex, fragment, what);
  if (!program) return Fallback();
  TraceLog(LOG_INFO, "SHADER: [ID %u] loaded from %s", program, what);
  return Register(program);
}

// The default shader belongs to the layer, which releases it at CloseWindow.
void UnloadShader(Shader shader) {
  if (shader.id == 0 || shader.id == defaultShader) return;
  // If the batch is set to this program, it is switched to the default before the program is
  // deleted.
  if (BatchShader() == shader.id) BatchSetShader(GetShaderDefault());
  glDeleteProgram(shader.id);
  locations.erase(shader.id);
  TraceLog(LOG_INFO, "SHADER: [ID %u] unloaded", shader.id);
}

int GetShaderLocation(Shader shader, const char *uniformName) {
  // GL gives -1 for a name that is not an active uniform, which includes one the compiler dropped
  // as unused.
  const int location = glGetUniformLocation(shader.id, uniformName);
  if (location < 0)
    TraceLog(LOG_WARNING, "SHADER: [ID %u] has no active uniform %s", shader.id, uniformName);
  else
    TraceLog(LOG_INFO, "SHADER: [ID %u] uniform %s at location %i", shader.id, uniformName, location);
  return location;
}

void SetShaderValue(Shader shader, int uniformLoc, const void *value, int uniformType) {
  // The -1 of an absent uniform is ignored without a further warning.
  if (uniformLoc < 0) return;
  // Quads still pending must draw with the value they were drawn under.
  BatchFlush();
  // glUniform* sets values on the current program, so this program is made current, and it stays
  // current afterwards.
  glUseProgram(shader.id);
  const auto *f = static_cast<const float *>(value);
  const auto *i = static_cast<const int *>(value);
  switch (uniformType) {
    case UNIFORM_FLOAT: glUniform1fv(uniformLoc, 1, f); break;
    case UNIFORM_VEC2: glUniform2fv(uniformLoc, 1, f); break;
    case UNIFORM_VEC3: glUniform3fv(uniformLoc, 1, f); break;
    case UNIFORM_VEC4: glUniform4fv(uniformLoc, 1, f); break;
    case UNIFORM_INT:
    // A sampler's value is a texture unit, one int, like UNIFORM_INT.
    case UNIFORM_SAMPLER2D: glUniform1iv(uniformLoc, 1, i); break;
    case UNIFORM_IVEC2: glUniform2iv(uniformLoc, 1, i); break;
    case UNIFORM_IVEC3: glUniform3iv(uniformLoc, 1, i); break;
    case UNIFORM_IVEC4: glUniform4iv(uniformLoc, 1, i); break;
    // An unknown type sets nothing.
    default: TraceLog(LOG_WARNING, "SHADER: [ID %u] unknown uniform type %i", shader.id, uniformType);
  }
}
