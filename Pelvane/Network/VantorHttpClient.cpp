#include "Pelvane/Network/VantorHttpClient.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

#include "Pelvane/Core/Crypto.h"
#include "Pelvane/Logs/ExceptionLog.h"
#include "Pelvane/Logs/Logs.h"
#include "Runtime/Engine/Helpers/Uri.h"
#include "Runtime/Engine/Helpers/WebUtils.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Web/WebRequest.h"

namespace Pelvane::Network {
namespace {

std::string Trimmed(const std::string& text, char c) {
    size_t start = 0, end = text.size();
    while (start < end && text[start] == c) ++start;
    while (end > start && text[end - 1] == c) --end;
    return text.substr(start, end - start);
}

bool BuildUrl(const std::string& base, const std::string& path, std::string& url) {
    Quorvik::Engine::Uri uri;
    if (!Quorvik::Engine::Uri::TryParse(Trimmed(base, '/'), uri) || !uri.IsAbsoluteUri() || uri.Host().empty())
        return false;
    url = uri.Scheme() + "://" + uri.Host();
    if (uri.Port() >= 0) url += ":" + std::to_string(uri.Port());
    url += path.empty() || path[0] != '/' ? "/" + path : path;
    return true;
}

double MillisecondsSince(Quorvik::Engine::DateTime start) {
    const auto span = Quorvik::Engine::DateGlobal::DeviceUtc() - start;
    return std::chrono::duration<double, std::milli>(span).count();
}

std::string Number(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
}

// Skips a JSON string starting at `at` (the opening quote); returns the index after its end.
size_t SkipString(const std::string& text, size_t at) {
    size_t i = at + 1;
    while (i < text.size()) {
        if (text[i] == '\\') i += 2;
        else if (text[i] == '"') return i + 1;
        else ++i;
    }
    return text.size();
}

}  // namespace

std::string VantorHttpClient::ToHttpVerb(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get: return "GET";
        case HttpMethod::Post: return "POST";
        case HttpMethod::Put: return "PUT";
        case HttpMethod::Delete: return "DELETE";
        default: return "";
    }
}

bool VantorHttpClient::GetQuery(const std::string& postContent, std::string& query) {
    JSON::Json json;
    std::string error;
    if (!JSON::TryParse(postContent, json, error) || !json.is_object()) return false;
    query.clear();
    for (const auto& [name, value] : json.items()) {
        if (!query.empty()) query += "&";
        const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        query += Quorvik::Engine::WebUtils::Data::EncodeUrlEscape(name) + "=" +
                 Quorvik::Engine::WebUtils::Data::EncodeUrlEscape(text);
    }
    return true;
}

std::optional<std::string> VantorHttpClient::ComputeSignature(const std::string& message) const {
    if (signatureKeyBytes.empty()) {
        if (auto* sink = Logging::Logs::Error())
            sink->Log("[PVSSDK][Http] Please set non-empty signature key to compute signatures.");
        return std::nullopt;
    }
    return Crypto::HmacSha256Hex(std::string(signatureKeyBytes.begin(), signatureKeyBytes.end()), message);
}

namespace {

// Replaces the value of every member whose (decoded) key is "token"; true when any was found.
bool RedactTree(JSON::Json& json) {
    bool found = false;
    if (json.is_object()) {
        for (auto& [key, member] : json.items()) {
            if (key == "token") {
                member = "<redacted>";
                found = true;
            } else {
                found = RedactTree(member) || found;
            }
        }
    } else if (json.is_array()) {
        for (auto& item : json) found = RedactTree(item) || found;
    }
    return found;
}

// The text a string literal stands for, its escapes decoded; the bare contents when it does
// not read (a cut-off literal, a bad byte in it).
std::string KeyText(const std::string& literal) {
    JSON::Json json;
    std::string error;
    if (literal.find('\\') != std::string::npos && JSON::TryParse(literal, json, error) && json.is_string())
        return json.get<std::string>();
    const size_t end = literal.size() >= 2 && literal.back() == '"' ? literal.size() - 1 : literal.size();
    return literal.substr(1, end - 1);
}

// Index after the object or array starting at `at`, or the end of a cut-off text.
size_t SkipNested(const std::string& text, size_t at) {
    int64_t depth = 0;
    size_t i = at;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            i = SkipString(text, i);
            continue;
        }
        ++i;
        if (c == '{' || c == '[') ++depth;
        else if ((c == '}' || c == ']') && --depth == 0) return i;
    }
    return text.size();
}

