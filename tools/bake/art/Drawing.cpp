/*
 * Reads baking instructions from an SVG's root element by text search and renders the drawing with
 * rsvg-convert. Read keeps the text and the paths of the shared files. Render puts the contents of
 * those files into the text, converts it to one image, gives clear pixels a colour and cuts the
 * result into tiles.
 */
#include "bake/art/Drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "bake/core/Process.h"
#include "bake/core/Step.h"
#include "base/Files.h"

namespace Pelmar::Bake {
namespace {

/// Where the root element's content begins.
std::size_t ContentStart(std::string_view svg) {
  // Without "<svg" the inner search gives npos, from which the outer one finds nothing either, so
  // one check covers both. Starting there also skips an XML declaration's own ">".
  const std::size_t end = svg.find('>', svg.find("<svg"));
  if (end == std::string_view::npos) throw Error("there is no <svg> element");
  return end + 1;
}

// The view points into the given text. Render appends it within the same expression, while the
// text just read still exists.
std::string_view ContentOf(std::string_view svg) {
  const std::size_t start = ContentStart(svg);
  return svg.substr(start, svg.rfind("</svg>") - start);
}

/// The space-separated values of an attribute of the root element.
template <typename T>
std::vector<T> Attribute(std::string_view svg, std::string_view name) {
  const std::string_view root = svg.substr(0, ContentStart(svg));
  // The leading space stops a match at the tail of a longer attribute name.
  const std::string opening = fmt::format(" {}=\"", name);
  const std::size_t at = root.find(opening);
  if (at == std::string_view::npos) return {};
  const std::string_view rest = root.substr(at + opening.size());
  std::istringstream words{std::string(rest.substr(0, rest.find('"')))};
  std::vector<T> values;
  for (T value; words >> value;) values.push_back(value);
  // Reading stops at the end or at a word that isn't a T. "1 2 x" read as numbers stops before the
  // end and is refused.
  if (!words.eof()) throw Error(fmt::format("{} is malformed", name));
  return values;
}

// An absent or empty attribute gives the fallback; of several values the first counts.
template <typename T>
T Positive(std::string_view svg, std::string_view name, T fallback) {
  const std::vector<T> values = Attribute<T>(svg, name);
  const T value = values.empty() ? fallback : values.front();
  if (value <= 0) throw Error(fmt::format("{} must be above 0", name));
  return value;
}

/// Clear pixels come out black, which filtering would smear into the edges: give each its nearest colour in the row,
/// then in the column.
void BleedColours(Image& image) {
  std::vector<bool> known(image.pixels.size());
  for (std::size_t i = 0; i < known.size(); ++i) known[i] = image.pixels[i].a > 0;
  // Fills one line of pixels: a stride of 1 walks along a row, a stride of the image width down a
  // column.
  const auto spread = [&](int first, int stride, int count) {
    const auto index = [=](int step) { return static_cast<std::size_t>(first + std::ptrdiff_t{step} * stride); };
    for (int begin = 0; begin < count; ++begin) {
      int end = begin;
      while (end < count && !known[index(end)]) ++end;
      // A line without any colour stays unknown. For a row, the column pass fills it later; a
      // wholly clear image is left alone.
      if (end - begin == count) return;
      for (int step = begin; step < end; ++step) {
        // With pixels 2 to 5 clear between known 1 and 6, 2 and 3 copy pixel 1, while 4 and 5 copy
        // pixel 6. A run that touches an edge has just one side to copy from.
        const bool fromBefore = end == count || (begin > 0 && step - begin < end - step);
        // Alpha stays 0, so the pixel remains invisible.
        image.pixels[index(step)] = Image::Pixel(glm::u8vec3(image.pixels[index(fromBefore ? begin - 1 : end)]), 0);
        known[index(step)] = true;
      }
      begin = end;
    }
  };
  for (int y = 0; y < image.height; ++y) spread(y * image.width, 1, image.width);
  for (int x = 0; x < image.width; ++x) spread(x, image.width, image.height);
}

Image Columns(const Image& whole, int from, int to) {
  Image part(to - from, whole.height);
  for (int y = 0; y < whole.height; ++y) std::copy_n(&whole.At(from, y), part.width, &part.At(0, y));
  return part;
}

}  // namespace

Drawing Drawing::Read(const std::filesystem::path& file, const std::filesystem::path& sharedFolder) try {
  Drawing drawing;
  drawing.svg = Files::Read(file);
  drawing.shared = {sharedFolder / "style.svg"};
  for (const std::string& name : Attribute<std::string>(drawing.svg, "data-uses")) {
    drawing.shared.push_back(sharedFolder / (name + ".svg"));
  }
  drawing.border = Attribute<double>(drawing.svg, "data-border");
  if (!drawing.border.empty() && drawing.border.size() != 4) throw Error("data-border needs four numbers");
  drawing.pixelsPerUnit = Positive(drawing.svg, "data-pixels-per-unit", drawing.pixelsPerUnit);
  drawing.tiles = Positive(drawing.svg, "data-tiles", drawing.tiles);
  return drawing;
} catch (const Error& error) {
  throw Error(fmt::format("{}: {}", file.string(), error.what()));
}

std::vector<Image> Drawing::Render() const {
  std::string definitions;
  for (const std::filesystem::path& file : shared) definitions += ContentOf(Files::Read(file));
  // Last, so that the drawing's own ids win and errors give its own line numbers.
  std::string whole = svg;
  const std::size_t end = whole.rfind("</svg>");
  if (end == std::string::npos) throw Error("the <svg> element is not closed");
  whole.insert(end, "<defs>" + definitions + "</defs>");

  Image image = Image::FromPng(RunProgram({"rsvg-convert", "--zoom", fmt::format("{}", pixelsPerUnit)}, whole));
  BleedColours(image);
  std::vector<Image> pictures;
  pictures.reserve(tiles);
  for (int tile = 0; tile < tiles; ++tile) {
    // Multiplying before dividing spreads the remainder: 100 pixels in 3 tiles are cut at 33 and
    // 66, for widths of 33, 33 and 34.
    pictures.push_back(Columns(image, image.width * tile / tiles, image.width * (tile + 1) / tiles));
  }
  return pictures;
}

}  // namespace Pelmar::Bake
