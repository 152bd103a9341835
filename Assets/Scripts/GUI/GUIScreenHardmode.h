#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Scripts/Board/Kinds/LevelType.h"
#include "Assets/Scripts/Board/VictoryBank.h"
#include "Assets/Scripts/GUI/GUIAbstractScreen.h"
#include "Assets/Scripts/GUI/GUIElementHardmodeReward.h"
#include "Assets/Scripts/GUI/GUITabScreen.h"
#include "Runtime/Engine/GUI/GUIBar.h"
#include "Runtime/Engine/GUI/GUIScroll.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/CanvasGroup.h"

class GUIHardmodeItem;
class GUIProfileLayer;
class ProfileHardmode;
class ProfileHardmodeLevel;

// The hard-mode tab: the basic or the super track behind two tabs, each a grid of the track's
// visible levels, the levels left in it and the track's reward bar. Shown back from a hard-mode
// level it opens on that level's track, fills the bar and claims a reward that is due.
class GUIScreenHardmode : public GUIAbstractScreen<GUIScreenHardmode> {
public:
    using LevelList = std::vector<std::shared_ptr<ProfileHardmodeLevel>>;
    static constexpr int32_t GridSize = 3;

    Vantor::Ref<GUITabScreen> tabHard, tabSuperHard;
    Vantor::Ref<GUIElementHardmodeReward> barHardmodeBasicRewardProgress, barHardmodeSuperRewardProgress;
    Vantor::Ref<Vantor::CanvasGroup> rectGroupHard, rectGroupSuper;
    Vantor::Ref<Quorvik::Engine::GUIScroll> scrollHard, scrollSuperHard;
    Vantor::Ref<Quorvik::Engine::GUIText> basicLevelsLeft, superLevelsLeft;
    Vantor::Ref<Quorvik::Engine::GUIBar> barSuperHardOpen;
    Vantor::Ref<Vantor::RectTransform> contentSuperHardOpen, contentSuperHardLocked;

    GUIScreenHardmode() = default;
    // A copy keeps the scene data; its steps, windows and subscriptions start over.
    GUIScreenHardmode(const GUIScreenHardmode& other);
    ~GUIScreenHardmode() override;

    void ShowScreen(Action callback) override;
    void HideScreen(Action callback) override;
    // Prepares the next show: the track of `type`, an animated bar when the bank holds money,
    // `onReward` once shown.
    virtual void Welcome(LevelType type, const VictoryBank& victoryBank, Action onReward);

    void ShowBasic();
    void ShowSuper();
    void HideBasic();
    void HideSuper();
    void SetupBasic(ProfileHardmode* hardmode);
    void SetupSuper(ProfileHardmode* hardmode);
    void SequenceReward(LevelType type, Action callback);
    void UpdateHardmodeReward(LevelType type, ProfileHardmode* hardmode, bool immediately, Action callback);
    void UpdateRewardProgress(LevelType type);
    // The first index of the grid row that holds `index`, kept within the list.
    static int32_t GridTargetSnapIndexHorizontal(int32_t index, int32_t count, int32_t gridSize);
    void DebugUpdateProgressBar(GUIProfileLayer* layer, ProfileHardmode* hardmode, LevelType levelType);

    LevelType SelectedLevels() const { return selectedLevels; }
    bool AnimateSequence() const { return animateSequence; }
    const LevelList& CachedBasic() const { return levelsBasic; }
    const LevelList& CachedSuper() const { return levelsSuper; }
    // The cell the track's grid snaps to the first place; -1 for none.
    int32_t SnapTarget(LevelType type) const { return type == LevelType::HardmodeSuper ? snapSuper : snapBasic; }

private:
    void Setup(LevelType type, ProfileHardmode* hardmode);
    void Refresh(LevelType type, ProfileHardmode* hardmode);
    GUIElementHardmodeReward* Bar(LevelType type) const;
    void OnLevelPlayClick(GUIHardmodeItem* item, ProfileHardmodeLevel* level);
    void OnTabClick(GUITabScreen* tab);
    void Unsubscribe();
    // Snaps the shown grid once it has shown cells.
    void Snap();

    Action prepareCallback;
    Action sequenceCallback;
    LevelType selectedLevels = LevelType::HardmodeBasic;
    LevelList levelsBasic, levelsSuper;
    bool animateSequence = false;
    int32_t snapBasic = -1, snapSuper = -1;
    bool snapPending = false;
    Vantor::EventHandle handlePlay, handleTabHard, handleTabSuper;
    Vantor::Ref<GUITabScreen> subscribedHard, subscribedSuper;
};
