#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantor {
class Transform;
class RectTransform;
}  // namespace Vantor

namespace Quorvik::Engine {

class AbstractAnimation;
class GUIButton;
class TutorialBlock;

// The tutorial engine's meeting point: its log sender, the registered block factories and the
// interfaces through which runner, blocks, settings and profile meet.
class Tutorial {
public:
    // One step row of a sequence.
    class ITutorialStep {
    public:
        virtual ~ITutorialStep() = default;
        virtual int32_t Step() const = 0;
        virtual std::string Head() const = 0;
        virtual std::string Action() const = 0;
        // The value of the first occurrence of the key; empty text when absent.
        virtual std::string Item(const std::string& key) const = 0;
        // The form the runner's log lines print.
        virtual std::string Text() const = 0;
    };

    // One element map row: the GUI object's name and its element paths.
    class ITutorialGUI {
    public:
        virtual ~ITutorialGUI() = default;
        virtual std::string Action() const = 0;
        virtual std::vector<std::string> Elements() const = 0;
    };

    // The tutorial state kept in the player's profile.
    class ITutorialProfile {
    public:
        virtual ~ITutorialProfile() = default;
        virtual bool TutorialPass() const = 0;
        virtual void TutorialPass(bool value) = 0;
        virtual std::string TutorialCheckpoint() const = 0;
        virtual void TutorialCheckpoint(const std::string& value) = 0;
        virtual std::string TutorialFeature() const = 0;
        virtual void TutorialFeature(const std::string& value) = 0;
    };

    using Step = std::shared_ptr<const ITutorialStep>;
    using Elements = std::map<std::string, Vantor::Transform*>;

    // What blocks need of the overlay layer.
    class ITutorialLayer {
    public:
        virtual ~ITutorialLayer() = default;
        virtual GUIButton* Background() const = 0;
        virtual GUIButton* SkipButton() const = 0;
        virtual AbstractAnimation* SkipAnimation() const = 0;
        virtual Vantor::RectTransform* Animations() const = 0;
        virtual Vantor::RectTransform* Avatars() const = 0;
        virtual Vantor::RectTransform* Bubbles() const = 0;
        virtual AbstractAnimation* AvatarAnimation() const = 0;
        virtual AbstractAnimation* BubbleAnimation() const = 0;
        virtual bool TryProfile(ITutorialProfile*& profile) const = 0;
        virtual void StepSkip(const Step& stepGrade) = 0;
        virtual void StepNext(const Step& stepGrade) = 0;
        virtual void StepWarp(const Step& stepGrade, int32_t warp) = 0;
        virtual void StepWait(const Step& stepGrade) = 0;
        virtual bool AllElements(const std::string& typeName, const Elements*& elements) const = 0;
        virtual bool FindCurrent(const std::string& elementName, Vantor::Transform*& element) const = 0;
        virtual bool FindCurrent(const std::string& elementName, const std::string& objectName,
                                 Vantor::Transform*& element) const = 0;
        virtual bool FindElement(const std::string& typeName, const std::string& elementName,
                                 const std::string& objectName, Vantor::Transform*& element) const = 0;
        virtual bool FindObject(Vantor::Transform* element, const std::string& objectName,
                                Vantor::Transform*& result) const = 0;
        virtual void ActiveElement(Vantor::Transform* element, bool active) = 0;
        virtual void InteractElement(Vantor::Transform* element, bool active) = 0;
        virtual void BacklightElement(Vantor::Transform* element, bool active) = 0;
        virtual bool AddFollowElement(Vantor::Transform* target) = 0;
        virtual bool RemoveFollowElement(Vantor::Transform* target) = 0;
        virtual void OnlyElement(Vantor::RectTransform* target) = 0;
        // Whether the overlay behind this interface still exists.
        virtual bool LayerAlive() const = 0;
    };

    using Factory = std::function<std::shared_ptr<TutorialBlock>(ITutorialLayer*)>;

    // "Tutorial" in green, as the developer log prints senders.
    static const std::string& Sender();
    // One factory per registered block class, in registration order; only appended to.
    static std::vector<Factory>& Blocks();
};

}  // namespace Quorvik::Engine
