/*
 * Builds three pieces of interface in code, object by object: the victory popup's leaderboard, the
 * profile screen with its two edit popups, and a profile button. Small helpers create scene
 * objects with their components, and the public methods store the results in the fields of the
 * view components. The leaderboard also gets two animators, whose states are driven by behaviours
 * that read animator parameters, and which report back through "SendEvent" animation events.
 * Parameter and event names are plain strings repeated on both sides, so a name changed in one
 * place has to change in the other.
 */
#include "App/Trevalo/StandingScenes.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/GUI/GUIAvatarIcon.h"
#include "Assets/Scripts/GUI/GUIFeatureProfileButton.h"
#include "Assets/Scripts/GUI/GUILeaderboardLeagueVehicle.h"
#include "Assets/Scripts/GUI/GUINotificationTemp.h"
#include "Assets/Scripts/GUI/GUIPopupEditAvatar.h"
#include "Assets/Scripts/GUI/GUIPopupEditName.h"
#include "Assets/Scripts/GUI/GUIPopupVictoryBoardNew.h"
#include "Assets/Scripts/GUI/GUIScreenProfile.h"
#include "Assets/Scripts/GUI/GUIViewParts.h"
#include "Assets/Scripts/GUI/GUIVictoryLeaderboard.h"
#include "Runtime/Engine/Curves/UniversalCurve.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/Image.h"
#include "Vantor/UI/InputField.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RichText.h"

