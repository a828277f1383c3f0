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
};

extern std::array<SlotSummary, 7> slotSummaries;

enum class SaveRead { Summary, Full };

// Slot index 0..6: its summary, or (full) the whole saved game into the live
// game and the running battle scene.
void ReadSave(int slotIndex, SaveRead mode);
// Slot 1..7: the live game written; false when it was refused (a value the
// file cannot hold) and nothing was written.
bool WriteSave(int slot);

}  // namespace kestrel
