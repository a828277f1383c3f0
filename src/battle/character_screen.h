#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "battle/charinfo_layout.h"
#include "media/sprite.h"

namespace kestrel {

class BattleScene;
class Surface;
struct Unit;

// The button of a column under (x, y): k (1..count) when the point lies
// within the column's width, within count pitches below its top and no
// further than the button's height into its pitch; 0 otherwise.
int columnButtonAt(const charinfo_layout::Column& column, int x, int y);
// The left-hand button under (x, y): pages 1..5, 6 the exit button (right
// of x 334 and below y 417), 0 none.
int pageButtonAt(int x, int y);

// Draws `value` in the digit glyphs of ".\hinfo\h-button.pxr" at (x, y):
// the mark first when asked for (a negative value forces the minus and
// draws its magnitude), then one to three digits ending flush; 1000 and
// more show their last three digits.
void drawPanelNumber(Surface& target, const Sprite& glyphs, int x, int y, int value, int mark);

// The character information and equipment screen (scene state 20): the
// party overview, one character's person, outfit, skills and the party's
// tools, with item moves between slots, characters and the bin.
class CharacterScreen {
 public:
  // Loads every picture of the screen and the portraits of the stage.
  explicit CharacterScreen(BattleScene& scene);
  ~CharacterScreen();
  CharacterScreen(const CharacterScreen&) = delete;
  CharacterScreen& operator=(const CharacterScreen&) = delete;

  // From the main menu's character entry: copies the party and opens on
  // the overview; false (scene state back to 0) when no one is present.
  bool openCharInfo();
  // One frame while the scene state is 20.
  void update();
  void draw();
  // equipItem moved an item of `character`: the copy follows.
  void slotsChanged(int character, const std::array<int32_t, 10>& slots);

  // What the screen copies of each character when it opens.
  struct Character {
    bool present = false;
    int hp = 0, mp = 0, move = 0, attack = 0, defence = 0, intellect = 0, resistance = 0, agility = 0;
    int attackBonus = 0, defenceBonus = 0, intellectBonus = 0, resistanceBonus = 0, agilityBonus = 0;
    int maxHp = 0, maxMp = 0;
    int hpPercent = 0, mpPercent = 0;
    int exp = 0, level = 0;
    std::array<int32_t, 10> slots{};  // weapon, armour, two accessories, six bag places
    std::array<int, 10> spells{};
    int spellCount = 0;
    const char* name = "";
    const char* className = "";
    const char* race = "";
    const char* description = "";
  };

  // Pictures.
  Sprite backPicture;                 // ".\hinfo\h-back.pxr", opaque
  Sprite boxPicture;                  // ".\hinfo\h1-box.pxr"
  Sprite personPicture;               // ".\hinfo\h2-person.pxr"
  Sprite outfitPicture;               // ".\hinfo\h3-outfit.pxr"
  Sprite skillPicture;                // ".\hinfo\h4-skill.pxr"
  Sprite toolPicture;                 // ".\hinfo\h5-tool.pxr"
  Sprite buttonPicture;               // ".\hinfo\h-button.pxr": lit buttons, digits, marks
  Sprite exitPicture;                 // ".\hinfo\h-exit.pxr"
  Sprite itemIcons;                   // ".\hinfo\itm.pxr": item n's 34 x 34 icon
  std::unique_ptr<Sprite> portraits;  // ten 197 x 402 portraits

  int page = 1;          // 1 overview, 2 person, 3 outfit, 4 skills, 5 tools, 6 leaving
  int hoverButton = 0;   // left-hand button under the cursor, 6 exit
  int hover = 0;         // element under the cursor on the page
  int selectedSlot = 0;  // 1..10 on the outfit page
  int dialog = 0;        // 1 give, 2 confirm a discard, 3 refusal message
  int current = 0;       // the character shown
  int cursorX = 320, cursorY = 240;
  int battleCursorX = 0, battleCursorY = 0;
  std::array<Character, 10> characters{};
  int presentCount = 0;
  int toolFirst = 0, toolCount = 0;
  int dialogTimer = 0;  // ms of the refusal message; the scroll arrows' repeat
  int pickTimer = 0;    // ms since the selected slot was picked (the double click)

 private:
  void copyUnit(const Unit& unit);
  void moveCursor();
  void updateHover();
  void pageButtons();
  void portraitClick();
  void overviewClick();
  void outfitUpdate();
  void outfitClick(int element);
  void pickSlot(int slot);
  void equipSelected();
  void bagSelected();
  void giveTo(int receiver);
  void discardSelected();
  void refuse();
  void toolsUpdate();
  void scrollTools(int step);
  void leave();

  int overviewAt(int x, int y) const;
  int outfitAt(int x, int y) const;
  int spellAt(int x, int y) const;
  int toolAt(int x, int y) const;
  int selectedItem() const;
  int presentAt(int index) const;
  int stockedId(int row) const;
  int countStocked() const;

  void drawButtons(Surface& target);
  void drawOverview(Surface& target);
  void drawPerson(Surface& target);
  void drawOutfit(Surface& target);
  void drawItemDetails(Surface& target, int item);
  void drawDialog(Surface& target);
  void drawSkills(Surface& target);
  void drawTools(Surface& target);
  void drawCursor(Surface& target);
  void drawPortrait(Surface& target);
  void blit(Surface& target, int x, int y, const Sprite& picture, const Rect* source, bool keyed);
  void number(Surface& target, int x, int y, int value, int mark = charinfo_layout::mark::kNone);

  BattleScene& scene_;
};

}  // namespace kestrel
