#pragma once
#include <cstddef>
#include <cstdint>

namespace nrbf {

// Object ids as the platform's writer hands them out, which the file's bytes depend on. Every look-up of an object
// costs one number from a running counter and a new object takes that number as its id, except that a
// look-up of the very object looked up last is remembered and costs nothing. Struct elements take the
// negated next number and are not remembered.
class ObjectIds {
public:
    using Token = uint64_t;
    static constexpr Token kRoot = 1, kLibrary = 2, kComparer = 3, kEmptyString = 4;
    static Token Dictionary(size_t kind) { return 10 + kind; }
    static Token Array(size_t kind) { return 20 + kind; }

    int32_t New(Token object) {
        last_ = object;
        return ++count_;
    }
    void Again(Token object) {
        if (object != last_) ++count_;
        last_ = object;
    }
    int32_t Element() { return -++count_; }
    // A string of its own: the platform shares only the empty string between uses.
    Token Fresh() { return nextFresh_++; }

private:
    int32_t count_ = 0;
    Token last_ = 0;
    Token nextFresh_ = 100;
};

}  // namespace nrbf
