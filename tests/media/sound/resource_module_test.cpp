#include "media/resource_module.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "forge/sounds/sound_module.h"
#include "media/riff_wave.h"
#include "media/sound_names.h"
#include "support/crafted_module.h"
#include "wave_fixtures.h"

namespace kestrel {
namespace {

uint32_t get32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 | uint32_t{b[at + 3]} << 24;
}
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// The forge's "sound.dll", built once for all the tests.
const std::vector<uint8_t>& forgedModule() {
  static const std::vector<uint8_t> bytes = forge::buildSoundModule();
  return bytes;
}

// Where the parts of a module lie, read from its headers the way any tool
// would, so that the damage below hits what it says.
struct Layout {
  size_t pe, sectionTable, resourceDirectory, dataDirectorySlot;
  uint32_t sectionRva, sectionRaw;
};
Layout layoutOf(const std::vector<uint8_t>& b) {
  Layout l{};
  l.pe = get32(b, 0x3C);
  const size_t optional = l.pe + 24;
  l.dataDirectorySlot = optional + 96 + 2 * 8;
  l.sectionTable = optional + (b[l.pe + 20] | b[l.pe + 21] << 8);
  l.sectionRva = get32(b, l.sectionTable + 12);
  l.sectionRaw = get32(b, l.sectionTable + 20);
  l.resourceDirectory = l.sectionRaw + (get32(b, l.dataDirectorySlot) - l.sectionRva);
  return l;
}

TEST(ResourceModule, ReadsTheForgedSoundModule) {
  const auto module = ResourceModule::parse(forgedModule());
  ASSERT_TRUE(module) << module.error().reason;
  ASSERT_EQ(module->entries().size(), 65u);
  for (const auto& sound : kSoundNames) {
    SCOPED_TRACE(std::string(sound.name));
    const auto bytes = module->find("WAV", sound.name);
    ASSERT_TRUE(bytes);
    const auto wave = parseRiffWave(*bytes);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format.formatTag, kWaveFormatPcm);
    EXPECT_EQ(wave->format.samplesPerSec, 22050u);
    EXPECT_EQ(wave->format.bitsPerSample, 16);
    EXPECT_EQ(wave->format.channels, 1);
    EXPECT_GT(wave->samples.size(), 1000u);
  }
}

TEST(ResourceModule, ComparesTypesAndNamesRegardlessOfCase) {
  const auto module = ResourceModule::parse(forgedModule());
  ASSERT_TRUE(module) << module.error().reason;
  const auto click = module->find("WAV", "s_click");
  ASSERT_TRUE(click);
  for (auto [type, name] : {std::pair{"wav", "S_CLICK"}, std::pair{"Wav", "S_Click"}}) {
    const auto other = module->find(type, name);
    ASSERT_TRUE(other) << type << " " << name;
    EXPECT_EQ(other->data(), click->data());
  }
  EXPECT_FALSE(module->find("WAV", "s_clic"));
  EXPECT_FALSE(module->find("WAV", "s_clicks"));
  EXPECT_FALSE(module->find("WAVE", "s_click"));
  EXPECT_FALSE(module->find("WAV", "#1"));
}

TEST(ResourceModule, PrefersTheNeutralLanguage) {
  const auto bytes = testing::moduleOf({{"WAV", "tone", 0x412, {1, 1}}, {"WAV", "tone", 0, {2, 2, 2}}, {"TXT", "tone", 0, {3}}});
  const auto module = ResourceModule::parse(bytes);
  ASSERT_TRUE(module) << module.error().reason;
  EXPECT_EQ(module->entries().size(), 3u);
  const auto tone = module->find("wav", "TONE");
  ASSERT_TRUE(tone);
  EXPECT_EQ(std::vector<uint8_t>(tone->begin(), tone->end()), (std::vector<uint8_t>{2, 2, 2}));
}

TEST(ResourceModule, AModuleWithoutResourcesHasNoEntries) {
  auto bytes = forgedModule();
  const Layout l = layoutOf(bytes);
  put32(bytes, l.dataDirectorySlot, 0);
  put32(bytes, l.dataDirectorySlot + 4, 0);
  const auto module = ResourceModule::parse(bytes);
  ASSERT_TRUE(module) << module.error().reason;
  EXPECT_TRUE(module->entries().empty());
  EXPECT_FALSE(module->find("WAV", "s_click"));
}

