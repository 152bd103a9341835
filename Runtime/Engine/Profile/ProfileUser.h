#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Helpers/Uri.h"
#include "Runtime/Engine/Json/JsonClass.h"
#include "Runtime/Engine/Json/JsonInterface.h"
#include "Runtime/Engine/Mode/ModeValue.h"
#include "Runtime/Engine/Profile/ProfilePromo.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Runtime/Engine/Values/Version.h"

namespace Quorvik::Engine {

template <typename TData = void>
class ProfileUser;

// The root of a player's profile: identity, the version that wrote it, a time stamp, a play-mode
// category, the problems found while reading it, and its fixed list of segments.
template <>
class ProfileUser<void> {
public:
    using Callback = std::function<void()>;
    using SegmentList = std::vector<std::shared_ptr<ProfileSegment>>;
    using OfflinePair = std::pair<TimeSpan, std::vector<ProfileProgress>>;
    using ModeType = ::Quorvik::Engine::ModeValue;

    ProfileUser() = default;
    ProfileUser(const ProfileUser&) = delete;
    ProfileUser& operator=(const ProfileUser&) = delete;
    virtual ~ProfileUser() = default;

    virtual void Init(const StackLog& errors, const std::string& uid, const std::string& name,
                      const std::string& version, int64_t timestamp, const std::string& category,
                      const SegmentList& segments);
    virtual void Init(const std::string& uid, const std::string& name, const std::string& version, int64_t timestamp,
                      const std::string& category);
    // The running app's version, now and no category; the game builds a complete fresh profile.
    virtual void Init(const std::string& uid, const std::string& name);
    // The base cannot be read or written as text: false with a "Check logic" line.
    virtual bool FromRaw(const std::optional<std::string>& text);
    virtual std::optional<std::string> ToRaw() const;
    virtual void Launch(DateTime date);
    virtual void Offline(DateTime date);
    virtual void Load(Callback callback);
    virtual void UpdateOnline(DateTime date, TimeSpan delta);
    // A frame in play: the clock moved `delta`, of which the frame itself took `frame`. Only the
    // frame's time is time played; the rest is the clock's step (ClockStep) and reaches the
    // segments only as far as the debt leaves it.
    void UpdateFrame(DateTime date, TimeSpan delta, TimeSpan frame);
    virtual void UpdateOffline(DateTime date, TimeSpan delta);
    virtual void Unload(Callback callback);
    virtual bool ModeValue(ModeType& mode) const;
    virtual bool ModeValue(const ModeType& mode);
    virtual bool ModeCategory(const std::string& category);
    virtual void Promotion(const Uri& uri);
    virtual ProfilePromo PromotionProfile(const PromoValue& value);
    virtual void PromotionPending(const std::vector<ProfilePromo>& list);
    virtual TimeSpan TimeSessionsOnline() const;
    virtual TimeSpan TimeSessionsOffline() const;
    virtual TimeSpan TimeSessions() const;

    bool HasError() const { return hasError; }
    bool HasDamage() const { return hasDamage; }
    const std::string& UserId() const { return uid; }
    const std::string& UserName() const { return name; }
    const std::string& Version() const { return version; }
    const std::optional<::Quorvik::Engine::Version>& Release() const { return release; }
    const std::vector<std::string>& Errors() const { return errors.Logs(); }
    const std::string& Category() const { return category; }
    int64_t Timestamp() const { return timestamp; }
    DateTime Date() const;
    // How far launches found the clock set back and later forward spans have not yet made good:
    // the next forward span pays it before any of it reaches the segments.
    TimeSpan ClockBehind() const { return clockBehind; }
    void ClockBehind(TimeSpan value) { clockBehind = std::max(value, TimeSpan::zero()); }
    // A span of the clock that is not time played: a backward one is owed and gives nothing, a
    // forward one pays the debt first; what it gives the segments.
    TimeSpan ClockStep(TimeSpan span);
    bool IsInit() const { return isInit; }
    bool IsLoad() const { return isLoad; }
    // The last read from text had a stored text: false for a player who has never saved.
    bool IsStored() const { return isStored; }
    const OfflinePair& OfflineStats() const { return offlineStats; }
    TimeSpan OfflineTime() const { return offlineTime; }
    const std::vector<ProfilePromo>& Pending() const { return pending; }

