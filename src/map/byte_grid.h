#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace kestrel {

// A grid of bytes in one allocation, row first: grid[row][column]. Row r
// starts r x rowLength bytes after the first, so a grid file's bytes go in
// with one read. A grid read from a file keeps the file's own row length even
// where the map uses only its top-left part.
template <typename Byte>
class ByteGrid {
 public:
  ByteGrid() = default;
  // A zeroed grid of `rows` rows of `rowLength` bytes.
  ByteGrid(int rowLength, int rows)
      : cells_(std::make_unique<Byte[]>(static_cast<std::size_t>(rowLength) * static_cast<std::size_t>(rows))),
        rowLength_(rowLength),
        rows_(rows) {}

  Byte* operator[](int row) { return cells_.get() + static_cast<std::ptrdiff_t>(row) * rowLength_; }
  const Byte* operator[](int row) const { return cells_.get() + static_cast<std::ptrdiff_t>(row) * rowLength_; }

  int rowLength() const { return rowLength_; }
  int rows() const { return rows_; }
  // No grid at all (never loaded, or released).
  bool empty() const { return cells_ == nullptr; }

  std::span<Byte> bytes() { return {cells_.get(), size()}; }
  std::span<const Byte> bytes() const { return {cells_.get(), size()}; }

 private:
  std::size_t size() const { return static_cast<std::size_t>(rowLength_) * static_cast<std::size_t>(rows_); }

  std::unique_ptr<Byte[]> cells_;
  int rowLength_ = 0;
  int rows_ = 0;
};

}  // namespace kestrel
