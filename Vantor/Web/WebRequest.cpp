#include "Vantor/Web/WebRequest.h"

#include <algorithm>
#include <cctype>

#include "Vantor/Debug/Debug.h"
#include "Vantor/Web/WebTransport.h"

namespace Vantor {
namespace {

bool IsToken(const std::string& text) {
    if (text.empty()) return false;
    static const std::string extra = "!#$%&'*+-.^_`|~";
    return std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || extra.find(c) != std::string::npos;
    });
}

bool EqualNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The scheme of an absolute URL in lower case; empty when it has none.
std::string SchemeOf(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return std::isalpha(static_cast<unsigned char>(scheme[0])) ? scheme : std::string();
}

}  // namespace

const WebRequest::Schemes& WebRequest::WebSchemes() {
    static const Schemes schemes{"http", "https"};
    return schemes;
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) { return std::make_shared<WebRequest>("GET", url); }

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, const std::string& body, const std::string& contentType) {
    auto request = std::make_shared<WebRequest>("POST", url);
    request->SetBodyText(body);
    if (!contentType.empty()) request->SetRequestHeader("Content-Type", contentType);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Put(const std::string& url, const std::string& body) {
    auto request = std::make_shared<WebRequest>("PUT", url);
    request->SetBodyText(body);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Head(const std::string& url) { return std::make_shared<WebRequest>("HEAD", url); }

WebRequest::WebRequest(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}

bool WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (exchange_) {
        Debug::LogWarning("Check logic: header " + name + " set after the request was sent");
        return false;
    }
    if (!IsToken(name) || value.find_first_of("\r\n", 0) != std::string::npos || value.find('\0') != std::string::npos) {
        Debug::LogWarning("WebRequest: refused header \"" + name + "\"");
        return false;
    }
    for (auto& header : requestHeaders_) {
        if (EqualNoCase(header.first, name)) {
            header.second = value;
            return true;
        }
    }
    requestHeaders_.emplace_back(name, value);
    return true;
}

std::string WebRequest::GetRequestHeader(const std::string& name) const {
    for (const auto& header : requestHeaders_)
        if (EqualNoCase(header.first, name)) return header.second;
    return {};
}

void WebRequest::SetBody(const std::vector<uint8_t>& bytes) { body_.assign(bytes.begin(), bytes.end()); }

void WebRequest::SetBodyText(const std::string& text) { body_ = text; }

void WebRequest::SetTimeout(int32_t seconds) { timeout_ = std::max(seconds, 0); }

void WebRequest::SetRedirectLimit(int32_t limit) { redirectLimit_ = std::clamp(limit, 0, MaxRedirects); }

void WebRequest::SetAllowedSchemes(Schemes schemes) {
    schemes_.clear();
    for (std::string scheme : schemes) {
        for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        schemes_.insert(std::move(scheme));
    }
}

void WebRequest::SetMaxResponseBytes(size_t bytes) {
    maxResponseBytes_ = std::min(bytes, WebExchange::MaxResponseBytes);
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    if (exchange_) {
        Debug::LogWarning("Check logic: request to " + url_ + " sent twice");
        auto operation = operation_.lock();
        return operation ? operation : std::make_shared<WebRequestAsyncOperation>(shared_from_this());
    }
    auto operation = std::make_shared<WebRequestAsyncOperation>(shared_from_this());
    operation_ = operation;
    exchange_ = std::make_shared<WebExchange>();
    exchange_->method = method_;
    exchange_->url = url_;
    exchange_->headers = requestHeaders_;
    exchange_->body = body_;
    exchange_->timeout = timeout_;
    exchange_->useHttpContinue = useHttpContinue_;
    exchange_->redirectLimit = redirectLimit_;
    exchange_->schemes = schemes_;
    exchange_->maxBytes = maxResponseBytes_;
    exchange_->finish_ = [operation](WebExchange::Response response) {
        operation->webRequest()->Finish(std::move(response), *operation);
    };
    if (!IsToken(method_)) {
        WebExchange::Response response;
        response.error = "Invalid method";
        exchange_->Complete(std::move(response));
        return operation;
    }
    if (schemes_.count(SchemeOf(url_)) == 0) {
        WebExchange::Response response;
        response.error = "Unsupported protocol";
        exchange_->Complete(std::move(response));
        return operation;
    }
    WebTransport::Current()->Start(exchange_);
    return operation;
}

void WebRequest::Abort() {
    if (!exchange_ || done_) return;
    exchange_->Abort();
    WebExchange::Response response;
    response.error = "Request aborted";
    exchange_->CompleteNow(std::move(response));
}

float WebRequest::downloadProgress() const {
    if (done_) return 1.0f;
    return exchange_ ? exchange_->Progress() : 0.0f;
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
    std::string joined;
    bool found = false;
    for (const auto& header : responseHeaders_) {
        if (!EqualNoCase(header.first, name)) continue;
        if (found) joined += ", ";
        joined += header.second;
        found = true;
    }
    return joined;
}

const char* WebRequest::ResultName(Result result) {
    switch (result) {
        case Result::InProgress: return "InProgress";
        case Result::Success: return "Success";
        case Result::ConnectionError: return "ConnectionError";
        case Result::ProtocolError: return "ProtocolError";
        case Result::DataProcessingError: return "DataProcessingError";
    }
    return "InProgress";
}

void WebRequest::Finish(WebExchange::Response response, WebRequestAsyncOperation& operation) {
    if (done_) return;
    done_ = true;
    result_ = response.result == Result::InProgress ? Result::ConnectionError : response.result;
    responseCode_ = response.code;
    error_ = std::move(response.error);
    downloaded_ = std::move(response.body);
    responseHeaders_ = std::move(response.headers);
    if (result_ != Result::Success && error_.empty()) error_ = ResultName(result_);
    operation.Finish();
}

}  // namespace Vantor
