// The bounded little-endian reader, its writer and the RIFF chunk walker:
// reads at the edge and one byte short, every width, file offsets through
// sub-readers, chunk padding and sizes checked against their parent.
#include "platform/byte_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/byte_writer.h"
#include "platform/riff.h"

namespace kestrel {
namespace {

using Bytes = std::vector<uint8_t>;

// Brings each integer width to Result<double>, so one std::function type serves the whole table. A
// double holds any 32-bit integer exactly, so the comparison loses nothing, and map leaves a
// refusal's reason as it was.
template <typename T>
Result<double> asDouble(Result<T> r) {
  return r.map([](T v) { return static_cast<double>(v); });
}

// Each row gets a fresh reader, skips to its start and does one read. The row then expects either
// a value or a refusal whose reason gives the bytes wanted, the offset and the bytes left.
TEST(ByteReader, ReadsEachWidthAtTheEdgeAndRefusesOneByteShort) {
  struct Case {
    const char* what;
    Bytes bytes;
    size_t skip;  // bytes skipped before the read
    std::function<Result<double>(ByteReader&)> read;
    std::optional<double> value;  // nullopt: refused with `reason`
    std::string reason;
  };
  // The short rows miss by one byte: the u32 at offset 6 of 9 bytes needs 4 and finds 3. In the
  // f64 rows the sign and exponent come last: F8 3F ends 0x3FF8000000000000, which is 1.5, and 02
  // C0 ends 0xC002000000000000, which is -2.25. The 7 after the latter must stay unread.
  const Case cases[] = {
      {"u8 the last byte", {1, 2, 0xFE}, 2, [](ByteReader& r) { return asDouble(r.u8("tag")); }, 0xFE, ""},
      {"u8 past the end", {1, 2}, 2, [](ByteReader& r) { return asDouble(r.u8("tag")); }, {},
       "tag: 1 byte at offset 2, 0 left"},
      {"u16 low byte first", {9, 0x34, 0x12}, 1, [](ByteReader& r) { return asDouble(r.u16("width")); }, 0x1234, ""},
      {"u16 one byte short", {9, 0x34}, 1, [](ByteReader& r) { return asDouble(r.u16("width")); }, {},
       "width: 2 bytes at offset 1, 1 left"},
      {"u32 low byte first", {0x78, 0x56, 0x34, 0x92}, 0, [](ByteReader& r) { return asDouble(r.u32("size")); },
       0x92345678u, ""},
      {"u32 one byte short", {0, 0, 0, 0, 0, 0, 1, 2, 3}, 6, [](ByteReader& r) { return asDouble(r.u32("width")); },
       {}, "width: 4 bytes at offset 6, 3 left"},
      {"i32 negative", {0xFE, 0xFF, 0xFF, 0xFF}, 0, [](ByteReader& r) { return asDouble(r.i32("height")); }, -2, ""},
      {"i32 one byte short", {0xFE, 0xFF, 0xFF}, 0, [](ByteReader& r) { return asDouble(r.i32("height")); }, {},
       "height: 4 bytes at offset 0, 3 left"},
      {"f64 IEEE little-endian", {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}, 0, [](ByteReader& r) { return r.f64("x"); }, 1.5, ""},
      {"f64 negative fraction", {0, 0, 0, 0, 0, 0, 0x02, 0xC0, 7}, 0, [](ByteReader& r) { return r.f64("x"); }, -2.25,
       ""},
      {"f64 one byte short", {0, 0, 0, 0, 0, 0, 0xF8}, 0, [](ByteReader& r) { return r.f64("x"); }, {},
       "x: 8 bytes at offset 0, 7 left"},
      {"bytes to the end", {1, 2, 3, 4}, 1,
       [](ByteReader& r) { return r.bytes(3, "rest").map([](auto s) { return static_cast<double>(s[2]); }); }, 4, ""},
      {"bytes one short", {1, 2, 3, 4}, 1,
       [](ByteReader& r) { return r.bytes(4, "rows").map([](auto s) { return static_cast<double>(s.size()); }); }, {},
       "rows: 4 bytes at offset 1, 3 left"},
      {"skip past the end", {1, 2}, 0, [](ByteReader& r) { return r.skip(3, "padding").map([] { return 0.0; }); }, {},
       "padding: 3 bytes at offset 0, 2 left"},
      {"seek to the end", {1, 2}, 0, [](ByteReader& r) { return r.seek(2, "end").map([&r] { return double(r.remaining()); }); },
       0, ""},
      {"seek past the end", {1, 2}, 1, [](ByteReader& r) { return r.seek(3, "pixel data").map([] { return 0.0; }); },
       {}, "pixel data: offset 3, past the end at 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ByteReader r(c.bytes);
    // The lead skip must succeed even when it uses up all the bytes, as in "u8 past the end",
    // where 2 of 2 are skipped. Standing at the end is allowed; only reading from there is
    // refused.
    ASSERT_TRUE(r.skip(c.skip, "lead"));
    const auto got = c.read(r);
    // Asks whether a value is expected, not whether it is nonzero: "seek to the end" expects 0
    // bytes remaining and is still a success.
    if (c.value) {
      ASSERT_TRUE(got) << got.error().reason;
      EXPECT_EQ(*got, *c.value);
    } else {
      ASSERT_FALSE(got);
      EXPECT_EQ(got.error().reason, c.reason);
      EXPECT_EQ(r.position(), c.skip) << "a refused read moves nothing";
    }
  }
}

TEST(ByteReader, ReadsInOrderAndSubReadersKeepFileOffsetsAndBounds) {
  // 13 bytes: a 4-byte magic, the width 80 02 (0x0280 = 640), the height E0 01 (0x01E0 = 480),
  // then 5 bytes from offset 8 that the parts below divide.
  const Bytes file = {'P', 'X', 'R', ' ', 0x80, 0x02, 0xE0, 0x01, 0xAA, 0xBB, 0x11, 0x22, 0x33};
  ByteReader r(file);
  EXPECT_EQ(r.bytes(4, "magic")->data(), file.data()) << "a span into the bytes, not a copy";
  EXPECT_EQ(r.u16("width").value(), 640);
  EXPECT_EQ(r.u16("height").value(), 480);
  EXPECT_EQ(r.position(), 8u);

  // A part of 3 bytes at offset 8: reads stop at its end though the file
  // goes on, and a refusal names the file offset.
  auto part = r.sub(3, "part");
  ASSERT_TRUE(part);
  EXPECT_EQ(r.position(), 11u) << "the parent moves past the part";
  EXPECT_EQ(part->offset(), 8u);
  EXPECT_EQ(part->u16("pair").value(), 0xBBAA);
  // The first pair took AA BB, so the part has only 0x11 left at offset 10. The file has two more
  // bytes after it, which must not be lent to the part.
  const auto refused = part->u16("pair");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().reason, "pair: 2 bytes at offset 10, 1 left");
  // A part of a part is bounded by the part it is cut from, and its refusal still counts the
  // offset from the start of the file.
  auto inner = part->sub(2, "inner");
  ASSERT_FALSE(inner);
  EXPECT_EQ(inner.error().reason, "inner: 2 bytes at offset 10, 1 left");
  EXPECT_FALSE(r.sub(3, "tail")) << "2 bytes are left in the file";

  uint16_t words[2] = {};
  // A second reader over the same bytes has its own position. From offset 9 the bytes BB 11 22 33
  // make the words 0x11BB and 0x3322, so a row may start at an odd offset.
  ByteReader pixels(file);
  ASSERT_TRUE(pixels.seek(9, "row"));
  ASSERT_TRUE(pixels.u16s(words, "pixels"));
  EXPECT_EQ(words[0], 0x11BB);
  EXPECT_EQ(words[1], 0x3322);
  // The sevens are there to show a partial write: three words need 6 bytes and only 4 are left, so
  // the length has to be checked before the first word is stored.
  uint16_t tooMany[3] = {7, 7, 7};
  // The row before ended at 13, the end of the file, so the reader has to go back before it tries
  // the longer one.
  ASSERT_TRUE(pixels.seek(9, "row"));
  const auto row = pixels.u16s(tooMany, "pixels");
  ASSERT_FALSE(row);
  EXPECT_EQ(row.error().reason, "pixels: 6 bytes at offset 9, 4 left");
  EXPECT_EQ(tooMany[0], 7) << "a refused row writes nothing";
}

TEST(ByteWriter, WritesLittleEndianAndFillsGapsWithZero) {
  ByteWriter w;
  w.text("BM").u16(0x1234).u32(0x89ABCDEFu).i32(-2).u8(0x7F);
  // The writes so far end at 13, so seeking to 16 leaves bytes 13 to 15 as the gap that must read
  // as zero. The double then fills 16 to 23.
  w.seek(16).f64(1.5);
  w.seek(2).u16(0xBEEF);  // overwrites in place
  const Bytes expected = {'B', 'M', 0xEF, 0xBE, 0xEF, 0xCD, 0xAB, 0x89, 0xFE, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0,
                          0,   0,   0,    0,    0,    0,    0xF8, 0x3F};
  EXPECT_EQ(w.written(), expected);
  // Position and length are separate: after the overwrite the writer stands at 4, while all 24
  // bytes remain written.
  EXPECT_EQ(w.position(), 4u);

  ByteWriter sized(6);
  sized.seek(4).u8(1);
  EXPECT_EQ(sized.written(), (Bytes{0, 0, 0, 0, 1, 0})) << "a sized writer keeps its length";

  // Reads the writer's bytes back through the reader, so the two must agree on byte order and on
  // the sign of the i32.
  ByteReader r(w.written());
  ASSERT_TRUE(r.seek(4, "number"));
  EXPECT_EQ(r.u32("number").value(), 0x89ABCDEFu);
  EXPECT_EQ(r.i32("signed").value(), -2);
  ASSERT_TRUE(r.seek(16, "double"));
  EXPECT_EQ(r.f64("double").value(), 1.5);
}

// A chunk as a file holds it: code, size, body and the pad byte of an odd body.
Bytes chunk(const char (&code)[5], const Bytes& body, bool pad = true) {
  Bytes b(code, code + 4);
  const auto n = static_cast<uint32_t>(body.size());
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(n >> (8 * i)));
  b.insert(b.end(), body.begin(), body.end());
  if (pad && n % 2 != 0) b.push_back(0);
  return b;
}
Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}
// The list's type is the first 4 bytes of its body, so the LIST size counts it along with the
// chunks.
Bytes list(const char (&type)[5], const Bytes& chunks) { return chunk("LIST", concat({Bytes(type, type + 4), chunks})); }

