// Promotion links are outside input: a link as given, or a JSON payload encrypted under the
// test key and wrapped into a link so the value readers see every document shape. The first
// byte picks the path; none may crash, and nothing beyond the link's parameters is queued.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Promo/PromoAsset.h"
#include "Runtime/Engine/Promo/PromoUtils.h"
#include "Runtime/Engine/Values/AesUtils.h"

using namespace Quorvik::Engine;

namespace {
constexpr const char* Key = "00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    PromoUtils::SetKey(std::string(Key));
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string link;
    if (data[0] % 2 == 0) {
        link = std::string(text);
    } else {
        const CodecResult<std::string> payload = AesUtils::Encode(text, Key);
        if (!payload) return 0;
        link = "://promotion?fuzz=" + StringExtension::ExtEncodeUrl(payload.Value());
    }
    Uri uri;
    if (!Uri::TryParse(link, uri)) return 0;
    ProfileUser<> profile;
    profile.Init("u", "n", "1.0", 1767225600, "");
    profile.Promotion(uri);
    std::vector<PromoValue> promos;
    if (PromoUtils::TryDecodePromo(uri.Scheme(), uri, promos) && promos.size() > uri.Query().size()) __builtin_trap();
    for (const PromoValue& promo : promos) (void)promo.Begin(), (void)promo.End(), (void)promo.IsPersonal();
    PromoAsset asset;
    asset.link = link;
    asset.DecodeLink(DateTime{});
    return 0;
}
