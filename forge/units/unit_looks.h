#pragma once

// How each unit type looks on the battle field: its body, head, clothes
// and colours. The sheets, the faces and the late-story looks are all
// painted from these rows, so a unit's face always matches its figure.

#include <cstdint>

namespace kestrel::forge::units {

enum class Body : uint8_t { Humanoid, Ghost, Worm, Dragon };
enum class Head : uint8_t { Human, Elf, Dog, Fish, Lizard, Skull, Demon, Ogre };
enum class Hair : uint8_t { Short, Long, Spiky, Tail, Bald };
enum class Hat : uint8_t { Bare, Helmet, Horned, Hood, Wizard, Circlet, Crown, Bandana };
enum class Armour : uint8_t { Clothes, Leather, Plate };
// What a unit that fights hand to hand strikes with.
enum class Melee : uint8_t { Sword, Axe, Claws, Greatsword };
// The wings a flying type spreads (only flying types get them).
enum class Wings : uint8_t { Feather, Bat, Fairy };

struct UnitLook {
  Body body;
  Head head;
  Hair hair;
  Hat hat;
  Armour armour;
  Melee melee;
  Wings wings;
  bool robe;  // a long robe instead of legs
  bool cape;
  bool tail;
  float height;  // 1: a grown man, 48 pixels from sole to crown
  float build;   // 1: ordinary shoulders
  uint32_t skin;
  uint32_t hairColour;
  uint32_t tunic;
  uint32_t trim;  // belt, hems, hat bands
  uint32_t legs;
  uint32_t metal;  // armour, helmet, blade
  uint32_t capeColour;
  uint32_t magic;  // the glow of a spell being cast
};

// The look of unit type `type` (0..90); `late` asks for the late-story look
// of the types that have one (hasLateLook), and is ignored otherwise.
const UnitLook& unitLook(int type, bool late);

// The types with a late-story sheet "chNNb.pxr": the party characters 0 to
// 9 except 7, and 11.
bool hasLateLook(int type);

}  // namespace kestrel::forge::units
