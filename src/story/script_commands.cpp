// The commands' operands and what each asks of the battle scene.
#include "story/script_commands.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/actor_list.h"
#include "battle/battle_scene.h"
#include "battle/battle_shared.h"
#include "battle/dialogue_box.h"
#include "battle/enemy_list.h"
#include "media/sound_bank.h"
#include "rules/random.h"
#include "story/script_codes.h"
#include "story/script_reader.h"
#include "story/script_runner.h"

namespace kestrel::script_command {

namespace {

// Below the skipping states a command acts.
bool acting(const ScriptRunner& runner) { return runner.state < script_code::kVictory; }

// The party characters, and the unit types, the tables have rows for.
constexpr int kLastPartyCharacter = 9;
constexpr int kLastUnitType = 90;

// The camera aims at a cell from this far above and left of it.
constexpr int kAimOffsetX = 300;
constexpr int kAimOffsetY = 200;
// Both cell operands above this mean a jump to the cell, less this.
constexpr int kJumpMark = 100;
// The pan speed, pixels per millisecond, by the speed operand 1..3; any
// other operand pans at the battle's speed.
constexpr std::array<double, 4> kPanSpeeds = {0.75, 0.15, 0.45, 0.8};

// A dialogue box operand above this marks the choice box, shown at the
// bottom.
constexpr int kChoiceMark = 40;
constexpr int kBottomBox = 2;
constexpr uint8_t kChoiceBox = 99;

constexpr int kSparkleKind = 20;

// A unit is placed only on a cell of the loaded map (before a map there is
// none).
bool onMap(ScriptRunner& runner, int column, int row) { return runner.scene().map->contains(column, row); }

// The four cell words and the type and facing bytes, then the fifteen
// placement values, in the enemy placement's order.
std::array<int, EnemyPlacement::kValueCount> readPlacement(ScriptReader& reader) {
  std::array<int, EnemyPlacement::kValueCount> v{};
  v[0] = reader.readU16();
  v[1] = reader.readU16();
  v[2] = reader.readU8();
  v[3] = reader.readU8();
  for (std::size_t i = 4; i < v.size(); ++i) v[i] = reader.readU16();
  return v;
}

void requireUnitType(const ScriptReader& reader, int type) {
  if (type > kLastUnitType) reader.fail("unit type " + std::to_string(type) + ", which the tables do not hold");
}

}  // namespace

void loadMap(ScriptRunner& runner, ScriptReader& reader) {
  const int map = reader.readU16();
  if (runner.state == script_code::kNextMap) {
    runner.scene().loadStage(map);
    runner.runSectionAtOnce();
  } else if (acting(runner)) {
    runner.scene().loadStage(map);
  }
}

void placeParty(ScriptRunner& runner, ScriptReader& reader) {
  const int column = reader.readU16();
  const int row = reader.readU16();
  const int character = reader.readU8();
  const int facing = reader.readU8();
  if (!acting(runner)) return;
  if (character > kLastPartyCharacter)
    reader.fail("party character " + std::to_string(character) + ", which is no party character");
  if (onMap(runner, column, row)) runner.scene().party->addPartyUnit(column, row, character, facing);
}

void placeEnemy(ScriptRunner& runner, ScriptReader& reader) {
  const auto values = readPlacement(reader);
  if (!acting(runner)) return;
  requireUnitType(reader, values[2]);
  if (onMap(runner, values[0], values[1])) runner.scene().enemies->createEnemy(EnemyPlacement::fromValues(values));
}

void placeAlly(ScriptRunner& runner, ScriptReader& reader) {
  const auto values = readPlacement(reader);
  if (!acting(runner)) return;
  requireUnitType(reader, values[2]);
  if (onMap(runner, values[0], values[1])) runner.scene().allies->createAlly(EnemyPlacement::fromValues(values));
}

void camera(ScriptRunner& runner, ScriptReader& reader) {
  int x = reader.readU16();
  int y = reader.readU16();
  const int speed = reader.readU8();
  StageMap& map = *runner.scene().map;
  // The jump and the speed hold even while skipping, so the camera is
  // where the script left it after a skip.
  if (x > kJumpMark && y > kJumpMark) {
    x -= kJumpMark;
    y -= kJumpMark;
    map.scrollX = std::max(std::min(x * kCellWidth - kAimOffsetX, map.pixelWidth - kScreenWidth), 0);
    map.scrollY = std::max(std::min(y * kCellHeight - kAimOffsetY, map.pixelHeight - kScreenHeight), 0);
  }
  map.panSpeed = speed >= 1 && speed <= 3 ? kPanSpeeds[static_cast<std::size_t>(speed)] : kPanSpeeds[0];
  if (acting(runner)) runner.scene().panCamera(x * kCellWidth - kAimOffsetX, y * kCellHeight - kAimOffsetY);
}

void dialogue(ScriptRunner& runner, ScriptReader& reader) {
  int box = reader.readU8();
  const int speaker = reader.readU8();
  const int expression = reader.readU8();
  const ScriptText text = reader.readText();
  DialogueBox& dialogueBox = *runner.scene().dialogue;
  if (box > kChoiceMark) {
    dialogueBox.choice = kChoiceBox;
    box = kBottomBox;
  }
  if (acting(runner)) dialogueBox.openBox(box, speaker, expression, text.bytes, text.length);
}

void addActor(ScriptRunner& runner, ScriptReader& reader) {
  const int column = reader.readU16();
  const int row = reader.readU16();
  const int character = reader.readU8();
  const int facing = reader.readU8();
  if (acting(runner)) runner.scene().scriptSprites->addActor(column, row, character, facing);
}

void moveActor(ScriptRunner& runner, ScriptReader& reader) {
  const int column = reader.readU16();
  const int row = reader.readU16();
  const int character = reader.readU8();
  const int destColumn = reader.readU16();
  const int destRow = reader.readU16();
  const int finalFacing = reader.readU8();
  if (acting(runner)) runner.scene().scriptSprites->moveActor(column, row, character, destColumn, destRow, finalFacing);
}

void actorAction(ScriptRunner& runner, ScriptReader& reader) {
  const int column = reader.readU16();
  const int row = reader.readU16();
  const int character = reader.readU8();
  const int action = reader.readU8();
  const int value = reader.readU8();
  if (acting(runner)) runner.scene().scriptSprites->actorAction(column, row, character, action, value);
}

void sound(ScriptRunner& runner, ScriptReader& reader) {
  // Any byte: the sound bank plays nothing for a number it does not hold.
  const int number = reader.readU8();
  if (acting(runner)) PlayEffect(number);
}

void sparkles(ScriptRunner& runner, ScriptReader& reader) {
  const int count = reader.readU16();
  if (!acting(runner)) return;
  EffectLayer& effects = *runner.scene().effects;
  for (int i = 0; i < count; ++i) {
    const int a = rand();
    const int b = rand();
    effects.spawn(b % kScreenWidth, a % kScreenHeight, 0, kSparkleKind);
  }
}

void music(ScriptRunner&, ScriptReader& reader) {
  // In every state, so the music is right after a skip or a resume.
  const int track = reader.readU16();
  if (track != 0 && battleHost.startMusic) battleHost.startMusic(track);
}

}  // namespace kestrel::script_command
