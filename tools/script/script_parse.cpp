// The text form read line by line into items.
#include <charconv>
#include <span>

#include "script/script_text.h"
#include "script/script_words.h"
#include "script/text_tokens.h"
#include "story/script_codes.h"
#include "text/text_encoding.h"

namespace kestrel::script {

namespace {

// Static check: the words of every code take exactly its operands, and only
// the dialogue reads a text.
constexpr bool wordsMatchShapes() {
  // Counts the operands a code's words fill and compares them with the numeric kinds in its shape
  // string, so a table edited on one side alone stops the build. Only the counts are compared, not
  // the widths or the order.
  for (std::size_t c = 0; c < kCodeWords.size(); ++c) {
    const CodeWords& w = kCodeWords[c];
    // The one number of a single layout, the box of the dialogue.
    const bool leading = w.layout == Layout::single || w.layout == Layout::dialogue;
    // A halt or an empty layout without fields fills no operand, so its shape must hold no number
    // either.
    std::size_t slots = leading ? 1 : 0;
    for (int f = 0; f < w.fieldCount; ++f)
      slots += w.fields[static_cast<std::size_t>(f)].kind == FieldKind::pair ? 2 : 1;
    std::size_t shaped = 0;
    for (const char k : kScriptCodes[c].operands) shaped += k == 't' ? 0 : 1;
    const bool readsText = kScriptCodes[c].operands.find('t') != std::string_view::npos;
    if (slots != shaped || readsText != (w.layout == Layout::dialogue)) return false;
  }
  return true;
}
// The readers below index shapes and operand lists by slots worked out from the words, without
// checking bounds; this check is what they rely on.
static_assert(wordsMatchShapes());

// What one line is being read with: its tokens, the place for messages.
class LineReader {
 public:
  // The name is held as a view, so the caller's string must outlive the reader.
  LineReader(std::string_view name, int line, std::vector<Token> tokens)
      : name_(name), line_(line), tokens_(std::move(tokens)) {}

  Error error(const Token& at, std::string_view what) const { return error(at.column, what); }
  Error error(int column, std::string_view what) const {
    return Error{std::string(name_) + ":" + std::to_string(line_) + ":" + std::to_string(column) + ": " +
                 std::string(what)};
  }
  // Ask this before peek or take, which index the tokens unchecked.
  bool done() const { return next_ >= tokens_.size(); }
  const Token& peek() const { return tokens_[next_]; }
  // The reference stays good as long as the reader, since its tokens don't change after
  // construction.
  const Token& take() { return tokens_[next_++]; }
  // The column just past the last token, for "missing ..." messages.
  int endColumn() const { return tokens_.empty() ? 1 : tokens_.back().column + static_cast<int>(tokens_.back().width); }

