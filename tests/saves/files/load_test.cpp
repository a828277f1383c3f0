// Loading: the slot list's summaries, and a saved battle restored into a
// new scene of its stage with every value the save carries.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "media/sound_bank.h"
#include "save_rig.h"

namespace kestrel::testing {
namespace {

// A missing file leaves the slot's summary as it was, while a file that is there but unusable
// empties it. Four good bytes are enough to list a slot, so a file cut right after them still
// shows its values.
TEST_F(SaveRig, TheSlotListReadsSummariesAndListsBadFilesAsEmpty) {
  // The stage is stored plus 7 and the turn plus 3, so the bytes 7 and 3 poked in below decode to
  // stage 0 and turn 0, and 89 + 7 decodes to stage 89.
  const auto good = bytesOf(fixedImage(0, 1, 0));
  auto stageZero = good, turnZero = good, noStage = good;
  stageZero[0] = 7;
  turnZero[1] = 3;
  noStage[0] = 89 + 7;
  struct Case {
    const char* what;
    std::optional<std::vector<uint8_t>> bytes;  // none: no file; empty: a folder in its place
    SlotSummary listed;
  };
  // Differs from both the empty summary and the file's {1, 4, 2, 1}, so a slot left alone can be
  // told from one that was emptied or filled.
  const SlotSummary before{5, 5, 5, 1};
  const Case cases[] = {
      {"no file", std::nullopt, before},
      {"a folder", std::vector<uint8_t>{}, {}},
      {"three bytes", std::vector<uint8_t>(good.begin(), good.begin() + 3), {}},
      {"stage 0", stageZero, {}},
      {"stage 89", noStage, {}},
      {"turn 0", turnZero, {}},
      {"the summary alone", std::vector<uint8_t>(good.begin(), good.begin() + 4), {1, 4, 2, 1}},
      {"a whole file", good, {1, 4, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before may have left a folder under this name, which writeBytes could not open as a
    // file.
    std::filesystem::remove_all(slotFile(1));
    if (c.bytes && c.bytes->empty()) std::filesystem::create_directories(slotFile(1));
    else if (c.bytes) writeBytes(slotFile(1), *c.bytes);
    slotSummaries[0] = before;
    // ReadSave counts slots from 0 and the file names from 1, so index 0 reads slotFile(1).
    ReadSave(0, SaveRead::Summary);
    EXPECT_EQ(slotSummaries[0], c.listed);
  }
}

class SavedBattle : public SaveRig {
 protected:
  // Saves the populated battle into slot 5, then builds a new scene of
  // stage 1 with the live game put back to a new game's.
  void saveAndStartOver(std::array<int, 4> options) {
    populate();
    scene->map->scrollX = 200.25;
    scene->map->scrollY = 480;
    worldPosition = {640, 330};
    story.scriptChoice = 1;
    std::array<int32_t, battle_stock::kKinds> counts = party.ConsumableStock;
    counts[3] = 12;
    counts[17] = 0;
    // The stock goes into the battle's party list and not into party.ConsumableStock, so the test
    // can check that a load fills both.
    savedStock = scene->party->stock = battleStockOf(counts);
    scene->allies->escaped = 2;
    party.CharacterRoster[6][12] = -77;
    party.CharacterItems[8][9] = 150;
    battleSettings = {options[0], options[1], options[2], options[3]};
    // ASSERT_TRUE needs a function that returns void, which is why the results are handed to the
    // tests through members.
    ASSERT_TRUE(WriteSave(5));
    // The expected units and stock are taken from the written file itself, so the tests compare
    // the load with what the save holds.
    saved = readSaveImage(fileBytes(slotFile(5))).value();
    // From here the values the tests look at are put back to other ones. Without this a load that
    // restored nothing could still pass on leftovers.
    scene.reset();
    battleShared.scene = nullptr;
    newGameParty();
    worldPosition = {};
    story.scriptChoice = 0;
    treasures = {};
    stagesEntered = 1;
    battleSettings.reset();
    scene = rig.scene(1);
    // Cleared after the scene is built: on a second call in one test the hook from the first call
    // is still installed and may have recorded something.
    musicSwitch.reset();
    battleHost.setMusic = [this](bool on) { musicSwitch = on; };
  }
  SaveImage saved;
  BattleStock savedStock{};
  std::optional<bool> musicSwitch;
};

TEST_F(SavedBattle, ALoadRestoresEveryValueTheSaveCarries) {
  saveAndStartOver({1, 1, 0, 1});
  ReadSave(4, SaveRead::Full);
  EXPECT_EQ(slotSummaries[4], (SlotSummary{1, 6, 3, 1}));
  EXPECT_EQ(stagesEntered, 3);
  EXPECT_EQ(story.scriptChoice, 1);
  EXPECT_EQ(scene->map->scrollX, 200.25);
  EXPECT_EQ(scene->map->scrollY, 480);
  EXPECT_EQ(worldPosition.partyX, 640);
  EXPECT_EQ(worldPosition.partyY, 330);
  EXPECT_EQ(party.partyGold, 1234);
  EXPECT_EQ(scene->party->stock, savedStock);
  EXPECT_EQ(party.ConsumableStock, saved.stock);
  // The twelve entries not named are zero. 302 is too large for one byte, so a load that kept only
  // the low byte would give 46.
  EXPECT_EQ(treasures, (std::array<int32_t, 16>{1, 5, 5, 302}));
  EXPECT_EQ(party.CharacterRoster[6][12], -77);
  EXPECT_EQ(party.CharacterItems[8][9], 150);
  EXPECT_EQ(scene->allies->escaped, 2);
  // The units, in their saved order, each on its cell with its statistics.
  std::vector<Unit*> units;
  scene->party->forEach([&](Unit& u) { units.push_back(&u); });
  // Fatal on a mismatch, because the loop indexes saved.partyUnits by the position in the live
  // list.
  ASSERT_EQ(units.size(), saved.partyUnits.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    EXPECT_EQ(units[i]->character, saved.partyUnits[i].character);
    EXPECT_EQ(units[i]->col, saved.partyUnits[i].col);
    EXPECT_EQ(units[i]->stats, saved.partyUnits[i].stats);
  }
  ASSERT_FALSE(scene->enemies->empty());
  EXPECT_EQ(scene->enemies->first()->type, 12);
  EXPECT_EQ(scene->enemies->first()->cellX, 10);
  EXPECT_EQ(scene->enemies->first()->stats[enemy_stat::kMaxHp], 77);
  EXPECT_EQ(scene->enemies->first()->goalX, 9);
  ASSERT_FALSE(scene->allies->empty());
  EXPECT_EQ(scene->allies->first()->character, 30);
  EXPECT_EQ(scene->allies->first()->stats, saved.allies[0].stats);
}

TEST_F(SavedBattle, LoadedOptionsTakeEffectAsTheirButtonsDo) {
  struct Case {
    std::array<int, 4> options;  // music, sound, fast scrolling, direct drawing
    // What setMusic was last called with; nullopt means the load did not call it, as is expected
    // when the saved music option is on.
    std::optional<bool> musicSwitch;
  };
  const Case cases[] = {{{0, 0, 1, 0}, false}, {{1, 1, 0, 1}, std::nullopt}};
  for (const Case& c : cases) {
    saveAndStartOver(c.options);
    // Starts on, so the case with sound saved as 0 has to switch it off. With sound saved as 1 it
    // stays on only if a sound bank exists.
    soundEffects.soundEnabled = true;
    ReadSave(4, SaveRead::Full);
    EXPECT_EQ((std::array<int, 4>{battleSettings.music, battleSettings.soundEffects, battleSettings.fastScroll,
                                  battleSettings.directDrawing}),
              c.options);
    EXPECT_EQ(soundEffects.soundEnabled, c.options[1] != 0 && soundEffects.bank != nullptr);
    EXPECT_EQ(scene->screen().drawTarget,
              c.options[3] ? scene->screen().backBuffer.get() : scene->screen().workSurface.get());
    EXPECT_EQ(musicSwitch, c.musicSwitch);
    EXPECT_EQ(scene->map->scrollSpeed, 0.5);  // a battle starts slow whatever was saved
  }
}

TEST_F(SavedBattle, WithoutABattleOnlyTheSummaryAndTheStoryValuesLoad) {
  saveAndStartOver({1, 1, 0, 1});
  scene.reset();
  battleShared.scene = nullptr;
  ReadSave(4, SaveRead::Full);
  EXPECT_EQ(slotSummaries[4], (SlotSummary{1, 6, 3, 1}));
  EXPECT_EQ(stagesEntered, 3);
  EXPECT_EQ(story.scriptChoice, 1);
  // The file holds 1234 gold, the position (640, 330) and four treasures, yet without a scene
  // these keep their new-game values.
  EXPECT_EQ(party.partyGold, 0);
  EXPECT_EQ(worldPosition.partyX, 0);
  EXPECT_EQ(treasures, (std::array<int32_t, 16>{}));
}

}  // namespace
}  // namespace kestrel::testing
