/*
 * Turns a Unit or EnemyUnit into the fixed-size bytes of its saved record and back, by handing its
 * fields one after another to a visitor. Writer and Reader are the visitors: for each field they
 * take the next row of the layout table, check its shape and go to its offset, so the walk and the
 * table must keep the same order. A table that disagrees with the struct throws std::logic_error,
 * while input that cannot be read comes back as a failed Result.
 */
#include "rules/record_layout.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/byte_reader.h"
#include "platform/byte_writer.h"

namespace kestrel {

namespace {

// The fields of each record in table order. The same walk writes and reads,
// so the two cannot drift apart.
template <class U, class F>
void walkUnit(U& u, F&& f) {
  f(u.next), f(u.prev), f(u.picture), f(u.character), f(u.name), f(u.className), f(u.race), f(u.description);
  f(u.x), f(u.y), f(u.vx), f(u.vy), f(u.animClock), f(u.animSpeed), f(u.lift);
  f(u.state), f(u.facing), f(u.restFacing), f(u.status), f(u.statusClock), f(u.doneClock);
  f(u.col), f(u.row), f(u.destCol), f(u.destRow), f(u.turnCol), f(u.turnRow);
  f(u.frameWidth), f(u.frameHeight), f(u.anchorY), f(u.anchorX), f(u.centerX), f(u.centerY);
  f(u.done), f(u.step), f(u.pushDir), f(u.stateTime), f(u.statusEndTurn), f(u.stats);
  f(u.acted), f(u.mode), f(u.moveUsed), f(u.plan), f(u.raises);
}

template <class E, class F>
void walkEnemy(E& e, F&& f) {
  f(e.next), f(e.prev), f(e.type), f(e.posX), f(e.posY), f(e.velX), f(e.velY), f(e.animClock), f(e.animRate);
  f(e.altitude), f(e.state), f(e.facing), f(e.status), f(e.statusClock), f(e.cellX), f(e.cellY);
  f(e.destX), f(e.destY), f(e.goalX), f(e.goalY), f(e.centreX), f(e.centreY), f(e.width), f(e.height);
  f(e.offsetY), f(e.offsetX), f(e.acted), f(e.shakeStep), f(e.knockDir), f(e.timer), f(e.statusEnd);
  f(e.stats), f(e.mode), f(e.moveUsed), f(e.plan), f(e.drop);
}

// Compares width and count, not the name, so neighbours of the same shape, such as posX and posY,
// must be kept in the same order in walk and table by hand.
void checkSlot(const FieldSlot& s, uint16_t width, uint16_t count) {
  if (s.width != width || s.count != count)
    throw std::logic_error("record layout table does not match field " + std::string(s.name));
}

// One element of the file: the field's own width decides the coding.
template <class T>
void putValue(ByteWriter& out, const T& v) {
  // The pointer test comes first because a pointer may have 8 bytes on the host but has 4 in the
  // record. The double test precedes the integer cases, or the value would be cut to a 32-bit
  // integer.
  if constexpr (std::is_pointer_v<T>) {
    out.u32(0);
  } else if constexpr (std::is_same_v<T, double>) {
    out.f64(v);
  } else if constexpr (sizeof(T) == 1) {
    // The cast keeps the bits: an int8_t of -1 is stored as 255, and getValue's cast turns 255
    // back into -1.
    out.u8(static_cast<uint8_t>(v));
  } else {
    out.u32(static_cast<uint32_t>(v));
  }
}
template <class T>
Result<void> getValue(ByteReader& in, T& v, std::string_view name) {
  if constexpr (std::is_pointer_v<T>) {
    KESTREL_TRY(in.skip(4, name));
    v = nullptr;
  } else if constexpr (std::is_same_v<T, double>) {
    KESTREL_ASSIGN_OR_RETURN(v, in.f64(name));
  } else if constexpr (sizeof(T) == 1) {
    KESTREL_ASSIGN_OR_RETURN(const uint8_t b, in.u8(name));
    v = static_cast<T>(b);
  } else {
    KESTREL_ASSIGN_OR_RETURN(const uint32_t w, in.u32(name));
    v = static_cast<T>(w);
  }
  return {};
}

template <class T>
constexpr uint16_t elementWidth() {
  // A pointer counts as its 4 bytes in the record, so the table check gives the same result on
  // 32-bit and 64-bit hosts.
  return std::is_pointer_v<T> ? 4 : static_cast<uint16_t>(sizeof(T));
}

// Each field goes at its slot's offset; an array's elements follow one
// another, a timed raise as its end turn and then its amount.
struct Writer {
  std::span<const FieldSlot> table;
  ByteWriter out;
  std::size_t index = 0;