 private:
  std::string_view name_;
  int line_;
  std::vector<Token> tokens_;
  std::size_t next_ = 0;
};

// Reads decimal, or hex after 0x, and takes the string only as a whole: "0x1F" is 31, while "12a",
// "-1" and a value over 32 bits give nothing.
std::optional<uint32_t> parseNumber(std::string_view s) {
  int base = 10;
  // A bare "0x" stays decimal, where the parse stops at the x and the string is refused.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s.remove_prefix(2);
    base = 16;
  }
  uint32_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// A number that fits `max`.
Result<uint16_t> numberWithin(const LineReader& r, std::string_view s, uint32_t max, int column) {
  const auto v = parseNumber(s);
  if (!v) return fail(r.error(column, "not a number '" + std::string(s) + "'"));
  if (*v > max)
    return fail(
        r.error(column, "value " + std::string(s) + " is outside its width (at most " + std::to_string(max) + ")"));
  // Callers pass at most 0xFFFF as `max`, so the cast loses nothing.
  return static_cast<uint16_t>(*v);
}

uint32_t widthMax(char kind) { return kind == 'b' ? 0xFF : 0xFFFF; }

// A facing word's place in the table is its value. Places 1 to 4 are open to both kinds of field,
// the others only to a final facing. Whatever matches no open word must be a number of one byte,
// so a word barred here is reported as not a number.
Result<uint16_t> facingValue(const LineReader& r, std::string_view s, int column, bool final) {
  for (std::size_t v = 0; v < kFacingWords.size(); ++v) {
    const bool allowed = final || (v >= 1 && v <= 4);
    if (allowed && s == kFacingWords[v]) return static_cast<uint16_t>(v);
  }
  return numberWithin(r, s, 0xFF, column);
}

// One field's value into its operands (`out`), of the widths `shape` gives.
Result<> readFieldValue(const LineReader& r, const Field& field, std::string_view shape, std::string_view value,
                        int column, std::span<uint16_t> out) {
  // `shape` and `out` both start at this field's own slot. A pair uses two entries of each, the
  // other kinds one.
  switch (field.kind) {
    case FieldKind::number: {
      KESTREL_ASSIGN_OR_RETURN(out[0], numberWithin(r, value, widthMax(shape[0]), column));
      break;
    }
    case FieldKind::facing:
    case FieldKind::finalFacing: {
      KESTREL_ASSIGN_OR_RETURN(out[0], facingValue(r, value, column, field.kind == FieldKind::finalFacing));
      break;
    }
    case FieldKind::pair: {
      const auto comma = value.find(',');
      if (comma == std::string_view::npos) return fail(r.error(column, "expected C,R"));
      KESTREL_ASSIGN_OR_RETURN(out[0], numberWithin(r, value.substr(0, comma), widthMax(shape[0]), column));
      // The column moves past the comma so that an error points at the second half: for "12,x" at
      // column 10 the comma is at offset 2 and the message says 13.
      KESTREL_ASSIGN_OR_RETURN(
          out[1], numberWithin(r, value.substr(comma + 1), widthMax(shape[1]), column + static_cast<int>(comma) + 1));
      break;
    }
  }
  return {};
}

// The fields name=value of a code from the reader's current token on; a
// field left out is 0, out of the table's order an error.
Result<std::vector<uint16_t>> readFields(LineReader& r, uint16_t code, const CodeWords& w, std::size_t firstOperand) {
  // Each field gets a fixed slot from the table before any token is read, so fields left out don't
  // shift the later ones. The slot also indexes the shape string, which works only if no text kind
  // stands before the fields.
  const std::string_view shape = kScriptCodes[code].operands;
  std::vector<uint16_t> values;
  std::vector<bool> given(static_cast<std::size_t>(w.fieldCount), false);
  std::size_t slot = firstOperand;
  std::vector<std::size_t> slotOf;
  for (int f = 0; f < w.fieldCount; ++f) {
    slotOf.push_back(slot);
    slot += w.fields[static_cast<std::size_t>(f)].kind == FieldKind::pair ? 2 : 1;
  }
  // The result leaves out the operands before `firstOperand`; for the dialogue, slot 1 is
  // therefore values[0].
  values.assign(slot - firstOperand, 0);
  int last = -1;
  // Stops at the first token that is not a word, which leaves the text of a dialogue line for
  // readText.
  while (!r.done() && r.peek().kind == Token::Kind::word) {
    const Token& t = r.take();
    const auto eq = t.text.find('=');
    if (eq == std::string::npos) return fail(r.error(t, "expected name=value, not '" + t.text + "'"));
    const std::string_view key = std::string_view(t.text).substr(0, eq);
    const std::string_view value = std::string_view(t.text).substr(eq + 1);
    const int valueColumn = t.column + static_cast<int>(eq) + 1;
    int f = 0;
    while (f < w.fieldCount && w.fields[static_cast<std::size_t>(f)].name != key) ++f;
    if (f == w.fieldCount)
      return fail(
          r.error(t, "no operand '" + std::string(key) + "' in '" + std::string(kScriptCodes[code].name) + "'"));
    // Tested before the order, so a repeated operand is called a repeat even when it is also out
    // of order.
    if (given[static_cast<std::size_t>(f)]) return fail(r.error(t, "operand '" + std::string(key) + "' given twice"));
    // Fields may be skipped but not go back: after the third field, the second is refused.
    if (f < last) return fail(r.error(t, "operand '" + std::string(key) + "' out of order"));
    last = f;
    given[static_cast<std::size_t>(f)] = true;
    const std::size_t at = slotOf[static_cast<std::size_t>(f)];
    KESTREL_TRY(readFieldValue(r, w.fields[static_cast<std::size_t>(f)], shape.substr(at), value, valueColumn,
                               std::span(values).subspan(at - firstOperand)));
  }
  // A placement's cell and character are never left to 0 by omission.
  if (code >= script_code::kPlaceParty && code <= script_code::kPlaceAlly) {
    // The test is on what was written, not on its value, so an explicit 0 passes. It relies on the
    // first three fields of each placement being the required ones.
    for (int f = 0; f < 3; ++f)
      if (!given[static_cast<std::size_t>(f)])
        return fail(r.error(r.endColumn(), "'" + std::string(kScriptCodes[code].name) + "' needs '" +
                                               std::string(w.fields[static_cast<std::size_t>(f)].name) + "='"));
  }
  return values;
}

// Nothing may follow what a line has read.
Result<> lineEnds(const LineReader& r) {
  // A line such as "map 5 6" fails here, at the 6.
  if (r.done()) return {};
  const Token& t = r.peek();
  return fail(r.error(t, t.kind == Token::Kind::word ? "unexpected '" + t.text + "'" : std::string("unexpected text")));
}

// The caller gives the limit, since the number may be an operand of one or two bytes or a whole
// code.
Result<uint16_t> readSingle(LineReader& r, const Token& word, uint32_t max) {
  if (r.done() || r.peek().kind != Token::Kind::word)
    return fail(r.error(r.endColumn(), "'" + word.text + "' needs a number"));
  const Token& t = r.take();
  return numberWithin(r, t.text, max, t.column);
}

// The text operand: a quoted UTF-8 text made Johab with its closing NUL, or a
// raw text's bytes as they stand.
Result<std::vector<uint8_t>> readText(LineReader& r) {
  if (r.done() || r.peek().kind == Token::Kind::word) return fail(r.error(r.endColumn(), "'say' needs a text"));
  const Token& t = r.take();
  std::vector<uint8_t> bytes;
  if (t.kind == Token::Kind::raw) {
    // No NUL is added to a raw text, so one written without it reaches the listing that way and
    // the lint reports it.
    bytes.assign(t.text.begin(), t.text.end());
  } else {
    // Each piece has its own column, so a character that Johab lacks is reported where it stands
    // and not at the opening quote.
    for (std::size_t i = 0; i < t.pieces.size(); ++i) {
      const auto johab = utf8ToJohab(t.pieces[i].utf8);
      if (!johab) return fail(r.error(t.pieces[i].column, "not a character of Johab text"));
      bytes.insert(bytes.end(), johab->begin(), johab->end());
    }
    bytes.push_back(0);
  }
  // The file counts the text in one byte. A quoted text can thus have 254 bytes of its own before
  // the NUL added above.
  if (bytes.size() > 255)
    return fail(r.error(t, "text of " + std::to_string(bytes.size()) + " bytes (at most 255 with its NUL)"));
  return bytes;
}

// Reads the rest of a line by the layout of its code and puts the operands in the order
// encodeScript writes them. The line and label are left for readLine to set.
Result<ScriptItem> readCode(LineReader& r, const Token& word, uint16_t code) {
  ScriptItem item;
  item.code = code;
  const CodeWords& w = kCodeWords[code];
  switch (w.layout) {
    case Layout::none: break;
    case Layout::single: {
      KESTREL_ASSIGN_OR_RETURN(const uint16_t v, readSingle(r, word, widthMax(kScriptCodes[code].operands[0])));
      item.operands.push_back(v);
      break;
    }
    // The number is no operand here but becomes the code itself: "halt 28" gives an item of code
    // 28 with no operands.
    case Layout::halt: {
      KESTREL_ASSIGN_OR_RETURN(const uint16_t v, readSingle(r, word, 0xFFFF));
      if (v < script_code::kHaltFirst || v > script_code::kHaltLast)
        return fail(r.error(word, "'halt' takes 27, 28 or 29"));
      item.code = v;
      break;
    }
    case Layout::named: {
      KESTREL_ASSIGN_OR_RETURN(item.operands, readFields(r, code, w, 0));
      break;
    }
    case Layout::camera: {
      // "jump" has to be taken before the fields are read, as readFields would refuse a word
      // without an equals sign.
      const bool jump = !r.done() && r.peek().kind == Token::Kind::word && r.peek().text == "jump";
      const int jumpColumn = jump ? r.take().column : 0;
      KESTREL_ASSIGN_OR_RETURN(item.operands, readFields(r, code, w, 0));
      if (jump) {
        // Checked before the addition, which would wrap: 65435 is the highest value that fits, and
        // 65436 would become 0.
        if (item.operands[0] > 0xFFFF - 100 || item.operands[1] > 0xFFFF - 100)
          return fail(r.error(jumpColumn, "a jump's cell is outside its width"));
        // A jump is stored as the cell plus 100 in both parts, so cell 5,7 is written as 105,107.
        item.operands[0] = static_cast<uint16_t>(item.operands[0] + 100);
        item.operands[1] = static_cast<uint16_t>(item.operands[1] + 100);
      }
      break;
    }
    case Layout::dialogue: {
      if (r.done() || r.peek().kind != Token::Kind::word) return fail(r.error(r.endColumn(), "'say' needs a box"));
      const Token& box = r.take();
      std::optional<uint16_t> value;
      for (const BoxWord& b : kBoxWords)
        if (box.text == b.word) value = b.value;
      // A box without a word can be given by number. The column skips the four characters of
      // "box=" so that an error points at the number.
      if (!value && box.text.starts_with("box=")) {
        KESTREL_ASSIGN_OR_RETURN(value, numberWithin(r, std::string_view(box.text).substr(4), 0xFF, box.column + 4));
      }
      if (!value) return fail(r.error(box, "unknown box '" + box.text + "'"));
      item.operands.push_back(*value);
      // Fields start at operand 1 because the box fills operand 0; the two parts are joined in
      // that order.
      KESTREL_ASSIGN_OR_RETURN(const auto rest, readFields(r, code, w, 1));
      item.operands.insert(item.operands.end(), rest.begin(), rest.end());
      KESTREL_ASSIGN_OR_RETURN(item.text, readText(r));
      break;
    }
  }
  // One check for all layouts, so none of the cases above needs to look for leftover tokens.
  KESTREL_TRY(lineEnds(r));
  return item;
}

// The search starts at 1, so no word leads to code 0. If entries share a name, the first one is
// found.
std::optional<uint16_t> codeOfWord(std::string_view word) {
  for (std::size_t c = 1; c < kScriptCodes.size(); ++c)
    if (kScriptCodes[c].name == word) return static_cast<uint16_t>(c);
  return std::nullopt;
}

// Takes the whole line, so callers need no check for leftovers. `noneAllowed` lets "header" stand
// without bytes, which describes an empty file.
Result<std::vector<uint8_t>> readHexBytes(LineReader& r, const Token& word, bool noneAllowed) {
  std::vector<uint8_t> bytes;
  if (r.done() && !noneAllowed) return fail(r.error(r.endColumn(), "'" + word.text + "' needs bytes"));
  while (!r.done()) {
    const Token& t = r.take();
    uint32_t v = 0;
    const auto [end, ec] = std::from_chars(t.text.data(), t.text.data() + t.text.size(), v, 16);
    // Exactly two digits are asked for, so "0A" is good and "A" is not, and the value fits a byte.
    if (t.kind != Token::Kind::word || t.text.size() != 2 || ec != std::errc() || end != t.text.data() + 2)
      return fail(r.error(t, "not a byte in hex '" + t.text + "'"));
    bytes.push_back(static_cast<uint8_t>(v));
  }
  return bytes;
}

// One line that is neither blank nor a label.
Result<> readLine(LineReader& r, ScriptListing& out, const std::string& label, int line) {
  // Taken without asking done(), because parseScript passes on only rows that have tokens.
  const Token& word = r.take();
  if (word.kind != Token::Kind::word) return fail(r.error(word, "a line starts with a word"));
  if (word.text == "length") {
    // The listing holds one length for the whole file, so a second one, or one after an item, is
    // refused.
    if (out.length || !out.items.empty() || out.shortFile)
      return fail(r.error(word, "'length' comes once, before any code"));
    if (r.done()) return fail(r.error(r.endColumn(), "'length' needs a number"));
    const Token& t = r.take();
    const auto v = parseNumber(t.text);
    if (!v) return fail(r.error(t, "not a number '" + t.text + "'"));
    KESTREL_TRY(lineEnds(r));
    out.length = *v;
    return {};
  }
  if (word.text == "header") {
    if (out.length || !out.items.empty() || out.shortFile)
      return fail(r.error(word, "'header' stands alone: a file too short for its length word"));
    KESTREL_ASSIGN_OR_RETURN(auto bytes, readHexBytes(r, word, true));
    // Four bytes would make a full length word, and decodeScript would then read the file as an
    // ordinary one.
    if (bytes.size() > 3) return fail(r.error(word, "'header' holds at most 3 bytes"));
    out.shortFile = std::move(bytes);
    return {};
  }
  // encodeScript returns the short file alone, so any item after it would be lost.
  if (out.shortFile) return fail(r.error(word, "nothing follows 'header'"));
  ScriptItem item;
  if (word.text == "bytes") {
    item.kind = ScriptItem::Kind::bytes;
    KESTREL_ASSIGN_OR_RETURN(item.bytes, readHexBytes(r, word, false));
  } else if (word.text == "code") {
    KESTREL_ASSIGN_OR_RETURN(item.code, readSingle(r, word, 0xFFFF));
    // A code that has a word must be written with it, so that its operands are read. Written as a
    // bare number it would carry none, while putItem would go on to look for them.
    if (item.code < kScriptCodes.size() && !kScriptCodes[item.code].name.empty())
      return fail(r.error(word, "code " + std::to_string(item.code) + " has a word: '" +
                                    std::string(kScriptCodes[item.code].name) + "'"));
    KESTREL_TRY(lineEnds(r));
  } else {
    const auto code = codeOfWord(word.text);
    if (!code) return fail(r.error(word, "unknown word '" + word.text + "'"));
    KESTREL_ASSIGN_OR_RETURN(item, readCode(r, word, *code));
  }
  // Kept for the lint's messages; encodeScript does not write them.
  item.line = line;
  item.label = label;
  out.items.push_back(std::move(item));
  return {};
}

}  // namespace

// Reads row by row and stops at the first error, so the caller gets a whole listing or one
// message.
Result<ScriptListing> parseScript(std::string_view text, std::string_view name) {
  ScriptListing out;
  std::string label;
  int line = 0;
  // The last row is read even without a newline. A text that ends in one gives an extra empty row,
  // which is skipped.
  for (bool more = true; more;) {
    // Rows that are blank or hold a label count too, so the numbers agree with the text as an
    // editor shows it.
    ++line;
    const auto eol = text.find('\n');
    std::string_view row = text.substr(0, eol);
    more = eol != std::string_view::npos;
    text = more ? text.substr(eol + 1) : std::string_view();
    // Rows ending in CR LF read the same as those ending in LF.
    if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
    auto tokens = splitTokens(row);
    if (!tokens) {
      return fail(Error{std::string(name) + ":" + std::to_string(line) + ":" + std::to_string(tokens.error().column) +
                        ": " + tokens.error().what});
    }
    if (tokens->empty()) continue;
    // A label is a single word ending in a colon, with something before it; a lone ":" goes on to
    // readLine and fails as an unknown word. The label holds for the items after it until the next
    // one.
    if (tokens->size() == 1 && (*tokens)[0].kind == Token::Kind::word && (*tokens)[0].text.size() > 1 &&
        (*tokens)[0].text.back() == ':') {
      label = (*tokens)[0].text.substr(0, (*tokens)[0].text.size() - 1);
      continue;
    }
    LineReader r(name, line, std::move(*tokens));
    KESTREL_TRY(readLine(r, out, label, line));
  }
  return out;
}

// The name is used just to head the error messages.
Result<std::vector<uint8_t>> assembleScript(std::string_view text, std::string_view name) {
  KESTREL_ASSIGN_OR_RETURN(const ScriptListing listing, parseScript(text, name));
  return encodeScript(listing);
}

}  // namespace kestrel::script
