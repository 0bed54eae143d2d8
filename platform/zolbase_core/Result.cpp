#include "platform/zolbase_core/Result.h"

#include <stdexcept>

namespace zol {

Result Result::s_throwingResult;

void Result::fail(const std::string& reason) {
    if (this == throwingInstance()) throw std::runtime_error(reason);
    failed = true;
    errorText = reason;
}

}  // namespace zol
