/*
 * Finds a window by its title on an X display, then checks that it is visible, presses a key in it
 * or asks it to close. Each of the three public calls hands its action to WithWindow, which opens
 * and closes a connection of its own, so the calls share no state. In a build without X11 all
 * three answer false.
 */
#include "VirtualDisplay.h"

#if TOLVANE_E2E_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#endif

#include <functional>

namespace e2e {

#if TOLVANE_E2E_X11
namespace {

// Depth-first search for a window whose name is the title.
Window FindByTitle(Display* d, Window w, const std::string& title) {
  // Xlib allocates the name, so it is freed on a match and on a mismatch alike, before the search
  // goes on to the children.
  char* name = nullptr;
  if (XFetchName(d, w, &name) && name) {
    bool match = title == name;
    XFree(name);
    if (match) return w;
  }
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(d, w, &root, &parent, &children, &n)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < n && !found; ++i) found = FindByTitle(d, children[i], title);
  if (children) XFree(children);
  return found;
}

// False when the display does not open, no window has the title, or act itself fails. The XSync
// makes the server handle what act left queued, such as a key release, before the connection
// closes.
bool WithWindow(const std::string& display, const std::string& title, const std::function<bool(Display*, Window)>& act) {
  Display* d = XOpenDisplay(display.c_str());
  if (!d) return false;
  Window w = FindByTitle(d, DefaultRootWindow(d), title);
  bool ok = w && act(d, w);
  XSync(d, False);
  XCloseDisplay(d);
  return ok;
}

}  // namespace

bool WindowShown(const std::string& display, const std::string& title) {
  return WithWindow(display, title, [](Display* d, Window w) {
    XWindowAttributes a;
    // IsViewable needs the window and all its ancestors mapped; a mapped window under an unmapped
    // parent does not count.
    return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
  });
}

bool PressKeyInWindow(const std::string& display, const std::string& title, const char* keysym) {
  return WithWindow(display, title, [keysym](Display* d, Window w) {
    int ev = 0, err = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(d, &ev, &err, &major, &minor)) return false;
    // Without a window manager the window takes the keys once it has the focus.
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XSync(d, False);
    KeyCode code = XKeysymToKeycode(d, XStringToKeysym(keysym));
    // Zero means that no key of this display's keyboard mapping gives the keysym.
    if (!code) return false;
    XTestFakeKeyEvent(d, code, True, CurrentTime);
    // Sends the press out before the pause; left in Xlib's buffer, it would travel together with
    // the release and the key would not be held for 100 ms.
    XSync(d, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    XTestFakeKeyEvent(d, code, False, CurrentTime);
    return true;
  });
}

bool CloseWindow(const std::string& display, const std::string& title) {
  return WithWindow(display, title, [](Display* d, Window w) {
    // What a window manager sends when its close button is pressed.
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the client that created the window. True means
    // the request was sent, not that the window has closed.
    return XSendEvent(d, w, False, NoEventMask, &e) != 0;
  });
}
#else
bool WindowShown(const std::string&, const std::string&) { return false; }
bool PressKeyInWindow(const std::string&, const std::string&, const char*) { return false; }
bool CloseWindow(const std::string&, const std::string&) { return false; }
#endif

}  // namespace e2e
