/*
 * Lays pictures out as a grid in an SVG, has rsvg-convert draw it, and saves the result as one
 * PNG. The size of the grid follows from the layout and the number of cells. Save doesn't look at
 * the filter, so whoever draws sheets asks Wants first.
 */
#include "bake/core/Sheets.h"

#include <fmt/format.h>

#include "bake/core/Process.h"

namespace Pelmar::Bake {
namespace {

constexpr int kLabelHeight = 20;
/// About the widest a character of the labels' font is, in pixels.
constexpr int kCharacterWidth = 8;

// Labels become the text of an element, where these two characters would begin markup.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) escaped += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string(1, c);
  return escaped;
}

}  // namespace

Sheets::Sheets(std::filesystem::path sources, const Outputs& outputs, std::filesystem::path target, std::string wanted)
    : content(std::move(sources)), baked(outputs), folder(std::move(target)), filter(std::move(wanted)) {}

bool Sheets::Wants(std::string_view name) const { return name.find(filter) != std::string_view::npos; }

void Sheets::Save(std::string_view name, const std::vector<Cell>& cells, const Layout& layout) const {
  const int count = static_cast<int>(cells.size());
  if (count == 0) return;
  const int rowHeight = layout.cellHeight + kLabelHeight;
  // Rounds up: 13 cells in 6 columns give (13 + 5) / 6 = 3 rows. The number of columns must be
  // above zero.
  const int rows = (count + layout.columns - 1) / layout.columns;
  std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" fill="#12304D" )"
                                R"(font-family="DejaVu Sans" font-size="12" text-anchor="middle">)",
                                std::min(count, layout.columns) * layout.cellWidth, rows * rowHeight);
  const ScratchFolder scratch;
  for (int i = 0; const Cell& cell : cells) {
    const int x = i % layout.columns * layout.cellWidth;
    const int y = i / layout.columns * rowHeight;
    // i moves on here, so the cell's x and y have to be worked out before.
    const std::string file = fmt::format("{}.png", i++);
    WriteFile(scratch / file, cell.png);
    // A long label is squeezed into its cell, so that it doesn't run into its neighbours'.
    const int room = layout.cellWidth - 8;
    const int wide = static_cast<int>(cell.label.size()) * kCharacterWidth;
    // With 248 pixels of room, a label of 40 bytes counts as 320 wide and gets the size 12 * 248 /
    // 320 = 9.3.
    const std::string squeeze = wide > room ? fmt::format(R"( font-size="{:.1f}")", 12.0 * room / wide) : "";
    svg += fmt::format(R"(<image href="{}" x="{}" y="{}" width="{}" height="{}"/><text x="{}" y="{}"{}>{}</text>)",
                       file, x + 2, y + 2, layout.cellWidth - 4, layout.cellHeight - 4, x + layout.cellWidth / 2,
                       y + rowHeight - 7, squeeze, Escaped(cell.label));
  }
  // The SVG refers to the pictures by their bare names, so it must lie beside them when it is
  // drawn.
  WriteFile(scratch / "sheet.svg", svg + "</svg>");
  const std::filesystem::path file = folder / fmt::format("{}.png", name);
  WriteFile(file, RunProgram({"rsvg-convert", "--background-color", layout.background, scratch / "sheet.svg"}));
  fmt::print("{}\n", file.string());
}

}  // namespace Pelmar::Bake
