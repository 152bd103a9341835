#include "Runtime/Engine/Dev/DevWeb.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Async/WaitForWeb.h"
#include "Runtime/Engine/Dev/DevLog.h"
#include "Runtime/Engine/Helpers/Uri.h"
#include "Runtime/Engine/Helpers/WebUtils.h"
#include "Vantor/Frame/WaitUntil.h"

namespace Quorvik::Engine {
namespace {

using Json = nlohmann::json;

void Message(const std::string& text) {
    if (auto* log = Dev::Log()) log->Message(Dev::DevWeb::Sender, text);
}

void Warning(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning(Dev::DevWeb::Sender, text);
}

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

std::string Form(std::initializer_list<std::pair<const char*, std::string>> fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += WebUtils::Data::EncodeUrlEscape(name);
        body += '=';
        body += WebUtils::Data::EncodeUrlEscape(value);
    }
    return body;
}

void Bearer(Vantor::WebRequest& request, const std::string& token) {
    request.SetRequestHeader("Authorization", "Bearer " + token);
}

// A quoted header parameter that cannot break out of its quotes or its line.
std::string Quoted(const std::string& text) {
    std::string out;
    for (char c : text) out += (c == '"' || c == '\\' || c == '\r' || c == '\n') ? '_' : c;
    return out;
}

template <typename T>
void Field(const Json& json, const char* name, T& out) {
    auto it = json.find(name);
    if (it == json.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->template get<bool>();
    } else {
        if (it->is_string()) out = it->template get<std::string>();
    }
}

struct FileRead {
    std::atomic<bool> done{false};
    bool ok = false;
    std::vector<uint8_t> bytes;
};

}  // namespace

bool Dev::DevWeb::Read(const std::string& text, SlackUploadUrlResponse& response) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return false;
    Field(json, "ok", response.ok);
    Field(json, "error", response.error);
    Field(json, "upload_url", response.upload_url);
    Field(json, "file_id", response.file_id);
    return true;
}

bool Dev::DevWeb::Read(const std::string& text, SlackCompleteUploadResponse& response) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return false;
    Field(json, "ok", response.ok);
    Field(json, "error", response.error);
    auto file = json.find("file");
    if (file != json.end() && file->is_object()) Field(*file, "id", response.file.id);
    return true;
}

bool Dev::DevWeb::UploadAddress(const std::string& url) {
    Uri uri;
    if (!Uri::TryParse(url, uri) || !uri.IsAbsoluteUri() || uri.Host().empty()) return false;
    return uri.Scheme() == "http" || uri.Scheme() == "https";
}

std::shared_ptr<Vantor::WebRequest> Dev::DevWeb::CreateGetUploadUrlRequest(const std::string& token,
                                                                         const std::string& fileName,
                                                                         int64_t fileLength) const {
    auto request = Vantor::WebRequest::Post(
        endpoint + PathGetUploadUrl,
        Form({{"token", token}, {"filename", fileName}, {"length", std::to_string(fileLength)}}));
    Bearer(*request, token);
    return request;
}

std::shared_ptr<Vantor::WebRequest> Dev::DevWeb::CreateUploadFileRequest(const std::string& uploadUrl,
                                                                       const std::string& fileName,
                                                                       const std::vector<uint8_t>& fileBytes) {
    const std::string bytes(fileBytes.begin(), fileBytes.end());
    std::string boundary = "----DevWebBoundary";
    for (int i = 0; bytes.find(boundary) != std::string::npos; ++i) boundary += "x" + std::to_string(i);
    std::string body = "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"file\"; filename=\"" + Quoted(fileName) + "\"\r\n";
    body += "Content-Type: application/octet-stream\r\n\r\n";
    body += bytes;
    body += "\r\n--" + boundary + "--\r\n";
    return Vantor::WebRequest::Post(uploadUrl, body, "multipart/form-data; boundary=" + boundary);
}

