// The rules of a script's sections: the map, the title card and its battle,
// the victory sections, the sections run at once and the next map.
#include <algorithm>
#include <array>

#include "script/lint_rules.h"
#include "story/script_codes.h"

namespace kestrel::script {

namespace {

namespace sc = script_code;

bool isPlacement(uint16_t code) { return code >= sc::kPlaceParty && code <= sc::kPlaceAlly; }

// The stages whose end rules can choose the alternative victory.
constexpr std::array<int, 8> kAltVictoryStages = {1, 4, 7, 20, 33, 40, 47, 81};

}  // namespace

// Codes without a handler, and bytes the other rules cannot read through.
void checkCodesKnown(LintContext& lint) {
  for (const ScriptItem& item : lint.listing.items) {
    if (item.kind == ScriptItem::Kind::bytes) {
      lint.warning(item, "`bytes` in the body: the checks cannot follow the codes in them");
    } else if (!isScriptCommand(item.code) && !isControlCode(item.code)) {
      lint.error(item, "code " + std::to_string(item.code) + " has no handler in the game");
    }
  }
  if (lint.listing.length || lint.listing.shortFile) lint.errorAtEnd("the header's length is not the body's size");
}

// A placement needs the map it stands on; a side script keeps stage 23's.
void checkMapFirst(LintContext& lint) {
  bool mapSeen = false;
  for (const ScriptItem* item : lint.codes()) {
    if (item->code == sc::kLoadMap) {
      if (lint.sideScript()) lint.error(*item, "a side script continues stage 23's battle: no `map`");
      mapSeen = true;
    } else if (isPlacement(item->code) && !mapSeen && !lint.sideScript()) {
      lint.error(*item, wordOf(item->code) + " before any `map`");
      mapSeen = true;  // once is enough
    }
  }
}

// Exactly one title card, and the battle it opens: in the title card state
// every command runs until a `battle`, and any other control code would
// leave that state.
void checkTitle(LintContext& lint) {
  const auto codes = lint.codes();
  int titles = 0;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i]->code != sc::kTitleCard) continue;
    ++titles;
    if (lint.sideScript()) {
      lint.error(*codes[i], "a side script continues stage 23's battle: no `title`");
      continue;
    }
    if (titles > 1) lint.error(*codes[i], "a second `title`");
    std::size_t next = i + 1;
    while (next < codes.size() && !isControlCode(codes[next]->code)) ++next;
    if (next == codes.size()) {
      lint.error(*codes[i], "`title` without a `battle` after it");
    } else if (codes[next]->code != sc::kBattle) {
      lint.error(*codes[next],
                 wordOf(codes[next]->code) + " between `title` (" + lineRef(*codes[i]) + ") and its `battle`");
    }
  }
  if (titles == 0 && !lint.sideScript()) lint.errorAtEnd("no `title`");
}

// A won battle skips forward to its victory section, so one must follow the
// last turn marker; the alternative one where the stage's rules can choose it.
void checkVictorySections(LintContext& lint) {
  const auto codes = lint.codes();
  std::size_t afterBattle = 0;
  for (std::size_t i = 0; i < codes.size(); ++i)
    if (codes[i]->code == sc::kBattle) afterBattle = i + 1;
  const auto found = [&](uint16_t code) {
    return std::any_of(codes.begin() + static_cast<std::ptrdiff_t>(afterBattle), codes.end(),
                       [code](const ScriptItem* item) { return item->code == code; });
  };
  if (!found(sc::kVictory)) lint.errorAtEnd("no `victory` section after the last `battle`");
  const bool altStage =
      std::find(kAltVictoryStages.begin(), kAltVictoryStages.end(), lint.options.stage) != kAltVictoryStages.end();
  if (altStage && !lint.sideScript() && !found(sc::kAltVictory))
    lint.errorAtEnd("stage " + std::to_string(lint.options.stage) +
                    " can end in its alternative victory: no `alt-victory` section after the last `battle`");
}

// The victory sections and the map after a next-map run in one frame up to
// their `run`: only commands may stand between.
void checkSectionsRunAtOnce(LintContext& lint) {
  const auto codes = lint.codes();
  bool skippingToMap = false;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const uint16_t code = codes[i]->code;
    if (code == sc::kNextMap) skippingToMap = true;
    const bool opens = code == sc::kVictory || code == sc::kAltVictory || (code == sc::kLoadMap && skippingToMap);
    if (!opens) continue;
    if (code == sc::kLoadMap) skippingToMap = false;
    std::size_t next = i + 1;
    while (next < codes.size() && isScriptCommand(codes[next]->code)) ++next;
    if (next == codes.size()) {
      lint.error(*codes[i], "the section run at once from " + wordOf(code) + " is not closed by `run`");
    } else if (codes[next]->code != sc::kRun) {
      lint.error(*codes[next], wordOf(codes[next]->code) + " inside the section run at once from " + wordOf(code) +
                                   " (" + lineRef(*codes[i]) + "): only commands up to its `run`");
    }
  }
}

// A next-map skips everything up to the next `map`.
void checkMapAfterNextMap(LintContext& lint) {
  const auto codes = lint.codes();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i]->code != sc::kNextMap) continue;
    const bool mapFollows = std::any_of(codes.begin() + static_cast<std::ptrdiff_t>(i) + 1, codes.end(),
                                        [](const ScriptItem* item) { return item->code == sc::kLoadMap; });
    if (!mapFollows) lint.error(*codes[i], "`next-map` without a `map` after it");
  }
}

}  // namespace kestrel::script
