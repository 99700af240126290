#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace app {

// A frame's items with their distances from the camera, handed out nearest or farthest first.
// Every buffer is kept from frame to frame, so a steady scene allocates nothing.
template <class T>
class DepthSortedList {
 public:
  void Clear() {
    items_.clear();
    depths_.clear();
  }
  void Add(const T& item, float depth) {
    items_.push_back(item);
    depths_.push_back(depth);
  }
  bool empty() const { return items_.empty(); }
  std::size_t size() const { return items_.size(); }

  const std::vector<T>& Sorted(bool nearestFirst) {
    order_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i)
      order_.emplace_back(depths_[i], static_cast<std::uint32_t>(i));
    if (nearestFirst) {
      std::sort(order_.begin(), order_.end());
    } else {
      std::sort(order_.begin(), order_.end(), std::greater<>());
    }
    sorted_.clear();
    for (const auto& [depth, index] : order_) sorted_.push_back(items_[index]);
    return sorted_;
  }

 private:
  std::vector<T> items_;
  std::vector<float> depths_;
  std::vector<std::pair<float, std::uint32_t>> order_;
  std::vector<T> sorted_;
};

}  // namespace app
