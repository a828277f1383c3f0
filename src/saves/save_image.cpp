// The saved game's file read into an image and made from one, row by row in
// the file's order.
#include "saves/save_image.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "map/stage_map.h"
#include "map/stage_map_table.h"
#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "rules/item_table.h"
#include "rules/record_layout.h"
#include "rules/stage_table.h"
#include "saves/save_layout.h"
#include "saves/save_record_checks.h"

namespace kestrel {

namespace {

namespace L = save_layout;

// The visible area in pixels; cameraAxis takes it from the map's size to find the furthest scroll.
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// Adds modulo 256, and subOffset undoes it. With an offset of 10, 250 is stored as 260 & 0xFF = 4,
// and (4 - 10) & 0xFF gives 250 again. Values outside 0..255 do not survive the trip, so the
// writer checks ranges before it calls this.
uint8_t addOffset(int value, int offset) { return static_cast<uint8_t>((value + offset) & 0xFF); }
int subOffset(uint8_t stored, int offset) { return (stored - offset) & 0xFF; }

// A stage of the stage table with a map of the stage map table: a load
// needs both, the battle and the camera's limits.
bool stageHasMap(int stage) {
  // The size test must come before the table is indexed, as the last condition reads the row.
  return isStageNumber(stage) && stage < static_cast<int>(StageMapTable.size()) &&
         StageMapTable[static_cast<std::size_t>(stage)].isStage();
}

MapSize mapOf(int stage) {
  // The index is not checked here: call this only for a stage that stageHasMap has accepted.
  const StageMapRow& row = StageMapTable[static_cast<std::size_t>(stage)];
  return {row.width, row.height};
}

std::string text(int64_t v) { return std::to_string(v); }

// A value out of its range, named with the offset of the row that holds it.
tl::unexpected<Error> badValue(std::size_t offset, std::string_view what, const std::string& why) {
  return fail(std::string(what) + " at offset " + text(static_cast<int64_t>(offset)) + ": " + why);
}

// Reader and writer both take their list of checked statistics from here, so the number of check
// bytes around a record agrees on both sides. Changing a list changes the file's layout.
const std::span<const int> sectionStats(L::Section section) {
  if (section == L::Section::Party) return L::kPartySectionStats;
  return L::kShortSectionStats;
}

const char* sectionName(L::Section section) {
  switch (section) {
    case L::Section::Allied: return "allied unit";
    case L::Section::Party: return "party unit";
    default: return "enemy";
  }
}

// The same statistic may lie at different indexes in the two record types. This pair of overloads
// hides that from the unit templates.
int statOf(const Unit& u, const L::CheckedStat& s) { return u.stats[static_cast<std::size_t>(s.unitIndex)]; }
int statOf(const EnemyUnit& e, const L::CheckedStat& s) { return e.stats[static_cast<std::size_t>(s.enemyIndex)]; }

// The two readers differ only in what they return, which cannot select an overload. The pointer's
// type does that; it is passed as null and never followed.
Result<Unit> readRecord(std::span<const uint8_t> bytes, const Unit*) { return readUnitRecord(bytes); }
Result<EnemyUnit> readRecord(std::span<const uint8_t> bytes, const EnemyUnit*) { return readEnemyRecord(bytes); }
Result<void> checkRecord(const Unit& u, L::Section section, MapSize map) {
  return section == L::Section::Party ? checkPartyRecord(u, map) : checkAlliedRecord(u, map);
}
// The section is not needed for an enemy, but the parameter lets the unit template make one call
// for both record types.
Result<void> checkRecord(const EnemyUnit& e, L::Section, MapSize map) { return checkEnemyRecord(e, map); }

// Reads the rows in the file's order, checking each value as it is taken.
class ImageReader {
 public:
  ImageReader(std::span<const uint8_t> bytes, const SaveNote& note) : in_(bytes), note_(note) {}

