#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Runtime/Engine/Native/INative.h"
#include "Runtime/Engine/Native/NativeManagerSharp.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// Consent and tracking through the native track manager ("QKTrackManager"): the GDPR
// status and TCF string, the tracking authorisation, the two prompts as frame routines that
// wait for the native answer, and the device identifiers the authorisation allows.
class TrackNative {
public:
    enum class TrackStatus : int32_t { NotSupported = 0, NotDetermined = 1, Denied = 2, Authorized = 3, Restricted = 4 };
    enum class GdprStatus : int32_t { None = 0, Applies = 1 };
    class SharpManager;

    static inline const std::string Name = "QKTrackManager";

    // `tcf` is the reply to "gdpr_tcf" when the status parses, else absent (and None).
    static GdprStatus ConsentGdpr(std::optional<std::string>& tcf);
    static TrackStatus AuthorizationTrack();
    // Takes effect only while consent is undecided (None) or tracking is NotDetermined.
    static void ExternalConsent(bool consentExternal);
    static bool ExternalConsent();

    static Vantor::Routine RequestGdpr();
    static Vantor::Routine RequestTrack();
    // Ends once the status is decided and no prompt is pending; asks once per frame.
    static Vantor::Routine WaitTrack();

    // True when the identifier is present and not blank; absent when it was not asked for.
    static bool AdvertiseIdentifier(std::optional<std::string>& identifier);
    static bool VendorIdentifier(std::optional<std::string>& identifier);
    static bool DeviceIdentifier(std::optional<std::string>& identifier);

    // The native side's prompt report (the status text as the key), from any thread: it is
    // handed to the main thread before it touches the pending prompt. Answers absent.
    static std::optional<std::string> NativeToSharp(const std::string& key, const std::optional<std::string>& value);
    // Whether a prompt waits for its native answer.
    static bool PendingPrompt();

    static std::shared_ptr<INative> NativeManager();
    // Tests: forgets the external-consent flag and the pending prompt.
    static void Reset();
};

template <>
struct EnumNames<TrackNative::TrackStatus> {
    using T = TrackNative::TrackStatus;
    static constexpr bool Flags = false;
    static constexpr EnumMember<T> Members[] = {{T::NotSupported, "NotSupported"},
                                                {T::NotDetermined, "NotDetermined"},
                                                {T::Denied, "Denied"},
                                                {T::Authorized, "Authorized"},
                                                {T::Restricted, "Restricted"}};
};

template <>
struct EnumNames<TrackNative::GdprStatus> {
    using T = TrackNative::GdprStatus;
    static constexpr bool Flags = false;
    static constexpr EnumMember<T> Members[] = {{T::None, "None"}, {T::Applies, "Applies"}};
};

// Answers as a native side would where none is live: consent applies, tracking is not
// supported, both prompts end at once.
class TrackNative::SharpManager final : public NativeManagerSharp {
public:
    std::optional<std::string> Receive(const std::string& key, const std::optional<std::string>& value) override;

    TrackStatus track = TrackStatus::NotSupported;
    std::string identifier;
    GdprStatus gdpr = GdprStatus::Applies;
};

}  // namespace Quorvik::Engine
