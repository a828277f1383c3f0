// The ending draws pictures on panels: the lines, photographs and epilogues
// on the story background's black openings, the closing picture and mark on
// the black screen the story fades out to. A picture's ground and the panel
// under it must be one colour, and where the picture fades (which ends on
// black 0 over its whole rectangle) that colour must be 0; otherwise a band
// or a faint box stays on the screen.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forge/ending/ending_generator.h"
#include "forge/forge.h"
#include "media/pxr.h"
#include "platform/rect.h"
#include "shell/ending_layout.h"
#include "support/headless_rig.h"

namespace kestrel::forge {
namespace {

using namespace kestrel::ending;

// What a fade leaves and what the screen is after the story's fade-out.
constexpr uint16_t kFadedOut = 0;

// One picture drawn on a panel: the panel (a picture, or none for the
// black screen), where the picture goes on it, and which of the picture's
// edges lie on the panel (the closing picture's left and bottom are the
// screen's own edges); a photograph is a picture to its edges, with no
// ground of its own.
struct OnPanel {
  std::string picture;
  Rect source;  // the part of the picture drawn there
  std::optional<std::string> panel;
  Rect at;
  bool fades = true;
  bool hasGround = true;
  bool left = true, top = true, right = true, bottom = true;
};

std::vector<OnPanel> panels() {
  const std::string back(kBackground.file);
  std::vector<OnPanel> all;
  for (int line = 0; line < 2; ++line)
    all.push_back(
        {std::string(kLines.file), {0, line * kLineRows, kLines.width, (line + 1) * kLineRows}, back, kLineRect});
  all.push_back({photoFile(1), {0, 0, kPhotoWidth, kPhotoHeight}, back, kPhotoRect, true, false});
  // The epilogues rise through their window, drawn without a fade.
  for (const auto& text : kScrollText)
    all.push_back({std::string(text.file), {0, 0, text.width, text.height}, back, kScrollArea, false});
  all.push_back({std::string(kClosingBack.file),
                 {0, 0, kClosingBack.width, kClosingBack.height},
                 std::nullopt,
                 kClosingBackRect,
                 true,
                 true,
                 false,
                 true,
                 true,
                 false});
  all.push_back({std::string(kClosingMark.file),
                 {0, 0, kClosingMark.width, kClosingMark.height},
                 std::nullopt,
                 kClosingMarkRect});
  return all;
}

class EndingPanels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new testing::TempFolder;
    Output out(folder->path());
    ending::writeEndingPictures(out);
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  static const PxrPicture& picture(const std::string& gameName) {
    static std::map<std::string, PxrPicture> loaded;
    auto it = loaded.find(gameName);
    if (it == loaded.end()) {
      std::string path = gameName.substr(2);  // ".\menu\x.pxr" is menu/x.pxr
      for (char& ch : path) ch = ch == '\\' ? '/' : ch;
      it = loaded.emplace(gameName, loadPxrPicture(folder->path() / path).value()).first;
    }
    return it->second;
  }
  static inline testing::TempFolder* folder = nullptr;
};

// The colours a rectangle of a picture holds, with how often.
std::map<uint16_t, int> coloursIn(const PxrPicture& p, const Rect& r) {
  std::map<uint16_t, int> seen;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) ++seen[p.at(x, y)];
  return seen;
}

TEST_F(EndingPanels, EachPictureAndThePanelUnderItShareOneGround) {
  for (const OnPanel& c : panels()) {
    SCOPED_TRACE(c.picture);
    // The panel: the opening under the picture and the face round it, or
    // the screen, black after the story's fade-out.
    uint16_t ground = kFadedOut;
    if (c.panel) {
      const PxrPicture& panel = picture(*c.panel);
      const auto under = coloursIn(panel, c.at);
      ASSERT_EQ(under.size(), 1u) << "the opening is one colour";
      ground = under.begin()->first;
      // The face: the two rows and columns round the opening, mostly
      // ground (a frame's ornament may reach into it).
      const Rect face{c.at.left - 2, c.at.top - 2, c.at.right + 2, c.at.bottom + 2};
      std::map<uint16_t, int> round;
      for (const Rect& side :
           {Rect{face.left, face.top, face.right, c.at.top}, Rect{face.left, c.at.bottom, face.right, face.bottom},
            Rect{face.left, c.at.top, c.at.left, c.at.bottom}, Rect{c.at.right, c.at.top, face.right, c.at.bottom}})
        for (const auto& [colour, n] : coloursIn(panel, side)) round[colour] += n;
      int all = 0;
      for (const auto& [colour, n] : round) all += n;
      EXPECT_GE(round[ground] * 10, all * 9) << "the face round the opening is the opening's colour";
    }
    if (c.fades) {
      EXPECT_EQ(ground, kFadedOut) << "a fade ends on 0 over the whole rectangle";
    }
    if (!c.hasGround) continue;
    // The picture's ground: its edges that lie on the panel.
    const PxrPicture& p = picture(c.picture);
    const Rect& s = c.source;
    std::vector<Rect> edges;
    if (c.top) edges.push_back({s.left, s.top, s.right, s.top + 1});
    if (c.bottom) edges.push_back({s.left, s.bottom - 1, s.right, s.bottom});
    if (c.left) edges.push_back({s.left, s.top, s.left + 1, s.bottom});
    if (c.right) edges.push_back({s.right - 1, s.top, s.right, s.bottom});
    for (const Rect& edge : edges) {
      const auto colours = coloursIn(p, edge);
      EXPECT_EQ(colours.size(), 1u) << "an edge on the panel is all ground";
      EXPECT_EQ(colours.begin()->first, ground)
          << "edge at " << edge.left << ", " << edge.top << " is the panel's colour";
    }
  }
}

}  // namespace
}  // namespace kestrel::forge