  // The order of these calls is the file format, and ImageWriter::write must keep the same one.
  // Some steps also need earlier ones: summary sets the map size that the camera and unit checks
  // use, the gold is joined only after its bytes 0, 2, 1 and 3 have been met, and the treasures
  // only after both halves. The first failure ends the read, and the half-filled image is dropped.
  Result<SaveImage> read() {
    KESTREL_TRY(summary());
    KESTREL_TRY(cameraAndOptions());
    KESTREL_TRY(worldPosition());
    KESTREL_TRY(goldByte(0));
    KESTREL_TRY(stockGroup("stock group A", L::kStockA, L::kStockAOffset));
    KESTREL_TRY(units(image_.allies, L::Section::Allied, L::kMaxUnitsInList));
    KESTREL_TRY(goldByte(2));
    KESTREL_TRY(stockGroup("stock group B", L::kStockB, L::kStockBOffset));
    KESTREL_TRY(treasureHalves(true));
    KESTREL_TRY(rosterRows(0));
    KESTREL_TRY(treasureHalves(false));
    KESTREL_TRY(itemRows(0));
    KESTREL_TRY(units(image_.partyUnits, L::Section::Party, L::kMaxPartyUnits));
    KESTREL_TRY(goldByte(1));
    KESTREL_TRY(stockGroup("stock group C", L::kStockC, L::kStockCOffset));
    KESTREL_TRY(rosterRows(L::kRowsInFirstOrder));
    KESTREL_TRY(itemRows(L::kRowsInFirstOrder));
    KESTREL_TRY(units(image_.enemies, L::Section::Enemy, L::kMaxUnitsInList));
    KESTREL_TRY(goldByte(3));
    KESTREL_TRY(goldAndKinds());
    KESTREL_TRY(treasureBlock());
    KESTREL_ASSIGN_OR_RETURN(image_.escaped, byte("allied units escaped"));
    noteValue(in_.offset() - 1, "allied units escaped", image_.escaped);
    return image_;
  }

 private:
  void noteValue(std::size_t at, std::string_view name, int64_t v) {
    // Calling an empty std::function throws, and the note is empty by default, so it is tested
    // first.
    if (note_) note_(at, name, text(v));
  }
  void noteText(std::size_t at, std::string_view name, std::string_view v) {
    if (note_) note_(at, name, v);
  }

  Result<uint8_t> byte(std::string_view what) { return in_.u8(what); }

  // The number is the byte's place in the value, 0 being the lowest, not its turn in the file. The
  // bytes wait in gold_ until goldAndKinds joins them.
  Result<void> goldByte(std::size_t n) {
    const std::string name = "partyGold byte " + text(static_cast<int64_t>(n));
    KESTREL_ASSIGN_OR_RETURN(gold_[n], byte(name));
    // The byte has already been read, so its own offset is one behind the reader's position.
    noteValue(in_.offset() - 1, name, gold_[n]);
    return {};
  }

  Result<void> summary() {
    // All four bytes are read before the first is judged, so a file that ends inside the summary
    // is refused as too short, not for its stage.
    KESTREL_ASSIGN_OR_RETURN(const uint8_t stage, byte("stage"));
    KESTREL_ASSIGN_OR_RETURN(const uint8_t turn, byte("turn"));
    KESTREL_ASSIGN_OR_RETURN(const uint8_t entered, byte("stages entered"));
    KESTREL_ASSIGN_OR_RETURN(const uint8_t choice, byte("choice"));
    SlotSummary& s = image_.summary;
    s = {subOffset(stage, L::kStageOffset), subOffset(turn, L::kTurnOffset),
         subOffset(entered, L::kStagesEnteredOffset), choice};
    // Here and in the rows below a value is noted before it is checked, so the notes also show the
    // value that caused a refusal.
    noteValue(0, "stage", s.stage);
    if (!stageHasMap(s.stage)) return badValue(0, "stage", "stage " + text(s.stage) + " has no record");
    noteValue(1, "turn", s.turn);
    if (s.turn == 0) return badValue(1, "turn", "turn 0");
    noteValue(2, "stagesEntered", s.stagesEntered);
    noteValue(3, "choice", s.choice);
    if (s.choice > L::kMaxChoice) return badValue(3, "choice", "choice " + text(s.choice) + " is above 2");
    // Only now is the stage known to have a map. The camera limits and the unit checks that follow
    // depend on this size.
    map_ = mapOf(s.stage);
    return {};
  }

