#pragma once

// What the forge shows while it works: files done of the total and the file
// just done. On a terminal that is one bar redrawn in place, with the kinds'
// own lines above it; elsewhere (a CI log, a pipe) plain lines, one a file.

#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

namespace kestrel::forge {

class Progress {
 public:
  enum class Style { Bar, Lines, Quiet };
  // Bar when the stream is a terminal, Lines otherwise.
  static Style styleFor(std::FILE* stream);

  Progress(std::FILE* stream, Style style) : stream_(stream), style_(style) {}

  void start(int total);
  // One more file done, by the kind named.
  void file(std::string_view kind, std::string_view path);
  // A line of its own: a kind starting, done or skipped.
  void line(std::string_view text);
  // Ends the bar's line.
  void finish();

  int done() const;

 private:
  void drawBar(bool force);
  void clearBar();

  std::FILE* stream_;
  Style style_;
  mutable std::mutex lock_;
  int total_ = 0;
  int done_ = 0;
  std::string current_;
  bool barShown_ = false;
  std::chrono::steady_clock::time_point lastDraw_{};
};

}  // namespace kestrel::forge
