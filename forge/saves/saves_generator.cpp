// The "saves" kind: the pictures of the save and load screen.
#include "forge/forge.h"
#include "forge/saves/saves_pictures.h"

namespace kestrel::forge::saves {

namespace {
void run(Output& out) {
  out.writePicture(".\\spr\\save-scr.pxr", windowPicture());
  out.writePicture(".\\spr\\savebar.pxr", barPicture());
  out.writePicture(".\\spr\\save.pxr", headerPicture());
  out.writePicture(".\\spr\\slbox.pxr", confirmPicture());
  out.writePicture(".\\spr\\savetext.pxr", buttonPicture());
}

int files() { return 5; }

const Registration reg{
    {"saves", "the save and load screen: its window, lit rows, headers and confirmation", &run, &files}};
}  // namespace

}  // namespace kestrel::forge::saves
