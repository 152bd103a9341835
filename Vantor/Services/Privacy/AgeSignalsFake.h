#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Vantor/Services/FakeDelivery.h"
#include "Vantor/Services/Native/AndroidJavaObject.h"
#include "Vantor/Services/Native/AndroidJavaProxy.h"

namespace Vantor {

// A stand-in for the ad SDK's native privacy pieces. While it lives it registers, on the Java
// side, the player class with its activity and application context, the age request
// ("com.qx.ageverification.AgeVerificationRequest": constructed with (listener, context),
// `setFakeResponse(lower, upper)`, `sendRequest()`), the store-country request
// ("com.qx.storefront.StorefrontRequest": (listener, context), `requestCountryCode()`) and the
// asset reader ("com.ondrelmobile.mobile.utilities.NativeBridge": (activity),
// `assetsFileContent(path)`), and on the Apple side the declared-age-range and storefront
// services. Every call is recorded as one text; answers come from the fake's worker thread as
// scripted: a success, a failure code, a cancel or never.
class AgeSignalsFake {
public:
    static constexpr const char* AgeRequestClass = "com.qx.ageverification.AgeVerificationRequest";
    static constexpr const char* AgeListener = "com.qx.ageverification.AgeVerificationListener";
    static constexpr const char* StoreRequestClass = "com.qx.storefront.StorefrontRequest";
    static constexpr const char* StoreListener = "com.qx.storefront.StorefrontListener";
    static constexpr const char* AssetBridgeClass = "com.ondrelmobile.mobile.utilities.NativeBridge";

    enum class Outcome { Success, Failed, Canceled, Never };
    // The age request's answer; a bound or status below 0 is absent.
    struct AgeAnswer {
        Outcome outcome = Outcome::Success;
        bool requiresAgeRegulation = false;
        int32_t userStatus = -1;
        int32_t ageLower = -1;
        int32_t ageUpper = -1;
        int32_t errorCode = -100;
    };
    struct CountryAnswer {
        Outcome outcome = Outcome::Success;
        std::optional<std::string> code = std::string("US");
        int32_t errorCode = 1;
    };
    // The Apple side; a status is the number the platform reports (Eligible 0 … Unknown 4).
    struct AppleSide {
        bool declaredAgeSupported = true;
        bool extendedDeclaredAgeSupported = true;
        int32_t eligibility = 0;
        // Age-range answers used in turn (the last one repeats): status, lower, upper.
        struct Range {
            int32_t status = 0;
            int32_t lower = 18;
            int32_t upper = -1;
        };
        std::vector<Range> ranges{Range{}};
        std::optional<std::string> country = std::string("US");
    };
    using RangeAnswer = std::function<void(int32_t status, int32_t lower, int32_t upper)>;

    AgeSignalsFake();
    ~AgeSignalsFake();  // unregisters; answers still held are dropped
    AgeSignalsFake(const AgeSignalsFake&) = delete;
    AgeSignalsFake& operator=(const AgeSignalsFake&) = delete;

    // The fake that lives now, or null.
    static AgeSignalsFake* Current();

    void ScriptAge(AgeAnswer answer);
    void ScriptCountry(CountryAnswer answer);
    void ScriptApple(AppleSide side);
    // An asset of the application package, served by path relative to its assets folder.
    void ServeAsset(const std::string& path, std::string text);
    // Assets not served by path are read from this folder (a package's assets, unpacked); a
    // path that climbs out of it is not served.
    void ServeFolder(std::string folder);
    // "AgeVerificationRequest(listener, context)", "setFakeResponse(13, 15)", "sendRequest()",
    // "release AgeVerificationRequest", "assetsFileContent(age_restrictions_config.json)", …
    std::vector<std::string> Calls() const;
    // Waits until every answer handed to the worker has been given.
    void Join();

    // The Apple side, called by the ad SDK's iOS bridge; answers arrive from the worker.
    bool AppleDeclaredAgeSupported();
    bool AppleExtendedDeclaredAgeSupported();
    void AppleIsEligible(std::function<void(int32_t status)> answer);
    void AppleRequestAgeRange(int32_t first, int32_t second, int32_t third, RangeAnswer answer);
    void AppleCountryCode(std::function<void(std::optional<std::string>)> answer);

private:
    void Record(std::string call);
    void AnswerAge(const std::shared_ptr<AndroidJavaProxy>& listener, std::optional<std::pair<int32_t, int32_t>> fake);
    void AnswerCountry(const std::shared_ptr<AndroidJavaProxy>& listener);

    mutable std::mutex lock_;
    AgeAnswer age_;
    CountryAnswer country_;
    AppleSide apple_;
    std::size_t rangeAt_ = 0;
    std::map<std::string, std::string> assets_;
    std::string folder_;
    std::vector<std::string> calls_;
    // Listeners whose answer never comes, kept so the program's side stays waiting.
    std::vector<std::shared_ptr<AndroidJavaProxy>> held_;
    std::shared_ptr<bool> alive_;
    std::unique_ptr<FakeWorker> worker_;
};

}  // namespace Vantor
