#pragma once
// The C library's reason for the last failed call, such as "No space left on device". Set
// errno to 0 before the calls whose failure this describes.
#include <cerrno>
#include <cstring>
#include <string>

namespace engine {

inline std::string lastSystemError() { return errno != 0 ? std::strerror(errno) : "the write failed"; }

}  // namespace engine
