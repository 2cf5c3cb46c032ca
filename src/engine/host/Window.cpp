/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into touches, wheel
 * turns, keys and text for Input. Poll takes events one by one, forwards each, and stops at the
 * first that NoticeIn finds to concern the window itself. Places are passed on as fractions of the
 * game's part of the window, with 0, 0 at the top left.
 */
#include "engine/host/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/input/Input.h"

namespace Pelmar::Engine {
namespace {

// The mouse acts as finger 0; real fingers are numbered from 1 so that the two can't collide.
constexpr int kMouseFinger = 0;
constexpr PixelSize kSmallest{180, 320};
constexpr int kTallestAtStart = 1280;

// Goes by the key's place on the keyboard, not by its label: on a French layout the key marked Z
// gives Key::W. The letters of Key must stay consecutive from A, as SDL's are.
Key KeyAt(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
  }
  switch (code) {
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_SLASH: return Key::Slash;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    default: return Key::Unknown;
  }
}

/// Leaves room for the title bar and the desktop's panels.
PixelSize SizeForDesktop() {
  // These bounds stand if SDL can't tell the real ones.
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // A usable height of 1080 gives 972, rounded down to 960, and so a window of 540x960. A multiple
  // of 16 keeps the 9:16 width exact.
  const int height = std::clamp(desktop.h * 9 / 10, kSmallest.height, kTallestAtStart) / 16 * 16;
  return {height * 9 / 16, height};
}

std::optional<Window::Notice> NoticeIn(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return Window::Notice::Closed;
  // Not every desktop gives the focus back on a click.
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) return Window::Notice::GainedFocus;
  if (event.type != SDL_WINDOWEVENT) return std::nullopt;
  switch (event.window.event) {
    // Minimising may bring both events; HostedWorld::SetPaused ignores the second.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST: return Window::Notice::LostFocus;
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Window::Notice::GainedFocus;
    default: return std::nullopt;
  }
}

// Touchpads report fingers as well, but as an indirect device, and those mustn't press.
bool IsOnTouchScreen(const SDL_TouchFingerEvent& finger) {
  return SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT;
}

}  // namespace

// Holds SDL's video for the window's lifetime. It is Window's first member, so SDL_Quit runs only
// after the context and the window are gone.
struct Window::Video {
  Video() {
    // Otherwise SDL would also report a touch as a mouse press, and one finger would count as two.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that focuses the window reach the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without a display SDL quietly picks a driver that shows nothing.
    const std::string_view driver = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev") {
      // A constructor that throws gets no destructor call, so SDL is shut down here.
      SDL_Quit();
      throw std::runtime_error(
          "there is no display to open a window on (check DISPLAY or WAYLAND_DISPLAY); pelmar-drive runs without one");
    }
  }
  Video(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

Window::Window(const std::string& title, std::optional<PixelSize> size)
    : video(std::make_unique<Video>()), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the window only ever receives a finished picture

  const PixelSize points = size ? *size : SizeForDesktop();
  window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.width,
                                points.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window) context.reset(SDL_GL_CreateContext(window.get()));
  // Without a window the context stays null too, so one check covers both failures.
  if (!context) throw std::runtime_error(fmt::format("cannot open a window with OpenGL ES 3: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window.get(), kSmallest.width, kSmallest.height);
  SetVerticalSync(true);
}

Window::~Window() = default;

// A notice leaves later events waiting, so call this until it returns nothing. The event behind a
// notice has been forwarded by then: a click both presses and reports GainedFocus.
std::optional<Window::Notice> Window::Poll(Input& input) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    Forward(event, input);
    if (const std::optional<Notice> notice = NoticeIn(event)) return notice;
  }
  return std::nullopt;
}

void Window::Forward(const SDL_Event& event, Input& input) const {
  const Vec2 middle(0.5f);
  // Stretches about the middle, from the whole window to the game's part. In 1920x1080 pixels the
  // game fills 608x1080, so x = 0.25 becomes about -0.29, which is on the left bar.
  const auto ofWindow = [&](Vec2 fraction) {
    const Vec2 whole(Pixels().width, Pixels().height);
    return (fraction - middle) * whole / Vec2(GamePixels().width, GamePixels().height) + middle;
  };
  // Mouse events come in points, which may differ from pixels, so they are divided by the size in
  // points. The added half aims at the point's centre.
  const auto ofPoint = [&](int x, int y) {
    PixelSize points;
    SDL_GetWindowSize(window.get(), &points.width, &points.height);
    return ofWindow((Vec2(x, y) + middle) / Vec2(points.width, points.height));
  };
  // SDL's ids have 64 bits; the low 28 fit an int and stay positive after the shift past the
  // mouse.
  const auto finger = [&] { return kMouseFinger + 1 + static_cast<int>(event.tfinger.fingerId & 0xfffffff); };
  const auto fingerPlace = [&] { return ofWindow({event.tfinger.x, event.tfinger.y}); };
  // Only presses are checked, so a drag that began in the game can go on and end over the bars.
  const auto press = [&](int which, Vec2 place) {
    if (place.x >= 0 && place.x <= 1 && place.y >= 0 && place.y <= 1)
      input.QueueTouchDown(which, place);  // not the bars
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) press(kMouseFinger, ofPoint(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK)
        input.QueueTouchMove(kMouseFinger, ofPoint(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        input.QueueTouchUp(kMouseFinger, ofPoint(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL:
      input.QueueWheel(ofPoint(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY});
      break;
    case SDL_FINGERDOWN:
      if (IsOnTouchScreen(event.tfinger)) press(finger(), fingerPlace());
      break;
    // Neither this nor the lift asks for a touch screen: Input drops both for a finger that has no
    // touch.
    case SDL_FINGERMOTION: input.QueueTouchMove(finger(), fingerPlace()); break;
    case SDL_FINGERUP: input.QueueTouchUp(finger(), fingerPlace()); break;
    // SDL repeats SDL_KEYDOWN while a key is held; Input tells repeats from presses.
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const Key key = KeyAt(event.key.keysym.scancode); key != Key::Unknown) {
        input.QueueKey(key, event.type == SDL_KEYDOWN);
      }
      break;
    case SDL_TEXTINPUT: input.QueueText(event.text.text); break;
    default: break;
  }
}

void Window::Swap() { SDL_GL_SwapWindow(window.get()); }

void Window::SetVerticalSync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

bool Window::IsVisible() const {
  return !(SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

PixelSize Window::Pixels() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
  return size;
}

// Asked afresh each time, since the window can move to another monitor.
int Window::RefreshRate() const {
  SDL_DisplayMode mode;
  return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) == 0 ? mode.refresh_rate : 0;
}

}  // namespace Pelmar::Engine
