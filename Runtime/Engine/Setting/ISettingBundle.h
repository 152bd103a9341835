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
    // The import did not take the text handed out under `key`.
    virtual void RefusedBundleJson(const std::string& /*key*/, const std::string& /*why*/) const {}
};

}  // namespace Quorvik::Engine
