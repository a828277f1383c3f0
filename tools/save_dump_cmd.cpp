// kestrel-tool save-dump FILE: prints a saved game row by row, with every
// field of each stored record by name and each check of a unit's
// statistics, through the game's own reader; a damaged file ends the dump
// at its first failure, with its offset, and exit code 1.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "platform/command_line.h"
#include "platform/file_reader.h"
#include "rules/record_layout.h"
#include "saves/save_image.h"
#include "tool_command.h"
#include "tool_files.h"

namespace kestrel::tool {

namespace {

std::string file;

void declare(CLI::App& command) {
  command.add_option("FILE", file, "the saved game (KSAVE_0N.KSV)")->type_name("")->required();
}

std::string elementText(std::span<const uint8_t> b, uint16_t width) {
  if (width == 1) return std::to_string(b[0]);
  if (width == 4) {
    uint32_t u = 0;
    for (std::size_t i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b[i]) << (8 * i);
    return std::to_string(static_cast<int32_t>(u));
  }
  double d = 0;
  std::memcpy(&d, b.data(), sizeof d);
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", d);
  return text;
}

// Every field of a record that lies at `offset` of the file, by the
// record's layout.
void printRecord(std::span<const uint8_t> bytes, std::size_t offset, std::span<const FieldSlot> layout) {
  for (const FieldSlot& f : layout) {
    if (f.count == 0) continue;
    std::string values;
    for (uint16_t i = 0; i < f.count; ++i) {
      const std::size_t at = offset + f.offset + static_cast<std::size_t>(i) * f.width;
      if (!values.empty()) values += ' ';
      values += elementText(bytes.subspan(at, f.width), f.width);
    }
    std::printf("  %6zu  %s = %s\n", offset + f.offset, std::string(f.name).c_str(), values.c_str());
  }
}

int saveDump() {
  if (const auto end = refuseInput(file)) return *end;
  const auto bytes = readWholeFile(file);
  if (!bytes) {
    std::fprintf(stderr, "kestrel-tool: %s: %s\n", file.c_str(), bytes.error().reason.c_str());
    return 1;
  }
  const std::span<const uint8_t> all(*bytes);
  const auto image = readSaveImage(all, [&](std::size_t offset, std::string_view name, std::string_view value) {
    const std::string n(name);
    if (n.ends_with(" record")) {
      std::printf("%6zu  %s\n", offset, n.c_str());
      if (n.starts_with("enemy")) printRecord(all, offset, EnemyLayout);
      else printRecord(all, offset, UnitLayout);
      return;
    }
    std::printf("%6zu  %s = %s\n", offset, n.c_str(), std::string(value).c_str());
  });
  if (!image) {
    std::fprintf(stderr, "kestrel-tool: %s: damaged: %s\n", file.c_str(), image.error().reason.c_str());
    return 1;
  }
  std::printf("ok: %zu bytes\n", bytes->size());
  return 0;
}

const Registration reg{{"save-dump", "prints a saved game's rows, records and checks", &declare, &saveDump}};

}  // namespace

}  // namespace kestrel::tool