namespace Trevalo {
namespace {

using namespace Quorvik::Engine;
using Vantor::Animator;
using Vantor::AnimatorStateInfo;

// Leaves its state for `next` once the bool parameter reads `when`, or, with `atEnd`, once the
// state has played through: the transitions an authored controller would have.
class StateFollow : public Vantor::StateMachineBehaviour {
public:
    StateFollow(int32_t parameter, bool when, std::string next, bool atEnd = false)
        : parameter(parameter), when(when), next(std::move(next)), atEnd(atEnd) {}
    void OnStateUpdate(Animator* animator, const AnimatorStateInfo& info, int32_t layer) override {
        // With `atEnd` set only the played time decides and the bool is not read. If the bool
        // drops during "Opening", the state still runs on to "Open", and the follower there then
        // moves on to "Closing".
        if (atEnd ? info.normalizedTime >= 1.0f : animator->GetBool(parameter) == when) animator->Play(next, layer);
    }

private:
    int32_t parameter;
    bool when;
    std::string next;
    bool atEnd;
};

// The looping scroll: one item event per cycle, up or down by the direction parameter, the cycle
// shortened by the speed parameter; back to idle once the scroll is off.
class ScrollCycle : public Vantor::StateMachineBehaviour {
public:
    ScrollCycle(int32_t scroll, int32_t direction, int32_t speed, float cycle, std::string up, std::string down)
        : scroll(scroll), direction(direction), speed(speed), cycle(cycle), up(std::move(up)), down(std::move(down)) {}
    // Drops whatever fraction the last scroll left behind, so a new scroll waits a full cycle
    // before its first event.
    void OnStateEnter(Animator*, const AnimatorStateInfo&, int32_t) override { progress = 0.0f; }
    void OnStateUpdate(Animator* animator, const AnimatorStateInfo&, int32_t layer) override {
        // An event's receiver may bring the animator down, so this Ref is tested before the raw
        // pointer is used again.
        Vantor::Ref<Animator> self(animator);
        // `progress` counts cycles, not seconds. With a cycle of 0.15 and a speed of 2, an item
        // takes 0.075 seconds. A negative speed counts as 0, so it halts the scroll instead of
        // running the count backwards.
        progress += Vantor::Time::deltaTime() * std::max(0.0f, animator->GetFloat(speed)) / cycle;
        // A long frame pays out all the cycles it covered: at speed 1, 0.4 seconds add about 2.67,
        // which fires two events and carries 0.67 into the next frame. The bool is read before
        // each event, so a receiver that turns the scroll off stops the rest.
        while (progress >= 1.0f && self.get() != nullptr && animator->GetBool(scroll)) {
            progress -= 1.0f;
            // The direction is read anew for each event; 1 means up and any other value means
            // down.
            animator->FireEvent({"SendEvent", animator->GetInteger(direction) == 1 ? up : down, 0.0f, 0});
        }
        // Checked after the loop, so a scroll turned off by a receiver ends in this same update.
        // Passing `layer` keeps the change away from the states of the base layer.
        if (self.get() != nullptr && !animator->GetBool(scroll)) animator->Play("Idle", layer);
    }

private:
    int32_t scroll, direction, speed;
    float cycle;
    std::string up, down;
    // Kept per instance, so two states or animators must not share one ScrollCycle, or their
    // counts would mix.
    float progress = 0.0f;
};

// The object is created with a RectTransform, which is what lets Area and Pool fetch one from it
// right away.
Vantor::SceneObject* Node(const std::string& name, Vantor::SceneObject* parent) {
    return Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent->transform());
}

// The Ref is the transform of the new object; callers reach the object through sceneObject() when
// they hang further parts beneath it.
Vantor::Ref<Vantor::RectTransform> Area(const std::string& name, Vantor::SceneObject* parent, bool active = true) {
    auto* object = Node(name, parent);
    object->SetActive(active);
    return Vantor::Ref<Vantor::RectTransform>(object->GetComponent<Vantor::RectTransform>());
}

// A text the code writes; with `key` a label, that key's text.
Vantor::Ref<GUIText> Words(const std::string& name, Vantor::SceneObject* parent, const std::string& key = "") {
    if (!key.empty()) return GUIViewParts::Label(name, parent->transform(), key);
    return GUIViewParts::Text(name, parent->transform());
}

// The Image goes on first, so it is already there when GUIImage is added.
Vantor::Ref<GUIImage> Picture(const std::string& name, Vantor::SceneObject* parent) {
    auto* object = Node(name, parent);
    object->AddComponent<Vantor::Image>();
    return Vantor::Ref<GUIImage>(object->AddComponent<GUIImage>());
}

// A button labelled with a key's text, pressed by its name or its label.
Vantor::Ref<GUIButton> Press(const std::string& name, Vantor::SceneObject* parent, const std::string& key) {
    return GUIViewParts::Button(name, parent->transform(), key);
}

// T is added last, so the Canvas and the CanvasGroup are already on the object when it arrives.
template <class T>
T* Window(const std::string& name, Vantor::SceneObject* parent) {
    auto* object = Node(name, parent);
    object->AddComponent<Vantor::Canvas>();
    object->AddComponent<Vantor::CanvasGroup>();
    return object->AddComponent<T>();
}

// The pool's root is the transform of its own object, so switching that object off also hides what
// is parented under the root.
GUIVehiclePoolModel* Pool(const std::string& name, Vantor::SceneObject* parent) {
    auto* pool = Node(name, parent)->AddComponent<::GUIVehiclePoolModel>();
    pool->root = Vantor::Ref<Vantor::RectTransform>(pool->sceneObject()->GetComponent<Vantor::RectTransform>());
    return pool;
}

// One excerpt row: the user part (place, name, score where the cups land, avatar, reward or the
// league's vehicle) and the divider part.
::GUILeaderboardItem* Row(const std::string& name, Vantor::SceneObject* parent) {
    auto* object = Node(name, parent);
    auto* row = object->AddComponent<::GUILeaderboardItem>();
    // A row starts with the look of the other players; the player's background stays off until
    // something switches it on.
    row->backgroundPlayer = Area("BackgroundPlayer", object, false);
    row->backgroundOthers = Area("BackgroundOthers", object);
    row->contentPlayer = Area("ContentPlayer", object);
    Vantor::SceneObject* user = row->contentPlayer->sceneObject();
    row->textRank = Words("Rank", user);
    row->textName = Words("Name", user);
    row->textScore = Words("Score", user);
    // The target has no object of its own: it is the score text's transform, so it moves with that
    // text.
    row->rewardsTarget = Vantor::Ref<Vantor::RectTransform>(row->textScore->sceneObject()->GetComponent<Vantor::RectTransform>());
    row->avatarImage = Picture("Avatar", user);
    row->textReward = Words("Reward", user);
    auto* pool = Pool("Vehicle", user);
    // The whole object is switched off, not just the component, so a row shows no vehicle until
    // this object is activated.
    pool->sceneObject()->SetActive(false);
    row->vehicleModel = Vantor::Ref<::GUIVehiclePoolModel>(pool);
    // "Up" and "Down" are active themselves but sit under a parent that is off. Switching
    // contentRank on shows both, unless one of them has been turned off.
    row->contentRank = Area("ContentRank", object, false);
    row->contentRankUp = Area("Up", row->contentRank->sceneObject());
    row->contentRankDown = Area("Down", row->contentRank->sceneObject());
    return row;
}

// Both directions get the same curve. `shape` is copied into forwardCurve first and moved from
// last; in the other order the copy would be taken from a moved-from value.
std::shared_ptr<UniversalCurve> SpeedCurve(Vantor::AnimationCurve shape) {
    auto curve = std::make_shared<UniversalCurve>();
    curve->type = UniversalCurve::Type::OneCurve;
    curve->forwardCurve = shape;
    curve->backwardCurve = std::move(shape);
    return curve;
}

// Closed, opening (its end sends `opened`), open, closing (its end sends `closed`), by the bool.
void ScaleStates(Animator& animator, int32_t layer, int32_t scale, const std::string& opened, const std::string& closed) {
    // Serves both as the length of the two moving states and as the time of their events, so a new
    // value keeps each event at the end of its state.
    constexpr float clip = 0.2f;
    // One pass: the bool turns true, "Closed" hands over to "Opening", at 0.2 `opened` is sent and
    // "Open" follows. When the bool turns false, "Closing" runs the same way and sends `closed`.
    animator.AddState(layer, "Closed", 1.0f, {std::make_shared<StateFollow>(scale, true, "Opening")}, true);
    animator.AddState(layer, "Opening", clip, {std::make_shared<StateFollow>(scale, true, "Open", true)});
    animator.AddState(layer, "Open", 1.0f, {std::make_shared<StateFollow>(scale, false, "Closing")}, true);
    animator.AddState(layer, "Closing", clip, {std::make_shared<StateFollow>(scale, false, "Closed", true)});
    animator.AddEvent(layer, "Opening", clip, {"SendEvent", opened, 0.0f, 0});
    animator.AddEvent(layer, "Closing", clip, {"SendEvent", closed, 0.0f, 0});
    // Comes last because it names a state, which has to be added first.
    animator.Play("Closed", layer);
}

}  // namespace

