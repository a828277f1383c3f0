// The fast rows against the plain per-pixel rules: random pixels (with
// transparent pixels and runs of equal ones), every length of the vector
// loop's tail, unaligned starts, and every pixel value where the rule has a
// parameter the arithmetic depends on (scale level, filter type).
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <vector>

#include "blend_fixture.h"
#include "media/blend_reference.h"
#include "media/blend_rows.h"

namespace kestrel::testing {
namespace {

namespace ref = blend::reference;

std::vector<uint16_t> randomPixels(size_t n, std::mt19937& rng) {
  std::vector<uint16_t> p(n);
  for (size_t i = 0; i < n; ++i) {
    const auto pick = rng() % 10;
    if (pick < 2) p[i] = 0;
    else if (pick < 3 && i > 0) p[i] = p[i - 1];
    else p[i] = static_cast<uint16_t>(rng());
  }
  return p;
}

std::vector<uint16_t> everyValue() {
  std::vector<uint16_t> p(65536);
  for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint16_t>(i);
  return p;
}

::testing::AssertionResult sameRows(const std::vector<uint16_t>& fast, const std::vector<uint16_t>& plain) {
  for (size_t i = 0; i < fast.size(); ++i) {
    if (fast[i] != plain[i]) {
      char text[96];
      std::snprintf(text, sizeof text, "pixel %zu: fast 0x%04X, rule 0x%04X", i, fast[i], plain[i]);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

// The three display layouts, whose loops get their shifts as constants, and
// a 4-4-4 layout, which takes the loops that read the shifts at run time.
struct ChannelSet {
  const char* name;
  PixelLayout layout;
  blend::Channels channels;
};

std::vector<ChannelSet> channelSets() {
  const std::pair<const char*, PixelFormat> formats[] = {
      {"565", formatOf(Layout::Rgb565)},
      {"555", formatOf(Layout::Rgb555)},
      {"565r", formatOf(Layout::Bgr565)},
      {"444", {0x0F00, 0x00F0, 0x000F, 16}},
  };
  std::vector<ChannelSet> sets;
  for (const auto& [name, format] : formats) {
    ChannelSet set{name, {}, {}};
    EXPECT_TRUE(AnalyseLayout(format, set.layout)) << name;
    set.channels = blend::channelsOf(set.layout);
    sets.push_back(set);
  }
  return sets;
}

constexpr int kLengths[] = {0, 1, 2, 7, 8, 9, 15, 16, 17, 23, 64, 101, 643};
constexpr int kStarts[] = {0, 1, 3};

// Runs `fast` and `plain` on copies of the same target for every length and
// start, `run(row, t, start, n)` calling one of them.
template <typename Run>
void compareOverLengths(const std::vector<uint16_t>& target, Run run) {
  for (int n : kLengths)
    for (int start : kStarts) {
      SCOPED_TRACE(::testing::Message() << "length " << n << ", start " << start);
      std::vector<uint16_t> a = target, b = target;
      run(true, a.data(), start, n);
      run(false, b.data(), start, n);
      ASSERT_TRUE(sameRows(a, b));
    }
}

// Every vector width this machine has, each against the same rules.
class FastRows : public BlendTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override { blend::limitVectorBytes(GetParam()); }
  void TearDown() override {
    blend::limitVectorBytes(0);
    BlendTest::TearDown();
  }
  std::mt19937 rng{20240601};
};

TEST_P(FastRows, AddSeeThroughShadowBrightenOverRandomPixels) {
  for (const ChannelSet& set : channelSets()) {
    SCOPED_TRACE(set.name);
    const blend::Channels& c = set.channels;
    for (int round = 0; round < 20; ++round) {
      const auto t = randomPixels(700, rng), s = randomPixels(700, rng);
      // Odd rounds: scenery in runs, as roofs and tree tops lie on the map,
      // so that whole vectors of pixels see none of it or all of it.
      std::vector<uint8_t> mask(700);
      bool open = false;
      for (size_t i = 0; i < mask.size(); ++i) {
        if (round % 2 == 0) open = rng() % 3 == 0;
        else if (rng() % 24 == 0) open = !open;
        mask[i] = open ? 0 : static_cast<uint8_t>(rng() | 1);
      }
      compareOverLengths(t, [&](bool fast, uint16_t* row, int start, int n) {
        (fast ? blend::addRow : ref::addRow)(row + start, s.data() + start, n, c);
      });
      compareOverLengths(t, [&](bool fast, uint16_t* row, int start, int n) {
        (fast ? blend::shadowRow : ref::shadowRow)(row + start, s.data() + start, n, c.halfMask);
      });
      compareOverLengths(t, [&](bool fast, uint16_t* row, int start, int n) {
        (fast ? blend::brightenRow : ref::brightenRow)(row + start, s.data() + start, n, c);
      });
      for (int opacity : {0, 1, 20, 64, 120, 128, 130, 255, 256}) {
        SCOPED_TRACE(::testing::Message() << "opacity " << opacity);
        compareOverLengths(t, [&](bool fast, uint16_t* row, int start, int n) {
          (fast ? blend::seeThroughRow : ref::seeThroughRow)(row + start, s.data() + start, mask.data() + start, n,
                                                              opacity, c);
        });
      }
    }
  }
}

TEST_P(FastRows, CrossFadeAtEveryAlpha) {
  for (const ChannelSet& set : channelSets()) {
    SCOPED_TRACE(set.name);
    const blend::Channels& c = set.channels;
    const auto t = randomPixels(700, rng), a = randomPixels(700, rng), b = randomPixels(700, rng);
    for (int alpha = 0; alpha < 256; ++alpha) {
      SCOPED_TRACE(::testing::Message() << "alpha " << alpha);
      compareOverLengths(t, [&](bool fast, uint16_t* row, int start, int n) {
        (fast ? blend::crossRow : ref::crossRow)(row + start, a.data() + start, b.data() + start, n, alpha, c);
      });
    }
  }
}

TEST_P(FastRows, ScaleEqualsTheScaleTableForEveryPixelAndLevel) {
  const auto all = everyValue();
  for (const ChannelSet& set : channelSets()) {
    SCOPED_TRACE(set.name);
    const blend::Channels& c = set.channels;
    std::vector<uint16_t> fast(all.size()), plain(all.size());
    for (int level = 0; level < 256; ++level) {
      SCOPED_TRACE(::testing::Message() << "level " << level);
      const auto& table = set.layout.ScaleTable[static_cast<size_t>(level)];
      blend::scaleRow(fast.data(), all.data(), static_cast<int>(all.size()), level, table, c);
      ref::scaleRow(plain.data(), all.data(), static_cast<int>(all.size()), table, c);
      ASSERT_TRUE(sameRows(fast, plain));
    }
    // Runs of equal pixels, looked up once, and the tail lengths.
    const auto s = randomPixels(700, rng);
    compareOverLengths(randomPixels(700, rng), [&](bool fastRow, uint16_t* row, int start, int n) {
      const auto& table = set.layout.ScaleTable[77];
      if (fastRow) blend::scaleRow(row + start, s.data() + start, n, 77, table, c);
      else ref::scaleRow(row + start, s.data() + start, n, table, c);
    });
  }
}

TEST_P(FastRows, FilterEveryTypeAndParityForEveryPixel) {
  const auto all = everyValue();
  for (const ChannelSet& set : channelSets()) {
    SCOPED_TRACE(set.name);
    const blend::Channels& f = set.channels;
    std::vector<uint16_t> fast(all.size()), plain(all.size());
    for (int type = 0; type < blend::kFilterTypes; ++type)
      for (int parity : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "type " << type << ", parity " << parity);
        blend::filterRow(fast.data(), all.data(), static_cast<int>(all.size()), type, parity, f);
        ref::filterRow(plain.data(), all.data(), static_cast<int>(all.size()), type, parity, f);
        ASSERT_TRUE(sameRows(fast, plain));
        // Each value once as a first and once as a second pixel: shifted by one.
        blend::filterRow(fast.data(), all.data() + 1, static_cast<int>(all.size()) - 1, type, parity, f);
        ref::filterRow(plain.data(), all.data() + 1, static_cast<int>(all.size()) - 1, type, parity, f);
        ASSERT_TRUE(sameRows(fast, plain));
        const auto s = randomPixels(700, rng);
        compareOverLengths(randomPixels(700, rng), [&](bool fastRow, uint16_t* row, int start, int n) {
          (fastRow ? blend::filterRow : ref::filterRow)(row + start, s.data() + start, n, type, parity, f);
        });
      }
  }
}

INSTANTIATE_TEST_SUITE_P(VectorBytes, FastRows, ::testing::ValuesIn(blend::availableVectorBytes()));

TEST(VectorWidths, SixteenBytesAreAlwaysThere) {
  const std::vector<int> widths = blend::availableVectorBytes();
  ASSERT_FALSE(widths.empty());
  EXPECT_EQ(widths.front(), 16);
}

}  // namespace
}  // namespace kestrel::testing
