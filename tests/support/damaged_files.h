#pragma once

// The ways a data file arrives damaged or unusable, each made in place of a
// file of a game folder: gone, empty, cut in half, its header bytes flipped,
// a folder, a FIFO or a link to /dev/zero where the file should be, or a
// sparse file of 16 GiB. The readers' tests and the end-to-end runs share
// the one table.

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kestrel::testing {

enum class Damage { Missing, Empty, Half, FlippedHeader, Folder, Fifo, LinkToDevZero, Sparse16GiB };

inline const char* damageName(Damage d) {
  switch (d) {
    case Damage::Missing: return "missing";
    case Damage::Empty: return "empty";
    case Damage::Half: return "half";
    case Damage::FlippedHeader: return "flipped header";
    case Damage::Folder: return "a folder";
    case Damage::Fifo: return "a FIFO";
    case Damage::LinkToDevZero: return "a link to /dev/zero";
    case Damage::Sparse16GiB: return "a sparse 16 GiB file";
  }
  return "?";
}

// What the file reader or the format's reader says of each damage: the words
// a player reads after the path.
inline const char* damageCause(Damage d) {
  switch (d) {
    case Damage::Missing: return "no such file";
    case Damage::Folder: return "is a folder";
    case Damage::Fifo: return "is a FIFO (named pipe), not a file";
    case Damage::LinkToDevZero: return "is a device, not a file";
    case Damage::Sparse16GiB: return "larger than";
    default: return "";  // the format's own reason
  }
}

inline constexpr Damage kEveryDamage[] = {Damage::Missing, Damage::Empty, Damage::Half,          Damage::FlippedHeader,
                                          Damage::Folder,  Damage::Fifo,  Damage::LinkToDevZero, Damage::Sparse16GiB};

inline std::vector<uint8_t> bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Puts the damage where `file` is (a file or a link to one); the bytes of
// the half and the flipped header come from what was there.
inline void damageFile(const std::filesystem::path& file, Damage d) {
  std::vector<uint8_t> bytes = std::filesystem::exists(file) ? bytesOf(file) : std::vector<uint8_t>{};
  std::filesystem::remove_all(file);
  std::filesystem::create_directories(file.parent_path());
  switch (d) {
    case Damage::Missing: break;
    case Damage::Empty: writeBytes(file, {}); break;
    case Damage::Half:
      bytes.resize(bytes.size() / 2);
      writeBytes(file, bytes);
      break;
    case Damage::FlippedHeader:
      for (size_t i = 0; i < bytes.size() && i < 8; ++i) bytes[i] = static_cast<uint8_t>(~bytes[i]);
      writeBytes(file, bytes);
      break;
    case Damage::Folder: std::filesystem::create_directory(file); break;
    case Damage::Fifo: ::mkfifo(file.c_str(), 0644); break;
    case Damage::LinkToDevZero: std::filesystem::create_symlink("/dev/zero", file); break;
    case Damage::Sparse16GiB:
      writeBytes(file, bytes);
      std::filesystem::resize_file(file, uint64_t{16} << 30);
      break;
  }
}

}  // namespace kestrel::testing
