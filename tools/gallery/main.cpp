// Draws every widget of the kit into one picture: pelmar-gallery [FILE.png]

#include <fmt/format.h>

#include <algorithm>

#include "base/Files.h"
#include "engine/assets/Image.h"
#include "engine/core/World.h"
#include "engine/host/OffscreenContext.h"
#include "engine/input/Screen.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/ui/UiSystem.h"
#include "scenes/kit/Confetti.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/PlatedText.h"

namespace {

using namespace Pelmar;
using namespace Pelmar::Kit;
using Engine::GameObject;

// The size of one page in pixels. The pages stand side by side in the sheet, so four of them make
// it 3000 wide.
constexpr int kPageWidth = 750;
constexpr int kPageHeight = 1334;

// Like the other pages, it only builds widgets under the root of a canvas that Draw has made. Draw
// then runs the frames and takes the picture, so a page must not draw or wait for anything itself.
void ControlsPage(GameObject& root) {
  Background(root, "menu");
  Decal(root, "ui/top_bar", TopBand(0, 124));
  Pill(root, "icons/heart", "5", TopLeft(130, 54), "LivesButton");
  Pill(root, "icons/coin", "12,450", Top(0, 54, 230), "CoinsButton");
  Pill(root, "icons/gem", "86", TopRight(125, 54, 190));
  TextButton(root, "Play", "PLAY", Top(-140, 210, 400, 130), Tone::Green, "glyphs/play");
  TextButton(root, "Buy", Inline("coins") + " 1,200", Top(215, 210, 270), Tone::Gold);
  auto& small = Row(root, TopBand(290, 96), 10);
  // The same label and size in each tone, so that nothing but the tone differs.
  for (const Tone tone : {Tone::Blue, Tone::Pink, Tone::Purple, Tone::White}) {
    TextButton(small, "Select", "Select", Sized(134, 76), tone);
  }
  // Switched off after it is made, to show the look of a button that can't be pressed.
  TextButton(small, "Off", "Locked", Sized(134, 76)).interactable = false;
  auto& round = Row(root, TopBand(390, 110), 24);
  IconButton(round, "Pause", "glyphs/pause", {});
  IconButton(round, "Share", "glyphs/share", {}, Tone::Pink);
  Badge(IconButton(round, "Gift", "glyphs/present", Sized(108, 0), Tone::Gold), "3");
  IconButton(round, "Info", "glyphs/info", Sized(56, 0), Tone::Purple);
  CloseButton(round, {});
  PictureButton(round, "Wheel", "icons/tab_wheel", Sized(100, 100));

  // From here on the parent is the panel, not the page, so the places below are given within it.
  auto& panel = Panel(root, BottomBand(20, 790, 24));
  Tabs(panel, {"Goals", "Friends", "icons/trophy"}, TopBand(40, 88, 44));
  Text(panel, "Music", TopLeft(150, 190, 180), Body(34).Left());
  // The value is set by hand to show a slider partly filled. The two switches below likewise show
  // both states.
  SliderBar(panel, "Music", TopRight(250, 190, 400)).SetValue(0.6f);
  Text(panel, "Tutorial", TopLeft(150, 280, 180), Body(34).Left());
  Switch(panel, "On", TopRight(114, 280), true);
  Switch(panel, "Off", TopRight(260, 280));
  InputBox(panel, "Name", "Your name", TopBand(336, 88, 50));
  Divider(panel, "Progress", Top(0, 470), Caption(28));
  // The label and the fill are set separately and have to be kept in step by hand: 14 / 20 is 0.7.
  Bar(panel, Top(-70, 540, 460, 44), Tone::Green, 0.7f).label.text = "14/20";
  Bar(panel, Top(-70, 595, 460, 24), Tone::Gold, 0.3f);
  Spinner(panel, TopRight(110, 560), kDeepBlue);
  // Long on purpose, with coloured text and an inline icon in it, so that wrapping is tried
  // together with both.
  Text(panel,
       "Body text wraps, and shrinks if it must. Reach the finish to win <color=#E15D9A>50</color> " + Inline("gems"),
       BottomBand(50, 100, 60));
}

// Shows the widgets that repeat: cards in a scrolling grid, and below them the rows of a
// leaderboard. The data is made up here, with one odd entry in each to show a special case.
void ListsPage(GameObject& root) {
  Background(root, "shop");
  Ribbon(root, "SHOP", Top(0, 80), Tone::Gold);
  const ScrollParts grid = ScrollGrid(root, "Offers", TopBand(140, 600), {218, 280}, 3);
  struct Offer {
    // The code is also the name of the portrait, so GEMS_PACK_1 needs a picture
    // portraits/GEMS_PACK_1.
    const char *code, *amount, *price;
  };
  for (int i = 0; const Offer& offer : {Offer{"GEMS_PACK_1", "80", "$0.99"}, Offer{"GEMS_PACK_2", "500", "$4.99"},
                                        Offer{"GEMS_PACK_3", "1200", "$9.99"}, Offer{"COINS_PACK_3", "8000", "300"},
                                        Offer{"PRESENT_3", "Giant", "180"}, Offer{"LIVES", "+5", "15"}}) {
    // The index serves as a tone, so the cards follow the order of the enum. The last card doesn't
    // use the cast and names its tone.
    auto& card = Card(grid.content, {}, i == 5 ? Tone::White : static_cast<Tone>(i));
    Text(card, offer.amount, TopBand(12, 50, 16), Heading(36));
    Picture(card, fmt::format("portraits/{}", offer.code), At(0, 14, 130));
    // The first three prices are in dollars and stand as written. The others are in gems and get
    // the icon after the number: 300 becomes "300" and a gem.
    const std::string price = i < 3 ? offer.price : std::string(offer.price) + " " + Inline("gems");
    TextButton(card, "Buy", price, BottomBand(18, 72, 20), i == 1 ? Tone::Gold : Tone::Green);
    // The index goes up only here, at the end of the body, so every use above still sees this
    // card's own number. Code that needs it has to go before this line.
    if (i++ == 2) Badge(card, "NEW", TopLeft(40, 88, 90));
  }
  Divider(root, "Leaderboard", Top(0, 770));
  const ScrollParts list = ScrollList(DarkPanel(root, BottomBand(30, 490, 30)), "Ranks", Fill(20, 30, 20, 20));
  // Counts from 1, since the number is shown as it is and also picks the medal's picture, medal_1
  // to medal_3.
  for (int rank = 1; rank <= 6; ++rank) {
    // The second row stands out on a lighter well. The type of its name below depends on the same
    // test, so the two must change together.
    auto& row = rank == 2 ? Well(list.content, Sized(0, 96)) : DarkWell(list.content, Sized(0, 96));
    // As on the game's boards: a medal for the first three, the place itself after them.
    if (rank <= 3) {
      Picture(row, fmt::format("icons/medal_{}", rank), Left(50, 0, 70));
    } else {
      Text(row, std::to_string(rank), Left(50, 0, 84, 50), Heading(34).OneLine());
    }
    Avatar(row, Left(135, 0, 76));
    const Type name = (rank == 2 ? Body(32) : Pale(32)).Left().Name();
    // The third name is far too long for its row, to show how the text copes.
    Text(row, rank == 3 ? "A rider with a very, very long name indeed" : "Zider", Fill(190, 0, 150, 0), name);
    // Falls from 913m for the first to 528m for the sixth, so that the board reads as sorted.
    Text(row, fmt::format("{}m", 990 - rank * 77), Right(90, 0, 130), Heading(34).In(kYellow).Right());
  }
}

// Layers a popup as the game would. What belongs to the panel goes into the popup's body, while
// the mascot, its bubble and the plated text hang from the page itself and may stand outside the
// panel.
void PopupPage(GameObject& root) {
  Background(root, "village");
  // The confetti bursts behind the panel, as a popup's does in the game.
  Confetti(root, At(0, 380)).onEnable = true;
  const PopupParts popup = Popup(root, "Prize", "LEVEL COMPLETE", At(0, 130, 640, 840));
  // Made before the stars and the present, as it is their backdrop.
  Sunburst(popup.body, At(0, 10, 480), kSky);
  Stars(popup.body, Top(0, 70), 120, 2, StarShape::Arch);
  Picture(popup.body, "portraits/PRESENT_2", At(0, 20, 240));
  Text(popup.body, "Great run!", Bottom(0, 200, 540), Title(64).In(kYellow));
  auto& buttons = Row(popup.body, BottomBand(10, 110));
  IconButton(buttons, "Again", "glyphs/replay", Sized(100, 0));
  TextButton(buttons, "Double", "DOUBLE MY PRIZE", Sized(380, 0), Tone::Purple, "glyphs/video");
  Picture(root, "mascot/yeti_wave", BottomLeft(140, 120, 230));
  Bubble(root, "Tap the present to see what is inside!", BottomLeft(400, 320, 440, 130), -160);
  Stars(root, BottomRight(150, 90), 56, 2);
  PlatedText(root, Top(0, 44, 400, 60), Heading(32)).text = "NEW BEST: 24.31s";
}

// Mixes a title scene with a list that holds two other containers, a strip and a grid.
void SectionsPage(GameObject& root) {
  Background(root, "stage");
  Bob(Picture(root, "title/logo", Top(0, 170, 460, 300)));
  Picture(root, "ui/podium", Top(0, 440));
  Picture(root, "title/rider", Top(0, 392, 170));
  auto& menu = Column(root, TopRight(70, 200, 100, 320));
  // The button is built first and then handed on, so the effect applies to the finished widget.
  Pulse(IconButton(menu, "Camera", "glyphs/camera", {}, Tone::Gold));
  IconButton(menu, "Settings", "glyphs/settings", {});
  const ScrollParts list = ScrollList(DarkPanel(root, BottomBand(20, 780, 20)), "Sections", Fill(16, 30, 16, 16));
  Divider(list.content, "Strip", {});
  // A scroll view inside another one. Its parent is the list's content, not the list, so that it
  // moves along when the list scrolls.
  const ScrollParts strip = ScrollStrip(list.content, "Strip", Sized(0, 190));
  Divider(list.content, "Grid", {});
  auto& grid = Grid(list.content, {}, {150, 150}, 4);
  // One pass fills both containers, so each kind shows up once in the strip and once in the grid,
  // with the same icon level_distance, level_collectitems and so on.
  for (const char* kind : {"distance", "collectitems", "checkpoints", "timetrial", "boss", "endless", "soon"}) {
    const std::string icon = fmt::format("icons/level_{}", kind);
    Picture(Pressable(Card(strip.content, Sized(170, 166), Tone::Purple)), icon, Fill(26));
    Picture(Card(grid, {}, Tone::White), icon, Fill(22));
  }
  Divider(list.content, "End", {});
}

// Builds a page in a world of its own and returns its picture. The world ends with the call, so no
// widget of one page can turn up in the next.
Engine::Image Draw(void (*page)(GameObject&)) {
  Engine::World world;
  // Comes before the canvas is made, so that the page is laid out for this size from the start.
  Engine::Screen::SetPixels(kPageWidth, kPageHeight);
  Engine::Instantiate([page](GameObject& root) { page(FullCanvas(root).Object()); });
  // Half a second of game time, so that layout and animations are under way. The step is fixed,
  // not measured, so the timing doesn't depend on the machine's speed.
  for (int frame = 0; frame < 30; ++frame) world.Frame(1.0 / 60, false);
  Engine::Gl::Framebuffer target;
  target.Begin(kPageWidth, kPageHeight, 0);
  Engine::UiSystem::Get().Renderer().DrawOverlay(Engine::Screen::Pixels(), std::nullopt);
  // Has to come between drawing and reading, so that the finished picture is what gets read.
  target.Resolve();
  return target.Read();
}

}  // namespace

