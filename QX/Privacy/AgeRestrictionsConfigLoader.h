#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "QX/Privacy/AgeRestrictionsConfig.h"
#include "Vantor/Async/Task.h"

namespace QX::Privacy {

// Fetches the regional age rules: the network copy (cached when it reads), else the cached copy,
// else the copy shipped in the streaming assets.
class AgeRestrictionsConfigLoader {
public:
    static constexpr const char* FileName = "age_restrictions_config.json";
    static constexpr int32_t TimeoutSeconds = 3;

    // Faults with "Failed to load age regulations config" when no copy reads.
    static Vantor::Task<AgeRestrictionsConfig> Load(std::string configUrl);
    static Vantor::Task<std::optional<AgeRestrictionsConfig>> LoadFromCdn(std::string configUrl, std::string cachePath);
    // Replaces the file whole (a temporary file renamed over it); never fails.
    static Vantor::Task<void> SaveInCache(std::string cachePath, std::string json);
    static std::optional<AgeRestrictionsConfig> LoadFromCache(const std::string& cachePath);
    static std::optional<AgeRestrictionsConfig> LoadBuiltIn();

    // Only https addresses and plain ones on this machine (127.0.0.1, localhost, [::1]).
    static bool Fetchable(const std::string& url);
    // Where the last Load found its copy: "network", "cache", "built-in", or "none".
    static std::string LastSource();
    static void Reset();  // tests
};

}  // namespace QX::Privacy
