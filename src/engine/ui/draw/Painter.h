#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/ui/Placement.h"
#include "engine/ui/SpriteShape.h"
#include "engine/ui/draw/DrawList.h"

namespace Pelmar::Engine {

class GlyphAtlas;
class Texture;
struct TextLayout;
struct TextStyle;

/// What a graphic draws itself with, in its own space.
class Painter {
 public:
  /// What the graphic inherits from its place in the tree, in screen points.
  struct Setting {
    Placement placement;
    Rect clip;
    float alpha = 1;
    float brightness = 1;
    bool grey = false;
    /// What the target already holds under the graphic: a picture whose bottom rows are this one colour leaves them
    /// out.
    std::optional<Color> floor;
    /// Rows of the target, in pixels, that graphics drawn later cover all the way across: a picture leaves out what
    /// of its bottom they hide.
    std::span<const Rect> covered;
  };

  Painter(DrawList& target, GlyphAtlas& glyphs, float pixelsPerUnit, const Setting& setting);

  float Alpha() const { return alpha; }

  void DrawSolid(const Rect& box, Color color);
  /// Without a sprite it draws the plain colour.
  void DrawSprite(const Sprite* sprite, const Rect& box, Color color, float borderScale = 1,
                  FillMethod fill = FillMethod::FromLeft, float amount = 1);
  /// In pixels, the band along the bottom of the sprite spread over `box` that is opaque all across, and that the
  /// target shows as it is: the clip and the sampling at its edge taken away.
  std::optional<Rect> OpaqueBand(const Sprite& sprite, const Rect& box, float borderScale = 1) const;
  /// Colours the parts of `within` where the sprite, spread over `box`, is clear.
  void DrawAround(const Sprite& sprite, const Rect& box, const Rect& within, Color color, float borderScale);
  void DrawText(const TextLayout& layout, const TextStyle& style, Vec2 topLeft, Color color);

 private:
  using Cell = SpriteShape::Cell;
  struct TextPass {
    Vec2 origin;
    Color color;
    float grow = 0;
    bool isFace = false;
  };

  Vec4 Tint(Color color) const;
  DrawList::State StateFor(const Sprite* sprite, const Cell& cell, Vec4& tint) const;
  std::optional<Vec2> SampledMargin(const Sprite& sprite, const Cell& whole) const;
  Cell WithoutClearMargins(const Sprite& sprite, const Cell& whole) const;
  /// Tells the texture how much of its detail the cell shows.
  void NoteDetail(const Texture& texture, const Cell& cell) const;
  Cell AboveFloor(const Sprite& sprite, const Cell& whole, Color color) const;
  /// Empty when the cell is hidden whole.
  std::optional<Cell> AboveCover(const Cell& whole) const;
  void AddCell(const DrawList::State& state, const Cell& cell, Vec4 tint);
  /// `cell`, part of `whole`, in strips that leave out the clear rows of the sprite's columns. False, with nothing
  /// drawn, where strips would not pay.
  bool AddOutlined(const DrawList::State& state, const Sprite& sprite, const Cell& whole, const Cell& cell, Vec4 tint);
  void AddCellPart(const DrawList::State& state, const Cell& cell, std::vector<Vec2> polygon, Vec4 tint);
  void DrawGlyphs(const TextLayout& layout, const TextPass& pass);

  DrawList& list;
  GlyphAtlas& atlas;
  float density;
  /// These two are in pixels.
  Placement placement;
  Rect clip;
  float alpha;
  float brightness;
  bool grey;
  std::optional<Color> floor;
  std::span<const Rect> covered;
};

}  // namespace Pelmar::Engine