  Result<void> cameraAxis(double& value, const char* what, int cells, int cellSize, int screen) {
    const std::size_t at = in_.offset();
    KESTREL_ASSIGN_OR_RETURN(value, in_.f64(what));
    noteText(at, what, std::to_string(value));
    // The furthest scroll still fills the screen with map: a map 800 pixels wide on the 640 pixel
    // screen allows 0..160. A map smaller than the screen would give a negative limit, so it is
    // held at 0 and only 0 is accepted.
    const int highest = std::max(0, cells * cellSize - screen);
    // The test for a finite value is needed for NaN, which is neither below 0 nor above the limit
    // and would pass the other two.
    if (!std::isfinite(value) || value < 0 || value > highest)
      return badValue(at, what, std::to_string(value) + " is not in 0.." + text(highest));
    return {};
  }

  Result<void> cameraAndOptions() {
    KESTREL_TRY(cameraAxis(image_.scrollX, "scrollX", map_.width, kCellWidth, kScreenWidth));
    KESTREL_TRY(cameraAxis(image_.scrollY, "scrollY", map_.height, kCellHeight, kScreenHeight));
    static constexpr const char* kNames[4] = {"music", "soundEffects", "fastScroll", "directDrawing"};
    for (std::size_t i = 0; i < 4; ++i) {
      KESTREL_ASSIGN_OR_RETURN(const uint8_t b, byte(kNames[i]));
      // Every byte other than 0 counts as on and is stored as 1, so an odd value here is no reason
      // to refuse the file.
      image_.options[i] = b != 0 ? 1 : 0;
      noteValue(in_.offset() - 1, kNames[i], image_.options[i]);
    }
    return {};
  }

  Result<void> worldPosition() {
    const std::size_t at = in_.offset();
    KESTREL_ASSIGN_OR_RETURN(const uint8_t xHigh, byte("partyX high byte"));
    KESTREL_ASSIGN_OR_RETURN(const uint8_t xLow, byte("partyX low byte"));
    KESTREL_ASSIGN_OR_RETURN(const uint8_t yHigh, byte("partyY high byte"));
    KESTREL_ASSIGN_OR_RETURN(const uint8_t yLow, byte("partyY low byte"));
    // The high byte comes first: 4 and 255 give 4 * 256 + 255 = 1279, the largest partyX accepted.
    // The y pair starts two bytes further on, hence at + 2 below.
    image_.partyX = xHigh * 256 + xLow;
    image_.partyY = yHigh * 256 + yLow;
    noteValue(at, "partyX", image_.partyX);
    if (image_.partyX > L::kMaxPartyX) return badValue(at, "partyX", text(image_.partyX) + " is above 1279");
    noteValue(at + 2, "partyY", image_.partyY);
    if (image_.partyY > L::kMaxPartyY) return badValue(at + 2, "partyY", text(image_.partyY) + " is above 959");
    return {};
  }

  Result<void> stockGroup(const char* what, std::span<const int> entries, int offset) {
    for (const int entry : entries) {
      const std::size_t at = in_.offset();
      const std::string name = std::string(what) + " stock[" + text(entry) + "]";
      KESTREL_ASSIGN_OR_RETURN(const uint8_t b, byte(name));
      // A stored byte below the offset wraps round to a large count: with an offset of 10, byte 5
      // gives 251, which the limit of 99 then refuses. No separate test for a negative count is
      // needed.
      const int count = subOffset(b, offset);
      image_.stock[static_cast<std::size_t>(entry)] = count;
      noteValue(at, name, count);
      if (count > L::kMaxStockCount) return badValue(at, name, "count " + text(count) + " is above 99");
    }
    return {};
  }

