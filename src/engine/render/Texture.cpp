#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/assets/AssetSource.h"
#include "engine/core/Log.h"

namespace Pelmar::Engine {
namespace {

void Premultiply(std::span<std::uint8_t> pixels) {
  for (std::size_t at = 0; at < pixels.size(); at += Image::kChannels) {
    const unsigned alpha = pixels[at + 3];
    if (alpha == 255) continue;
    for (std::size_t i = at; i < at + 3; ++i) pixels[i] = static_cast<std::uint8_t>((pixels[i] * alpha + 127) / 255);
  }
}

/// One row of a picture's next mipmap level, each pixel the mean of four, from two rows `width` pixels long. An odd
/// last column is dropped; a width of one stays one.
void HalveRows(const std::uint8_t* upper, const std::uint8_t* lower, int width, std::uint8_t* to) {
  const int right = width > 1 ? Image::kChannels : 0;
  for (int x = 0; x < std::max(width / 2, 1) * Image::kChannels; ++x) {
    const int from = (x / Image::kChannels) * 2 * Image::kChannels + x % Image::kChannels;
    to[x] = static_cast<std::uint8_t>((upper[from] + upper[from + right] + lower[from] + lower[from + right] + 2) / 4);
  }
}

/// As a step of a mipmap chain is. An odd last row or column is dropped; a side of one stays one.
Image Halved(const Image& whole) {
  Image half(std::max(whole.width / 2, 1), std::max(whole.height / 2, 1));
  const int below = whole.height > 1 ? 1 : 0;
  for (int y = 0; y < half.height; ++y)
    HalveRows(whole.At(0, 2 * y), whole.At(0, 2 * y + below), whole.width, half.At(0, y));
  return half;
}

/// Smaller pictures are only ever halved for the GPU: resampling them would save little.
constexpr int kResampledPixels = 512 * 512;
/// Between these many of a picture's pixels to a screen pixel, the GPU filters it from its full size (the drawing's
/// bias keeps the next mipmap away until 1.8), and a copy resampled to the size it is shown at looks the same.
constexpr float kResampledFrom = 1.25f;
constexpr float kResampledUpTo = 1.8f;
/// Drawn at fewer of the GPU copy's texels than this to a screen pixel, it is sampled from its first level only: the
/// drawing's bias keeps the next one away until 1.8.
constexpr float kFirstLevelOnlyBelow = 1.7f;

/// Drawn this much larger than at its own size, it is a picture whose GPU copy keeps all its detail.
constexpr float kEnlarged = 1.02f;

/// Makes a picture's rows, given one at a time from the top, into a copy of it halved `halvings` times, as mipmaps
/// are, and then resampled to `size` as bilinear filtering samples it at the centre of each pixel when it is drawn at
/// that size: shown one to one, the copy looks as the picture did, with a fraction of its memory. Edges are clamped,
/// as GL does. Only the rows that the next step still needs are held, never the whole picture.
class Fitting {
 public:
  Fitting(glm::ivec2 whole, int halvings, glm::ivec2 size) : result(size.x, size.y) {
    for (glm::ivec2 from = whole; halvings-- > 0; from = glm::max(from / 2, 1)) {
      halves.push_back({.from = from,
                        .kept = std::vector<std::uint8_t>(RowBytes(from.x)),
                        .half = std::vector<std::uint8_t>(RowBytes(std::max(from.x / 2, 1)))});
    }
    source = halves.empty() ? whole : glm::max(halves.back().from / 2, 1);
    if (source == size) return;
    columns = Taps(source.x, size.x);
    rows = Taps(source.y, size.y);
    for (std::vector<std::uint8_t>& row : tapped) row.resize(RowBytes(source.x));
  }

  /// The next row, premultiplied.
  void Take(std::span<const std::uint8_t> row) { Take(0, row.data()); }

  /// Once every row has been taken.
  Image Result() { return std::move(result); }

 private:
  struct Halving {
    glm::ivec2 from;
    int taken = 0;
    /// The even row, until the odd one below it comes.
    std::vector<std::uint8_t> kept;
    std::vector<std::uint8_t> half;
  };
  struct Tap {
    int from;
    int next;
    /// Of `next`, out of 256.
    int weight;
  };

