/*
 * Adds the `support` and `download` verbs to play and feeds the support desk the settings that
 * play runs with. Register hooks a managers step that imports PlayDeskBundle into the Zendesk
 * settings, and Support later asks the running manager whether it can take a request. Download
 * starts a transfer and keeps running game frames until it completes, the player stops or the
 * deadline passes.
 */
#include "App/Trevalo/PlaySupport.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "App/Trevalo/PlayVerbs.h"
#include "App/Trevalo/Scenes.h"
#include "Assets/Packages/Zendesk/Runtime/ZendeskSetting.h"
#include "Assets/Scripts/Zendesk/ZendeskManager.h"
#include "Pelvane/Core/FileDownloader.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Setting/ISettingBundle.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Vantor/Frame/Player.h"

namespace Trevalo {
namespace {

// Beyond the downloader's own limit of a transfer (60 s as shipped): 70 s.
int32_t DownloadWaitSeconds() { return Pelvane::FileDownloader::Instance().TimeoutSeconds() + 10; }

// Empty unless WaitClock has set one; WaitNow then reads the steady clock, which a change of the
// system time does not move.
std::function<double()> waitClock;

double WaitNow() {
    if (waitClock) return waitClock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class PlayDeskBundle : public Quorvik::Engine::ISettingBundle {
public:
    std::string SourceBundle() const override { return "play"; }
    int32_t PriorityBundle() const override { return 1000; }
    // Answers for a single key; for others it returns false and leaves json untouched.
    bool TryBundleJson(const std::string& key, std::string& json) const override {
        if (key != "zendesk_config") return false;
        json = R"({"enableSdk":true,"projectUrl":"https://trevalo.zendesk.example","appId":"play","clientId":"play"})";
        return true;
    }
};

void Support(const std::vector<std::string>& args, PlayVerbs::Context& context) {
    std::ostream& out = context.out;
    if (args.size() != 1) {
        out << "Bad support command, use support\n";
        return;
    }
    auto* desk = Quorvik::Engine::GameLauncher::Manager<::ZendeskManager>();
    if (desk == nullptr || !desk->CanRequest()) {
        out << "Support desk off\n";
        return;
    }
    // The request comes before LastFields, so the fields read below are those of this request.
    desk->OpenRequest("play");
    const auto& fields = desk->LastFields();
    // Walking the desk's own id list gives the printed order. A zero id, or one without a gathered
    // value, prints no line.
    for (int64_t id : desk->fieldIds.ids) {
        if (auto found = fields.find(id); id != 0 && found != fields.end()) out << id << ": " << found->second << "\n";
    }
}

void Download(const std::vector<std::string>& args, PlayVerbs::Context& context) {
    std::ostream& out = context.out;
    if (args.size() != 2) {
        out << "Bad download command, use download URL\n";
        return;
    }
    auto task = Pelvane::FileDownloader::Instance().DownloadFile(args[1], nullptr);
    // The transfer runs on the wall clock under the downloader's own limit, so this wait outlasts
    // it: the downloader decides, not the terminal.
    const int32_t bound = DownloadWaitSeconds();
    // The limit is fixed once, before the loop: with a bound of 70 s and a clock at 100, the wait
    // ends at 170 however long single frames take.
    const double deadline = WaitNow() + bound;
    while (!task.IsCompleted() && !Vantor::Player::stopped() && WaitNow() < deadline) {
        context.frames(1);
        // The pause keeps the loop from spinning at full speed, and is skipped once the frame has
        // seen the transfer complete.
        if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Result is read only after completion and success are both known. An empty path is a transfer
    // that ended normally but gave no file, told apart from a task that failed.
    if (!task.IsCompleted()) out << "Download still running after " << bound << " s\n";
    else if (!task.IsCompletedSuccessfully()) out << "Download error\n";
    else if (task.Result().empty()) out << "Download failed\n";
    else out << task.Result() << "\n";
}

}  // namespace

void PlaySupport::WaitClock(std::function<double()> clock) { waitClock = std::move(clock); }

void PlaySupport::Register() {
    Scenes::AddManagers([](Vantor::Transform*) {
        Quorvik::Third::ZendeskSetting* settings = nullptr;
        if (Quorvik::Engine::SettingGlobal::Instance() != nullptr &&
            Quorvik::Engine::SettingGlobal::Is<Quorvik::Third::ZendeskSetting>(settings) && settings != nullptr)
            settings->ImportBundle(PlayDeskBundle());
    });
    PlayVerbs::Add("support", "support", Support);
    PlayVerbs::Add("download", "download URL", Download);
}

}  // namespace Trevalo
