/*
 * Reports finished files to a stream, either as one bar redrawn in place or as one line a file.
 * start sets the total and zeroes the count, so it belongs before the first file. The public calls
 * that touch the count or the stream take the lock, so threads may report at once; drawBar and
 * clearBar take none and rely on the caller holding it.
 */
#include "forge/progress.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

namespace kestrel::forge {

namespace {
constexpr int kBarWidth = 30;
constexpr auto kRedrawEvery = std::chrono::milliseconds(40);

// Falls back to 80 columns when the stream gives no window size or one of 20 columns or fewer.
int terminalColumns(std::FILE* stream) {
  winsize size{};
  if (ioctl(fileno(stream), TIOCGWINSZ, &size) == 0 && size.ws_col > 20) return size.ws_col;
  return 80;
}
}  // namespace

Progress::Style Progress::styleFor(std::FILE* stream) { return isatty(fileno(stream)) ? Style::Bar : Style::Lines; }

void Progress::start(int total) {
  std::lock_guard hold(lock_);
  total_ = std::max(total, 0);
  done_ = 0;
  current_.clear();
  if (total_ > 0) drawBar(true);
}

void Progress::file(std::string_view kind, std::string_view path) {
  std::lock_guard hold(lock_);
  ++done_;
  // A kind writing more than it said stretches the total rather than
  // running past it.
  total_ = std::max(total_, done_);
  current_ = std::string(kind) + ": " + std::string(path);
  if (style_ == Style::Lines) {
    // Pads the count to the total's width so the lines align: file 7 of 120 prints as "[  7/120]".
    const int digits = static_cast<int>(std::to_string(total_).size());
    std::fprintf(stream_, "kestrel-forge: [%*d/%d] %s\n", digits, done_, total_, current_.c_str());
    std::fflush(stream_);
  } else if (style_ == Style::Bar) {
    // The last file forces a draw, since the redraw limit could otherwise leave the bar short of
    // its total.
    drawBar(done_ == total_);
  }
}

void Progress::line(std::string_view text) {
  std::lock_guard hold(lock_);
  if (style_ == Style::Quiet) return;
  clearBar();
  std::fprintf(stream_, "kestrel-forge: %.*s\n", static_cast<int>(text.size()), text.data());
  if (style_ == Style::Bar && total_ > 0) drawBar(true);
  std::fflush(stream_);
}

void Progress::finish() {
  std::lock_guard hold(lock_);
  if (style_ == Style::Bar && barShown_) {
    drawBar(true);
    std::fputc('\n', stream_);
    barShown_ = false;
  }
  std::fflush(stream_);
}

int Progress::done() const {
  std::lock_guard hold(lock_);
  return done_;
}

void Progress::clearBar() {
  if (style_ != Style::Bar || !barShown_) return;
  std::fputs("\r\x1b[K", stream_);
  barShown_ = false;
}

void Progress::drawBar(bool force) {
  if (style_ != Style::Bar) return;
  const auto now = std::chrono::steady_clock::now();
  if (!force && barShown_ && now - lastDraw_ < kRedrawEvery) return;
  lastDraw_ = now;
  // Rounds down, so the bar is full only at the end: 7 of 20 gives 210 / 20 = 10 cells.
  const int filled = total_ > 0 ? kBarWidth * done_ / total_ : 0;
  std::string bar(static_cast<std::size_t>(filled), '#');
  bar.resize(kBarWidth, '.');
  std::string text = "[" + bar + "] " + std::to_string(done_) + "/" + std::to_string(total_);
  if (!current_.empty()) text += "  " + current_;
  // One line: cut to the terminal's width so the carriage return comes back to its start.
  const auto columns = static_cast<std::size_t>(terminalColumns(stream_) - 1);
  if (text.size() > columns) text.resize(columns);
  std::fprintf(stream_, "\r\x1b[K%s", text.c_str());
  std::fflush(stream_);
  barShown_ = true;
}

}  // namespace kestrel::forge
