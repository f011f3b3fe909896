// The holdings' dictionary: insertion order across its blocks, refused repeats, values that never
// move, reservation, and copies that are dictionaries of their own.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/reader/ordered_map.h"

namespace {

using TextMap = VxOrderedMap<std::string, std::string>;

std::vector<std::string> KeysOf(const TextMap& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

TEST(OrderedMapTest, KeepsInsertionOrderAndAddressesAcrossGrowth) {
    VxOrderedMap<std::int32_t, std::string> map;
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.begin(), map.end());
    EXPECT_EQ(map.Find(7), nullptr);

    // Keys that collide in the low bits, 100 of them: several blocks and several index sizes.
    std::vector<const std::string*> addresses;
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(map.TryAdd(i * 1024, "v" + std::to_string(i)));
        addresses.push_back(map.Find(i * 1024));
    }
    EXPECT_FALSE(map.TryAdd(5 * 1024, "again"));
    EXPECT_EQ(*map.Find(5 * 1024), "v5");
    ASSERT_EQ(map.size(), 100u);
    int expected = 0;
    for (const auto& [key, value] : map) {
        EXPECT_EQ(key, expected * 1024);
        EXPECT_EQ(&value, addresses[static_cast<std::size_t>(expected)]) << "a value moved";
        ++expected;
    }
    EXPECT_EQ(expected, 100);
    EXPECT_EQ(map.at(99).second, "v99");
    EXPECT_THROW(map.at(100), std::out_of_range);
    EXPECT_FALSE(map.Contains(3));
    EXPECT_TRUE(map.Contains(3 * 1024));

    // GetOrAdd finds, or appends a default value at the end.
    map.GetOrAdd(7 * 1024) = "seven";
    EXPECT_EQ(*map.Find(7 * 1024), "seven");
    EXPECT_EQ(map.GetOrAdd(-1), "");
    EXPECT_EQ(map.at(100).first, -1);
}

TEST(OrderedMapTest, ReserveFillsOneBlockAndLaterEntriesStillFollow) {
    for (const std::size_t reserved : {0, 1, 8, 9, 50}) {
        SCOPED_TRACE(reserved);
        TextMap map;
        map.TryAdd("first", "1");
        map.Reserve(reserved);
        for (int i = 0; i < 40; ++i) ASSERT_TRUE(map.TryAdd("k" + std::to_string(i), std::to_string(i)));
        const auto keys = KeysOf(map);
        ASSERT_EQ(keys.size(), 41u);
        EXPECT_EQ(keys.front(), "first");
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(keys[static_cast<std::size_t>(i) + 1], "k" + std::to_string(i));
        for (int i = 0; i < 40; ++i) ASSERT_NE(map.Find("k" + std::to_string(i)), nullptr);
    }
}

