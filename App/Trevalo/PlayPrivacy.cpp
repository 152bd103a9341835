/*
 * Drives the privacy popups and the age verification's debug values from typed commands. `privacy`
 * reads or sets those values, `policy` and `terms` bring up a popup, and `link` clicks into the
 * text of the popup that is open. The results of the popups come later than the command, so they
 * are kept in function-local statics (Running, TermsAgreed) and a drawer added by Register prints
 * each once. Register must run before the commands, since it creates the logger that `privacy`
 * reads from, and running it again resets the state.
 */
#include "App/Trevalo/PlayPrivacy.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/PlayVerbs.h"
#include "Assets/Packages/Ondrel/TermOfUsePopup.h"
#include "Assets/Scripts/Pelvane/PelvaneManager.h"
#include "QX/Privacy/AgeRestrictionsConfigLoader.h"
#include "QX/Privacy/AgeVerificationDebug.h"
#include "QX/Privacy/AgeVerificationFlow.h"
#include "QX/Privacy/PrivacyTemplates.h"
#include "QX/Utilities/ILogger.h"
#include "QX/Utilities/LogProvider.h"
#include "QX/Utilities/PrivacyPolicyUpdate/PolicyPopup.h"
#include "QX/Utilities/PrivacyPolicyUpdate/PolicyUpdateFlow.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/UI/EventSystem.h"
#include "Vantor/UI/RichText.h"