  // A unit section: the leading check bytes, the record, the trailing ones;
  // then every verified statistic against its pair and the record's ranges.
  template <typename Record>
  Result<void> units(std::vector<Record>& list, L::Section section, int most) {
    const std::size_t countAt = in_.offset();
    const std::string countName = std::string(sectionName(section)) + " count";
    KESTREL_ASSIGN_OR_RETURN(const uint8_t count, byte(countName));
    noteValue(countAt, countName, count);
    if (count > most) return badValue(countAt, countName, text(count) + " is above " + text(most));
    // Units are numbered from 1 in the notes and error messages. A count of 0 reads no records and
    // leaves the list empty.
    for (int i = 0; i < count; ++i) KESTREL_TRY(unit(list, section, i + 1));
    return {};
  }

  template <typename Record>
  Result<void> unit(std::vector<Record>& list, L::Section section, int number) {
    const std::string name = std::string(sectionName(section)) + " " + text(number);
    const std::span<const int> stats = sectionStats(section);
    // Around the record lie two runs of check bytes. The leading run has one byte for each checked
    // statistic, the low byte of its value plus offset. The trailing run has the high bytes, one
    // fewer, because the first statistic is kept in a single byte.
    KESTREL_ASSIGN_OR_RETURN(const auto lead, in_.bytes(stats.size(), name + " leading check bytes"));
    const std::size_t recordAt = in_.offset();
    const std::size_t recordSize = section == L::Section::Enemy ? kEnemyRecordSize : kUnitRecordSize;
    KESTREL_ASSIGN_OR_RETURN(const auto recordBytes, in_.bytes(recordSize, name + " record"));
    KESTREL_ASSIGN_OR_RETURN(const auto trail, in_.bytes(stats.size() - 1, name + " trailing check bytes"));
    KESTREL_ASSIGN_OR_RETURN(Record record, readRecord(recordBytes, static_cast<const Record*>(nullptr)));
    noteText(recordAt, name + " record", "");
    for (std::size_t k = 0; k < stats.size(); ++k) {
      const L::CheckedStat& s = L::kCheckedStats[static_cast<std::size_t>(stats[k])];
      const int64_t value = statOf(record, s);
      // Points at the statistic's leading byte: that run ends where the record begins, so entry k
      // lies stats.size() - k bytes before it.
      const std::size_t at = recordAt - stats.size() + k;
      const std::string check = name + " check " + s.name;
      // The first statistic has only its leading byte, so its sum must also stay within 0..255, or
      // a wrapped byte would match. With an offset of 10, byte 4 decodes to 250, but 250 + 10 =
      // 260 is refused. The others compare the whole sum: trailing byte 1 and leading byte 44 make
      // 300. The trailing index is k - 1 because the first statistic has no entry there.
      const bool ok = k == 0 ? subOffset(lead[0], s.offset) == value && value + s.offset <= 255 && value + s.offset >= 0
                             : trail[k - 1] * 256 + lead[k] == value + s.offset;
      if (!ok) {
        noteText(at, check, "fails");
        return badValue(at, check, std::string(s.name) + " " + text(value) + " does not match its check bytes");
      }
      noteText(at, check, "ok");
    }
    // The check bytes only show that the record agrees with itself; this tests its values against
    // the rules and the stage's map. The unit's name and offset are put before the cause, so the
    // message tells which record failed.
    KESTREL_TRY(checkRecord(record, section, map_).map_error([&](const Error& e) {
      return Error{name + " record at offset " + text(static_cast<int64_t>(recordAt)) + ": " + e.reason};
    }));
    // Reached only when every check has passed, so the list never holds a refused record.
    list.push_back(record);
    return {};
  }

  Result<void> treasureHalves(bool high) {
    // The high bytes of all words come first and the low bytes later, with roster rows between
    // them. A word therefore cannot be judged here and waits for treasureBlock.
    auto& halves = high ? treasureHigh_ : treasureLow_;
    for (int w = 0; w < L::kTreasureWords; ++w) {
      const std::string name = std::string("treasure ") + text(w) + (high ? " high byte" : " low byte");
      // Both offsets are kept, the high byte's in place 0 and the low byte's in place 1, because
      // the reader has moved on by the time a word is found to be bad.
      treasureAt_[static_cast<std::size_t>(w)][high ? 0 : 1] = in_.offset();
      KESTREL_ASSIGN_OR_RETURN(halves[static_cast<std::size_t>(w)], byte(name));
    }
    return {};
  }

