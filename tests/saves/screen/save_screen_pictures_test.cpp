// The save screen's making: each of its five pictures missing or of the
// wrong size ends the game with that picture's message, the first in the
// game's order when several are.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "media/pxr.h"
#include "platform/fatal_error.h"
#include "saves/screen/save_screen_rig.h"
#include "support/picture_files.h"

namespace kestrel::testing {
namespace {

struct Damage {
  std::vector<const char*> missing;  // files removed
  const char* wrongSize;             // a file replaced by a 10 x 10 picture, or null
  const char* message;
  const char* named;  // the file the detail line names
};

const Damage kDamages[] = {
    {{"spr/save-scr.pxr"}, nullptr, "scr->sp_surface", "save-scr.pxr"},
    {{"spr/slbox.pxr"}, nullptr, "box->sp_surface", "slbox.pxr"},
    {{"spr/savetext.pxr"}, nullptr, "text->sp_surface", "savetext.pxr"},
    {{"spr/save.pxr"}, nullptr, "title->sp_surface", "save.pxr"},
    {{"spr/savebar.pxr"}, nullptr, "bar->sp_surface", "savebar.pxr"},
    {{"spr/savebar.pxr", "spr/slbox.pxr"}, nullptr, "box->sp_surface", "slbox.pxr"},
    {{}, "spr/savebar.pxr", "bar->sp_surface", "savebar.pxr"},
    {{}, "spr/save-scr.pxr", "scr->sp_surface", "save-scr.pxr"},
};

TEST(SaveScreenMaking, AMissingOrWrongSizedPictureEndsTheGameWithItsMessage) {
  for (const Damage& d : kDamages) {
    SCOPED_TRACE(d.message);
    SaveScreenRig s;
    for (const char* file : d.missing) std::filesystem::remove(s.rig.folder().path() / file);
    if (d.wrongSize) writePicture(s.rig.folder().path() / d.wrongSize, makePxrPicture(10, 10, 0x1234));
    try {
      SaveScreen screen;
      ADD_FAILURE() << "made without the picture";
    } catch (const FatalErrorExit& e) {
      EXPECT_EQ(std::string(e.what()), d.message);
      EXPECT_NE(e.detail().find(d.named), std::string::npos) << e.detail();
    }
  }
}

}  // namespace
}  // namespace kestrel::testing
