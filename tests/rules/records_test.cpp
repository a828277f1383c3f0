// The unit records' save layouts: 408 and 288 bytes, one table, every field
// back as it went in, pointers as zero.
#include <gtest/gtest.h>

#include <cstring>

#include "rules/record_layout.h"

namespace kestrel {
namespace {

// Pins the byte layouts of the two records from three sides. The field tables are walked to show
// that their entries follow one another without overlap and end at the record size. A filled unit
// and a filled enemy are then written, read back, compared and written again, and chosen values
// are looked up at literal offsets in the bytes. The offset checks matter because a reader and
// writer that share a mistake would still round-trip. The helpers here touch no shared state, so
// the tests can run in any order.
template <std::size_t N>
void expectSoundTable(const std::array<FieldSlot, N>& table, std::size_t size) {
  std::size_t end = 0;
  // The walk relies on the table being in ascending offset order. An offset beyond the running end
  // is accepted, which leaves room for alignment gaps.
  for (const FieldSlot& f : table) {
    SCOPED_TRACE(std::string(f.name));
    EXPECT_GE(f.offset, end) << "overlaps the field before";
    // A width of 0 is tested as 1, since a remainder by zero is undefined.
    EXPECT_EQ(f.offset % (f.width == 0 ? 1 : f.width), 0u) << "misaligned";
    // The width is widened before the multiplication: a field at offset 8, 8 wide and 2 long moves
    // the end to 24.
    end = f.offset + std::size_t{f.width} * f.count;
  }
  // Equality, not at most: spare bytes at the tail need a table entry of their own.
  EXPECT_EQ(end, size);
}

TEST(RecordLayout, TablesCoverTheRecordSizes) {
  expectSoundTable(UnitLayout, kUnitRecordSize);
  expectSoundTable(EnemyLayout, kEnemyRecordSize);
  // Literal sizes, so changing a size constant together with its table still fails here.
  EXPECT_EQ(writeUnitRecord(Unit{}).size(), 408u);
  EXPECT_EQ(writeEnemyRecord(EnemyUnit{}).size(), 288u);
}

// The top byte is cast before its shift, because a uint8_t promotes to int and a value of 128 or
// more shifted by 24 would not fit. The bytes 20, 0, 0, 0 give 20.
uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

// Gives the fields non-default values, with neighbours mostly different, so that a dropped or
// swapped field shows.
Unit everyFieldSet() {
  Unit u;
  // Static, because the returned unit still points at it after this function ends.
  static Unit other;
  u.next = u.prev = &other;
  u.picture = reinterpret_cast<Sprite*>(&other);
  u.character = 7;
  u.name = u.className = u.race = u.description = "x";
  u.x = 1.25, u.y = -2.5, u.vx = 0.15, u.vy = -0.15, u.animClock = 3.75, u.animSpeed = 0.006, u.lift = 40;
  u.state = 11, u.facing = 2, u.restFacing = 3, u.status = 4;
  u.statusClock = 5.5, u.doneClock = 6.5;
  u.col = 12, u.row = 13, u.destCol = 14, u.destRow = 15, u.turnCol = 16, u.turnRow = 17;
  u.frameWidth = 100, u.frameHeight = 72, u.anchorY = 35, u.anchorX = 22, u.centerX = 1000, u.centerY = -20;
  u.done = 1, u.step = 7, u.pushDir = 4, u.stateTime = 2000, u.statusEndTurn = 9;
  // The sum is unsigned, so the first element wraps and the cast brings it back to -7; the next
  // are 993 and 1993. One negative value tests the sign as well.
  for (std::size_t i = 0; i < u.stats.size(); ++i) u.stats[i] = static_cast<int32_t>(1000 * i - 7);
  u.acted = 1, u.mode = 9, u.moveUsed = 3, u.plan = -2;
  for (std::size_t i = 0; i < u.raises.size(); ++i) u.raises[i] = {static_cast<int32_t>(20 + i), static_cast<int32_t>(i + 1)};
  return u;
}

TEST(RecordLayout, UnitRoundTripsEveryField) {
  const Unit u = everyFieldSet();
  const UnitRecordBytes bytes = writeUnitRecord(u);
  const Unit r = readUnitRecord(bytes).value();
  // Pointers carry no meaning in the file: zero bytes, null when read.
  EXPECT_EQ(le32(&bytes[0]) | le32(&bytes[4]) | le32(&bytes[8]) | le32(&bytes[16]) | le32(&bytes[28]), 0u);
  EXPECT_EQ(r.next, nullptr);
  EXPECT_EQ(r.picture, nullptr);
  EXPECT_EQ(r.name, nullptr);
  EXPECT_EQ(r.character, 7);
  EXPECT_EQ(r.x, 1.25);
  EXPECT_EQ(r.y, -2.5);
  // Exact equality is intended: 0.15 has no exact binary form, so a trip through float would
  // already fail.
  EXPECT_EQ(r.vx, 0.15);
  EXPECT_EQ(r.vy, -0.15);
  EXPECT_EQ(r.animClock, 3.75);
  EXPECT_EQ(r.animSpeed, 0.006);
  EXPECT_EQ(r.lift, 40);
  EXPECT_EQ(r.state, 11);
  EXPECT_EQ(r.facing, 2);
  EXPECT_EQ(r.restFacing, 3);
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.statusClock, 5.5);
  EXPECT_EQ(r.doneClock, 6.5);
  EXPECT_EQ(r.col, 12);
  EXPECT_EQ(r.row, 13);
  EXPECT_EQ(r.destCol, 14);
  EXPECT_EQ(r.destRow, 15);
  EXPECT_EQ(r.turnCol, 16);
  EXPECT_EQ(r.turnRow, 17);
  EXPECT_EQ(r.centerX, 1000);
  EXPECT_EQ(r.centerY, -20);
  EXPECT_EQ(r.done, 1);
  EXPECT_EQ(r.step, 7);
  EXPECT_EQ(r.pushDir, 4);
  EXPECT_EQ(r.stateTime, 2000);
  EXPECT_EQ(r.statusEndTurn, 9);
  EXPECT_EQ(r.stats, u.stats);  // every statistic the save file verifies is among these
  EXPECT_EQ(r.acted, 1);
  EXPECT_EQ(r.mode, 9);
  EXPECT_EQ(r.moveUsed, 3);
  EXPECT_EQ(r.plan, -2);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(r.raises[i].endTurn, u.raises[i].endTurn);
    EXPECT_EQ(r.raises[i].amount, u.raises[i].amount);
  }
  // Written again, the copy gives the same bytes: nothing was left out.
  EXPECT_EQ(writeUnitRecord(r), bytes);
}

