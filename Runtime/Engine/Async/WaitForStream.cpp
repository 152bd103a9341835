/*
 * Sends a stream read and exposes its text: the path constructor builds a GET and passes it to the
 * request constructor, which sends it. The operation kept there drives the wait and Download.
 */
#include "Runtime/Engine/Async/WaitForStream.h"

#include "Runtime/Engine/App/App.h"

namespace Quorvik::Engine {

const Vantor::WebRequest::Schemes& WaitForStream::StreamSchemes() {
    static const Vantor::WebRequest::Schemes schemes{"http", "https", "file"};
    return schemes;
}

WaitForStream::WaitForStream(std::shared_ptr<Vantor::WebRequestAsyncOperation> operation, std::string uri)
    : operation(std::move(operation)), uri(std::move(uri)) {}

WaitForStream::WaitForStream(std::shared_ptr<Vantor::WebRequest> request) {
    if (!request) return;
    uri = request->url();
    // The schemes go in before the send, so they apply to this request from its start.
    request->SetAllowedSchemes(StreamSchemes());
    operation = request->SendWebRequest();
}

WaitForStream::WaitForStream(const std::string& path)
    : WaitForStream(Vantor::WebRequest::Get(App::Path().RequestPathForStream(path))) {}

std::optional<std::string> WaitForStream::Download() const {
    auto request = Request();
    if (!request) return std::nullopt;
    return request->downloadedText();
}

}  // namespace Quorvik::Engine