  static std::size_t RowBytes(int width) { return static_cast<std::size_t>(width) * Image::kChannels; }

  static std::vector<Tap> Taps(int source, int target) {
    std::vector<Tap> result(static_cast<std::size_t>(target));
    const float step = static_cast<float>(source) / static_cast<float>(target);
    for (int i = 0; i < target; ++i) {
      const float at = std::max((static_cast<float>(i) + 0.5f) * step - 0.5f, 0.0f);
      const int from = std::min(static_cast<int>(at), source - 1);
      result[i] = {from, std::min(from + 1, source - 1), static_cast<int>(std::lround((at - from) * 256))};
    }
    return result;
  }

  /// A row for the halving at `stage`, or, past the last, for resampling.
  void Take(std::size_t stage, const std::uint8_t* row) {
    if (stage == halves.size()) return Resample(row);
    Halving& halving = halves[stage];
    const int y = halving.taken++;
    // An odd last row is dropped, as a mipmap drops it.
    if (halving.from.y > 1 && y >= halving.from.y / 2 * 2) return;
    std::vector<std::uint8_t>& half = halving.half;
    if (halving.from.y == 1) {
      HalveRows(row, row, halving.from.x, half.data());
    } else if (y % 2 == 0) {
      std::copy_n(row, halving.kept.size(), halving.kept.data());
      return;
    } else {
      HalveRows(halving.kept.data(), row, halving.from.x, half.data());
    }
    Take(stage + 1, half.data());
  }

  void Resample(const std::uint8_t* row) {
    const int y = sourceRows++;
    if (rows.empty()) {
      std::copy_n(row, RowBytes(source.x), result.At(0, y));
      return;
    }
    std::swap(tapped[0], tapped[1]);
    std::copy_n(row, tapped[1].size(), tapped[1].data());
    // Each row of the copy is made once both the rows it mixes are here: the later one has just come, the earlier
    // one is it or the one before.
    for (; made < result.height && rows[made].next == y; ++made) {
      const Tap& tap = rows[made];
      const std::uint8_t* upper = tapped[tap.from == y ? 1 : 0].data();
      const std::uint8_t* lower = tapped[1].data();
      std::uint8_t* to = result.At(0, made);
      for (const Tap& column : columns) {
        const int left = column.from * Image::kChannels;
        const int right = column.next * Image::kChannels;
        for (int channel = 0; channel < Image::kChannels; ++channel) {
          const int above = upper[left + channel] * (256 - column.weight) + upper[right + channel] * column.weight;
          const int below = lower[left + channel] * (256 - column.weight) + lower[right + channel] * column.weight;
          *to++ = static_cast<std::uint8_t>((above * (256 - tap.weight) + below * tap.weight + (1 << 15)) >> 16);
        }
      }
    }
  }

