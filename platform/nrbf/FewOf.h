#pragma once
#include <cstddef>
#include <optional>
#include <vector>

namespace nrbf {

// A list that holds its first item in place: a good file has one entry array of each kind, and an
// allocation per kind showed in every read.
template <class T>
class FewOf {
public:
    size_t size() const { return first_ ? 1 + more_.size() : 0; }
    T& emplace_back() {
        if (!first_) return first_.emplace();
        return more_.emplace_back();
    }
    T& operator[](size_t i) { return i == 0 ? *first_ : more_[i - 1]; }

private:
    std::optional<T> first_;
    std::vector<T> more_;
};

}  // namespace nrbf