TEST(RecordLayout, UnitBytesSitAtTheirOffsets) {
  const Unit u = everyFieldSet();
  const UnitRecordBytes b = writeUnitRecord(u);
  EXPECT_EQ(b[12], 7);                                             // character
  EXPECT_EQ(b[89], 2);                                             // facing
  // Statistic i is the four bytes at 180 + 4 * i.
  EXPECT_EQ(le32(&b[180 + 4 * stat::kLevel]), uint32_t(u.stats[stat::kLevel]));
  EXPECT_EQ(le32(&b[180 + 4 * stat::kHp]), uint32_t(u.stats[stat::kHp]));
  EXPECT_EQ(le32(&b[180 + 4 * stat::kMaxMp]), uint32_t(u.stats[stat::kMaxMp]));
  // Raises start at 356 and take eight bytes each, end turn before amount. The fifth amount is
  // therefore at 356 + 4 * 8 + 4 = 392.
  EXPECT_EQ(le32(&b[356]), 20u);  // attack raise end turn
  EXPECT_EQ(le32(&b[392]), 5u);   // agility raise amount
  double x;
  std::memcpy(&x, &b[32], 8);  // the host is little-endian like the file
  EXPECT_EQ(x, 1.25);
  // Five raises of eight bytes end at 396, where the reserved tail begins.
  for (std::size_t k = 396; k < 408; ++k) EXPECT_EQ(b[k], 0) << "reserved byte " << k;
  for (std::size_t k = 13; k < 16; ++k) EXPECT_EQ(b[k], 0) << "padding byte " << k;
}