  std::vector<Halving> halves;
  /// The size that is resampled, after the halvings.
  glm::ivec2 source{0};
  std::vector<Tap> columns;
  /// Empty when the halvings alone make the copy.
  std::vector<Tap> rows;
  /// The last two rows resampling took, the latest second.
  std::array<std::vector<std::uint8_t>, 2> tapped;
  int sourceRows = 0;
  int made = 0;
  Image result;
};

/// Below the bound texture's first level, made from it here: the software rasteriser's own way compiles a shader at
/// its first use, which would hold up the first picture.
void SendMipmaps(Image level) {
  for (int index = 1; level.width > 1 || level.height > 1; ++index) {
    level = Halved(level);
    glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.pixels.data());
  }
}

/// The textures whose Look() holds a picture that the GPU hasn't had yet. Never destroyed: textures held by other
/// statics may go after it at exit, and each takes itself off this list.
std::vector<const Texture*>& Lookers() {
  static auto* lookers = new std::vector<const Texture*>();
  return *lookers;
}

std::vector<std::uint8_t> Premultiplied(std::span<const std::uint8_t> straight) {
  std::vector<std::uint8_t> result(straight.begin(), straight.end());
  Premultiply(result);
  return result;
}

/// The bound read framebuffer's pixels, deflated a strip at a time, so that the whole picture is never held twice.
/// Empty if it fails.
std::vector<std::uint8_t> ReadDeflated(glm::ivec2 size) {
  constexpr int kStripRows = 32;
  // The fastest level: a background's smooth stretches shrink well enough at it.
  z_stream stream{};
  if (deflateInit(&stream, 1) != Z_OK) return {};
  std::vector<std::uint8_t> strip(static_cast<std::size_t>(size.x) * kStripRows * Image::kChannels);
  std::vector<std::uint8_t> result;
  bool failed = false;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  for (int y = 0; y < size.y && !failed; y += kStripRows) {
    const int rows = std::min(kStripRows, size.y - y);
    glReadPixels(0, y, size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    stream.next_in = strip.data();
    stream.avail_in = static_cast<uInt>(static_cast<std::size_t>(size.x) * rows * Image::kChannels);
    const int flush = y + rows >= size.y ? Z_FINISH : Z_NO_FLUSH;
    do {
      constexpr std::size_t kGrowth = 64 << 10;
      const std::size_t used = result.size();
      result.resize(used + kGrowth);
      stream.next_out = result.data() + used;
      stream.avail_out = kGrowth;
      failed = deflate(&stream, flush) == Z_STREAM_ERROR;
      result.resize(used + kGrowth - stream.avail_out);
    } while (stream.avail_out == 0 && !failed);
  }
  deflateEnd(&stream);
  if (failed) return {};
  result.shrink_to_fit();
  return result;
}

/// Empty unless it inflates to exactly a picture of this size.
Image Inflated(const std::vector<std::uint8_t>& deflated, glm::ivec2 size) {
  Image picture(size.x, size.y);
  uLongf length = picture.pixels.size();
  if (deflated.empty() || uncompress(picture.pixels.data(), &length, deflated.data(), deflated.size()) != Z_OK ||
      length != picture.pixels.size()) {
    return {};
  }
  return picture;
}

/// For a picture that is read whole.
Image::RowReader RowsOf(std::function<Image()> read) {
  return [read = std::move(read)](const Image::RowTaker& take) {
    const Image whole = read();
    const std::size_t rowBytes = static_cast<std::size_t>(whole.width) * Image::kChannels;
    for (int y = 0; y < whole.height; ++y) take(std::span(whole.pixels).subspan(y * rowBytes, rowBytes));
  };
}

/// Makes the rows that `rows` gives into a GPU copy of `size` after `halvings`, premultiplied, showing each to
/// `examine` and `learnt`, if given, on the way. Throws if the rows are not those of a picture of size `whole`.
Image FitRows(const Image::RowReader& rows, glm::ivec2 whole, int halvings, glm::ivec2 size,
              const Texture::Examiner& examine, AlphaPlane* learnt) {
  Fitting fitting(whole, halvings, size);
  const std::size_t rowBytes = static_cast<std::size_t>(whole.x) * Image::kChannels;
  std::vector<std::uint8_t> premultiplied(rowBytes);
  int y = 0;
  rows([&](std::span<const std::uint8_t> row) {
    if (y >= whole.y || row.size() != rowBytes) throw std::runtime_error("it changed its size");
    if (learnt) learnt->AddRow(row);
    if (examine) examine(y, row);
    std::ranges::copy(row, premultiplied.begin());
    Premultiply(premultiplied);
    fitting.Take(premultiplied);
    ++y;
  });
  if (y != whole.y) throw std::runtime_error("it changed its size");
  if (learnt) learnt->Finish();
  return fitting.Result();
}

/// The thread that reads pictures ahead, one after another, so that no more than one is ever being read.
class AheadReader {
 public:
  static AheadReader& Get() {
    static AheadReader reader;
    return reader;
  }
  AheadReader(const AheadReader&) = delete;
  ~AheadReader() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
  }

  void Add(std::function<void()> read) {
    const std::lock_guard lock(mutex);
    if (!thread.joinable()) thread = std::thread([this] { Run(); });
    waiting.push_back(std::move(read));
    wake.notify_one();
  }

 private:
  AheadReader() = default;

  void Run() {
    for (;;) {
      std::function<void()> read;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stopping || !waiting.empty(); });
        if (stopping) return;
        read = std::move(waiting.front());
        waiting.pop_front();
      }
      read();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> waiting;
  bool stopping = false;
  std::thread thread;
};

