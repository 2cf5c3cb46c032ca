#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/ui/Insets.h"

namespace Pelmar::Engine {

struct Image;
class Texture;
class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A picture for the interface: a texture, its size in interface units, and the border that keeps its size when the
/// picture is stretched. Needs no GL until it is drawn.
class Sprite {
 public:
  static constexpr float kPixelsPerUnit = 2;

  Sprite(std::shared_ptr<Texture> picture, std::string spriteName, Insets sliceBorder, float pixelsPerUnit);

  /// `builtin/art/NAME.png`, such as "icons/star", as `art/sprites.json` describes it. Loaded once; a large one is let
  /// go when nothing holds it, and read again when next asked for. Null, with an error logged, when it is missing or
  /// damaged.
  static SpritePtr Get(std::string_view name);
  /// The same, but a missing one is no error.
  static SpritePtr Find(std::string_view name);
  /// For pictures from bundles and the network.
  static SpritePtr FromImage(Image image, std::string name = {}, Insets border = {},
                             float pixelsPerUnit = kPixelsPerUnit);
  /// A PNG file's bytes from a bundle, which stay in memory in place of the pixels, decoded when needed. Throws
  /// AssetError, which mentions `name`, unless the bytes begin as a PNG file does; a picture damaged beyond that is
  /// logged when it is first needed, and shows as clear.
  static SpritePtr FromPng(std::string png, std::string name);
  /// For pictures about to be shown, such as those of a screen that opens in a moment: those not read yet are read on
  /// another thread, one after another, and whatever needs one of them then waits for it if it isn't read yet.
  static void ReadAhead(const std::vector<SpritePtr>& sprites);
  /// For render textures too.
  static SpritePtr FromTexture(std::shared_ptr<Texture> texture, std::string name = {});

  const std::string& Name() const { return name; }
  const std::shared_ptr<Texture>& GetTexture() const { return texture; }
  Vec2 Size() const { return size; }
  const Insets& Border() const { return border; }
  /// No pixel lets anything through, so it can be drawn without blending.
  bool IsOpaque() const { return Examined().opaque; }
  /// The part inside the border is one flat, opaque colour, which can be drawn without the texture.
  bool HasPlainCenter() const { return Examined().plainCenter; }
  Vec4 CenterColor() const { return Examined().centerColor; }
  /// At a fraction of the picture from its bottom left.
  float AlphaAt(Vec2 fraction) const;
  /// The part of the picture outside which every pixel is clear, as fractions from its bottom left.
  const Rect& Visible() const { return Examined().visible; }
  /// How much of an opaque picture, as a fraction of its height from the bottom, is one plain colour all across.
  float PlainBottom() const { return Examined().plainBottom; }
  Color BottomColor() const { return Examined().bottomColor; }
  /// How much of the picture, as a fraction of its height from the bottom, lets nothing through all across.
  float OpaqueBottom() const { return Examined().opaqueBottom; }
  /// The picture's columns, gathered into bands of equal width from the left, each as wide as ColumnWidth() says but
  /// the last: for each, the rows outside which all of its pixels are clear, as fractions of the height from the
  /// bottom (`x` below, `y` above; `x` above `y` when the band is clear). Empty when the picture is opaque, clear or
  /// small, or when no strips of it would leave out much.
  std::span<const Vec2> Columns() const { return Examined().columns; }
  /// As a fraction of the picture's width.
  float ColumnWidth() const { return Examined().columnWidth; }

 private:
  struct Looks {
    bool opaque = false;
    bool plainCenter = false;
    Vec4 centerColor;
    Rect visible{Vec2(0), Vec2(1)};
    float plainBottom = 0;
    Color bottomColor;
    float opaqueBottom = 0;
    std::vector<Vec2> columns;
    float columnWidth = 1;
  };

  /// A picture from a file is read when this is first asked, most often when it is first drawn.
  const Looks& Examined() const;
  class Survey;
  std::shared_ptr<Survey> NewSurvey() const;
  Looks Examine() const;

  std::shared_ptr<Texture> texture;
  std::string name;
  Insets border;
  float pixelsPerUnit;
  Vec2 size;
  mutable std::optional<Looks> looks;
  /// Filled by ReadAhead() on another thread, until Examined() takes it.
  mutable std::shared_ptr<Survey> readingAhead;
};

}  // namespace Pelmar::Engine
