#pragma once

#include <memory>
#include <string>

namespace Pelmar::Engine {

struct Image;

/// Builds a looping GIF, frame by frame. It touches nothing shared, so it may work on another thread.
class GifWriter {
 public:
  /// The size is in pixels. Throws AssetError, as do the other calls.
  GifWriter(int width, int height, float secondsPerFrame);
  ~GifWriter();

  /// A picture of another size is resized. Alpha is ignored.
  void AddFrame(const Image& picture);
  /// The bytes of the file. Needs at least one frame, and ends the writing.
  std::string Finish();

 private:
  struct Encoder;
  std::unique_ptr<Encoder> encoder;
};

}  // namespace Pelmar::Engine
