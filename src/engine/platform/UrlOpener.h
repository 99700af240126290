#pragma once

#include <string>

namespace engine {

// Opens a web page outside the game (the privacy policy, say) in the platform's browser.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void Open(const std::string& url) = 0;
};

}  // namespace engine
