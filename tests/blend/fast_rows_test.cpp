// The fast rows against the plain per-pixel rules: random pixels (with
// transparent pixels and runs of equal ones), every length of the vector
// loop's tail, unaligned starts, and every pixel value where the rule has a
// parameter the arithmetic depends on (scale level, filter type).
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <vector>

#include "blend/blend_fixture.h"
#include "media/blend_reference.h"
#include "media/blend_rows.h"

namespace kestrel::testing {
namespace {

namespace ref = blend::reference;

// Holds the fast row functions of blend to the plain ones of blend::reference, pixel for pixel and
// in every layout of kLayouts. Random rows like these, a fifth or so zeros and a tenth repeats, go
// through compareOverLengths, which runs both versions on copies of one target. Scaling and
// filtering are also run over all 65536 pixel values. A layout has to be selected before its
// channels are taken, because they are read from the global pixelLayout and filterLayout.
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

// Each value stands at the index equal to itself, so a reported pixel number is also the source
// value, or one less than it in the shifted filter run.
std::vector<uint16_t> everyValue() {
  std::vector<uint16_t> p(65536);
  for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint16_t>(i);
  return p;
}

::testing::AssertionResult sameRows(const std::vector<uint16_t>& fast, const std::vector<uint16_t>& plain) {
  // Stops at the first difference. The second row must be at least as long as the first, whose
  // size sets the loop.
  for (size_t i = 0; i < fast.size(); ++i) {
    if (fast[i] != plain[i]) {
      char text[96];
      std::snprintf(text, sizeof text, "pixel %zu: fast 0x%04X, rule 0x%04X", i, fast[i], plain[i]);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

// Most lengths sit at or next to multiples of 8, to leave tails of different sizes, and 0 must
// write nothing. The longest run ends at 3 + 643 = 646, inside the 700 pixels the tests allocate;
// a longer entry needs longer rows.
constexpr int kLengths[] = {0, 1, 2, 7, 8, 9, 15, 16, 17, 23, 64, 101, 643};
// Offsets in pixels: 1 and 3 shift the address by 2 and 6 bytes.
constexpr int kStarts[] = {0, 1, 3};

// Runs `fast` and `plain` on copies of the same target for every length and
// start, `run(row, t, start, n)` calling one of them.
template <typename Run>
void compareOverLengths(const std::vector<uint16_t>& target, Run run) {
  for (int n : kLengths)
    for (int start : kStarts) {
      SCOPED_TRACE(::testing::Message() << "length " << n << ", start " << start);
      // Fresh copies for each run, so one result never feeds the next. The whole rows are compared
      // afterwards, so a write before the start or past the end is found as well.
      std::vector<uint16_t> a = target, b = target;
      run(true, a.data(), start, n);
      run(false, b.data(), start, n);
      // ASSERT_TRUE returns from this function only; the caller's loops go on with their next
      // parameter.
      ASSERT_TRUE(sameRows(a, b));
    }
}

class FastRows : public BlendTest {
 protected:
  // The fixed seed gives the same pixels on every run, so a failure can be repeated.
  std::mt19937 rng{20240601};
};

TEST_F(FastRows, AddSeeThroughShadowBrightenOverRandomPixels) {
  for (Layout layout : kLayouts) {
    SCOPED_TRACE(layoutName(layout));
    useLayout(layout);
    const blend::Channels c = blend::channelsOf(pixelLayout);
    // Brightening and filtering work with the filter layout's channels, the other rows with the
    // pixel layout's.
    const blend::Channels f = blend::channelsOf(filterLayout);
    for (int round = 0; round < 20; ++round) {
      const auto t = randomPixels(700, rng), s = randomPixels(700, rng);
      std::vector<uint8_t> mask(700);
      // About a third of the mask is 0. The | 1 keeps the rest from becoming 0 by chance: 0x40
      // turns into 0x41, and 0x00 into 0x01.
      for (auto& m : mask) m = rng() % 3 == 0 ? 0 : static_cast<uint8_t>(rng() | 1);
      compareOverLengths(t, [&](bool fast, uint16_t* row, int start, int n) {
        (fast ? blend::addRow : ref::addRow)(row + start, s.data() + start, n, c);
      });
      compareOverLengths(t, [&](bool fast, uint16_t* row, int start, int n) {
        (fast ? blend::shadowRow : ref::shadowRow)(row + start, s.data() + start, n, c.halfMask);
      });
      compareOverLengths(t, [&](bool fast, uint16_t* row, int start, int n) {
        (fast ? blend::brightenRow : ref::brightenRow)(row + start, s.data() + start, n, f);
      });
      // Both ends are included, and 256 is one more than a byte can hold, so the opacity has to
      // stay an int on its way to the rows.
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

TEST_F(FastRows, CrossFadeAtEveryAlpha) {
  for (Layout layout : kLayouts) {
    SCOPED_TRACE(layoutName(layout));
    useLayout(layout);
    const blend::Channels c = blend::channelsOf(pixelLayout);
    const auto t = randomPixels(700, rng), a = randomPixels(700, rng), b = randomPixels(700, rng);
    // Each alpha goes through 13 lengths x 3 starts = 39 comparisons on the same three rows.
    for (int alpha = 0; alpha < 256; ++alpha) {
      SCOPED_TRACE(::testing::Message() << "alpha " << alpha);
      compareOverLengths(t, [&](bool fast, uint16_t* row, int start, int n) {
        (fast ? blend::crossRow : ref::crossRow)(row + start, a.data() + start, b.data() + start, n, alpha, c);
      });
    }
  }
}

TEST_F(FastRows, ScaleEqualsTheScaleTableForEveryPixelAndLevel) {
  const auto all = everyValue();
  for (Layout layout : kLayouts) {
    SCOPED_TRACE(layoutName(layout));
    useLayout(layout);
    const blend::Channels c = blend::channelsOf(pixelLayout);
    std::vector<uint16_t> fast(all.size()), plain(all.size());
    for (int level = 0; level < 256; ++level) {
      SCOPED_TRACE(::testing::Message() << "level " << level);
      // The reference only looks pixels up in this table, while the fast row gets the level as
      // well. Both arguments must describe the same level or the comparison means nothing.
      const auto& table = pixelLayout.ScaleTable[static_cast<size_t>(level)];
      blend::scaleRow(fast.data(), all.data(), static_cast<int>(all.size()), level, table, c);
      ref::scaleRow(plain.data(), all.data(), static_cast<int>(all.size()), table, c);
      ASSERT_TRUE(sameRows(fast, plain));
    }
    // Runs of equal pixels, looked up once, and the tail lengths.
    const auto s = randomPixels(700, rng);
    // Level 77 stands for all levels here, since the loop above has covered each of them; this
    // part is about row lengths and starts.
    compareOverLengths(randomPixels(700, rng), [&](bool fastRow, uint16_t* row, int start, int n) {
      const auto& table = pixelLayout.ScaleTable[77];
      if (fastRow) blend::scaleRow(row + start, s.data() + start, n, 77, table, c);
      else ref::scaleRow(row + start, s.data() + start, n, table, c);
    });
  }
}

TEST_F(FastRows, FilterEveryTypeAndParityForEveryPixel) {
  const auto all = everyValue();
  for (Layout layout : kLayouts) {
    SCOPED_TRACE(layoutName(layout));
    useLayout(layout);
    const blend::Channels f = blend::channelsOf(filterLayout);
    std::vector<uint16_t> fast(all.size()), plain(all.size());
    for (int type = 0; type < blend::kFilterTypes; ++type)
      for (int parity : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "type " << type << ", parity " << parity);
        // Value v stands at position v here, so even values only meet the rule at even positions.
        // The shifted run below puts v at position v - 1 and swaps the two roles.
        blend::filterRow(fast.data(), all.data(), static_cast<int>(all.size()), type, parity, f);
        ref::filterRow(plain.data(), all.data(), static_cast<int>(all.size()), type, parity, f);
        ASSERT_TRUE(sameRows(fast, plain));
        // Each value once as a first and once as a second pixel: shifted by one.
        blend::filterRow(fast.data(), all.data() + 1, static_cast<int>(all.size()) - 1, type, parity, f);
        ref::filterRow(plain.data(), all.data() + 1, static_cast<int>(all.size()) - 1, type, parity, f);
        // The shifted run writes one pixel fewer. The last element of both rows still holds the
        // result of the full run, already found equal, so whole rows can be compared.
        ASSERT_TRUE(sameRows(fast, plain));
        // New random rows for each type and parity, which check the pairing of pixels from odd
        // starts and in short tails.
        const auto s = randomPixels(700, rng);
        compareOverLengths(randomPixels(700, rng), [&](bool fastRow, uint16_t* row, int start, int n) {
          (fastRow ? blend::filterRow : ref::filterRow)(row + start, s.data() + start, n, type, parity, f);
        });
      }
  }
}

}  // namespace
}  // namespace kestrel::testing
