/*
 * Builds the fortune wheel popup, two task popups and two feature buttons as trees of scene
 * objects. Popups runs one builder per popup; the builders share the small helpers above them, and
 * TaskRow serves both task popups. The results are stored in the fields of the view components or
 * appended to their lists. Much of what depends on the state of the game is created switched off,
 * so it shows only once something activates it.
 */
#include "App/Trevalo/WheelTasksViews.h"

#include <string>

#include "App/Trevalo/WheelClips.h"
#include "Assets/Scripts/GUI/GUIFeatureTasksButton.h"
#include "Assets/Scripts/GUI/GUIFeatureWheelButton.h"
#include "Assets/Scripts/GUI/GUIPopupFortuneWheel.h"
#include "Assets/Scripts/GUI/GUIPopupTasks.h"
#include "Assets/Scripts/GUI/GUIPopupTasksContext.h"
#include "Assets/Scripts/GUI/GUIViewParts.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/Image.h"
#include "Vantor/UI/RichText.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::GUIBar;
using Quorvik::Engine::GUIButton;
using Quorvik::Engine::GUIImage;
using Quorvik::Engine::GUIText;
using Vantor::SceneObject;

SceneObject* Rect(const std::string& name, SceneObject* parent) {
    return SceneObject::Create<Vantor::RectTransform>(name, parent->transform());
}

Vantor::Ref<Vantor::RectTransform> Part(const std::string& name, SceneObject* parent, bool active = true) {
    SceneObject* object = Rect(name, parent);
    object->SetActive(active);
    return Vantor::Ref<Vantor::RectTransform>(object->GetComponent<Vantor::RectTransform>());
}

// A text the code writes; with `locale` it resolves, when it starts, the key the code gives it.
Vantor::Ref<GUIText> Text(const std::string& name, SceneObject* parent, bool locale = false) {
    auto text = GUIViewParts::Text(name, parent->transform());
    // Off by default, as times, points and counters are written directly; only the header of a
    // task row passes true.
    text->localeOnAwake = locale;
    return text;
}

Vantor::Ref<GUIButton> Button(const std::string& name, SceneObject* parent, const std::string& key) {
    return GUIViewParts::Button(name, parent->transform(), key);
}

Vantor::Ref<GUIImage> Icon(const std::string& name, SceneObject* parent) {
    SceneObject* object = Rect(name, parent);
    object->AddComponent<Vantor::Image>();
    return Vantor::Ref<GUIImage>(object->AddComponent<GUIImage>());
}

// The fill is a child of the bar's object. Callers hang more children there, such as the chests
// and a task's counter, so these move and hide with the bar.
Vantor::Ref<GUIBar> Bar(const std::string& name, SceneObject* parent) {
    auto* bar = Rect(name, parent)->AddComponent<GUIBar>();
    bar->fill = Part("Fill", bar->sceneObject());
    return Vantor::Ref<GUIBar>(bar);
}

// A rewarded-ad button: the video look with its ready and not-ready icons, and the tickets look.
Vantor::Ref<GUIButtonAd> AdButton(const std::string& name, SceneObject* parent, const std::string& key) {
    SceneObject* object = Rect(name, parent);
    auto* ad = object->AddComponent<GUIButtonAd>();
    // The GUIButton shares its object with GUIButtonAd, so activating or hiding that one object
    // covers the video look and the tickets look alike.
    ad->button = Vantor::Ref<GUIButton>(object->AddComponent<GUIButton>());
    GUIViewParts::Label("Text", object->transform(), key);
    ad->rootVideo = Part("RootVideo", object);
    // Both icons hang under rootVideo, so switching that off hides them together. All these parts
    // start active; showing a single look means switching the others off.
    ad->rootAvailableVideo = Part("VideoReady", ad->rootVideo->sceneObject());
    ad->rootUnavailableVideo = Part("VideoNotReady", ad->rootVideo->sceneObject());
    ad->rootTickets = Part("RootTickets", object);
    ad->ticketsText = Text("TicketsText", ad->rootTickets->sceneObject());
    return Vantor::Ref<GUIButtonAd>(ad);
}

