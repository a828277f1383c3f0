// A surface that cannot be locked: the brighten and the filters end the game
// with their texts and leave no surface locked; the other blends draw nothing.
#include <gtest/gtest.h>

#include "blend_fixture.h"
#include "media/blend_ops.h"
#include "media/fade_ops.h"
#include "media/filter_copy.h"
#include "platform/fatal_error.h"

namespace kestrel::testing {
namespace {

class LockFailure : public BlendTest {
 protected:
  void SetUp() override { useLayout(Layout::Rgb565); }
  Surface target = filledWith(16, 16, Layout::Rgb565, 0x1111);
  Surface source = filledWith(16, 16, Layout::Rgb565, 0x2222);
};

TEST_F(LockFailure, BrightenAndFilterCopyAreFatal) {
  struct Case {
    const char* text;
    bool lockTarget;
    bool filter;
  };
  const Case cases[] = {
      {"offScreen->Lock() not failed", true, false},
      {"transimage->Lock() not failed", false, false},
      {"lpBuffer->Lock() failed", false, true},
      {"tempScreen->sp_surface->Lock() failed", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Surface& held = c.lockTarget ? target : source;
    ASSERT_TRUE(held.lock());
    try {
      if (c.filter) FilterCopy(source, source.bounds(), target, 9);
      else Brighten(target, target.bounds(), 0, 0, source);
      ADD_FAILURE() << "no fatal error";
    } catch (const FatalErrorExit& e) {
      EXPECT_STREQ(e.what(), c.text);
    }
    held.unlock();
    EXPECT_FALSE(target.locked());
    EXPECT_FALSE(source.locked());
    EXPECT_EQ(target.at(0, 0), 0x1111);
  }
}

TEST_F(LockFailure, OtherBlendsDrawNothing) {
  for (Surface* held : {&target, &source}) {
    ASSERT_TRUE(held->lock());
    const Rect all = target.bounds();
    BlendAdd(target, all, 0, 0, source);
    BlendSeeThrough(target, all, 0, 0, source, {});
    DrawShadow(target, all, 0, 0, source);
    ScaleCopy(target, all, 0, 0, source, 100);
    held->unlock();
    EXPECT_EQ(target.at(0, 0), 0x1111);
    EXPECT_FALSE(target.locked());
    EXPECT_FALSE(source.locked());
  }
  // A fade whose picture cannot be locked still runs its clock.
  ASSERT_TRUE(source.lock());
  EXPECT_FALSE(FadeScreen(*blendScreen().drawTarget, source, 16));
  EXPECT_NEAR(fadeClocks.FadeLevel, 250.2, 1e-9);
  source.unlock();
}

}  // namespace
}  // namespace kestrel::testing
