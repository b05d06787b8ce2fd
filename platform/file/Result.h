#pragma once
// The platform layer's one error convention: an operation that can fail returns Result<T>, which holds
// either its value or an Error. An Error has a kind, for the caller's decisions (a missing file is a first
// launch, a file we may not open must not be replaced), and a message in plain words that names the file
// and can be shown or logged as it is. Nothing here throws, and nothing here logs: the caller knows what
// a failure means for the player and says so.
#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace fileio {

enum class ErrorKind {
    Missing,           // no file by that name (a missing directory on the way counts too)
    PermissionDenied,  // it is there, but this user may not open it
    NotRegularFile,    // a directory, a named pipe, a device, a socket
    TooLarge,          // over the size limit, so never read into memory or written
    ReadFailed,        // opened, but reading it failed
    WriteFailed,       // creating, writing, flushing or renaming failed; the old file is as it was
    DanglingLink,      // a symbolic link whose target's directory does not exist
    InUse,             // another process holds the lock
};

// The kind's name in a word, for test output and diagnostics.
const char* KindName(ErrorKind kind);

struct Error {
    ErrorKind kind;
    std::string message;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & {
        assert(ok());
        return std::get<0>(state_);
    }
    const T& value() const& {
        assert(ok());
        return std::get<0>(state_);
    }
    T&& value() && {
        assert(ok());
        return std::get<0>(std::move(state_));
    }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const Error& error() const {
        assert(!ok());
        return std::get<1>(state_);
    }
    ErrorKind kind() const { return error().kind; }
    const std::string& message() const { return error().message; }

private:
    std::variant<T, Error> state_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const Error& error() const {
        assert(!ok());
        return *error_;
    }
    ErrorKind kind() const { return error().kind; }
    const std::string& message() const { return error().message; }

private:
    std::optional<Error> error_;
};

}  // namespace fileio