    const SegmentList& Segments() const { return segments; }
    const SegmentList& LoadSegments() const { return loadSegments; }

    template <typename T>
    bool TryUser(T*& value) {
        value = dynamic_cast<T*>(this);
        return value != nullptr;
    }
    template <typename T>
    T* User() {
        T* value = nullptr;
        TryUser(value);
        return value;
    }
    template <typename T>
    bool TrySegment(T*& value) const {
        for (const auto& segment : segments)
            if ((value = dynamic_cast<T*>(segment.get())) != nullptr) return true;
        value = nullptr;
        return false;
    }
    template <typename T>
    T* Segment() const {
        T* value = nullptr;
        TrySegment(value);
        return value;
    }
    // A segment first, then the root itself.
    template <typename T>
    bool TryAs(T*& value) {
        if (TrySegment(value)) return true;
        value = dynamic_cast<T*>(this);
        return value != nullptr;
    }
    template <typename T>
    T* As() {
        T* value = nullptr;
        TryAs(value);
        return value;
    }
    template <typename T>
    bool TryExternal(T& value) const {
        if (const T* held = std::any_cast<T>(&extension)) {
            value = *held;
            return true;
        }
        return false;
    }
    void External(std::any value) { extension = std::move(value); }

    static bool IsNull(const ProfileUser* profile) { return profile == nullptr || !profile->isInit; }
    static bool IsNullOrUnload(const ProfileUser* profile) { return IsNull(profile) || !profile->isLoad; }
    static bool IsNullOrDamage(const ProfileUser* profile) { return IsNull(profile) || profile->hasDamage; }
    static bool IsNullOrError(const ProfileUser* profile) { return IsNull(profile) || profile->hasError; }

protected:
    StackLog errors;
    std::string uid;
    std::string name;
    std::string version;
    std::optional<::Quorvik::Engine::Version> release;
    std::string category;
    bool hasDamage = false;
    bool hasError = false;
    SegmentList segments;
    SegmentList loadSegments;
    bool isInit = false;
    bool isLoad = false;
    bool isStored = false;
    int64_t timestamp = 0;
    TimeSpan clockBehind = TimeSpan::zero();
    std::any extension;
    OfflinePair offlineStats{TimeSpan::zero(), {}};
    TimeSpan offlineTime = TimeSpan::zero();
    std::vector<ProfilePromo> pending;

    void Message(const std::string& text) const;
    void Warning(const std::string& text) const;

private:
    // Starts one step per segment at once; the callback gets whether every step reported true.
    void Joint(const std::function<void(const std::shared_ptr<ProfileSegment>&, ProfileSegment::Callback)>& step,
               std::function<void(bool)> callback);
    void Update(DateTime date, TimeSpan delta, bool offline);
};

// A root bound to one JSON save record: the whole profile is one JSON text.
template <typename TData>
class ProfileUser : public ProfileUser<void>, public JsonInterface::IFromData<TData>, public JsonInterface::IToData<TData> {
public:
    // An empty or unreadable text gives an invalid record, which FromData logs as a problem.
    bool FromRaw(const std::optional<std::string>& text) override {
        isStored = text.has_value();
        this->FromData(text ? JsonClass<void>::New<TData>(JsonValue(*text)) : JsonClass<void>::New<TData>());
        return true;
    }
    // None when the record could not be written: an empty text must never replace a save.
    std::optional<std::string> ToRaw() const override {
        JsonTextWriter out;
        ToText(out);
        std::string text;
        if (!JsonClass<void>::FinishText(out, text) || text.empty()) return std::nullopt;
        return text;
    }

protected:
    // The record's text, by default ToData's. A root holding its records live may write them
    // without copying each one, to the same bytes.
    virtual void ToText(JsonTextWriter& out) const {
        const std::shared_ptr<TData> data = this->ToData();
        (data ? data : std::make_shared<TData>())->ToJsonText(out);
    }
};

template <typename T>
bool ProfileSegment::TryUser(T*& value) const {
    value = dynamic_cast<T*>(user);
    return value != nullptr;
}

}  // namespace Quorvik::Engine
