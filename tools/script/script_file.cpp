// A listing to the file's bytes and a file's bytes back to a listing.
#include "script/script_text.h"
#include "story/script_codes.h"

namespace kestrel::script {

namespace {

// Low byte first: 0x1234 goes out as 34 12. takeCommand reads words in the same order.
void putWord(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// Writes one item as takeCommand reads it back: the code word, then its operands in the order of
// the code's shape string. Raw bytes go out unchanged, without a code word.
void putItem(std::vector<uint8_t>& out, const ScriptItem& item) {
  if (item.kind == ScriptItem::Kind::bytes) {
    out.insert(out.end(), item.bytes.begin(), item.bytes.end());
    return;
  }
  putWord(out, item.code);
  if (item.code >= kScriptCodes.size()) return;
  // Counts the numeric operands only, since the text is kept apart from them in the item. The item
  // must hold as many numbers as the shape asks for.
  std::size_t next = 0;
  for (const char kind : kScriptCodes[item.code].operands) {
    if (kind == 't') {
      const std::vector<uint8_t>& text = item.text.value();
      // The count includes the closing NUL and must fit one byte; the parser refuses texts over
      // 255 bytes.
      out.push_back(static_cast<uint8_t>(text.size()));
      out.insert(out.end(), text.begin(), text.end());
    } else if (kind == 'w') {
      putWord(out, item.operands[next++]);
    } else {
      out.push_back(static_cast<uint8_t>(item.operands[next++]));
    }
  }
}

// Takes one coded command apart at `pos`, or nothing when its operands run
// past `end`.
std::optional<ScriptItem> takeCommand(std::span<const uint8_t> body, std::size_t& pos) {
  const std::size_t end = body.size();
  if (pos + 2 > end) return std::nullopt;
  // Reading goes on in a copy, and `pos` moves only on success. After a failure the caller can
  // still keep everything from the command's first byte.
  std::size_t at = pos;
  ScriptItem item;
  item.code = static_cast<uint16_t>(body[at] | (body[at + 1] << 8));
  at += 2;
  // A code without a name has no known operands, so just its two bytes are taken and the next word
  // is read as a new code.
  if (item.code < kScriptCodes.size() && !kScriptCodes[item.code].name.empty()) {
    for (const char kind : kScriptCodes[item.code].operands) {
      if (kind == 'b') {
        if (at + 1 > end) return std::nullopt;
        item.operands.push_back(body[at]);
        at += 1;
      } else if (kind == 'w') {
        if (at + 2 > end) return std::nullopt;
        item.operands.push_back(static_cast<uint16_t>(body[at] | (body[at + 1] << 8)));
        at += 2;
      } else {
        // The length byte must itself lie in the body before it is read; then the text it counts
        // must fit too.
        if (at + 1 > end || at + 1 + body[at] > end) return std::nullopt;
        item.text = std::vector<uint8_t>(body.begin() + static_cast<std::ptrdiff_t>(at + 1),
                                         body.begin() + static_cast<std::ptrdiff_t>(at + 1 + body[at]));
        at += 1 + body[at];
      }
    }
  }
  pos = at;
  return item;
}

ScriptItem bytesItem(std::span<const uint8_t> bytes) {
  ScriptItem item;
  item.kind = ScriptItem::Kind::bytes;
  item.bytes.assign(bytes.begin(), bytes.end());
  return item;
}

}  // namespace

// A short file is returned as it stands, with no header. Otherwise a length given in the listing
// wins over the real body size, so a file with a wrong header comes back byte for byte.
std::vector<uint8_t> encodeScript(const ScriptListing& listing) {
  if (listing.shortFile) return *listing.shortFile;
  std::vector<uint8_t> body;
  for (const ScriptItem& item : listing.items) putItem(body, item);
  const uint32_t length = listing.length.value_or(static_cast<uint32_t>(body.size()));
  std::vector<uint8_t> file;
  putWord(file, static_cast<uint16_t>(length & 0xFFFF));
  putWord(file, static_cast<uint16_t>(length >> 16));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

ScriptListing decodeScript(std::span<const uint8_t> file) {
  ScriptListing listing;
  if (file.size() < 4) {
    listing.shortFile = std::vector<uint8_t>(file.begin(), file.end());
    return listing;
  }
  // The top byte is widened before its shift, as a value of 128 or more would not fit a signed int
  // there.
  const uint32_t length = file[0] | (file[1] << 8) | (file[2] << 16) | (static_cast<uint32_t>(file[3]) << 24);
  const std::span<const uint8_t> rest = file.subspan(4);
  // Kept only when it disagrees with the bytes present. A header of 10 before 12 bytes stores 10,
  // decodes the first ten and leaves two for the tail item.
  if (length != rest.size()) listing.length = length;
  // The runner reads the body only; bytes past it are the file's tail.
  const std::span<const uint8_t> body = rest.first(std::min<std::size_t>(length, rest.size()));
  std::size_t pos = 0;
  // Each command taken moves `pos` on by at least two bytes, so the loop ends.
  while (pos < body.size()) {
    auto item = takeCommand(body, pos);
    if (!item) {
      // What cannot be taken apart, even one odd last byte, is kept raw up to the end of the body.
      listing.items.push_back(bytesItem(body.subspan(pos)));
      break;
    }
    listing.items.push_back(std::move(*item));
  }
  if (body.size() < rest.size()) listing.items.push_back(bytesItem(rest.subspan(body.size())));
  return listing;
}

}  // namespace kestrel::script