// The longest literal that can read "token": each of its five characters as a \uXXXX escape.
constexpr size_t MostTokenKeyBytes = 2 + 5 * 6;

// When a literal starting at the quote `at` reads "token" (its escapes decoded) and blanks and a
// colon follow, the span of the member's value after its blanks: an object or array, a string
// (each possibly cut off) or a plain literal, which may be empty.
bool TokenValueAt(const std::string& text, size_t at, size_t& start, size_t& end) {
    size_t close = at + 1;
    while (close < text.size() && close - at < MostTokenKeyBytes && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
    if (close >= text.size() || close - at >= MostTokenKeyBytes || text[close] != '"') return false;
    if (KeyText(text.substr(at, close + 1 - at)) != "token") return false;
    size_t j = close + 1;
    while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
    if (j >= text.size() || text[j] != ':') return false;
    ++j;
    while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
    if (j >= text.size()) return false;
    start = j;
    if (text[j] == '{' || text[j] == '[') {
        end = SkipNested(text, j);
    } else if (text[j] == '"') {
        end = SkipString(text, j);
    } else {
        // A plain literal holds no quote: one ends it, so the strings after it are read as such.
        end = j;
        while (end < text.size() && text[end] != ',' && text[end] != '}' && text[end] != ']' && text[end] != '"' &&
               !std::isspace(static_cast<unsigned char>(text[end])))
            ++end;
    }
    return true;
}

// Text that is not JSON (a bad byte, deep nesting, cut off): a scan for the key, compared with
// its escapes decoded; a value of any kind goes. Every quote is tried as a key's opening,
// whatever pairing came before it: a stray quote would shift a scan that pairs them, and the
// key it then reads as bare text would keep its value.
std::string RedactLexically(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t copied = 0;      // the text before this is in `out`
    size_t covered = 0;     // the end of the values being replaced
    bool open = false;      // a replacement runs to `covered`
    for (size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at + 1)) {
        // Cut off inside a value already going: nothing after it is left to show.
        if (open && covered == text.size()) break;
        size_t start = 0, end = 0;
        if (!TokenValueAt(text, at, start, end)) continue;
        // The values start in the order of their keys: one that starts inside the last grows it.
        if (open && start <= covered) {
            covered = std::max(covered, end);
            continue;
        }
        if (open) copied = covered;
        out.append(text, copied, start - copied);
        out += "\"<redacted>\"";
        open = true;
        covered = end;
    }
    out.append(text, open ? covered : copied, std::string::npos);
    return out;
}

}  // namespace

std::string VantorHttpClient::RedactTokens(const std::string& text) {
    JSON::Json json;
    std::string error;
    if (!JSON::TryParse(text, json, error)) return RedactLexically(text);
    // Keys are compared as read, so an escaped key is caught, and a value of any kind goes.
    return RedactTree(json) ? JSON::Serialize(json) : text;
}

void VantorHttpClient::ReportUnserializable(const std::string& error) {
    if (auto* sink = Logging::Logs::Error()) sink->Log("[PVSSDK][Http] Failed to serialize request");
    ExceptionLog::Write("JsonSerializationException", error);
}

