#pragma once

#include <exception>
#include <string>

namespace vx {

// A failure whose text ends with the place that found it.
class Exception : public std::exception {
public:
    Exception(const std::string& text, std::string file, unsigned line);

    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};

}  // namespace vx

#define VX_THROW(text) throw ::vx::Exception((text), __FILE__, __LINE__)