// As the last component added, T finds the Canvas and the CanvasGroup already on its object.
template <class T>
T* View(SceneObject* root, const std::string& name) {
    SceneObject* object = Rect(name, root);
    object->AddComponent<Vantor::Canvas>();
    object->AddComponent<Vantor::CanvasGroup>();
    return object->AddComponent<T>();
}

void BuildWheel(SceneObject* lobby) {
    auto* popup = View<GUIPopupFortuneWheel>(lobby, "GUIPopupFortuneWheel");
    SceneObject* at = popup->sceneObject();
    auto* wheel = Rect("Wheel", at)->AddComponent<GUIWheel>();
    wheel->wheelTransformRoot = Part("Root", wheel->sceneObject());
    wheel->wheelTransformWheel = Part("Spin", wheel->wheelTransformRoot->sceneObject());
    // The animator, the event proxy and WheelClips must share this object, because WheelClips
    // looks for the animator on its own object. The rewards hang below it, so the segments turn
    // with this transform.
    SceneObject* spin = wheel->wheelTransformWheel->sceneObject();
    auto* animator = spin->AddComponent<Vantor::Animator>();
    // Declares the triggers and states before WheelClips is added, whose Update polls those
    // triggers by name.
    WheelClips::Author(*animator);
    wheel->wheelAnimator = Vantor::Ref<Vantor::Animator>(animator);
    wheel->wheelEvent = Vantor::Ref<Quorvik::Engine::AnimationEventProxy>(spin->AddComponent<Quorvik::Engine::AnimationEventProxy>());
    spin->AddComponent<WheelClips>();
    wheel->wheelTransformRewards = Part("Rewards", spin);
    for (int i = 1; i <= WheelTasksViews::Segments; ++i) {
        auto* reward = Rect("Segment" + std::to_string(i), wheel->wheelTransformRewards->sceneObject())->AddComponent<GUIWheelReward>();
        // Segment numbers start at 1 while the list fills from index 0, so segment 1 is found at
        // wheelRewards[0].
        reward->segment = i;
        // The reward part and the special part both start off, so a segment stays blank until one
        // of them is activated.
        reward->contentReward = Part("ContentReward", reward->sceneObject(), false);
        reward->iconReward = Icon("Icon", reward->contentReward->sceneObject());
        reward->textReward = Text("Text", reward->contentReward->sceneObject());
        reward->contentSpecial = Part("ContentSpecial", reward->sceneObject(), false);
        reward->iconSpecial = Icon("Icon", reward->contentSpecial->sceneObject());
        wheel->wheelRewards.emplace_back(reward);
    }
    popup->wheel = Vantor::Ref<GUIWheel>(wheel);
    popup->buttonFree = Button("ButtonFree", at, "gui_popup_fortune_wheel_free_spin");
    popup->textTime = Text("TextTime", at);
    popup->buttonAds = AdButton("ButtonAd", at, "gui_popup_fortune_wheel_spin");
    popup->backButton = Button("ButtonBack", at, "button_back");
    // Neither spin button shows at first; the one that applies has to be activated later.
    popup->buttonFree->sceneObject()->SetActive(false);
    popup->buttonAds->sceneObject()->SetActive(false);
}

// A task row: title, points, counter bar and the claim button over the looks of its states.
GUITaskItem* TaskRow(const std::string& name, SceneObject* parent) {
    auto* row = Rect(name, parent)->AddComponent<GUITaskItem>();
    SceneObject* at = row->sceneObject();
    // The backgrounds, bar backs and contents come in pairs for progress and complete, all off at
    // the start. Showing a state takes switching on the three parts of its set and switching off
    // the other three.
    row->backProgress = Part("BackProgress", at, false);
    row->backComplete = Part("BackComplete", at, false);
    row->textHeader = Text("Header", at, true);
    row->textReward = Text("Reward", at);
    row->barProgress = Bar("Bar", at);
    row->barBackProgress = Part("BarBackProgress", row->barProgress->sceneObject(), false);
    row->barBackComplete = Part("BarBackComplete", row->barProgress->sceneObject(), false);
    row->barText = Text("Counter", row->barProgress->sceneObject());
    row->contentProgress = Part("ContentProgress", at, false);
    row->contentComplete = Part("ContentComplete", at, false);
    row->buttonClaim = Button("ButtonClaim", at, "button_claim");
    // The row hides itself last, so a row that is given no task stays out of sight.
    at->SetActive(false);
    return row;
}

