#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace Quorvik::Third {

class PelvaneImport;

// How the game reads the publisher's settings and links and imports the link files.
class IPelvaneProcess {
public:
    using SettingsJson = nlohmann::ordered_json;  // publisher key to JSON value
    using Jsons = std::map<std::string, std::string>;
    using Link = std::pair<std::string, std::string>;  // (url, content)
    using LinkMap = std::map<std::string, Link>;
    using Content = std::function<std::string(const std::string& key)>;

    virtual ~IPelvaneProcess() = default;
    virtual bool Settings(const SettingsJson& settings, Jsons& jsons) = 0;
    virtual bool Links(const LinkMap& linksRaw, LinkMap& codes) = 0;
    virtual std::shared_ptr<PelvaneImport> Import(Content funcContent) = 0;
};

}  // namespace Quorvik::Third
