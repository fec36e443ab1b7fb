/*
 * Bridges an SDL window to the engine. Attach hooks an event pump into the Input phase and gives
 * the backend to RenderLoop; each pump drains SDL's queue and translates what it finds into Input
 * events, text for InputField, Application focus and pause notices, or a new Screen size. Closing
 * the window sets the application's quit request, which ends the run loop, rather than stopping
 * anything here. The static state remembers the backend and the system id so that Detach can undo
 * Attach.
 */
#include "engine/host/SdlWindowApp.h"

#include <SDL2/SDL.h>

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/host/RenderLoop.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/InputField.h"

namespace engine {

namespace {

struct State {
  SdlRenderBackend* backend = nullptr;
  int systemId = 0;
};
State& S() {
  static State s;
  return s;
}

// Returns nullopt for keys the engine has no mapping for, and the caller drops those events.
std::optional<KeyCode> MapKey(SDL_Keycode k) {
  // The three ranges are mapped by offset, so KeyCode must keep its letters, digits and function
  // keys consecutive and in the same order as SDL. For example SDLK_c is 2 past SDLK_a and becomes
  // KeyCode::A + 2.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;  // the phone's back key
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    // Both Enter keys report as Return, so game code tests a single key.
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    default: return std::nullopt;
  }
}

// Window points (top-left origin) to screen pixels (bottom-left origin),
// scaled where the drawable is larger than the window (high-DPI).
Vector2 ToScreen(int x, int y) {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // The scale stays 1 when there is no backend, no native window or no usable window size.
  float sx = 1, sy = 1;
  if (S().backend)
    if (auto* win = static_cast<SDL_Window*>(S().backend->NativeWindow())) {
      int ww = 0, wh = 0;
      SDL_GetWindowSize(win, &ww, &wh);
      // A zero width or height would make the divisions below meaningless.
      if (ww > 0 && wh > 0) {
        sx = w / static_cast<float>(ww);
        sy = h / static_cast<float>(wh);
      }
    }
  // For an 800x600 window on a 1600x1200 screen both scales are 2, so the point (100, 50) becomes
  // (200, 1100): y is scaled first and then flipped.
  return {x * sx, h - y * sy};
}

// A phone never sees its game closed: it goes to the background first (focus
// lost, then paused), which is when the game saves. Closing the window does the
// same before the program quits. One close sends it once.
void CloseAsBackground() {
  // Covers close events that arrive in a later pump, after the quit has been requested.
  if (Application::quitRequested()) return;
  // The checks skip a notice the application is already in the state for, such as when the window
  // was minimised before it was closed.
  if (Application::isFocused()) Application::NotifyFocus(false);
  if (!Application::isPaused()) Application::NotifyPause(true);
  Application::Quit();
}

// Buttons other than left, right and middle give -1 and are ignored.
int MouseButton(Uint8 b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1; }

}  // namespace

void SdlWindowApp::Attach(SdlRenderBackend& backend) {
  // Undoes an earlier attachment first, so attaching twice doesn't leave two pumps in the frame
  // loop.
  Detach();
  S().backend = &backend;
  RenderLoop::Attach(&backend);
  SDL_StartTextInput();
  // Order -100 puts the pump ahead of Input::ApplyFrame, which registers with 0 in the same phase,
  // so events take effect in the frame that reads them.
  S().systemId = FrameLoop::Instance().AddSystem(FramePhase::Input, [] { PumpEvents(); }, -100);
}

void SdlWindowApp::Detach() {
  // An id of 0 means no pump is registered, which makes a repeated Detach harmless.
  if (S().systemId) FrameLoop::Instance().RemoveSystem(S().systemId);
  S().systemId = 0;
  // RenderLoop is detached only if this class had attached a backend, so a first Attach doesn't
  // disturb one set elsewhere.
  if (S().backend) RenderLoop::Detach();
  S().backend = nullptr;
}

bool SdlWindowApp::PumpEvents() {
  bool open = true;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    // Made anew for each event, so no field carries over from the one before.
    InputEvent e;
    switch (ev.type) {
      case SDL_QUIT:
        if (open) CloseAsBackground();
        open = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        int b = MouseButton(ev.button.button);
        // Leaves the switch only; the loop goes on with the next event.
        if (b < 0) break;
        e.type = ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
        e.button = b;
        e.position = ToScreen(ev.button.x, ev.button.y);
        Input::QueueEvent(e);
        break;
      }
      case SDL_MOUSEMOTION:
        e.type = InputEvent::Type::MouseMove;
        e.position = ToScreen(ev.motion.x, ev.motion.y);
        Input::QueueEvent(e);
        break;
      case SDL_MOUSEWHEEL:
        e.type = InputEvent::Type::Wheel;
        // The wheel amounts travel in the position field and are not screen coordinates, so they
        // skip ToScreen.
        e.position = {static_cast<float>(ev.wheel.x), static_cast<float>(ev.wheel.y)};
        Input::QueueEvent(e);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Repeats made by the system are dropped, so holding a key counts as one press. Repeated
        // characters still arrive as SDL_TEXTINPUT.
        if (ev.key.repeat) break;
        if (auto k = MapKey(ev.key.keysym.sym)) {
          e.type = ev.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
          e.key = *k;
          Input::QueueEvent(e);
        }
        break;
      // Text comes from SDL's own text events, so keyboard layout and shift are already applied.
      case SDL_TEXTINPUT: InputField::QueueText(ev.text.text); break;
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          // SDL sends this for size changes made by the program as well as by the user, which
          // SDL_WINDOWEVENT_RESIZED does not cover.
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (S().backend) {
              S().backend->OnWindowResized();
              Screen::SetResolution(S().backend->Width(), S().backend->Height());
            }
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: Application::NotifyFocus(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: Application::NotifyFocus(false); break;
          case SDL_WINDOWEVENT_MINIMIZED: Application::NotifyPause(true); break;
          case SDL_WINDOWEVENT_RESTORED: Application::NotifyPause(false); break;
          case SDL_WINDOWEVENT_CLOSE:
            // Closing the last window makes SDL send SDL_QUIT as well; open lets only the first of
            // the two act within this pump.
            if (open) CloseAsBackground();
            open = false;
            break;
          default: break;
        }
        break;
      default: break;
    }
  }
  return open;
}

}  // namespace engine
