// Launch links are outside input: a link as given, or a JSON payload wrapped into a link so the
// option readers see every document shape. The first byte picks the path; none may crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppUtils.h"
#include "Runtime/Engine/Values/DataUtils.h"

using Quorvik::Engine::App;
using Quorvik::Engine::AppUtils;
using Quorvik::Engine::DataUtils;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string link;
    if (data[0] % 2 == 0) {
        link = std::string(text);
    } else {
        auto compressed = DataUtils::ToCompress(DataUtils::FromUTF8(text));
        if (!compressed) return 0;
        link = "comtrevalogame://app?" + DataUtils::ToUrlBase64(compressed.Value());
    }
    App::AppOptions options(false, true);
    const auto now = Quorvik::Engine::DateTime(std::chrono::seconds(1767225600));
    options.Decode(link, "com.trevalo.game", "fuzz:device", now);
    // Locked options answer no switch, whatever the link carried.
    bool log = true;
    if (!options.Unlocked() && (options.DevLog(log) || log)) __builtin_trap();
    std::string value;
    (void)options.ValueString("dev.web.slack.token.string", "", value);
    if (AppUtils::Deeplink::Depth(text) < 0) __builtin_trap();
    return 0;
}
