// Building the battle menu: its pictures' failures, each with its own
// message and the real path, and which faces the portraits hold.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/script_link.h"
#include "menu_rig.h"
#include "platform/fatal_error.h"

namespace kestrel {
namespace {

using testing::MenuRig;
using testing::SceneRig;
using testing::writePicture;

// The fatal error's text and detail of building stage `stage`'s scene.
FatalErrorExit buildFailure(SceneRig& rig, int stage) {
  // The pictures are loaded while the scene is built, so a bad one throws from here. The error is
  // returned by value, which lets the tests compare its message and detail after the catch.
  try {
    auto scene = rig.scene(stage);
  } catch (const FatalErrorExit& e) {
    return e;
  }
  // Reached only when the scene was built without a fatal error.
  return FatalErrorExit("");
}

// Several pictures share a message, four of them the popup one, so the message alone cannot tell
// which is missing. The detail must therefore name the file as well.
TEST(MenuLoading, EachMissingPictureIsFatalWithItsMessage) {
  struct Case {
    const char* remove;
    int stage;
    bool late;
    const char* message;
  };
  // The last two rows remove the same sheet. In the late story cinfo1 is the portrait sheet itself
  // and fails with the Cinfo message; at stage 23 it is an additional sheet and fails with the
  // Temp message.
  const Case cases[] = {
      {"spr/cursor.pxr", 1, false, "cursor Surface creat failed"},
      {"spr/popup.pxr", 1, false, "popup Surface creat failed"},
      {"spr/popup2.pxr", 1, false, "popup Surface creat failed"},
      {"spr/mmenu.pxr", 1, false, "popup Surface creat failed"},
      {"spr/ceinfobox.pxr", 1, false, "einfobox Surface creat failed"},
      {"spr/cinfobox.pxr", 1, false, "cinfobox Surface creat failed"},
      {"spr/tmenu.pxr", 1, false, "popup Surface creat failed"},
      {"spr/msgbox.pxr", 1, false, "msgbox Surface creat failed"},
      {"spr/quit.pxr", 1, false, "quitbox Surface creat failed"},
      {"spr/envi.pxr", 1, false, "envibox Surface creat failed"},
      {"spr/condition.pxr", 1, false, "condition Surface creat failed"},
      {"spr/cinfo0.pxr", 1, false, "Cinfo Surface creat faild."},
      {"spr/cinfo1.pxr", 1, true, "Cinfo Surface creat faild."},
      {"spr/cinfo1.pxr", 23, false, "Temp Surface creat faild."},
  };
  for (const Case& c : cases) {
    // A new rig for each row keeps the pictures removed by earlier rows from failing this build.
    SceneRig rig;
    story.lateStory = c.late;
    battleHost.stage = c.stage;
    // The story, the stage and the missing file must all be in place before the build, which reads
    // them.
    std::filesystem::remove(rig.files.path(c.remove));
    const FatalErrorExit e = buildFailure(rig, c.stage);
    EXPECT_EQ(std::string(e.what()), c.message) << c.remove;
    EXPECT_NE(e.detail().find(std::filesystem::path(c.remove).filename().string()), std::string::npos)
        << c.remove << ": " << e.detail();
  }
}

// Each picture is wrong in one dimension only: the cursor sheet in its width, the portraits in
// their height, 100 where 560 is accepted. The messages are the same as for a missing file.
TEST(MenuLoading, AWrongSizedPictureIsFatalToo) {
  SceneRig rig;
  writePicture(rig.files.path("spr/cursor.pxr"), testing::stripedPicture(100, 36));
  EXPECT_EQ(std::string(buildFailure(rig, 1).what()), "cursor Surface creat failed");
  // A second rig, because the first still holds the bad cursor sheet.
  SceneRig small;
  writePicture(small.files.path("spr/cinfo0.pxr"), testing::stripedPicture(560, 100));
  EXPECT_EQ(std::string(buildFailure(small, 1).what()), "Cinfo Surface creat faild.");
}

// cinfo1 is one flat colour, so each face tells which sheet it came from.
TEST(MenuLoading, PortraitsFollowTheStoryAndTheStage) {
  struct Case {
    int stage;
    bool late;
    bool laterLooks[10];  // whether face n is cinfo1's
  };
  // Stage 22 takes no face from cinfo1, stage 23 takes faces 2 to 4, and the late story takes all
  // ten, here at stage 5.
  const Case cases[] = {
      {22, false, {false, false, false, false, false, false, false, false, false, false}},
      {23, false, {false, false, true, true, true, false, false, false, false, false}},
      {5, true, {true, true, true, true, true, true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SceneRig rig;
    writePicture(rig.files.path("spr/cinfo1.pxr"), makePxrPicture(560, 560, 0x0841));
    battleHost.stage = c.stage;
    story.lateStory = c.late;
    auto scene = rig.scene(c.stage);
    const Surface& faces = *scene->menu->portraits->sp_surface;
    // The flat colour is read from the sheet after loading, so the comparison does not depend on
    // how a surface stores 0x0841.
    const Sprite sheet1(".\\spr\\cinfo1.pxr");
    const uint16_t flat = sheet1.sp_surface->at(0, 0);
    for (int n = 0; n < 10; ++n) {
      // Faces are 56 pixels wide in one row, so face 3 is probed at x = 188, well inside its own
      // picture.
      const bool later = faces.at(56 * n + 20, 30) == flat;
      EXPECT_EQ(later, c.laterLooks[n]) << "stage " << c.stage << " face " << n;
    }
  }
}

// Read before any update, since the first one would already turn the inactive state into idle. A
// message kind of 0 means that no box is open.
TEST(MenuLoading, TheMenuStartsInactiveAtTurnOne) {
  MenuRig m;
  EXPECT_EQ(m.menu->state, menu_state::kInactive);
  EXPECT_EQ(m.menu->turn, 1);
  EXPECT_EQ(m.menu->cursorX, 300);
  EXPECT_EQ(m.menu->cursorY, 240);
  EXPECT_EQ(m.menu->messageKind, 0);
  EXPECT_EQ(m.menu->orderUnit, nullptr);
}

}  // namespace
}  // namespace kestrel
