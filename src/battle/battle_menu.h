#pragma once

// The player's whole interface to a battle besides clicks on units: the
// cursor with its edge-scroll shapes, the phase banners, the small and large
// information boxes, the main menu with its system submenu, the command menu
// a unit opens after moving with its spell and item lists, the map overview,
// the party roster, the conditions window, the settings, the quit dialog,
// the save and load hand-over and the reward message box. Its update runs
// first in every battle frame and returns the scene state; its draw runs
// last, over everything. It also owns the turn's phase changes.

#include <cstdint>
#include <memory>

#include "media/sprite.h"
#include "rules/enemy_record.h"
#include "rules/unit_record.h"

namespace kestrel {

class BattleScene;

// Menu states (`state`).
namespace menu_state {
inline constexpr uint8_t kInactive = 0;
inline constexpr uint8_t kIdle = 1;
inline constexpr uint8_t kOrderRunning = 2;
inline constexpr uint8_t kMainMenu = 3;
inline constexpr uint8_t kOverview = 4;
inline constexpr uint8_t kRoster = 5;
inline constexpr uint8_t kCommandMenu = 7;
inline constexpr uint8_t kBanner = 8;
inline constexpr uint8_t kConditions = 11;
inline constexpr uint8_t kSave = 17;
inline constexpr uint8_t kLoad = 18;
inline constexpr uint8_t kSettings = 19;
inline constexpr uint8_t kQuit = 20;
}  // namespace menu_state

// Cursor shapes (`cursorShape`): frame n of the cursor picture.
namespace cursor_shape {
inline constexpr int kArrow = 0;
inline constexpr int kOverMenu = 1;
inline constexpr int kOverCommand = 2;
inline constexpr int kScrollUp = 3;
inline constexpr int kScrollDown = 4;
inline constexpr int kScrollLeft = 5;
inline constexpr int kScrollRight = 6;
inline constexpr int kWaiting = 7;
}  // namespace cursor_shape

// Hit-test results of the menus and lists.
namespace menu_entry {
inline constexpr int kEndTurn = 10;
inline constexpr int kConditions = 11;
inline constexpr int kCharacter = 12;
inline constexpr int kOverview = 13;
inline constexpr int kRoster = 14;
inline constexpr int kSystem = 15;
inline constexpr int kSave = 17;
inline constexpr int kLoad = 18;
inline constexpr int kSettings = 19;
inline constexpr int kQuit = 20;
inline constexpr int kStay = 22;
inline constexpr int kAttack = 23;
inline constexpr int kMagic = 24;
inline constexpr int kItem = 25;
inline constexpr int kFirstSpell = 27;  // the first known spell
inline constexpr int kFirstItem = 28;   // the first stocked item
}  // namespace menu_entry

// The menu's sounds.
namespace menu_sound {
inline constexpr int kOpen = 63;
inline constexpr int kMoveOnto = 38;
inline constexpr int kChoose = 37;
inline constexpr int kRefused = 62;
inline constexpr int kLevelUp = 60;
}  // namespace menu_sound

// The entry of a vertical list of `entries` rows of 21 pixels whose first
// row starts at (x, y), `width` wide, under the point (px, py): base + 1 for
// the first row, 0 outside the list (and always 0 for a list without rows).
int listEntryAt(int px, int py, int x, int y, int entries, int width, int base);

class BattleMenu {
 public:
  // Loads the pictures (each failure fatal with its message) and the
  // portraits; the menu starts inactive at turn 1.
  explicit BattleMenu(BattleScene& scene);
  ~BattleMenu();
  BattleMenu(const BattleMenu&) = delete;
  BattleMenu& operator=(const BattleMenu&) = delete;

  // The scene state for this frame.
  int8_t update(int8_t sceneState);
  void draw();
  // The command menu of a unit that has moved (or was clicked on its cell).
  void openCommandMenu(Unit* unit);
  // The main menu at the cursor.
  void openMainMenu();
  // The reward message box, kinds 1 to 7.
  void showMessage(int kind, int a, int b, int c, int d);
  // Where the level-up label shows when the box's bar reaches 100.
  void levelUpAt(int x, int y);
  // Ends the current phase.
  void nextPhase();
  // Closes the small and the large information box.
  void closeBoxes();
  // The game's save screen is open over the battle (menu states 17, 18).
  bool saveScreenOpen = false;
  // Lets go of every unit: nobody is ordered, selected or acting, no box is
  // shown and the banner's timer starts again.
  void releaseUnits();
  // A decided stage: the units let go and the menu idle on the map.
  void reset();
  // A unit or enemy leaves the battle: the menu keeps no reference to it.
  void forgetUnit(const Unit* unit);
  void forgetEnemy(const EnemyUnit* enemy);

