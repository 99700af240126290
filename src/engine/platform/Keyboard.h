#pragma once

namespace engine {

// The keys the game reads.
enum class KeyCode { K };

// A desktop keyboard; phones have none and give the game NoKeyboard, whose keys never go down.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // True only in the frame in which the key went down.
  virtual bool GetKeyDown(KeyCode key) const = 0;
};

}  // namespace engine