std::shared_ptr<Vantor::WebRequest> Dev::DevWeb::CreateCompleteUploadRequest(const std::string& token,
                                                                           const std::string& fileId,
                                                                           const std::string& channelId) const {
    const std::string files = Json::array({Json{{"id", fileId}}}).dump();
    auto request = Vantor::WebRequest::Post(endpoint + PathCompleteUpload,
                                            Form({{"token", token}, {"files", files}, {"channel_id", channelId}}));
    Bearer(*request, token);
    return request;
}

Vantor::Routine Dev::DevWeb::CoroutineBot(std::string path) {
    std::string channel, token;
    if (!featureSetup.Value() || !featureChannel.Value(channel) || !featureToken.Value(token) || Blank(path)) co_return;
    const std::string name = std::filesystem::path(path).filename().string();
    Message("Slack file=<" + path + ">");
    Message("Slack name=<" + name + ">");
    co_await UploadFileToSlack(path, name, channel, token);
}

Vantor::Routine Dev::DevWeb::UploadFileToSlack(std::string filePath, std::string fileName, std::string channelId,
                                               std::string channelToken) {
    auto read = std::make_shared<FileRead>();
    Async::Background([read, filePath] {
        std::error_code code;
        const auto size = std::filesystem::file_size(filePath, code);
        if (!code && size <= FileLimit) {
            std::ifstream file(filePath, std::ios::binary);
            read->bytes.resize(static_cast<std::size_t>(size));
            if (file && file.read(reinterpret_cast<char*>(read->bytes.data()), static_cast<std::streamsize>(size)))
                read->ok = true;
        }
        read->done.store(true, std::memory_order_release);
    });
    co_await Vantor::WaitUntil([read] { return read->done.load(std::memory_order_acquire); });
    if (!read->ok) {
        Warning("Failed to read file: " + filePath);
        co_return;
    }

    // Released in reverse order on every way out: completion, upload, address.
    std::unique_ptr<WaitForWeb> address, upload, complete;
    struct Release {
        std::unique_ptr<WaitForWeb>& a;
        std::unique_ptr<WaitForWeb>& u;
        std::unique_ptr<WaitForWeb>& c;
        ~Release() {
            c.reset();
            u.reset();
            a.reset();
        }
    } release{address, upload, complete};

    address = std::make_unique<WaitForWeb>(
        CreateGetUploadUrlRequest(channelToken, fileName, static_cast<int64_t>(read->bytes.size())));
    co_await *address;
    std::string text;
    SlackUploadUrlResponse urlResponse;
    if (!address->TryDownload(text) || text.empty() || !Read(text, urlResponse)) {
        Warning("Failed to get upload URL");
        co_return;
    }
    if (!urlResponse.ok) {
        Warning("Failed to get upload URL: " + urlResponse.error);
        co_return;
    }
    if (!UploadAddress(urlResponse.upload_url)) {
        // The bytes go only to a web address: never a local file or another scheme.
        Warning("Failed to get upload URL");
        co_return;
    }

    upload = std::make_unique<WaitForWeb>(CreateUploadFileRequest(urlResponse.upload_url, fileName, read->bytes));
    co_await *upload;
    std::shared_ptr<Vantor::WebRequest> sent;
    if (upload->TryRequest(sent) && sent->result() != Vantor::WebRequest::Result::Success) {
        Warning("Failed to upload file: " + sent->error());
        co_return;
    }
    if (!sent) co_return;

    complete = std::make_unique<WaitForWeb>(CreateCompleteUploadRequest(channelToken, urlResponse.file_id, channelId));
    co_await *complete;
    SlackCompleteUploadResponse completeResponse;
    if (!complete->TryDownload(text) || text.empty()) co_return;
    if (Read(text, completeResponse) && completeResponse.ok)
        Message("Slack upload successful: " + completeResponse.file.id);
    else
        Warning("Failed to complete upload: " + completeResponse.error);
}

}  // namespace Quorvik::Engine
