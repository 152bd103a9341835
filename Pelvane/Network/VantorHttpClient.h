#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Pelvane/Network/IHttpClient.h"

namespace Pelvane::Network {

// The transport over the engine's web requests. Every call has a total time-out on the game
// clock's unscaled time (RequestTimeoutSeconds): past it the request is aborted and the call
// fails as a connection error would, and a later answer is dropped.
class VantorHttpClient : public IHttpClient {
public:
    static constexpr double DefaultRequestTimeoutSeconds = 30.0;

    VantorHttpClient() = default;

    std::string baseUri;
    double RequestTimeoutSeconds = DefaultRequestTimeoutSeconds;

    void SetSignatureKey(const std::string& key) {
        if (!key.empty()) signatureKeyBytes.assign(key.begin(), key.end());
    }
    std::string BearerTokenAuthorization;

    static std::string ToHttpVerb(HttpMethod method);
    // The form-encoded query of a JSON object's top-level members; false for other texts.
    static bool GetQuery(const std::string& postContent, std::string& query);
    // HMAC-SHA256 of the message as lower-case hex; none (logged) without a signature key.
    std::optional<std::string> ComputeSignature(const std::string& message) const;
    // The text with the value of every member whose decoded key is "token", at any depth and of
    // any kind, replaced by "<redacted>" (then written compact). Text that does not read as JSON
    // within the SDK's bounds falls back to a scan for the literal key's string and plain values.
    static std::string RedactTokens(const std::string& text);

    Vantor::Task<HttpExchange> Exchange(std::string path, HttpMethod method, std::string postContent,
                                        bool isSigned) override;
    void ReportUnreadable(const HttpExchange& exchange, const std::string& path, const std::string& error) override;
    void ReportUnserializable(const std::string& error) override;

private:
    std::vector<uint8_t> signatureKeyBytes;
};

}  // namespace Pelvane::Network