// The try covers the whole body, so an error in opening the context is reported too. Running off
// the end returns 0.
int main(int argc, char** argv) try {
  // Declared first because all drawing needs it. It is also destroyed last, after the images and
  // pages.
  const Engine::OffscreenContext context;
  const auto pages = {ControlsPage, ListsPage, PopupPage, SectionsPage};
  Engine::Image sheet(kPageWidth * static_cast<int>(pages.size()), kPageHeight);
  for (int left = 0; const auto page : pages) {
    const Engine::Image picture = Draw(page);
    for (int y = 0; y < kPageHeight; ++y) {
      // Copied row by row, because a row of the sheet is four pages long. The third page's rows
      // begin at 1500.
      std::copy_n(picture.At(0, y), kPageWidth * Engine::Image::kChannels, sheet.At(left, y));
    }
    left += kPageWidth;
  }
  // Without an argument the picture goes into a sheets folder beside the baked content.
  const std::filesystem::path file =
      argc > 1 ? argv[1] : Files::BakedContentFolder().parent_path() / "sheets/widgets.png";
  sheet.Save(file, Engine::Image::Alpha::Drop);
  // Tells where the picture went, which matters when no name was given.
  fmt::print("{}\n", file.string());
} catch (const std::exception& error) {
  fmt::print(stderr, "pelmar-gallery: {}\n", error.what());
  return 1;
}
