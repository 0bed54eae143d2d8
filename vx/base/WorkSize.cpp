#include "vx/base/WorkSize.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>

#include "vx/base/Log.h"

namespace vx {
namespace {

constexpr size_t kSmallestCandidate = 8;

size_t quotientOf(size_t a, size_t b) {
    return b == 0 ? 0 : a / b;
}

size_t remainderOf(size_t a, size_t b) {
    return b == 0 ? 0 : a % b;
}

template <class Operation>
WorkSize combine(const WorkSize& a, const WorkSize& b, Operation operation) {
    const auto dims = static_cast<int>(std::min(a.dims(), b.dims()));
    return {dims, operation(a.x(), b.x()), operation(a.y(), b.y()), operation(a.z(), b.z())};
}

// In 64 bits, where no pair of ints overflows.
int truncateToMultiple(int64_t a, int64_t b) {
    return b == 0 ? 0 : static_cast<int>(a / b * b);
}

void warnOfRemainder(const WorkSize& global, const WorkSize& local) {
    const auto low = [](size_t value) { return static_cast<int>(value); };
    logWarning("[WorkSize]: Worksize padding may needed: global(%d,%d,%d), local((%d,%d,%d)", low(global.x()),
               low(global.y()), low(global.z()), low(local.x()), low(local.y()), low(local.z()));
}

}  // namespace

size_t WorkSize::product() const {
    return std::accumulate(sizes.begin(), sizes.begin() + numDims, size_t{1}, std::multiplies<>());
}

bool WorkSize::isDivisibleBy(const WorkSize& other) const {
    return std::equal(sizes.begin(), sizes.begin() + numDims, other.sizes.begin(),
                      [](size_t a, size_t b) { return remainderOf(a, b) == 0; });
}

void WorkSize::clamp(const WorkSize& limit) {
    for (unsigned i = 0; i < numDims; ++i) sizes[i] = std::min(sizes[i], limit.sizes[i]);
}

std::string WorkSize::toString() const {
    std::string text = "{" + std::to_string(x());
    for (unsigned i = 1; i < numDims; ++i) text += ", " + std::to_string(sizes[i]);
    return text + "}";
}

WorkSize operator/(const WorkSize& a, const WorkSize& b) {
    return combine(a, b, quotientOf);
}

WorkSize operator%(const WorkSize& a, const WorkSize& b) {
    return combine(a, b, remainderOf);
}

WorkSize operator+(const WorkSize& a, const WorkSize& b) {
    return combine(a, b, std::plus<>());
}

WorkSize operator-(const WorkSize& a, const WorkSize& b) {
    return combine(a, b, std::minus<>());
}

WorkSize groupCount(const WorkSize& global, const WorkSize& local) {
    const WorkSize groups = global / local;
    const WorkSize rest = global % local;
    if (rest.x() != 0 || rest.y() != 0 || rest.z() != 0) warnOfRemainder(global, local);
    return groups;
}

std::vector<WorkSize> pow2Candidates1D(size_t max, size_t min) {
    std::vector<WorkSize> candidates;
    for (size_t c = floorPow2(max); c >= std::max(min, kSmallestCandidate); c /= 2) candidates.emplace_back(c);
    return candidates;
}

std::vector<WorkSize> candidates2D(size_t maxGroup, size_t) {
    constexpr WorkSize kShapes[] = {{16, 16}, {8, 16}, {16, 8}, {8, 8}, {4, 8}, {8, 4}};
    std::vector<WorkSize> candidates;
    for (const WorkSize& shape : kShapes) {
        if (shape.product() <= maxGroup) candidates.push_back(shape);
    }
    return candidates;
}

void divisibleCandidates1D(unsigned maxGroup, unsigned global, std::vector<WorkSize>& out) {
    for (const unsigned c : {32, 64, 128, 256, 512, 1024}) {
        if (c <= maxGroup && global % c == 0) out.emplace_back(c);
    }
}

void divisibleCandidates2D(unsigned maxGroup, unsigned gx, unsigned gy, std::vector<WorkSize>& out) {
    constexpr WorkSize kShapes[] = {{32, 32}, {32, 16}, {16, 32}, {16, 16}, {16, 8}, {8, 16}, {8, 8}};
    constexpr size_t kLargestAlwaysOffered = 256;
    for (const WorkSize& shape : kShapes) {
        const bool suits = shape.product() <= kLargestAlwaysOffered || WorkSize(gx, gy).isDivisibleBy(shape);
        if (suits && shape.product() <= maxGroup) out.push_back(shape);
    }
}

WorkSize linearWorkSize(const WorkSize& s) {
    return WorkSize(s.product());
}

WorkSize squareWorkSize(const WorkSize& s) {
    const size_t n = s.product();
    const auto side = static_cast<size_t>(std::llround(std::sqrt(static_cast<double>(n))));
    return {side, quotientOf(n, side)};
}

WorkSize pow2WorkSize2D(const WorkSize& s) {
    const size_t items = floorPow2(s.product());
    const size_t height = floorPow2(static_cast<size_t>(std::sqrt(static_cast<double>(items))));
    return {quotientOf(items, height), height};
}

size_t floorPow2(size_t a) {
    while ((a & (a - 1)) != 0) a &= a - 1;
    return a;
}

size_t divideRoundUp(size_t a, size_t b) {
    return a == 0 || b == 0 ? 0 : (a - 1) / b + 1;
}

int roundDown(int a, int b) {
    return truncateToMultiple(a >= 0 ? a : int64_t{a} - b + 1, b);
}

int roundUp(int a, int b) {
    return truncateToMultiple(a >= 0 ? int64_t{a} + b - 1 : a, b);
}

}  // namespace vx
