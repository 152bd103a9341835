#pragma once

#include <any>
#include <cstdint>
#include <string>

namespace Quorvik::Engine {

// A source of keyed external configuration objects for the settings import.
class ISettingConfig {
public:
    virtual ~ISettingConfig() = default;
    virtual std::string SourceConfig() const = 0;
    virtual int32_t PriorityConfig() const = 0;
    virtual bool TryConfigExternal(const std::string& key, std::any& external) const = 0;
};

}  // namespace Quorvik::Engine
