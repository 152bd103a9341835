/*
 * Collects tasks by type into a list and draws the rows from it. Prepare sets the list and has to
 * come before ShowPopup, which redraws the same list and starts listening. From then on section
 * events either refresh the time or close the popup, and hiding stops the listening first.
 */
#include "Assets/Scripts/GUI/GUIPopupTasksContext.h"

#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {

ProfileTasks* Section() { return ::ProfileManager::Segment<ProfileTasks>(); }

template <class E, class F>
std::function<void()> Listen(E& event, F handler) {
    auto handle = event.Add(std::move(handler));
    return [&event, handle] { event.Remove(handle); };
}

}  // namespace

GUIPopupTasksContext::~GUIPopupTasksContext() { Unsubscribe(); }

void GUIPopupTasksContext::OnLifecycleDestroy() {
    Unsubscribe();
    GUIAbstractPopup::OnLifecycleDestroy();
}

void GUIPopupTasksContext::Prepare(const std::vector<TaskType>& types) {
    if (GUIText* text = textTime.get()) text->Text("");
    profileItems.clear();
    if (ProfileTasks* section = Section()) {
        // Rows follow the order of the given types, not the section's. For types X, Y and tasks
        // Y1, X1, Y2 the list becomes X1, Y1. A type without a task adds nothing, and a type given
        // twice adds its task twice.
        for (TaskType type : types)
            for (const auto& task : section->Tasks())
                if (task->Type() == type) {
                    profileItems.push_back(task);
                    break;
                }
    }
    Fill();
}

void GUIPopupTasksContext::Fill() {
    ProfileTasks* section = Section();
    if (section == nullptr) return;
    TimerUpdate();
    // An empty list still gets the time written but leaves the rows as they are.
    if (profileItems.empty()) return;
    for (std::size_t i = 0; i < guiItems.size(); ++i) {
        GUITaskItem* row = guiItems[i].get();
        if (row == nullptr) continue;
        const bool has = i < profileItems.size();
        row->sceneObject()->SetActive(has);
        if (has) row->Prepare(profileItems[i]);
    }
}

void GUIPopupTasksContext::TimerUpdate() {
    ProfileTasks* section = Section();
    if (section != nullptr)
        GUIFormattedText::Write(textTime.get(),
                                [left = section->Timer().Left()] { return FormatUtils::Format4DigitTimer(left, true, false); });
}

void GUIPopupTasksContext::ShowPopup(Action callback) {
    Unsubscribe();
    Vantor::Ref<GUIPopupTasksContext> self(this);
    // Handlers attach before the base class opens the popup, so each closing one checks IsOpen
    // first.
    const auto close = [self](ProfileTasks*) {
        if (GUIPopupTasksContext* live = self.get(); live != nullptr && live->IsOpen()) live->ClosePopup(nullptr);
    };
    removers.push_back(Listen(ProfileTasks::OnNewTasks, close));
    removers.push_back(Listen(ProfileTasks::OnFinishTasks, close));
    removers.push_back(Listen(ProfileTasks::OnUpdateTimer, [self](ProfileTasks*) {
        if (GUIPopupTasksContext* live = self.get()) live->TimerUpdate();
    }));
    removers.push_back(Listen(ProfileTasks::OnUpdateTask, [self](ProfileTasks* section, ProfileTaskItem* task) {
        GUIPopupTasksContext* live = self.get();
        // The count covers the whole section, not just the tasks listed here, so a listed task
        // that passes leaves the popup open while the count is above zero.
        if (live != nullptr && task != nullptr && task->IsPass() && section->TasksProgressCount() == 0 && live->IsOpen())
            live->ClosePopup(nullptr);
    }));
    Fill();
    GUIAbstractPopup::ShowPopup(std::move(callback));
}

void GUIPopupTasksContext::HidePopup(Action callback) {
    Unsubscribe();
    Vantor::Ref<GUIPopupTasksContext> self(this);
    GUIAbstractPopup::HidePopup([self, callback = std::move(callback)] {
        // Rows are switched off only after hiding ends; profileItems stays filled, so another
        // ShowPopup can draw it again.
        if (GUIPopupTasksContext* live = self.get())
            for (const auto& row : live->guiItems)
                if (GUITaskItem* at = row.get()) at->sceneObject()->SetActive(false);
        if (callback) callback();
    });
}

void GUIPopupTasksContext::Unsubscribe() {
    for (auto& remove : removers) remove();
    removers.clear();
}
