#include "media/input.h"

#include <algorithm>

#include "platform/platform.h"

namespace kestrel {

namespace {

// Input device messages carry no owner window and the system's own caption.
void deviceMessage(const char* text) { messageBox(text, "Error"); }

struct Step {
  InputStep step;
  const char* failure;  // null: fails without a message
};

}  // namespace

Input::Input() {
  InputDevices& dev = *platform.input;
  const Step keyboardSteps[] = {
      {InputStep::CreateKeyboardObject, "Error,Create The DirectInput"},
      {InputStep::CreateKeyboard, "Cannot create keyboard"},
      {InputStep::SetKeyboardFormat, "Cannot set data format"},
      {InputStep::SetKeyboardCooperation, "Cannot set coop level, keyboard"},
      {InputStep::CreateMouseObject, "Cannot create mouse"},
  };
  for (const auto& s : keyboardSteps) {
    if (!dev.perform(s.step)) deviceMessage(s.failure);
  }
  // Without a mouse device the game runs on; its state reads as zero.
  if (!dev.perform(InputStep::CreateMouse)) return;
  hasMouse_ = true;
  if (!dev.perform(InputStep::AcquireMouse)) deviceMessage("Cannot set coop level, mouse");
}

Input::~Input() { platform.input->release(); }

void Input::Update() {
  std::copy_n(keys.begin(), 60, prevKeys.begin());
  if (!platform.input->readKeyboard(keys.data())) deviceMessage("Cannot get keyboard state");
  prevLeftButton = leftButton;
  prevRightButton = rightButton;
  MouseState m;
  if (hasMouse_) {
    switch (platform.input->readMouse(m)) {
      case MouseRead::Ok: break;
      case MouseRead::InputLost:
        platform.input->acquireMouse();
        m = {};
        break;
      case MouseRead::Failed: m = {}; break;
    }
  }
  mouseDX = m.dx;
  mouseDY = m.dy;
  leftButton = m.left;
  rightButton = m.right;
}

}  // namespace kestrel
