/*
 * Builds and reads promotion links and holds the key that PromoValue encrypts with. Encoding turns
 * promotions into a query table and sets it on an address made of scheme and host; decoding checks
 * the address, the key and the query size before it hands the pairs to PromoValue. The key state
 * is shared by the whole process and guarded by one lock.
 */
#include "Runtime/Engine/Promo/PromoUtils.h"

#include <cctype>
#include <mutex>

#include "Runtime/Engine/App/AppUtilsDeeplink.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"

#ifndef TREVALO_PROMO_KEY
#define TREVALO_PROMO_KEY ""
#endif

namespace Quorvik::Engine {

namespace {

struct KeyState {
    std::mutex lock;
    std::optional<std::string> replaced;
    bool isReplaced = false;
};

KeyState& Shared() {
    static KeyState state;
    return state;
}

bool HexKey(std::string_view key) {
    if (key.size() != 64) return false;
    for (char c : key)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool SameScheme(std::string_view a, std::string_view b) {
    // Equal lengths also keep the index into b within range.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

void Drop(const std::string& reason) {
    if (auto* log = Dev::Log()) log->Warning("PromoUtils", "Promotion link dropped: " + reason);
}

}  // namespace

std::string PromoUtils::Deeplink(std::string_view package) { return AppUtils::Deeplink::PackageScheme(package); }

std::optional<std::string> PromoUtils::Key() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    // Copied while the lock is held, so a SetKey on another thread cannot change the text during
    // the check. A replacement that is not 64 hexadecimal digits gives no key; it does not fall
    // back to the built-in one.
    const std::optional<std::string> key =
        s.isReplaced ? s.replaced : std::optional<std::string>(std::string(TREVALO_PROMO_KEY));
    if (!key || !HexKey(*key)) return std::nullopt;
    return key;
}

void PromoUtils::SetKey(std::optional<std::string> key) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.isReplaced = key.has_value();
    s.replaced = std::move(key);
}

bool PromoUtils::TryEncodePromo(const std::string& scheme, const std::vector<PromoValue>& promos, Uri& uri) {
    UriExtension::QueryMap query;
    if (!PromoValue::ToQuery(promos, query)) {
        uri = Uri();
        return false;
    }
    return TryEncodePromo(scheme, query, uri);
}

bool PromoUtils::TryEncodePromo(const std::string& scheme, const UriExtension::QueryMap& query, Uri& uri) {
    // Cleared first, so a failure leaves an empty address and not the caller's earlier one.
    uri = Uri();
    if (StringExtension::ExtIsBlank(scheme)) return false;
    Uri base;
    if (!Uri::TryParse(scheme + "://" + Host, base)) return false;
    uri = UriExtension::ExtSetQuery(base, query);
    return true;
}

bool PromoUtils::TryDecodePromo(const std::string& scheme, const Uri& uri, std::vector<PromoValue>& promos) {
    promos.clear();
    // A link of another scheme or host is refused without a log entry, unlike the two cases below.
    if (StringExtension::ExtIsBlank(scheme) || !SameScheme(uri.Scheme(), scheme) || uri.Host() != Host) return false;
    // Asked once here, so a missing key is logged for the link and not again for each of its
    // promotions.
    if (!Key()) {
        Drop("the build has no promotion key");
        return false;
    }
    if (uri.Query().size() > PromoValue::MaxQuery) {
        Drop("query of " + std::to_string(uri.Query().size()) + " bytes");
        return false;
    }
    promos = PromoValue::FromQuery(UriExtension::ExtEnumerateQuery(uri));
    // True means the link was a promotion link; the list can still be empty when every pair was
    // dropped.
    return true;
}

}  // namespace Quorvik::Engine
