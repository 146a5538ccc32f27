// The insertion-ordered dictionary and its quirks.
#include "model/OrderedDict.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace t1 {
namespace {

using Dict = MutableOrderedDictionary<const char*>;
const char* A = "A";
const char* B = "B";
const char* C = "C";

std::vector<std::string> listed(const Dict& d) {
    std::vector<std::string> v;
    for (size_t i = 0; i < d.count(); ++i) v.push_back(d.objectAtIndex(i));
    return v;
}

TEST(OrderedDict, TwoOrdersAndItsQuirks) {
    Dict d;
    d.setObject(A, "x");
    d.setObject(B, "y");
    EXPECT_EQ(listed(d), (std::vector<std::string>{"A", "B"}));

    // A second object under a key replaces the lookup but both stay listed.
    d.setObject(C, "x");
    EXPECT_STREQ(d.objectForKey("x"), "C");
    EXPECT_EQ(d.count(), 3u);
    EXPECT_EQ(listed(d), (std::vector<std::string>{"A", "B", "C"}));

    // Inserting at an index moves only the listed order.
    Dict e;
    e.setObject(A, "a");
    e.setObject(B, "b", 0);
    EXPECT_EQ(listed(e), (std::vector<std::string>{"B", "A"}));
    EXPECT_STREQ(e.objectForKey("a"), "A");

    // Sorting changes the list, not the lookup.
    e.sortUsing([](const char* l, const char* r) { return std::string(l) < r; });
    EXPECT_EQ(listed(e), (std::vector<std::string>{"A", "B"}));
    EXPECT_STREQ(e.objectForKey("b"), "B");

    // The keyed walk follows the keys' first storing.
    std::vector<std::string> walk;
    d.objectEnumerator();
    while (const char* o = d.nextObject()) walk.push_back(o);
    EXPECT_EQ(walk, (std::vector<std::string>{"C", "B"}));
    EXPECT_EQ(d.objectForKey("none"), nullptr);
}

TEST(OrderedDict, RemovalByIndexDropsOneKeyOfTheObject) {
    Dict d;
    d.setObject(A, "k1");
    d.setObject(A, "k2");   // the same object under two keys
    d.setObject(B, "k3");
    d.removeObjectAtIndex(0);
    EXPECT_EQ(d.objectForKey("k1"), nullptr) << "the first key found goes";
    EXPECT_STREQ(d.objectForKey("k2"), "A") << "the other key still finds it";
    EXPECT_EQ(d.count(), 2u);
    d.removeObjectAtIndex(7);   // out of range: nothing
    EXPECT_EQ(d.count(), 2u);
    d.removeAllObjects();
    EXPECT_EQ(d.count(), 0u);
    EXPECT_EQ(d.objectForKey("k2"), nullptr);
}

} // namespace
} // namespace t1