/// Frames drawn so far, for letting go of what was read ahead and never asked for.
int framesDrawn = 0;
/// A picture read ahead holds its GPU copy this many frames at most, waiting to be shown.
constexpr int kReadAheadFrames = 120;

}  // namespace

struct Texture::ReadingAhead {
  Image::RowReader rows;
  Examiner examine;
  glm::ivec2 whole;
  glm::ivec2 size;
  int halvings = 0;
  int begun = 0;
  std::promise<void> finished;
  std::shared_future<void> done = finished.get_future().share();
  // From the other thread, once `done`.
  bool read = false;
  Image forGpu;
  AlphaPlane alphas;
};

std::vector<std::weak_ptr<Texture::ReadingAhead>>& Texture::WaitingAhead() {
  static auto* waiting = new std::vector<std::weak_ptr<ReadingAhead>>();
  return *waiting;
}

Texture::Texture(Image image, TextureOptions textureOptions)
    : width(image.width), height(image.height), options(textureOptions), pixels(std::move(image.pixels)) {}

Texture::Texture(int columns, int rows, Format pixelFormat, TextureOptions textureOptions)
    : width(columns), height(rows), format(pixelFormat), options(textureOptions) {
  pixels.resize(static_cast<std::size_t>(width) * height * BytesPerPixel());
}

Texture::Texture(int columns, int rows, std::function<Image()> read, std::function<float()> texelsPerPixel,
                 TextureOptions textureOptions)
    : Texture(columns, rows, RowsOf(std::move(read)), std::move(texelsPerPixel), textureOptions) {}

Texture::Texture(int columns, int rows, Image::RowReader read, std::function<float()> texelsPerPixel,
                 TextureOptions textureOptions)
    : width(columns),
      height(rows),
      options(textureOptions),
      readAgain(std::move(read)),
      detail(std::move(texelsPerPixel)) {}

Texture::Texture(int columns, int rows) : width(columns), height(rows) {}

Texture::~Texture() {
  if (!forGpu.Empty()) std::erase(Lookers(), this);
}

TexturePtr Texture::Load(AssetSource& source, std::string_view file) { return FromPng(source.Read(file), file); }

TexturePtr Texture::FromPng(std::string png, std::string_view name, TextureOptions textureOptions,
                            std::function<float()> texelsPerPixel) {
  auto texture = std::make_shared<Texture>(Image::DecodePng(png, name), textureOptions);
  texture->KeepOnlyAlphaOnceSent([png = std::make_shared<const std::string>(std::move(png)), name = std::string(name)](
                                     const Image::RowTaker& take) { Image::DecodePngRows(*png, name, take); },
                                 std::move(texelsPerPixel));
  return texture;
}

Image Texture::Copy() const {
  if (format != Format::Rgba) return {};
  if (pixels.empty() && !readAgain) return {};
  if (pixels.empty()) {
    Image whole(width, height);
    int y = 0;
    readAgain([&](std::span<const std::uint8_t> row) {
      if (y >= height || row.size() != static_cast<std::size_t>(width) * Image::kChannels) {
        throw std::runtime_error("it changed its size");
      }
      std::ranges::copy(row, whole.At(0, y++));
    });
    return whole;
  }
  Image image;
  image.width = width;
  image.height = height;
  image.pixels = pixels;
  return image;
}

float Texture::AlphaAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const std::size_t at = static_cast<std::size_t>(y) * width + x;
  if (!pixels.empty()) return pixels[(at + 1) * BytesPerPixel() - 1] / 255.0f;
  if (IsUnread()) FinishReadAhead();
  if (IsUnread()) Look([](int, std::span<const std::uint8_t>) {});
  return alphas.At(x, y) / 255.0f;
}

