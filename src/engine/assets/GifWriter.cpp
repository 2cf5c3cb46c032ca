/*
 * Encodes pictures as a looping GIF in memory, giving each frame a palette of its own. The
 * constructor writes the header, AddFrame appends a frame, and Finish closes the stream and hands
 * over the bytes, once. Quantise counts a frame's colours in coarse cells, CutIntoBoxes splits
 * those into at most 256 groups, and each group's mean becomes a palette entry. The library writes
 * through Append into the string in Encoder.
 */
#include "engine/assets/GifWriter.h"

#include <fmt/format.h>
#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/Image.h"

namespace Pelmar::Engine {
namespace {

constexpr int kColours = 256;
constexpr int kCellBits = 6;  // for each channel: enough to keep snow and sky free of bands

/// The pixels of one frame whose colours are nearly the same.
struct Cell {
  int key = 0;
  int count = 0;
  // Sums of the full 8-bit values, so a mean keeps the precision that the key drops.
  std::array<std::int64_t, 3> sum{};

  double Mean(int channel) const { return static_cast<double>(sum[channel]) / count; }
  void Add(const Cell& other) {
    count += other.count;
    for (int c = 0; c < 3; ++c) sum[c] += other.sum[c];
  }
};

/// The cells that share one colour of the palette.
struct Box {
  explicit Box(std::span<Cell> members) : cells(members) {
    for (const Cell& cell : cells) total.Add(cell);
    for (int c = 0; c < 3; ++c) {
      double squares = 0;
      // Weighted by pixels: two single-pixel cells with red 10 and 20 have the mean 15 and an
      // error of 25 + 25 = 50. The worst channel sets the box's error and where it is cut.
      for (const Cell& cell : cells) squares += cell.count * std::pow(cell.Mean(c) - total.Mean(c), 2);
      if (squares > error) std::tie(error, widest) = std::pair(squares, c);
    }
  }

  std::span<Cell> cells;
  Cell total;
  int widest = 0;
  double error = 0;
};

int KeyOf(const std::uint8_t* pixel) {
  constexpr int kDropped = 8 - kCellBits;
  // (255, 128, 7) loses two bits a channel to become 63, 32 and 1, so its key is 63 * 4096 + 32 *
  // 64 + 1 = 260097.
  return (pixel[0] >> kDropped) << 2 * kCellBits | (pixel[1] >> kDropped) << kCellBits | pixel[2] >> kDropped;
}

/// Keeps cutting the box that fits its colours worst.
std::vector<Box> CutIntoBoxes(std::span<Cell> cells) {
  std::vector<Box> boxes{Box(cells)};
  while (boxes.size() < kColours) {
    Box& worst = *std::ranges::max_element(boxes, {}, &Box::error);
    // No box has any spread left, so a picture with few colours ends with fewer boxes.
    if (worst.error <= 0) break;
    const auto isLow = [&](const Cell& cell) { return cell.Mean(worst.widest) <= worst.total.Mean(worst.widest); };
    const std::span<Cell> high = std::ranges::partition(worst.cells, isLow);
    // A cut that leaves one side empty makes no progress and would be repeated.
    if (high.empty() || high.size() == worst.cells.size()) break;
    // `worst` refers into `boxes`, so it must be replaced before emplace_back, which may move the
    // elements.
    worst = Box(worst.cells.first(worst.cells.size() - high.size()));
    boxes.emplace_back(high);
  }
  return boxes;
}

struct IndexedFrame {
  std::array<GifColorType, kColours> palette{};
  std::vector<GifPixelType> pixels;
};

IndexedFrame Quantise(const Image& picture) {
  // Serves twice: first from key to index in `cells`, with -1 for unseen, then from key to palette
  // index.
  std::vector<int> slotOf(1 << 3 * kCellBits, -1);
  std::vector<Cell> cells;
  for (std::size_t i = 0; i < picture.pixels.size(); i += Image::kChannels) {
    const std::uint8_t* pixel = &picture.pixels[i];
    int& slot = slotOf[KeyOf(pixel)];
    if (slot < 0) {
      slot = static_cast<int>(cells.size());
      cells.push_back({.key = KeyOf(pixel)});
    }
    cells[slot].Add({.count = 1, .sum = {pixel[0], pixel[1], pixel[2]}});
  }

  IndexedFrame frame;
  int index = 0;
  for (const Box& box : CutIntoBoxes(cells)) {
    const auto mean = [&box](int channel) { return static_cast<GifByteType>(std::lround(box.total.Mean(channel))); };
    frame.palette[index] = {mean(0), mean(1), mean(2)};
    // Partitioning has reordered `cells`, so they are matched by key and no longer by position.
    for (const Cell& cell : box.cells) slotOf[cell.key] = index;
    ++index;
  }
  for (std::size_t i = 0; i < picture.pixels.size(); i += Image::kChannels) {
    frame.pixels.push_back(static_cast<GifPixelType>(slotOf[KeyOf(&picture.pixels[i])]));
  }
  return frame;
}

void Check(bool sound, std::string_view reason = "the encoder failed") {
  if (!sound) throw AssetError(fmt::format("cannot write a GIF: {}", reason));
}

int Append(GifFileType* file, const GifByteType* bytes, int count) {
  static_cast<std::string*>(file->UserData)->append(reinterpret_cast<const char*>(bytes), count);
  return count;
}

}  // namespace

struct GifWriter::Encoder {
  ~Encoder() { Close(); }
  // Clearing `file` makes a second close return false instead of freeing twice. The destructor's
  // call ends an encoder that was never finished, while `bytes` still exists to be written to.
  bool Close() { return file && EGifCloseFile(std::exchange(file, nullptr), nullptr) == GIF_OK; }

