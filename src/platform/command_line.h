#pragma once

// What the option tables of every program share: the values their options
// take, read the way these programs have always read them, and the one way a
// program ends on --help or on a bad option.

#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

namespace kestrel::cli {

// The exit code of a program given a bad option, value or argument.
inline constexpr int kBadUsage = 2;

// Gives a program's table the shape all of them share: `helpFlag` ("--help",
// or "-h,--help") prints the generated usage, an option given again takes
// its last value, as a later word of the command line always did, and the
// help lines up its descriptions after the option names.
void setUp(CLI::App& app, const std::string& helpFlag = "--help");

// A whole decimal number from `lo` to `hi`, read as std::from_chars reads it:
// digits after an optional '-', no blank, no '+' and no base prefix, so "08"
// is eight. CLI11's
// own conversion would read "010" as octal; the text is rewritten to the
// number's plain digits, which it reads the same way.
template <std::integral T>
CLI::Validator wholeNumber(T lo, T hi = std::numeric_limits<T>::max());

// A real number from `lo` to `hi` ("1", "0.5", "2e-1"), read as std::from_chars
// reads it; infinities and "nan" are no numbers.
CLI::Validator realNumber(double lo, double hi);

// A value that is not empty: the folder or file an option names.
CLI::Validator nonEmpty();

// The words the help switch takes after '=' ("--help=no"): yes, true, on, 1
// and no, false, off, 0, in any case. CLI11 reads the other switches'
// words ("--fullscreen=no") the same way, and takes a few more.
std::optional<bool> switchValue(std::string_view word);

// A pixel layout by its name (565, 555 or 565r), for an option bound to a
// Layout.
CLI::Validator layoutName();

// The options of a headless run, the same in each program that has one:
// `Options` has the fields headless, tickMs, input, shotDir and dump, and
// `dumped` says what the dump holds ("the game's state").
template <typename Options>
void addHeadlessOptions(CLI::App& app, Options& o, const std::string& dumped) {
  app.add_flag("--headless", o.headless, "run without a window (tests and scripted runs)");
  app.add_option("--tick", o.tickMs, "headless: milliseconds per frame on the virtual clock, 1 to 60000 (default 16)")
      ->type_name("MS")
      ->transform(wholeNumber(1u, 60000u));
  app.add_option("--input", o.input, "headless: input script, one 'FRAME EVENT ARGS' a line")
      ->type_name("FILE")
      ->check(nonEmpty());
  app.add_option("--shot", o.shotDir, "headless: folder for the script's 'shot' pictures, made if missing (default .)")
      ->type_name("DIR")
      ->check(nonEmpty());
  app.add_option("--dump", o.dump, "headless: write " + dumped + " as JSON at the end")
      ->type_name("FILE")
      ->check(nonEmpty());
}

// The frame budget of a headless run, shared by the programs that have one.
inline constexpr int kMostFrames = 100'000'000;

// Reads `argv` into the options bound on `app` (and its subcommands). Returns
// the code the program exits with when the run ends here: 0 after printing the
// generated help to standard output, kBadUsage after naming what was wrong on
// standard error. "--help=no" asks for no help, as any switch given "no"
// is off; "--help=yes" is "--help".
std::optional<int> parseCommandLine(CLI::App& app, int argc, const char* const* argv);

// The same for arguments that come from elsewhere, in their written order;
// `where` ("the settings file") goes before any error.
std::optional<int> parseArguments(CLI::App& app, std::vector<std::string> arguments, std::string_view where);

extern template CLI::Validator wholeNumber<int>(int, int);
extern template CLI::Validator wholeNumber<unsigned>(unsigned, unsigned);

}  // namespace kestrel::cli
