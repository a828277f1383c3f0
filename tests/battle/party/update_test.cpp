// A party unit's frame: its clocks, timed states, the recoil with its cry,
// its death, and the automatic end of the player phase.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "battle/party_unit_rules.h"
#include "media/sound_bank.h"
#include "media/sound_names.h"
#include "party_rig.h"
#include "platform/byte_writer.h"
#include "platform/headless/headless_sound.h"
#include "platform/platform.h"
#include "rules/unit_type_table.h"

namespace kestrel {
namespace {

class PartyUpdate : public testing::PartyRig {
 protected:
  // A placed unit's pace can lie anywhere from 0.004 to 0.007, so it is fixed here to let the
  // tests expect exact clock values.
  void SetUp() override {
    PartyRig::SetUp();
    unit = party().addPartyUnit(5, 5, 0, 2);
    unit->animSpeed = 0.005;
  }
  Unit* unit = nullptr;
};

TEST_F(PartyUpdate, ClocksThatRunRoundAStripAreReducedModuloAfterALongFrame) {
  struct Case {
    const char* what;
    int8_t state;
    int8_t status;
    int done;
    double Unit::*clock;
    double expected;
  };
  // 1100 ms at 0.005 a millisecond is 5.5 frames; the status clock runs
  // 7.7 frames, the has-acted clock 11.
  const Case cases[] = {
      {"idle body", unit_state::kIdle, 0, 0, &Unit::animClock, 1.5},
      {"item body", unit_state::kUsingItem, 0, 0, &Unit::animClock, 1.5},
      {"facing body", unit_state::kChoosingFacing, 0, 0, &Unit::animClock, 1.5},
      {"target body", unit_state::kChoosingAttackTarget, 0, 0, &Unit::animClock, 1.5},
      {"confusion icon", unit_state::kIdle, 2, 0, &Unit::statusClock, 3.7},
      {"weak icon", unit_state::kIdle, 5, 0, &Unit::statusClock, 1.7},
      {"poison icon", unit_state::kIdle, 1, 0, &Unit::statusClock, 1.7},
      {"freeze icon", unit_state::kIdle, 3, 0, &Unit::statusClock, 1.7},
      {"has-acted marker", unit_state::kIdle, 0, 1, &Unit::doneClock, 4},
  };
  // The item's sparkle runs throughout, so its user stays in its state.
  scene->effects->itemEffectRunning = 1;
  // The 5.5 body frames wrapped at 2 leave 1.5, where taking one strip off just once would leave
  // 3.5. Likewise the confusion icon's 7.7 wrapped at 4 leaves 3.7, and the has-acted marker's 11
  // wrapped at 7 leaves 4. The clocks restart at zero for each case so that no remainder carries
  // over.
  for (const Case& c : cases) {
    unit->state = c.state;
    unit->status = c.status;
    unit->done = c.done;
    unit->animClock = unit->statusClock = unit->doneClock = 0;
    unit->stats[stat::kHp] = 1;  // stays weak
    updateFor(1100);
    EXPECT_NEAR(unit->*c.clock, c.expected, 1e-9) << c.what;
  }
}

// A blow advances 0.008 a millisecond whatever the unit's own pace: 50 ms gives 0.4, where
// animSpeed would give 0.25. The next 150 ms would add 1.2 but are held to 0.8, which makes 1.2 in
// all. As a step stays below one, a long frame cannot jump over a picture of the blow.
TEST_F(PartyUpdate, BlowsRunTheirClockAtAFixedRateAndAtMostEightTenthsAFrame) {
  for (int8_t state : {unit_state::kAttack, unit_state::kCounter, unit_state::kConfusedAttack}) {
    unit->state = state;
    unit->animClock = 0;
    updateFor(50);
    EXPECT_DOUBLE_EQ(unit->animClock, 0.4) << int(state);
    updateFor(150);
    EXPECT_DOUBLE_EQ(unit->animClock, 1.2) << int(state);
  }
}

// The limit itself still counts as weak: 30 of 100 hit points keep the status, and 31 clear it.
TEST_F(PartyUpdate, AWeakUnitRecoversAboveThirtyPercent) {
  unit->stats[stat::kMaxHp] = 100;
  unit->status = 5;
  unit->stats[stat::kHp] = 30;
  updateFor(10);
  EXPECT_EQ(unit->status, 5);
  unit->stats[stat::kHp] = 31;
  updateFor(10);
  EXPECT_EQ(unit->status, 0);
}

// The pause ends only once more than 2000 ms have passed, so exactly two seconds still hold it and
// one further millisecond releases it. The state's timer must then be back at zero for whatever
// state follows.
TEST_F(PartyUpdate, APauseHoldsTheStruckFrameForTwoSeconds) {
  unit->state = unit_state::kPause;
  updateFor(1000);
  updateFor(1000);
  EXPECT_EQ(unit->state, unit_state::kPause);
  EXPECT_EQ(unit->animClock, 0);
  updateFor(1);
  EXPECT_EQ(unit->state, unit_state::kIdle);
  EXPECT_EQ(unit->stateTime, 0);
}

TEST_F(PartyUpdate, TheRecoilShakesTheUnitAndLeavesItWhereItStood) {
  struct Case {
    int8_t state;
    int pushDir;
    double Unit::*axis;
    int sign;
    int8_t after;
  };
  // The sign gives the first jolt's direction: 10 pixels up for push 1, down for 2, left for 3 and
  // right for 4. The second frame swings 9 pixels to the opposite side. A unit struck before its
  // counter goes on to the counter instead of falling idle.
  const Case cases[] = {{unit_state::kStruck, 1, &Unit::y, 1, unit_state::kIdle},
                        {unit_state::kDodged, 2, &Unit::y, -1, unit_state::kIdle},
                        {unit_state::kStruckThenCounter, 3, &Unit::x, 1, unit_state::kCounter},
                        {unit_state::kStruck, 4, &Unit::x, -1, unit_state::kIdle}};
  for (const Case& c : cases) {
    for (int dt : {25, 1000}) {  // one pair a frame, however long the frame
      unit->state = c.state;
      unit->pushDir = c.pushDir;
      const double start = unit->*c.axis;
      int frames = 0;
      // The limit of 50 turns a recoil that never ends into a failed count instead of a hanging
      // test.
      while (unit->state == c.state && frames < 50) {
        updateFor(dt);
        ++frames;
        if (frames == 1) {
          EXPECT_EQ(unit->*c.axis, start - 10 * c.sign) << c.pushDir;
        }
        if (frames == 2) {
          EXPECT_EQ(unit->*c.axis, start + 9 * c.sign) << c.pushDir;
        }
      }
      // Eleven updates are needed with frames of 25 ms and of 1000 ms alike, because the shake
      // counts updates and not time. The position must return exactly, or each blow would leave
      // the unit a little off its cell.
      EXPECT_EQ(frames, 11) << c.pushDir;
      EXPECT_EQ(unit->*c.axis, start) << c.pushDir;
      EXPECT_EQ(unit->state, c.after) << c.pushDir;
      // The next round starts a new recoil without resetting these, so it depends on both being
      // zero again.
      EXPECT_EQ(unit->step, 0);
      EXPECT_EQ(unit->stateTime, 0);
    }
  }
}

TEST_F(PartyUpdate, ADyingUnitLeavesTheFieldAndTheNextUnitStillMoves) {
  // Character 3 stands after character 0 in the list, so it is visited after the dying unit. If
  // the removal cut the walk short, its clock would still show 0.5 from the first update.
  Unit* next = party().addPartyUnit(6, 6, 3, 2);
  next->animSpeed = 0.005;
  unit->state = unit_state::kDying;
  unit->stats[stat::kExp] = 42;
  party().selected = unit;
  updateFor(500);  // 2.5 frames: not yet
  EXPECT_EQ(listed().size(), 2u);
  // This brings the dying clock to 3.0 frames, and the unit is gone. Its cell is grass again, and
  // its experience is written back to the roster, where it still counts as joined.
  updateFor(100);
  EXPECT_EQ(listed(), std::vector<Unit*>{next});
  EXPECT_EQ(terrain(5, 5), 1);
  EXPECT_EQ(party().selected, nullptr);
  EXPECT_EQ(kestrel::party.CharacterRoster[0][record::kExp], 42);
  EXPECT_EQ(kestrel::party.CharacterRoster[0][record::kJoined], 1);
  // 600 ms at its pace, wrapped at 2: it ran in the frame of the death too.
  EXPECT_NEAR(next->animClock, 1.0, 1e-9);
}

class PartyPhaseEnd : public testing::PartyRig {
 protected:
  // Neither a confused nor a frozen unit can take orders, so the party has nobody left to act. The
  // menu is set to inactive after the rig made it idle, so finding it idle later shows that the
  // automatic end has run.
  void SetUp() override {
    PartyRig::SetUp();
    confused = party().addPartyUnit(2, 2, 1, 2);
    frozen = party().addPartyUnit(4, 4, 3, 2);
    confused->status = 2;
    frozen->status = 3;
    scene->menu->state = menu_state::kInactive;
  }
  Unit* confused = nullptr;
  Unit* frozen = nullptr;
};

TEST_F(PartyPhaseEnd, WithNoUnitAbleToActTheConfusedGoOnTheirOwnInThePlayerPhase) {
  updateFor(10);
  // The confused unit has its turn: it walks towards the nearest unit, its
  // frozen fellow; every other unit counts as having acted.
  EXPECT_EQ(party().selected, confused);
  EXPECT_EQ(confused->state, unit_state::kWalking);
  EXPECT_EQ(confused->done, 1);
  EXPECT_EQ(frozen->done, 1);
  EXPECT_EQ(scene->menu->state, menu_state::kIdle);
}

// Each case holds the end back for one reason, the last being a unit that has acted but is still
// carrying out its counter. The menu and the frozen unit's done mark would both change if the
// phase ended, so both must stay as they were set.
TEST_F(PartyPhaseEnd, NothingEndsOutsideThePlayerPhaseOrWhileSomethingRuns) {
  struct Case {
    const char* when;
    int8_t phase;
    bool selected;
    int busy;
    int8_t runningState;
  };
  const Case cases[] = {{"allied phase", kPhaseAllied, false, 0, 0},
                        {"enemy phase", kPhaseEnemy, false, 0, 0},
                        {"banner", kPhasePlayerBanner, false, 0, 0},
                        {"a unit selected", kPhasePlayer, true, 0, 0},
                        {"units animating", kPhasePlayer, false, 1, 0},
                        {"a done unit's order runs", kPhasePlayer, false, 0, unit_state::kCounter}};
  for (const Case& c : cases) {
    scene->phase = c.phase;
    party().selected = c.selected ? frozen : nullptr;
    battleShared.unitsBusy = c.busy;
    frozen->done = c.runningState != 0;
    frozen->state = c.runningState;
    confused->done = 0;
    // With no time passing, no clock can finish the running counter before the check for the
    // phase's end.
    updateFor(0);
    EXPECT_EQ(scene->menu->state, menu_state::kInactive) << c.when;
    EXPECT_EQ(frozen->done, c.runningState != 0 ? 1 : 0) << c.when;
  }
}

// Wave files for the cries, found beside the game as the bank looks for
// them when it has no module.
std::vector<uint8_t> shortWave() {
  // The sizes have to agree with the contents. The RIFF size of 100 is 4 bytes for WAVE, 24 for
  // the format chunk, 8 for the data header and 64 of sound. The format is mono with 16 bits at
  // 22050 Hz, so 2 bytes a sample and 44100 a second; the data are 32 silent samples.
  ByteWriter w;
  w.text("RIFF").u32(36 + 64).text("WAVE");
  w.text("fmt ").u32(16).u16(1).u16(1).u32(22050).u32(44100).u16(2).u16(16);
  w.text("data").u32(64).zeros(64);
  return std::move(w).take();
}

class PartyCries : public PartyUpdate {
 protected:
  // The two wave files are written before the bank is made, so they are there whenever it looks
  // for them. Sound numbers start at 1 and the name table at 0, hence the minus one.
  void SetUp() override {
    PartyUpdate::SetUp();
    for (int number : {kDodgeSound, int(UnitTypeTable[0].hurtSound)}) {
      const auto bytes = shortWave();
      std::ofstream f(rig.files.path(std::string(kSoundNames[static_cast<std::size_t>(number - 1)].name)),
                      std::ios::binary);
      f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    platform.sound = &device;
    bank = std::make_unique<SoundBank>(&device, nullptr);
  }
  // The bank goes first, while the device its buffers came from still exists.
  void TearDown() override { bank.reset(); }
  // The sounds played since the last look, by number.
  std::vector<int> played() {
    // A Play call names only a buffer, so each one is matched against the buffers of every sound
    // the bank holds. Earlier calls stay in the device's record, so a test compares the list's
    // length before and after.
    std::vector<int> numbers;
    for (const SoundCall& call : device.calls()) {
      if (call.op != SoundCall::Op::Play) continue;
      for (int n = 1; n <= kSoundCount; ++n) {
        const SoundObject* s = bank->object(n);
        if (!s) continue;
        for (const auto& b : s->buffers)
          if (HeadlessSoundDevice::numberOf(b.get()) == call.buffer) numbers.push_back(n);
      }
    }
    return numbers;
  }

  HeadlessSoundDevice device;
  std::unique_ptr<SoundBank> bank;
};

TEST_F(PartyCries, TheStruckUnitCriesOnTheThirdStepAndTheDodgeHasItsOwnSound) {
  // Without this check a missing dodge file would look the same as a sound that was never played.
  ASSERT_NE(bank->object(kDodgeSound), nullptr);
  for (auto [state, sound] :
       {std::pair{unit_state::kStruck, int(UnitTypeTable[0].hurtSound)}, std::pair{unit_state::kDodged, kDodgeSound}}) {
    const std::size_t before = played().size();
    unit->state = state;
    updateFor(25);
    updateFor(25);
    EXPECT_EQ(played().size(), before) << int(state);
    updateFor(25);
    ASSERT_EQ(played().size(), before + 1) << int(state);
    EXPECT_EQ(played().back(), sound);
    // Ten more updates make thirteen, past the eleven a recoil lasts, so a second cry anywhere in
    // it would be counted.
    for (int i = 0; i < 10; ++i) updateFor(25);
    EXPECT_EQ(played().size(), before + 1) << int(state);
  }
}

}  // namespace
}  // namespace kestrel
