#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners invoked in the order they were added. Empty listeners are skipped,
// and listeners added or removed while the event runs take effect from the next invoke.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = std::uint32_t;

  ListenerId AddListener(Listener listener) {
    const ListenerId id = ++lastId_;
    listeners_.push_back({id, std::move(listener)});
    return id;
  }

  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
  }

  void RemoveAllListeners() { listeners_.clear(); }

  std::size_t ListenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    if (listeners_.empty()) return;
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& entry : snapshot) {
      if (entry.listener) entry.listener(args...);
    }
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  ListenerId lastId_ = 0;
};

// Calls a callback unless it is empty: the game's callbacks are optional by design.
template <class F, class... Args>
void InvokeIfSet(const F& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace engine
