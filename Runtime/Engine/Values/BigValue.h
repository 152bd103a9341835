#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quorvik::Engine {

// A decimal mantissa with six decimals and a power of ten, computed in single precision:
// (major + minor / 1,000,000) x 10^grade, normalised to 1 <= |mantissa| < 10 or all zero.
class BigValue {
public:
    static constexpr int32_t ACCURACY = 1000000;

    // The stored record {"real", "grade"}.
    struct Serialize {
        float real = 0.0f;
        int32_t grade = 0;

        Serialize() = default;
        Serialize(float real, int32_t grade) : real(real), grade(grade) {}
        explicit Serialize(const BigValue& value) : real(value.Real()), grade(value.Grade()) {}
        explicit operator BigValue() const { return BigValue::New(real, grade); }

        // False and (0, 0) for a blank text; otherwise true, with (0, 0) for a text that does not read.
        static bool TryJson(std::string_view json, Serialize& value);
        std::string ToJson() const;
        std::string ToString() const { return static_cast<BigValue>(*this).ToString(); }
    };

    static const BigValue Zero;

    BigValue() = default;
    explicit BigValue(int32_t value) : BigValue(New(value, 0)) {}

    static BigValue New(int32_t value, int32_t grade);
    static BigValue New(float value, int32_t grade);

    int32_t major = 0;
    int32_t minor = 0;
    int32_t grade = 0;

    float Real() const;
    int32_t Grade() const { return grade; }

    std::string Format(bool science) const;
    static std::string FormatLetter(int32_t tempGrade);

    static BigValue Max(const BigValue& left, const BigValue& right);
    static BigValue Lerp(const BigValue& left, const BigValue& right, float t);

    friend BigValue operator+(const BigValue& left, const BigValue& right);
    friend BigValue operator-(const BigValue& left, const BigValue& right);
    friend BigValue operator*(const BigValue& left, float right);
    friend BigValue operator*(const BigValue& left, int32_t right);

    // Grade first, then the mantissa.
    friend bool operator<(const BigValue& left, const BigValue& right);
    friend bool operator>(const BigValue& left, const BigValue& right);
    friend bool operator<=(const BigValue& left, const BigValue& right);
    friend bool operator>=(const BigValue& left, const BigValue& right);
    friend bool operator==(const BigValue& left, const BigValue& right);
    friend bool operator!=(const BigValue& left, const BigValue& right);

    // -1, 0 or 1 by grade, then major, then minor.
    int32_t CompareTo(const BigValue& other) const;
    bool Equals(const BigValue& other) const { return grade == other.grade && major == other.major && minor == other.minor; }
    int32_t GetHashCode() const;

    // Real x 10^grade in single precision; an overflow logs an error and gives 0.
    explicit operator double() const;

    // "{0:F6}E{1}{2}": 1500 gives 1.500000E+3.
    std::string ToString() const;
    static bool TryParse(std::string_view text, BigValue& result);
    std::string ToJson() const;
    static bool TryJson(std::string_view json, BigValue& value);

private:
    BigValue(int32_t major, int32_t minor, int32_t grade) : major(major), minor(minor), grade(grade) {}
    static BigValue Convert(float valueReal, int32_t valueGrade);
};

}  // namespace Quorvik::Engine
