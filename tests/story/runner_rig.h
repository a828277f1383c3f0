#pragma once

// A stage script written as bytes, and a runner over it: the battle's
// pictures and a stage's map in a temporary game folder, the mouse, and
// the music and shell hooks recorded in order.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_shared.h"
#include "media/input.h"
#include "platform/fatal_error.h"
#include "rules/party.h"
#include "story/script_runner.h"
#include "story/story_globals.h"
#include "support/scene_rig.h"

namespace kestrel::testing {

// The body of a script, code by code: `op` a command or control code, then
// its operands as words, bytes and texts.
class ScriptBytes {
 public:
  ScriptBytes& op(uint16_t code) { return w(code); }
  ScriptBytes& w(uint16_t value) {
    body.push_back(static_cast<uint8_t>(value & 0xFF));
    body.push_back(static_cast<uint8_t>(value >> 8));
    return *this;
  }
  ScriptBytes& b(uint8_t value) {
    body.push_back(value);
    return *this;
  }
  // A text with its NUL, as the scripts hold it.
  ScriptBytes& t(const std::string& text) {
    b(static_cast<uint8_t>(text.size() + 1));
    body.insert(body.end(), text.begin(), text.end());
    return b(0);
  }
  // A placement (commands 3 and 4): the cell, type and facing, then the
  // fifteen values.
  ScriptBytes& place(uint16_t code, int column, int row, int type, int facing, const std::vector<int>& values) {
    op(code).w(static_cast<uint16_t>(column)).w(static_cast<uint16_t>(row));
    b(static_cast<uint8_t>(type)).b(static_cast<uint8_t>(facing));
    for (int i = 0; i < 15; ++i) w(static_cast<uint16_t>(i < static_cast<int>(values.size()) ? values[i] : 0));
    return *this;
  }
  // The file: the body's length, then the body.
  std::vector<uint8_t> file() const {
    std::vector<uint8_t> bytes;
    const auto n = static_cast<uint32_t>(body.size());
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(n >> shift));
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
  }

  std::vector<uint8_t> body;
};

class RunnerRig {
 public:
  RunnerRig() {
    battleHost.input = &input;
    battleHost.startMusic = [this](int track) { events.push_back("music " + std::to_string(track)); };
    storyHost.stageFinished = [this] { events.push_back("finished"); };
    storyHost.advanceStage = [this] { events.push_back("advance"); };
    storyHost.changeStage = [this](int stage, int next) {
      events.push_back("stage " + std::to_string(stage) + " next " + std::to_string(next));
    };
    newGameParty();
  }

  // The script file "script/<name>.sct" of the game folder.
  void writeScript(const std::string& name, const ScriptBytes& script) const {
    writeFile(scene.files.path("script/" + name + ".sct"), script.file());
  }
  static std::string stageName(int stage) { return "script" + StageMapRig::twoDigits(stage); }

  // A runner of `stage` over `script`, the stage's map files written.
  std::unique_ptr<ScriptRunner> start(int stage, const ScriptBytes& script, int resumeTurn = 0) {
    writeScript(stageName(stage), script);
    return start(stage, resumeTurn);
  }
  std::unique_ptr<ScriptRunner> start(int stage, int resumeTurn) {
    scene.writeStage(stage);
    return std::make_unique<ScriptRunner>(stage, resumeTurn, scene.screen);
  }

  // `count` frames of `ms` each; `click` presses the left button in the
  // first of them.
  void frames(ScriptRunner& runner, int count, int ms = 16, bool click = false) {
    for (int i = 0; i < count; ++i) {
      input.prevLeftButton = input.leftButton;
      input.leftButton = click && i == 0 ? 0x80 : 0;
      runner.frame(ms);
    }
  }

  SceneRig scene;
  Input input;
  std::vector<std::string> events;
};

// Runs `body`, which must end the game with the script's reading error
// naming `file`.
template <typename Body>
void expectReadingError(Body&& body, const std::string& file) {
  try {
    body();
    ADD_FAILURE() << "the script was read on";
  } catch (const FatalErrorExit& e) {
    EXPECT_STREQ(e.what(), "script Reading ERROR!!!");
    EXPECT_NE(e.detail().find(file), std::string::npos) << e.detail();
  }
}

}  // namespace kestrel::testing
