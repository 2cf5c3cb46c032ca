/*
 * Loads font files, shapes text with HarfBuzz and draws glyphs with FreeType, both reading the
 * same bytes in memory. Find keeps each font by name. Shape yields glyph numbers and places in
 * ems, independent of any size, and Draw turns one such glyph into coverage at a given size and
 * style. Both are const but work in the shared state of Faces, so calls on one font must not
 * overlap.
 */
#include "engine/ui/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <map>

#include "base/Files.h"
#include "engine/core/Log.h"
#include "engine/ui/UiContent.h"

namespace Pelmar::Engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr FT_Pos kFixedPerStep = 64 / Font::kStepsPerPixel;
// In 16.16 fixed point 0x3400 is about 0.2, so a point 100 above the baseline moves 20 to the
// right.
constexpr FT_Matrix kItalicShear = {0x10000, 0x3400, 0, 0x10000};
constexpr float kUsualCapHeight = 0.7f;

// Makes a C library's release function a deleter. unique_ptr calls it only for handles that aren't
// null, so a half-built Faces can be destroyed too.
template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

std::unique_ptr<Font> LoadFont(std::string_view name) {
  const std::filesystem::path folder = UiContent::Folder() / "fonts";
  try {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      // Any extension matches, since only the stem is compared.
      if (entry.path().stem() == name) return std::make_unique<Font>(entry.path());
    }
    Log::Error(fmt::format("No font {} in {}", name, folder.string()));
  } catch (const std::exception& error) {
    Log::Error(fmt::format("Font {}: {}", name, error.what()));
  }
  return nullptr;
}

Font::Bitmap Copy(const FT_BitmapGlyphRec& drawn) {
  Font::Bitmap bitmap{drawn.left, drawn.top, int(drawn.bitmap.width), int(drawn.bitmap.rows)};
  for (int y = 0; y < bitmap.height; ++y) {
    // `pitch` is the distance between rows in memory and may exceed the width, so the rows are
    // copied one by one.
    const std::uint8_t* row = drawn.bitmap.buffer + static_cast<std::ptrdiff_t>(y) * drawn.bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
  return bitmap;
}

}  // namespace

struct Font::Faces {
  // Must stay the first member: FreeType and HarfBuzz read from it without a copy, and members are
  // destroyed in reverse order. The stroker likewise has to go before the library.
  std::string bytes;
  /// Owns `face` and `stroker`'s memory.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  FT_Face face = nullptr;
  Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
  Owned<hb_font_t, hb_font_destroy> shaper;
  Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
  // The size last set on `face`, in quarters of a pixel.
  int size = 0;
  float capHeight = kUsualCapHeight;
};

Font::Font(const std::filesystem::path& file) : faces(std::make_unique<Faces>()) {
  // Refers to the stored string, so the pointers handed out below stay valid as long as Faces.
  const std::string& bytes = faces->bytes = Files::Read(file);
  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
  FT_Init_FreeType(&library);
  faces->library.reset(library);
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), bytes.size(), 0, &faces->face) ||
      !FT_IS_SCALABLE(faces->face) || FT_Stroker_New(library, &stroker)) {
    // `faces` is complete by now, so its handles are released although ~Font doesn't run.
    throw Files::Error(file.string() + " is not a usable font");
  }
  faces->stroker.reset(stroker);

  const Owned<hb_blob_t, hb_blob_destroy> blob(
      hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
  // HarfBuzz counts references: the font keeps the face and the blob when the local handles go.
  faces->shaper.reset(hb_font_create(face.get()));

  // Unscaled metrics are in font units: an H of 1400 in an em of 2000 gives 0.7. A font without an
  // H keeps the usual value.
  if (Has('H') && FT_Load_Char(faces->face, 'H', FT_LOAD_NO_SCALE) == 0) {
    faces->capHeight = float(faces->face->glyph->metrics.horiBearingY) / faces->face->units_per_EM;
  }
}

Font::~Font() = default;

const Font* Font::Find(std::string_view name) {
  static std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
  auto found = fonts.find(name);
  // A failed load is stored as null, so the folder isn't searched again for that name.
  if (found == fonts.end()) found = fonts.emplace(name, LoadFont(name)).first;
  return found->second.get();
}

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(faces->face, character) != 0; }

float Font::CapHeight() const { return faces->capHeight; }

std::vector<Font::ShapedGlyph> Font::Shape(std::u32string_view characters) const {
  hb_buffer_t* buffer = faces->buffer.get();
  hb_buffer_clear_contents(buffer);
  const int length = static_cast<int>(characters.size());
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(characters.data()), length, 0, length);
  hb_buffer_set_language(buffer, hb_language_from_string("en", -1));  // not the machine's: layout must be repeatable
  // Guesses only what is unset, so it has to follow the language.
  hb_buffer_guess_segment_properties(buffer);
  // Keeps pairs such as f and i as separate glyphs.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(faces->shaper.get(), buffer, &noLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  // A new HarfBuzz font is scaled to its units per em, so dividing by them gives ems.
  const float em = faces->face->units_per_EM;
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping `codepoint` holds the glyph's number, and `cluster` the index of its first
    // character.
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, places[i].x_advance / em, places[i].x_offset / em,
                      places[i].y_offset / em});
  }
  return glyphs;
}

Font::Bitmap Font::Draw(const Raster& raster) const {
  FT_Face face = faces->face;
  if (std::exchange(faces->size, raster.size) != raster.size) {
    // Size 80 is 20 pixels, or 1280 in 64ths. With zero resolution FreeType assumes 72 dpi, where
    // a point is a pixel.
    FT_Set_Char_Size(face, 0, raster.size * kFixedPerStep, 0, 0);
  }
  // Light hinting only moves edges up and down, so the shaped advances stay right.
  if (FT_Load_Glyph(face, raster.id, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) return {};
  FT_Outline* outline = &face->glyph->outline;
  // Size 80 gains 80 * 16 * 0.025 = 32, half a pixel, in width only; the height stays.
  if (raster.bold) FT_Outline_EmboldenXY(outline, std::lround(raster.size * kFixedPerStep * kBoldGain), 0);
  if (raster.italic) FT_Outline_Transform(outline, &kItalicShear);
  FT_Outline_Translate(outline, raster.shiftX * kFixedPerStep, 0);

  FT_Glyph glyph = nullptr;
  // Takes a copy out of the face's slot, which the next load overwrites.
  if (FT_Get_Glyph(face->glyph, &glyph)) return {};
  if (raster.grow > 0) {
    FT_Stroker_Set(faces->stroker.get(), raster.grow * kFixedPerStep, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border alone, which renders as a filled, larger glyph. A `grow` of 6 is a
    // radius of 1.5 pixels.
    FT_Glyph_StrokeBorder(&glyph, faces->stroker.get(), false, true);
  }
  const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  // Owned only from here, because the stroker and the renderer each free the glyph they are given
  // and put another in its place. If rendering fails, the outline glyph is still there to release.
  const Owned<FT_GlyphRec_, FT_Done_Glyph> owned(glyph);
  return drawn ? Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Bitmap{};
}

}  // namespace Pelmar::Engine
