// The dictionary counts changes and grows its bucket count exactly as the platform's does, since the save
// file records both.
#include <gtest/gtest.h>

#include <string>

#include "platform/nrbf/Dictionary.h"
#include "platform/nrbf/HashPrimes.h"
#include "platform/nrbf/SaveData.h"
#include "tests/support/ParamName.h"

namespace {

using nrbf::Dictionary;

// Drives Dictionary through Set, TryAdd, StoreSet and RestoreCounters, and checks its entries
// along with the two counters it carries, Version and HashSize. Key turns numbers into distinct
// keys, so a test can fill a dictionary to an exact size and watch the add that makes it grow. The
// prime functions behind that growth are tested on their own, and the last tests cover SaveData's
// separate key spaces and equality.
std::string Key(int i) { return "K" + std::to_string(i); }

// The sizes sit on the edges of growth. Three entries fill 3 buckets; the fourth add needs at
// least 6 and gets 7, the eighth at least 14 and gets 17.
struct Growth {
    int count;
    int32_t hashSize;
};

class HashGrowth : public ::testing::TestWithParam<Growth> {};

TEST_P(HashGrowth, BucketCountAfterCountEntries) {
    Dictionary<int32_t> dictionary;
    for (int i = 0; i < GetParam().count; ++i) dictionary.Set(Key(i), i);
    EXPECT_EQ(dictionary.HashSize(), GetParam().hashSize);
}

// It grows when an add finds the count equal to the bucket count, to the table's first prime >= twice that.
INSTANTIATE_TEST_SUITE_P(Sizes, HashGrowth,
                         ::testing::Values(Growth{0, 0}, Growth{1, 3}, Growth{3, 3}, Growth{4, 7}, Growth{7, 7},
                                           Growth{8, 17}, Growth{17, 17}, Growth{18, 37}, Growth{38, 89},
                                           Growth{90, 197}, Growth{198, 431}, Growth{432, 919}, Growth{920, 1931},
                                           Growth{1932, 4049}, Growth{4050, 8419}),
                         [](const auto& info) { return "Entries" + std::to_string(info.param.count); });

TEST(HashPrimes, PastTheTableTakesTheNextPrimeNotOneAboveAMultipleOf101) {
    EXPECT_EQ(nrbf::GetPrime(0), 3);
    // The prime 16843 is nearer, so this shows that the answer comes from the table and not from a
    // search for the next prime.
    EXPECT_EQ(nrbf::GetPrime(16838), 17519);
    EXPECT_EQ(nrbf::GetPrime(7199369), 7199369);
    int32_t beyond = nrbf::GetPrime(7199370);
    EXPECT_GE(beyond, 7199370);
    EXPECT_NE((beyond - 1) % 101, 0);
    // Trial division up to the square root proves that the result is prime.
    for (int32_t d = 2; d * d <= beyond; ++d) ASSERT_NE(beyond % d, 0) << d;
    // The argument is 0x40000002, whose double does not fit in an int32, so the result is held at
    // the cap 0x7FEFFFFD.
    EXPECT_EQ(nrbf::ExpandPrime(0x7FFFFFF0 / 2 + 10), 0x7FEFFFFD);
}

TEST(StoreSet, FirstWriteCostsTwoChangesAndEveryLaterOneOne) {
    Dictionary<int32_t> dictionary;
    nrbf::StoreSet(dictionary, "COINS_COUNT", 120);
    EXPECT_EQ(dictionary.Version(), 2);
    nrbf::StoreSet(dictionary, "COINS_COUNT", 125);
    // Storing the value already there still counts as a change, which takes Version from 3 to 4.
    nrbf::StoreSet(dictionary, "COINS_COUNT", 125);
    EXPECT_EQ(dictionary.Version(), 4);
    EXPECT_EQ(*dictionary.Find("COINS_COUNT"), 125);
    EXPECT_EQ(dictionary.Count(), 1u);
}

TEST(Dictionary, AddAndIndexerCountLikeThePlatform) {
    Dictionary<std::string> dictionary;
    EXPECT_TRUE(dictionary.TryAdd("a", "1"));
    EXPECT_FALSE(dictionary.TryAdd("a", "2"));  // refused: no change
    dictionary.Set("b", "3");                   // an absent key through the indexer: one change
    EXPECT_EQ(dictionary.Version(), 2);
    EXPECT_EQ(*dictionary.Find("a"), "1");
    EXPECT_EQ(dictionary.Find("c"), nullptr);
}

TEST(Dictionary, KeepsInsertionOrderAndFindsEveryKeyAcrossRegrowth) {
    Dictionary<int64_t> dictionary;
    constexpr int kCount = 5000;
    // Keys go in from the highest down, so insertion order differs from key order and Entries()[0]
    // must be K4999.
    for (int i = kCount - 1; i >= 0; --i) dictionary.Set(Key(i), i);
    for (int i = 0; i < kCount; i += 2) dictionary.Set(Key(i), -i);  // overwrites keep their place
    ASSERT_EQ(dictionary.Count(), static_cast<size_t>(kCount));
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(dictionary.Entries()[i].key, Key(kCount - 1 - i));
        ASSERT_NE(dictionary.Find(Key(i)), nullptr) << i;
        EXPECT_EQ(*dictionary.Find(Key(i)), i % 2 == 0 ? -i : i);
    }
    // "K" is a prefix of every stored key and must not match any of them.
    EXPECT_FALSE(dictionary.Contains("K"));
    EXPECT_FALSE(dictionary.Contains(Key(kCount)));
}