namespace Trevalo {
namespace {

using QX::Privacy::AgeTreatmentGroup;
using QX::Privacy::AgeVerificationDebug;
using QX::Utilities::PrivacyPolicyUpdate::PolicyPopup;
using QX::Utilities::PrivacyPolicyUpdate::PolicyUpdateFlow;

// The age verification's lines of this run (the game's sink drops the SDK's lines).
class FlowLines : public QX::Utilities::ILogger {
public:
    void Log(QX::Utilities::LogLevel, const QX::Utilities::LogCategory& category, const std::string& message) override {
        // Other categories pass through the same shared provider and are dropped here, so
        // `privacy` shows the verification flow's lines alone.
        if (category != QX::Privacy::AgeVerificationFlow::LogCategory) return;
        std::lock_guard guard(lock);
        lines.push_back(message);
    }
    // Returns a copy made under the lock, so the caller can print it while Log goes on adding
    // lines.
    std::vector<std::string> Lines() {
        std::lock_guard guard(lock);
        return lines;
    }
    void Clear() {
        std::lock_guard guard(lock);
        lines.clear();
    }

private:
    std::mutex lock;
    std::vector<std::string> lines;
};

// Null until Register fills it. PrivacyVerb uses it without a test, which holds because Register
// sets it before adding the verb.
std::shared_ptr<FlowLines>& Lines() {
    static std::shared_ptr<FlowLines> lines;
    return lines;
}

// One run of the policy update. Members are destroyed in reverse order, so the task goes before
// the flow that started it.
struct Policy {
    std::unique_ptr<PolicyUpdateFlow> flow;
    Vantor::Task<bool> task;
    // True means there is no result left to print. It starts true so the drawer does not ask an
    // empty task whether it has completed; PolicyVerb sets it to false once a task exists.
    bool told = true;
};
Policy& Running() {
    static Policy policy;
    return policy;
}

bool& TermsAgreed() {
    static bool agreed = false;
    return agreed;
}

// Spells out the three overrides as one line, for instance "force on, region none, group system"
// when only the force switch is set. An empty region reads "none" and an absent group "system",
// the same words the command accepts.
std::string Debug() {
    const auto group = AgeVerificationDebug::OverrideTreatmentGroup();
    const std::string region = AgeVerificationDebug::OverrideJurisdiction();
    return std::string("force ") + (AgeVerificationDebug::ForceAgeRegulations() ? "on" : "off") + ", region " +
           (region.empty() ? "none" : region) + ", group " + (group ? AgeVerificationDebug::GroupName(*group) : "system");
}

// The open privacy popup above every other view, or null.
Vantor::SceneObject* OpenPopup() {
    std::vector<Vantor::Scene> scenes;
    for (int32_t i = 0; i < Vantor::SceneManager::sceneCount(); ++i) scenes.push_back(Vantor::SceneManager::GetSceneAt(i));
    // The persistent scene is added by hand after the counted ones, so a popup kept there is found
    // too. The first match in this order is the one returned.
    scenes.push_back(Vantor::SceneManager::PersistentScene());
    for (const Vantor::Scene& scene : scenes) {
        if (!scene.IsValid()) continue;
        // Root objects alone are looked at, and PopupRoot has to give back the same object, so a
        // root that merely is not a popup itself is passed over. An inactive popup counts as
        // closed.
        for (Vantor::SceneObject* root : scene.GetRootObjects())
            if (root->activeInHierarchy() && QX::Privacy::PrivacyTemplates::PopupRoot(root) == root) return root;
    }
    return nullptr;
}

const Vantor::RichText* LinkedText(Vantor::SceneObject* popup) {
    Quorvik::Engine::GUIText* label = nullptr;
    // Both popup kinds keep their linked text in a differently named label. A popup of neither
    // kind, or one whose label is missing, gives null, which LinkVerb reports as no link.
    if (auto* policy = popup->GetComponent<PolicyPopup>()) label = policy->descriptionLabel.get();
    else if (auto* terms = popup->GetComponent<Quorvik::Third::TermOfUsePopup>()) label = terms->descriptionText.get();
    return label != nullptr ? label->TextMesh() : nullptr;
}

void PrivacyVerb(const std::vector<std::string>& args, PlayVerbs::Context& context) {
    static const char* const usage = "privacy [force on|off | region CC|none | group A|B|C|D|Unknown|system]\n";
    if (args.size() == 1) {
        for (const std::string& line : Lines()->Lines()) context.out << line << "\n";
        context.out << "Rules source: " << QX::Privacy::AgeRestrictionsConfigLoader::LastSource() << "\n";
        context.out << "Debug: " << Debug() << "\n";
        return;
    }
    if (args.size() != 3) {
        context.out << "Usage: " << usage;
        return;
    }
    const std::string& what = args[1];
    const std::string& value = args[2];
    if (what == "force" && (value == "on" || value == "off")) {
        AgeVerificationDebug::SetForceAgeRegulations(value == "on");
    } else if (what == "region") {
        // The cast to unsigned char is needed because isalpha is undefined for negative char
        // values. Letter case is kept as typed.
        const bool code = value.size() == 2 && std::isalpha(static_cast<unsigned char>(value[0])) &&
                          std::isalpha(static_cast<unsigned char>(value[1]));
        if (value != "none" && value != "??" && !code) {
            context.out << "A region is a two-letter store country, \"??\" or none: " << PlayInterface::Quoted(value) << "\n";
            return;
        }
        AgeVerificationDebug::SetOverrideJurisdiction(value == "none" ? "" : value);
    } else if (what == "group") {
        // Left empty for "system", which removes the override: known is then true from the start
        // and the loop does not run. A group name is matched against GroupName of the values 0 to
        // 4, and the first match ends the loop.
        std::optional<AgeTreatmentGroup> group;
        bool known = value == "system";
        for (int32_t i = 0; i <= 4 && !known; ++i)
            if (AgeVerificationDebug::GroupName(static_cast<AgeTreatmentGroup>(i)) == value) {
                group = static_cast<AgeTreatmentGroup>(i);
                known = true;
            }
        if (!known) {
            context.out << "A group is A, B, C, D, Unknown or system: " << PlayInterface::Quoted(value) << "\n";
            return;
        }
        AgeVerificationDebug::SetOverrideTreatmentGroup(group);
    } else {
        context.out << "Usage: " << usage;
        return;
    }
    context.out << "Privacy debug: " << Debug() << " (from the next start)\n";
}

void PolicyVerb(const std::vector<std::string>& args, PlayVerbs::Context& context) {
    PolicyUpdateFlow::RemoteConfig window;
    // The count is tested first, so args[1] and args[2] are read only when they exist. The parse
    // calls then fill both ends of the window.
    if (args.size() != 3 || !PolicyUpdateFlow::TryParseDate(args[1], window.StartDate) ||
        !PolicyUpdateFlow::TryParseDate(args[2], window.EndDate)) {
        context.out << "Usage: policy START END (dates with an offset, as 2026-01-01T00:00:00Z)\n";
        return;
    }
    Policy& policy = Running();
    // Starting again now would replace the flow while its task is still running. Valid comes first
    // because a fresh Policy holds a task that was not started.
    if (policy.task.Valid() && !policy.task.IsCompleted()) {
        context.out << "The policy popup is open already\n";
        return;
    }
    policy.flow = std::make_unique<PolicyUpdateFlow>();
    policy.task = policy.flow->ShowAsync(window, ::PelvaneManager::Stats().InstallDate);
    policy.told = false;
    // Waits for either outcome: the task ends without a popup, or a popup appears and leaves the
    // task pending until the player answers.
    context.until([] { return Running().task.IsCompleted() || OpenPopup() != nullptr; });
    if (policy.task.IsCompleted()) {
        // Marked as told because the result is printed right here; otherwise the drawer would
        // print it a second time.
        policy.told = true;
        context.out << "Policy popup not shown\n";
        return;
    }
    PlayInterface::Draw(PlayInterface::Read(), context.out);
}

void TermsVerb(const std::vector<std::string>&, PlayVerbs::Context& context) {
    // With a privacy popup open already, of either kind, no second one is made and the view is
    // just drawn again.
    if (OpenPopup() == nullptr) {
        Vantor::SceneObject* made = Vantor::Templates::Instantiate(Quorvik::Third::TermOfUsePopup::TemplatePath);
        auto* popup = made != nullptr ? made->GetComponent<Quorvik::Third::TermOfUsePopup>() : nullptr;
        if (popup == nullptr) {
            context.out << "No terms popup in this build\n";
            return;
        }
        // The callback runs some time later, so it holds a Ref and looks the object up again, with
        // a null test, rather than keeping the raw pointer.
        Vantor::Ref<Vantor::SceneObject> held(made);
        popup->SetOnComplete([held] {
            TermsAgreed() = true;
            if (auto* object = held.get()) Vantor::Object::Destroy(object);
        });
        context.frames(1);
    }
    PlayInterface::Draw(PlayInterface::Read(), context.out);
}

void LinkVerb(const std::vector<std::string>& args, PlayVerbs::Context& context) {
    int32_t index = 0;
    // The tests run from left to right, so "1000" and "-1" are turned down before stoi, and "0" by
    // the last test.
    if (args.size() != 2 || args[1].size() > 3 || args[1].find_first_not_of("0123456789") != std::string::npos ||
        (index = std::stoi(args[1])) < 1) {
        context.out << "Usage: link N (from 1, as the open popup's text has them)\n";
        return;
    }
    Vantor::SceneObject* popup = OpenPopup();
    const Vantor::RichText* text = popup != nullptr ? LinkedText(popup) : nullptr;
    Vantor::PointerEventData click;
    // Links count from 1 for the player and from 0 in the text, so link 1 asks for entry 0. On
    // success the link's screen point is written into the click.
    if (text == nullptr || !text->TryLinkScreenPoint(index - 1, nullptr, click.position)) {
        context.out << "No link " << index << " on an open popup\n";
        return;
    }
    // Printed before the click, so reading the link's words does not depend on what the click does
    // to the popup.
    context.out << "Clicked link " << index << " " << PlayInterface::Quoted(text->linkInfo()[static_cast<std::size_t>(index - 1)].text)
                << "\n";
    Vantor::EventSystem::Click(popup, click);
    context.frames(1);
}

}  // namespace

void PlayPrivacy::Register() {
    auto& lines = Lines();
    // The logger is added to the shared provider on the first call only. A second one would record
    // each line twice; later calls just empty it.
    if (!lines) {
        lines = std::make_shared<FlowLines>();
        QX::Utilities::LogProvider::Shared().AddLogger(lines);
    }
    lines->Clear();
    Running() = Policy();
    TermsAgreed() = false;
    PlayVerbs::Add("privacy", "privacy", PrivacyVerb);
    PlayVerbs::Add("policy", "policy START END", PolicyVerb);
    PlayVerbs::Add("terms", "terms", TermsVerb);
    PlayVerbs::Add("link", "link N", LinkVerb);
    PlayVerbs::AddDrawer([](std::ostream& out) {
        Policy& policy = Running();
        if (!policy.told && policy.task.IsCompleted()) {
            policy.told = true;
            // Result is read only from a task that succeeded. A failed task and a result of false
            // both read "Policy popup not shown".
            out << (policy.task.IsCompletedSuccessfully() && policy.task.Result() ? "Policy confirmed" : "Policy popup not shown") << "\n";
        }
        if (TermsAgreed()) {
            // Cleared before printing, so one agreement gives one line however often the view is
            // drawn.
            TermsAgreed() = false;
            out << "Terms agreed\n";
        }
    });
}

}  // namespace Trevalo