  template <class T>
  void operator()(const T& v) {
    const FieldSlot& s = table[index++];
    checkSlot(s, elementWidth<T>(), 1);
    putValue(out.seek(s.offset), v);
  }
  // Overload resolution prefers this form for a std::array, so the unit's 41 stats use up one
  // table row, not 41.
  template <class T, std::size_t N>
  void operator()(const std::array<T, N>& a) {
    const FieldSlot& s = table[index++];
    out.seek(s.offset);
    if constexpr (std::is_same_v<T, TimedRaise>) {
      // A raise is two 4-byte values, so the row counts twice the raises: five raises give the
      // unit table's 10, and the second starts at 356 + 8 = 364.
      checkSlot(s, 4, static_cast<uint16_t>(2 * N));
      for (const TimedRaise& r : a) out.i32(r.endTurn).i32(r.amount);
    } else {
      checkSlot(s, elementWidth<T>(), static_cast<uint16_t>(N));
      for (const T& v : a) putValue(out, v);
    }
  }

  template <std::size_t Size>
  std::array<uint8_t, Size> bytes() const {
    // An equal size also means that the copy fills b, which starts uninitialised, to its end.
    if (out.size() != Size) throw std::logic_error("record layout table runs past the record");
    std::array<uint8_t, Size> b;
    std::copy(out.written().begin(), out.written().end(), b.begin());
    return b;
  }
};

// The walk cannot stop half-way, so the first refused read is kept and the
// fields after it are left as they are.
struct Reader {
  std::span<const FieldSlot> table;
  ByteReader in;
  std::size_t index = 0;
  std::optional<Error> error = std::nullopt;

  template <class T>
  void operator()(T& v) {
    const FieldSlot& s = table[index++];
    // Runs even after a failed read, so index still reaches the full count and a read error is not
    // mistaken for a table mismatch.
    checkSlot(s, elementWidth<T>(), 1);
    read(s, [&] { return getValue(in, v, s.name); });
  }
  template <class T, std::size_t N>
  void operator()(std::array<T, N>& a) {
    const FieldSlot& s = table[index++];
    if constexpr (std::is_same_v<T, TimedRaise>) {
      checkSlot(s, 4, static_cast<uint16_t>(2 * N));
      read(s, [&]() -> Result<void> {
        for (TimedRaise& r : a) {
          KESTREL_ASSIGN_OR_RETURN(r.endTurn, in.i32(s.name));
          KESTREL_ASSIGN_OR_RETURN(r.amount, in.i32(s.name));
        }
        return {};
      });
    } else {
      checkSlot(s, elementWidth<T>(), static_cast<uint16_t>(N));
      read(s, [&]() -> Result<void> {
        for (T& v : a) KESTREL_TRY(getValue(in, v, s.name));
        return {};
      });
    }
  }

  template <class F>
  void read(const FieldSlot& s, F&& fields) {
    if (error) return;
    Result<void> done = in.seek(s.offset, s.name);
    if (done) done = fields();
    if (!done) error = done.error();
  }
};

// Every row but the closing one (the reserved tail or the end mark) is a field.
void checkWalked(std::size_t walked, std::size_t rows) {
  // The unit walk visits 44 fields for 45 rows, the enemy walk 36 for 37. A new field needs both
  // its call in the walk and its row before the closing one.
  if (walked + 1 != rows) throw std::logic_error("record layout table and record fields differ in number");
}

}  // namespace

UnitRecordBytes writeUnitRecord(const Unit& unit) {
  Writer w{UnitLayout, ByteWriter(kUnitRecordSize)};  // padding and the reserved tail stay zero
  walkUnit(unit, w);
  checkWalked(w.index, UnitLayout.size());
  return w.bytes<kUnitRecordSize>();
}

Result<Unit> readUnitRecord(std::span<const uint8_t> bytes) {
  KESTREL_ASSIGN_OR_RETURN(ByteReader record, ByteReader(bytes).sub(kUnitRecordSize, "unit record"));
  Unit unit;
  Reader r{UnitLayout, record};
  walkUnit(unit, r);
  checkWalked(r.index, UnitLayout.size());
  // Tested after the walk, so a partly filled unit is dropped instead of reaching the caller.
  if (r.error) return fail(*r.error);
  return unit;
}

EnemyRecordBytes writeEnemyRecord(const EnemyUnit& enemy) {
  Writer w{EnemyLayout, ByteWriter(kEnemyRecordSize)};
  walkEnemy(enemy, w);
  checkWalked(w.index, EnemyLayout.size());
  return w.bytes<kEnemyRecordSize>();
}

Result<EnemyUnit> readEnemyRecord(std::span<const uint8_t> bytes) {
  KESTREL_ASSIGN_OR_RETURN(ByteReader record, ByteReader(bytes).sub(kEnemyRecordSize, "enemy record"));
  EnemyUnit enemy;
  Reader r{EnemyLayout, record};
  walkEnemy(enemy, r);
  checkWalked(r.index, EnemyLayout.size());
  if (r.error) return fail(*r.error);
  return enemy;
}

}  // namespace kestrel
