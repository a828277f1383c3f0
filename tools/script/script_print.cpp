// The text form of a listing, as sct-dis writes it.
#include <cstdio>

#include "script/script_text.h"
#include "script/script_words.h"
#include "story/script_codes.h"
#include "text/text_encoding.h"

namespace kestrel::script {

namespace {

// Puts a space before each pair of digits, so a caller appends the result straight to its keyword:
// 0a and ff give " 0a ff". An empty span gives an empty string.
std::string hexBytes(std::span<const uint8_t> bytes) {
  std::string out;
  char hex[4];
  for (const uint8_t b : bytes) {
    std::snprintf(hex, sizeof hex, " %02x", b);
    out += hex;
  }
  return out;
}

// The UTF-8 of a text that is well formed Johab ending in its one NUL, with
// nothing a quoted text cannot hold; nothing for any other text.
std::optional<std::string> quotableText(const std::vector<uint8_t>& bytes) {
  // The closing NUL is required because the quoted form leaves it out of sight.
  if (bytes.empty() || bytes.back() != 0) return std::nullopt;
  const std::string_view johab(reinterpret_cast<const char*>(bytes.data()), bytes.size() - 1);
  // An earlier NUL is below 0x20 and fails here too. The cast keeps Johab bytes from 0x80 up from
  // comparing as negative where char is signed.
  for (const char c : johab)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
  auto utf8 = wellFormedJohabToUtf8(johab);
  // Converting back must give the same bytes, or the quoted text would assemble to something else;
  // such a text is written raw instead.
  if (!utf8 || utf8ToJohab(*utf8) != johab) return std::nullopt;
  return utf8;
}

// The quoted form drops the final NUL, while the raw form spells out every byte, the NUL included.
// So 41 00 becomes "A", a lone 41 becomes raw"A", and 41 0a 00 becomes raw"A\x0a\x00".
std::string textOperand(const std::vector<uint8_t>& bytes) {
  std::string out;
  if (const auto utf8 = quotableText(bytes)) {
    out = "\"";
    for (const char c : *utf8) {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
    return out + "\"";
  }
  out = "raw\"";
  char hex[8];
  for (const uint8_t b : bytes) {
    if (b == '"' || b == '\\') {
      out += '\\';
      out += static_cast<char>(b);
    } else if (b >= 0x20 && b < 0x7F) {
      out += static_cast<char>(b);
    } else {
      // Always two digits, as the tokenizer takes exactly two: byte 0a followed by the character 1
      // reads \x0a1 without doubt.
      std::snprintf(hex, sizeof hex, "\\x%02x", b);
      out += hex;
    }
  }
  return out + "\"";
}

// The words for 0 and 5 are used only for a final facing; elsewhere these values print as numbers,
// as does 6 or more. So 0 gives "none" when final is set and "0" when it is not.
std::string facingWord(uint16_t v, bool final) {
  if (v < kFacingWords.size() && (final || (v >= 1 && v <= 4))) return std::string(kFacingWords[v]);
  return std::to_string(v);
}

// The value index runs apart from the field index because a pair uses up two values: the 18 fields
// of kEnemy read 19. The caller must pass at least as many values as the fields take.
std::string fields(const CodeWords& w, std::span<const uint16_t> values) {
  std::string out;
  std::size_t at = 0;
  for (int f = 0; f < w.fieldCount; ++f) {
    const Field& field = w.fields[static_cast<std::size_t>(f)];
    out += " " + std::string(field.name) + "=";
    switch (field.kind) {
      case FieldKind::number: out += std::to_string(values[at++]); break;
      case FieldKind::facing:
      case FieldKind::finalFacing: out += facingWord(values[at++], field.kind == FieldKind::finalFacing); break;
      case FieldKind::pair:
        out += std::to_string(values[at]) + "," + std::to_string(values[at + 1]);
        at += 2;
        break;
    }
  }
  return out;
}

// A value outside the table keeps its number: 41 gives "choice", 7 gives "box=7".
std::string boxWord(uint16_t box) {
  for (const BoxWord& b : kBoxWords)
    if (b.value == box) return std::string(b.word);
  return "box=" + std::to_string(box);
}

std::string codeLine(const ScriptItem& item) {
  // This test comes before the tables are indexed; a code that is out of range or has no name is
  // written by its number.
  if (item.code >= kScriptCodes.size() || kScriptCodes[item.code].name.empty())
    return "code " + std::to_string(item.code);
  const std::string word(kScriptCodes[item.code].name);
  const CodeWords& w = kCodeWords[item.code];
  const std::span<const uint16_t> ops = item.operands;
  switch (w.layout) {
    case Layout::none: return word;
    case Layout::single: return word + " " + std::to_string(ops[0]);
    case Layout::halt: return word + " " + std::to_string(item.code);
    case Layout::named: return word + fields(w, ops);
    case Layout::camera: {
      // Both cell operands above 100 mark a jump, and 100 is taken off each: 112, 108, 5 prints
      // jump col=12 row=8 speed=5. With just one above 100 the values print unchanged, so the
      // subtraction cannot wrap.
      if (ops[0] > 100 && ops[1] > 100) {
        const uint16_t cell[3] = {static_cast<uint16_t>(ops[0] - 100), static_cast<uint16_t>(ops[1] - 100), ops[2]};
        return word + " jump" + fields(w, cell);
      }
      return word + fields(w, ops);
    }
    case Layout::dialogue:
      // The first operand is the box, so the fields start at the second. The item must hold a
      // text, since value() throws without one.
      return word + " " + boxWord(ops[0]) + fields(w, ops.subspan(1)) + " " + textOperand(item.text.value());
  }
  return word;
}

// The label sct-dis writes before an item, and the one after it.
std::string labelBefore(const ScriptItem& item) {
  // The label's number is the first operand, so an operand of 3 gives "turn-3".
  if (item.kind == ScriptItem::Kind::code && item.code == script_code::kBattle)
    return "turn-" + std::to_string(item.operands[0]);
  return "";
}

// These codes lend their own name to the section that follows them; an empty string means no
// label.
std::string labelAfter(const ScriptItem& item) {
  if (item.kind != ScriptItem::Kind::code || item.code >= kScriptCodes.size()) return "";
  switch (item.code) {
    case script_code::kVictory:
    case script_code::kAltVictory:
    case script_code::kNextMap:
    case script_code::kSkipToEnd: return std::string(kScriptCodes[item.code].name);
    default: return "";
  }
}

}  // namespace

std::string printScript(const ScriptListing& listing) {
  std::string out;
  // A file too short for its length word is all header bytes, so neither "start:" nor items
  // follow.
  if (listing.shortFile) return "header" + hexBytes(*listing.shortFile) + "\n";
  if (listing.length) out += "length " + std::to_string(*listing.length) + "\n";
  out += "start:\n";
  for (const ScriptItem& item : listing.items) {
    if (const std::string label = labelBefore(item); !label.empty()) out += "\n" + label + ":\n";
    if (item.kind == ScriptItem::Kind::bytes) {
      const std::span<const uint8_t> all = item.bytes;
      // Sixteen bytes go on a line and the rest on the last: 20 bytes make lines of 16 and 4.
      for (std::size_t at = 0; at < all.size(); at += 16)
        out += "bytes" + hexBytes(all.subspan(at, std::min<std::size_t>(16, all.size() - at))) + "\n";
    } else {
      out += codeLine(item) + "\n";
    }
    if (const std::string label = labelAfter(item); !label.empty()) out += "\n" + label + ":\n";
  }
  return out;
}

std::string disassembleScript(std::span<const uint8_t> file) { return printScript(decodeScript(file)); }

}  // namespace kestrel::script