void Texture::Look(const std::function<void(int, std::span<const std::uint8_t>)>& examine) const {
  if (!pixels.empty() || !readAgain) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * BytesPerPixel();
    for (int y = 0; y < height && !pixels.empty(); ++y) examine(y, std::span(pixels).subspan(y * rowBytes, rowBytes));
    return;
  }
  KeepForGpu(ReadForGpu(examine));
}

void Texture::KeepForGpu(Image picture) const {
  std::vector<const Texture*>& lookers = Lookers();
  if (forGpu.Empty()) lookers.push_back(this);
  // Kept as the GPU will have it, often a fraction of the whole.
  forGpu = std::move(picture);
  // A screen's pictures are looked at before any is drawn, and all of them at once would make a peak of memory:
  // beyond a few, the oldest are read once more when drawn.
  std::size_t kept = 0;
  for (const Texture* texture : lookers) kept += texture->forGpu.pixels.size();
  constexpr std::size_t kKeptBytes = 10 << 20;
  while (kept > kKeptBytes && lookers.size() > 1) {
    kept -= lookers.front()->forGpu.pixels.size();
    lookers.front()->forGpu = Image();
    lookers.erase(lookers.begin());
  }
}

void Texture::LetGoOfLooks() {
  for (const Texture* texture : std::exchange(Lookers(), {})) texture->forGpu = Image();
  ++framesDrawn;
  std::erase_if(WaitingAhead(), [](const std::weak_ptr<ReadingAhead>& waiting) {
    const std::shared_ptr<ReadingAhead> job = waiting.lock();
    if (!job) return true;
    if (framesDrawn - job->begun < kReadAheadFrames) return false;
    // Not shown after all: what it learnt stays, but not the GPU copy it would have had.
    if (job->done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    job->forGpu = Image();
    return true;
  });
}

void Texture::ReadAhead(std::vector<std::pair<std::shared_ptr<const Texture>, Examiner>> pictures) {
  std::vector<std::shared_ptr<ReadingAhead>> jobs;
  for (auto& [texture, examine] : pictures) {
    if (!texture || !texture->IsUnread() || texture->ahead || texture->format != Format::Rgba) continue;
    auto job = std::make_shared<ReadingAhead>();
    job->rows = texture->readAgain;
    job->examine = std::move(examine);
    job->whole = {texture->width, texture->height};
    job->size = texture->SentSize();
    job->halvings = texture->Halvings(job->size);
    job->begun = framesDrawn;
    texture->ahead = job;
    jobs.push_back(std::move(job));
  }
  if (jobs.empty()) return;
  for (const std::shared_ptr<ReadingAhead>& job : jobs) {
    WaitingAhead().push_back(job);
    AheadReader::Get().Add([job] {
      try {
        AlphaPlane learnt(job->whole.x);
        job->forGpu = FitRows(job->rows, job->whole, job->halvings, job->size, job->examine, &learnt);
        job->alphas = std::move(learnt);
        job->read = true;
      } catch (const std::exception&) {
        // Read again when needed, which logs why it fails.
      }
      job->rows = nullptr;
      job->examine = nullptr;
      job->finished.set_value();
    });
  }
}

bool Texture::FinishReadAhead() const {
  if (!ahead) return readAhead;
  const std::shared_ptr<ReadingAhead> job = std::exchange(ahead, nullptr);
  job->done.wait();
  if (!job->read) return readAhead;
  readAhead = true;
  if (!alphasKnown) {
    alphas = std::move(job->alphas);
    alphasKnown = true;
  }
  if (!job->forGpu.Empty() && job->size == SentSize()) KeepForGpu(std::move(job->forGpu));
  job->forGpu = Image();
  return true;
}

void Texture::Update(int x, int y, int columns, int rows, std::span<const std::uint8_t> bytes) {
  const std::size_t rowBytes = static_cast<std::size_t>(columns) * BytesPerPixel();
  const bool inside = x >= 0 && y >= 0 && columns >= 0 && rows >= 0 && columns <= width - x && rows <= height - y;
  if (!inside || pixels.empty() || bytes.size() < rowBytes * rows) {
    throw std::out_of_range("The update does not fit the texture");
  }
  for (int row = 0; row < rows; ++row) {
    const std::size_t start = (static_cast<std::size_t>(y + row) * width + x) * BytesPerPixel();
    std::copy_n(bytes.data() + row * rowBytes, rowBytes, pixels.data() + start);
  }
  staleFrom = staleFrom < staleTo ? std::min(staleFrom, y) : y;
  staleTo = std::max(staleTo, y + rows);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  // A window that grew, or a picture drawn larger than before, may show more detail than the GPU's copy has.
  if (readAgain && gpuTexture.Exists() && SentSize().x > sent.x) gpuTexture.Release();
  // Drawn smaller than before, it may need the mipmaps that were left out.
  if (readAgain && gpuTexture.Exists() && options.mipmaps && !mipmapped && !OnlyFirstLevelShown()) {
    gpuTexture.Release();
  }
  BindStorage();
  if (staleFrom < staleTo) SendStaleRows();
  glActiveTexture(GL_TEXTURE0);
}

glm::ivec2 Texture::SentSize() const {
  // Without a measure of its own, a picture is taken to be shown as it was first drawn.
  const float natural = detail ? detail() : std::isfinite(firstDrawn) ? firstDrawn : 1;
  glm::ivec2 size(width, height);
  float rest = natural;
  // Halving keeps what the GPU shows: it would sample a mipmap at least that small. Without mipmaps it samples the
  // whole picture however small it is drawn.
  for (; options.mipmaps && rest >= 2 && size.x > 1 && size.y > 1; rest /= 2) size = glm::max(size / 2, 1);
  const bool resampled = rest >= kResampledFrom && (rest < kResampledUpTo || !options.mipmaps) && !options.repeat &&
                         finest * kEnlarged >= natural && size.x * size.y >= kResampledPixels;
  return resampled ? glm::ivec2(glm::round(Vec2(size) / rest)) : size;
}

void Texture::BindStorage() const {
  const bool existed = gpuTexture.Exists();
  glBindTexture(GL_TEXTURE_2D, gpuTexture.Name());
  if (existed) return;

  const bool rgba = format == Format::Rgba;
  const GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
  const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (readAgain) {
    SendReadAgain();
    return;
  }
  glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, width, height, 0, rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
               nullptr);
  if (!rgba) {
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  staleFrom = 0;
  staleTo = pixels.empty() ? 0 : height;
}

int Texture::Halvings(glm::ivec2 size) const {
  int halvings = 0;
  for (glm::ivec2 level(width, height);
       options.mipmaps && level.x / 2 >= size.x && level.y / 2 >= size.y && level.x > 1 && level.y > 1; level /= 2) {
    ++halvings;
  }
  return halvings;
}

Image Texture::ReadForGpu(const Examiner& examine) const {
  const glm::ivec2 size = SentSize();
  const int halvings = Halvings(size);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * Image::kChannels;
  const auto fit = [&](const Image::RowReader& rows) {
    AlphaPlane learnt(width);
    Image picture = FitRows(rows, {width, height}, halvings, size, examine, alphasKnown ? nullptr : &learnt);
    if (!alphasKnown) {
      alphas = std::move(learnt);
      alphasKnown = true;
    }
    return picture;
  };
  if (!pixels.empty()) {
    const std::vector<std::uint8_t> whole = std::exchange(pixels, {});
    return fit([&](const Image::RowTaker& take) {
      for (int y = 0; y < height; ++y) take(std::span(whole).subspan(y * rowBytes, rowBytes));
    });
  }
  try {
    return fit(readAgain);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("A picture could not be read: {}", error.what()));
  }
  const std::vector<std::uint8_t> clear(rowBytes);
  return fit([&](const Image::RowTaker& take) {
    for (int y = 0; y < height; ++y) take(clear);
  });
}

