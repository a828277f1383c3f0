/*
 * Holds the drawing recipe of each unit type as constant table rows and hands out references to
 * them. A row's position in the main table is its type number, so the order of the rows is part of
 * the data. A second, shorter table holds the late-story looks and is reached through a list of
 * the types that have one. Both lookups search that same list, so they agree on which types it
 * covers, and a type it lacks falls back to its main row. Nothing here changes at run time, so
 * calls may come in any order.
 */
#include "forge/units/unit_looks.h"

#include <array>

#include "rules/unit_type_table.h"

namespace kestrel::forge::units {

namespace {
using enum Body;
using enum Head;
using enum Hair;
using enum Hat;
using enum Armour;
using enum Melee;
using enum Wings;

// These fill the robe, cape and tail columns, in that order: N, Y, N in the first row gives a cape
// but neither robe nor tail. Rows are filled by position, so two swapped flags still compile. The
// hair style Tail is a separate thing from the tail flag: type 3 has the first and N for the
// second. The enumerators of seven enums share this scope with these names, so a new enumerator
// must differ from them all. A cape colour of 0 stands only in rows whose cape flag is N.
constexpr bool N = false, Y = true;
// Colours are packed as 0xRRGGBB, so kSkin is red 242, green 201, blue 160. These tones are shared
// by both tables, and changing one recolours every row that names it; creatures with a hide of
// their own write the value in the row instead. kBone is also used outside the skin column: the
// plainest skeleton has it for skin, hair, tunic and legs, so that the whole figure takes one
// colour, while the robed skeletons keep it for skin and hair alone.
constexpr uint32_t kSkin = 0xF2C9A0, kTan = 0xC88E62, kPale = 0xE6DDD8, kBone = 0xE8E0C4;
// kIron and kGold fill the metal column, and rows with a special armour colour write their own
// number there. The column is filled even for the worm, the ghost and the dragons, because a value
// left out would move the cape colour into metal and the magic colour into the cape, leaving magic
// at 0. The late look of type 9 has the same number as kGold written out as its trim, so a change
// to kGold reaches its metal but not its trim.
constexpr uint32_t kIron = 0x9AA4B2, kGold = 0xD8A83C, kDark = 0x4A4656;
// Each row of both tables ends with one of these four, so a spell's light takes one of four
// colours whatever the unit. The choice belongs to the look and not to the type: type 0 casts in
// kSpell at first and in kHoly once its late look is used, while type 8 keeps kShadowSpell in
// both.
constexpr uint32_t kSpell = 0xFFE890, kShadowSpell = 0xC070FF, kHoly = 0xA8E8FF, kFire = 0xFF9040;

// clang-format off
constexpr std::array<UnitLook, kUnitTypeCount> kLooks = {{
  // body, head, hair, hat, armour, melee, wings, robe, cape, tail, height, build,
  //   skin, hair, tunic, trim, legs, metal, cape, magic
  // The party: each with a colour of his own.
  {Humanoid, Human, Short, Bare, Leather, Sword, Feather, N, Y, N, 1.00f, 1.00f, kSkin, 0x6A3C1C, 0x2F60C0, 0xF0E0A8, 0x3A3448, kIron, 0xB82A2A, kSpell},
  {Humanoid, Human, Spiky, Bare, Plate, Greatsword, Feather, N, N, N, 1.04f, 1.15f, kSkin, 0x24242C, 0x3C8C40, 0xE8D070, 0x40382C, 0xA8B0BC, 0, kSpell},
  {Humanoid, Human, Long, Circlet, Clothes, Sword, Feather, N, N, N, 0.94f, 0.88f, kSkin, 0xE8C048, 0xD86AA0, 0xFFF0F8, 0xF4ECE4, kGold, 0, kHoly},
  {Humanoid, Human, Tail, Bare, Leather, Sword, Feather, N, N, N, 0.98f, 0.95f, kSkin, 0xB02420, 0x7444A8, 0xE0C060, 0x302838, kIron, 0, kFire},
  {Humanoid, Human, Long, Bare, Clothes, Sword, Feather, N, Y, N, 0.96f, 0.90f, kSkin, 0x78C8EC, 0xF2F2F6, 0x4488D8, 0xD8DCE8, kIron, 0x58A8E0, kHoly},
  {Humanoid, Human, Bald, Bare, Leather, Axe, Feather, N, N, N, 1.06f, 1.35f, kTan, 0x402818, 0x8C5C2C, 0xC8A060, 0x4C3A28, kIron, 0, kSpell},
  {Humanoid, Human, Long, Hood, Clothes, Sword, Feather, N, N, N, 0.94f, 0.88f, kSkin, 0xF0D070, 0x4C9040, 0xC8A050, 0x5A4A30, kIron, 0x3A7030, kSpell},
  {Humanoid, Human, Short, Bare, Leather, Sword, Feather, N, N, N, 0.98f, 0.95f, kSkin, 0xC8CCD8, 0x2A8CB4, 0xF0F0F0, 0x2A3A4A, kGold, 0, kHoly},
  {Humanoid, Human, Short, Bare, Leather, Sword, Feather, N, Y, N, 1.00f, 1.00f, kSkin, 0x303A50, 0x242430, 0xC0C8D8, 0x20202A, kIron, 0x6A3490, kShadowSpell},
  {Humanoid, Human, Long, Bare, Plate, Sword, Feather, N, Y, N, 1.02f, 1.05f, kSkin, 0xEEEEEE, 0xC45420, 0xF0E0B0, 0x3A3028, kGold, 0x802020, kFire},
  // Named foes and friends of the story.
  {Humanoid, Human, Spiky, Helmet, Plate, Greatsword, Feather, N, Y, N, 1.06f, 1.20f, kSkin, 0x503020, 0x6A2020, 0xD0B060, 0x2A2020, 0x707888, 0x3A1010, kFire},
  {Humanoid, Human, Tail, Bare, Leather, Sword, Feather, N, N, N, 0.96f, 0.92f, kSkin, 0x8440A8, 0x40A8A0, 0xF0E8C0, 0x28404A, kIron, 0, kHoly},
  {Humanoid, Elf, Long, Bandana, Leather, Sword, Feather, N, N, N, 0.96f, 0.90f, kSkin, 0xD8A040, 0x6C8A30, 0xA05A28, 0x504028, kIron, 0, kSpell},
  {Humanoid, Human, Short, Helmet, Plate, Sword, Feather, N, N, N, 1.04f, 1.15f, kTan, 0x302018, 0x2C5078, 0xD8C080, 0x303848, 0x8894A4, 0, kSpell},
  {Humanoid, Human, Long, Wizard, Clothes, Sword, Feather, Y, N, N, 0.98f, 0.92f, kSkin, 0xE8E8E8, 0x3850A8, 0xE8C850, 0x3850A8, kIron, 0, kHoly},
  {Humanoid, Human, Spiky, Bandana, Leather, Axe, Feather, N, N, N, 1.00f, 1.10f, kTan, 0x903018, 0x785A30, 0xC03030, 0x3A3020, kIron, 0, kSpell},
  {Humanoid, Human, Long, Circlet, Clothes, Sword, Feather, Y, Y, N, 0.96f, 0.88f, kSkin, 0x302028, 0x9C2C5C, 0xE8C060, 0x9C2C5C, kGold, 0x501838, kShadowSpell},
  {Humanoid, Human, Short, Horned, Plate, Sword, Feather, N, N, N, 1.04f, 1.15f, kSkin, 0x806040, 0x5A6A30, 0xD8B868, 0x3A3A28, 0x8C9078, 0, kSpell},
  {Humanoid, Human, Tail, Bare, Leather, Sword, Feather, N, N, N, 0.92f, 0.86f, kSkin, 0x40A060, 0xE0A030, 0x905020, 0x604830, kIron, 0, kSpell},
  {Humanoid, Human, Long, Helmet, Leather, Sword, Feather, N, N, N, 0.96f, 0.92f, kSkin, 0xC0C0C8, 0x4A6CB0, 0xE8E0D0, 0x2A3448, 0xB8C4D4, 0, kHoly},
  {Humanoid, Human, Short, Helmet, Plate, Sword, Bat, N, Y, N, 1.02f, 1.10f, kPale, 0x181820, 0x30303C, 0xB82828, 0x202028, 0x585C6C, 0x701818, kShadowSpell},
  {Humanoid, Human, Bald, Bare, Clothes, Sword, Feather, N, N, N, 1.00f, 1.10f, kTan, 0x202020, 0xE08020, 0x803010, 0xE08020, kIron, 0, kFire},
  {Humanoid, Human, Long, Hood, Clothes, Sword, Feather, Y, N, N, 0.98f, 0.92f, kSkin, 0x808080, 0x585048, 0xB89848, 0x585048, kIron, 0, kSpell},
  {Humanoid, Human, Spiky, Bare, Plate, Greatsword, Feather, N, Y, N, 1.04f, 1.15f, kSkin, 0xD0D0D8, 0x404870, 0xE0E0F0, 0x282C40, 0xA0A8C0, 0x28305C, kHoly},
  {Humanoid, Ogre, Bald, Horned, Leather, Axe, Feather, N, N, N, 1.05f, 1.40f, 0x9C8060, 0x302010, 0x6A4020, 0x302010, 0x3C2C1C, 0x7C7468, 0, kFire},
  {Humanoid, Human, Long, Wizard, Clothes, Sword, Feather, Y, N, N, 0.98f, 0.90f, kPale, 0x281838, 0x402050, 0xC0A0E0, 0x402050, kIron, 0, kShadowSpell},
  {Humanoid, Human, Short, Crown, Plate, Sword, Feather, N, Y, N, 1.02f, 1.10f, kSkin, 0xB07030, 0x80202C, 0xE8C050, 0x40202A, kGold, 0x2A2870, kSpell},
  {Humanoid, Human, Spiky, Helmet, Leather, Axe, Feather, N, N, N, 1.00f, 1.20f, kTan, 0x602818, 0x505A28, 0xA07838, 0x3A3420, 0x8A8070, 0, kSpell},
  {Humanoid, Human, Bald, Hood, Clothes, Sword, Feather, Y, N, N, 0.96f, 0.95f, kSkin, 0x404040, 0x2C5050, 0xA0D0C0, 0x2C5050, kIron, 0, kHoly},
  {Humanoid, Human, Short, Bare, Plate, Sword, Feather, N, Y, N, 1.02f, 1.08f, kSkin, 0x1C1C24, 0x6A6A78, 0xC8A050, 0x303038, 0x98A0B0, 0x2C4A80, kSpell},
  {Humanoid, Human, Tail, Circlet, Leather, Sword, Feather, N, N, N, 0.94f, 0.88f, kSkin, 0xF0F0F8, 0x3090C8, 0xE0E8F0, 0x284060, kGold, 0, kHoly},
  // Three brutes of one brood.
  {Humanoid, Ogre, Bald, Bare, Leather, Claws, Feather, N, N, N, 1.14f, 1.50f, 0x7A9450, 0x303020, 0x6A4C2C, 0x3A2C18, 0x4A3820, kIron, 0, kSpell},
  {Humanoid, Ogre, Bald, Bare, Leather, Claws, Feather, N, N, N, 1.14f, 1.50f, 0x6C6C78, 0x202028, 0x3A3848, 0x603030, 0x2C2A34, kIron, 0, kSpell},
  {Humanoid, Ogre, Bald, Horned, Leather, Claws, Feather, N, N, N, 1.16f, 1.55f, 0xA07048, 0x301808, 0x7A3020, 0xD0A040, 0x40241A, 0x908070, 0, kFire},
  {Humanoid, Human, Spiky, Bandana, Leather, Sword, Feather, N, N, N, 0.98f, 0.95f, kTan, 0x202020, 0x2C7068, 0xE0D040, 0x403828, kIron, 0, kSpell},
  {Humanoid, Elf, Long, Circlet, Clothes, Sword, Feather, N, N, N, 0.92f, 0.85f, kSkin, 0x90D060, 0xE8E8C0, 0x50A040, 0x6A8A40, kGold, 0, kHoly},
  {Humanoid, Human, Short, Helmet, Plate, Axe, Feather, N, N, N, 1.04f, 1.20f, kSkin, 0x704020, 0x8A3A1A, 0xD8B060, 0x3A2A20, 0x7C8090, 0, kSpell},
  {Humanoid, Human, Long, Bare, Plate, Greatsword, Feather, N, Y, N, 1.04f, 1.12f, kPale, 0x101018, 0x202028, 0x904090, 0x18181E, 0x505468, 0x401848, kShadowSpell},
  {Humanoid, Human, Long, Wizard, Clothes, Sword, Feather, Y, N, N, 0.98f, 0.90f, kSkin, 0xA0A0A0, 0x2C6C3C, 0xE8D070, 0x2C6C3C, kIron, 0, kSpell},
  {Humanoid, Human, Bald, Bandana, Leather, Axe, Feather, N, N, N, 1.02f, 1.35f, kTan, 0x302010, 0xB04030, 0xF0E0C0, 0x303050, kIron, 0, kSpell},
  // Two lords of the dark that glide rather than walk.
  {Humanoid, Demon, Long, Crown, Plate, Claws, Feather, Y, Y, N, 1.10f, 1.20f, 0x8C6CA0, 0x181020, 0x2A1838, 0xD04040, 0x2A1838, 0x605070, 0x501020, kShadowSpell},
  {Humanoid, Demon, Spiky, Bare, Plate, Claws, Feather, Y, Y, N, 1.10f, 1.20f, 0x5C7C8C, 0xE0E0E0, 0x183038, 0x40D0C0, 0x183038, 0x506068, 0x103038, kHoly},
  {Humanoid, Human, Short, Helmet, Plate, Sword, Feather, N, Y, N, 1.04f, 1.12f, kSkin, 0x603818, 0x3848A0, 0xE8D070, 0x282C48, 0xB8C0CC, 0x3848A0, kSpell},
  {Humanoid, Human, Tail, Bare, Leather, Sword, Feather, N, N, N, 0.98f, 0.95f, kSkin, 0x181818, 0xA02828, 0x202020, 0x302020, kIron, 0, kFire},
  {Humanoid, Human, Long, Crown, Clothes, Sword, Feather, Y, Y, N, 1.02f, 1.00f, kSkin, 0xD0D0D0, 0x703080, 0xE8C050, 0x703080, kGold, 0xC03030, kSpell},
  {Humanoid, Human, Short, Helmet, Leather, Sword, Feather, N, N, N, 1.00f, 1.05f, kTan, 0x402010, 0x8A7050, 0x503020, 0x4A3A28, 0x8C8C90, 0, kSpell},
  // Soldiers of the kingdoms: dwarves, archers, mages, priests and the ranks.
  {Humanoid, Human, Bald, Horned, Leather, Axe, Feather, N, N, N, 0.80f, 1.40f, kTan, 0xB06020, 0x8A5A30, 0xC8A050, 0x4A3828, 0x8A8C94, 0, kSpell},
  {Humanoid, Human, Short, Hood, Leather, Sword, Feather, N, N, N, 0.98f, 0.95f, kSkin, 0x6A4020, 0x4E7A34, 0x8A6030, 0x4A3A24, kIron, 0x3E6028, kSpell},
  {Humanoid, Human, Short, Helmet, Leather, Sword, Feather, N, N, N, 0.98f, 1.00f, kSkin, 0x402818, 0x7A5A34, 0x4A3420, 0x3A3028, 0x8A8E98, 0, kSpell},
  {Humanoid, Human, Short, Wizard, Clothes, Sword, Feather, Y, N, N, 0.98f, 0.92f, kPale, 0x202020, 0x2A2034, 0x9040C0, 0x2A2034, kIron, 0, kShadowSpell},
  {Humanoid, Human, Short, Wizard, Clothes, Sword, Feather, Y, N, N, 0.98f, 0.92f, kPale, 0x202020, 0x3A1820, 0xD04040, 0x3A1820, kIron, 0, kFire},
  {Humanoid, Human, Short, Hood, Clothes, Sword, Feather, Y, N, N, 0.98f, 0.92f, kSkin, 0x604020, 0xEEEAE0, 0xD8B040, 0xEEEAE0, kIron, 0, kHoly},
  {Humanoid, Human, Short, Hood, Clothes, Sword, Feather, Y, N, N, 0.98f, 0.92f, kSkin, 0x604020, 0x7098D0, 0xF0F0F0, 0x7098D0, kIron, 0, kHoly},
  {Humanoid, Human, Short, Bandana, Leather, Sword, Feather, N, N, N, 1.00f, 1.05f, kTan, 0x302010, 0x2A4C80, 0xF0F0F0, 0x2A3448, kIron, 0, kSpell},
  {Humanoid, Human, Short, Helmet, Leather, Sword, Feather, N, N, N, 1.00f, 1.05f, kSkin, 0x302010, 0xC05030, 0xF0C040, 0x403020, 0xB0A080, 0, kFire},
  {Humanoid, Human, Short, Helmet, Plate, Sword, Feather, N, Y, N, 1.02f, 1.12f, kSkin, 0x402818, 0x2C4C9C, 0xE8D070, 0x2A3050, 0xB8C0CC, 0x2C4C9C, kSpell},
  {Humanoid, Human, Short, Helmet, Plate, Sword, Feather, N, Y, N, 1.02f, 1.12f, kSkin, 0x402818, 0x9C2C2C, 0xE8D070, 0x402828, 0xB8C0CC, 0x9C2C2C, kSpell},
  {Humanoid, Human, Short, Horned, Plate, Greatsword, Feather, N, N, N, 1.06f, 1.30f, kSkin, 0x402818, 0x4A4A58, 0xD0B060, 0x2A2A34, 0x8890A0, 0, kSpell},
  {Humanoid, Human, Short, Helmet, Plate, Sword, Feather, N, Y, N, 1.02f, 1.12f, kSkin, 0x402818, 0x2C7050, 0xE8D070, 0x2A3A30, 0xB8C0CC, 0x2C7050, kSpell},
  {Humanoid, Human, Short, Crown, Plate, Sword, Feather, N, Y, N, 1.04f, 1.12f, kSkin, 0x402818, 0x702060, 0xE8C050, 0x302030, kGold, 0x702060, kSpell},
  {Humanoid, Human, Short, Helmet, Leather, Sword, Feather, N, N, N, 0.98f, 1.00f, kSkin, 0x402818, 0x8C3030, 0xC8B080, 0x3A3028, 0x8A8E98, 0, kSpell},
  {Humanoid, Human, Short, Helmet, Leather, Axe, Feather, N, N, N, 1.00f, 1.10f, kTan, 0x402818, 0x904820, 0x302018, 0x3A3028, 0x8A8E98, 0, kSpell},
  {Humanoid, Human, Short, Helmet, Plate, Sword, Feather, N, N, N, 1.02f, 1.22f, kSkin, 0x402818, 0x5A5A64, 0x303038, 0x303038, 0x7C8494, 0, kSpell},
  {Humanoid, Human, Short, Helmet, Leather, Sword, Feather, N, N, N, 0.98f, 1.00f, kSkin, 0x402818, 0x30589C, 0xC8B080, 0x2A3040, 0x8A8E98, 0, kSpell},
  {Humanoid, Human, Short, Helmet, Leather, Sword, Feather, N, N, N, 1.00f, 1.05f, kSkin, 0x402818, 0x7A6A30, 0xC8B080, 0x3A3428, 0x8A8E98, 0, kSpell},
  {Humanoid, Human, Short, Bare, Clothes, Sword, Feather, N, N, N, 0.94f, 0.92f, kSkin, 0x6A4020, 0xA08050, 0x6A5030, 0x5A4A38, kIron, 0, kSpell},
  {Humanoid, Human, Long, Bandana, Clothes, Sword, Feather, Y, N, N, 0.92f, 0.88f, kSkin, 0x3A2A1A, 0x708A50, 0xE0D8B0, 0x708A50, kIron, 0, kSpell},
  // The monsters.
  {Humanoid, Dog, Bald, Bare, Leather, Sword, Feather, N, N, N, 0.78f, 1.00f, 0xA0704A, 0x604028, 0x6A5038, 0x403020, 0x4A3A2A, 0x8A8478, 0, kSpell},
  {Humanoid, Dog, Bald, Bare, Leather, Claws, Bat, N, N, Y, 0.80f, 1.00f, 0x7A8A50, 0x404828, 0x4A3040, 0x803040, 0x3A2A30, 0x8A8478, 0, kShadowSpell},
  {Humanoid, Fish, Bald, Bare, Clothes, Sword, Feather, N, N, Y, 0.98f, 1.05f, 0x4A8AA0, 0x2A5060, 0x3A7090, 0xE0E8F0, 0x2E6078, 0xA0A8B0, 0, kHoly},
  {Humanoid, Lizard, Bald, Bare, Leather, Sword, Feather, N, N, Y, 1.00f, 1.10f, 0x5C9040, 0x2A4A20, 0x806040, 0xC0A050, 0x4C7A34, 0x9098A0, 0, kSpell},
  {Worm, Human, Bald, Bare, Clothes, Claws, Feather, N, N, N, 1.00f, 1.00f, 0x5A4070, 0x2A1A38, 0x7A5A90, 0xE0D060, 0x5A4070, kIron, 0, kShadowSpell},
  {Ghost, Human, Bald, Bare, Clothes, Claws, Feather, N, N, N, 1.00f, 1.00f, 0xC8D8F0, 0x8090B0, 0xB0C4E8, 0x6070A0, 0xB0C4E8, kIron, 0, kHoly},
  {Humanoid, Skull, Bald, Bare, Clothes, Sword, Feather, N, N, N, 0.98f, 0.80f, kBone, kBone, kBone, 0x6A5A48, kBone, 0x8A8C90, 0, kShadowSpell},
  {Humanoid, Skull, Bald, Helmet, Plate, Sword, Feather, N, Y, N, 1.02f, 0.95f, kBone, kBone, 0x484858, 0x902828, kBone, 0x6C7080, 0x601818, kShadowSpell},
  {Humanoid, Skull, Bald, Hood, Clothes, Sword, Feather, Y, N, N, 1.00f, 0.90f, kBone, kBone, 0x3A4438, 0x8AA070, 0x3A4438, kIron, 0, kShadowSpell},
  {Humanoid, Skull, Bald, Crown, Clothes, Sword, Feather, Y, Y, N, 1.02f, 0.95f, kBone, kBone, 0x40205A, 0xE8C050, 0x40205A, kGold, 0x181020, kShadowSpell},
  {Humanoid, Human, Long, Bare, Clothes, Sword, Feather, N, Y, N, 1.02f, 0.95f, 0xE0E4EC, 0x101014, 0x1C1C24, 0xC02030, 0x1C1C24, kIron, 0x901020, kShadowSpell},
  {Humanoid, Demon, Bald, Bare, Clothes, Claws, Bat, N, N, Y, 1.00f, 1.15f, 0x8A8C90, 0x505258, 0x7A7C80, 0x505258, 0x6C6E74, kIron, 0, kSpell},
  {Humanoid, Demon, Spiky, Bare, Clothes, Claws, Bat, N, N, Y, 1.06f, 1.25f, 0xB83828, 0x201010, 0x602018, 0xE0A020, 0x401410, kIron, 0, kFire},
  {Dragon, Lizard, Bald, Bare, Clothes, Claws, Feather, N, N, Y, 1.00f, 1.00f, 0x4A8A3A, 0x2A5020, 0xD8C880, 0xE0D070, 0x3A7030, kIron, 0, kFire},
  {Dragon, Lizard, Bald, Bare, Clothes, Claws, Feather, N, N, Y, 1.00f, 1.00f, 0xC03A20, 0x701C10, 0xF0B050, 0xF0D060, 0xA02818, kIron, 0, kFire},
  {Dragon, Lizard, Bald, Bare, Clothes, Claws, Feather, N, N, Y, 1.00f, 1.00f, 0xE0E8F0, 0x8098B8, 0xC0D8F0, 0x90B0E0, 0xC8D4E4, kIron, 0, kHoly},
  {Humanoid, Elf, Long, Circlet, Clothes, Sword, Fairy, Y, N, N, 0.72f, 0.80f, 0xE8F0E0, 0x80E0A0, 0x9CE0C8, 0xFFFFFF, 0x9CE0C8, kGold, 0, kHoly},
  {Humanoid, Elf, Tail, Bare, Clothes, Sword, Fairy, Y, N, N, 0.66f, 0.78f, 0xF4E8F0, 0xF0A0D0, 0xC8B0F0, 0xFFFFFF, 0xC8B0F0, kGold, 0, kHoly},
  {Humanoid, Elf, Long, Hood, Leather, Sword, Feather, N, N, N, 0.96f, 0.88f, kSkin, 0xF0E090, 0x3C8A3C, 0xC8A050, 0x4A5A30, kIron, 0x2A6A2A, kHoly},
  {Humanoid, Human, Spiky, Bandana, Leather, Sword, Feather, N, N, N, 0.96f, 0.95f, kTan, 0x3A2818, 0xA06830, 0xF0E0A0, 0x5A4028, kIron, 0, kSpell},
  {Humanoid, Human, Spiky, Bandana, Leather, Sword, Feather, N, N, N, 0.96f, 0.95f, kTan, 0x202028, 0x3A4A7A, 0xE0E0E0, 0x2A3048, kIron, 0, kSpell},
  {Humanoid, Human, Short, Horned, Plate, Axe, Feather, N, Y, N, 1.06f, 1.30f, kTan, 0x202020, 0x5A3A28, 0xC09050, 0x3A2A20, 0x8A8070, 0x3A2A20, kFire},
  {Humanoid, Human, Long, Helmet, Plate, Greatsword, Feather, N, Y, N, 1.04f, 1.15f, kPale, 0x101018, 0x1E1E2A, 0x70D0FF, 0x16161E, 0x3C4050, 0x141420, kShadowSpell},
  {Humanoid, Human, Short, Crown, Clothes, Sword, Feather, Y, Y, N, 1.00f, 1.05f, kSkin, 0x906030, 0xD8A040, 0x802020, 0xD8A040, kGold, 0x802020, kSpell},
}};

// The late-story looks, in the order of hasLateLook's types: older, in
// the colours of the last campaign.
constexpr std::array<int, 10> kLateTypes = {0, 1, 2, 3, 4, 5, 6, 8, 9, 11};
// Entry i here belongs to type kLateTypes[i], not to type i: entry 7 is type 8, entry 8 is type 9
// and entry 9 is type 11. A new late look needs an entry at the same position in both arrays and
// both lengths raised. A row left out would be filled with zeros, and the portraits divide by the
// height. Rows are complete looks, not differences, so whatever stays the same is written twice.
// All ten keep the head, skin, hair colour and melee weapon of their main row; a change to one of
// those belongs in both tables.
constexpr std::array<UnitLook, 10> kLateLooks = {{
  {Humanoid, Human, Short, Circlet, Plate, Sword, Feather, N, Y, N, 1.02f, 1.05f, kSkin, 0x6A3C1C, 0x1E3C8C, 0xF0D060, 0x28283C, 0xC8D0DC, 0x2848B0, kHoly},
  {Humanoid, Human, Spiky, Helmet, Plate, Greatsword, Feather, N, Y, N, 1.04f, 1.18f, kSkin, 0x24242C, 0x2A6A30, 0xE8D070, 0x303028, 0xC8C0A0, 0x2A5A28, kSpell},
  {Humanoid, Human, Long, Crown, Clothes, Sword, Feather, Y, Y, N, 0.96f, 0.88f, kSkin, 0xE8C048, 0xF4F0FA, 0xD8A0C8, 0xF4F0FA, kGold, 0xB03878, kHoly},
  {Humanoid, Human, Tail, Helmet, Plate, Sword, Feather, N, Y, N, 1.00f, 1.00f, kSkin, 0xB02420, 0x50287A, 0xF0C850, 0x281E30, 0xA8A0B8, 0x902020, kFire},
  {Humanoid, Human, Long, Circlet, Clothes, Sword, Feather, Y, Y, N, 0.96f, 0.90f, kSkin, 0x78C8EC, 0x3A6CC0, 0xF0F0FF, 0x3A6CC0, kGold, 0xF0F0FA, kHoly},
  {Humanoid, Human, Bald, Horned, Plate, Axe, Feather, N, N, N, 1.06f, 1.38f, kTan, 0x402818, 0x6A3A1C, 0xE0B060, 0x3A2A1C, 0x9A9284, 0, kSpell},
  {Humanoid, Human, Long, Circlet, Leather, Sword, Feather, N, Y, N, 0.96f, 0.88f, kSkin, 0xF0D070, 0x2A6A5A, 0xE8D080, 0x3A3A28, kGold, 0xD8C070, kHoly},
  {Humanoid, Human, Long, Bare, Plate, Sword, Feather, N, Y, N, 1.02f, 1.02f, kSkin, 0x303A50, 0x3A3A48, 0xE8E8F8, 0x20202A, 0x8C94A8, 0xE8E8F0, kShadowSpell},
  {Humanoid, Human, Long, Crown, Plate, Sword, Feather, N, Y, N, 1.04f, 1.08f, kSkin, 0xEEEEEE, 0xF0F0F0, 0xD8A83C, 0x3A3028, kGold, 0x2A3A8C, kFire},
  {Humanoid, Human, Tail, Circlet, Plate, Sword, Feather, N, Y, N, 0.98f, 0.94f, kSkin, 0x8440A8, 0x2A6A70, 0xF0E8C0, 0x203038, 0xB0B8C8, 0x6030A0, kHoly},
}};
// clang-format on
}  // namespace

// Accepts any number, since it only compares and never uses the type as an index: -1 or 200 simply
// gives false. unitLook doesn't call it, because it needs the position of the match and not just
// the answer, so callers needn't ask here first.
bool hasLateLook(int type) {
  // The types are listed one by one because they form no plain range: 7 and 10 are missing. A test
  // such as type < 10 would take in 7 and lose 11.
  for (const int t : kLateTypes)
    if (t == type) return true;
  // Type 7, for example, is compared with all ten entries and ends here.
  return false;
}

// The reference points into constant data that lasts as long as the program, so callers may keep
// it and have nothing to release. The type must be from 0 to kUnitTypeCount - 1, and it is the
// same number that indexes the rules' UnitTypeTable; moving a row would give a unit another's
// appearance while its rules stayed put.
const UnitLook& unitLook(int type, bool late) {
  // A request for a late look is a preference, not a demand. The second portrait sheet relies on
  // this: it asks for late looks for all of types 0 to 9, and type 7 quietly gets its ordinary
  // face.
  if (late) {
    // The loop counts positions because the match in one array selects the row in the other. For
    // type 8 the match comes at i = 7, which returns the long-haired look in plate. Using the type
    // itself as the index would return type 9's look for 8 and run past the end for 11.
    for (size_t i = 0; i < kLateTypes.size(); ++i)
      if (kLateTypes[i] == type) return kLateLooks[i];
  }
  // Reached for ordinary requests and for late ones that found no match. The index isn't checked,
  // and a negative type would turn into a huge one in the cast, so the caller must keep to the
  // valid range. The array's length is fixed by kUnitTypeCount: a surplus row fails to compile,
  // but a missing one leaves a zeroed look at the end.
  return kLooks[static_cast<size_t>(type)];
}

}  // namespace kestrel::forge::units
