#pragma once

// The texts the forge letters into its pictures (titles, labels, captions,
// epilogues, credits) are written in UTF-8 files in the source's data/
// folder, so that they can be changed without touching the painting code.
// data/README.md describes the files; in short:
//
//   # a comment
//   key = one line of text
//   key:
//   a block of lines, each kept as it stands,
//   until a line holding a single dot
//   .
//
// A malformed file, a key the forge needs that is missing and text that is
// not UTF-8 throw std::runtime_error naming the file (and its line).

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel::forge {

// The folder the texts are read from: the source's data/ folder unless
// kestrel-forge --texts names another.
const std::filesystem::path& textsRoot();
void setTextsRoot(std::filesystem::path root);

class AuthoredText {
 public:
  // Reads `fileName` (e.g. "menu.txt") from textsRoot().
  static AuthoredText load(std::string_view fileName);
  // Parses a file's content; `fileName` is what the errors call it.
  static AuthoredText parse(std::string_view content, std::string fileName);

  // The text of a `key = text` entry.
  const std::string& text(std::string_view key) const;
  // The lines of a `key:` block (or the one line of a `key = text` entry).
  const std::vector<std::string>& lines(std::string_view key) const;

  const std::string& fileName() const { return fileName_; }

  // The key of a numbered entry: 1 is "01", 38 is "38".
  static std::string number(int n);

 private:
  struct Entry {
    std::vector<std::string> lines;
    bool block = false;
    int line = 0;  // where the entry starts in the file
  };
  const Entry& entry(std::string_view key) const;

  std::string fileName_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace kestrel::forge
