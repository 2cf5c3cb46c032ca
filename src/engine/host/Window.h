#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/host/PixelSize.h"

struct SDL_Window;
union SDL_Event;

namespace Pelmar::Engine {

class Input;

/// The game's window on the desktop, with an OpenGL ES 3 context that is current while it lives.
class Window {
 public:
  /// What the player did to the window itself.
  enum class Notice { Closed, LostFocus, GainedFocus };

  /// `size` is in the desktop's points; without it the window is portrait and nearly as tall as the desktop.
  /// Throws std::runtime_error when there is no display or no OpenGL ES 3.
  Window(const std::string& title, std::optional<PixelSize> size);
  ~Window();

  /// Hands the waiting touches and keys to `input`, up to the next notice.
  std::optional<Notice> Poll(Input& input);
  void Swap();
  void SetVerticalSync(bool on);

  /// False while minimised.
  bool IsVisible() const;
  PixelSize Pixels() const;
  /// The middle part of Pixels() that the game fills.
  PixelSize GamePixels() const { return Pixels().Portrait(); }
  /// Frames a second that the monitor shows, or 0 when unknown.
  int RefreshRate() const;

 private:
  struct Video;

  void Forward(const SDL_Event& event, Input& input) const;

  std::unique_ptr<Video> video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace Pelmar::Engine
