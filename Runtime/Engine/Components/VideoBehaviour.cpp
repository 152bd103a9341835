/*
 * Fetches a referenced video into a local file and ties a video player to the developer log and a
 * debug page. Awake settles which player OnEnable subscribes to, and OnDisable undoes those
 * subscriptions. Start launches a routine that sets streamPath to a file already there or to one
 * just written. The player is not pointed at that file until the page's Refer button is pressed.
 */
#include "Runtime/Engine/Components/VideoBehaviour.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "Runtime/Engine/App/AppPath.h"
#include "Runtime/Engine/Async/WaitForStream.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Values/ValueText.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Debug/Debug.h"

namespace Quorvik::Engine {
namespace {

namespace fs = std::filesystem;

const std::string Here = "Runtime/Engine/Components/VideoBehaviour";

void Message(const std::string& text, const Vantor::Object* context) {
    // Without a developer log the text is dropped.
    if (auto* log = Dev::Log()) log->Message(VideoBehaviour::Sender, text, context);
}

std::string Bool(bool value) { return value ? "True" : "False"; }

// Writes the bytes beside the target and renames them into place, so a cut-short copy is
// never taken for a whole one.
bool WriteWhole(const std::string& path, const std::string& bytes, std::string& error) {
    // The temporary file shares the target's folder, which keeps the later rename within one file
    // system.
    const std::string temporary = path + VideoBehaviour::TemporaryExtension;
    {
        // The folder must exist by now: opening a stream does not create it, and the failure is
        // returned as an error.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        // The flush is part of the check because buffered bytes may fail to reach the file only at
        // that point.
        if (!file || !file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
            error = "Cannot write <" + temporary + ">";
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code code;
    // The inner block has closed the stream by now, so a finished file is moved; a file already at
    // the path is replaced.
    fs::rename(temporary, path, code);
    if (code) {
        error = "Cannot move <" + temporary + "> to <" + path + ">: " + code.message();
        // The message is already built, so the code can be overwritten here.
        fs::remove(temporary, code);
        return false;
    }
    return true;
}

}  // namespace

void VideoBehaviour::Awake() {
    // The player beside it when none was given.
    if (!video && sceneObject() != nullptr) video = Vantor::Ref<Vantor::VideoPlayer>(sceneObject()->GetComponent<Vantor::VideoPlayer>());
}

void VideoBehaviour::Start() { StartCoroutine(StartRoutine()); }

// Leaves streamPath untouched when the reference is not valid, when the download yields nothing or
// when writing fails.
Vantor::Routine VideoBehaviour::StartRoutine() {
    if (!refer.Valid()) co_return;
    std::string path;
    const bool mapped = App::Path().DataPathForRemote(refer.ResourcePath(), path);
    std::error_code code;
    // With the error code, a check that fails counts as no file instead of throwing. A folder of
    // that name does not count either.
    if (mapped && fs::is_regular_file(path, code)) {
        streamPath = path;
        co_return;
    }
    std::shared_ptr<WaitForStream> wait = refer.ResourceRequest();
    // Disposed on every way out, also when the routine is stopped while it waits.
    struct Release {
        // A reference is enough: this guard is declared after the pointer, so it is destroyed
        // before it.
        std::shared_ptr<WaitForStream>& wait;
        ~Release() {
            if (wait) wait->Dispose();
        }
    } release{wait};
    co_await *wait;
    const std::optional<std::string> download = wait->Download();
    // An empty download is treated as a failure. Written out, it would be found as a regular file
    // on the next start and reused.
    if (!mapped || !download || download->empty()) co_return;
    std::string error;
    if (!WriteWhole(path, *download, error)) {
        Vantor::Debug::Log(Vantor::LogType::Exception, "IOException: " + error, this);
        co_return;
    }
    // Set after the rename has succeeded, so the path never names a partly written copy.
    streamPath = path;
}

void VideoBehaviour::OnEnable() {
    if (Vantor::VideoPlayer* player = video.get()) {
        // Remembers which player was subscribed to. The video field is public and may change
        // before OnDisable, while the handle belongs to this player's event.
        errorPlayer = video;
        // The callback captures this object, so it has to be removed before the object goes away.
        errorHandle = player->errorReceived.Add(
            [this](Vantor::VideoPlayer* source, const std::string& message) { OnError(source, message); });
    }
    debugHandle = Dev::OnDebugAdd([this](IDevDebug& debug) { OnDebug(debug); });
}

void VideoBehaviour::OnDisable() {
    // A player destroyed in the meantime reads as null, and there is no event left to unsubscribe
    // from.
    if (Vantor::VideoPlayer* player = errorPlayer.get()) player->errorReceived.Remove(errorHandle);
    errorPlayer = {};
    errorHandle = 0;
    Dev::OnDebugRemove(debugHandle);
    debugHandle = {};
}

void VideoBehaviour::OnError(Vantor::VideoPlayer* player, const std::string& message) {
    if (auto* log = Dev::Log()) log->Warning(Sender, message, player);
}

// Builds the page from nested callbacks. Each one that needs the player fetches it again, because
// it may have been replaced or destroyed since the enclosing callback ran.
void VideoBehaviour::OnDebug(IDevDebug& debug) {
    debug.Menu("Video Player", [this](IDevMenu& menu) {
        Vantor::VideoPlayer* player = video.get();
        // The instance id is the fallback title. A player with a URL source shows its URL even if
        // it also has a clip; otherwise the clip's name is used.
        std::string title = std::to_string(GetInstanceID());
        if (player != nullptr && player->source() == Vantor::VideoSource::Url)
            title = player->url();
        else if (player != nullptr && player->clip())
            title = player->clip()->name;
        menu.Window(
            title,
            [this](IDevWindow& window) {
                Vantor::VideoPlayer* live = video.get();
                if (live == nullptr) return;
                window.Label("Url=" + live->url(), Here, __LINE__);
                window.Label("Prepared=" + Bool(live->isPrepared()), Here, __LINE__);
                window.Label("Playing=" + Bool(live->isPlaying()), Here, __LINE__);
                window.Label("Pausing=" + Bool(live->isPaused()), Here, __LINE__);
                window.Label("Looping=" + Bool(live->isLooping()), Here, __LINE__);
                // Makes a button action from a name and a player method. The player is looked up
                // when the button is pressed, not taken from the one being displayed, and the
                // press is logged before the method runs.
                auto act = [this](const char* name, void (Vantor::VideoPlayer::*operation)()) {
                    return [this, name, operation] {
                        Vantor::VideoPlayer* target = video.get();
                        if (target == nullptr) return;
                        Message(name, target);
                        (target->*operation)();
                    };
                };
                window.Button("Prepare", act("Prepare", &Vantor::VideoPlayer::Prepare), Here, __LINE__);
                window.Button("Play", act("Play", &Vantor::VideoPlayer::Play), Here, __LINE__);
                window.Button("Pause", act("Pause", &Vantor::VideoPlayer::Pause), Here, __LINE__);
                window.Button("Stop", act("Stop", &Vantor::VideoPlayer::Stop), Here, __LINE__);
                // A player without a clip, such as one playing from a URL, simply lacks these
                // rows.
                if (const auto& clip = live->clip()) {
                    window.Label("Name=" + clip->name, Here, __LINE__);
                    window.Label("Path=" + clip->originalPath, Here, __LINE__);
                    window.Label("Frame Length=" + std::to_string(clip->frameCount), Here, __LINE__);
                    window.Label("Frame Rate=" + ValueText::Double(clip->frameRate), Here, __LINE__);
                    window.Label("Length=" + ValueText::Double(clip->length), Here, __LINE__);
                    window.Label("Width=" + std::to_string(clip->width), Here, __LINE__);
                    window.Label("Height=" + std::to_string(clip->height), Here, __LINE__);
                    window.Label("Pixel Aspect Numerator=" + std::to_string(clip->pixelAspectRatioNumerator), Here,
                                 __LINE__);
                    window.Label("Pixel Aspect Denominator=" + std::to_string(clip->pixelAspectRatioDenominator), Here,
                                 __LINE__);
                    window.Label("sRGB=" + Bool(clip->sRGB), Here, __LINE__);
                    window.Label("Audio tracks=" + std::to_string(clip->audioTrackCount), Here, __LINE__);
                }
                // Offered once the start-up routine has found or made the local file.
                if (!streamPath.empty()) {
                    window.Button(
                        "Refer",
                        [this] {
                            if (Vantor::VideoPlayer* target = video.get()) target->SetUrl(streamPath);
                        },
                        Here, __LINE__);
                }
            },
            Here, __LINE__);
    });
}

}  // namespace Quorvik::Engine
