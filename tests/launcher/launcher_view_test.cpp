#include "launcher/launcher_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/hot_items.h"
#include "launcher/menu_hit_test.h"
#include "media/bmp.h"

namespace kestrel::launcher {
namespace {

std::vector<uint8_t> solidBmp(int w, int h, Rgb8 c) {
  RgbImage image{w, h, {}};
  for (int i = 0; i < w * h; ++i) image.rgb.insert(image.rgb.end(), {c.r, c.g, c.b});
  return encodeBmp24(image);
}

constexpr Rgb8 kPlain{0, 0, 248};
constexpr Rgb8 kLit{248, 0, 0};
constexpr Rgb8 kBackground{0, 248, 0};

// A view over two plain-coloured pictures that records what it asks for.
class ViewRig {
 public:
  explicit ViewRig(Layout layout = Layout::Rgb565, bool withPictures = true)
      : plain_(solidBmp(400, 300, kPlain)), lit_(solidBmp(400, 300, kLit)), layout_(layout) {
    LauncherResources r;
    if (withPictures) {
      r.menuPlain = plain_;
      r.menuHighlighted = lit_;
    }
    view_.emplace(r, layout, ViewActions{[this](int id) { sounds.push_back(id); },
                                         [this](std::string_view p) { programs.emplace_back(p); }});
  }
  LauncherView& view() { return *view_; }
  Layout layout() const { return layout_; }

  std::vector<int> sounds;
  std::vector<std::string> programs;

 private:
  std::vector<uint8_t> plain_, lit_;
  Layout layout_;
  std::optional<LauncherView> view_;
};

TEST(LauncherView, ConstructionResetsTheHotItems) {
  hotItems = {kVideoCodec, kVideoCodec};
  ViewRig rig;
  EXPECT_EQ(hotItems.hot, kNoItem);
  EXPECT_EQ(hotItems.previous, kNoItem);
  // With the old values kept, coming onto the codec entry would be silent.
  rig.view().onMouseMove(100, 190);
  EXPECT_EQ(rig.sounds, std::vector<int>{kHoverSoundId});
}

TEST(LauncherView, HoverSoundsOncePerChangeOntoAnEntry) {
  ViewRig rig;
  struct Step {
    int x, y;
    MenuItem hot;
    size_t soundsSoFar;
  };
  const Step steps[] = {
      {10, 10, kNoItem, 0},        // nowhere
      {50, 172, kInstallGame, 1},  // onto the game entry
      {60, 173, kInstallGame, 1},  // within it
      {130, 175, kInstallGame, 1},
      {100, 190, kVideoCodec, 2},  // straight onto another entry
      {100, 210, kDirectX, 3},
      {100, 200, kNoItem, 3},      // off every entry
      {10, 210, kNoItem, 3},
      {100, 210, kDirectX, 4},     // back onto the entry last left
      {40, 230, kExit, 5},
  };
  for (const Step& s : steps) {
    rig.view().onMouseMove(s.x, s.y);
    EXPECT_EQ(hotItems.hot, s.hot) << s.x << ", " << s.y;
    EXPECT_EQ(hotItems.previous, s.hot);
    EXPECT_EQ(rig.sounds.size(), s.soundsSoFar) << s.x << ", " << s.y;
  }
  for (int id : rig.sounds) EXPECT_EQ(id, kHoverSoundId);
}

TEST(LauncherView, AClickStartsItsProgramChimesAndMayQuit) {
  struct Click {
    int x, y;
    std::string program;  // empty: none
    bool sound;
    bool quits;
  };
  const Click clicks[] = {
      {26, 172, "Setup.exe", true, true},   {100, 210, "dx61kor.exe", true, false},
      {179, 190, "indeo51.exe", true, false}, {40, 230, "", true, true},
      {180, 190, "", false, false},         {141, 210, "", false, false},
      {26, 190, "", false, false},          {300, 50, "", false, false},
  };
  for (const Click& c : clicks) {
    ViewRig rig;
    rig.view().onLButtonUp(c.x, c.y);
    EXPECT_EQ(rig.programs, c.program.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.program})
        << c.x << ", " << c.y;
    EXPECT_EQ(rig.sounds, c.sound ? std::vector<int>{kClickSoundId} : std::vector<int>{}) << c.x << ", " << c.y;
    EXPECT_EQ(rig.view().quitPosted(), c.quits) << c.x << ", " << c.y;
    // A release is no mouse move: the highlight stays as it was.
    EXPECT_EQ(hotItems.hot, kNoItem);
  }
}

// After a move onto each entry (and off them all), the window shows the lit
// picture exactly inside that entry's repaint rectangle (right and bottom
// exclusive) and the plain one everywhere else, in every pixel layout.
TEST(LauncherView, PaintsTheLitPictureOnlyOverTheHotEntry) {
  const std::pair<int, int> points[] = {{10, 10}, {50, 172}, {100, 210}, {100, 190}, {40, 230}};
  for (Layout layout : {Layout::Rgb565, Layout::Rgb555, Layout::Bgr565}) {
    ViewRig rig(layout);
    const uint16_t plain = fromRgb8(kPlain, layout), lit = fromRgb8(kLit, layout);
    for (const auto& [px, py] : points) {
      rig.view().onMouseMove(px, py);
      Surface window(400, 300, layout);
      rig.view().draw(window);
      const Rect hot = hotItems.hot == kNoItem ? Rect{} : repaintRect(hotItems.hot);
      int wrong = 0;
      for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) wrong += window.at(x, y) != (hot.contains(x, y) ? lit : plain);
      EXPECT_EQ(wrong, 0) << layoutName(layout) << " hot " << int{hotItems.hot};
    }
  }
}

TEST(LauncherView, MissingOrDamagedPicturesDrawNothing) {
  const uint16_t background = fromRgb8(kBackground, Layout::Rgb565);
  for (bool damaged : {false, true}) {
    std::vector<uint8_t> cut = solidBmp(400, 300, kPlain);
    cut.resize(cut.size() / 2);
    LauncherResources r;
    if (damaged) r.menuPlain = r.menuHighlighted = cut;
    LauncherView view(r, Layout::Rgb565, {});
    Surface window(400, 300, Layout::Rgb565);
    window.fill(nullptr, background);
    view.onMouseMove(100, 190);  // no actions bound: nothing to call
    view.draw(window);
    EXPECT_EQ(window.at(0, 0), background);
    EXPECT_EQ(window.at(100, 190), background);
  }
}

}  // namespace
}  // namespace kestrel::launcher
