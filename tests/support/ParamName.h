#pragma once
// Readable names for the cases of a parameterised test, made from what each case already holds, so that a
// failing case is named in the output (instead of its bytes). GoogleTest fails the run on two equal names.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

namespace test_support {

// `text` as a test name: letters and digits kept, each other run of characters one '_' (none at either end).
inline std::string ParamName(std::string_view text) {
    std::string out;
    bool gap = false;
    for (unsigned char c : text) {
        if (std::isalnum(c)) {
            if (gap && !out.empty()) out += '_';
            out += char(c);
            gap = false;
        } else {
            gap = true;
        }
    }
    return out.empty() ? "Empty" : out;
}

// A number written out as a test name: "-2.5" is "Minus2p5", "1E+09" is "1E09", "NaN" stays.
inline std::string NumberName(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '-')
            out += "Minus";
        else if (c == '.')
            out += 'p';
        else if (std::isalnum(static_cast<unsigned char>(c)))
            out += c;
    }
    return out;
}

inline std::string NumberName(double value) {
    std::ostringstream s;
    s << value;
    return NumberName(s.str());
}

// Names each case by its `name` field.
struct ByName {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const {
        return ParamName(info.param.name);
    }
};

}  // namespace test_support