  // The entry under the cursor in each menu and list (0: none). The main
  // and command menus answer their sticky entry (15, 24, 25) while the
  // cursor is on its submenu, and remember the sticky entry hovered.
  int mainMenuEntry();
  int submenuEntry() const;
  int commandEntry();
  int spellEntry() const;
  int itemEntry() const;
  // Whether the opening animation has finished (entries can be chosen).
  bool fullyOpen() const;
  // The map overview's rectangle for the running stage's map.
  void openOverview();
  // The message box's EXP bar (0..100) at its time.
  double messageBarValue() const;
  // The reward box's clock and its drawing, and the cursor: the menu's draw
  // runs them, and so do the full-screen transitions, which draw no menu.
  void advanceMessage();
  void drawMessage(Surface& target);
  void drawCursor(Surface& target);

  // Pictures, in the order they load.
  Sprite cursorPicture;
  Sprite popupPicture;
  Sprite bannerPicture;
  Sprite magicListPicture;
  Sprite enemyBoxPicture;
  Sprite unitBoxPicture;
  Sprite itemListPicture;
  Sprite messagePicture;
  Sprite quitPicture;
  Sprite settingsPicture;
  Sprite conditionPicture;
  std::unique_ptr<Sprite> portraits;

  int cursorShape = 0;
  int cursorX = 300;
  int cursorY = 240;
  int turn = 1;
  int turnEvents = 0;
  uint8_t messageKind = 0;
  int messageTime = 0;
  int holdTime = 0;
  int mainMenuX = 0, mainMenuY = 0;
  int submenuX = 0, submenuY = 0;
  int commandMenuX = 0, commandMenuY = 0;
  int spellListX = 0, spellListY = 0;
  int itemListX = 0, itemListY = 0;
  int overviewX = 0, overviewY = 0, overviewWidth = 0, overviewHeight = 0;
  double overviewScale = 0;
  uint8_t state = menu_state::kInactive;
  uint8_t stickyEntry = 0;
  Unit* orderUnit = nullptr;
  Unit* hoverUnit = nullptr;
  EnemyUnit* hoverEnemy = nullptr;
  Unit* clickedAlly = nullptr;
  EnemyUnit* clickedEnemy = nullptr;

  // Working values of the menus and boxes.
  int hoverTimer = 0;    // ms the cursor has rested (the small box)
  int bannerTimer = 0;   // ms the phase banner has shown
  double openClock = 0;  // the opening animation of the main or command menu
  int openAnchorX = 0, openAnchorY = 0;
  int hoveredEntry = 0;   // the entry or button under the cursor last frame
  int stockedKinds = 0;   // item kinds with a count, as the command menu counts them
  double pulseClock = 5;  // the overview rectangle's pulsing colour, 5..30
  double pulseRate = 0.05;
  // The reward message box.
  int messageA = 0, messageB = 0, messageC = 0, messageD = 0;
  double messageBar = 0;
  int rewardItems[3] = {-1, -1, -1};
  int levelUpX = 0, levelUpY = 0;
  bool levelUpPending = false;

 private:
  // --- update (menu_update.cpp and the files of each state) ---
  int moveCursor();
  int idleUpdate(int r);
  void showHoverBox();
  void mapClicks();
  int orderRunningUpdate(int r);
  int mainMenuUpdate();
  int chooseMainEntry(int entry);
  void commandMenuUpdate();
  bool giveOrder(int entry);
  void cancelMove();
  void bannerUpdate();
  bool closeOnRightClick();
  // --- draw ---
  void drawMainMenu(Surface& target);
  void drawCommandMenu(Surface& target);
  bool drawOpening(Surface& target, int top, int height, int flipBelow);
  void drawMenuPicture(Surface& target, int x, int y, int top, int height, int entryX, int entryY, int lit);
  void drawSpellList(Surface& target, int lit);
  void drawItemList(Surface& target, int lit);
  void noteHovered(int entry);
  void drawOverview(Surface& target);
  void drawRoster(Surface& target);
  void drawConditions(Surface& target);
  void drawSettings(Surface& target);
  void settingsClick(int button);
  void drawQuit(Surface& target);
  void runSaveScreen();
  void drawSmallBox(Surface& target);
  void drawUnitCard(Surface& target, int x, int y, const Unit& unit, bool lit);
  void drawEnemyCard(Surface& target, int x, int y, const EnemyUnit& enemy);
  void drawLargeBox(Surface& target);
  void drawStatusIcon(Surface& target, int x, int y, int status);
  void drawPortrait(Surface& target, int x, int y, int type);
  void drawBanner(Surface& target);
  void endEnemyPhase();
  void drawExperience(Surface& target, int x, int y);
  void drawItemLine(Surface& target, int x, int y, int item);

  BattleScene& scene_;
};

}  // namespace kestrel