Image Texture::Fitted(Image whole) const {
  const glm::ivec2 size = SentSize();
  while (options.mipmaps && whole.width / 2 >= size.x && whole.height / 2 >= size.y && whole.width > 1 &&
         whole.height > 1) {
    whole = Halved(whole);
  }
  if (whole.width == size.x && whole.height == size.y) return whole;
  Fitting fitting({whole.width, whole.height}, 0, size);
  const std::size_t rowBytes = static_cast<std::size_t>(whole.width) * Image::kChannels;
  for (int y = 0; y < whole.height; ++y) fitting.Take(std::span(whole.pixels).subspan(y * rowBytes, rowBytes));
  return fitting.Result();
}

void Texture::SendReadAgain() const {
  FinishReadAhead();
  Image picture;
  if (!rested.empty()) {
    if (sent == SentSize()) picture = Inflated(std::exchange(rested, {}), sent);
    rested = {};
  }
  if (picture.Empty() && !forGpu.Empty()) {
    picture = std::exchange(forGpu, Image());
    std::erase(Lookers(), this);
  }
  // It may have been looked at before it was first drawn, or drawn larger, or in a window that grew since.
  if (picture.width == width && picture.height == height) picture = Fitted(std::move(picture));
  if (picture.Empty() || glm::ivec2(picture.width, picture.height) != SentSize()) picture = ReadForGpu({});
  sent = {picture.width, picture.height};
  // A large picture drawn no smaller than its copy, as a background is, never reaches its mipmaps. Told before the
  // picture arrives, the GPU makes room for its first level only.
  mipmapped = options.mipmaps && (sent.x * sent.y < kResampledPixels || !OnlyFirstLevelShown());
  if (options.mipmaps && !mipmapped) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.smooth ? GL_LINEAR : GL_NEAREST);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
  if (mipmapped) SendMipmaps(std::move(picture));
  staleFrom = staleTo = 0;
}

