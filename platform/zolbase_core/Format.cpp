#include "platform/zolbase_core/Format.h"

#include <utility>

namespace zol {

format::format(std::string text) : text(std::move(text)) {}

std::string format::str() const {
    std::string result;
    auto argument = arguments.begin();
    for (size_t i = 0; i < text.size(); ++i) {
        const bool isPlaceholder = text[i] == '%' && (text[i + 1] == 's' || text[i + 1] == 'd');
        if (isPlaceholder && argument != arguments.end()) {
            result += *argument++;
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

FormatStrHelper::FormatStrHelper(const char* text) : format(text) {}

FormatStrHelper::FormatStrHelper(const std::string& text) : format(text) {}

std::string FormatStrHelper::run() {
    return str();
}

}  // namespace zol
