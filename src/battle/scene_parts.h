#pragma once

// The parts of a battle that the scene holds but that join it later: the
// scripted figures and the dialogue box. Each is declared here with just
// what the battle frame asks of it; the scene keeps an empty slot for each,
// and the frame passes an empty slot by. Each part moves to its own file,
// with its body, when it is built.

namespace kestrel {

class ActorList {
 public:
  void update() {}
  void draw() {}
};

class DialogueBox {
 public:
  void draw() {}
};

}  // namespace kestrel
