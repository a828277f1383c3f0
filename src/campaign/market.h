#pragma once

// The camp before certain stages: the party's status, the shop of weapons,
// armour and accessories with each character's outfit, and the shop of the
// shared consumables. It works on copies of the party and writes the gold
// and the item slots back when it ends.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "media/screen.h"
#include "media/sprite.h"
#include "rules/consumable_stock.h"
#include "rules/equipment_stock.h"
#include "rules/item_table.h"
#include "rules/market_table.h"
#include "rules/party.h"

namespace kestrel {

class Input;

// What the camp asks of the program around it; the shell fills it before a
// camp is made.
struct MarketHost {
  Input* input = nullptr;
  // The player left: the game goes on to the world map (the shell's state 10).
  std::function<void()> openWorldMap;
  // The camp's music, started when a camp opens (track 3).
  std::function<void(int track)> startMusic;

  void reset() { *this = MarketHost{}; }
};

extern MarketHost marketHost;

// The input clock every camp waits on before it takes a click: it grows by
// the frame's time x 0.005, or by 0.75 after a frame of more than 150 ms,
// and is held at 5. It starts at 0 with the program and is not reset between
// camps, so only the first camp waits.
struct MarketClock {
  double inputDelay = 0.0;

  void reset() { *this = MarketClock{}; }
};

extern MarketClock marketClock;

// One step of a camp clock; true once it has reached 5.
bool StepCampClock(double& clock, int32_t frameDeltaMs);

// The tables a camp reads: the game's own, or a test's rows.
struct CampTables {
  const MarketTableData* market = &MarketTable;
  const std::array<EquipmentStockRow, kCampCount>* equipment = &EquipmentStock;
  const std::array<ConsumableStockRow, kCampCount>* consumables = &ConsumableStockList;
  std::array<int32_t, kItemCount> prices = itemPrices();

  static constexpr std::array<int32_t, kItemCount> itemPrices() {
    std::array<int32_t, kItemCount> p{};
    for (int i = 0; i < kItemCount; ++i) p[static_cast<std::size_t>(i)] = ItemTable[static_cast<std::size_t>(i)].price;
    return p;
  }
};

namespace market_mode {
inline constexpr int kWelcome = 0;
inline constexpr int kStatus = 2;
inline constexpr int kEquipment = 3;
inline constexpr int kItems = 4;
inline constexpr int kLeave = 5;
}  // namespace market_mode

namespace market_selection {
inline constexpr int kNone = 0;
inline constexpr int kShopEquipment = 1;
inline constexpr int kShopItem = 2;
inline constexpr int kOwnedItem = 3;
inline constexpr int kWornSlot = 4;
inline constexpr int kBagSlot = 5;
}  // namespace market_selection

class Market {
 public:
  // The camp before `stage`, drawn into `screen`'s draw target; a stage
  // without a camp loads nothing (campNumber 30).
  Market(int stage, Screen& screen, const CampTables& tables = CampTables{});
  // Writes the gold and the item slots back unless there was no camp.
  ~Market();
  Market(const Market&) = delete;
  Market& operator=(const Market&) = delete;

  // One frame of the mouse.
  void input(int32_t frameDeltaMs);
  // One frame of the screen.
  void draw(int32_t frameDeltaMs);

  // The n-th character with the party (0-based), -1 past the last.
  int partyMember(int n) const;
  // The character whose outfit the equipment mode shows.
  int selectedCharacter() const { return partyMember(characterIndex); }
  // Level, maximum HP and MP, and the five fighting values with their
  // equipment bonus, as the status mode shows them.
  std::array<int, 8> shownValues(int character) const;
  // The entries of this camp's shop lists.
  std::span<const int32_t> equipmentEntries() const;
  std::span<const int32_t> consumableEntries() const;
  // The consumable ids in stock, in id order.
  int ownedCount() const;
  int ownedItem(int row) const;

  int mode = market_mode::kWelcome;
  int hover = 1;
  int campNumber = kNoCamp;

  std::unique_ptr<Sprite> mBack;
  std::unique_ptr<Sprite> mPt;
  std::unique_ptr<Sprite> mRes;
  std::unique_ptr<Sprite> mPlayer;
  std::unique_ptr<Sprite> mGtext;
  std::unique_ptr<Sprite> mItem;
  std::unique_ptr<Sprite> mTmp;
  std::unique_ptr<Sprite> mTmp2;
  std::unique_ptr<Sprite> mTmp3;

  int cursorX = 320;
  int cursorY = 240;
  int sliding = 0;
  double slideLevel = 1.0;  // where a slide starts the cross-fade clock
  double slideRate = 0.3;
  double welcomeClock = 0.0;  // the welcome panels' own one-second wait
  int welcomeFading = 0;      // the welcome panels' fade has begun

  int selection = market_selection::kNone;
  int shopRow = 0;         // index into the shop list shown
  int characterIndex = 0;  // the n-th character with the party
  int selectedSlot = 0;    // 0..3 worn, 0..5 bag
  bool slotMenu = false;
  bool giving = false;
  int ownedRow = 0;
  int shopScroll = 0;
  int ownedScroll = 0;
  int partyCount = 0;

  // The working copies.
  int32_t gold = 0;
  std::array<ItemSlots, 10> items{};
  std::array<CharacterRecord, 10> roster{};
  std::array<std::array<int32_t, 5>, 10> bonus{};

  // The double click: ms left of the window the last click opened.
  int32_t clickWindow = 0;

 private:
  void loadPictures(int stage);
  void startSlide(int newMode);
  void composePanel(Surface& target, int forMode);
  bool modeButtons(bool clicked);
  bool doubleClick(bool clicked, int32_t frameDeltaMs);

  void equipmentInput(bool clicked, bool twice);
  void itemsInput(bool clicked, bool twice);
  void tabClicked(int n);
  void slotMenuChoice(int row);
  bool scrollClicked(const Rect& track, int& scroll, int entries, int visible, int top);

 public:
  // The shop's and the outfit's operations, on the working copies.
  bool buyEquipment(int entry);
  bool takeOff(int character, int slot);
  bool equipFromBag(int character, int bagSlot);
  bool give(int giver, bool worn, int slot, int receiver);
  void sellWorn(int character, int slot);
  void sellBag(int character, int bagSlot);
  bool buyConsumable(int entry);
  void sellConsumable(int row);
  // An item's price; an id outside the item table is worth nothing.
  int price(int item) const {
    return item >= 0 && item < kItemCount ? tables_.prices[static_cast<std::size_t>(item)] : 0;
  }

 private:
  void drawWelcome(Surface& target, int32_t frameDeltaMs);
  void drawButtons(Surface& target);
  void drawShopList(Surface& target, std::span<const int32_t> entries);
  void drawItemInfo(Surface& target, int item);
  void drawEquipment(Surface& target);
  void drawCharacterPanel(Surface& target);
  void drawItems(Surface& target);
  void drawStatus(Surface& target);
  void drawKnob(Surface& target, const Rect& track, int scroll, int entries, int visible);
  int selectedItem() const;
  std::array<int, 5> valuesWith(int character, int item) const;

  Screen& screen_;
  CampTables tables_;
};

// The worn slot (0 weapon, 1 armour, 2 or 3 the first empty accessory slot)
// an item goes to on this character, -1 when the character may not wear it.
// Fighting clothes fit everyone.
int wornSlotFor(int character, int item, const ItemSlots& slots);

// The camp's numbers: every digit, right-aligned so that the last digit
// ends where DrawNumber's would (x + 18), a minus before a negative value.
void DrawCampNumber(Surface& target, int x, int y, int value, int colour);

}  // namespace kestrel
