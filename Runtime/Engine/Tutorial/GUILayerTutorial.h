/*
 * Connects the GUI layer to ITutorialLayer, the interface through which tutorial blocks act on the
 * overlay. Blocks hold the layer as a plain pointer and put named handlers into one action table.
 * A handler receives a step, looks up transforms through the find methods, changes them, and
 * answers with a skip, next, wait or warp move. The layout references are public for the scene to
 * fill, while the state of a running tutorial is private.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIInteractable.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Tutorial/TutorialBlock.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// The overlay layer that runs the tutorials: the action table of every registered block, the
// element maps of the GUI the sheet names, the step moves and the overlay's means of showing.
class GUILayerTutorial : public GUILayer, public Tutorial::ITutorialLayer {
public:
    using StepEvent = Vantor::Event<const Tutorial::ITutorialStep*>;

    // Goes through the copy constructor, so a clone starts without the original's blocks, whose
    // plain layer pointers would still lead to the original.
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILayerTutorial>(*this); }

    // The overlay's layout, set in the interface scene.
    Vantor::Ref<GUIButton> background;
    Vantor::Ref<Vantor::RectTransform> backlights;
    Vantor::Ref<Vantor::RectTransform> animations;
    Vantor::Ref<GUIButton> skipButton;
    Vantor::Ref<AbstractAnimation> skipAnimation;
    Vantor::Ref<Vantor::RectTransform> avatars;
    Vantor::Ref<AbstractAnimation> avatarAnimation;
    Vantor::Ref<Vantor::RectTransform> bubbles;
    Vantor::Ref<AbstractAnimation> bubbleAnimation;
    Vantor::Ref<Vantor::RectTransform> blockTouchParent;
    Vantor::Ref<Vantor::RectTransform> blockTouchUp;
    Vantor::Ref<Vantor::RectTransform> blockTouchDown;
    Vantor::Ref<Vantor::RectTransform> blockTouchLeft;
    Vantor::Ref<Vantor::RectTransform> blockTouchRight;

    GUILayerTutorial() = default;
    // A copy keeps the layout; the run-time state starts over.
    GUILayerTutorial(const GUILayerTutorial& other);
    ~GUILayerTutorial() override;

    // Listeners of these events receive a plain pointer, while the step moves below pass a shared
    // one, so a listener gets no share in the step's ownership.
    static StepEvent& OnLaunch();
    static StepEvent& OnProcess();
    static StepEvent& OnComplete();
    static StepEvent& OnNext();
    static StepEvent& OnWarp();

    static void StartTutorial(ProfileUser<>* profile);
    static void StopTutorial(ProfileUser<>* profile);
    static void Clear(GUILayerTutorial* layer);
    // The tutorial layer: this class itself, else the game's overlay derived from it; none without.
    static GUILayerTutorial* Overlay();

    // These getters hand out plain pointers, and callers test them for null:
    // TutorialBlock::HideChildren does so for holders, the animation block's Play for animations.
    GUIButton* Background() const override { return background.get(); }
    GUIButton* SkipButton() const override { return skipButton.get(); }
    AbstractAnimation* SkipAnimation() const override { return skipAnimation.get(); }
    Vantor::RectTransform* Animations() const override { return animations.get(); }
    Vantor::RectTransform* Avatars() const override { return avatars.get(); }
    Vantor::RectTransform* Bubbles() const override { return bubbles.get(); }
    AbstractAnimation* AvatarAnimation() const override { return avatarAnimation.get(); }
    AbstractAnimation* BubbleAnimation() const override { return bubbleAnimation.get(); }
    bool TryProfile(Tutorial::ITutorialProfile*& profile) const override;
    void StepSkip(const Tutorial::Step& stepGrade) override;
    void StepNext(const Tutorial::Step& stepGrade) override;
    void StepWarp(const Tutorial::Step& stepGrade, int32_t warp) override;
    // The animation block calls this before it starts an animation and calls StepNext from the end
    // callback, so a waiting step is one that still has to finish.
    void StepWait(const Tutorial::Step& stepGrade) override;
    bool AllElements(const std::string& typeName, const Tutorial::Elements*& elements) const override;
    bool FindCurrent(const std::string& elementName, Vantor::Transform*& element) const override;
    // A miss is a normal result: the pointer action repeats this lookup on each update until its
    // target appears. The object name may be empty, because blocks pass an absent optional key
    // straight on.
    bool FindCurrent(const std::string& elementName, const std::string& objectName,
                     Vantor::Transform*& element) const override;
    // Not part of ITutorialLayer, so blocks, which hold only the interface, cannot reach this
    // shorter form.
    bool FindElement(const std::string& typeName, const std::string& elementName, Vantor::Transform*& element) const;
    bool FindElement(const std::string& typeName, const std::string& elementName, const std::string& objectName,
                     Vantor::Transform*& element) const override;
    // The search root may be an overlay holder or an object found earlier; the follow action uses
    // it both ways, first for the pointer and then for a part inside it.
    bool FindObject(Vantor::Transform* element, const std::string& objectName, Vantor::Transform*& result) const override;
    void ActiveElement(Vantor::Transform* element, bool active) override;
    void InteractElement(Vantor::Transform* element, bool active) override;
    void BacklightElement(Vantor::Transform* element, bool active) override;
    // A false result makes the follow action skip its step before it shows the pointer or starts a
    // drag.
    bool AddFollowElement(Vantor::Transform* target) override;
    // The result matters to callers: false tells the follow action that the target was not being
    // dragged, and it skips the step.
    bool RemoveFollowElement(Vantor::Transform* target) override;
    void OnlyElement(Vantor::RectTransform* target) override;
    // Blocks ask this before each step move and drop the move when the answer is false.
    bool LayerAlive() const override { return Vantor::Object::IsAlive(this); }

    const std::vector<std::shared_ptr<TutorialBlock>>& AllTutorialBlocks() const { return allTutorialBlocks; }
    // A skipped step's next step waits for the next update.
    bool StepDue() const { return static_cast<bool>(callbackUpdate); }
    const TutorialBlock::ActionTable& AllTutorialActions() const { return allTutorialActions; }

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleDestroy() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    // Where a backlit element came from, kept beside it in allBacklightsElements and handed to
    // PutBack.
    struct Backlight {
        Vantor::Ref<Vantor::Transform> parent;
        int32_t sibling = 0;
    };

    void BuildElements();
    Vantor::Routine CheckTutorial(ProfileUser<>* profile);
    void Launch(const Tutorial::Step& step);
    void Process(const Tutorial::Step& step);
    void Next(const Tutorial::Step& step);
    void Warp(const Tutorial::Step& step, int32_t warp);
    void PutBack(Vantor::Transform* element, const Backlight& from);
    void LayoutBlockers(Vantor::RectTransform* target);
    void CollapseBlockers();

    // Handlers in the action table capture their block as a plain pointer, so the blocks must
    // outlive the table. Members are destroyed in reverse order, which makes this order of
    // declaration matter.
    std::vector<std::shared_ptr<TutorialBlock>> allTutorialBlocks;
    TutorialBlock::ActionTable allTutorialActions;
    // The inner maps hold plain transform pointers, unlike the Ref lists below, so an entry does
    // not itself tell whether its object still exists.
    std::map<std::string, Tutorial::Elements> allElements;
    std::vector<Vantor::Ref<Vantor::Transform>> allActiveElements;
    std::vector<Vantor::Ref<GUIInteractable>> allInteractElements;
    std::vector<std::pair<Vantor::Ref<Vantor::Transform>, Backlight>> allBacklightsElements;
    // Pairs in a vector keep the order of insertion, and the container itself does not refuse the
    // same element twice.
    std::vector<std::pair<Vantor::Ref<Vantor::Transform>, Vantor::Vector3>> allFollowElements;
    std::function<void()> callbackUpdate;
    std::function<void()> callbackBlock;
    Tutorial::ITutorialProfile* tutorialProfile = nullptr;
    Vantor::EventHandle handleLaunch;
};

}  // namespace Quorvik::Engine
