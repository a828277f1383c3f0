// The character screen's background and page panels. Each panel is painted
// in screen coordinates shifted by the place the game draws it at, so its
// wells and labels sit exactly round what the game writes there.
#include <string>

#include "battle/charinfo_layout.h"
#include "forge/battle_menu/menu_style.h"
#include "forge/charinfo/charinfo_pictures.h"
#include "forge/common/authored_text.h"
#include "forge/common/picture.h"

namespace kestrel::forge::charinfo {

namespace {
namespace L = charinfo_layout;
using namespace battle_menu;

constexpr float kLabelSize = 12;
constexpr Colour kScreenTop = rgb(0x141A30);
constexpr Colour kScreenBottom = rgb(0x06080F);

const AuthoredText& words() {
  static const AuthoredText texts = AuthoredText::load("charinfo.txt");
  return texts;
}

// A panel drawn at screen point (x, y): boxes are given on the screen.
struct Panel {
  Canvas canvas;
  int x, y;
  Rect at(int left, int top, int right, int bottom) const { return {left - x, top - y, right - x, bottom - y}; }
};

Panel framedPanel(const L::PanelPicture& p, int x, int y) {
  Panel panel{Canvas::transparent(p.width, p.height), x, y};
  drawFrame(panel.canvas, {0, 0, p.width, p.height});
  return panel;
}

// A label ending just before `right` on the row of text at y.
void labelBefore(Panel& p, int right, int y, const std::string& key, int width = 80) {
  letterIn(p.canvas, p.at(right - width, y - 2, right - 4, y + 15), words().text(key), labelStyle(kLabelSize),
           Align::Right, 8);
}

void heading(Panel& p, const Rect& box, const std::string& key) {
  letterIn(p.canvas, box, words().text(key), headingStyle(16), Align::Centre, 10);
}

PxrPicture keyed(const Canvas& c, int originX, int originY) {
  PxrPicture sheet = keyedSheet(c.width(), c.height());
  place(sheet, c, 0, 0, originX, originY);
  sheet.at(0, 0) = 0;
  return sheet;
}

// A page button: its word on a raised plate.
void pageButton(Canvas& c, const Rect& box, const std::string& word, bool lit) {
  drawButton(c, box, lit);
  letterIn(c, {box.left + 3, box.top, box.right - 3, box.bottom}, word, lit ? litLabelStyle(13) : labelStyle(13),
           Align::Centre, 9);
}

// A triangle pointing up or down in the middle of a 24 x 22 arrow plate.
void paintArrowHead(Canvas& c, bool up, Colour ink) {
  for (int row = 0; row < 8; ++row) {
    const int y = up ? 7 + row : 14 - row;
    for (int x = 12 - row; x <= 11 + row; ++x) c.set(x, y, ink);
  }
}

}  // namespace

// The left-hand buttons (dim), the portrait's frame, the title and the
// exit button, on a dark ground.
PxrPicture backPicture() {
  Canvas c(L::kBack.width, L::kBack.height, kScreenTop);
  c.fill(verticalGradient(0, L::kBack.height - 1, {kScreenTop, kScreenBottom}));
  drawFrame(c, {2, 2, 86, 270});
  letterIn(c, {6, 20, 82, 60}, words().text("title"), headingStyle(15), Align::Centre, 9);
  for (int k = 1; k <= L::kButtonCount; ++k) {
    const int top = L::kButtonDrawTop + L::kPageButtons.pitch * k;
    pageButton(c, {0, top, L::kButtonImageWidth, top + L::kButtonRowHeight},
               words().text("button." + std::to_string(k)), false);
  }
  drawFrame(c, {L::kPortraitX - 3, L::kPortraitY - 3, L::kPortraitX + L::kPortraitWidth + 3,
                L::kPortraitY + L::kPortraitHeight + 3});
  drawWell(c, {L::kPortraitX, L::kPortraitY, L::kPortraitX + L::kPortraitWidth, L::kPortraitY + L::kPortraitHeight});
  const Rect exitBox{L::kExitX + 40, L::kExitY + 14, L::kExitX + L::kExit.width - 40, L::kExitY + 48};
  pageButton(c, exitBox, words().text("exit"), false);
  return toPxr(c, Keying::Opaque);
}

// The overview's box, plain and lit, with the HP and MP strips below.
PxrPicture boxPicture() {
  PxrPicture sheet = keyedSheet(L::kBox.width, L::kBox.height);
  for (bool lit : {false, true}) {
    Canvas c = Canvas::transparent(L::kBoxWidth, L::kBoxHeight);
    drawFrame(c, {0, 0, L::kBoxWidth, L::kBoxHeight}, lit);
    drawWell(c, {L::kBoxFaceX - 1, L::kBoxFaceY - 1, L::kBoxFaceX + 57, L::kBoxHeight - 1});
    drawWell(c, {L::kBoxHpBarX - 1, L::kBoxHpBarY - 1, L::kBoxHpBarX + L::kBarLength + 1, L::kBoxHpBarY + 5});
    letterIn(c, {L::kBoxNameX, L::kBoxHpBarY - 4, L::kBoxHpBarX - 2, L::kBoxHpBarY + 9}, words().text("box.hp"),
             labelStyle(10), Align::Centre, 7);
    letterIn(c, {L::kBoxNameX, 44, L::kBoxMpBarX - 2, 56}, words().text("box.mp"), labelStyle(10), Align::Centre, 7);
    letterIn(c, {L::kBoxLevelX - 22, L::kBoxLevelY - 1, L::kBoxLevelX + 2, L::kBoxLevelY + 13},
             words().text("box.level"), headingStyle(11), Align::Right, 8);
    place(sheet, c, lit ? L::kBoxLitOffset : 0, 0);
  }
  Canvas hp(L::kHpStrip.width(), L::kHpStrip.height(), rgb(0x000000));
  hp.fill(verticalGradient(0, L::kHpStrip.height() - 1, {rgb(0xC8FFA0), rgb(0x4AC82A), rgb(0x1A6A10)}));
  place(sheet, hp, L::kHpStrip.left, L::kHpStrip.top);
  Canvas mp(L::kMpStrip.width(), L::kMpStrip.height(), rgb(0x000000));
  mp.fill(verticalGradient(0, L::kMpStrip.height() - 1, {rgb(0xB8E0FF), rgb(0x3A8AF0), rgb(0x12348A)}));
  place(sheet, mp, L::kMpStrip.left, L::kMpStrip.top);
  sheet.at(0, 0) = 0;
  return sheet;
}

// The person page: the unit's texts and the values, each label just
// before the place the game writes it.
PxrPicture personPicture() {
  Panel p = framedPanel(L::kPerson, L::kPersonX, L::kPersonY);
  labelBefore(p, 388, 100, "person.name");
  labelBefore(p, 388, 126, "person.class");
  labelBefore(p, 388, 150, "person.race");
  p.canvas.fillRect(p.at(304, 226, 620, 227), solid(rgb(0x8A7040)));
  const char* left[] = {"person.level", "person.hp", "person.attack", "person.intellect", "person.move"};
  const char* right[] = {"person.exp", "person.mp", "person.defence", "person.resistance", "person.agility"};
  for (int k = 0; k < 5; ++k) {
    labelBefore(p, 398, 239 + 25 * k, left[k], 90);
    labelBefore(p, 542, 239 + 25 * k, right[k], 90);
  }
  return keyed(p.canvas, p.x, p.y);
}

// The outfit page: the four worn slots, the six bag places and the well
// where the chosen item is described.
PxrPicture outfitPicture() {
  Panel p = framedPanel(L::kOutfit, L::kOutfitX, L::kOutfitY);
  heading(p, p.at(300, 36, 620, 60), "outfit.title");
  const char* worn[] = {"outfit.weapon", "outfit.armour", "outfit.accessory", "outfit.accessory"};
  for (int k = 0; k < 4; ++k) {
    const int top = L::kWornSlots.top + L::kWornSlots.pitch * k;
    drawWell(p.canvas, p.at(L::kWornSlots.left - 2, top - 2, L::kWornSlots.left + L::kWornSlots.width,
                            top + L::kWornSlots.height));
    letterIn(p.canvas, p.at(300, top + 4, L::kWornSlots.left - 4, top + 28), words().text(worn[k]), labelStyle(10),
             Align::Right, 7);
  }
  letterIn(p.canvas, p.at(L::kBagSlots.left, 62, L::kBagSlots.left + L::kBagSlots.width, 76),
           words().text("outfit.bag"), headingStyle(12), Align::Centre, 8);
  for (int k = 0; k < L::kBagSlots.count; ++k) {
    const int top = L::kBagSlots.top + L::kBagSlots.pitch * k;
    drawWell(p.canvas,
             p.at(L::kBagSlots.left - 1, top, L::kBagSlots.left + L::kBagSlots.width, top + L::kBagSlots.height));
  }
  drawWell(p.canvas, p.at(L::kActionsX - 6, L::kActionsTop, 626, L::kActionsBottom));
  drawWell(p.canvas, p.at(312, 306, 628, 412));
  return keyed(p.canvas, p.x, p.y);
}

// The skills and tools pages: a heading, the rows' wells and the well of
// the hovered entry's description.
PxrPicture skillPicture() {
  Panel p = framedPanel(L::kSkill, L::kSkillX, L::kSkillY);
  heading(p, p.at(300, 60, 620, 86), "skill.title");
  for (int k = 0; k < 2 * L::kSpellsPerColumn; ++k) {
    const int x = k < L::kSpellsPerColumn ? L::kSpellLeftX : L::kSpellRightX;
    const int y = L::kSpellTop + L::kSpellPitch * (k % L::kSpellsPerColumn);
    drawWell(p.canvas, p.at(x, y, x + L::kSpellWidth, y + L::kSpellHeight));
  }
  drawWell(p.canvas, p.at(320, 298, 622, 390));
  return keyed(p.canvas, p.x, p.y);
}

PxrPicture toolPicture() {
  Panel p = framedPanel(L::kTool, L::kToolX, L::kToolY);
  heading(p, p.at(300, 60, 620, 86), "tool.title");
  for (int k = 0; k < L::kToolRows.count; ++k) {
    const int y = L::kToolRows.top + L::kToolRows.pitch * k;
    drawWell(p.canvas, p.at(L::kToolRows.left, y - 4, L::kToolRows.left + 230, y + 30));
  }
  drawWell(p.canvas, p.at(316, 298, 622, 390));
  return keyed(p.canvas, p.x, p.y);
}

// The exit button lit, over the place of its dim copy in the background.
PxrPicture exitPicture() {
  Canvas c = Canvas::transparent(L::kExit.width, L::kExit.height);
  pageButton(c, {40, 14, L::kExit.width - 40, 48}, words().text("exit"), true);
  return keyed(c, L::kExitX, L::kExitY);
}

// The buttons lit (hovered and current), the panel digits and marks and
// the tool page's arrows.
PxrPicture buttonPicture() {
  PxrPicture sheet = keyedSheet(L::kButtons.width, L::kButtons.height);
  for (int k = 1; k <= L::kButtonCount; ++k) {
    const std::string word = words().text("button." + std::to_string(k));
    for (int left : {L::kHoveredLeft, L::kCurrentLeft}) {
      Canvas c = Canvas::transparent(L::kButtonImageWidth, L::kButtonRowHeight);
      pageButton(c, {0, 0, L::kButtonImageWidth, L::kButtonRowHeight}, word, true);
      // The current page's button keeps a gold rim line, the hovered one is plain lit.
      if (left == L::kCurrentLeft)
        c.fillRect({6, L::kButtonRowHeight - 4, L::kButtonImageWidth - 6, L::kButtonRowHeight - 2},
                   solid(rgb(0xFFE49A)));
      place(sheet, c, left, L::kButtonRowHeight * (k - 1), 0, L::kButtonDrawTop + L::kPageButtons.pitch * k);
    }
  }
  TextStyle glyph = labelStyle(12);
  const char* marks[] = {"/", "+", "x", "-"};
  for (int d = 0; d <= 9; ++d) {
    Canvas c = Canvas::transparent(L::kGlyphWidth, L::kGlyphHeight);
    letterIn(c, {0, 0, L::kGlyphWidth, L::kGlyphHeight}, std::to_string(d), glyph, Align::Centre, 8);
    const Rect r = L::digitRect(d);
    place(sheet, c, r.left, r.top);
  }
  for (int m = 1; m <= 4; ++m) {
    Canvas c = Canvas::transparent(L::kGlyphWidth, L::kGlyphHeight);
    letterIn(c, {0, 0, L::kGlyphWidth, L::kGlyphHeight}, marks[m - 1], glyph, Align::Centre, 8);
    const Rect r = L::markRect(m);
    place(sheet, c, r.left, r.top);
  }
  for (bool lit : {false, true}) {
    for (int dir = 0; dir < 2; ++dir) {
      const Rect at = dir == 0 ? L::kArrowUp : L::kArrowDown;
      Canvas c = Canvas::transparent(at.width(), at.height());
      drawButton(c, {0, 0, at.width(), at.height()}, lit);
      paintArrowHead(c, dir == 0, lit ? rgb(0x2A1404) : kCream);
      place(sheet, c, at.left + (lit ? L::kArrowLitOffset : 0), at.top);
    }
  }
  sheet.at(0, 0) = 0;
  return sheet;
}

}  // namespace kestrel::forge::charinfo
