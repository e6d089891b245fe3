/*
 * Maps a sprite's sheet path to the function that paints it, through one constant table.
 * PaintSprite looks the sheet up and passes the canvas, the glyph source and the sprite's index to
 * the function found, which adds the whole canvas as the frame and the colours or index shift its
 * sheet needs. HasPainter shares the lookup, so it is true for exactly the sheets where
 * PaintSprite returns true. Giving a sheet its own picture means adding a row.
 */
#include "pictures/picture_painters.h"

#include "pictures/card_pictures.h"
#include "pictures/fruit_pictures.h"
#include "pictures/ui_pictures.h"
#include "platform/canvas.h"

namespace pa {
namespace {

using PaintFn = void (*)(Canvas& canvas, GlyphSource& glyphs, int index);

struct SheetPainter {
  // A view, not a copy: the text must outlive the table, which the string literals in the rows do.
  std::string_view sheet;
  // A plain function pointer, so a row's lambda can't capture anything; all it needs must come
  // through the parameters or be constant.
  PaintFn paint;
};

// Every sheet the screens register, by resource path, with what its pictures show.
constexpr SheetPainter kPainters[] = {
    // The Little Mary ring, its lamps and the top lamp.
    {"MaLi/Sprite/Symbols",
     [](Canvas& c, GlyphSource& g, int i) { PaintSymbol(c, g, i + 1, c.Frame()); }},
    {"MaLi/Sprite/RunLight",
     [](Canvas& c, GlyphSource&, int i) { PaintRunLight(c, i, c.Frame()); }},
    {"MaLi/Sprite/RateLight", [](Canvas& c, GlyphSource&, int) { PaintRateLight(c, c.Frame()); }},
    {"MaLi/Sprite/SendLight", [](Canvas& c, GlyphSource&, int) { PaintSendLight(c, c.Frame()); }},
    {"MaLi/Sprite/TopLight",
     [](Canvas& c, GlyphSource&, int i) { PaintTopLight(c, i, c.Frame()); }},
    // The Little Mary screen.
    {"MaLi/Sprite/background",
     [](Canvas& c, GlyphSource&, int) { PaintBackdrop(c, 0x3A1C71, 0x120A2E, c.Frame()); }},
    {"MaLi/Sprite/bet_buttons",
     [](Canvas& c, GlyphSource& g, int i) { PaintBetButton(c, g, i, c.Frame()); }},
    {"MaLi/Sprite/buttons",
     [](Canvas& c, GlyphSource&, int) { PaintButton(c, 0xFFC94D, 0xC76A00, c.Frame()); }},
    {"MaLi/Sprite/sound",
     [](Canvas& c, GlyphSource&, int i) { PaintSoundSwitch(c, i, c.Frame()); }},
    {"MaLi/Sprite/compare_lamps",
     [](Canvas& c, GlyphSource&, int i) { PaintCompareLamp(c, i, c.Frame()); }},
    {"MaLi/Sprite/panel", [](Canvas& c, GlyphSource&, int) { PaintDisplayPanel(c, c.Frame()); }},
    {"MaLi/Sprite/wait_overlay", [](Canvas& c, GlyphSource&, int) { PaintVeil(c, c.Frame()); }},
    // The loading screen and the lobby: machine, free credits, link and quit buttons.
    {"Shell/Sprite/loading_background",
     [](Canvas& c, GlyphSource&, int) { PaintBackdrop(c, 0x2B1055, 0x0B0320, c.Frame()); }},
    {"Shell/Sprite/lobby_background",
     [](Canvas& c, GlyphSource&, int) { PaintBackdrop(c, 0x1E3C72, 0x0B1430, c.Frame()); }},
    {"Shell/Sprite/lobby_panel",
     [](Canvas& c, GlyphSource&, int) { PaintDisplayPanel(c, c.Frame()); }},
    {"Shell/Sprite/lobby_buttons",
     [](Canvas& c, GlyphSource&, int i) {
       // Paired with kDark by position: index 1 gives 0x6EE07A shading into 0x1E8A2E. A new button
       // needs an entry in both arrays and a wider range check below.
       static constexpr std::uint32_t kLight[] = {0xFFC94D, 0x6EE07A, 0x6EB8FF, 0xFF7A7A};
       static constexpr std::uint32_t kDark[] = {0xC76A00, 0x1E8A2E, 0x1D5FB8, 0xB81D2A};
       // An index outside 0 to 3 takes the blue pair at 2, so the arrays are not read past their
       // ends: both -1 and 4 give 2.
       const int k = i >= 0 && i < 4 ? i : 2;
       PaintButton(c, kLight[k], kDark[k], c.Frame());
       // Painted after the button, because the mark has to lie on top of it.
       if (k == 1) PaintPlayMark(c, c.Frame());
     }},
    // The message dialog and the round-over panel.
    {"Shell/Sprite/msg_box", [](Canvas& c, GlyphSource&, int) { PaintDialogBox(c, c.Frame()); }},
    {"Shell/Sprite/msg_buttons",
     [](Canvas& c, GlyphSource&, int i) {
       static constexpr std::uint32_t kLight[] = {0x6EE07A, 0x6EB8FF, 0xFF7A7A};
       static constexpr std::uint32_t kDark[] = {0x1E8A2E, 0x1D5FB8, 0xB81D2A};
       // The same fallback to blue, which is at 1 in these shorter arrays: index 3 gives 1.
       const int k = i >= 0 && i < 3 ? i : 1;
       PaintButton(c, kLight[k], kDark[k], c.Frame());
     }},
    // The poker screen.
    {"5PK/Sprite/Background",
     [](Canvas& c, GlyphSource&, int) { PaintBackdrop(c, 0x1B7A43, 0x0A3A1F, c.Frame()); }},
    {"5PK/Sprite/Button",
     [](Canvas& c, GlyphSource&, int i) {
       // 1: lit, for a HOLD button whose card is held.
       if (i == 1) {
         PaintButton(c, 0xFFD95C, 0xB86E00, c.Frame());
       } else {
         // Every index but 1 gets the unlit blue, so an unexpected one still shows a usable
         // button.
         PaintButton(c, 0x5C9DFF, 0x163C8C, c.Frame());
       }
     }},
    {"5PK/Sprite/Hold", [](Canvas& c, GlyphSource&, int) { PaintHoldMark(c, c.Frame()); }},
    {"5PK/Sprite/WinBadge", [](Canvas& c, GlyphSource&, int) { PaintBadge(c, c.Frame()); }},
    {"5PK/Sprite/Sound", [](Canvas& c, GlyphSource&, int i) { PaintSoundSwitch(c, i, c.Frame()); }},
    {"5PK/Sprite/WaitPanel", [](Canvas& c, GlyphSource&, int) { PaintVeil(c, c.Frame()); }},
    {"5PK/Sprite/Coin", [](Canvas& c, GlyphSource&, int) { PaintCoin(c, c.Frame()); }},
    // Cards and the compare game.
    {"5PK/Sprite/cards",
     [](Canvas& c, GlyphSource& g, int i) { PaintCardFace(c, g, i + 1, c.Frame()); }},
    {"5PK/Sprite/Playing-Card-Back",
     [](Canvas& c, GlyphSource&, int i) { PaintCardBack(c, i, c.Frame()); }},
    {"5PK/Sprite/CompareButtons",
     [](Canvas& c, GlyphSource& g, int i) { PaintCompareButton(c, g, i, c.Frame()); }},
    {"5PK/Sprite/ComparePanel",
     [](Canvas& c, GlyphSource&, int) { PaintBackdrop(c, 0x0E5A3A, 0x06281A, c.Frame()); }},
    {"5PK/Sprite/CompareHint", [](Canvas& c, GlyphSource&, int) { PaintHintArrow(c, c.Frame()); }},
};

// Compares the whole path, upper and lower case apart, in table order; if a path stood in two
// rows, the first would win. The pointer leads into the constant table, so it stays valid.
const SheetPainter* Find(std::string_view sheet) {
  for (const SheetPainter& p : kPainters) {
    if (p.sheet == sheet) return &p;
  }
  return nullptr;
}

}  // namespace

bool HasPainter(std::string_view sheet) { return Find(sheet) != nullptr; }

bool PaintSprite(Canvas& canvas, GlyphSource& glyphs, const Sprite& sprite) {
  if (const SheetPainter* painter = Find(sprite.sheet)) {
    // The index goes on as it is. Painters that count from 1 have the shift in their row: index 0
    // of the Symbols sheet becomes type 1.
    painter->paint(canvas, glyphs, sprite.index);
    return true;
  }
  // Paint something even for an unknown sheet, so the sprite stays visible on screen while the
  // false result reports the gap.
  PaintNeutral(canvas, canvas.Frame());
  return false;
}

}  // namespace pa
