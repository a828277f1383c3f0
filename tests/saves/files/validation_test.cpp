// A damaged save: every value the load holds to a range, poked into a small
// file, gives the damaged-file message and restores nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "platform/fatal_error.h"
#include "save_rig.h"

namespace kestrel::testing {
namespace {

// Where the reader found each row and record of a file.
std::map<std::string, std::size_t> offsetsOf(const std::vector<uint8_t>& bytes) {
  // Offsets are taken from the reader, because rows behind the unit lists move with the number of
  // units. Looking up an unknown name with at() throws, so a renamed row cannot silently poke the
  // wrong byte.
  std::map<std::string, std::size_t> at;
  const auto read = readSaveImage(bytes, [&](std::size_t offset, std::string_view name, std::string_view) {
    // The name is copied, as the view need not outlast the callback. emplace keeps the first
    // offset if a name comes twice.
    at.emplace(std::string(name), offset);
  });
  EXPECT_TRUE(read) << read.error().reason;
  return at;
}

// Writes the lowest byte first, so 208 becomes D0 00 00 00. The cast to unsigned makes the shift
// well defined for negatives: -1 gives four FF bytes.
void put32(std::vector<uint8_t>& b, std::size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i)
    b[at + static_cast<std::size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}
// memcpy copies the bit pattern, NaN included, and works at offsets that are not aligned for a
// double.
void putDouble(std::vector<uint8_t>& b, std::size_t at, double v) { std::memcpy(&b[at], &v, 8); }

class DamagedSave : public SaveRig {
 protected:
  // Loads the file into the running battle: the damaged message, the cause
  // in the detail, and not one unit restored.
  // No bytes: the file is missing.
  void expectDamaged(const std::optional<std::vector<uint8_t>>& bytes, const std::string& cause) {
    // File 4 is the slot that index 3 reads and whose summary is checked at the end.
    if (bytes) writeBytes(slotFile(4), *bytes);
    else std::filesystem::remove(slotFile(4));
    try {
      ReadSave(3, SaveRead::Full);
      // Records the failure without leaving, so the checks below still show what such a load
      // restored.
      ADD_FAILURE() << "loaded: " << cause;
    } catch (const FatalErrorExit& e) {
      EXPECT_STREQ(e.what(), kDamagedSaveText);
      EXPECT_NE(e.detail().find(slotFile(4).string()), std::string::npos) << e.detail();
      EXPECT_NE(e.detail().find(cause), std::string::npos) << e.detail();
    }
    // The scene is shared by the cases of a test, so a unit restored by one would also fail those
    // after it. Empty lists show that the file was refused before any unit was placed.
    EXPECT_TRUE(scene->party->empty());
    EXPECT_TRUE(scene->enemies->empty());
    EXPECT_TRUE(scene->allies->empty());
    // The slot counts as empty even when its four summary bytes are good and the damage lies in a
    // unit's record.
    EXPECT_EQ(slotSummaries[3], SlotSummary{});
  }
};

TEST_F(DamagedSave, OneChangedHpByteOfARecordIsDamage) {
  const auto good = bytesOf(fixedImage(1, 1, 1));
  const std::size_t record = offsetsOf(good).at("party unit 1 record");
  auto bytes = good;
  // A unit's statistics start 180 bytes into its record, four bytes each. This turns the hit
  // points from 40 into 41, which the record's own check then contradicts.
  bytes[record + 180 + 4 * stat::kHp] ^= 1;
  expectDamaged(bytes, "party unit 1 check hp");
}

TEST_F(DamagedSave, EachValueOutsideItsRangeIsDamage) {
  // One unit of each side, so there is a record of each kind to poke.
  const auto good = bytesOf(fixedImage(1, 1, 1));
  const auto at = offsetsOf(good);
  const std::size_t ally = at.at("allied unit 1 record"), unit = at.at("party unit 1 record"),
                    enemy = at.at("enemy 1 record");
  // NaN compares false with everything, so a range test that only asks whether a value is too low
  // or too high would let it through.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    // A part of the error's detail, not the whole text, so two cases may share one.
    const char* cause;
    std::function<void(std::vector<uint8_t>&)> poke;
  };
  // Bytes are poked in stored form, some with an offset added: a stock count plus 11, a treasure's
  // second byte plus 19 modulo 256, so 250 is written as 13. The scrollX limit is 17 columns of 56
  // less the 640 view, 312, and the case takes 312.5. A stock kinds value of 3 is in range but
  // disagrees with the four kinds the image holds.
  const Case cases[] = {
      {"stage 0 has no record", [](auto& b) { b[0] = 7; }},
      {"stage 56 has no record", [](auto& b) { b[0] = 56 + 7; }},
      {"turn 0", [](auto& b) { b[1] = 3; }},
      {"choice 3", [](auto& b) { b[3] = 3; }},
      {"scrollX", [&](auto& b) { putDouble(b, 4, nan); }},
      {"scrollX", [&](auto& b) { putDouble(b, 4, 17 * 56 - 640 + 0.5); }},
      {"scrollY", [&](auto& b) { putDouble(b, 12, -1); }},
      {"partyX", [](auto& b) { b[24] = 5, b[25] = 0; }},
      {"partyY", [](auto& b) { b[26] = 3, b[27] = 0xC0; }},
      {"count 100 is above 99", [](auto& b) { b[29] = 100 + 11; }},
      {"stock kinds", [&](auto& b) { b[at.at("stock kinds")] = 21; }},
      {"stock kinds", [&](auto& b) { b[at.at("stock kinds")] = 3; }},
      {"party unit count", [&](auto& b) { b[at.at("party unit count")] = 11; }},
      {"count 6 is above 5", [&](auto& b) { b[at.at("treasures[0]")] = 0, b[at.at("treasures[0]") + 456] = 25; }},
      {"item 250", [&](auto& b) { b[at.at("treasures[3]")] = 1, b[at.at("treasures[3]") + 456] = 250 + 19 - 256; }},
      {"item 208", [&](auto& b) { b[at.at("CharacterItems[0][0]") + 1] = 208; }},
      {"character 10", [&](auto& b) { b[unit + 12] = 10; }},
      {"facing 5", [&](auto& b) { b[unit + 89] = 5; }},
      {"status 6", [&](auto& b) { b[unit + 91] = 6; }},
      {"cell (17, 1) is off the map", [&](auto& b) { put32(b, unit + 112, 17); }},
      {"slot 1: item 208", [&](auto& b) { put32(b, unit + 180 + 4 * stat::kWeapon, 208); }},
      {"chosen item -1", [&](auto& b) { put32(b, unit + 180 + 4 * stat::kChosenItem, -1); }},
      {"spell count 12", [&](auto& b) { put32(b, unit + 180 + 4 * stat::kSpellCount, 12); }},
      {"not the end mark", [&](auto& b) { put32(b, unit + 180, 5); }},
      {"type 91", [&](auto& b) { b[ally + 12] = 91; }},
      {"state 22", [&](auto& b) { b[ally + 88] = 22; }},
      {"exit (0, 20)", [&](auto& b) { put32(b, ally + 132, 20); }},
      {"animation rate", [&](auto& b) { putDouble(b, ally + 72, 2); }},
      {"done clock", [&](auto& b) { putDouble(b, ally + 104, std::numeric_limits<double>::infinity()); }},
      {"type 91", [&](auto& b) { b[enemy + 8] = 91; }},
      {"facing 0", [&](auto& b) { b[enemy + 73] = 0; }},
      {"goal (40, 0)", [&](auto& b) { put32(b, enemy + 104, 40); }},
      {"animation clock", [&](auto& b) { putDouble(b, enemy + 48, nan); }},
      {"spell 58", [&](auto& b) { put32(b, enemy + 156, 58); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cause);
    // A new copy for each case, so the cause reported comes from this poke alone.
    auto bytes = good;
    c.poke(bytes);
    expectDamaged(bytes, c.cause);
  }
}

TEST_F(DamagedSave, AnEmptyACutAndAMissingFileAreDamage) {
  // An empty vector writes a file of no bytes, unlike nullopt below, which removes the file.
  expectDamaged(std::vector<uint8_t>{}, "offset 0");
  const auto whole = bytesOf(fixedImage(0, 0, 0));
  // Needs an image longer than 700 bytes even without units, or the end iterator would lie outside
  // the vector.
  expectDamaged(std::vector<uint8_t>(whole.begin(), whole.begin() + 700), "left");
  expectDamaged(std::nullopt, "no such file");
}

}  // namespace
}  // namespace kestrel::testing