TEST(Dictionary, KeysAreExactAndCaseSensitive) {
    Dictionary<bool> dictionary;
    dictionary.Set("Egg", true);
    // The explicit length keeps the zero byte and the g after it; as a C string the key would be
    // just "E".
    dictionary.Set(std::string("E\0g", 3), false);
    EXPECT_FALSE(dictionary.Contains("egg"));
    EXPECT_FALSE(dictionary.Contains("Egg "));
    EXPECT_EQ(dictionary.Count(), 2u);
}

TEST(Dictionary, RestoredCountersCarryOn) {
    Dictionary<float> dictionary;
    for (int i = 0; i < 3; ++i) dictionary.TryAdd(Key(i), 0.5f);
    // The lowest int is written as a subtraction because 2147483648 does not fit in an int. Three
    // entries already fill the 3 buckets, so the overwrite below must not grow the table, while
    // the new Key(3) must.
    dictionary.RestoreCounters(-2147483647 - 1, 3);
    dictionary.Set(Key(0), 1.0f);
    EXPECT_EQ(dictionary.Version(), -2147483647);  // the platform's int counter simply wraps
    EXPECT_EQ(dictionary.HashSize(), 3);
    dictionary.Set(Key(3), 1.0f);
    EXPECT_EQ(dictionary.HashSize(), 7);

    Dictionary<float> roomy;
    roomy.TryAdd("a", 1.0f);
    roomy.RestoreCounters(9, 17);
    // With "a" these make 17 entries, which exactly fill the restored 17 buckets. The next add is
    // the eighteenth and needs at least 34, which gives 37.
    for (int i = 0; i < 16; ++i) roomy.Set(Key(i), 2.0f);
    EXPECT_EQ(roomy.HashSize(), 17);
    roomy.Set("last", 3.0f);
    EXPECT_EQ(roomy.HashSize(), 37);
}

TEST(SaveData, TheFiveKeySpacesAreSeparate) {
    nrbf::SaveData data;
    data.SetInt("X", 5);
    data.SetString("X", "five");
    EXPECT_EQ(data.LongValues.Find("X"), nullptr);
    EXPECT_EQ(*data.IntValues.Find("X"), 5);
    EXPECT_EQ(*data.Values<std::string>().Find("X"), "five");
}

TEST(Dictionary, EqualityComparesFloatBits) {
    Dictionary<float> a, b;
    // The two zeros are equal as floats but differ in the sign bit, so an ordinary comparison
    // would miss the difference.
    a.Set("f", -0.0f);
    b.Set("f", 0.0f);
    EXPECT_FALSE(a == b);
    b.Set("f", -0.0f);
    // Setting a again as well keeps both change counts at 2, so only the values differ from the
    // first comparison.
    a.Set("f", -0.0f);
    EXPECT_TRUE(a == b);
}

}  // namespace
