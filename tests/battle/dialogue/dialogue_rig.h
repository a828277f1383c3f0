#pragma once

// A battle scene whose dialogue box is built from small flat pictures, with
// marker fonts loaded so that the text the box draws can be read back as
// lines, portraits whose colour tells their number, and a stage script
// that records what the box asks of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/dialogue_box.h"
#include "battle/dialogue_layout.h"
#include "battle/menu/menu_rig.h"
#include "battle/script_link.h"
#include "media/fonts/marker_fonts.h"
#include "media/pxr.h"
#include "support/picture_files.h"

namespace kestrel::testing {

namespace DL = dialogue_layout;

// The fixtures' colours keep clear of the markers' bit (0x4000).
inline constexpr uint16_t kFrameColour = 0x0C63;
inline constexpr uint16_t kFrameRimColour = 0x2D6B;
inline constexpr uint16_t kNameBarColour = 0x1CE7;
inline constexpr uint16_t kClickColour = 0x03E0;
inline constexpr uint16_t portraitColour(int n) { return static_cast<uint16_t>(0x0400 | n); }

// A stage script that only records what it was asked.
class RecordingScript : public ScriptLink {
 public:
  int8_t scriptState() const override { return state; }
  void setScriptState(int8_t s) override { state = s; }
  void unblock() override { ++unblocks; }
  void switchToChoiceScript(int choice) override { choices.push_back(choice); }

  int8_t state = 20;
  int unblocks = 0;
  std::vector<int> choices;
};

// The box's three pictures: a keyed frame with transparent corners over a
// key row, a click mark whose frames differ in colour, a flat name bar.
inline void writeDialoguePictures(const SceneRig& rig) {
  PxrPicture frame = makePxrPicture(DL::kBoxWidth, DL::kBoxHeight, kFrameColour);
  for (int y = 0; y < DL::kBoxHeight; ++y)
    for (int x = 0; x < DL::kBoxWidth; ++x) {
      const bool rim = y <= 3 || y >= DL::kBoxHeight - 3 || x <= 2 || x >= DL::kBoxWidth - 3;
      const bool corner = (x < 6 || x >= DL::kBoxWidth - 6) && (y < 7 || y >= DL::kBoxHeight - 6);
      if (rim) frame.at(x, y) = kFrameRimColour;
      if (y == 0 || corner) frame.at(x, y) = 0;
    }
  writePicture(rig.files.path("spr/dialogue.pxr"), frame);
  PxrPicture click = makePxrPicture(DL::kClickWidth, DL::kClickFrameSize);
  for (int f = 0; f < DL::kClickFrames; ++f)
    for (int y = 10; y < 25; ++y)
      for (int x = 10; x < 25; ++x) click.at(DL::kClickFrameSize * f + x, y) = static_cast<uint16_t>(kClickColour | f);
  writePicture(rig.files.path("spr/click.pxr"), click);
  writePicture(rig.files.path("spr/namebar.pxr"),
               makePxrPicture(DL::kNameBarWidth, DL::kNameBarHeight, kNameBarColour));
}

// Portrait n: its own flat colour inside a keyed margin.
inline void writePortrait(const SceneRig& rig, int n) {
  PxrPicture p = makePxrPicture(DL::kPortraitWidth, DL::kPortraitHeight);
  for (int y = 4; y < DL::kPortraitHeight - 4; ++y)
    for (int x = 4; x < DL::kPortraitWidth - 4; ++x) p.at(x, y) = portraitColour(n);
  std::string name = DL::portraitFile(n).substr(2);
  name[name.find('\\')] = '/';
  writePicture(rig.files.path(name), p);
}

// One line of text as the marker fonts drew it: where its first glyph
// stands and its ASCII characters in order.
struct DrawnLine {
  int x = 0;
  std::string text;
  bool operator==(const DrawnLine&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const DrawnLine& l) { return os << l.x << ":\"" << l.text << '"'; }

class DialogueRig {
 public:
  explicit DialogueRig(int stage = 1, bool lateStory = false) : menu(stage, lateStory) {
    battleHost.scriptInBattle = false;  // the script holds the battle while the box is open
    writeDialoguePictures(menu.rig);
    for (int n = 0; n < DL::kPortraitCount; ++n) writePortrait(menu.rig, n);
    writeMarkerFonts(menu.rig.files.rig.folder().path());
    LoadFonts();
    menu.scene->dialogue = std::make_unique<DialogueBox>(*menu.scene);
    box = menu.scene->dialogue.get();
  }

  // Opens the box with `text` (its bytes up to the end of the string).
  void open(int position, const std::string& text, int speaker = 0, int expression = 0, uint8_t choice = 0) {
    text_ = text;
    box->choice = choice;
    box->openBox(position, speaker, expression, reinterpret_cast<const uint8_t*>(text_.data()),
                 static_cast<int>(text_.size()));
  }

  // Draws the box alone onto a cleared target.
  Surface& drawAlone() {
    Surface& t = target();
    t.fill(nullptr, 0);
    box->draw();
    return t;
  }

  // The ASCII text drawn, a line per y, in each font colour.
  std::map<int, DrawnLine> drawnLines(int colour = -1) {
    std::vector<Placed> placed = readMarkers(target(), &garbage_);
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.x < b.x; });
    std::map<int, DrawnLine> lines;
    for (const Placed& p : placed) {
      if (p.sheet != font::Sheet::Ascii || (colour >= 0 && p.colour != colour)) continue;
      DrawnLine& line = lines[p.y];
      if (line.text.empty()) line.x = p.x;
      line.text.push_back(static_cast<char>(font::kFirstAscii + p.column));
    }
    return lines;
  }
  // The glyph pieces of Hangul drawn (the speaker's name among them).
  std::vector<Placed> hangulPieces() {
    std::vector<Placed> pieces;
    for (const Placed& p : readMarkers(target(), &garbage_))
      if (p.sheet != font::Sheet::Ascii) pieces.push_back(p);
    return pieces;
  }

  Surface& target() { return *menu.scene->screen().drawTarget; }

  MenuRig menu;
  DialogueBox* box = nullptr;

 private:
  std::string text_;
  std::vector<std::string> garbage_;
};

}  // namespace kestrel::testing
