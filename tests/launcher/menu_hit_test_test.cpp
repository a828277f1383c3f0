#include "launcher/menu_hit_test.h"

#include <gtest/gtest.h>

namespace kestrel::launcher {
namespace {

struct Point {
  int x, y;
  MenuItem item;
};

// The edges of every entry, and the columns where entries overlap in rows
// with their neighbours' bounds.
constexpr Point kPoints[] = {
    // game entry: x 26..135, y 169..175
    {26, 169, kInstallGame}, {135, 175, kInstallGame}, {25, 172, kNoItem}, {136, 172, kNoItem},
    {26, 168, kNoItem}, {26, 176, kNoItem},
    // x = 26 belongs to the game entry only
    {26, 190, kNoItem}, {26, 210, kNoItem}, {26, 230, kNoItem},
    // codec entry: x 27..179, y 188..194
    {27, 188, kVideoCodec}, {179, 194, kVideoCodec}, {180, 190, kNoItem}, {100, 187, kNoItem}, {100, 195, kNoItem},
    // run-time entry: x 27..140, y 206..213
    {27, 206, kDirectX}, {140, 213, kDirectX}, {141, 210, kNoItem}, {100, 205, kNoItem}, {100, 214, kNoItem},
    // exit entry: x 27..60, y 226..233
    {27, 226, kExit}, {60, 233, kExit}, {61, 230, kNoItem}, {40, 225, kNoItem}, {40, 234, kNoItem},
    // far away, and outside the window as a letterboxed pointer can be
    {0, 0, kNoItem}, {399, 299, kNoItem}, {-5, 172, kNoItem}, {100, -1, kNoItem},
};

TEST(MenuHitTest, ClassifiesTheEdgesOfEachEntry) {
  for (const Point& p : kPoints) EXPECT_EQ(itemAt(p.x, p.y), p.item) << p.x << ", " << p.y;
}

TEST(MenuHitTest, RepaintsTheEntryOrTheWholeMenu) {
  const std::pair<MenuItem, Rect> expected[] = {
      {kNoItem, {25, 166, 180, 237}},     {kInstallGame, {25, 166, 136, 178}}, {kDirectX, {26, 203, 141, 216}},
      {kVideoCodec, {26, 185, 180, 197}}, {kExit, {26, 223, 61, 236}},
  };
  for (const auto& [item, rect] : expected) EXPECT_EQ(repaintRect(item), rect) << int{item};
}

// Every pixel of an entry's hit area lies in its repaint rectangle, and that
// inside the whole menu area, so a highlight can never be left half drawn.
TEST(MenuHitTest, EachHitAreaIsRepaintedWhole) {
  for (const auto& e : kMenuEntries) {
    for (int y = e.hit.top; y <= e.hit.bottom; ++y) {
      for (int x = e.hit.left; x <= e.hit.right; ++x) {
        ASSERT_TRUE(e.repaint.contains(x, y)) << int{e.item} << " at " << x << ", " << y;
        ASSERT_TRUE(kMenuArea.contains(x, y));
        ASSERT_EQ(itemAt(x, y), e.item) << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace kestrel::launcher
