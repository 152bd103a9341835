#pragma once

#include <string>

#include "Runtime/Engine/Helpers/PrefsValue.h"

namespace Quorvik::Engine {

// A developer switch: a boolean in the preferences store that only editor and development
// builds honour. Elsewhere it reads as the default asked for and ignores writes, so a player's
// store can never turn developer behaviour on.
class DevValue {
public:
    DevValue(std::string key, bool value);

    bool Value() const { return Get(value); }
    void Value(bool updateValue) const { Set(updateValue); }

    // The stored flag, or defaultValue when never written; defaultValue outside debug builds.
    bool Get(bool defaultValue) const;
    // Stores and saves at once; does nothing outside debug builds.
    void Set(bool updateValue) const;

    const std::string& Key() const { return pref.key; }

private:
    PrefsValue<bool> pref;
    bool value;
};

}  // namespace Quorvik::Engine
