/*
 * Keeps the sorted list of generators and writes their output files. A write claims its name under
 * the lock, compares and replaces the file with the lock released, then takes the lock again to
 * record the result and free the name. Threads therefore wait for each other's disk work only when
 * they write the same name.
 */
#include "forge/forge.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "forge/file_identity.h"
#include "platform/game_files.h"

namespace kestrel::forge {

namespace {
// Built on first use, so static Registrations in other source files can add to it whatever order
// they are initialised in.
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
  std::string relative;
  for (const auto& p : *parts) {
    file /= p;
    relative += (relative.empty() ? "" : "/") + p;
  }
  const uint32_t crc = crcOf(bytes);
  {
    // Two threads writing one name are kept one after the other (the second
    // then finds the file unchanged, as it would have in turn); different
    // names go side by side.
    std::unique_lock hold(lock_);
    while (busy_.contains(relative)) idle_.wait(hold);
    // This check has to follow the wait, because the earlier writer's checksum enters files_ only
    // when it finishes. Throwing here leaves nothing to undo, as the name is not yet marked busy.
    if (const auto it = files_.find(relative); it != files_.end() && it->second.crc != crc)
      throw std::logic_error(relative + " is written twice with different bytes");
    busy_.insert(relative);
  }
  bool same = false;
  try {
    std::filesystem::create_directories(file.parent_path());
    if (auto old = readWholeFile(file); old && std::equal(old->begin(), old->end(), bytes.begin(), bytes.end())) {
      same = true;
    } else {
      // A half-written file never stands under the real name.
      const auto temp = file.string() + ".tmp";
      {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!f) throw std::runtime_error("cannot write " + temp);
      }
      std::filesystem::rename(temp, file);
    }
  } catch (...) {
    // Without this release, threads waiting for the name would sleep forever. No entry is
    // recorded, so a later write of the name may carry other bytes.
    std::lock_guard hold(lock_);
    busy_.erase(relative);
    idle_.notify_all();
    throw;
  }
  const auto identity = identityOf(file);
  std::function<void(const std::string&)> callback;
  {
    std::lock_guard hold(lock_);
    busy_.erase(relative);
    idle_.notify_all();
    if (same) ++unchanged_;
    else ++written_;
    // A repeated write of the same bytes replaces its entry but is counted again, so the two
    // counters add up to completed writes, not distinct files.
    Entry& e = files_[relative];
    e.file = {relative, identity ? identity->size : 0, identity ? identity->mtimeNs : 0};
    e.crc = crc;
    callback = onFile_;
  }
  // Called with the lock released, so the callback can itself ask for written() or files() without
  // deadlock.
  if (callback) callback(relative);
}

void Output::writePicture(std::string_view gameName, const PxrPicture& picture) {
  const auto bytes = encodePxr(picture);
  write(gameName, bytes);
}

int Output::written() const {
  std::lock_guard hold(lock_);
  return written_;
}

int Output::unchanged() const {
  std::lock_guard hold(lock_);
  return unchanged_;
}

std::vector<WrittenFile> Output::files() const {
  std::lock_guard hold(lock_);
  std::vector<WrittenFile> out;
  for (const auto& [path, e] : files_) out.push_back(e.file);
  return out;
}

}  // namespace kestrel::forge
