/*
 * Sends a request through the virtual Exchange and turns the raw answer into a typed
 * ResponseMessage. The record overload serializes its request and hands the text to the string
 * overload, which picks the success or error type by HTTP code. An implementation supplies the
 * transport and the two report methods; the reading rules live here.
 */
#pragma once

#include <optional>
#include <string>

#include "Pelvane/Core/JSON.h"
#include "Pelvane/Network/RequestMessage.h"
#include "Pelvane/Network/ResponseMessage.h"
#include "Runtime/Engine/Date/DateGlobal.h"
#include "Vantor/Async/Task.h"
#include "Vantor/Async/Tasks.h"

namespace Pelvane::Network {

// What came back from one exchange with the server, before the body is read.
struct HttpExchange {
    std::string verb;
    std::string url;
    int32_t code = 0;
    bool isDone = false;
    std::string result;  // the engine's result kind
    std::string text;    // the body as text
    // Starts true, so an Exchange that returns early counts as failed without setting anything.
    bool failed = true;  // no usable answer: nothing to read
    Quorvik::Engine::DateTime start{};
};

// The game server's JSON transport. Exchange carries the bytes; the typed sends read the
// answer into records and never fail on network or format problems: those are in the record.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    virtual Vantor::Task<HttpExchange> Exchange(std::string path, HttpMethod method, std::string postContent,
                                                bool isSigned) = 0;
    // The unreadable-body line and exception record.
    virtual void ReportUnreadable(const HttpExchange& exchange, const std::string& path, const std::string& error) = 0;
    virtual void ReportUnserializable(const std::string& error) = 0;

    template <class TSuccessData, class TErrorData>
    Vantor::Task<ResponseMessage<TSuccessData, TErrorData>> SendAsync(std::string path, HttpMethod method,
                                                                      std::string postContent, bool isSigned) {
        ResponseMessage<TSuccessData, TErrorData> response;
        response.RequestStartTime = Quorvik::Engine::DateGlobal::DeviceUtc();
        HttpExchange exchange = co_await Exchange(path, method, std::move(postContent), isSigned);
        // The exchange's own start time replaces the provisional one taken above.
        response.RequestStartTime = exchange.start;
        response.HttpStatusCode = exchange.code;
        // StatusCode is still its default, Failed, and nothing is reported from here.
        if (exchange.failed) co_return response;
        std::string text = exchange.text;
        // A blank body is read as an empty object, so a 200 with no text can still produce a Data
        // record instead of a parse error.
        if (text.find_first_not_of(" \t\r\n\f\v") == std::string::npos) text = "{}";
        // A 5xx body is never parsed. A 503 comes back Completed with neither Data nor ErrorData,
        // so IsSuccessful is false; check HttpStatusCode to recognise it.
        if (exchange.code >= 500) {
            response.StatusCode = StatusCode::Completed;
            co_return response;
        }
        co_await Vantor::Tasks::Delay(0.001);
        JSON::Json json;
        std::string error;
        bool read = JSON::TryParse(text, json, error);
        if (read) {
            // Codes 400 to 499 fill ErrorData and everything lower fills Data. A 302 with a
            // readable body is therefore Completed with Data, yet IsSuccessful rejects it because
            // it wants exactly 200.
            if (exchange.code >= 400) {
                read = ReadBody(json, response.ErrorData, error);
                if (read) response.StatusCode = StatusCode::ServerError;
            } else {
                read = ReadBody(json, response.Data, error);
                if (read) response.StatusCode = StatusCode::Completed;
            }
        }
        if (!read) {
            response.Data.reset();
            response.ErrorData.reset();
            response.StatusCode = StatusCode::Failed;
            ReportUnreadable(exchange, path, error);
            co_return response;
        }
        co_await Vantor::Tasks::Delay(0.001);
        co_return response;
    }

    template <class TRequestMessage, class TSuccessData, class TErrorData>
    Vantor::Task<ResponseMessage<TSuccessData, TErrorData>> SendAsync(std::string path, HttpMethod method,
                                                                      const TRequestMessage& requestMessage) {
        std::string text;
        try {
            text = JSON::Serialize(JSON::Json(requestMessage));
        } catch (const std::exception& e) {
            // Nothing has been sent at this point: the caller gets status Failed with HTTP code 0.
            ReportUnserializable(e.what());
            ResponseMessage<TSuccessData, TErrorData> failed;
            failed.RequestStartTime = Quorvik::Engine::DateGlobal::DeviceUtc();
            co_return failed;
        }
        // The last use of requestMessage, which is held by reference; it is read before this body
        // first suspends.
        co_return co_await SendAsync<TSuccessData, TErrorData>(std::move(path), method, std::move(text),
                                                               requestMessage.Signed());
    }

private:
    // JSON null reads as no body.
    template <class T>
    static bool ReadBody(const JSON::Json& json, std::optional<T>& body, std::string& error) {
        // Succeeds with body left unset, so a 200 answering null is Completed but not
        // IsSuccessful.
        if (json.is_null()) return true;
        T value{};
        if (!JSON::FromJson(json, value, error)) return false;
        // Assigned only after a full conversion, so a failed one leaves body as it was.
        body = std::move(value);
        return true;
    }
};

}  // namespace Pelvane::Network
