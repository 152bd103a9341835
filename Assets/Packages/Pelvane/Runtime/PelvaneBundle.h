#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Packages/Pelvane/Runtime/IPelvaneProcess.h"
#include "Assets/Packages/Pelvane/Runtime/PelvaneConst.h"
#include "Assets/Packages/Pelvane/Runtime/PelvaneImport.h"
#include "Runtime/Engine/Bundle/BundleAsset.h"
#include "Runtime/Engine/Setting/ISettingConfig.h"

namespace Quorvik::Third {

// A fallback text for a link URL, baked into the bundle.
struct AlternativeLink {
    std::string url;
    std::string target;
    std::string content;  // Base64 of raw deflate
    std::string lastUrl;
};

// The integration's bundle: baked settings and links, fallback links and the process object
// (by the launcher name of the manager that maps them).
class PelvaneBundle : public Quorvik::Engine::BundleAsset, public Quorvik::Engine::ISettingConfig {
public:
    static constexpr const char* TypeName = "Quorvik.Third.PelvaneBundle";
    using Pair = std::pair<std::string, std::string>;

    static bool Register();
    static bool Read(const nlohmann::ordered_json& data, PelvaneBundle& bundle, std::string& error);

    const PelvaneConst::ConfigJson& Config() const { return config; }
    const std::vector<AlternativeLink>& AlternativeLinks() const { return alternativeLinks; }

    bool Process(IPelvaneProcess*& found) const;
    bool ProcessSettings(const IPelvaneProcess::SettingsJson& settings, IPelvaneProcess::Jsons& jsons) const;
    bool ProcessLinks(const IPelvaneProcess::LinkMap& links, IPelvaneProcess::LinkMap& codes) const;
    std::shared_ptr<PelvaneImport> ProcessImports(IPelvaneProcess::Content funcContent) const;

    std::vector<Pair> Settings() const { return AllJsons(); }
    bool TrySettings(const std::string& name, std::optional<std::string>& json) const;
    bool ContainsSettings(const std::string& name) const { return ContainsJsons(name); }
    // Baked links as (key, (url, compressed content)).
    std::vector<std::pair<std::string, Pair>> Links() const { return AllCodes(); }
    // (url, plain text) of the first baked link under the key.
    bool TryLinks(const std::string& key, std::optional<Pair>& pair) const;
    bool ContainsLinks(const std::string& key) const { return ContainsCodes(key); }
    std::string ContentLinks(const std::string& key) const;
    bool TryAlternativeLink(const std::string& url, const AlternativeLink*& link) const;
    bool TryAlternativeLinkByTarget(const std::string& target, std::optional<Pair>& pair) const;

    std::string SourceBundle() const override { return "PelvaneBundle"; }
    std::string SourceConfig() const override { return "PelvaneBundle"; }
    int32_t PriorityConfig() const override { return Priority(); }
    bool TryConfigExternal(const std::string& key, std::any& external) const override;

    PelvaneConst::ConfigJson config;
    std::string process;
    std::vector<AlternativeLink> alternativeLinks;
};

}  // namespace Quorvik::Third
