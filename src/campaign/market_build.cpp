// Making and ending a camp: the working copies of the party, the equipment
// bonuses, the pictures, and the write-back of the gold and the item slots.
#include <algorithm>
#include <string>

#include "battle/script_link.h"
#include "campaign/market.h"
#include "campaign/market_layout.h"
#include "platform/fatal_error.h"

namespace kestrel {

MarketHost marketHost;
MarketClock marketClock;

namespace {
namespace L = market_layout;

// The kinds from here to kLastWornEffect map onto bonus[0] to bonus[4] by subtracting 14, so an
// effect of kind 16 lands in bonus[2].
constexpr int kFirstWornEffect = 14;  // attack; 15 defence ... 18 agility
constexpr int kLastWornEffect = 18;
constexpr double kClockFull = 5.0;

std::unique_ptr<Sprite> picture(const L::CampPicture& p, bool keyed) {
  return std::make_unique<Sprite>(p.name, 0, 0, p.width, p.height, 0, keyed ? 1 : 0);
}

void require(Sprite& s, const L::CampPicture& p, std::string_view message) {
  s.requireSize(p.width, p.height);
  if (!s.sp_surface) FatalError(message, s.failure);
}
void require(const std::unique_ptr<Sprite>& s, const L::CampPicture& p, std::string_view message) {
  require(*s, p, message);
}

// The portraits: the late sheet in the late story; before stage 61 the
// early one; from stage 61 the early one with character 2's later look
// (plain and lit columns) copied over from the late sheet.
std::unique_ptr<Sprite> loadPortraits(int stage) {
  const bool late = story.lateStory;
  auto sheet = picture(late ? L::kLatePlayer : L::kPlayer, true);
  require(*sheet, late ? L::kLatePlayer : L::kPlayer, "mPlayer Surface creat faild.");
  if (late || stage < L::kLateLookStage) return sheet;
  const auto later = picture(L::kLatePlayer, true);
  require(later, L::kLatePlayer, "Temp Surface creat faild.");
  // Both columns are copied without the colour key, so the later look's background pixels also
  // replace the early ones and no edge of the old portrait shows through.
  for (bool lit : {false, true}) {
    const Rect r = L::portrait(L::kLateLookCharacter, lit);
    sheet->sp_surface->bltFast(r.left, r.top, *later->sp_surface, &r, false);
  }
  return sheet;
}
}  // namespace

// The call that reaches 5 already returns true. Frames of 16 ms add 0.08 each, so the 63rd call is
// the first true one. A frame over 150 ms counts as 150 (0.75), so even a stalled program needs
// seven calls.
bool StepCampClock(double& clock, int32_t frameDeltaMs) {
  if (clock >= kClockFull) {
    clock = kClockFull;
    return true;
  }
  clock += frameDeltaMs > 150 ? 0.75 : frameDeltaMs * 0.005;
  if (clock < kClockFull) return false;
  clock = kClockFull;
  return true;
}

Market::Market(int stage, Screen& screen, const CampTables& tables) : screen_(screen), tables_(tables) {
  // The index found here also picks the row of the party flags and of both stock tables. Without a
  // match campNumber stays kNoCamp, and the constructor stops before it copies or loads anything.
  for (int c = 0; c < kCampCount; ++c)
    if (tables_.market->campStages[static_cast<std::size_t>(c)] == stage) campNumber = c;
  if (campNumber == kNoCamp) return;
  roster = party.CharacterRoster;
  items = party.CharacterItems;
  const auto& flags = tables_.market->partyFlags[static_cast<std::size_t>(campNumber)];
  for (std::size_t c = 0; c < 10; ++c) {
    // Who is present comes from the camp's table and not from the party's own record. Only the
    // roster copy is changed, and the destructor does not write the roster back.
    roster[c][record::kJoined] = flags[c];
    bonus[c] = {};
    // Only the four worn slots count towards the bonus. It is summed once, here; later changes of
    // outfit go through applyWorn into the roster copy, so adding them to bonus as well would
    // count them twice.
    for (std::size_t s = 0; s < 4; ++s) {
      const int item = items[c][s];
      if (item <= 0 || item >= kItemCount) continue;
      const ItemInfo& info = ItemTable[static_cast<std::size_t>(item)];
      for (int e = 0; e < 2; ++e) {
        const ItemEffectPair& pair = info.effects[static_cast<std::size_t>(e)];
        if (pair.kind >= kFirstWornEffect && pair.kind <= kLastWornEffect)
          bonus[c][static_cast<std::size_t>(pair.kind - kFirstWornEffect)] += pair.value;
      }
    }
    // Counts by the same non-zero flag that partyMember tests, so partyMember(n) is valid for n
    // from 0 to partyCount - 1.
    partyCount += flags[c] != 0 ? 1 : 0;
  }
  gold = party.partyGold;
  sliding = 1;
  loadPictures(stage);
  if (marketHost.startMusic) marketHost.startMusic(3);
}

void Market::loadPictures(int stage) {
  mBack = picture(L::kBack, false);
  require(mBack, L::kBack, "Market->>mBack");
  mPt = picture(L::kCursor, true);
  require(mPt, L::kCursor, "Market->>mPt");
  mRes = picture(L::kRes, true);
  require(mRes, L::kRes, "Market->>mRes");
  mPlayer = loadPortraits(stage);
  mGtext = picture(L::kText, true);
  require(mGtext, L::kText, "Market->>mGtext");
  mItem = picture(L::kItems, true);
  require(mItem, L::kItems, "Market->>mItem");
  // Loading the background again gives a surface of the full panel size to compose on; mTmp2 is
  // painted over below as the picture the welcome fade ends on.
  mTmp = picture(L::kBack, false);
  require(mTmp, L::kBack, "Market->>mTmp");
  mTmp2 = picture(L::kBack, false);
  require(mTmp2, L::kBack, "Market->>mTmp2");
  mTmp3 = picture(L::kBack, false);
  require(mTmp3, L::kBack, "Market->>mTmp3");
  // The welcome slide runs from the bare camp to the camp with its panels.
  composePanel(*mTmp2->sp_surface, market_mode::kWelcome);
}

Market::~Market() {
  // Without a camp the working copies were never filled, so writing them back would wipe the
  // party's gold and items.
  if (campNumber == kNoCamp) return;
  party.partyGold = gold;
  party.CharacterItems = items;
}

// n drops only at characters who are present. With flags 1, 0, 1, partyMember(1) passes character
// 0 (n becomes 0), skips 1 and returns 2.
int Market::partyMember(int n) const {
  if (campNumber == kNoCamp || n < 0) return -1;
  for (int c = 0; c < 10; ++c)
    if (roster[static_cast<std::size_t>(c)][record::kJoined] != 0 && n-- == 0) return c;
  return -1;
}

// The character must be a valid roster index; the -1 of partyMember has to be caught by the
// caller.
std::array<int, 8> Market::shownValues(int character) const {
  const auto& r = roster[static_cast<std::size_t>(character)];
  const auto& b = bonus[static_cast<std::size_t>(character)];
  return {r[record::kLevel],
          r[record::kMaxHp],
          r[record::kMaxMp],
          r[record::kAttack] + b[0],
          r[record::kDefence] + b[1],
          r[record::kIntellect] + b[2],
          r[record::kResistance] + b[3],
          r[record::kAgility] + b[4]};
}

std::span<const int32_t> Market::equipmentEntries() const {
  if (campNumber == kNoCamp) return {};
  const EquipmentStockRow& row = (*tables_.equipment)[static_cast<std::size_t>(campNumber)];
  // The row's first number is its count and the entries follow it. The clamp keeps the span inside
  // the row even when the count is wrong.
  const int count = std::clamp(row[0], 0, kEquipmentStockWidth - 1);
  return std::span<const int32_t>(row).subspan(1, static_cast<std::size_t>(count));
}

std::span<const int32_t> Market::consumableEntries() const {
  if (campNumber == kNoCamp) return {};
  const ConsumableStockRow& row = (*tables_.consumables)[static_cast<std::size_t>(campNumber)];
  const int count = std::clamp(row[0], 0, kConsumableStockWidth - 1);
  return std::span<const int32_t>(row).subspan(1, static_cast<std::size_t>(count));
}

// The consumables have no working copy: this reads the party's stock directly, so a change there
// shows at once.
int Market::ownedCount() const {
  return static_cast<int>(
      std::count_if(party.ConsumableStock.begin(), party.ConsumableStock.end(), [](int32_t n) { return n > 0; }));
}

// Rows are numbered over the ids in stock. With only ids 2 and 5 held, row 1 is id 5; once id 2
// runs out, id 5 becomes row 0.
int Market::ownedItem(int row) const {
  for (int id = 0; id < 20; ++id)
    if (party.ConsumableStock[static_cast<std::size_t>(id)] > 0 && row-- == 0) return id;
  return -1;
}

}  // namespace kestrel
