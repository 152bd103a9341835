#pragma once

#include <string>
#include <utility>

#include "Pelvane/Core/JSON.h"

namespace Pelvane::RemoteConfig {

// Where the built-in defaults layer comes from; each gives a JSON object (text to value).
class IDefaultValuesProvider {
public:
    virtual ~IDefaultValuesProvider() = default;
    virtual JSON::Json LoadDefaultValues() = 0;
};

// The built-in JSON resource at a path; an empty map when it is absent (silently) or unreadable.
class ResourcesDefaultValuesProvider : public IDefaultValuesProvider {
public:
    explicit ResourcesDefaultValuesProvider(std::string path) : path(std::move(path)) {}
    JSON::Json LoadDefaultValues() override;

private:
    std::string path;
};

class DictionaryDefaultValuesProvider : public IDefaultValuesProvider {
public:
    explicit DictionaryDefaultValuesProvider(JSON::Json values) : values(std::move(values)) {}
    JSON::Json LoadDefaultValues() override { return values; }

private:
    JSON::Json values;
};

class StringDefaultValuesProvider : public IDefaultValuesProvider {
public:
    explicit StringDefaultValuesProvider(std::string json) : json(std::move(json)) {}
    JSON::Json LoadDefaultValues() override;

private:
    std::string json;
};

}  // namespace Pelvane::RemoteConfig
