#include "rules/record_layout.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>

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

void put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t get32(const uint8_t* p) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
  return v;
}
void put64(uint8_t* p, uint64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint64_t get64(const uint8_t* p) {
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
  return v;
}

void checkSlot(const FieldSlot& s, uint16_t width, uint16_t count) {
  if (s.width != width || s.count != count)
    throw std::logic_error("record layout table does not match field " + std::string(s.name));
}

// One element of the file: the field's own width decides the coding.
template <class T>
void putValue(uint8_t* p, const T& v) {
  if constexpr (std::is_pointer_v<T>) {
    put32(p, 0);
  } else if constexpr (std::is_same_v<T, double>) {
    put64(p, std::bit_cast<uint64_t>(v));
  } else if constexpr (sizeof(T) == 1) {
    *p = static_cast<uint8_t>(v);
  } else {
    put32(p, static_cast<uint32_t>(v));
  }
}
template <class T>
void getValue(const uint8_t* p, T& v) {
  if constexpr (std::is_pointer_v<T>) {
    v = nullptr;
  } else if constexpr (std::is_same_v<T, double>) {
    v = std::bit_cast<double>(get64(p));
  } else if constexpr (sizeof(T) == 1) {
    v = static_cast<T>(*p);
  } else {
    v = static_cast<T>(get32(p));
  }
}

template <class T>
constexpr uint16_t elementWidth() {
  return std::is_pointer_v<T> ? 4 : static_cast<uint16_t>(sizeof(T));
}

template <std::size_t Size>
struct Writer {
  std::span<const FieldSlot> table;
  std::array<uint8_t, Size>& out;
  std::size_t index = 0;

  template <class T>
  void operator()(const T& v) {
    const FieldSlot& s = table[index++];
    checkSlot(s, elementWidth<T>(), 1);
    putValue(out.data() + s.offset, v);
  }
  template <class T, std::size_t N>
  void operator()(const std::array<T, N>& a) {
    const FieldSlot& s = table[index++];
    if constexpr (std::is_same_v<T, TimedRaise>) {
      checkSlot(s, 4, static_cast<uint16_t>(2 * N));
      for (std::size_t i = 0; i < N; ++i) {
        put32(out.data() + s.offset + 8 * i, static_cast<uint32_t>(a[i].endTurn));
        put32(out.data() + s.offset + 8 * i + 4, static_cast<uint32_t>(a[i].amount));
      }
    } else {
      checkSlot(s, elementWidth<T>(), static_cast<uint16_t>(N));
      for (std::size_t i = 0; i < N; ++i) putValue(out.data() + s.offset + s.width * i, a[i]);
    }
  }
};

struct Reader {
  std::span<const FieldSlot> table;
  const uint8_t* in;
  std::size_t index = 0;

  template <class T>
  void operator()(T& v) {
    const FieldSlot& s = table[index++];
    checkSlot(s, elementWidth<T>(), 1);
    getValue(in + s.offset, v);
  }
  template <class T, std::size_t N>
  void operator()(std::array<T, N>& a) {
    const FieldSlot& s = table[index++];
    if constexpr (std::is_same_v<T, TimedRaise>) {
      checkSlot(s, 4, static_cast<uint16_t>(2 * N));
      for (std::size_t i = 0; i < N; ++i) {
        a[i].endTurn = static_cast<int32_t>(get32(in + s.offset + 8 * i));
        a[i].amount = static_cast<int32_t>(get32(in + s.offset + 8 * i + 4));
      }
    } else {
      checkSlot(s, elementWidth<T>(), static_cast<uint16_t>(N));
      for (std::size_t i = 0; i < N; ++i) getValue(in + s.offset + s.width * i, a[i]);
    }
  }
};

// Every row but the closing one (the reserved tail or the end mark) is a field.
void checkWalked(std::size_t walked, std::size_t rows) {
  if (walked + 1 != rows) throw std::logic_error("record layout table and record fields differ in number");
}

}  // namespace

UnitRecordBytes writeUnitRecord(const Unit& unit) {
  UnitRecordBytes out{};  // padding and the reserved tail stay zero
  Writer<kUnitRecordSize> w{UnitLayout, out};
  walkUnit(unit, w);
  checkWalked(w.index, UnitLayout.size());
  return out;
}

Unit readUnitRecord(std::span<const uint8_t, kUnitRecordSize> bytes) {
  Unit unit;
  Reader r{UnitLayout, bytes.data()};
  walkUnit(unit, r);
  checkWalked(r.index, UnitLayout.size());
  return unit;
}

EnemyRecordBytes writeEnemyRecord(const EnemyUnit& enemy) {
  EnemyRecordBytes out{};
  Writer<kEnemyRecordSize> w{EnemyLayout, out};
  walkEnemy(enemy, w);
  checkWalked(w.index, EnemyLayout.size());
  return out;
}

EnemyUnit readEnemyRecord(std::span<const uint8_t, kEnemyRecordSize> bytes) {
  EnemyUnit enemy;
  Reader r{EnemyLayout, bytes.data()};
  walkEnemy(enemy, r);
  checkWalked(r.index, EnemyLayout.size());
  return enemy;
}

}  // namespace kestrel
