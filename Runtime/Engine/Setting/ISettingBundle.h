#pragma once

#include <cstdint>
#include <string>

namespace Quorvik::Engine {

// A source of keyed JSON texts for the settings import.
class ISettingBundle {
public:
    virtual ~ISettingBundle() = default;
    virtual std::string SourceBundle() const = 0;
    virtual int32_t PriorityBundle() const = 0;
    virtual bool TryBundleJson(const std::string& key, std::string& json) const = 0;
};

}  // namespace Quorvik::Engine
