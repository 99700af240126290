/*
 * Buffers a stream over a file descriptor and keeps the errno of the first failed write. Both
 * overflow and sync empty the buffer through Drain, and WriteFailureReason later turns the kept
 * error into text.
 */
#include "app/DescriptorOutput.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace app {

bool DescriptorOutput::Drain() {
  const char* next = pbase();
  // Once error_ is set the loop is skipped, so later output is dropped and the first cause stays.
  while (error_ == 0 && next < pptr()) {
    const ssize_t written = ::write(fd_, next, static_cast<std::size_t>(pptr() - next));
    if (written < 0 && errno == EINTR) continue;
    // A write of 0 bytes sets no errno, so EIO stands in for it.
    if (written <= 0) error_ = written < 0 ? errno : EIO;
    if (written > 0) next += written;
  }
  // Bytes that cannot be written are dropped; the error is what is kept.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type character) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
  *pptr() = traits_type::to_char_type(character);
  pbump(1);
  return character;
}

int DescriptorOutput::sync() { return Drain() ? 0 : -1; }

std::string WriteFailureReason(const std::ostream& stream) {
  const auto* output = dynamic_cast<const DescriptorOutput*>(stream.rdbuf());
  if (output == nullptr || output->error() == 0) return {};
  return ": " + std::generic_category().message(output->error());
}

}  // namespace app
