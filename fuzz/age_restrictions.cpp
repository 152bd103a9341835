// Any text as the regional age rules document: the reader never crashes, a document that reads
// keeps its regions' values in range, and a treatment selects for every region and group.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "QX/Privacy/AgeRestrictionsConfig.h"
#include "QX/Privacy/AgeVerificationFlow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace QX::Privacy;
    AgeRestrictionsConfig config;
    std::string error;
    const auto result = AgeRestrictionsConfig::Read(std::string_view(reinterpret_cast<const char*>(data), size), config, error);
    if (result != AgeRestrictionsConfig::ReadResult::Read) return 0;
    for (const auto& [key, region] : config.Regions) {
        for (auto group : {region.AppEntry, region.TargetedAds, region.AdjustCoppa})
            if (static_cast<int32_t>(group) < 0 || static_cast<int32_t>(group) > 4) std::abort();
        if (static_cast<int32_t>(region.EligibilitySources) < 0 || static_cast<int32_t>(region.EligibilitySources) > 3) std::abort();
        for (int32_t group = 0; group <= 4; ++group)
            (void)AgeVerificationFlow::SelectTreatment(config, key, static_cast<AgeTreatmentGroup>(group)).ToString();
    }
    return 0;
}
