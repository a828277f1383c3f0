#pragma once

#include <array>
#include <cstdint>

namespace kestrel {

// What the load screen lists of each of the seven slots: the stage (0: an
// empty slot), the battle's turn, the stages entered and the stage-23 answer.
struct SlotSummary {
  int32_t stage = 0;
  int32_t turn = 0;
  int32_t stagesEntered = 0;
  int32_t choice = 0;

  friend bool operator==(const SlotSummary&, const SlotSummary&) = default;
};

extern std::array<SlotSummary, 7> slotSummaries;

enum class SaveRead { Summary, Full };

// What a save takes from the game above the saves and a load gives back:
// the game's stage, the stages entered and the stage's hidden treasures,
// which the shell keeps. The shell points these at its own record before a
// save or a load; a load without them restores nothing of the shell's.
struct SaveHost {
  int32_t* stage = nullptr;
  int32_t* stagesEntered = nullptr;
  std::array<int32_t, 16>* treasures = nullptr;

  void reset() { *this = SaveHost{}; }
};

extern SaveHost saveHost;

// The damaged-file message, and the message of a save that could not be
// written.
inline constexpr const char* kDamagedSaveText = "세이브화일이 훼손되었습니다.";
inline constexpr const char* kCannotSaveText = "cannot open file for saving.";

// Slot index 0..6: its summary, or (full) the whole saved game into the live
// game and the running battle scene. A full load reads and checks the whole
// file before anything of it is taken; a damaged or missing file is fatal
// with the damaged-file message and a line naming the file and the cause.
void ReadSave(int slotIndex, SaveRead mode);
// Slot 1..7: the live game written; false when it was refused (a value the
// file cannot hold) and nothing was written. A file that cannot be written
// is fatal ("cannot open file for saving.") and leaves the old file and the
// summary as they were.
bool WriteSave(int slot);

// The save host, the save folder and the file calls back to their start
// (the process reset; the summaries are the saves' own reset's).
void resetSaveFiles();

}  // namespace kestrel