// `popup.contentLeaderboard` must be set before the call, since it is dereferenced at once. The
// popup's `leaderboard` and `leaderboardVehicle` are filled in here.
void StandingScenes::VictoryStandings(::GUIPopupVictoryBoardNew& popup) {
    Vantor::SceneObject* content = popup.contentLeaderboard->sceneObject();
    auto* standings = Node("Leaderboard", content)->AddComponent<::GUIVictoryLeaderboard>();
    popup.leaderboard = Vantor::Ref<::GUIVictoryLeaderboard>(standings);
    // These six names are the ones the animators send: they must match the strings given to
    // ScaleStates and ScrollCycle further down.
    standings->animatorScrollEventOnItemUp = "ItemUp";
    standings->animatorScrollEventOnItemDown = "ItemDown";
    standings->animatorScrollPlayerEventOnScaledUp = "SlotScaledUp";
    standings->animatorScrollPlayerEventOnScaledDown = "SlotScaledDown";
    standings->animatorPlayerEventOnScaledUp = "PlayerScaledUp";
    standings->animatorPlayerEventOnScaledDown = "PlayerScaledDown";
    // These objects supply the IDs that the state behaviours read, while AddParameter declares the
    // same names on the animators. If the spellings differ, a behaviour watches a parameter that
    // was not declared.
    standings->animationScroll = AnimatorParameter("scroll");
    standings->animationScrollDirection = AnimatorParameter("scrollDirection");
    standings->animationScrollSpeedMultiplier = AnimatorParameter("scrollSpeed");
    standings->animationScrollPlayerScale = AnimatorParameter("playerSlot");
    standings->animationPlayerScale = AnimatorParameter("playerScale");
    standings->curveScrollSpeedSlow = SpeedCurve(Vantor::AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    // The keys are 2, 4 and 2. Taken as the scroll speed against a cycle of 0.15, that is 0.075
    // seconds per item at both ends and 0.0375 in the middle.
    standings->curveScrollSpeedFast = SpeedCurve(Vantor::AnimationCurve({{0.0f, 2.0f}, {0.5f, 4.0f}, {1.0f, 2.0f}}));

    // The list: its slot for the player's row on the base layer, its scroll on a second layer.
    auto* list = Node("List", standings->sceneObject());
    auto* scroll = list->AddComponent<Animator>();
    standings->animatorScroll = Vantor::Ref<Animator>(scroll);
    standings->animatorScrollEvent = Vantor::Ref<AnimationEventProxy>(list->AddComponent<AnimationEventProxy>());
    scroll->AddParameter("scroll", Animator::ParameterType::Bool);
    scroll->AddParameter("scrollDirection", Animator::ParameterType::Int);
    scroll->AddParameter("scrollSpeed", Animator::ParameterType::Float);
    scroll->AddParameter("playerSlot", Animator::ParameterType::Bool);
    ScaleStates(*scroll, 0, standings->animationScrollPlayerScale.ID(), "SlotScaledUp", "SlotScaledDown");
    // A layer of its own lets the scroll run while the base layer opens or closes the player's
    // slot. The weight, state and Play calls below must use the index returned here.
    const int32_t layer = scroll->AddLayer("Scroll");
    scroll->SetLayerWeight(layer, 1.0f);
    scroll->AddState(layer, "Idle", 1.0f, {std::make_shared<StateFollow>(standings->animationScroll.ID(), true, "Scrolling")}, true);
    // ScrollCycle itself returns to "Idle", so this state needs no StateFollow beside it.
    scroll->AddState(layer, "Scrolling", 1.0f,
                     {std::make_shared<ScrollCycle>(standings->animationScroll.ID(), standings->animationScrollDirection.ID(),
                                                    standings->animationScrollSpeedMultiplier.ID(), 0.15f, "ItemUp", "ItemDown")},
                     true);
    scroll->Play("Idle", layer);
    auto* rows = Node("Rows", list);
    for (int32_t i = 0; i < Rows; ++i) standings->leaderboardItems.emplace_back(Row("Row" + std::to_string(i + 1), rows));
    // The index counts from zero: with six rows it is 3, which is the fourth row, "Row4".
    standings->centerItemIndex = Rows / 2;

    // The player's row floats over the list with an animator of its own.
    ::GUILeaderboardItem* player = Row("Player", standings->sceneObject());
    standings->playerItem = Vantor::Ref<::GUILeaderboardItem>(player);
    // Raising this row and opening its slot in the list are two separate bools on two animators,
    // so they can start and end at different times.
    auto* raise = player->sceneObject()->AddComponent<Animator>();
    standings->animatorPlayer = Vantor::Ref<Animator>(raise);
    standings->animatorPlayerEvent = Vantor::Ref<AnimationEventProxy>(player->sceneObject()->AddComponent<AnimationEventProxy>());
    raise->AddParameter("playerScale", Animator::ParameterType::Bool);
    ScaleStates(*raise, 0, standings->animationPlayerScale.ID(), "PlayerScaledUp", "PlayerScaledDown");

    // The vehicle sits beside the leaderboard under the popup's content, not inside it, so hiding
    // the leaderboard object alone leaves the vehicle showing.
    auto* vehicle = Node("LeagueVehicle", content)->AddComponent<Gui::Elements::Leaderboard::GUILeaderboardLeagueVehicle>();
    vehicle->vehicleModel = Vantor::Ref<::GUIVehiclePoolModel>(Pool("Vehicle", vehicle->sceneObject()));
    popup.leaderboardVehicle = Vantor::Ref<Gui::Elements::Leaderboard::GUILeaderboardLeagueVehicle>(vehicle);
}

Vantor::Ref<::GUIFeatureButton> StandingScenes::ProfileButton(Vantor::SceneObject* parent, const std::string& name,
                                                               bool pressable) {
    auto* object = Node(name, parent);
    object->AddComponent<Vantor::CanvasGroup>();
    auto* feature = object->AddComponent<::GUIFeatureProfileButton>();
    feature->TypeFeature(FeatureType::PlayerProfile);
    // When this is skipped, `button` is left as the component set it up, so the caller must assign
    // one before relying on it.
    if (pressable) feature->button = Vantor::Ref<GUIButton>(object->AddComponent<GUIButton>());
    feature->avatarImage = Picture("Avatar", object);
    return Vantor::Ref<::GUIFeatureButton>(feature);
}

// The key is a fixed prefix plus the league's name in lower case: the name "Legend" gives
// "gui_league_title_legend". Renaming a league therefore changes the key that the language table
// must hold.
std::string StandingScenes::LeagueTitleKey(LeagueType league) {
    std::string name = EnumUtils::Name(league);
    // The parameter is an unsigned char because tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "gui_league_title_" + name;
}

// Leaves three sibling windows under `lobby`: the screen, the name popup and the avatar popup.
// Nothing is returned, so later code has to find them in the scene.
void StandingScenes::Profile(Vantor::SceneObject* lobby) {
    auto* screen = Window<::GUIScreenProfile>("GUIScreenProfile", lobby);
    Vantor::SceneObject* at = screen->sceneObject();
    screen->buttonBack = Press("ButtonBack", at, "button_back");
    screen->imageAvatar = Picture("Avatar", at);
    screen->textName = Words("Name", at);
    screen->buttonEditName = Press("ButtonEditName", at, "gui_screen_profile_edit_name");
    screen->buttonEditAvatar = Press("ButtonEditAvatar", at, "gui_screen_profile_edit_avatar");
    // The league: its title for each league, one shown.
    auto* header = Node("League", at)->AddComponent<::GUILeaderboardLeagueHeader>();
    header->texts = Area("Texts", header->sceneObject());
    // Steps from 0 to Legend inclusive, which relies on the league values having no gaps and on
    // Legend being the last. A league placed after it would get no title here.
    for (int32_t value = 0; value <= static_cast<int32_t>(LeagueType::Legend); ++value) {
        const auto league = static_cast<LeagueType>(value);
        const std::string title = EnumUtils::Name(league);
        // The object carries the league's name unchanged, while its text comes from the lower-case
        // key. The GUILeagueItem on the same object records which league the title belongs to.
        Words(title, header->texts->sceneObject(), LeagueTitleKey(league))->sceneObject()->AddComponent<::GUILeagueItem>()->type = league;
    }
    // Stays after the loop: any earlier, the header would have no titles beneath it.
    header->OnEditorBeforeSerialize();
    screen->textTropheyLeague = Vantor::Ref<::GUILeaderboardLeagueHeader>(header);
    screen->buttonLeague = Press("ButtonLeague", at, "gui_screen_profile_league");
    auto* statistics = Node("Statistics", at);
    screen->textLevelsPassed = Words("LevelsPassed", statistics);
    screen->textCarsMoved = Words("CarsMoved", statistics);
    screen->textCarsOwned = Words("CarsOwned", statistics);
    screen->textCoinsEarned = Words("CoinsEarned", statistics);
    screen->textHintsEarned = Words("HintsEarned", statistics);
    screen->textSirensEarned = Words("SirensEarned", statistics);
    screen->buttonShare = Press("ButtonShare", at, "button_share");

    auto* name = Window<::GUIPopupEditName>("GUIPopupEditName", lobby);
    auto* inputObject = Node("InputName", name->sceneObject());
    auto* input = inputObject->AddComponent<Vantor::InputField>();
    input->SetCharacterLimit(NameLimit);
    input->textComponent = Vantor::Ref<Vantor::RichText>(Node("Text", inputObject)->AddComponent<Vantor::RichText>());
    name->inputField = Vantor::Ref<Vantor::InputField>(input);
    name->buttonEdit = Press("ButtonEdit", name->sceneObject(), "button_edit");
    name->buttonSave = Press("ButtonSave", name->sceneObject(), "button_save");
    name->backButton = Press("ButtonBack", name->sceneObject(), "button_close");

    auto* avatar = Window<::GUIPopupEditAvatar>("GUIPopupEditAvatar", lobby);
    auto* grid = Node("Avatars", avatar->sceneObject());
    // The number of slots is fixed here, and the object names count from 1, "Avatar1" to
    // "Avatar8".
    for (int32_t i = 1; i <= AvatarSlots; ++i) {
        auto* object = Node("Avatar" + std::to_string(i), grid);
        auto* icon = object->AddComponent<::GUIAvatarIcon>();
        icon->button = Vantor::Ref<GUIButton>(object->AddComponent<GUIButton>());
        icon->image = Picture("Image", object);
        icon->contentActive = Area("Current", object, false);
        icon->contentSelected = Area("Selected", object, false);
        icon->contentLocked = Area("Locked", object, false);
        // The requirement text lies inside the locked part, so it appears and disappears together
        // with it.
        icon->textBubble = Words("Requirement", icon->contentLocked->sceneObject());
        auto* badge = Node("New", object)->AddComponent<::GUINotificationTemp>();
        // The badge component stays on an active object and only its content is off, so showing
        // the badge means activating the content.
        badge->content = Area("Content", badge->sceneObject(), false);
        Words("Text", badge->content->sceneObject(), "badge_new");
        icon->notificationBadge = Vantor::Ref<::GUINotificationTemp>(badge);
        // The slot itself starts hidden along with its marks. Showing one takes activating the
        // slot and then the marks that apply to it.
        object->SetActive(false);
    }
    avatar->buttonApply = Press("ButtonApply", avatar->sceneObject(), "button_apply");
    avatar->backButton = Press("ButtonBack", avatar->sceneObject(), "button_close");
    // Has to follow the grid loop, because before it the popup has no icons beneath it.
    avatar->OnEditorBeforeSerialize();
}

}  // namespace Trevalo
