#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "media/pxr.h"

namespace kestrel::forge {

// Where the generators write, and the bookkeeping that keeps the forge
// incremental: a file whose bytes did not change is not rewritten.
class Output {
 public:
  explicit Output(std::filesystem::path root) : root_(std::move(root)) {}
  const std::filesystem::path& root() const { return root_; }

  // Writes a file under the game name (".\menu\sa.pxr" becomes menu/sa.pxr).
  // Throws std::runtime_error when it cannot be written.
  void write(std::string_view gameName, std::span<const uint8_t> bytes);
  void writePicture(std::string_view gameName, const PxrPicture& picture);

  int written() const { return written_; }
  int unchanged() const { return unchanged_; }

 private:
  std::filesystem::path root_;
  int written_ = 0;
  int unchanged_ = 0;
};

// One generator per kind of data; each registers itself with a static
// Registration and is chosen by name with --only.
struct Generator {
  std::string_view name;
  std::string_view summary;
  void (*run)(Output& out);
};

struct Registration {
  explicit Registration(const Generator& generator);
};

const std::vector<Generator>& generators();

}  // namespace kestrel::forge
