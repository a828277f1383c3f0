// The launcher's resources: the menu picture and its highlighted twin as
// 8-bit bitmaps sharing one palette, the hover and click sounds, the icon.
#include <array>

#include "forge/forge.h"
#include "forge/launcher/icon_file.h"
#include "forge/launcher/launcher_art.h"
#include "forge/launcher/launcher_sounds.h"
#include "forge/launcher/palette_bitmap.h"
#include "launcher/launcher_resources.h"

namespace kestrel::forge {

namespace {

void run(Output& out) {
  const Canvas plain = paintLauncherMenu(false);
  const Canvas lit = paintLauncherMenu(true);
  const std::array<const Canvas*, 2> both{&plain, &lit};
  const PalettePictures pictures = quantise(both);
  out.write(launcher::kMenuPlainFile, encodeBmp8(pictures, 0));
  out.write(launcher::kMenuHighlightedFile, encodeBmp8(pictures, 1));
  out.write(launcher::kHoverSoundFile, hoverSoundWave());
  out.write(launcher::kClickSoundFile, clickSoundWave());
  out.write(launcher::kIconFile, encodeIcon32(paintLauncherIcon()));
}

// Two menu pictures, two sounds, the icon.
int files() { return 5; }

const Registration reg{{"launcher", "the disc launcher's menu pictures, sounds and icon", &run, &files}};

}  // namespace

}  // namespace kestrel::forge
