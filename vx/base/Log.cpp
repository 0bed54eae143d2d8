#include "vx/base/Log.h"

#include <iomanip>
#include <sstream>

namespace vx {
namespace {

template <class Number>
std::string aligned(Number value, int width, int precision, char fill) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << std::setprecision(precision) << std::setfill(fill) << std::setw(width) << std::fixed << value;
    return stream.str();
}

}  // namespace

std::string toString(unsigned value, int width, char fill) {
    return aligned(value, width, 0, fill);
}

std::string toString(float value, int width, int precision, char fill) {
    return aligned(value, width, precision, fill);
}

std::string toString(int value) {
    return std::to_string(value);
}

}  // namespace vx
