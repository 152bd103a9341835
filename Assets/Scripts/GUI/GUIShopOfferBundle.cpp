/*
 * Fills a bundle's extra views: the price before the discount, the boost time and the boost icons.
 * Setup lets the base item bind the offer, then derives the old price from the store's price and
 * discountPercent. That sum avoids binary fractions: both numbers are printed as decimal text,
 * read back as digits with a scale, and divided as 128-bit integers. FormatCents then writes the
 * text shown.
 */
#include "Assets/Scripts/GUI/GUIShopOfferBundle.h"

#include <charconv>
#include <cmath>

#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferBundle.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"

using namespace Quorvik::Engine;

namespace {
constexpr const char* Sender = "GUIShopOfferBundle";

// Touches the object only when its state really changes, and skips one that is not alive.
void Shown(Vantor::SceneObject* object, bool active) {
    if (Vantor::Object::IsAlive(object) && object->activeSelf() != active) object->SetActive(active);
}
void Shown(GUIText* text, bool active) {
    if (Vantor::Object::IsAlive(text)) Shown(text->sceneObject(), active);
}

// A decimal read from its shortest text: digits / 10^scale.
struct Decimal {
    __int128 digits = 0;
    int32_t scale = 0;
};

// "6.24" gives digits 624 with scale 2, and "1e-07" gives digits 1 with scale 7. A leading sign, a
// second point or a stray character gives false.
bool Read(std::string_view text, Decimal& out) {
    out = {};
    bool point = false, any = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            // Checked before the digit is appended: ten times 2^100 still fits 128 bits, so the
            // multiplication below cannot overflow.
            if (out.digits > (__int128{1} << 100)) return false;
            out.digits = out.digits * 10 + (c - '0');
            if (point) ++out.scale;
            any = true;
        } else {
            break;
        }
    }
    if (!any) return false;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E') return false;
        int32_t exponent = 0;
        const auto* begin = text.data() + i + 1;
        const auto* end = text.data() + text.size();
        // to_chars writes "1e+22", but from_chars accepts no plus sign, so it is stepped over.
        if (begin < end && *begin == '+') ++begin;
        if (std::from_chars(begin, end, exponent).ptr != end) return false;
        out.scale -= exponent;
    }
    // Whole numbers carry no negative scale: fold it into the digits.
    for (; out.scale < 0; ++out.scale) {
        if (out.digits > (__int128{1} << 100)) return false;
        // "1e+07" arrives as digits 1, scale -7 and leaves as 10000000, scale 0. Power10 returns 1
        // for a negative scale, which would lose the factor.
        out.digits *= 10;
    }
    return out.scale <= 30;
}

// The largest power that fits is 10^38.
__int128 Power10(int32_t n) {
    __int128 value = 1;
    while (n-- > 0) value *= 10;
    return value;
}
}  // namespace

// Fields are copied by hand, so a new scene field must be added here or a copy silently gets its
// default.
GUIShopOfferBundle::GUIShopOfferBundle(const GUIShopOfferBundle& other)
    : GUIShopOfferItem(other),
      priceBeforeDiscount(other.priceBeforeDiscount),
      discountPercent(other.discountPercent),
      textBoostTime(other.textBoostTime),
      carBoostIcon(other.carBoostIcon),
      noAdsTimeIcon(other.noAdsTimeIcon) {}

// Null both when no offer is bound and when the bound offer is of another class.
ProfileStoreOfferBundle* GUIShopOfferBundle::Bundle() const { return dynamic_cast<ProfileStoreOfferBundle*>(profile.get()); }

FeatureType GUIShopOfferBundle::FeatureDepends() const {
    switch (Type()) {
        case BundleType::VIP:
        case BundleType::NoAds: return FeatureType::OfferNoAds;
        case BundleType::Starter:
        case BundleType::StarterDiscounted: return FeatureType::OfferStarter;
        default: return FeatureType::None;
    }
}

std::optional<int64_t> GUIShopOfferBundle::PriceBeforeDiscountCents(double price, float discount) {
    // Written as a negated range so that a NaN discount, which fails both comparisons, is refused
    // too.
    if (!(discount >= 0.0f && discount < 1.0f) || !std::isfinite(price) || price < 0.0) return std::nullopt;
    // Each number as the decimal its shortest text writes (the discount at 7 significant
    // digits), so no binary rounding enters the quotient.
    char priceText[64], discountText[64];
    const auto priceEnd = std::to_chars(priceText, priceText + sizeof priceText, price).ptr;
    const auto discountEnd =
        std::to_chars(discountText, discountText + sizeof discountText, discount, std::chars_format::general, 7).ptr;
    Decimal p, d;
    if (!Read({priceText, static_cast<std::size_t>(priceEnd - priceText)}, p) ||
        !Read({discountText, static_cast<std::size_t>(discountEnd - discountText)}, d))
        return std::nullopt;
    // price / (1 - d) * 100 = p.digits * 10^d.scale * 100 / (10^p.scale * (10^d.scale - d.digits)).
    const __int128 numerator = p.digits * Power10(d.scale) * 100;
    const __int128 denominator = Power10(p.scale) * (Power10(d.scale) - d.digits);
    // The division below needs a positive divisor; a discount read as 1 would make the bracket
    // zero.
    if (denominator <= 0) return std::nullopt;
    // For 4.99 at 0.3: digits 499 and 3, scales 2 and 1, so 499 * 10 * 100 / (100 * (10 - 3)) =
    // 499000 / 700 = 712, remainder 600.
    __int128 cents = numerator / denominator;
    // Rounds without leaving integers: in that example 600 * 2 is at least 700, so 712 becomes
    // 713, or 7.13.
    if ((numerator % denominator) * 2 >= denominator) ++cents;
    if (cents > INT64_MAX) return std::nullopt;
    return static_cast<int64_t>(cents);
}

// Expects cents of zero or more. 1205 splits into 12 and 5, and the padding zero makes it "12.05"
// instead of "12.5".
std::string GUIShopOfferBundle::FormatCents(int64_t cents, const std::string& code) {
    const std::string fraction = std::to_string(cents % 100);
    return std::to_string(cents / 100) + "." + (fraction.size() < 2 ? "0" : "") + fraction + " " + code;
}

void GUIShopOfferBundle::Setup(const std::shared_ptr<ProfileStoreOffer>& offer) {
    GUIShopOfferItem::Setup(offer);
    if (GUIText* before = priceBeforeDiscount.get()) {
        bool shown = offer && offer->IsAvailable();
        if (shown) {
            const auto cents = PriceBeforeDiscountCents(offer->CurrencyIsoPrice(), discountPercent);
            if (cents) {
                before->Text(FormatCents(*cents, offer->CurrencyIsoCode()));
            } else {
                shown = false;
                if (auto* log = Dev::Log())
                    log->Warning(Sender, "discountPercent " + std::to_string(discountPercent) + " of " + EnumUtils::Name(Type()) +
                                             " is outside 0 to 1: no price before the discount");
            }
        }
        Shown(before, shown);
    }
    if (GUIText* time = textBoostTime.get()) {
        BoostType type{};
        TimeSpan span{};
        const bool boost = offer && offer->TryGetBoostItem(type, span);
        Shown(time, boost);
        // The lambda holds its own copy of the span, so it does not depend on this call's locals.
        if (boost) GUIFormattedText::Write(time, [span] { return FormatUtils::FormatTime(span, false, false); });
        Shown(carBoostIcon.get(), boost && type == BoostType::CarSpeed);
        Shown(noAdsTimeIcon.get(), boost && type == BoostType::NoAds);
    }
}
