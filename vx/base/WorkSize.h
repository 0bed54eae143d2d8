#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace vx {

// A launch size of one to three dimensions; 0 dimensions means "not set".
class WorkSize {
public:
    constexpr WorkSize() : WorkSize(0, 1, 1, 1) {}
    constexpr explicit WorkSize(size_t x) : WorkSize(1, x, 1, 1) {}
    constexpr WorkSize(size_t x, size_t y) : WorkSize(2, x, y, 1) {}
    constexpr WorkSize(size_t x, size_t y, size_t z) : WorkSize(3, x, y, z) {}
    constexpr WorkSize(int dims, size_t x, size_t y, size_t z) : sizes{x, y, z}, numDims(dims) {}

    unsigned dims() const { return numDims; }
    size_t x() const { return sizes[0]; }
    size_t y() const { return sizes[1]; }
    size_t z() const { return sizes[2]; }

    // These look only at the components in use.
    size_t product() const;
    bool isDivisibleBy(const WorkSize& other) const;
    void clamp(const WorkSize& limit);
    std::string toString() const;

private:
    std::array<size_t, 3> sizes;
    unsigned numDims;
};

inline constexpr WorkSize kDefaultWorkSize;

// Component by component, with the smaller number of dimensions. A divisor of 0 gives 0.
WorkSize operator/(const WorkSize& a, const WorkSize& b);
WorkSize operator%(const WorkSize& a, const WorkSize& b);
WorkSize operator+(const WorkSize& a, const WorkSize& b);
WorkSize operator-(const WorkSize& a, const WorkSize& b);

// The number of whole work groups. Items that are left over get no group, only a warning.
WorkSize groupCount(const WorkSize& global, const WorkSize& local);

// Work-group sizes that are worth timing.
std::vector<WorkSize> pow2Candidates1D(size_t max, size_t min);
std::vector<WorkSize> candidates2D(size_t maxGroup, size_t unused = 0);
void divisibleCandidates1D(unsigned maxGroup, unsigned global, std::vector<WorkSize>& out);
void divisibleCandidates2D(unsigned maxGroup, unsigned gx, unsigned gy, std::vector<WorkSize>& out);

// Other shapes for about as many items as `s` has.
WorkSize linearWorkSize(const WorkSize& s);
WorkSize squareWorkSize(const WorkSize& s);
WorkSize pow2WorkSize2D(const WorkSize& s);

// Here too a divisor of 0 gives 0.
size_t floorPow2(size_t a);
size_t divideRoundUp(size_t a, size_t b);
int roundDown(int a, int b);
int roundUp(int a, int b);

}  // namespace vx
