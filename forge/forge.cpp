#include "forge/forge.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "platform/game_files.h"

namespace kestrel::forge {

namespace {
std::vector<Generator>& registry() {
  static std::vector<Generator> all;
  return all;
}
}  // namespace

Registration::Registration(const Generator& generator) {
  auto& all = registry();
  all.push_back(generator);
  std::sort(all.begin(), all.end(), [](const Generator& a, const Generator& b) { return a.name < b.name; });
}

const std::vector<Generator>& generators() { return registry(); }

void Output::write(std::string_view gameName, std::span<const uint8_t> bytes) {
  auto parts = splitGameName(gameName);
  if (!parts) throw std::runtime_error("not a game file name: " + std::string(gameName));
  std::filesystem::path file = root_;
  for (const auto& p : *parts) file /= p;
  std::filesystem::create_directories(file.parent_path());
  if (auto old = readWholeFile(file); old && std::equal(old->begin(), old->end(), bytes.begin(), bytes.end())) {
    ++unchanged_;
    return;
  }
  const auto temp = file.string() + ".tmp";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) throw std::runtime_error("cannot write " + temp);
  }
  std::filesystem::rename(temp, file);
  ++written_;
}

void Output::writePicture(std::string_view gameName, const PxrPicture& picture) {
  const auto bytes = encodePxr(picture);
  write(gameName, bytes);
}

}  // namespace kestrel::forge
