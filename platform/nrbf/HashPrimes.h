#pragma once
// Bucket counts of the platform's hash dictionary. The save file records a dictionary's bucket count, so a
// dictionary of ours must grow through exactly the same sizes for the file to come out byte for byte the same.
#include <cstdint>

namespace nrbf {

// The smallest bucket count the platform picks for at least `min` buckets.
int32_t GetPrime(int32_t min);

// The bucket count after a dictionary holding `oldSize` entries in `oldSize` buckets takes one more.
int32_t ExpandPrime(int32_t oldSize);

}  // namespace nrbf