// A Reserve on an empty map makes its index and first block together; filling past the reservation
// moves the index out and adds blocks, and the entries of the first block stay where they were.
TEST(OrderedMapTest, ReserveOnAnEmptyMapThenGrowingPastIt) {
    // Values past the short-text size, so a value released twice or never shows under the sanitizers.
    const auto Long = [](int i) { return "the value of entry number " + std::to_string(i); };
    for (const std::size_t reserved : {1, 7, 8, 9, 16, 33}) {
        SCOPED_TRACE(reserved);
        VxOrderedMap<std::int32_t, std::string> map;
        map.Reserve(reserved);
        EXPECT_TRUE(map.empty());
        EXPECT_EQ(map.begin(), map.end());
        EXPECT_EQ(map.Find(0), nullptr);
        std::vector<const std::string*> addresses;
        // Keys 64 apart collide in the low bits of the index; 3 x 33 + 1 entries overfill every case.
        for (int i = 0; i < 100; ++i) {
            ASSERT_TRUE(map.TryAdd(i * 64, Long(i)));
            addresses.push_back(map.Find(i * 64));
            ASSERT_NE(addresses.back(), nullptr);
        }
        EXPECT_FALSE(map.TryAdd(64, "again"));
        ASSERT_EQ(map.size(), 100u);
        int expected = 0;
        for (const auto& [key, value] : map) {
            ASSERT_LT(expected, 100);
            EXPECT_EQ(key, expected * 64);
            EXPECT_EQ(value, Long(expected));
            EXPECT_EQ(&value, addresses[static_cast<std::size_t>(expected)]) << "a value moved";
            ++expected;
        }
        EXPECT_EQ(expected, 100);
        for (int i = 0; i < 100; ++i) {
            const std::string* found = map.Find(i * 64);
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found, addresses[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(map.at(0).second, Long(0));
        EXPECT_EQ(map.at(99).second, Long(99));

        // Moved and copied, the entries go with the move and the copy is a map of its own.
        VxOrderedMap<std::int32_t, std::string> moved(std::move(map));
        EXPECT_EQ(moved.Find(5 * 64), addresses[5]);
        EXPECT_TRUE(map.empty());  // NOLINT: a moved-from map is empty and usable
        map.Reserve(4);
        EXPECT_TRUE(map.TryAdd(1, "one"));
        EXPECT_EQ(*map.Find(1), "one");
        VxOrderedMap<std::int32_t, std::string> copy(moved);
        *copy.Find(0) = "changed";
        EXPECT_EQ(*moved.Find(0), Long(0));
        EXPECT_EQ(copy.size(), 100u);
    }
    // A Reserve after the first entry keeps the entries apart from the index, as before.
    VxOrderedMap<std::int32_t, std::int32_t> late;
    late.TryAdd(1, 10);
    late.Reserve(20);
    for (int i = 2; i <= 20; ++i) ASSERT_TRUE(late.TryAdd(i, i * 10));
    int sum = 0;
    for (const auto& [key, value] : late) sum += value;
    EXPECT_EQ(sum, 2100);  // 10 + 20 + ... + 200
}

TEST(OrderedMapTest, CopiesAndMovesAreDictionariesOfTheirOwn) {
    TextMap original;
    for (int i = 0; i < 20; ++i) original.TryAdd("k" + std::to_string(i), "v" + std::to_string(i));

    TextMap copy(original);
    *copy.Find("k3") = "changed";
    EXPECT_EQ(*original.Find("k3"), "v3");
    EXPECT_TRUE(copy.TryAdd("new", "x"));
    EXPECT_FALSE(original.Contains("new"));
    EXPECT_EQ(KeysOf(copy).size(), 21u);

    TextMap assigned;
    assigned.TryAdd("gone", "y");
    assigned = original;
    EXPECT_FALSE(assigned.Contains("gone"));
    EXPECT_EQ(KeysOf(assigned), KeysOf(original));

    const std::string* address = original.Find("k10");
    TextMap moved(std::move(original));
    EXPECT_EQ(moved.Find("k10"), address);  // the entries themselves move with it
    EXPECT_TRUE(original.empty());          // NOLINT: a moved-from map is empty and usable
    EXPECT_TRUE(original.TryAdd("again", "z"));
    EXPECT_EQ(original.size(), 1u);

    // Values that own resources are released once, with the map.
    auto shared = std::make_shared<int>(5);
    {
        VxOrderedMap<int, std::shared_ptr<int>> owners;
        for (int i = 0; i < 30; ++i) owners.TryAdd(i, shared);
        VxOrderedMap<int, std::shared_ptr<int>> second(owners);
        EXPECT_EQ(shared.use_count(), 61);
    }
    EXPECT_EQ(shared.use_count(), 1);

    // A mutable iterator changes values in place and turns into a const one.
    VxOrderedMap<int, int> numbers;
    for (int i = 0; i < 12; ++i) numbers.TryAdd(i, i);
    for (auto& [key, value] : numbers) value *= 2;
    VxOrderedMap<int, int>::const_iterator it = numbers.begin();
    EXPECT_EQ(it->second, 0);
    ++it;
    EXPECT_EQ((*it).second, 2);
    EXPECT_EQ(*numbers.Find(11), 22);
}

TEST(OrderedMapTest, AnAddTakesItsValueOnlyWhenItFilesIt) {
    // Refused: the value given stays with the caller, whole.
    VxOrderedMap<int, std::unique_ptr<std::string>> owners;
    auto first = std::make_unique<std::string>("first");
    ASSERT_TRUE(owners.TryAdd(1, std::move(first)));
    EXPECT_EQ(first, nullptr);  // NOLINT: moved in
    auto second = std::make_unique<std::string>("second");
    EXPECT_FALSE(owners.TryAdd(1, std::move(second)));
    ASSERT_NE(second, nullptr);  // NOLINT: a refused add leaves it
    EXPECT_EQ(*second, "second");
    EXPECT_EQ(**owners.Find(1), "first");

    // Filed: the key may be a field of the value moved in, as the entry's key is copied first.
    struct Named {
        std::string name;
        int number = 0;
    };
    VxOrderedMap<std::string, Named> named;
    Named row{"a name longer than a short text buffer", 7};
    ASSERT_TRUE(named.TryAdd(row.name, std::move(row)));
    const Named* filed = named.Find("a name longer than a short text buffer");
    ASSERT_NE(filed, nullptr);
    EXPECT_EQ(filed->name, "a name longer than a short text buffer");
    EXPECT_EQ(filed->number, 7);
    EXPECT_EQ(named.at(0).first, "a name longer than a short text buffer");

    // A braced value still makes the map's own value type.
    VxOrderedMap<int, std::vector<int>> lists;
    ASSERT_TRUE(lists.TryAdd(3, {1, 2}));
    EXPECT_EQ(*lists.Find(3), (std::vector<int>{1, 2}));
}

}  // namespace