  Result<int32_t> value32(const std::string& name, const std::array<int, 4>& order) {
    KESTREL_ASSIGN_OR_RETURN(const auto b, in_.bytes(4, name));
    uint32_t u = 0;
    // order[i] tells which byte of the value the i-th byte of the file is. With the order 0, 1, 2,
    // 3 the bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513; with 3, 2, 1, 0 they give 0x01020000. The
    // shifts are done unsigned so that the top byte may set the sign bit.
    for (std::size_t i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b[i]) << (8 * order[i]);
    return static_cast<int32_t>(u);
  }

  // The byte order goes by the row's place in the table, not by its place in the file. The
  // writer's rows() makes the same choice from its first row, so the two must change together.
  const std::array<int, 4>& orderOf(int row) { return row < L::kRowsInFirstOrder ? L::kFirstOrder : L::kSecondOrder; }

  Result<void> rosterRows(int first) {
    // Each call reads one block of rows; the file holds the blocks apart, and read() passes the
    // row at which each begins.
    for (int row = first; row < first + L::kRowsInFirstOrder; ++row)
      for (int v = 0; v < L::kRosterValues; ++v) {
        const std::size_t at = in_.offset();
        const std::string name = "CharacterRoster[" + text(row) + "][" + text(v) + "]";
        KESTREL_ASSIGN_OR_RETURN(const int32_t value, value32(name, orderOf(row)));
        image_.roster[static_cast<std::size_t>(row)][static_cast<std::size_t>(v)] = value;
        noteValue(at, name, value);
      }
    return {};
  }

  Result<void> itemRows(int first) {
    for (int row = first; row < first + L::kRowsInFirstOrder; ++row)
      for (int v = 0; v < L::kItemValues; ++v) {
        const std::size_t at = in_.offset();
        const std::string name = "CharacterItems[" + text(row) + "][" + text(v) + "]";
        KESTREL_ASSIGN_OR_RETURN(const int32_t item, value32(name, orderOf(row)));
        image_.items[static_cast<std::size_t>(row)][static_cast<std::size_t>(v)] = item;
        noteValue(at, name, item);
        // Both ends are tested because the value is a signed 32-bit number: a set top bit would
        // make it negative.
        if (item < 0 || item >= kItemCount) return badValue(at, name, "item " + text(item) + " is outside 0..207");
      }
    return {};
  }

  Result<void> goldAndKinds() {
    uint32_t gold = 0;
    // Joins the four bytes by their place: 1, 2, 0, 0 give 513. It must run after the last
    // goldByte call, since a byte not yet read would count as 0.
    for (std::size_t n = 0; n < 4; ++n) gold |= static_cast<uint32_t>(gold_[n]) << (8 * n);
    image_.gold = static_cast<int32_t>(gold);
    noteValue(in_.offset() - 1, "partyGold", image_.gold);
    const std::size_t at = in_.offset();
    KESTREL_ASSIGN_OR_RETURN(const uint8_t kinds, byte("stock kinds"));
    image_.stockKinds = kinds;
    noteValue(at, "stock kinds", kinds);
    if (kinds > L::kMaxStockKinds) return badValue(at, "stock kinds", text(kinds) + " is above 20");
    // The stored number of kinds has to equal the counts that are not 0, so this can only run
    // after all three stock groups are in. Three counts of 5, 1 and 99 with the rest 0 need a
    // stored 3.
    int held = 0;
    for (const int32_t c : image_.stock) held += c != 0 ? 1 : 0;
    if (kinds != held)
      return badValue(at, "stock kinds", text(kinds) + " kinds but " + text(held) + " counts are not 0");
    return {};
  }

