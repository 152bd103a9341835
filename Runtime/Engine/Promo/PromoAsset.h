#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// The authoring tool of promotion links: a set of values made into a link, and a link read back.
class PromoAsset : public Vantor::Asset {
public:
    struct PairBoolean {
        std::string key;
        bool value = false;
    };
    struct PairInteger {
        std::string key;
        int32_t value = 0;
    };
    struct PairFloat {
        std::string key;
        float value = 0.0f;
    };
    struct PairString {
        std::string key;
        std::string value;
    };

    PromoAsset();
    virtual ~PromoAsset() = default;

    std::string package;
    std::string uid;
    bool personal = false;
    int64_t hours = 1;
    std::vector<PairBoolean> valuesBoolean;
    std::vector<PairInteger> valuesInteger;
    std::vector<PairFloat> valuesFloat;
    std::vector<PairString> valuesString;
    std::optional<std::string> link;

    // The link of the values valid from `begin` for `hours`; no link for a key used twice or
    // without a promotion key.
    virtual void EncodeLink(DateTime begin);
    // Reads `link` back into the fields; a link that does not decode changes nothing.
    virtual void DecodeLink(DateTime date);
};

}  // namespace Quorvik::Engine
