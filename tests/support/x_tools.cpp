/*
 * Helpers that each open their own connection to a display by name, closed through DisplayPtr when
 * the call returns or throws. They find a viewable window by title, read its geometry, take a
 * screenshot of the root window, send WM_PROTOCOLS messages, set root properties that announce a
 * work area, read the pointer and run xdotool. Window ids pass between them as plain numbers.
 */
#include "x_tools.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stb_image_write.h>

#include <memory>
#include <stdexcept>
#include <thread>

#include "child_process.h"

namespace support {

namespace {

// Used as a deleter, so every return path and every exception closes the connection.
struct CloseDisplay {
  void operator()(Display *d) const { XCloseDisplay(d); }
};
using DisplayPtr = std::unique_ptr<Display, CloseDisplay>;

DisplayPtr Open(const std::string &display) {
  DisplayPtr d(XOpenDisplay(display.c_str()));
  if (!d) throw std::runtime_error("cannot open display " + display);
  return d;
}

std::string NameOf(Display *d, Window w) {
  Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char *data = nullptr;
  std::string name;
  // The window's UTF-8 _NET_WM_NAME comes first, read in up to 1024 32-bit units; with 8-bit data,
  // count is the byte count.
  if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
          Success &&
      data) {
    name.assign(reinterpret_cast<char *>(data), count);
    XFree(data);
    return name;
  }
  // Falls back to WM_NAME; a window with neither name gives an empty string.
  char *plain = nullptr;
  if (XFetchName(d, w, &plain) && plain) {
    name = plain;
    XFree(plain);
  }
  return name;
}

// Searches depth first: each child is checked and then its own subtree, before the next sibling.
// The children of windows that are not viewable are searched too. The result is 0 when nothing
// matches.
unsigned long FindViewable(Display *d, Window parent, const std::string &name) {
  Window root, ignored;
  Window *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(d, parent, &root, &ignored, &children, &count)) return 0;
  unsigned long found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(d, children[i], &attributes) && attributes.map_state == IsViewable &&
        NameOf(d, children[i]) == name)
      found = children[i];
    if (!found) found = FindViewable(d, children[i], name);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

void Picture::SavePng(const std::filesystem::path &path) const {
  // Three channels per pixel and a row stride of width * 3; stbi_write_png returns 0 on failure.
  if (!stbi_write_png(path.c_str(), width, height, 3, pixels.data(), width * 3))
    throw std::runtime_error("cannot write " + path.string());
}

Picture Screenshot(const std::string &display) {
  DisplayPtr d = Open(display);
  Window root = DefaultRootWindow(d.get());
  XWindowAttributes attributes;
  XGetWindowAttributes(d.get(), root, &attributes);
  // Reads the whole root window from its origin, at its full size.
  XImage *image = XGetImage(d.get(), root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) throw std::runtime_error("XGetImage");
  Picture picture{attributes.width, attributes.height, {}};
  picture.pixels.reserve(static_cast<size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      // With masks 0xFF0000, 0x00FF00 and 0x0000FF, the pixel 0x336699 gives 0x33, 0x66 and 0x99.
      picture.pixels.push_back({static_cast<uint8_t>((p & image->red_mask) >> 16),
                                static_cast<uint8_t>((p & image->green_mask) >> 8),
                                static_cast<uint8_t>(p & image->blue_mask)});
    }
  XDestroyImage(image);
  return picture;
}

unsigned long WaitForWindow(const std::string &display, const std::string &name,
                            std::chrono::milliseconds timeout) {
  DisplayPtr d = Open(display);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // The same connection is searched again every 20 ms until the window is viewable and named, or
    // until the deadline gives 0.
    if (unsigned long w = FindViewable(d.get(), DefaultRootWindow(d.get()), name)) return w;
    if (std::chrono::steady_clock::now() >= deadline) return 0;
    std::this_thread::sleep_for(20ms);
  }
}

Geometry WindowGeometry(const std::string &display, unsigned long window) {
  DisplayPtr d = Open(display);
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(d.get(), window, &attributes)) throw std::runtime_error("no such window");
  int x = 0, y = 0;
  Window child;
  // Translating the origin to root coordinates adds the offsets of all parents, such as a frame;
  // the attributes' x and y are relative to the parent only.
  XTranslateCoordinates(d.get(), window, DefaultRootWindow(d.get()), 0, 0, &x, &y, &child);
  return {x, y, attributes.width, attributes.height};
}

