/*
 * Sends one web request and reports its outcome through checked accessors that write to the
 * development log when there is one. The constructors narrow step by step, from Uri to text to
 * request with timeout to plain request, and the last one sends. The operation it stores is the
 * sole state: once Dispose clears it, keepWaiting is false and both Try methods return false with
 * a warning.
 */
#include "Runtime/Engine/Async/WaitForWeb.h"


#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Values/ValueText.h"

namespace Quorvik::Engine {
namespace {

void Warn(const WaitForWeb* sender, const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning(Dev::LogSender(sender), text);
}

std::string Fraction(float value) { return ValueText::Float(value); }

}  // namespace

WaitForWeb::WaitForWeb(std::shared_ptr<Vantor::WebRequest> request) {
    if (!request) return;
    request->SetUseHttpContinue(true);
    operation = request->SendWebRequest();
}

WaitForWeb::WaitForWeb(std::shared_ptr<Vantor::WebRequest> request, int32_t timeoutSec)
    : WaitForWeb([&] {
          // The lambda runs before the delegated constructor, which sends at once, so the timeout
          // is in place by then.
          if (request) request->SetTimeout(timeoutSec);
          return request;
      }()) {}

WaitForWeb::WaitForWeb(const std::string& request, int32_t timeoutSec)
    : WaitForWeb(Vantor::WebRequest::Get(request), timeoutSec) {}

WaitForWeb::WaitForWeb(const Uri& uri, int32_t timeoutSec) : WaitForWeb(uri.ToString(), timeoutSec) {}

bool WaitForWeb::keepWaiting() { return operation && !operation->isDone(); }

bool WaitForWeb::TryRequest(std::shared_ptr<Vantor::WebRequest>& request) const {
    request = operation ? operation->webRequest() : nullptr;
    if (!request) Warn(this, "Request missing");
    return request != nullptr;
}

bool WaitForWeb::TryDownload(std::string& download) const {
    download.clear();
    auto request = operation ? operation->webRequest() : nullptr;
    if (!request) {
        Warn(this, "Download missing");
        return false;
    }
    // Filled ahead of the checks, so a return of false below can still leave text in download; go
    // by the result, not by the string.
    download = request->downloadedText();
    using Result = Vantor::WebRequest::Result;
    Result result = request->result();
    if (result == Result::ConnectionError || result == Result::ProtocolError || result == Result::DataProcessingError) {
        Warn(this, "Download error:<" + request->error() + " url:<" + request->url() + ">");
        return false;
    }
    if (!request->isDone()) {
        Warn(this, "Download inprogress:<" + Fraction(request->downloadProgress()) + " url:<" + request->url() + ">");
        return false;
    }
    if (auto* log = Dev::Log())
        log->Message(Dev::LogSender(this),
                     "Download bytes:<" + std::to_string(download.size()) + "> url:<" + request->url() + ">");
    return true;
}

// Lets go of the operation without aborting the request.
void WaitForWeb::Dispose() { operation.reset(); }

}  // namespace Quorvik::Engine