// What a walk saw: "code@offset:size" for each chunk, then "!reason" when a
// chunk was refused.
std::string walk(RiffChunks chunks) {
  std::string seen;
  while (!chunks.atEnd()) {
    const auto c = chunks.next();
    // Stops at the first refusal. A chunk whose size cannot be trusted gives no place to look for
    // the next one, and going on could loop without end.
    if (!c) return seen + "!" + c.error().reason;
    // The offset is that of the body, 8 past the chunk's start, counted from the start of the file
    // even inside a list.
    seen += fourCcText(c->code) + "@" + std::to_string(c->offset) + ":" + std::to_string(c->body.size()) + " ";
  }
  return seen;
}

TEST(RiffChunks, WalksPaddedChunksAndRefusesWhatRunsPastItsParent) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::string seen;
  };
  // In the first row the 3-byte body at 8 is padded to 12, and the next header puts its body at
  // 20. The size near 4 GB is 0xFFFFFFF8: added to offset 8 in 32 bits it would wrap to 0 and seem
  // to fit, so it has to be compared with the bytes left.
  const Case cases[] = {
      {"odd body padded", concat({chunk("abcd", {1, 2, 3}), chunk("efgh", {4, 5})}), "abcd@8:3 efgh@20:2 "},
      {"odd last body without its pad byte", chunk("abcd", {1, 2, 3}, false), "abcd@8:3 "},
      {"empty body", chunk("none", {}), "none@8:0 "},
      {"body one byte past the end", Bytes{'d', 'a', 't', 'a', 5, 0, 0, 0, 1, 2, 3, 4},
       "!data chunk: 5 bytes at offset 8, 4 left"},
      {"header cut short", concat({chunk("abcd", {1, 2}), Bytes{'e', 'f', 'g', 'h', 0}}),
       "abcd@8:2 !chunk header: 8 bytes at offset 10, 5 left"},
      {"size near 4 GB", Bytes{'b', 'i', 'g', ' ', 0xF8, 0xFF, 0xFF, 0xFF, 0},
       "!big  chunk: 4294967288 bytes at offset 8, 1 left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(walk(RiffChunks(ByteReader(c.bytes))), c.seen);
  }
}

