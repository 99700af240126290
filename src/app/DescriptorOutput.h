#pragma once

#include <array>
#include <ostream>
#include <streambuf>
#include <string>

namespace app {

// An output stream's buffer over a file descriptor that remembers why a write failed (a full
// disk, a closed descriptor), which std::cout forgets along with the bytes it drops.
class DescriptorOutput final : public std::streambuf {
 public:
  explicit DescriptorOutput(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
  ~DescriptorOutput() override { sync(); }
  DescriptorOutput(const DescriptorOutput&) = delete;
  DescriptorOutput& operator=(const DescriptorOutput&) = delete;

  // errno of the first write that failed, or 0.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type character) override;
  int sync() override;

 private:
  bool Drain();

  int fd_;
  int error_ = 0;
  std::array<char, 1 << 16> buffer_{};
};

// Why what was written to stream did not arrive, when its buffer knows: ": No space left on
// device"; otherwise empty.
std::string WriteFailureReason(const std::ostream& stream);

}  // namespace app
