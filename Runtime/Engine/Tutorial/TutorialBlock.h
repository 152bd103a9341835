#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Runtime/Engine/App/Static/IStaticInitialize.h"
#include "Runtime/Engine/App/Static/StaticRuntime.h"
#include "Runtime/Engine/Tutorial/Tutorial.h"

namespace Quorvik::Engine {

// A set of named tutorial actions carried out on the overlay layer.
class TutorialBlock : public IStaticInitialize {
public:
    using Handler = std::function<void(const Tutorial::Step&)>;
    using ActionTable = std::map<std::string, Handler>;

    virtual ~TutorialBlock() = default;

    // Attach (or detach with null). Blocks with pending work override it to drop that work.
    virtual void Layer(Tutorial::ITutorialLayer* tutorialLayer) { layer = tutorialLayer; }
    virtual void Update(float deltaTime);
    virtual void Actions(ActionTable& actions) = 0;

    // Adds an action; a name already in the table is refused with an error and the first kept.
    static void AddAction(ActionTable& actions, const std::string& name, Handler handler);
    // Hides every child of an overlay holder; with `texts` also empties each one's bubble text.
    static void HideChildren(Vantor::RectTransform* holder, bool texts);

protected:
    void Skip(const Tutorial::Step& stepGrade);
    void Next(const Tutorial::Step& stepGrade);
    void Wait(const Tutorial::Step& stepGrade);
    void Warp(const Tutorial::Step& stepGrade, int32_t warpStep);

    // Parameter forms: absent reads as empty text and fails every conversion.
    static bool TryBool(const Tutorial::Step& step, const std::string& key, bool& value);
    static bool TryFloat(const Tutorial::Step& step, const std::string& key, float& value);
    static bool TryInt(const Tutorial::Step& step, const std::string& key, int32_t& value);
    static bool TryText(const Tutorial::Step& step, const std::string& key, std::string& value);
    static std::string Text(const Tutorial::Step& step, const std::string& key);
    // Nothing selected, so a tapped button does not stay selected.
    static void ClearSelection();

    Tutorial::ITutorialLayer* layer = nullptr;

private:
    // The layer when it still exists, else the "Check lifecycle" warning and null.
    Tutorial::ITutorialLayer* Alive(const Tutorial::Step& stepGrade) const;
};

// TutorialBlock<T> of the block model (C++ keeps one name per class template), the base of every
// concrete block: its static initialisation queues the block's registration.
template <typename T>
class TutorialBlockOf : public TutorialBlock {
public:
    // Whether the block's registration has run.
    static const std::function<bool()>& BlockInit() {
        static const std::function<bool()> init = StaticRuntime::SceneInitialize<bool>(T::FullTypeName, [] {
            Tutorial::Blocks().push_back([](Tutorial::ITutorialLayer* tutorialLayer) -> std::shared_ptr<TutorialBlock> {
                auto block = std::make_shared<T>();
                block->Layer(tutorialLayer);
                return block;
            });
            return true;
        });
        return init;
    }
    static void StaticInitialize() { BlockInit(); }
};

}  // namespace Quorvik::Engine