TEST(RecordLayout, EnemyRoundTripsEveryField) {
  EnemyUnit e;
  static EnemyUnit other;
  e.next = e.prev = &other;
  e.type = 41;
  e.posX = 10.5, e.posY = -3.25, e.velX = 0.15, e.velY = -0.1, e.animClock = 2.5, e.animRate = 0.007, e.altitude = 12;
  e.state = 9, e.facing = 4, e.status = 2, e.statusClock = 1.75;
  // Eight consecutive values, so two swapped coordinates cannot compare equal.
  e.cellX = 1, e.cellY = 2, e.destX = 3, e.destY = 4, e.goalX = 5, e.goalY = 6, e.centreX = 7, e.centreY = 8;
  e.width = 263, e.height = 285, e.offsetY = 223, e.offsetX = 83;
  e.acted = 1, e.shakeStep = 10, e.knockDir = 3, e.timer = 150, e.statusEnd = 12;
  for (std::size_t i = 0; i < e.stats.size(); ++i) e.stats[i] = static_cast<int32_t>(77 * i + 1);
  e.mode = 10, e.moveUsed = 4, e.plan = 2, e.drop = 207;
  const EnemyRecordBytes b = writeEnemyRecord(e);
  const EnemyUnit r = readEnemyRecord(b).value();
  EXPECT_EQ(le32(&b[0]) | le32(&b[4]), 0u);
  EXPECT_EQ(r.next, nullptr);
  EXPECT_EQ(r.type, 41);
  EXPECT_EQ(r.posX, 10.5);
  EXPECT_EQ(r.posY, -3.25);
  EXPECT_EQ(r.velX, 0.15);
  EXPECT_EQ(r.velY, -0.1);
  EXPECT_EQ(r.animClock, 2.5);
  EXPECT_EQ(r.animRate, 0.007);
  EXPECT_EQ(r.altitude, 12);
  EXPECT_EQ(r.state, 9);
  EXPECT_EQ(r.facing, 4);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.statusClock, 1.75);
  EXPECT_EQ(r.cellX, 1);
  EXPECT_EQ(r.cellY, 2);
  EXPECT_EQ(r.destX, 3);
  EXPECT_EQ(r.destY, 4);
  EXPECT_EQ(r.goalX, 5);
  EXPECT_EQ(r.goalY, 6);
  EXPECT_EQ(r.centreX, 7);
  EXPECT_EQ(r.centreY, 8);
  EXPECT_EQ(r.width, 263);
  EXPECT_EQ(r.height, 285);
  EXPECT_EQ(r.offsetY, 223);
  EXPECT_EQ(r.offsetX, 83);
  EXPECT_EQ(r.acted, 1);
  EXPECT_EQ(r.shakeStep, 10);
  EXPECT_EQ(r.knockDir, 3);
  EXPECT_EQ(r.timer, 150);
  EXPECT_EQ(r.statusEnd, 12);
  EXPECT_EQ(r.stats, e.stats);
  EXPECT_EQ(r.mode, 10);
  EXPECT_EQ(r.moveUsed, 4);
  EXPECT_EQ(r.plan, 2);
  EXPECT_EQ(r.drop, 207);
  EXPECT_EQ(le32(&b[156 + 4 * enemy_stat::kHp]), uint32_t(e.stats[enemy_stat::kHp]));
  // The drop fills the last four bytes, 284 to 287.
  EXPECT_EQ(le32(&b[284]), 207u);
  EXPECT_EQ(writeEnemyRecord(r), b);
}

}  // namespace
}  // namespace kestrel