  // The treasure words, once both halves are read: a count of at most five
  // entries, each item an item of the tables or gold.
  Result<void> treasureBlock() {
    for (std::size_t w = 0; w < L::kTreasureWords; ++w) {
      // The stored word is the value plus the offset, so the offset comes off after the halves are
      // joined, not from each byte.
      image_.treasures[w] = treasureHigh_[w] * 256 + treasureLow_[w] - L::kTreasureOffset;
      noteValue(treasureAt_[w][0], "treasures[" + text(static_cast<int64_t>(w)) + "]", image_.treasures[w]);
    }
    const int count = image_.treasures[0];
    // This limit also keeps the loop inside the array: entries have their item at words 3, 6, 9,
    // 12 and 15, and a sixth would need word 18 of 16.
    if (count > L::kMaxTreasures)
      return badValue(treasureAt_[0][0], "treasures[0]", "count " + text(count) + " is above 5");
    for (int i = 0; i < count; ++i) {
      const std::size_t w = static_cast<std::size_t>(3 + 3 * i);
      const int item = image_.treasures[w];
      // Item numbers and gold leave a gap between them, and only a number in that gap is refused.
      // Entries beyond the count are not looked at.
      if (item >= L::kFirstNonItem && item < L::kFirstGold)
        return badValue(treasureAt_[w][0], "treasures[" + text(static_cast<int64_t>(w)) + "]",
                        "item " + text(item) + " is neither an item nor gold");
    }
    return {};
  }

  ByteReader in_;
  // A reference, not a copy: the caller's function must outlive the reader. readSaveImage uses the
  // reader within its own call, so its default argument lives long enough.
  const SaveNote& note_;
  SaveImage image_;
  MapSize map_;
  std::array<uint8_t, 4> gold_{};
  std::array<uint8_t, L::kTreasureWords> treasureHigh_{};
  std::array<uint8_t, L::kTreasureWords> treasureLow_{};
  std::array<std::array<std::size_t, 2>, L::kTreasureWords> treasureAt_{};
};

// --- writing ---

Result<void> fits(bool ok, const std::string& why) {
  if (ok) return {};
  return fail(why);
}

class ImageWriter {
 public:
  explicit ImageWriter(const SaveImage& image) : image_(image) {}

  // Writes the rows in the order ImageReader::read takes them. The range tests come before the
  // casts, which would cut a value silently: turn 256 would become 0 before its offset is added.
  // The bytes leave only through the return at the end, so a failure halfway hands out nothing.
  Result<std::vector<uint8_t>> write() {
    const SlotSummary& s = image_.summary;
    KESTREL_TRY(fits(stageHasMap(s.stage), "stage " + text(s.stage) + " has no record"));
    KESTREL_TRY(fits(s.turn >= 1 && s.turn <= 255, "turn " + text(s.turn) + " is outside 1..255"));
    KESTREL_TRY(fits(s.stagesEntered >= 0 && s.stagesEntered <= 255,
                     "stagesEntered " + text(s.stagesEntered) + " is outside 0..255"));
    KESTREL_TRY(fits(s.choice >= 0 && s.choice <= L::kMaxChoice, "choice " + text(s.choice) + " is outside 0..2"));
    KESTREL_TRY(fits(image_.partyX >= 0 && image_.partyY >= 0, "the world position is negative"));
    KESTREL_TRY(
        fits(image_.escaped >= 0 && image_.escaped <= 255, "escaped " + text(image_.escaped) + " is outside 0..255"));
    KESTREL_TRY(fits(image_.stockKinds >= 0 && image_.stockKinds <= 255, "stock kinds outside 0..255"));
    // Unsigned, so that the shifts below give the plain bytes of a negative amount too, which the
    // reader's cast turns back into the same number.
    const auto gold = static_cast<uint32_t>(image_.gold);
    out_.u8(addOffset(s.stage, L::kStageOffset)).u8(addOffset(s.turn, L::kTurnOffset));
    out_.u8(addOffset(s.stagesEntered, L::kStagesEnteredOffset)).u8(static_cast<uint8_t>(s.choice));
    out_.f64(image_.scrollX).f64(image_.scrollY);
    for (const int o : image_.options) out_.u8(o != 0 ? 1 : 0);
    out_.u8(static_cast<uint8_t>(image_.partyX >> 8)).u8(static_cast<uint8_t>(image_.partyX & 0xFF));
    out_.u8(static_cast<uint8_t>(image_.partyY >> 8)).u8(static_cast<uint8_t>(image_.partyY & 0xFF));
    out_.u8(static_cast<uint8_t>(gold));
    KESTREL_TRY(stockGroup(L::kStockA, L::kStockAOffset));
    KESTREL_TRY(units(image_.allies, L::Section::Allied));
    out_.u8(static_cast<uint8_t>(gold >> 16));
    KESTREL_TRY(stockGroup(L::kStockB, L::kStockBOffset));
    // All the sums are made and checked before the first half is written, as both loops below take
    // their bytes from them.
    KESTREL_TRY(treasureSums());
    for (const int sum : treasureSums_) out_.u8(static_cast<uint8_t>(sum >> 8));
    rows(image_.roster, 0);
    for (const int sum : treasureSums_) out_.u8(static_cast<uint8_t>(sum & 0xFF));
    rows(image_.items, 0);
    KESTREL_TRY(units(image_.partyUnits, L::Section::Party));
    out_.u8(static_cast<uint8_t>(gold >> 8));
    KESTREL_TRY(stockGroup(L::kStockC, L::kStockCOffset));
    rows(image_.roster, L::kRowsInFirstOrder);
    rows(image_.items, L::kRowsInFirstOrder);
    KESTREL_TRY(units(image_.enemies, L::Section::Enemy));
    out_.u8(static_cast<uint8_t>(gold >> 24));
    out_.u8(static_cast<uint8_t>(image_.stockKinds));
    out_.u8(static_cast<uint8_t>(image_.escaped));
    // Hands the buffer over, so a writer is good for one write() only.
    return std::move(out_).take();
  }

