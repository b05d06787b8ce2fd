#pragma once
// The save files written by the platform's own serializer, with the operations that built them and the
// text that platform reads back from them.
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nrbf_test {

inline constexpr std::array<std::string_view, 6> kFixtures = {"empty", "small",          "session",
                                                              "edge",  "shared-strings", "many"};

// The one fixture whose shared string objects a store of ours does not reproduce.
inline constexpr std::string_view kSharedStrings = "shared-strings";

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string FixtureText(std::string_view name, std::string_view extension) {
    return ReadText(std::string(DRAGONEGG_TEST_DATA) + "/" + std::string(name) + "." + std::string(extension));
}

inline std::vector<uint8_t> FixtureBytes(std::string_view name) {
    std::string text = FixtureText(name, "dat");
    return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace nrbf_test