TEST(RiffChunks, WalksNestedListsInsideTheirOwnBodies) {
  // hdrl holds a header and a stream list; the stream list's format chunk
  // claims 8 bytes though only 4 are in the list, with more of the file
  // after it: the walk refuses it rather than read the next chunk's bytes.
  const Bytes strl = concat({Bytes{'s', 't', 'r', 'l'}, Bytes{'s', 't', 'r', 'f', 8, 0, 0, 0, 1, 2, 3, 4}});
  // The hdrl type is at 8, the avih body at 20 with its pad at 25, and the inner LIST body at 34.
  // That list's strf body is at 46 and ends at 50, where JUNK begins with its body at 58.
  const Bytes file = concat({list("hdrl", concat({chunk("avih", {1, 2, 3, 4, 5}), chunk("LIST", strl)})),
                             chunk("JUNK", {9, 9, 9, 9, 9, 9, 9, 9})});
  // Braces are needed: with parentheses this line would declare a function taking a parameter
  // named file.
  RiffChunks top{ByteReader(file)};
  const auto hdrl = top.next();
  ASSERT_TRUE(hdrl) << hdrl.error().reason;
  EXPECT_TRUE(hdrl->isList("hdrl"));
  EXPECT_FALSE(hdrl->isList("strl"));
  EXPECT_EQ(walk(hdrl->listChunks()), "avih@20:5 LIST@34:16 ");

  // A new call to listChunks starts again at the first chunk, so avih is passed over here to reach
  // the stream list.
  RiffChunks inner = hdrl->listChunks();
  ASSERT_TRUE(inner.next());
  const auto stream = inner.next();
  ASSERT_TRUE(stream);
  EXPECT_TRUE(stream->isList("strl"));
  EXPECT_EQ(walk(stream->listChunks()), "!strf chunk: 8 bytes at offset 46, 4 left");
  EXPECT_EQ(walk(top), "JUNK@58:8 ") << "the walk goes on after the list";

  const auto junk = RiffChunks(ByteReader(chunk("LIST", {'a', 'b'}))).next();
  ASSERT_TRUE(junk);
  EXPECT_FALSE(junk->isList("ab  ")) << "a list body too short for its type";
}

TEST(RiffHeader, ReadsTheFormAndRefusesOtherFiles) {
  // The size field says 36 though only these 12 bytes exist. The header reader reports that size
  // without holding it against the file's length.
  const Bytes wave = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E'};
  ByteReader r(wave);
  const auto header = readRiffHeader(r);
  ASSERT_TRUE(header) << header.error().reason;
  EXPECT_EQ(header->size, 36u);
  EXPECT_EQ(header->form, fourCc("WAVE"));
  // The reader is left just after the form, where the first chunk would start.
  EXPECT_EQ(r.position(), 12u);

  Bytes other = wave;
  other[0] = 'X';
  ByteReader notRiff(other);
  const auto refused = readRiffHeader(notRiff);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().reason, "no RIFF header");
  // One byte less than the header: the cause is then the missing byte, not "no RIFF header",
  // though the first four letters are right.
  ByteReader cut{std::span<const uint8_t>(wave).first(11)};
  const auto short11 = readRiffHeader(cut);
  ASSERT_FALSE(short11);
  EXPECT_EQ(short11.error().reason, "RIFF header: 12 bytes at offset 0, 11 left");
}

}  // namespace
}  // namespace kestrel