void SendCloseRequest(const std::string &display, unsigned long window) {
  DisplayPtr d = Open(display);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(d.get(), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(d.get(), "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With no event mask, the event goes to the client that created the window. XSync makes sure the
  // server has it before the connection closes.
  XSendEvent(d.get(), window, False, NoEventMask, &event);
  XSync(d.get(), False);
}

void MarkMinimised(const std::string &display, unsigned long window) {
  DisplayPtr d = Open(display);
  const Atom wmState = XInternAtom(d.get(), "WM_STATE", False);
  // Only the WM_STATE property changes: IconicState with no icon window. The window stays mapped.
  long state[] = {IconicState, None};
  XChangeProperty(d.get(), window, wmState, wmState, 32, PropModeReplace,
                  reinterpret_cast<unsigned char *>(state), 2);
  XSync(d.get(), False);
}

bool AnswersPing(const std::string &display, unsigned long window, std::chrono::milliseconds timeout) {
  DisplayPtr d = Open(display);
  Display *dp = d.get();
  const Window root = DefaultRootWindow(dp);
  // Under the EWMH rules a client answers a ping by sending it back to the root window with
  // substructure masks, so this connection must select them to receive the answer.
  XSelectInput(dp, root, SubstructureNotifyMask);
  const Atom protocols = XInternAtom(dp, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(dp, "_NET_WM_PING", False);
  const long stamp = 4242;  // the answer carries the ping's data back
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(ping);
  event.xclient.data.l[1] = stamp;
  event.xclient.data.l[2] = static_cast<long>(window);
  XSendEvent(dp, window, False, NoEventMask, &event);
  XFlush(dp);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Events already queued are drained between sleeps of 10 ms. Any event other than the matching
  // answer is discarded, and the deadline gives false.
  while (std::chrono::steady_clock::now() < deadline) {
    while (XPending(dp)) {
      XNextEvent(dp, &event);
      const XClientMessageEvent &m = event.xclient;
      if (event.type == ClientMessage && m.window == root && m.message_type == protocols &&
          m.data.l[0] == static_cast<long>(ping) && m.data.l[1] == stamp &&
          m.data.l[2] == static_cast<long>(window))
        return true;
    }
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

void SetWorkArea(const std::string &display, int x, int y, int width, int height) {
  DisplayPtr d = Open(display);
  Display *dp = d.get();
  Window root = DefaultRootWindow(dp);
  auto atom = [&](const char *name) { return XInternAtom(dp, name, False); };
  // GLFW reads the work area only where a window manager announces itself and its support for it.
  XChangeProperty(dp, root, atom("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW, 32, PropModeReplace,
                  reinterpret_cast<unsigned char *>(&root), 1);
  Atom supported[] = {atom("_NET_WORKAREA"), atom("_NET_CURRENT_DESKTOP")};
  XChangeProperty(dp, root, atom("_NET_SUPPORTED"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char *>(supported), 2);
  // Xlib takes 32-bit property data as longs. The work area is one rectangle for desktop 0, which
  // _NET_CURRENT_DESKTOP then selects.
  long area[] = {x, y, width, height};
  XChangeProperty(dp, root, atom("_NET_WORKAREA"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char *>(area), 4);
  long desktop = 0;
  XChangeProperty(dp, root, atom("_NET_CURRENT_DESKTOP"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char *>(&desktop), 1);
  XSync(dp, False);
}

Point PointerPosition(const std::string &display) {
  DisplayPtr d = Open(display);
  Window root, child;
  int rootX = 0, rootY = 0, winX, winY;
  unsigned int mask;
  // Only the root coordinates are kept; the window-relative ones are not used.
  XQueryPointer(d.get(), DefaultRootWindow(d.get()), &root, &child, &rootX, &rootY, &winX, &winY, &mask);
  return {rootX, rootY};
}

int Xdotool(const std::string &display, const std::vector<std::string> &args) {
  std::vector<std::string> command{"xdotool"};
  command.insert(command.end(), args.begin(), args.end());
  // Only DISPLAY is added to the environment; -1 means xdotool did not end within 30 s.
  return RunToEnd(command, {.env = {"DISPLAY=" + display}}, 30s).exitCode;
}

}  // namespace support
