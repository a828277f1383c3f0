// The "sounds" generator: the game's sound effects module.
#include "forge/forge.h"
#include "forge/sounds/sound_module.h"

namespace kestrel::forge {

namespace {
void run(Output& out) { out.write(".\\sound.dll", buildSoundModule()); }

int files() { return 1; }

const Registration reg{{"sounds", "sound.dll: the 65 sound effects, synthesised", &run, &files}};
}  // namespace

}  // namespace kestrel::forge
