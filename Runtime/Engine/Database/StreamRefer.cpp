#include "Runtime/Engine/Database/StreamRefer.h"

#include "Runtime/Engine/App/App.h"
#include "Vantor/Web/WebRequest.h"

namespace Quorvik::Engine {

std::string StreamRefer::StreamPath(const std::string& path) {
    const size_t at = path.find("StreamingAssets");
    if (at == std::string::npos) return path;
    const size_t from = at + std::string_view("StreamingAssets").size() + 1;
    return from >= path.size() ? std::string() : path.substr(from);
}

std::string StreamRefer::ResourcePath() const { return App::Path().RequestPathForStream(Path()); }

std::shared_ptr<WaitForStream> StreamRefer::ResourceRequest() const {
    const std::string address = ResourcePath();
    auto request = Vantor::WebRequest::Get(address);
    request->SetAllowedSchemes(WaitForStream::StreamSchemes());
    return std::make_shared<WaitForStream>(request->SendWebRequest(), address);
}

}  // namespace Quorvik::Engine
