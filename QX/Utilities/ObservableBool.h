#pragma once

#include "Vantor/Events/Event.h"

namespace QX::Utilities {

// A boolean that tells its subscribers when it changes. Main thread only.
class ObservableBool {
public:
    explicit ObservableBool(bool value = false) : value_(value) {}
    ObservableBool(const ObservableBool&) = delete;
    ObservableBool& operator=(const ObservableBool&) = delete;

    bool Value() const { return value_; }
    // An equal value changes nothing and raises nothing.
    void SetValue(bool value);
    explicit operator bool() const { return value_; }

    Vantor::Event<> Changed;

private:
    bool value_;
};

}  // namespace QX::Utilities
