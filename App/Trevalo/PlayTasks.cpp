/*
 * Drives the daily tasks popup and the context tasks popup from typed commands. Tasks checks the
 * whole command first, then either hands over to ContextPopup or opens the lobby's popup, presses
 * at most one button in it and draws what is shown afterwards. Rows and chests are chosen by the
 * same numbers that Draw prints, so the numbering in the two functions must stay in step. Presses
 * go through Press, which reports a button that can't be reached and otherwise lets the interface
 * settle before the next read.
 */
#include "App/Trevalo/PlayTasks.h"

#include <charconv>
#include <string>
#include <vector>

#include "App/Trevalo/PlayBoard.h"
#include "App/Trevalo/PlayFeaturePopup.h"
#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/PlayLobby.h"
#include "App/Trevalo/PlayVerbs.h"
#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/Features/ProfileTasks.h"
#include "Assets/Scripts/GUI/GUIFeatureTasksButton.h"
#include "Assets/Scripts/GUI/GUIPopupTasks.h"
#include "Assets/Scripts/GUI/GUIPopupTasksContext.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Core/SceneObject.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::GUIButton;
using Quorvik::Engine::GUIPopup;
using Args = std::vector<std::string>;
using Context = PlayVerbs::Context;

constexpr const char* Usage = "tasks [claim N|gift N|bonus|context TYPE...]";

// A null part reads as hidden, so callers may pass an unset reference. Activity is taken through
// the hierarchy: a part under an inactive parent is hidden too.
bool Visible(const Vantor::Component* part) { return part != nullptr && part->sceneObject()->activeInHierarchy(); }

std::string Plain(Quorvik::Engine::GUIText* text) { return text != nullptr ? PlayInterface::Plain(text->Text()) : std::string(); }

// The whole text must be a number of at least 1: "0", "3x" and a value too large for int32_t are
// refused. Callers rely on this when they subtract 1 to make an index.
bool Number(const std::string& text, int32_t& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= 1;
}

void Row(const GUITaskItem& row, int32_t index, std::ostream& out) {
    const ProfileTaskItem* task = row.Profile();
    if (task == nullptr) return;
    std::string title = Plain(row.textHeader.get());
    if (title.empty()) title = task->LocaleHeader();
    // The order of the tests matters: a claimed task stays "claimed" whatever its button shows,
    // and "done" is left for a completed goal whose claim button is hidden or not interactable.
    // Visible also guards the null button before Interact is called.
    const char* state = task->IsClaimed() ? "claimed" : Visible(row.buttonClaim.get()) && row.buttonClaim->Interact() ? "claim"
                        : task->IsTasksGoalCompleted()                                                            ? "done"
                                                                                                                  : "open";
    out << "  " << index << ". " << title << "  " << Plain(row.barText.get()) << "  " << Plain(row.textReward.get()) << "  "
        << state << "\n";
}

void Draw(GUIPopupTasks& popup, std::ostream& out) {
    const ProfileTasks* tasks = ::ProfileManager::Segment<ProfileTasks>();
    if (tasks == nullptr || !tasks->HasSetup()) {
        out << "Tasks: no tasks running\n";
        return;
    }
    out << "Tasks set " << tasks->Number() << ", ends in " << Plain(popup.textTime.get()) << ", points " << tasks->PointsCurrent() << "/"
        << tasks->PointsTarget() << "\n";
    int32_t index = 0;
    // The index grows for visible rows only. With the first of three rows hidden, the other two
    // are numbered 1 and 2, and `claim` counts the same way.
    for (const auto& ref : popup.guiItems)
        if (const GUITaskItem* row = ref.get(); Visible(row)) Row(*row, ++index, out);
    int32_t number = 0;
    for (const auto& ref : popup.gifts) {
        // Counted before the skip below, so a chest's number is its place in the list: if the
        // first chest is hidden, the next one is still Chest 2, as `gift 2` expects.
        ++number;
        const GUITasksGift* chest = ref.get();
        const ProfileTaskGift* gift = chest != nullptr ? chest->Profile() : nullptr;
        if (!Visible(chest) || gift == nullptr) continue;
        const char* state = Visible(chest->contentClaimed.get()) ? "claimed" : Visible(chest->buttonClaim.get()) ? "ready" : "locked";
        out << "  Chest " << number << ": " << gift->PointsRequired() << " points, " << state << ", "
            << PlayBoard::Money(gift->Value(), ", ") << "\n";
    }
    if (Visible(popup.contentBonusPoints.get())) {
        const GUIButtonAd* bonus = popup.buttonBonusPoints.get();
        out << "  Bonus: " << Plain(popup.textBonusPoints.get()) << " for an ad, "
            << (bonus != nullptr && bonus->Interact() ? "ready" : "not loaded") << "\n";
    }
}

void DrawContext(GUIPopupTasksContext& popup, std::ostream& out) {
    out << "Context tasks, ends in " << Plain(popup.textTime.get()) << "\n";
    int32_t index = 0;
    for (const auto& ref : popup.guiItems)
        if (const GUITaskItem* row = ref.get(); Visible(row)) Row(*row, ++index, out);
}

void Press(GUIButton* button, const std::string& name, Context& context) {
    // Filled with the name of what lies over the button, if anything; when the press fails and it
    // is still empty, the button is reported as not on screen.
    std::string covered;
    if (!PlayInterface::Press(button, &covered)) {
        context.out << (covered.empty() ? name + " is not on screen" : name + " is covered by " + covered) << "\n";
        return;
    }
    PlayInterface::Settle(context.frames);
}

