#include "Vantor/Web/CurlWebTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

namespace Vantor {
namespace {

using Result = WebExchange::Result;

struct Transfer {
    std::shared_ptr<WebExchange> exchange;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    WebExchange::Response response;
    bool tooLarge = false;
    uint64_t received = 0;  // body bytes curl handed over, a refused last piece included
    uint64_t expected = 0;
    std::string statusLine;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        curl_slist_free_all(headers);
        if (easy != nullptr) curl_easy_cleanup(easy);
    }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    t->received += bytes;
    t->exchange->SetProgress(t->received, t->expected);
    if (t->response.body.size() + bytes > t->exchange->maxBytes) {
        t->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    t->response.body.append(data, bytes);
    return bytes;
}

std::string Trim(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    return text.substr(start);
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    std::string line(data, bytes);
    if (line.rfind("HTTP/", 0) == 0) {
        t->response.headers.clear();  // a new response after a redirect or an interim 100
        t->statusLine = Trim(line);
        return bytes;
    }
    auto colon = line.find(':');
    if (colon != std::string::npos && colon > 0)
        t->response.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    return bytes;
}

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (t->exchange->aborted()) return 1;
    t->expected = static_cast<uint64_t>(total);
    t->exchange->SetProgress(std::max(t->received, static_cast<uint64_t>(now)), t->expected);
    return 0;
}

std::unique_ptr<Transfer> Prepare(std::shared_ptr<WebExchange> exchange) {
    auto t = std::make_unique<Transfer>();
    t->exchange = std::move(exchange);
    const WebExchange& x = *t->exchange;
    t->easy = curl_easy_init();
    if (t->easy == nullptr) return nullptr;
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, x.url.c_str());
    // Only the schemes the request allows, of those this transport speaks.
    std::string protocols;
    for (const char* scheme : {"http", "https", "file"}) {
        if (x.schemes.count(scheme) == 0) continue;
        if (!protocols.empty()) protocols += ",";
        protocols += scheme;
    }
    if (protocols.empty()) return nullptr;
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, protocols.c_str());
    // A declared length over the limit is refused before the body comes.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min(x.maxBytes, WebExchange::MaxResponseBytes)));
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, x.redirectLimit > 0 ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(x.redirectLimit));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(x.timeout > 0 ? x.timeout : WebExchange::HeldTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());

    if (x.method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (x.method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else {
        if (x.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, x.method.c_str());
        if (x.method == "POST" || !x.body.empty()) {
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(x.body.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, x.body.data());  // the exchange outlives the transfer
        }
    }
    for (const auto& [name, value] : x.headers)
        t->headers = curl_slist_append(t->headers, (name + (value.empty() ? ";" : ": " + value)).c_str());
    if (!x.useHttpContinue) t->headers = curl_slist_append(t->headers, "Expect:");
    // A body goes out with only the content type the caller chose, none by default.
    bool typed = false;
    for (const auto& header : x.headers) {
        std::string name = header.first;
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        typed = typed || name == "content-type";
    }
    if (!typed) t->headers = curl_slist_append(t->headers, "Content-Type:");
    if (t->headers != nullptr) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    return t;
}

void Conclude(Transfer& t, CURLcode code) {
    auto& r = t.response;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.code = status;
    switch (code) {
        case CURLE_OK:
            if (status >= 400) {
                r.result = Result::ProtocolError;
                r.error = t.statusLine.empty() ? "HTTP/1.1 " + std::to_string(status) : t.statusLine;
            } else {
                r.result = Result::Success;
            }
            return;
        case CURLE_OPERATION_TIMEDOUT: r.error = "Request timeout"; break;
        case CURLE_COULDNT_CONNECT: r.error = "Cannot connect to destination host"; break;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: r.error = "Cannot resolve destination host"; break;
        case CURLE_TOO_MANY_REDIRECTS: r.error = "Redirect limit exceeded"; break;
        case CURLE_ABORTED_BY_CALLBACK: r.error = "Request aborted"; break;
        case CURLE_UNSUPPORTED_PROTOCOL: r.error = "Unsupported protocol"; break;
        case CURLE_URL_MALFORMAT: r.error = "Malformed URL"; break;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE: r.error = "Unable to complete SSL connection"; break;
        case CURLE_BAD_CONTENT_ENCODING:
            r.result = Result::DataProcessingError;
            r.error = "Content decoding failed";
            return;
        case CURLE_FILESIZE_EXCEEDED:
            r.result = Result::DataProcessingError;
            r.error = WebExchange::TooLargeError;
            return;
        case CURLE_WRITE_ERROR:
            if (t.tooLarge) {
                r.result = Result::DataProcessingError;
                r.error = WebExchange::TooLargeError;
                return;
            }
            r.error = curl_easy_strerror(code);
            break;
        default: r.error = t.error[0] != '\0' ? t.error : curl_easy_strerror(code); break;
    }
    r.result = Result::ConnectionError;
}

}  // namespace

CurlWebTransport::CurlWebTransport() {
    static std::once_flag init;
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { Run(); });
}

CurlWebTransport::~CurlWebTransport() {
    {
        std::lock_guard guard(lock_);
        stop_ = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    for (auto& exchange : incoming_) exchange->Drop();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlWebTransport::Start(std::shared_ptr<WebExchange> exchange) {
    // Out on the transport's thread until its answer is queued for the main thread.
    exchange->Hold();
    {
        std::lock_guard guard(lock_);
        incoming_.push_back(std::move(exchange));
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlWebTransport::Run() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::map<CURL*, std::unique_ptr<Transfer>> active;
    for (;;) {
        std::deque<std::shared_ptr<WebExchange>> fresh;
        {
            std::lock_guard guard(lock_);
            if (stop_) break;
            fresh.swap(incoming_);
        }
        for (auto& exchange : fresh) {
            auto transfer = Prepare(exchange);
            if (!transfer || curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
                WebExchange::Response response;
                response.error = "Cannot start request";
                exchange->Complete(std::move(response));
                continue;
            }
            CURL* easy = transfer->easy;
            active.emplace(easy, std::move(transfer));
        }
        // Aborted transfers stop at once; their request is already answered.
        for (auto it = active.begin(); it != active.end();) {
            if (it->second->exchange->aborted()) {
                curl_multi_remove_handle(multi, it->first);
                it = active.erase(it);
            } else {
                ++it;
            }
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = active.find(message->easy_handle);
            if (it == active.end()) continue;
            Transfer& t = *it->second;
            Conclude(t, message->data.result);
            t.exchange->Complete(std::move(t.response));
            curl_multi_remove_handle(multi, it->first);
            active.erase(it);
        }
        curl_multi_poll(multi, nullptr, 0, active.empty() ? 1000 : 50, nullptr);
    }
    for (auto& [easy, transfer] : active) {
        curl_multi_remove_handle(multi, easy);
        transfer->exchange->Drop();
    }
}

}  // namespace Vantor
