#include "Runtime/Engine/Async/WaitForStream.h"

namespace Quorvik::Engine {

WaitForStream::WaitForStream(std::shared_ptr<Vantor::WebRequestAsyncOperation> operation, std::string uri)
    : operation(std::move(operation)), uri(std::move(uri)) {}

WaitForStream::WaitForStream(std::shared_ptr<Vantor::WebRequest> request) {
    if (!request) return;
    uri = request->url();
    operation = request->SendWebRequest();
}

std::optional<std::string> WaitForStream::Download() const {
    auto request = Request();
    if (!request) return std::nullopt;
    return request->downloadedText();
}

}  // namespace Quorvik::Engine