std::size_t Texture::Rest() const {
  // A small picture costs little to keep, unless there are many of them.
  constexpr int kRestedPixels = 256 * 256;
  const bool worth = options.restsThoughSmall || sent.x * sent.y >= kRestedPixels;
  if (!readAgain || format != Format::Rgba || !gpuTexture.Exists() || !worth || !rested.empty()) return 0;
  GLint reading = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpuTexture.Name(), 0);
  if (glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) rested = ReadDeflated(sent);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  glDeleteFramebuffers(1, &framebuffer);
  if (!rested.empty()) gpuTexture.Release();
  return static_cast<std::size_t>(sent.x) * sent.y * Image::kChannels;
}

bool Texture::OnlyFirstLevelShown() const {
  return coarsest > 0 && coarsest * static_cast<float>(sent.x) / static_cast<float>(width) < kFirstLevelOnlyBelow;
}

void Texture::SendStaleRows() const {
  const int rows = staleTo - staleFrom;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * BytesPerPixel();
  const auto stale = Pixels().subspan(staleFrom * rowBytes, rows * rowBytes);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (format == Format::Rgba) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleFrom, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    Premultiplied(stale).data());
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleFrom, width, rows, GL_RED, GL_UNSIGNED_BYTE, stale.data());
  }
  if (options.mipmaps && format == Format::Rgba) {
    Image whole;
    whole.width = width;
    whole.height = height;
    whole.pixels = Premultiplied(pixels);
    SendMipmaps(std::move(whole));
  } else if (options.mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  staleFrom = staleTo = 0;
}

void Texture::LearnAlphas(std::span<const std::uint8_t> straight) const {
  alphas = AlphaPlane(straight, width);
  alphasKnown = true;
}

void Texture::KeepOnlyAlphaOnceSent(std::function<Image()> read, std::function<float()> texelsPerPixel) {
  KeepOnlyAlphaOnceSent(RowsOf(std::move(read)), std::move(texelsPerPixel));
}

void Texture::KeepOnlyAlphaOnceSent(Image::RowReader read, std::function<float()> texelsPerPixel) {
  if (format != Format::Rgba || pixels.empty() || gpuTexture.Exists()) return;
  readAgain = std::move(read);
  detail = std::move(texelsPerPixel);
}

void Texture::KeepOnlyAlpha(std::function<Image()> read, std::function<float()> texelsPerPixel) {
  if (format != Format::Rgba || pixels.empty()) return;
  LearnAlphas(pixels);
  std::vector<std::uint8_t>().swap(pixels);
  readAgain = RowsOf(std::move(read));
  detail = std::move(texelsPerPixel);
}

}  // namespace Pelmar::Engine
