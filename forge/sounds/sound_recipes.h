#pragma once

#include <string_view>

#include "forge/sounds/synth.h"

namespace kestrel::forge {

// How each of the 65 effects is made, in the order of their numbers.
struct SoundRecipe {
  std::string_view name;
  synth::Signal (*make)();
};

extern const SoundRecipe kSoundRecipes[65];

// Effect `index` (0..64) synthesised and brought to the common loudness.
synth::Signal makeSound(int index);

}  // namespace kestrel::forge
