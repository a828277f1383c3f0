// The saved games: a stand-in until they are built.
#include "saves/save_files.h"

namespace kestrel {

std::array<SlotSummary, 7> slotSummaries{};

void ReadSave(int, SaveRead) {}
bool WriteSave(int) { return false; }

}  // namespace kestrel