 private:
  Result<void> stockGroup(std::span<const int> entries, int offset) {
    for (const int e : entries) {
      const int count = image_.stock[static_cast<std::size_t>(e)];
      // Without this test a count such as 256 would be stored as the same byte as 0 and load back
      // as another number.
      KESTREL_TRY(fits(count >= 0 && count <= L::kMaxStockCount,
                       "stock[" + text(e) + "] count " + text(count) + " is outside 0..99"));
      out_.u8(addOffset(count, offset));
    }
    return {};
  }

  template <typename Record>
  Result<void> units(const std::vector<Record>& list, L::Section section) {
    // The limit here is what the count byte can hold, for all three sections. The lower limit for
    // party units is applied when writeSaveImage reads the bytes back.
    KESTREL_TRY(fits(list.size() <= L::kMaxUnitsInList, std::string(sectionName(section)) + " list of " +
                                                            text(static_cast<int64_t>(list.size())) +
                                                            " units is above 255"));
    out_.u8(static_cast<uint8_t>(list.size()));
    for (const Record& r : list) KESTREL_TRY(unit(r, section));
    return {};
  }

  template <typename Record>
  Result<void> unit(const Record& record, L::Section section) {
    const std::span<const int> stats = sectionStats(section);
    std::vector<int64_t> sums;
    for (const int index : stats) {
      const L::CheckedStat& s = L::kCheckedStats[static_cast<std::size_t>(index)];
      // Summed in 64 bits, so a statistic near the end of the int range cannot overflow before it
      // is tested.
      const int64_t sum = int64_t{statOf(record, s)} + s.offset;
      // A level is read back mod 256 from one byte: it lies in 0..255 - k.
      const int64_t lowest = index == 0 ? s.offset : 0;
      // The first statistic has one check byte, the others two. A sum of 300 is therefore refused
      // for the first and accepted for the rest.
      const int64_t highest = index == 0 ? 255 : 65535;
      KESTREL_TRY(fits(sum >= lowest && sum <= highest, std::string(sectionName(section)) + " " + s.name + " " +
                                                            text(statOf(record, s)) + " does not fit its check bytes"));
      sums.push_back(sum);
    }
    // The low bytes go before the record and the high bytes after it: a sum of 300 leaves 44 here
    // and 1 in the trailing run. The loop behind the record starts at 1 because the first
    // statistic's sum already fits its leading byte.
    for (const int64_t sum : sums) out_.u8(static_cast<uint8_t>(sum & 0xFF));
    // Decided at compile time, so each version of the template contains only the call that takes
    // its own record type.
    if constexpr (std::is_same_v<Record, Unit>) out_.bytes(writeUnitRecord(record));
    else out_.bytes(writeEnemyRecord(record));
    for (std::size_t k = 1; k < sums.size(); ++k) out_.u8(static_cast<uint8_t>(sums[k] >> 8));
    return {};
  }

