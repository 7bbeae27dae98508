// .NET's bucket counts for its hash tables, so that a saved dictionary carries the HashSize a
// .NET program would write for it.
#include <cstdint>

#include "platform/savecodec/OrderedDictionary.h"

namespace engine {

namespace {

constexpr std::int32_t kPrimes[] = {
    3,      7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,    163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,   1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,  14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631, 130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

bool IsPrime(std::int64_t candidate) {
    if (candidate % 2 == 0) return candidate == 2;
    for (std::int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2) {
        if (candidate % divisor == 0) return false;
    }
    return true;
}

}  // namespace

std::int32_t DictionaryPrimeAtLeast(std::int32_t minimum) {
    for (std::int32_t prime : kPrimes) {
        if (prime >= minimum) return prime;
    }
    // Beyond the table .NET takes the next odd prime that is not 1 more than a multiple of 101.
    constexpr std::int64_t kHashPrime = 101;
    for (std::int64_t candidate = minimum | 1; candidate < INT32_MAX; candidate += 2) {
        if (IsPrime(candidate) && (candidate - 1) % kHashPrime != 0) return static_cast<std::int32_t>(candidate);
    }
    return minimum;
}

}  // namespace engine
