#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Vantor/Web/WebExchange.h"
#include "Vantor/Web/WebRequestAsyncOperation.h"

namespace Vantor {

// An HTTP request like the engine's: built, sent once through the current transport, then
// polled per frame until done. Its answer appears on the main thread at a queue drain.
// Main thread only; made and held through std::shared_ptr.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Result = WebExchange::Result;
    using Headers = WebExchange::Headers;
    using Schemes = std::set<std::string>;
    static constexpr int32_t MaxRedirects = 10;
    // What a request may reach unless widened: web addresses only. Local files are for the
    // streaming-asset readers, which add "file".
    static const Schemes& WebSchemes();

    static std::shared_ptr<WebRequest> Get(const std::string& url);
    static std::shared_ptr<WebRequest> Post(const std::string& url, const std::string& body,
                                            const std::string& contentType = "application/x-www-form-urlencoded");
    static std::shared_ptr<WebRequest> Put(const std::string& url, const std::string& body);
    static std::shared_ptr<WebRequest> Head(const std::string& url);

    WebRequest(std::string method, std::string url);

    const std::string& method() const { return method_; }
    const std::string& url() const { return url_; }

    // False (nothing set) for a header that would break the request: a name that is not an
    // HTTP token, a value holding a line break, or a request already sent.
    bool SetRequestHeader(const std::string& name, const std::string& value);
    std::string GetRequestHeader(const std::string& name) const;
    const Headers& requestHeaders() const { return requestHeaders_; }

    void SetBody(const std::vector<uint8_t>& bytes);
    void SetBodyText(const std::string& text);
    const std::string& body() const { return body_; }

    int32_t timeout() const { return timeout_; }
    void SetTimeout(int32_t seconds);  // whole seconds; 0 (or less) = none
    bool useHttpContinue() const { return useHttpContinue_; }
    void SetUseHttpContinue(bool use) { useHttpContinue_ = use; }
    int32_t redirectLimit() const { return redirectLimit_; }
    void SetRedirectLimit(int32_t limit);  // 0 .. MaxRedirects
    // A URL of another scheme fails at send as a connection error "Unsupported protocol".
    const Schemes& allowedSchemes() const { return schemes_; }
    void SetAllowedSchemes(Schemes schemes);
    // A body longer than this stops the transfer while it is read: a data processing error
    // WebExchange::TooLargeError. At most (and by default) WebExchange::MaxResponseBytes.
    size_t maxResponseBytes() const { return maxResponseBytes_; }
    void SetMaxResponseBytes(size_t bytes);

    // Sends once; a second call logs and gives the first operation.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
    // Stops a request in flight: done at once with a connection error "Request aborted".
    void Abort();

    bool isDone() const { return done_; }
    Result result() const { return result_; }
    int64_t responseCode() const { return responseCode_; }
    const std::string& error() const { return error_; }
    const std::string& downloadedText() const { return downloaded_; }
    std::vector<uint8_t> downloadedBytes() const { return {downloaded_.begin(), downloaded_.end()}; }
    float downloadProgress() const;
    // Body bytes the transport took in so far (a refused over-long body counts what came).
    uint64_t receivedBytes() const { return exchange_ ? exchange_->Received() : 0; }
    // Case-insensitive; repeated headers are joined with ", ". Empty when absent.
    std::string GetResponseHeader(const std::string& name) const;
    const Headers& responseHeaders() const { return responseHeaders_; }

    static const char* ResultName(Result result);

private:
    void Finish(WebExchange::Response response, WebRequestAsyncOperation& operation);

    std::string method_;
    std::string url_;
    Headers requestHeaders_;
    std::string body_;
    int32_t timeout_ = 0;
    bool useHttpContinue_ = true;
    int32_t redirectLimit_ = 5;
    Schemes schemes_ = WebSchemes();
    size_t maxResponseBytes_ = WebExchange::MaxResponseBytes;

    std::shared_ptr<WebExchange> exchange_;
    // Weak: the exchange holds the operation (and so this request) until it is answered.
    std::weak_ptr<WebRequestAsyncOperation> operation_;
    bool done_ = false;
    Result result_ = Result::InProgress;
    int64_t responseCode_ = 0;
    std::string error_;
    std::string downloaded_;
    Headers responseHeaders_;
};

}  // namespace Vantor
