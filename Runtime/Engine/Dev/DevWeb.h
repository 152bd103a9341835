#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/App/AppValueString.h"
#include "Runtime/Engine/Async/WaitForWeb.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevValue.h"
#include "Vantor/Frame/Routine.h"
#include "Vantor/Web/WebRequest.h"

namespace Quorvik::Engine {

// Uploads a file (the developer log, a zipped GPU capture) to a Slack channel through the
// external-upload API. The channel id and the access token come from the developer options at
// run time; the program holds neither.
class Dev::DevWeb {
public:
    static inline const std::string Sender = "devWeb";
    static constexpr const char* PathGetUploadUrl = "/api/files.getUploadURLExternal";
    static constexpr const char* PathCompleteUpload = "/api/files.completeUploadExternal";
    // The largest file read for an upload.
    static constexpr std::size_t FileLimit = 64u << 20;

    struct SlackUploadUrlResponse {
        bool ok = false;
        std::string error;
        std::string upload_url;
        std::string file_id;
    };
    struct SlackFile {
        std::string id;
    };
    struct SlackCompleteUploadResponse {
        bool ok = false;
        std::string error;
        SlackFile file;
    };

    DevValue featureSetup{"dev.web.slack", true};
    AppValueString featureChannel{"dev.web.slack.channel", ""};
    AppValueString featureToken{"dev.web.slack.token", ""};

    // The chat service's API host (scheme and authority, no path).
    std::string endpoint = "https://slack.com";

    // Uploads the file at `path` when the switch is on and the channel and token are set.
    Vantor::Routine CoroutineBot(std::string path);
    Vantor::Routine UploadFileToSlack(std::string filePath, std::string fileName, std::string channelId,
                                      std::string channelToken);

    std::shared_ptr<Vantor::WebRequest> CreateGetUploadUrlRequest(const std::string& token, const std::string& fileName,
                                                                  int64_t fileLength) const;
    static std::shared_ptr<Vantor::WebRequest> CreateUploadFileRequest(const std::string& uploadUrl,
                                                                       const std::string& fileName,
                                                                       const std::vector<uint8_t>& fileBytes);
    std::shared_ptr<Vantor::WebRequest> CreateCompleteUploadRequest(const std::string& token, const std::string& fileId,
                                                                    const std::string& channelId) const;

    // The file read in the background and the three requests of one upload.
    struct FileRead {
        std::atomic<bool> done{false};
        bool ok = false;
        std::vector<uint8_t> bytes;
    };
    struct UploadState {
        std::string filePath;
        std::string fileName;
        std::string channelId;
        std::string channelToken;
        std::shared_ptr<FileRead> read = std::make_shared<FileRead>();
        SlackUploadUrlResponse url;
        std::unique_ptr<WaitForWeb> address;
        std::unique_ptr<WaitForWeb> upload;
        std::unique_ptr<WaitForWeb> complete;
    };

    // Field by name; missing or mistyped fields keep their defaults. False when not JSON.
    static bool Read(const std::string& text, SlackUploadUrlResponse& response);
    static bool Read(const std::string& text, SlackCompleteUploadResponse& response);
    // Only http and https addresses take the file's bytes.
    static bool UploadAddress(const std::string& url);

private:
    // The checks after each request; false ends the upload.
    static void ReadStep(const std::shared_ptr<UploadState>& state);
    bool AddressRequest(UploadState& state) const;
    static bool AddressStep(UploadState& state);
    bool UploadStep(UploadState& state) const;
    static void CompleteStep(UploadState& state);
};

}  // namespace Quorvik::Engine
