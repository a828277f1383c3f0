/*
 * Renders every sound in index order, converts it to 16-bit samples, encodes it as a wave and
 * packs the results into one module.
 */
#include "forge/sounds/sound_module.h"

#include <stdexcept>
#include <string>

#include "forge/sounds/pe_writer.h"
#include "forge/sounds/sound_recipes.h"
#include "forge/sounds/wave_writer.h"
#include "media/sound_names.h"

namespace kestrel::forge {

std::vector<uint8_t> buildSoundModule() {
  std::vector<ModuleResource> resources;
  for (int i = 0; i < kSoundCount; ++i) {
    const auto name = kSoundNames[static_cast<size_t>(i)].name;
    // The two tables are matched by index alone, so a shifted entry would otherwise store a sound
    // under another's name.
    if (kSoundRecipes[i].name != name) throw std::runtime_error("sound recipe out of order: " + std::string(name));
    const auto pcm = synth::toPcm16(makeSound(i));
    resources.push_back({"WAV", std::string(name), 0, encodeWave(pcm, synth::kRate)});
  }
  return writeResourceModule(resources);
}

}  // namespace kestrel::forge
