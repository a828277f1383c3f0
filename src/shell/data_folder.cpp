/*
 * Tests the game folder step by step, from its existence down to the title picture, and returns at
 * the first failure, so the player gets one message with one cause and the absolute path.
 */
#include "shell/data_folder.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace kestrel {

namespace {

constexpr std::string_view kTitlePicture = ".\\menu\\sa.pxr";

Error problem(const std::filesystem::path& folder, std::string_view what) {
  const std::string path = folder.string();
  return Error{"data folder " + path + ": " + std::string(what) + "; make one with `kestrel-forge " + path +
               "`, or give --data the folders copied from the game disc"};
}

}  // namespace

Result<void> checkDataFolder(const GameFiles& files) {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::absolute(files.root(), ec).lexically_normal();
  const auto status = std::filesystem::status(folder, ec);
  if (!std::filesystem::exists(status)) return fail(problem(folder, "no such folder"));
  if (!std::filesystem::is_directory(status)) return fail(problem(folder, "is not a folder"));
  std::filesystem::directory_iterator entries(folder, ec);
  // A failed open also yields the end iterator, so the error is tested before emptiness; otherwise
  // an unreadable folder would be reported as empty.
  if (ec) return fail(problem(folder, "cannot be read (" + ec.message() + ")"));
  if (entries == std::filesystem::directory_iterator()) return fail(problem(folder, "is empty"));
  if (!files.resolve(kTitlePicture)) return fail(problem(folder, "has no menu/sa.pxr"));
  return {};
}

}  // namespace kestrel
