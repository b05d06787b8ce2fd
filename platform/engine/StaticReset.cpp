/*
 * Collects reset functions from registrars in one list, in whatever order static initialisers
 * happen to run, and works from a sorted copy when running or listing them, so the result depends
 * on band and name alone.
 */
#include "platform/engine/StaticReset.h"

#include <algorithm>
#include <cassert>
#include <tuple>

namespace engine {
namespace {

struct Entry {
    std::string name;
    StaticReset::Fn reset;
    StaticReset::Band band;
};

// A function's own static, so that registrars in other files' static initialisers find it made already.
std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

std::vector<Entry> InOrder() {
    std::vector<Entry> list = entries();
    // std::sort may swap equal entries, so a fixed order relies on names being unique within a
    // band, which the constructor asserts.
    std::sort(list.begin(), list.end(),
              [](const Entry& a, const Entry& b) { return std::tie(a.band, a.name) < std::tie(b.band, b.name); });
    return list;
}

}  // namespace

StaticReset::StaticReset(const char* name, Fn reset, Band band) {
    assert(reset);
    assert(std::none_of(entries().begin(), entries().end(), [&](const Entry& e) { return e.name == name; }));
    entries().push_back(Entry{name, reset, band});
}

void ResetAllStatics() {
    for (const Entry& e : InOrder()) e.reset();
}

std::vector<std::string> RegisteredStaticResets() {
    std::vector<std::string> names;
    for (const Entry& e : InOrder()) names.push_back(e.name);
    return names;
}

}  // namespace engine
