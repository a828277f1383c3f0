// The "actors" generator's pictures, read back by the game's loader: every
// figure's picture at the size its frame tables cut, whichever rows the
// story and stage put in force, a figure in every frame it can show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "battle/actor_frames.h"
#include "forge/forge.h"
#include "media/pxr.h"
#include "media/sprite.h"
#include "rules/unit_type_table.h"
#include "support/headless_rig.h"

namespace kestrel::forge {
namespace {

void runActors(Output& out) {
  const auto& all = generators();
  const auto it = std::find_if(all.begin(), all.end(), [](const Generator& g) { return g.name == "actors"; });
  ASSERT_NE(it, all.end());
  it->run(out);
}

// "script/bmp/vs07.pxr" from the game's name.
std::string pathOf(std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  return name.substr(2);
}

class ActorPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new testing::TempFolder;
    Output out(folder->path());
    runActors(out);
    for (const WrittenFile& f : out.files()) written.insert(f.path);
  }
  static void TearDownTestSuite() {
    written.clear();
    delete folder;
  }

  static inline testing::TempFolder* folder = nullptr;
  static inline std::set<std::string> written;
};

TEST_F(ActorPictures, EveryUnitTypeHasAFigureAndTheLateLooksAreThoseTheRuleAsksFor) {
  std::set<std::string> expected;
  for (int c = 0; c < kUnitTypeCount; ++c) expected.insert(pathOf(actorPictureName(c, false, 1)));
  for (int c : {0, 1, 2, 3, 4, 5, 6, 8, 9, 11}) {
    char name[32];
    std::snprintf(name, sizeof name, "script/bmp/vs%02db.pxr", c);
    expected.insert(name);
  }
  EXPECT_EQ(written, expected);
}

TEST_F(ActorPictures, TheGameReadsEachPictureAtTheSizeItsRowsInForceNeed) {
  for (const bool lateStory : {false, true}) {
    for (const int stage : {1, 23}) {
      for (int c = 0; c < kUnitTypeCount; ++c) {
        const std::string name = actorPictureName(c, lateStory, stage);
        SCOPED_TRACE(name);
        auto surface = loadPicture(folder->path() / pathOf(name), 0, 0, 0, 0, Layout::Rgb565, MemoryKind::System);
        ASSERT_TRUE(surface.has_value()) << surface.error().reason;
        const int last = lastAnimFrame(actorAnimRow(c, lateStory, stage));
        EXPECT_GE((*surface)->width(), actorPictureWidth(c, last));
        EXPECT_GE((*surface)->height(), actorPictureHeight(c, last));
        // The frames of the table's last animation lie inside the picture.
        const Rect lastFrame = actorFrameRect(c, c == kActorColossus ? last : kActorAnimFrameBase + last);
        EXPECT_LE(lastFrame.right, (*surface)->width());
        EXPECT_LE(lastFrame.bottom, (*surface)->height());
      }
    }
  }
}

TEST_F(ActorPictures, AFigureStandsInEveryFrameOnTheKey) {
  for (const std::string& path : written) {
    SCOPED_TRACE(path);
    const int character = std::stoi(path.substr(std::string("script/bmp/vs").size(), 2));
    const bool late = path.find("b.pxr") != std::string::npos;
    const PxrPicture p = loadPxrPicture(folder->path() / path).value();
    ASSERT_EQ(p.at(0, 0), 0);  // the key
    const ActorFrameSize size = actorFrameSize(character);
    const int frames = actorPictureFrames(character, actorPictureLastAnim(character, late));
    for (int n = 0; n < frames; ++n) {
      const Rect r = actorFrameRect(character, n);
      int ink = 0;
      for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) ink += p.at(x, y) != 0;
      // A figure, not a smudge, and not the whole frame.
      EXPECT_GT(ink, size.width * size.height / 12) << "frame " << n;
      EXPECT_LT(ink, size.width * size.height / 2) << "frame " << n;
    }
  }
}

}  // namespace
}  // namespace kestrel::forge
