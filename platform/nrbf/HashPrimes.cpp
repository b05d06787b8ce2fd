#include "platform/nrbf/HashPrimes.h"

#include <algorithm>
#include <array>

namespace nrbf {
namespace {

// Each about 1.2 times the one before; none is one more than a multiple of the platform's hash prime 101.
constexpr std::array<int32_t, 72> kPrimes = {
    3,      7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,    163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,   1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,  14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631, 130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

constexpr int32_t kHashPrime = 101;
// The largest array length the platform allows, which is also the largest prime it will grow to.
constexpr int32_t kMaxPrimeArrayLength = 0x7FEFFFFD;

bool IsPrime(int32_t candidate) {
    if ((candidate & 1) == 0) return candidate == 2;
    for (int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2) {
        if (candidate % divisor == 0) return false;
    }
    return true;
}

}  // namespace

int32_t GetPrime(int32_t min) {
    auto it = std::lower_bound(kPrimes.begin(), kPrimes.end(), min);
    if (it != kPrimes.end()) return *it;
    for (int64_t candidate = min | 1; candidate < INT32_MAX; candidate += 2) {
        auto value = static_cast<int32_t>(candidate);
        if (IsPrime(value) && (value - 1) % kHashPrime != 0) return value;
    }
    return min;
}

int32_t ExpandPrime(int32_t oldSize) {
    int64_t newSize = 2 * static_cast<int64_t>(oldSize);
    if (newSize > kMaxPrimeArrayLength && kMaxPrimeArrayLength > oldSize) return kMaxPrimeArrayLength;
    return GetPrime(static_cast<int32_t>(std::min<int64_t>(newSize, INT32_MAX)));
}

}  // namespace nrbf
