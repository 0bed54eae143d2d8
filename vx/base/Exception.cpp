#include "vx/base/Exception.h"

#include <utility>

namespace vx {

Exception::Exception(const std::string& text, std::string file, unsigned line)
    : message(text + "\nfile: " + std::move(file) + ", line: " + std::to_string(line) + "\n") {}

}  // namespace vx
