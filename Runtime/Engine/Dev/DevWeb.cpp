#include "Runtime/Engine/Dev/DevWeb.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Async/WaitForWeb.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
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
    // All the upload's state lives on the heap and every request is made outside this frame, so
    // nothing but the state pointer spans a suspension; the requests are released in reverse
    // order on every way out: completion, upload, address.
    auto state = std::make_shared<UploadState>();
    state->filePath = std::move(filePath);
    state->fileName = std::move(fileName);
    state->channelId = std::move(channelId);
    state->channelToken = std::move(channelToken);
    ReadStep(state);
    // A named wait holding a plain pointer: GCC 12 may destroy a co_await temporary's captures
    // twice, which freed the read early.
    Vantor::WaitUntil readDone([read = state->read.get()] { return read->done.load(std::memory_order_acquire); });
    co_await readDone;
    if (!AddressRequest(*state)) co_return;
    co_await *state->address;
    if (!AddressStep(*state)) co_return;
    co_await *state->upload;
    if (!UploadStep(*state)) co_return;
    co_await *state->complete;
    CompleteStep(*state);
}

void Dev::DevWeb::ReadStep(const std::shared_ptr<UploadState>& state) {
    Async::Background([read = state->read, filePath = state->filePath] {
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
}

bool Dev::DevWeb::AddressRequest(UploadState& state) const {
    if (!state.read->ok) {
        Warning("Failed to read file: " + state.filePath);
        return false;
    }
    state.address = std::make_unique<WaitForWeb>(CreateGetUploadUrlRequest(
        state.channelToken, state.fileName, static_cast<int64_t>(state.read->bytes.size())));
    return true;
}

bool Dev::DevWeb::AddressStep(UploadState& state) {
    std::string text;
    if (!state.address->TryDownload(text) || text.empty() || !Read(text, state.url)) {
        Warning("Failed to get upload URL");
        return false;
    }
    if (!state.url.ok) {
        Warning("Failed to get upload URL: " + state.url.error);
        return false;
    }
    if (!UploadAddress(state.url.upload_url)) {
        // The bytes go only to a web address: never a local file or another scheme.
        Warning("Failed to get upload URL");
        return false;
    }
    state.upload = std::make_unique<WaitForWeb>(CreateUploadFileRequest(state.url.upload_url, state.fileName,
                                                                        state.read->bytes));
    return true;
}

bool Dev::DevWeb::UploadStep(UploadState& state) const {
    std::shared_ptr<Vantor::WebRequest> sent;
    if (!state.upload->TryRequest(sent)) return false;
    if (sent->result() != Vantor::WebRequest::Result::Success) {
        Warning("Failed to upload file: " + sent->error());
        return false;
    }
    state.complete = std::make_unique<WaitForWeb>(
        CreateCompleteUploadRequest(state.channelToken, state.url.file_id, state.channelId));
    return true;
}

void Dev::DevWeb::CompleteStep(UploadState& state) {
    // A failed request was already reported by the waiter.
    std::string text;
    if (!state.complete->TryDownload(text) || text.empty()) return;
    SlackCompleteUploadResponse response;
    if (Read(text, response) && response.ok)
        Message("Slack upload successful: " + response.file.id);
    else
        Warning("Failed to complete upload: " + response.error);
}

}  // namespace Quorvik::Engine