void BuildTasks(SceneObject* lobby) {
    auto* popup = View<GUIPopupTasks>(lobby, "GUIPopupTasks");
    SceneObject* at = popup->sceneObject();
    popup->textTime = Text("TextTime", at);
    popup->barProgress = Bar("BarProgress", at);
    for (int i = 1; i <= 3; ++i) {
        // The chests are children of the progress bar's object and are appended in order, so
        // gifts[0] is "Chest1".
        auto* chest = Rect("Chest" + std::to_string(i), popup->barProgress->sceneObject())->AddComponent<GUITasksGift>();
        SceneObject* object = chest->sceneObject();
        chest->textRequire = Text("Require", object);
        chest->contentProgress = Part("ContentProgress", object, false);
        chest->contentAvailable = Part("ContentAvailable", object, false);
        chest->contentClaimed = Part("ContentClaimed", object, false);
        chest->buttonClaim = Button("ButtonClaim", object, "button_open");
        chest->bubbleShow = Button("ButtonBubble", object, "");
        popup->gifts.emplace_back(chest);
    }
    popup->rootItems = Part("RootItems", at);
    for (int i = 1; i <= WheelTasksViews::TaskRows; ++i)
        popup->guiItems.emplace_back(TaskRow("Task" + std::to_string(i), popup->rootItems->sceneObject()));
    // The bonus text and its ad button both lie under this part, so one switch shows or hides the
    // whole offer.
    popup->contentBonusPoints = Part("ContentBonus", at, false);
    popup->textBonusPoints = Text("Text", popup->contentBonusPoints->sceneObject());
    popup->buttonBonusPoints = AdButton("ButtonBonus", popup->contentBonusPoints->sceneObject(), "gui_popup_tasks_bonus_points");
    popup->backButton = Button("ButtonBack", at, "button_back");
}

void BuildContext(SceneObject* root) {
    auto* popup = View<GUIPopupTasksContext>(root, "GUIPopupTasksContext");
    SceneObject* at = popup->sceneObject();
    popup->textTime = Text("TextTime", at);
    popup->rootItems = Part("RootItems", at);
    for (int i = 1; i <= WheelTasksViews::ContextRows; ++i)
        popup->guiItems.emplace_back(TaskRow("Task" + std::to_string(i), popup->rootItems->sceneObject()));
    popup->backButton = Button("ButtonBack", at, "button_back");
}

}  // namespace

// The wheel and the tasks popup go under `lobby`, the context popup under `root`. Both arguments
// have the same type, so swapping them compiles and only puts the popups in the wrong place.
void WheelTasksViews::Popups(SceneObject* root, SceneObject* lobby) {
    BuildWheel(lobby);
    BuildTasks(lobby);
    BuildContext(root);
}

// Each feature component sits on the outer object and its GUIButton on a child named "Button",
// unlike the profile button, which can carry both on one object.
void WheelTasksViews::Buttons(SceneObject* parent) {
    auto* wheel = Rect("FeatureWheel", parent)->AddComponent<GUIFeatureWheelButton>();
    wheel->TypeFeature(FeatureType::FortuneWheel);
    wheel->button = Button("Button", wheel->sceneObject(), "feature_wheel");
    auto* tasks = Rect("FeatureTasks", parent)->AddComponent<GUIFeatureTasksButton>();
    tasks->TypeFeature(FeatureType::DailyQuests);
    tasks->button = Button("Button", tasks->sceneObject(), "feature_tasks");
    tasks->contentTimer = Part("TimerContent", tasks->sceneObject(), false);
    // The text lies inside the timer part, which starts off, so the time is not visible until that
    // part is activated.
    tasks->timerText = Text("TimerText", tasks->contentTimer->sceneObject());
    tasks->contentHint = Part("Hint", tasks->sceneObject(), false);
}

}  // namespace Trevalo
