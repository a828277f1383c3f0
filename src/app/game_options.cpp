/*
 * Fills GameOptions from three sources in rising order of precedence: built-in defaults, the
 * settings file, the command line. One CLI::App holds the option table, and a settings line is
 * rewritten as a command line argument and parsed against it, so both sources pass the same
 * validators. Unit options are gathered as plain text during parsing and read into o.units only
 * afterwards. A returned number is the exit code the program must end with; an empty result means
 * the game may start.
 */
#include "app/game_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings.h"
#include "platform/command_line.h"
#include "platform/diagnostics.h"
#include "platform/result.h"

#ifndef KESTREL_DEFAULT_DATA
// Used when the build defines no data folder; being relative, it is looked up from the working
// directory.
#define KESTREL_DEFAULT_DATA "data"
#endif

namespace kestrel {

namespace {

// The player's options, which the settings file may hold too, and the
// developer's, which only the command line gives: a settings file that held
// `stage = 23` would turn every start into the map viewer.
constexpr const char* kPlayerGroup = "Settings (the command line, or 'key = value' lines of kestrel.cfg)";
// The group names are more than headings in the help: settingArgument compares an option's group
// with kPlayerGroup to decide whether the settings file may hold it.
constexpr const char* kDeveloperGroup = "Developer options (the command line only)";

// The settings that name a folder: "~" and "$HOME" stand for the home there.
constexpr std::array<std::string_view, 3> kPathSettings = {"data", "media", "saves"};

// The battle file's units first, then those of the command line.
Result<> readUnits(const std::vector<std::string>& party, const std::vector<std::string>& enemies,
                   const std::vector<std::string>& allies, const std::filesystem::path& battleFile,
                   UnitOptions& units) {
  // The first failure ends the reading, and units added before it stay in the list; the caller
  // then gives up the start, so a partial list is not played.
  if (!battleFile.empty()) KESTREL_TRY(addBattleFile(units, battleFile));
  for (const std::string& value : party) KESTREL_TRY(addUnitOption(units, "party", value, "--party " + value));
  for (const std::string& value : enemies) KESTREL_TRY(addUnitOption(units, "enemy", value, "--enemy " + value));
  for (const std::string& value : allies) KESTREL_TRY(addUnitOption(units, "ally", value, "--ally " + value));
  return {};
}

// The one table of `kestrel`'s options. A switch also takes a yes or no
// (--fullscreen=no, "fullscreen = no" in the settings file).
void declareGameOptions(CLI::App& app, GameOptions& o, std::vector<std::string>& party,
                        std::vector<std::string>& enemies, std::vector<std::string>& allies,
                        std::filesystem::path& battleFile) {
  using cli::nonEmpty;
  using cli::wholeNumber;
  // The default group applies to options declared after this call, so an option's place in this
  // function decides its group, and with it whether the settings file may set it.
  app.option_defaults()->group(kPlayerGroup);
  app.add_option("--data", o.data, "the game folder (default: the free data set of the build)")
      ->type_name("DIR")
      ->check(nonEmpty());
  app.add_option("--media", o.media, "the disc's root folder with opening.avi and music/ (default: the data folder)")
      ->type_name("DIR")
      ->check(nonEmpty());
  app.add_option("--saves", o.saves, "where the save slots live (default: $XDG_DATA_HOME/kestrel/saves)")
      ->type_name("DIR")
      ->check(nonEmpty());
  app.add_flag("--fullscreen", o.fullscreen, "start fullscreen (Alt+Enter toggles at any time)");
  // transform, unlike check, lets the validator replace the text before it is converted to the
  // field's type.
  app.add_option("--scale", o.scale, "window size in multiples of 640 x 480, 1 to 8 (default 2)")
      ->type_name("N")
      ->transform(wholeNumber(1, 8));
  app.add_flag("--integer-scale", o.integerScale, "scale by whole multiples only");
  // Writes the same field as --vsync but can only clear it: --no-vsync=no leaves o.vsync as it
  // was.
  app.add_flag_callback(
      "--no-vsync", [&o] { o.vsync = false; }, "do not wait for the display's refresh (frames are capped at its rate)");
  app.add_option("--vsync", o.vsync, "wait for the display's refresh or not (default yes)")->type_name("yes|no");
  app.add_option("--mouse-speed", o.mouseSpeed, "mouse speed factor, 0.1 to 10 (default 1)")
      ->type_name("X")
      ->transform(cli::realNumber(0.1, 10));
  app.add_option("--layout", o.layout, "pixel layout of the display: 565, 555 or 565r (default 565)")
      ->type_name("L")
      ->transform(cli::layoutName());
  app.add_flag("--skip-opening", o.skipOpening,
               "start at the title, as after the opening movie (an input script's frames then count from the title)");

  // Options declared from here on are refused in the settings file. A new player setting belongs
  // above this line.
  app.option_defaults()->group(kDeveloperGroup);
  // The callback fills o.seed only when the option is given, so a seed of 0 stays distinct from no
  // seed, for which main takes the time.
  app.add_option_function<uint32_t>(
         "--seed", [&o](uint32_t seed) { o.seed = seed; },
         "seed of the random generator, 0 to 4294967295 (default: the time)")
      ->type_name("N")
      ->transform(wholeNumber(0u));
  app.add_option("--record", o.record, "write the run's input as an input script")
      ->type_name("FILE")
      ->check(nonEmpty());
  // Must be declared before the options that name it: needs and excludes look their partner up by
  // name at once and throw when it is not there yet.
  app.add_option("--stage", o.stage, "play stage N's battle, 1 to 88, with the units of --party and --enemy")
      ->type_name("N")
      ->transform(wholeNumber(1, 88));
  // The values stay text here, and so do those of --enemy and --ally. readUnits takes them apart
  // after parsing, once the battle file's units are in.
  app.add_option("--party", party,
                 "with --stage: place party character K (0 to 9) on cell (C, R) facing F (1 up, 2 down, 3 left, "
                 "4 right), raised to LEVEL, with HP; repeatable")
      ->type_name("K,C,R,F[,LEVEL[,HP]]")
      ->needs("--stage");
  app.add_option("--enemy", enemies,
                 "with --stage: place an enemy of unit type T (0 to 90) on cell (C, R) facing F; the long form "
                 "gives the stage script's fifteen values (level, max HP, max MP, move, attack, defence, "
                 "intellect, resistance, agility, drop, goal column, goal row, mode, two spells); repeatable")
      ->type_name("T,C,R,F,LEVEL,HP,ATTACK,DEFENCE,AGILITY|T,C,R,F,V1,...,V15")
      ->needs("--stage");
  app.add_option("--ally", allies,
                 "with --stage: place an allied unit of type T on cell (C, R) facing F with the stage script's fifteen "
                 "values (as the enemy's long form; the goal cell is its exit); repeatable")
      ->type_name("T,C,R,F,V1,...,V15")
      ->needs("--stage");
  app.add_option("--battle", battleFile,
                 "with --stage: a file of unit options, one a line ('party 0,3,4,2', 'enemy ...'; '#' comments)")
      ->type_name("FILE")
      ->check(nonEmpty())
      ->needs("--stage");
  // An exclusion works in both directions, so --stage need not name --play. The later starting
  // modes, --camp and --world, likewise name only those declared before them.
  app.add_option("--play", o.play, "play stage N from its script with a new game's party, 1 to 87")
      ->type_name("N")
      ->transform(wholeNumber(1, 87))
      ->excludes("--stage");
  app.add_option("--turn", o.turn, "with --play: resume the stage at turn T, as a game saved then is")
      ->type_name("T")
      ->transform(wholeNumber(0, 255))
      ->needs("--play");
  app.add_option("--choice", o.choice, "with --play: the answer given at stage 23's choice (1 or 2)")
      ->type_name("1|2")
      ->transform(wholeNumber(1, 2))
      ->needs("--play");
  app.add_option("--camp", o.camp, "open stage N's camp (or its world map when it has none) for a new game's party")
      ->type_name("N")
      ->transform(wholeNumber(1, 87))
      ->excludes("--stage")
      ->excludes("--play");
  app.add_option("--gold", o.gold, "with --camp: the party's gold")
      ->type_name("G")
      ->transform(wholeNumber(0, 99999999))
      ->needs("--camp");
  app.add_option("--world", o.world, "walk the world map to stage N for a new game's party")
      ->type_name("N")
      ->transform(wholeNumber(1, 87))
      ->excludes("--stage")
      ->excludes("--play")
      ->excludes("--camp");
  app.add_option("--ending", o.ending, "play the ending of the first or the second story at once")
      ->type_name("1|2")
      ->transform(wholeNumber(1, 2));
  // The help text and the check use the same constant, so the limit shown is the limit enforced.
  app.add_option("--frames", o.frames, "run N frames, then end; 0 to " + std::to_string(cli::kMostFrames))
      ->type_name("N")
      ->transform(wholeNumber(0, cli::kMostFrames));
  app.add_option("--ai-log", o.aiLog, "write a line per enemy decision (turn, unit, which, what it started, cell)")
      ->type_name("FILE")
      ->check(nonEmpty());
  cli::addHeadlessOptions(app, o, "the game's state");
  // The help comes again, last, so that the player's settings lead the text.
  app.set_help_flag("--help", "show this text");
  app.footer(
      "Settings: $XDG_CONFIG_HOME/kestrel/kestrel.cfg (else ~/.config/kestrel/kestrel.cfg), 'key = value' lines\n"
      "with the settings' names ('scale = 3', 'fullscreen = yes', 'data = ~/kestrel-disc'); the command line\n"
      "comes after the file.\n"
      "F12 writes a screenshot.");
}

// One settings line as the argument it stands for ("key = value" is
// --key=value, "key =" a bare --key), or why the file may not hold it.
Result<std::string> settingArgument(const CLI::App& app, const cli::SettingLine& setting) {
  // Keys are written without dashes in the file: scale becomes --scale.
  const std::string option = "--" + setting.key;
  // This lookup gives null for an unknown name instead of throwing, so a misspelt key becomes an
  // ordinary error with its own message. The null test has to come before the group is read below.
  const CLI::Option* known = app.get_option_no_throw(option);
  if (known == nullptr || known->get_positional()) {
    return fail(setting.key + " is no setting (kestrel has no option " + option + ")");
  }
  if (known->get_group() != kPlayerGroup) {
    return fail(setting.key + " is a developer option: give " + option + " on the command line, not in the file");
  }
  std::string value = setting.value;
  // No shell reads the settings file, so the home is expanded here, and only for folder settings;
  // other values pass through as written.
  if (std::find(kPathSettings.begin(), kPathSettings.end(), setting.key) != kPathSettings.end()) {
    KESTREL_ASSIGN_OR_RETURN(value, cli::expandHome(value, std::getenv("HOME")));
  }
  // "scale = 3" gives --scale=3, and "fullscreen =" gives a bare --fullscreen, which turns the
  // switch on. Joining with = keeps the value in one argument even when it holds spaces or starts
  // with a dash.
  return value.empty() ? option : option + "=" + value;
}

// The file's lines in their order, each read as its argument, so a later line
// sets what an earlier one did and every refusal names its line.
std::optional<int> applySettings(CLI::App& app, const std::vector<cli::SettingLine>& settings,
                                 const std::string& file) {
  // Each line is parsed on its own so that a refusal can carry its place, such as kestrel.cfg:4
  // for the fourth line. The values outlast the single parses because the options write straight
  // into the caller's GameOptions. The first refused line stops the loop.
  for (const cli::SettingLine& setting : settings) {
    const std::string where = file + ":" + std::to_string(setting.line);
    const auto argument = settingArgument(app, setting);
    if (!argument) {
      std::fprintf(stderr, "kestrel: %s\n", printable(where + ": " + argument.error().reason).c_str());
      return cli::kBadUsage;
    }
    if (auto end = cli::parseArguments(app, {*argument}, where)) return end;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> readGameOptions(int argc, char** argv, const std::filesystem::path& settingsFile, GameOptions& o) {
  // Defaults go in before any parsing, since an option that is not given leaves its field
  // untouched.
  o.data = KESTREL_DEFAULT_DATA;
  o.saves = defaultSavesFolder();
  CLI::App app("Plays the game: the free data set of the build, or a copy of the disc's folders.", "kestrel");
  cli::setUp(app);
  // The app's options hold references to these locals and to o, so they must live until the last
  // parse is done.
  std::vector<std::string> party;
  std::vector<std::string> enemies;
  std::vector<std::string> allies;
  std::filesystem::path battleFile;
  // The table has to be complete before the settings are applied, because settingArgument looks
  // each key up in it.
  declareGameOptions(app, o, party, enemies, allies, battleFile);

  const auto settings = readSettingsFile(settingsFile);
  // The settings are dealt with before argv is looked at, so a failure here or in a settings line
  // ends the start whatever the command line says.
  if (!settings) {
    std::fprintf(stderr, "kestrel: %s\n", printable(settings.error().reason).c_str());
    return cli::kBadUsage;
  }
  // The file's values first; the command line then sets what it names again.
  if (auto end = applySettings(app, *settings, settingsFile.string())) return end;
  if (auto end = cli::parseCommandLine(app, argc, argv)) return end;
  // Runs after both parses, when the battle file's name and the unit texts are final.
  if (const auto units = readUnits(party, enemies, allies, battleFile, o.units); !units) {
    std::fprintf(stderr, "kestrel: %s\n", printable(units.error().reason).c_str());
    return cli::kBadUsage;
  }
  // Decided last so that media follows the final data folder: with --data=/disc and no media
  // setting, media becomes /disc too. The nonEmpty check on --media means an empty path here can
  // only be one that was not given.
  if (o.media.empty()) o.media = o.data;
  return std::nullopt;
}

}  // namespace kestrel