  GifFileType* file = nullptr;
  std::string bytes;
  int centiseconds = 0;
  int frames = 0;
};

GifWriter::GifWriter(int width, int height, float secondsPerFrame) : encoder(std::make_unique<Encoder>()) {
  Check(std::min(width, height) > 0 && std::max(width, height) <= Image::kLongestSide, "unusable size");
  // GIF delays count hundredths of a second: 0.04 becomes 4.
  encoder->centiseconds = static_cast<int>(std::lround(secondsPerFrame * 100));
  GifFileType* file = encoder->file = EGifOpen(&encoder->bytes, Append, nullptr);
  Check(file != nullptr);
  // Extensions need the newer GIF version, which must be set before the screen descriptor writes
  // the header.
  EGifSetGifVersion(file, true);

  constexpr std::string_view kLoopExtension = "NETSCAPE2.0";
  constexpr std::array<GifByteType, 3> kForever{1, 0, 0};
  Check(EGifPutScreenDesc(file, width, height, 8, 0, nullptr) &&
        EGifPutExtensionLeader(file, APPLICATION_EXT_FUNC_CODE) &&
        EGifPutExtensionBlock(file, kLoopExtension.size(), kLoopExtension.data()) &&
        EGifPutExtensionBlock(file, kForever.size(), kForever.data()) && EGifPutExtensionTrailer(file));
}

GifWriter::~GifWriter() = default;

void GifWriter::AddFrame(const Image& picture) {
  GifFileType* file = encoder->file;
  Check(file != nullptr, "it is finished");
  IndexedFrame frame = Quantise(picture.Resized(file->SWidth, file->SHeight));

  const GraphicsControlBlock timing{DISPOSE_DO_NOT, false, encoder->centiseconds, NO_TRANSPARENT_COLOR};
  std::array<GifByteType, 4> extension{};
  EGifGCBToExtension(&timing, extension.data());
  const ColorMapObject colours{.ColorCount = kColours, .BitsPerPixel = 8, .Colors = frame.palette.data()};
  // The timing applies to the image that follows it, so the extension goes first.
  Check(EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, extension.size(), extension.data()) &&
        EGifPutImageDesc(file, 0, 0, file->SWidth, file->SHeight, false, &colours) &&
        EGifPutLine(file, frame.pixels.data(), static_cast<int>(frame.pixels.size())));
  ++encoder->frames;
}

std::string GifWriter::Finish() {
  Check(encoder->frames > 0, "it has no frames");
  // Closing writes the end of the stream, so the bytes are taken after it. A second Finish fails
  // here.
  Check(encoder->Close());
  return std::move(encoder->bytes);
}

}  // namespace Pelmar::Engine