  Result<void> treasureSums() {
    for (std::size_t w = 0; w < L::kTreasureWords; ++w) {
      // The offset lets a word be somewhat negative and still be stored in two unsigned bytes, as
      // long as the sum is not below 0. The sum is formed in 64 bits so that a large word cannot
      // overflow first.
      const int64_t sum = int64_t{image_.treasures[w]} + L::kTreasureOffset;
      KESTREL_TRY(fits(sum >= 0 && sum <= 65535, "treasures[" + text(static_cast<int64_t>(w)) + "] " +
                                                     text(image_.treasures[w]) + " does not fit its two bytes"));
      treasureSums_[w] = static_cast<int>(sum);
    }
    return {};
  }

  template <std::size_t N>
  void rows(const std::array<std::array<int32_t, N>, 10>& table, int first) {
    // One order serves the whole call, so a block must not run across the border between the two
    // orders; write() starts one at row 0 and one at the border.
    const auto& order = first < L::kRowsInFirstOrder ? L::kFirstOrder : L::kSecondOrder;
    for (int row = first; row < first + L::kRowsInFirstOrder; ++row)
      for (const int32_t v : table[static_cast<std::size_t>(row)]) {
        const auto u = static_cast<uint32_t>(v);
        // The reverse of value32: each step writes the byte that the order names, so 513 in the
        // order 0, 1, 2, 3 goes out as 1, 2, 0, 0. No range is tested here; a bad item number is
        // caught when the bytes are read back.
        for (const int n : order) out_.u8(static_cast<uint8_t>(u >> (8 * n)));
      }
  }

  // Not a copy: the image has to outlive the writer, which writeSaveImage ensures by using it
  // within one expression.
  const SaveImage& image_;
  ByteWriter out_;
  std::array<int, L::kTreasureWords> treasureSums_{};
};

}  // namespace

Result<SaveImage> readSaveImage(std::span<const uint8_t> bytes, const SaveNote& note) {
  return ImageReader(bytes, note).read();
}

Result<SlotSummary> readSaveSummary(std::span<const uint8_t> bytes) {
  // The length is tested first because the bytes are then taken by index, without a reader to
  // guard the end.
  if (bytes.size() < L::kSummarySize) return fail("the file is shorter than its summary");
  const SlotSummary s{subOffset(bytes[0], L::kStageOffset), subOffset(bytes[1], L::kTurnOffset),
                      subOffset(bytes[2], L::kStagesEnteredOffset), bytes[3]};
  // Only the summary is judged, so a slot can be listed although a later row would make the full
  // load refuse the file.
  if (!stageHasMap(s.stage)) return fail("stage " + text(s.stage) + " has no record");
  if (s.turn == 0) return fail("turn 0");
  return s;
}

// The writer tests only what its bytes can hold. Reading the result back applies the rules it
// leaves out, such as the camera limits, the item numbers, the number of party units and the match
// between the stock kinds and the counts. A new check in the reader therefore also decides what
// can be saved.
Result<std::vector<uint8_t>> writeSaveImage(const SaveImage& image) {
  KESTREL_ASSIGN_OR_RETURN(std::vector<uint8_t> bytes, ImageWriter(image).write());
  // What the load would refuse is not written: a save must load.
  KESTREL_TRY(readSaveImage(bytes).map_error([](const Error& e) { return e.within("the load would refuse it"); }));
  return bytes;
}

}  // namespace kestrel