void VantorHttpClient::ReportUnreadable(const HttpExchange& exchange, const std::string& path,
                                        const std::string& error) {
    if (auto* sink = Logging::Logs::Error())
        sink->Log("[PVSSDK][Http] Failed to deserialize response " + exchange.verb + " \"" + exchange.url + "\" " +
                  std::to_string(exchange.code) + " isDone: " + (exchange.isDone ? "True" : "False") +
                  " result: " + exchange.result + "\n" + RedactTokens(exchange.text) + "\n");
    // ServerResponseDeserializationException: the reader's message, and the endpoint first in
    // its stack text.
    ExceptionLog::Write("ServerResponseDeserializationException", error, path + "\nJsonReaderException\n");
}

Vantor::Task<HttpExchange> VantorHttpClient::Exchange(std::string path, HttpMethod method, std::string postContent,
                                                      bool isSigned) {
    HttpExchange exchange;
    exchange.start = Quorvik::Engine::DateGlobal::DeviceUtc();
    if (baseUri.empty()) co_return exchange;
    exchange.verb = ToHttpVerb(method);
    if (!BuildUrl(baseUri, path, exchange.url)) {
        if (auto* sink = Logging::Logs::Error()) sink->Log("[PVSSDK][Http] Invalid base address \"" + baseUri + "\"");
        co_return exchange;
    }
    if (method == HttpMethod::Get) {
        std::string query;
        if (!GetQuery(postContent, query)) throw std::invalid_argument("GET content is not a JSON object");
        if (!query.empty()) exchange.url += "?" + query;
    }
    if (auto* sink = Logging::Logs::Info())
        sink->Log("[PVSSDK][Http] Request " + exchange.verb + " \"" + exchange.url + "\"\n" + RedactTokens(postContent) +
                  "\n");

    auto request = std::make_shared<Vantor::WebRequest>(exchange.verb, exchange.url);
    if (method == HttpMethod::Post || method == HttpMethod::Put) {
        request->SetBodyText(postContent);
        request->SetRequestHeader("Content-Type", "application/json");
        if (isSigned) {
            if (auto signature = ComputeSignature(postContent)) request->SetRequestHeader("Signature", *signature);
        }
    }
    if (!BearerTokenAuthorization.empty())
        request->SetRequestHeader("Authorization", "Bearer " + BearerTokenAuthorization);

    Vantor::Task<size_t> waiting;
    {
        // Only the request in flight holds the answer signal and only the timers the time-out:
        // when both are dropped, nothing is left that could end the wait, and this frame goes.
        Vantor::TaskCompletionSource<bool> answered;
        request->SendWebRequest()->completed(
            [answered](Vantor::WebRequestAsyncOperation&) { answered.TrySetResult(true); });
        waiting = Vantor::Tasks::WhenAny(answered.Task(), Vantor::Tasks::Delay(RequestTimeoutSeconds));
    }
    co_await waiting;
    if (!request->isDone()) {
        if (auto* sink = Logging::Logs::Info())
            sink->Log("[PVSSDK][Http] Request " + exchange.verb + " \"" + exchange.url + "\" timed out after " +
                      Number(RequestTimeoutSeconds) + " s");
        request->Abort();
    }

    exchange.code = static_cast<int32_t>(request->responseCode());
    exchange.isDone = request->isDone();
    exchange.result = Vantor::WebRequest::ResultName(request->result());
    exchange.text = request->downloadedText();
    if (auto* sink = Logging::Logs::Info())
        sink->Log("[PVSSDK][Http] Response " + exchange.verb + " \"" + exchange.url + "\" " +
                  std::to_string(exchange.code) + " isDone: " + (exchange.isDone ? "True" : "False") +
                  " result: " + exchange.result + " time: " + Number(MillisecondsSince(exchange.start)) + " ms\n" +
                  RedactTokens(exchange.text) + "\n");
    const auto result = request->result();
    if (result == Vantor::WebRequest::Result::ConnectionError ||
        result == Vantor::WebRequest::Result::DataProcessingError) {
        if (auto* sink = Logging::Logs::Info())
            sink->Log("[PVSSDK][Http] webRequest failed with error code: " + std::to_string(exchange.code));
        co_return exchange;
    }
    exchange.failed = false;
    co_return exchange;
}

}  // namespace Pelvane::Network
