// The window-and-drawing layer: one window with an OpenGL 3.3 core context, frame pacing, keyboard and
// pointer input, batched textured drawing, render textures, GLSL shaders and a log, on GLFW 3.3.
// It offers the names, types and values of the raylib 3.0 interface that this program uses, so code
// written against that interface reads the same here. While a window is open, F12 saves the next
// presented frame as "screenshot000.png", "screenshot001.png", ... in the working directory, and
// SIGTERM, SIGINT and SIGHUP, the system's close message here, are its close request.
#pragma once

// Value types ------------------------------------------------------------------------------------

struct Vector2 {
  float x;
  float y;
};

struct Color {
  unsigned char r;
  unsigned char g;
  unsigned char b;
  unsigned char a;
};

struct Rectangle {
  float x;
  float y;
  float width;
  float height;
};

// Pixels in CPU memory; `data` belongs to whoever made the image.
struct Image {
  void *data;
  int width;
  int height;
  int mipmaps;
  int format;  // a PixelFormat
};

// A texture in GPU memory.
struct Texture2D {
  unsigned int id;
  int width;
  int height;
  int mipmaps;
  int format;  // a PixelFormat
};

// A framebuffer with a colour texture and a depth buffer.
struct RenderTexture2D {
  unsigned int id;
  Texture2D texture;
  Texture2D depth;  // a renderbuffer unless depthTexture
  bool depthTexture;
};

// A linked GL program; `locs` holds the locations of the standard attributes and uniforms
// (ShaderLocationIndex), owned by the layer and valid until UnloadShader.
struct Shader {
  unsigned int id;
  int *locs;
};

inline constexpr Color BLACK = {0, 0, 0, 255};
inline constexpr Color WHITE = {255, 255, 255, 255};

// Enumerations -----------------------------------------------------------------------------------

enum ConfigFlag : unsigned int {
  FLAG_WINDOW_RESIZABLE = 0x04,
  FLAG_WINDOW_UNDECORATED = 0x08,
  FLAG_MSAA_4X_HINT = 0x20,
  FLAG_VSYNC_HINT = 0x40,
  FLAG_WINDOW_ALWAYS_RUN = 0x100,
};

enum TraceLogType {
  LOG_ALL = 0,
  LOG_TRACE,
  LOG_DEBUG,
  LOG_INFO,
  LOG_WARNING,
  LOG_ERROR,  // from this level on a message ends the process with exit code 1
  LOG_FATAL,
  LOG_NONE,
};

enum KeyboardKey {
  KEY_SPACE = 32,
  KEY_ESCAPE = 256,
  KEY_ENTER = 257,
  KEY_TAB = 258,
  KEY_BACKSPACE = 259,
  KEY_RIGHT = 262,
  KEY_LEFT = 263,
  KEY_DOWN = 264,
  KEY_UP = 265,
  KEY_F12 = 301,
};

enum MouseButton {
  MOUSE_LEFT_BUTTON = 0,
  MOUSE_RIGHT_BUTTON = 1,
  MOUSE_MIDDLE_BUTTON = 2,
};

enum PixelFormat {
  UNCOMPRESSED_GRAYSCALE = 1,  // 8 bits, drawn as white with that alpha
  UNCOMPRESSED_GRAY_ALPHA = 2,
  UNCOMPRESSED_R8G8B8A8 = 7,
};

enum ShaderUniformDataType {
  UNIFORM_FLOAT = 0,
  UNIFORM_VEC2,
  UNIFORM_VEC3,
  UNIFORM_VEC4,
  UNIFORM_INT,
  UNIFORM_IVEC2,
  UNIFORM_IVEC3,
  UNIFORM_IVEC4,
  UNIFORM_SAMPLER2D,
};

enum ShaderLocationIndex {
  LOC_VERTEX_POSITION = 0,
  LOC_VERTEX_TEXCOORD01,
  LOC_VERTEX_COLOR,
  LOC_MATRIX_MVP,
  LOC_COLOR_DIFFUSE,
  LOC_MAP_DIFFUSE,
  MAX_SHADER_LOCATIONS = 32,
};

// Window -----------------------------------------------------------------------------------------

void SetConfigFlags(unsigned int flags);  // takes effect at the next InitWindow
// Opens the window; a width and height of 0 take the primary monitor's current video-mode size.
// A window that cannot be opened is logged at LOG_ERROR, which ends the process.
void InitWindow(int width, int height, const char *title);
// True once the exit key was pressed, the window manager asked the window to close, or a close signal
// came.
bool WindowShouldClose(void);
void CloseWindow(void);
bool IsWindowReady(void);
void SetWindowPosition(int x, int y);
void SetWindowSize(int width, int height);
int GetScreenWidth(void);
int GetScreenHeight(void);
void HideCursor(void);

// Frames and time --------------------------------------------------------------------------------

void SetTargetFPS(int fps);  // below 1: no waiting
float GetFrameTime(void);
double GetTime(void);
void BeginDrawing(void);
void EndDrawing(void);  // draws what is pending, presents, polls input, waits out the frame time
void BeginTextureMode(RenderTexture2D target);
void EndTextureMode(void);
void BeginShaderMode(Shader shader);
void EndShaderMode(void);
void ClearBackground(Color color);
Color GetColor(int hexValue);  // 0xRRGGBBAA
Color Fade(Color color, float alpha);
void TakeScreenshot(const char *fileName);  // the window's frame as drawn so far, as PNG

// Log --------------------------------------------------------------------------------------------

void TraceLog(int logType, const char *text, ...);

// Input ------------------------------------------------------------------------------------------

bool IsKeyPressed(int key);
bool IsKeyDown(int key);
bool IsKeyReleased(int key);
int GetKeyPressed(void);  // the next typed character (a code point), 0 when there is none
void SetExitKey(int key);
bool IsMouseButtonPressed(int button);
bool IsMouseButtonDown(int button);
bool IsMouseButtonReleased(int button);
// The stored pointer, in window pixels: the window's centre until the first report, which a window
// opening under a resting pointer gets at its first poll. SetWindowPosition, SetWindowSize and
// HideCursor take the real pointer as known, so from then on only movement away from it is reported.
int GetMouseX(void);
int GetMouseY(void);
Vector2 GetMousePosition(void);

// Shapes -----------------------------------------------------------------------------------------

void DrawRectangle(int posX, int posY, int width, int height, Color color);
void DrawRectangleRec(Rectangle rec, Color color);
void DrawRectangleLinesEx(Rectangle rec, int lineThick, Color color);

// Textures ---------------------------------------------------------------------------------------

Texture2D LoadTextureFromImage(Image image);
void UnloadTexture(Texture2D texture);
RenderTexture2D LoadRenderTexture(int width, int height);
void UnloadRenderTexture(RenderTexture2D target);
void DrawTextureRec(Texture2D texture, Rectangle sourceRec, Vector2 position, Color tint);
void DrawTexturePro(Texture2D texture, Rectangle sourceRec, Rectangle destRec, Vector2 origin,
                    float rotation, Color tint);

// Shaders ----------------------------------------------------------------------------------------

// A null vertex file takes the default vertex stage. A stage that cannot be read, is empty, or does
// not compile or link is logged as a warning and gives the default shader.
Shader LoadShader(const char *vsFileName, const char *fsFileName);
void UnloadShader(Shader shader);  // leaves the default shader, which CloseWindow releases
Shader GetShaderDefault(void);
int GetShaderLocation(Shader shader, const char *uniformName);  // -1, with a warning, when absent
void SetShaderValue(Shader shader, int uniformLoc, const void *value, int uniformType);
