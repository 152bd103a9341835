/*
 * Defines the data and the function tables through which the advertisement facade talks to an SDK
 * bridge. A bridge fills a descriptor with functions; the facade picks a descriptor by its type
 * names and calls the wrappers, which turn a missing function into false, an empty record or no
 * action. Revenue and error records travel the other way, from the bridge to listeners.
 * Throughout, an absent type list differs from an empty one: as a request the first matches
 * broadly, the second nothing.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Math/Rect.h"

namespace Quorvik::Engine {

// The records the advertisement facade and its SDK bridge exchange; all are copied by value.
class AdvertisementConst {
public:
    enum class AdFormat : int32_t { None = 0, Banner = 1, Interstitial = 2, Reward = 3 };
    // Values are explicit and not contiguous, so they cannot serve as array indexes.
    enum class ErrorReason : int32_t {
        Unspecified = 0,
        NotInitialized = 1,
        NoConnection = 2,
        FailedToDisplay = 3,
        FailedToLoad = 4,
        NoFill = 10
    };

    // A list of ad unit type names; the array may be absent.
    struct TypesInfo {
        // No value means "not stated"; an empty vector means "stated, and none". ContainsAny
        // depends on the difference.
        std::optional<std::vector<std::string>> values;

        TypesInfo() = default;
        // Not explicit, so a vector or a braced list of names can be passed where a TypesInfo is
        // expected. TypesInfo{"a"} lists one name, while TypesInfo{} takes the default constructor
        // and is absent.
        TypesInfo(std::vector<std::string> names) : values(std::move(names)) {}
        TypesInfo(std::initializer_list<std::string> names) : values(std::vector<std::string>(names)) {}
        static TypesInfo Absent() { return {}; }

        // Flattens absent to empty, so the result must not be used to decide whether a list was
        // given.
        std::vector<std::string> Values() const { return values ? *values : std::vector<std::string>{}; }
        bool Contains(const std::string& type) const;
        // True for an absent given array; otherwise whether any given name is listed here.
        bool ContainsAny(const std::optional<std::vector<std::string>>& types) const;
        bool ContainsAny(const TypesInfo& other) const { return ContainsAny(other.values); }
        // The names joined with "+".
        std::string Info() const;
        // Several "+"-joined lists joined with ":".
        static std::string Info(const std::optional<std::vector<std::string>>& values);
    };

    // Describes an ad that a descriptor can offer. A default one, with format None and empty
    // texts, is also the answer when there is nothing to describe.
    struct UnitInfo {
        std::string system;
        AdFormat format = AdFormat::None;
        double value = 0.0;
        std::string currency;
        std::string adNetwork;
        std::string adId;
        std::string adType;
        std::string adFormat;
        std::string adPlacement;
        std::string adCreative;

        std::string ToString() const;
    };

    // One reported payment. IsValid needs a system that is not blank.
    struct RevenueInfo {
        std::string system;
        AdFormat format = AdFormat::None;
        std::string type;
        double value = 0.0;
        std::string currency;
        std::string adNetwork;
        std::string adId;
        std::string adPlacement;
        std::string adFormat;
        std::string adCreative;
        // Both start at -1, so a record that does not set them differs from one that reports 0.
        int32_t unitRetry = -1;
        int32_t unitCount = -1;
        std::string mediation;

        bool IsValid() const;
        std::string ToString() const;
    };

    // One reported failure. The facade writes adDebug to its log when it raises the error event.
    struct ErrorInfo {
        std::string system;
        AdFormat format = AdFormat::None;
        ErrorReason reason = ErrorReason::Unspecified;
        int32_t error = 0;
        std::string adId;
        std::string adNetwork;
        std::string adDebug;

        bool IsValid() const;
        std::string ToString() const;
    };

    using RewardResult = std::function<void(bool shown, bool status)>;
    using InterResult = std::function<void(bool shown)>;

    // The shared wrappers of the three descriptors: any function may be absent.
    struct DescriptorInfo {
        // Called anew for each match, so the list a bridge returns may change over time. Without
        // this function the descriptor matches no request.
        std::function<TypesInfo()> types;
        std::function<UnitInfo(const TypesInfo&)> info;
        std::function<bool(const TypesInfo&)> exist;

        std::optional<std::vector<std::string>> Types() const;
        // A `types` function whose list holds any requested name (any, for a request without an array).
        bool Types(const TypesInfo& type) const;
        // Callers need no null test: a missing function reads as an empty record here and as "not
        // available" in Exist.
        UnitInfo Info(const TypesInfo& type) const { return info ? info(type) : UnitInfo{}; }
        bool Exist(const TypesInfo& type) const { return exist && exist(type); }
    };

    // Adds permission and playback to the shared functions. Allow with one argument reads the
    // permission, with two it writes it.
    struct RewardInfo : DescriptorInfo {
        std::function<bool(const TypesInfo&)> allowGet;
        std::function<void(const TypesInfo&, bool)> allowSet;
        std::function<void(const TypesInfo&, const std::string& placement, RewardResult)> watch;

        // A missing getter reads as "not allowed", which makes the facade refuse to watch through
        // this descriptor.
        bool Allow(const TypesInfo& type) const { return allowGet && allowGet(type); }
        // Does nothing without a setter and reports nothing, so a caller that needs the outcome
        // must read the permission back.
        void Allow(const TypesInfo& type, bool allow) const {
            if (allowSet) allowSet(type, allow);
        }
        void Watch(const TypesInfo& type, const std::string& placement, RewardResult callback) const;
    };

    // The interstitial twin of RewardInfo; its watch callback carries one flag instead of two.
    struct InterInfo : DescriptorInfo {
        std::function<bool(const TypesInfo&)> allowGet;
        std::function<void(const TypesInfo&, bool)> allowSet;
        std::function<void(const TypesInfo&, const std::string& placement, InterResult)> watch;

        bool Allow(const TypesInfo& type) const { return allowGet && allowGet(type); }
        void Allow(const TypesInfo& type, bool allow) const {
            if (allowSet) allowSet(type, allow);
        }
        void Watch(const TypesInfo& type, const std::string& placement, InterResult callback) const;
    };

    // Has no Allow pair, unlike the other two. Generic code over descriptors must leave permission
    // out at compile time for this type.
    struct BannerInfo : DescriptorInfo {
        std::function<void(const TypesInfo&, const std::string& placement, bool state)> active;
        std::function<Vantor::Rect(const TypesInfo&)> points;

        void Active(const TypesInfo& type, const std::string& placement, bool state) const {
            if (active) active(type, placement, state);
        }
        // A default rectangle stands in when the bridge supplies no `points` function.
        Vantor::Rect Points(const TypesInfo& type) const { return points ? points(type) : Vantor::Rect{}; }
    };
};

// The names that EnumUtils::Name prints in the records' "format" lines. The table is kept by hand,
// so a new enumerator needs a row here as well.
template <>
struct EnumNames<AdvertisementConst::AdFormat> {
    using E = AdvertisementConst::AdFormat;
    static constexpr bool Flags = false;
    static constexpr EnumMember<E> Members[] = {
        {E::None, "None"}, {E::Banner, "Banner"}, {E::Interstitial, "Interstitial"}, {E::Reward, "Reward"}};
};

// The same hand-kept table for the "reason" line of ErrorInfo.
template <>
struct EnumNames<AdvertisementConst::ErrorReason> {
    using E = AdvertisementConst::ErrorReason;
    static constexpr bool Flags = false;
    static constexpr EnumMember<E> Members[] = {{E::Unspecified, "Unspecified"},     {E::NotInitialized, "NotInitialized"},
                                                {E::NoConnection, "NoConnection"},   {E::FailedToDisplay, "FailedToDisplay"},
                                                {E::FailedToLoad, "FailedToLoad"},   {E::NoFill, "NoFill"}};
};

}  // namespace Quorvik::Engine