TEST(ResourceModule, RefusesDamagedCopies) {
  const auto& good = forgedModule();
  const Layout l = layoutOf(good);
  const size_t root = l.resourceDirectory;
  const size_t typeEntry = root + 16;               // the "WAV" entry of the root
  const size_t typeDirectory = root + 24;           // its 65 names follow
  const size_t firstNameEntry = typeDirectory + 16;
  // The first data entry: the one the first language entry points at.
  const size_t languageDirectory = root + (get32(good, firstNameEntry + 4) & 0x7FFFFFFF);
  const size_t dataEntry = root + get32(good, languageDirectory + 16 + 4);

  uint64_t endOfResources = 0;
  {
    const auto whole = ResourceModule::parse(good);
    ASSERT_TRUE(whole) << whole.error().reason;
    for (const auto& e : whole->entries()) endOfResources = std::max(endOfResources, e.fileOffset + e.size);
  }

  auto damaged = [&](auto change) {
    auto b = good;
    change(b);
    return b;
  };
  auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)); };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"not MZ", damaged([](auto& b) { b[0] = 'X'; })},
      {"PE header offset past the end", damaged([&](auto& b) { put32(b, 0x3C, 0xFFFFFFF0u); })},
      {"not PE", damaged([&](auto& b) { b[l.pe] = 'X'; })},
      {"unknown optional header", damaged([&](auto& b) { b[l.pe + 24] = 0x07; })},
      {"truncated in the headers", cut(0x100)},
      {"truncated in the directory", cut(root + 40)},
      {"truncated in the sounds", cut(good.size() / 2)},
      {"truncated by one byte of the last sound", cut(endOfResources - 1)},
      {"section table past the end", damaged([&](auto& b) { b[l.pe + 20] = 0xFF; b[l.pe + 21] = 0xFF; })},
      {"resource directory outside every section", damaged([&](auto& b) { put32(b, l.dataDirectorySlot, 0x7FFF0000u); })},
      {"section's bytes past the end", damaged([&](auto& b) { put32(b, l.sectionTable + 20, 0x7FFFFFF0u); })},
      {"type name offset past the end", damaged([&](auto& b) { put32(b, typeEntry, 0x80000000u | 0x7FFFFFF0u); })},
      {"name string running past the section", damaged([&](auto& b) {
         const uint32_t rawSize = get32(b, l.sectionTable + 16);
         const uint32_t last = rawSize - 4;  // the directory begins the section
         b[l.sectionRaw + last] = 0xFF;
         b[l.sectionRaw + last + 1] = 0xFF;
         put32(b, typeEntry, 0x80000000u | last);
       })},
      {"subdirectory offset past the end", damaged([&](auto& b) { put32(b, typeEntry + 4, 0x80000000u | 0x00FFFFF0u); })},
      {"entry counts past the end", damaged([&](auto& b) { b[typeDirectory + 12] = 0xFF; b[typeDirectory + 13] = 0xFF; })},
      {"a directory where data should be", damaged([&](auto& b) { put32(b, languageDirectory + 16 + 4, 0x80000000u); })},
      {"data where a directory should be", damaged([&](auto& b) { put32(b, typeEntry + 4, 0x18); })},
      {"data address past the end", damaged([&](auto& b) { put32(b, dataEntry, 0x7FFFFFF0u); })},
      {"data size past the end", damaged([&](auto& b) { put32(b, dataEntry + 4, 0x7FFFFFF0u); })},
      {"data address wrapping round", damaged([&](auto& b) { put32(b, dataEntry, 0xFFFFFFF0u); put32(b, dataEntry + 4, 0x20); })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto module = ResourceModule::parse(c.bytes);
    EXPECT_FALSE(module);
    if (!module) {
      EXPECT_FALSE(module.error().reason.empty());
    }
  }
}

TEST(ResourceModule, EveryTruncationOfASmallModuleIsRefused) {
  // All of a module's bytes up to its last resource matter; the padding of
  // the section after it does not.
  const auto bytes = testing::moduleOf({{"WAV", "a", 0, {1, 2, 3}}, {"WAV", "bb", 0, {4, 5}}, {"ICON", "c", 9, {6}}});
  const auto whole = ResourceModule::parse(bytes);
  ASSERT_TRUE(whole) << whole.error().reason;
  uint64_t end = 0;
  for (const auto& e : whole->entries()) end = std::max(end, e.fileOffset + e.size);
  for (size_t n = 0; n < end; ++n) {
    const std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_FALSE(ResourceModule::parse(prefix)) << n << " bytes";
  }
}

TEST(ResourceModule, RefusesSelfReferencingDirectoriesWithoutHanging) {
  // A name's entry pointing back at the table of names would nest without
  // end; the walk goes three levels and no deeper.
  auto bytes = testing::moduleOf({{"WAV", "a", 0, {1, 2}}});
  const Layout l = layoutOf(bytes);
  const uint32_t namesOffset = get32(bytes, l.resourceDirectory + 16 + 4) & 0x7FFFFFFF;
  put32(bytes, l.resourceDirectory + namesOffset + 16 + 4, 0x80000000u | namesOffset);
  EXPECT_FALSE(ResourceModule::parse(bytes));
}

// The walk's work is bounded by the characters of the names it reads, not
// only by the entries: 16 types sharing one directory of 65,000 entries that
// all name one string of 65,535 characters would be 68 billion characters
// to read (minutes at start-up); it is refused once the names pass a bound
// no real module comes near.
TEST(ResourceModule, RefusesADirectoryOfSharedLongNamesAtOnce) {
  const auto crafted = testing::craftedLongNamesModule();
  EXPECT_LT(crafted.size(), 660'000u);
  const auto module = ResourceModule::parse(crafted);
  ASSERT_FALSE(module) << module->entries().size() << " entries";
  EXPECT_EQ(module.error().reason, "resource names too long in all");
  // The same shape, small, is a module: what is refused is the work alone.
  const auto small = ResourceModule::parse(testing::craftedLongNamesModule(2, 3, 5));
  ASSERT_TRUE(small) << small.error().reason;
  EXPECT_EQ(small->entries().size(), 6u);
  EXPECT_EQ(small->entries().front().name.text(), "AAAAA");
}

}  // namespace
}  // namespace kestrel