void ContextPopup(const Args& args, Context& context) {
    std::vector<TaskType> types;
    // The types begin after the words "tasks" and "context". All are parsed before any popup is
    // touched, so one bad word leaves the screen as it was.
    for (std::size_t i = 2; i < args.size(); ++i) {
        TaskType type = TaskType::PassLevelMain;
        if (!Quorvik::Engine::EnumUtils::TryParse(args[i], type)) {
            context.out << "No task type " << PlayInterface::Quoted(args[i]) << "\n";
            return;
        }
        types.push_back(type);
    }
    // Shown by code, it would replace any other popup and lie under the shop layer: only an open
    // context popup gives way to it.
    const std::string cover = PlayInterface::Cover();
    // The cover is known by name only, so an open context popup may be replaced just when its own
    // name is the cover's.
    GUIPopupTasksContext* open = PlayFeaturePopup::Shown<GUIPopupTasksContext>();
    if (!cover.empty() && (open == nullptr || open->sceneObject()->name() != cover)) {
        context.out << "No context popup: covered by " << cover << "\n";
        return;
    }
    // The list is captured by copy, since the same types are needed again for the badge check
    // below.
    GUIPopup::Show<GUIPopupTasksContext>([types](GUIPopupTasksContext* popup) { popup->Prepare(types); });
    PlayInterface::Settle(context.frames);
    // Looked up again once the interface has settled, because asking for the popup does not prove
    // that it opened.
    if (GUIPopupTasksContext* shown = PlayFeaturePopup::Shown<GUIPopupTasksContext>()) DrawContext(*shown, context.out);
    else context.out << "The context popup did not open\n";
    const NotificationsManager* badges = NotificationsManager::Running();
    context.out << "Context task badge " << (badges != nullptr && badges->AllowTaskContextNotification(types) ? "allowed" : "not allowed")
                << "\n";
}

void Tasks(const Args& args, Context& context) {
    std::ostream& out = context.out;
    const std::string verb = args.size() > 1 ? args[1] : std::string();
    int32_t number = 0;
    const bool open = args.size() == 1;
    // Number comes last in the test, so it runs only when the verb and the word count fit. `claim
    // 0` makes the flag false and ends in the usage line.
    const bool claim = args.size() == 3 && verb == "claim" && Number(args[2], number);
    const bool gift = args.size() == 3 && verb == "gift" && Number(args[2], number);
    const bool bonus = args.size() == 2 && verb == "bonus";
    const bool contextual = args.size() >= 3 && verb == "context";
    if (!open && !claim && !gift && !bonus && !contextual) {
        out << "Bad tasks command, use " << Usage << "\n";
        return;
    }
    // Taken before the lobby check, so the context popup can be asked for outside the lobby.
    if (contextual) {
        ContextPopup(args, context);
        return;
    }
    if (!PlayLobby::Shown()) {
        out << "Not in the lobby\n";
        return;
    }
    GUIPopupTasks* popup = PlayFeaturePopup::Open<GUIPopupTasks, GUIFeatureTasksButton>("tasks", context);
    if (popup == nullptr) return;
    if (claim) {
        // Only visible rows are gathered, matching Draw's numbering: with rows 0 and 2 of the
        // popup visible, `claim 2` takes row 2.
        std::vector<GUITaskItem*> rows;
        for (const auto& ref : popup->guiItems)
            if (GUITaskItem* row = ref.get(); Visible(row)) rows.push_back(row);
        GUITaskItem* row = static_cast<std::size_t>(number) <= rows.size() ? rows[static_cast<std::size_t>(number - 1)] : nullptr;
        if (row == nullptr) {
            out << "No task row " << number << "\n";
            return;
        }
        if (!row->buttonClaim || !row->buttonClaim->Interact()) {
            out << "Task " << number << " is not ready to claim\n";
            return;
        }
        Press(row->buttonClaim.get(), "The claim button", context);
    } else if (gift) {
        // The number is at least 1 here, so the subtraction cannot wrap; the size test then turns
        // a number past the end into "No chest".
        const std::size_t at = static_cast<std::size_t>(number - 1);
        GUITasksGift* chest = at < popup->gifts.size() ? popup->gifts[at].get() : nullptr;
        if (chest == nullptr || !Visible(chest)) {
            out << "No chest " << number << "\n";
            return;
        }
        if (!Visible(chest->buttonClaim.get())) {
            out << "Chest " << number << " is not ready\n";
            return;
        }
        Press(chest->buttonClaim.get(), "The chest's claim button", context);
    } else if (bonus) {
        GUIButtonAd* button = popup->buttonBonusPoints.get();
        // The button can exist while its content is hidden, so both are checked before the press.
        if (!Visible(popup->contentBonusPoints.get()) || button == nullptr) {
            out << "No bonus points on offer\n";
            return;
        }
        Press(button->button.get(), "The bonus button", context);
    }
    // The popup is fetched afresh because a press may have closed it, and the earlier pointer is
    // not used again. A press that was refused also ends here, with the current state drawn.
    if (GUIPopupTasks* shown = PlayFeaturePopup::Shown<GUIPopupTasks>()) Draw(*shown, out);
    else out << "The tasks popup is closed\n";
}

}  // namespace

void PlayTasks::Register() { PlayVerbs::Add("tasks", Usage, Tasks); }

}  // namespace Trevalo
