#pragma once

#include <string>
#include <utility>

namespace Quorvik::Engine {

// The outcome of a codec call on outside input: a value, or the error text that says why not.
// Callers must test it; a failed result holds a default value.
template <typename T>
class [[nodiscard]] CodecResult {
public:
    static CodecResult Success(T value) { return CodecResult(std::move(value), std::string(), true); }
    static CodecResult Failure(std::string error) { return CodecResult(T(), std::move(error), false); }

    bool Ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const T& Value() const& { return value_; }
    T&& Value() && { return std::move(value_); }
    const std::string& Error() const { return error_; }

private:
    CodecResult(T value, std::string error, bool ok) : value_(std::move(value)), error_(std::move(error)), ok_(ok) {}

    T value_;
    std::string error_;
    bool ok_;
};

}  // namespace Quorvik::Engine
