#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Scripts/Features/ProfileTasks.h"
#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/GUITaskItem.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/RectTransform.h"

// A small popup listing the first task of each given type with the period's time left; it
// closes itself when the period changes or its last open task is passed.
class GUIPopupTasksContext : public GUIAbstractPopup<GUIPopupTasksContext> {
public:
    static constexpr const char* FullTypeName = "GUIPopupTasksContext";

    Vantor::Ref<Quorvik::Engine::GUIText> textTime;
    Vantor::Ref<Vantor::RectTransform> rootItems;
    std::vector<Vantor::Ref<GUITaskItem>> guiItems;

    GUIPopupTasksContext() = default;
    // A copy keeps the layout; its list and subscriptions start over.
    GUIPopupTasksContext(const GUIPopupTasksContext& other)
        : GUIAbstractPopup(other), textTime(other.textTime), rootItems(other.rootItems), guiItems(other.guiItems) {}
    ~GUIPopupTasksContext() override;

    const std::vector<std::shared_ptr<ProfileTaskItem>>& ProfileItems() const { return profileItems; }
    void Prepare(const std::vector<TaskType>& types);

    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;

protected:
    void OnLifecycleDestroy() override;

private:
    void Fill();
    void TimerUpdate();
    void Unsubscribe();

    std::vector<std::shared_ptr<ProfileTaskItem>> profileItems;
    std::vector<std::function<void()>> removers;
};
