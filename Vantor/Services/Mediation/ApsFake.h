#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Vantor/Services/FakeDelivery.h"

namespace Vantor {

// A stand-in for the Amazon pre-bid SDK: calls and requests are recorded in order and answered
// a frame later, on the main thread or, when asked, from the fake's worker thread. Slots without a
// scripted answer use the default (none unless set: such a request is never answered).
class ApsFake : public FakeSdk {
public:
    enum class Format { Banner, Video };
    enum class Answer { Success, Failure, Silent };
    static constexpr int32_t NetworkMax = 5;  // the ad-network tag of MAX
    struct AdRequest {
        Format format = Format::Video;
        int32_t width = 0;
        int32_t height = 0;
        std::string slotId;
        int32_t network = NetworkMax;
    };
    struct Response {
        std::string nativeObject;
    };
    struct Error {
        std::string errorMessage;
        std::string nativeObject;
    };

    void Initialize(const std::string& appId);
    void LoadAd(const AdRequest& request, std::function<void(const Response&)> onSuccess,
                std::function<void(const Error&)> onFailedWithError);

    void Script(const std::string& slotId, Answer answer);
    void SetDefault(std::optional<Answer> answer);
    std::vector<AdRequest> Requests() const;
    std::vector<std::string> InitializedAppIds() const;
    // Forgets scripts, records and pending answers (tests; the instance is shared).
    void Reset();
    // The one instance standing in for the SDK of the build.
    static ApsFake& Instance();

private:
    std::vector<std::pair<std::string, Answer>> scripts_;
    std::optional<Answer> default_;
    std::vector<AdRequest> requests_;
    std::vector<std::string> appIds_;
};

}  // namespace Vantor
