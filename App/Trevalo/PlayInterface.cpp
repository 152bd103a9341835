/*
 * Reads the game's live interface into a plain list of areas, layers and sections, prints it, and
 * presses buttons in it as a finger would. Read walks the objects of the topmost views first, and
 * that order decides which button a name finds and how buttons are numbered. A press goes through
 * Press, which refuses covered buttons, then Settle runs frames until transitions end, and then
 * the interface is read anew, since a view is a snapshot. Pick does this for keys and the
 * registered verbs for typed lines, with sound marks taken before the press.
 */
#include "App/Trevalo/PlayInterface.h"

#include "QX/Privacy/PrivacyTemplates.h"
#include "App/Trevalo/PlayAdvertisement.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "App/Trevalo/PlayFeedback.h"
#include "App/Trevalo/PlayVerbs.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/BonusSirenBackground.h"
#include "Assets/Scripts/GUI/GUIAvatarIcon.h"
#include "Assets/Scripts/GUI/GUIHudLobby.h"
#include "Assets/Scripts/GUI/GUIPopupSettings.h"
#include "Assets/Scripts/GUI/GUIRateStar.h"
#include "Assets/Scripts/GUI/GUIScreenGame.h"
#include "Assets/Scripts/GUI/GUIStageLevelIndicatorCell.h"
#include "Assets/Scripts/GUI/GUIVehicleModel.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "App/Trevalo/PressFeedback.h"
#include "Runtime/Engine/GUI/Colorize/GUIColorizeAbstract.h"
#include "Runtime/Engine/GUI/GUIArea.h"
#include "Runtime/Engine/GUI/GUIMesh.h"
#include "Runtime/Engine/GUI/GUISafeArea.h"
#include "Runtime/Engine/GUI/GUIBar.h"
#include "Runtime/Engine/GUI/GUICamera.h"
#include "Runtime/Engine/GUI/GUIHud.h"
#include "Assets/Scripts/GUI/GUIShopLayer.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Values/ValueText.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/UI/EventSystem.h"
#include "Vantor/UI/GraphicRaycaster.h"
#include "Vantor/UI/InputField.h"
#include "Vantor/UI/RectTransform.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::GUIBar;
using Quorvik::Engine::GUIBehaviour;
using Quorvik::Engine::GUIButton;
using Quorvik::Engine::GUIHud;
using Quorvik::Engine::GUILayer;
using Quorvik::Engine::GUIPopup;
using Quorvik::Engine::GUIScreen;
using Quorvik::Engine::GUIText;
using Item = PlayInterface::Item;

// The state of the first colouriser on the button or below it that left "Default".
std::string ColorizeState(const GUIButton* button) {
    // The search starts at the button's own object; the result is empty when every colouriser
    // found is at "Default".
    for (auto* colorize : button->sceneObject()->GetComponentsInChildren<Quorvik::Engine::GUIColorizeAbstract>(false))
        if (colorize->State() != "Default") return colorize->State();
    return "";
}

// "Safe 0,0.04 1,0.9625": the kind of area and its anchors.
std::string AreaLine(const Quorvik::Engine::GUIArea* area) {
    const Vantor::RectTransform* rect = area->RectTransform();
    // An area without a rectangle gives an empty line, which Read leaves out.
    if (rect == nullptr) return "";
    const auto number = [](float value) { return Quorvik::Engine::ValueText::Float(value); };
    const bool safe = dynamic_cast<const Quorvik::Engine::GUISafeArea*>(area) != nullptr;
    return std::string(safe ? "Safe " : "Banner ") + number(rect->anchorMin().x) + "," + number(rect->anchorMin().y) + " " +
           number(rect->anchorMax().x) + "," + number(rect->anchorMax().y);
}

std::string Name(const Vantor::Component* component) {
    return component != nullptr && component->sceneObject() != nullptr ? component->sceneObject()->name() : "";
}

// The look a stage cell has on: complete, current or incomplete.
std::string StageState(const GUIStageLevelIndicatorCell& cell) {
    // Tests the image's own switch, not whether its parents are active. With several images on,
    // the order below decides.
    const auto on = [](const Vantor::Ref<Vantor::SceneObject>& image) { return image.get() != nullptr && image->activeSelf(); };
    if (on(cell.completeImage)) return "complete";
    if (on(cell.currentImage)) return "current";
    if (on(cell.incompleteImage)) return "incomplete";
    return "none";
}

// "fox current selected", "owl locked new": the avatar an icon shows and its marks.
std::string AvatarState(const GUIAvatarIcon& icon) {
    const auto on = [](const Vantor::Ref<Vantor::RectTransform>& part) { return part.get() != nullptr && part->sceneObject()->activeSelf(); };
    const GUINotificationTemp* badge = icon.notificationBadge.get();
    // The marks are independent and may add up, in a fixed order after the identifier; an icon
    // without an avatar starts with "none".
    std::string state = icon.Identifier().empty() ? "none" : icon.Identifier();
    if (on(icon.contentActive)) state += " current";
    if (on(icon.contentSelected)) state += " selected";
    if (on(icon.contentLocked)) state += " locked";
    if (badge != nullptr && on(badge->content)) state += " new";
    return state;
}

// Another container's object: its contents belong to that container.
bool Container(Vantor::SceneObject* object) {
    return object->GetComponent<GUIScreen>() != nullptr || object->GetComponent<GUIPopup>() != nullptr ||
           object->GetComponent<GUIHud>() != nullptr || object->GetComponent<GUILayer>() != nullptr;
}

// The visible widgets below `object`; a text inside a button is that button's label.
void Walk(Vantor::SceneObject* object, std::vector<Item>& items, std::optional<std::size_t> button, bool root) {
    // An inactive object ends the walk for its whole subtree. `root` lets the walk enter the view
    // it was started on, which is itself a container; containers met below are skipped.
    if (object == nullptr || !object->activeInHierarchy() || (!root && Container(object))) return;
    // The button is remembered by index and not by pointer, because the list may move its items as
    // it grows.
    std::optional<std::size_t> holder = button;
    // One object may carry several elements and give several items; an element skipped here does
    // not stop the walk into the children.
    for (GUIBehaviour* element : object->GetComponents<GUIBehaviour>()) {
        if (!element->IsActive()) continue;  // hidden by its enablement, canvas or group
        // Only the outermost button becomes an item; one nested in it adds none. A button that
        // refuses interaction is still listed, marked as refused.
        if (auto* pressable = dynamic_cast<GUIButton*>(element); pressable != nullptr && !holder) {
            Item item{Item::Kind::Button, Name(pressable), "", !pressable->Interact(), Vantor::Ref<GUIButton>(pressable),
                      PlayInterface::CoveredBy(pressable)};
            item.state = ColorizeState(pressable);
            items.push_back(std::move(item));
            // From here on, texts of this object and of its descendants belong to this button.
            holder = items.size() - 1;
        } else if (auto* text = dynamic_cast<GUIText*>(element)) {
            const std::string value = PlayInterface::Plain(text->Text());
            if (value.empty()) continue;
            // Below a button, the first text that is not empty becomes the label and later ones
            // are dropped: "Play" followed by "x2" stays "Play".
            if (!holder) items.push_back({Item::Kind::Text, Name(text), value, false, {}, {}});
            else if (items[*holder].text.empty()) items[*holder].text = value;
        } else if (auto* icon = dynamic_cast<GUIAvatarIcon*>(element)) {
            items.push_back({Item::Kind::Mark, Name(icon), AvatarState(*icon), false, {}, {}});
        } else if (auto* star = dynamic_cast<GUIRateStar*>(element)) {
            // The rating given: a star is lit while its icon shows.
            const bool lit = star->Icon() != nullptr && star->Icon()->sceneObject()->activeSelf();
            items.push_back({Item::Kind::Mark, Name(star), lit ? "lit" : "dark", false, {}, {}});
        } else if (auto* cell = dynamic_cast<GUIStageLevelIndicatorCell*>(element)) {
            items.push_back({Item::Kind::Mark, Name(cell), StageState(*cell), false, {}, {}});
        } else if (auto* vehicle = dynamic_cast<GUIVehicleModel*>(element)) {
            // A vehicle's model shown in a view, by its type.
            const std::string shadow = vehicle->Shadow() ? " shadow" : "";
            items.push_back({Item::Kind::Mark, "vehicle", Quorvik::Engine::EnumUtils::Name(vehicle->Type()) + shadow, false, {}, {}});
        } else if (auto* model = dynamic_cast<Quorvik::Engine::GUIMesh*>(element)) {
            const Vantor::CanvasRenderer* drawn = model->CanvasRenderer();
            // A mesh without materials has nothing to draw, so it is not listed.
            if (drawn == nullptr || drawn->materialCount() == 0) continue;
            Item item{Item::Kind::Model, Name(model), "", false, {}, {}};
            item.materials = drawn->materialCount();
            items.push_back(std::move(item));
        } else if (auto* bar = dynamic_cast<GUIBar*>(element)) {
            items.push_back({Item::Kind::Bar, Name(bar),
                             Quorvik::Engine::ValueText::Float(bar->Value()) + "/" + Quorvik::Engine::ValueText::Float(bar->Max()),
                             false, {}, {}});
        }
    }
    // A text input: its text, and whether the keyboard types into it.
    if (auto* input = object->GetComponent<Vantor::InputField>(); input != nullptr && input->isActiveAndEnabled())
        items.push_back({Item::Kind::Mark, Name(input), PlayInterface::Quoted(input->text()) + (input->isFocused() ? " focused" : ""),
                         false, {}, {}});
    // The siren's dimming is an image faded in over the board.
    if (auto* dim = object->GetComponent<GUI::BonusSirenBackground>(); dim != nullptr && dim->background.get() != nullptr &&
                                                                      dim->background->color().a > 0.0f)
        items.push_back({Item::Kind::Mark, Name(dim), "shown", false, {}, {}});
    // Children follow their parent's own items, depth first in child order, and inherit the
    // holder, so a label several levels down still reaches its button.
    Vantor::Transform* transform = object->transform();
    for (int32_t i = 0; i < transform->childCount(); ++i) Walk(transform->GetChild(i)->sceneObject(), items, holder, false);
}

// A null view still gives a section, without name or items, which is drawn as "none".
PlayInterface::Section ReadSection(const char* kind, GUIBehaviour* view) {
    PlayInterface::Section section{kind, Name(view), {}};
    if (view != nullptr) Walk(view->sceneObject(), section.items, std::nullopt, true);
    return section;
}

bool InTransition() {
    GUIScreen* screen = nullptr;
    GUIPopup* popup = nullptr;
    return (GUIScreen::Active(screen) && screen->InTransition()) || (GUIPopup::Active(popup) && popup->InTransition());
}

// The privacy popups on screen: each a root canvas of its own, above everything.
std::vector<Vantor::SceneObject*> PrivacyPopups() {
    std::vector<Vantor::SceneObject*> roots;
    // One step more than there are scenes: with 2 loaded scenes, 0 and 1 are those and 2 is the
    // persistent scene, which the count does not include.
    for (int32_t i = 0; i <= Vantor::SceneManager::sceneCount(); ++i) {
        const Vantor::Scene scene = i < Vantor::SceneManager::sceneCount() ? Vantor::SceneManager::GetSceneAt(i)
                                                                            : Vantor::SceneManager::PersistentScene();
        if (!scene.IsValid()) continue;
        for (Vantor::SceneObject* root : scene.GetRootObjects())
            if (root->activeInHierarchy() && QX::Privacy::PrivacyTemplates::PopupRoot(root) == root) roots.push_back(root);
    }
    return roots;
}

GUIShopLayer* OpenShopLayer() {
    auto* shop = GUILayer::Layer<GUIShopLayer>();
    return shop != nullptr && shop->IsOpen() ? shop : nullptr;
}

// Words are joined with single spaces, so a name typed with wider gaps still matches; starting at
// 1 leaves out the verb.
std::string Joined(const std::vector<std::string>& words, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < words.size(); ++i) text += (text.empty() ? "" : " ") + words[i];
    return text;
}

}  // namespace

// The pointers lead into this view's sections, so the view has to outlive them and stay unchanged.
// The order is the one Draw numbers buttons by.
std::vector<const Item*> PlayInterface::View::Buttons() const {
    std::vector<const Item*> buttons;
    for (const Section& section : sections)
        for (const Item& item : section.items)
            if (item.kind == Item::Kind::Button) buttons.push_back(&item);
    return buttons;
}

const Item* PlayInterface::View::Find(std::string_view name) const {
    // Names are tried over the whole view before labels, so a button named "Shop" wins over an
    // earlier one labelled "Shop". Among equal names the first counts, which lies in the higher
    // section.
    const auto buttons = Buttons();
    for (const Item* item : buttons)
        if (item->name == name) return item;
    for (const Item* item : buttons)
        if (item->text == name) return item;
    return nullptr;
}

PlayInterface::View PlayInterface::Read() {
    View view;
    // Safe areas first, then banner areas; areas fitted alike are listed once.
    std::vector<std::string> banners;
    for (int32_t i = 0; i < Vantor::SceneManager::sceneCount(); ++i)
        for (Vantor::SceneObject* root : Vantor::SceneManager::GetSceneAt(i).GetRootObjects())
            for (auto* area : root->GetComponentsInChildren<Quorvik::Engine::GUIArea>(false)) {
                if (!area->isActiveAndEnabled()) continue;
                // Duplicates are looked for within the chosen list; the two lists are joined only
                // after the scan, which keeps the groups apart.
                std::vector<std::string>& lines =
                    dynamic_cast<Quorvik::Engine::GUISafeArea*>(area) != nullptr ? view.areas : banners;
                const std::string line = AreaLine(area);
                if (!line.empty() && std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
            }
    view.areas.insert(view.areas.end(), banners.begin(), banners.end());
    for (GUILayer* layer : GUILayer::All())
        if (layer->IsOpen()) view.layers.push_back(Name(layer));
    GUIPopup* popup = nullptr;
    GUIScreen* screen = nullptr;
    GUIHud* hud = nullptr;
    // The privacy popups lie above everything.
    for (Vantor::SceneObject* root : PrivacyPopups()) {
        // The walk gets the popup's root object directly, as these popups are found by their scene
        // root and not through the engine's active popup.
        PlayInterface::Section section{"Popup", root->name(), {}};
        Walk(root, section.items, std::nullopt, true);
        view.sections.push_back(std::move(section));
    }
    // The shop layer opens over a popup (a revive short of coins): drawn above it.
    if (GUIShopLayer* shop = OpenShopLayer()) view.sections.push_back(ReadSection("Layer", shop));
    // These three sections are added even when nothing is active, so the drawing always has a line
    // for popup, screen and HUD.
    view.sections.push_back(ReadSection("Popup", GUIPopup::Active(popup) ? popup : nullptr));
    view.sections.push_back(ReadSection("Screen", GUIScreen::Active(screen) ? screen : nullptr));
    view.sections.push_back(ReadSection("HUD", GUIHud::Active(hud) ? hud : nullptr));
    return view;
}

// `picked` counts buttons through the whole view, as Pick::Index returns it; -1 matches no button
// and marks none.
void PlayInterface::Draw(const View& view, std::ostream& out, int32_t picked) {
    for (const std::string& area : view.areas) out << area << "\n";
    out << "Layers open:";
    if (view.layers.empty()) out << " none";
    for (std::size_t i = 0; i < view.layers.size(); ++i) out << (i == 0 ? " " : ", ") << view.layers[i];
    out << "\n";
    // Shared by all sections through the reference: if the popup has two buttons, the screen's
    // first one is number 2.
    int32_t index = 0;
    for (const Section& section : view.sections) DrawSection(section, out, picked, index);
    PlayVerbs::DrawViews(out);
    out.flush();
}

void PlayInterface::DrawSection(const Section& section, std::ostream& out, int32_t picked, int32_t& index) {
    out << section.kind << " " << (section.name.empty() ? "none" : section.name) << "\n";
    for (const Item& item : section.items) {
        switch (item.kind) {
            case Item::Kind::Text: out << "  text " << item.name << " " << Quoted(item.text) << "\n"; break;
            case Item::Kind::Bar: out << "  bar " << item.name << " " << item.text << "\n"; break;
            case Item::Kind::Mark: out << "  mark " << item.name << " " << item.text << "\n"; break;
            case Item::Kind::Model: out << "  model " << item.name << " (" << item.materials << " materials)\n"; break;
            case Item::Kind::Button:
                // The index moves on for each button, picked or not; otherwise the marker would
                // drift away from the order of Buttons().
                out << (index++ == picked ? "> " : "  ") << "button " << item.name;
                if (!item.text.empty()) out << " " << Quoted(item.text);
                out << (item.refused ? " refused" : "") << (item.covered.empty() ? "" : " covered");
                if (!item.state.empty()) out << " state " << item.state;
                out << "\n";
                break;
        }
    }
}

// Line breaks become spaces; what else could steer the terminal becomes '?'.
std::string PlayInterface::Quoted(const std::string& text) {
    std::string spaced = text;
    std::replace(spaced.begin(), spaced.end(), '\n', ' ');
    return "\"" + PlayTerminal::Printable(spaced) + "\"";
}

// Gives the text as a player reads it: markup tags vanish, and sprite tags become the sprite's
// name. Written as one pass in which `at` is the first character not yet handled.
std::string PlayInterface::Plain(const std::string& text) {
    std::string plain;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('<', at);
        // Without an opening bracket `close` is npos as well, so the single test below covers both
        // cases; a bracket that is not closed stays in the text.
        const std::size_t close = open == std::string::npos ? open : text.find('>', open);
        if (close == std::string::npos) {
            plain += text.substr(at);
            break;
        }
        plain += text.substr(at, open - at);
        // A no-parse span is text as written.
        static constexpr std::string_view noparse = "<noparse>", endparse = "</noparse>";
        if (text.compare(open, noparse.size(), noparse) == 0) {
            const std::size_t end = text.find(endparse, open + noparse.size());
            // A no-parse span without an end runs to the end of the text.
            const std::size_t stop = end == std::string::npos ? text.size() : end;
            plain += text.substr(open + noparse.size(), stop - open - noparse.size());
            at = end == std::string::npos ? text.size() : end + endparse.size();
            continue;
        }
        // The tag without its brackets: opened at 4 and closed at 6, it is the one character at 5.
        const std::string_view tag(text.data() + open + 1, close - open - 1);
        static constexpr std::string_view name = "name=\"";
        // Moved past the tag before the sprite is handled, because the timer's case may skip one
        // character more.
        at = close + 1;
        if (tag.starts_with("sprite")) {
            if (const std::size_t from = tag.find(name); from != std::string_view::npos) {
                const std::string_view rest = tag.substr(from + name.size());
                const std::string_view sprite = rest.substr(0, rest.find('"'));
                // The timer's icon only marks a span, which reads alone; currency icons name the money.
                if (!sprite.empty() && sprite == GUISettings::TextSpriteTime()) {
                    // Avoids a double space where the icon stood: "Ends in ", the icon, then " 5m"
                    // becomes "Ends in 5m". The space is kept if the text before does not end in
                    // one.
                    if (at < text.size() && text[at] == ' ' && (plain.empty() || plain.back() == ' ')) ++at;
                } else {
                    plain += sprite;
                }
            }
        }
    }
    return plain;
}

std::string PlayInterface::CoveredBy(const GUIButton* button) {
    // A privacy popup is a root canvas sorted above the whole interface: nothing covers it.
    if (button != nullptr && QX::Privacy::PrivacyTemplates::PopupRoot(button->sceneObject()) != nullptr) return {};
    // Just the centre of the button is tested, so a cover over its edge does not count. A button
    // that is null, has no rectangle or cannot be projected gives an empty answer, the same as one
    // that is uncovered.
    const auto* rect = button != nullptr ? dynamic_cast<const Vantor::RectTransform*>(button->transform()) : nullptr;
    Vantor::Vector2 screen;
    if (rect == nullptr ||
        !Quorvik::Engine::GUICamera::TryWorldToScreen(rect->TransformPoint({rect->rect().center().x, rect->rect().center().y, 0.0f}), screen))
        return {};
    return CoveredAt(screen, button->transform());
}

std::string PlayInterface::CoveredAt(Vantor::Vector2 screen, const Vantor::Transform* target) {
    Quorvik::Engine::GUICamera* camera = nullptr;
    if (target == nullptr || !Quorvik::Engine::GUICamera::TryCamera(camera) || camera->Raycaster() == nullptr) return {};
    // The hit is what a touch at this point would meet; meeting nothing counts as not covered.
    Vantor::SceneObject* hit = camera->Raycaster()->Raycast(screen);
    if (hit == nullptr) return {};
    // A hit on the target or on something inside it, such as its label, is a hit on the target,
    // hence the climb through the parents.
    for (const Vantor::Transform* at = hit->transform(); at != nullptr; at = at->parent())
        if (at == target) return {};
    // A button is named itself; anything else by the view or layer it belongs to.
    if (const auto* other = hit->GetComponentInParent<GUIButton>(true)) return Name(other);
    // The nearest container names the cover; an object outside every container is reported by its
    // own name.
    for (const Vantor::Transform* at = hit->transform(); at != nullptr; at = at->parent())
        if (Container(at->sceneObject())) return at->sceneObject()->name();
    return hit->name();
}

namespace {

// The layer whose touch block a touch at the interface's centre meets (a wait over a purchase, a
// transit): it covers the whole screen, popups and the shop layer too. Empty when none shows.
std::string BlockingLayer() {
    Quorvik::Engine::GUICamera* camera = nullptr;
    if (!Quorvik::Engine::GUICamera::TryCamera(camera) || camera->Raycaster() == nullptr) return {};
    const auto* rect = dynamic_cast<const Vantor::RectTransform*>(camera->Raycaster()->root.get());
    Vantor::Vector2 screen;
    if (rect == nullptr ||
        !Quorvik::Engine::GUICamera::TryWorldToScreen(rect->TransformPoint({rect->rect().center().x, rect->rect().center().y, 0.0f}), screen))
        return {};
    Vantor::SceneObject* hit = camera->Raycaster()->Raycast(screen);
    // A button at the centre is ordinary content and does not count as a touch block.
    if (hit == nullptr || hit->GetComponentInParent<GUIButton>(true) != nullptr) return {};
    // The nearest container decides: a layer is named, while a screen, popup or HUD at the centre
    // means that no layer blocks.
    for (const Vantor::Transform* at = hit->transform(); at != nullptr; at = at->parent())
        if (Container(at->sceneObject()))
            return at->sceneObject()->GetComponent<GUILayer>() != nullptr ? at->sceneObject()->name() : std::string();
    return {};
}

}  // namespace

// Names what lies over the interface, asked from the top down, so with several at once the
// uppermost is returned; empty when nothing does.
std::string PlayInterface::Cover() {
    const auto popups = PrivacyPopups();
    if (!popups.empty()) return popups.front()->name();
    if (std::string layer = BlockingLayer(); !layer.empty()) return layer;
    if (GUIShopLayer* shop = OpenShopLayer()) return Name(shop);
    GUIPopup* popup = nullptr;
    // A popup still moving in or out counts too, although it may not be open.
    if (GUIPopup::Active(popup) && popup != nullptr && (popup->IsOpen() || popup->InTransition())) return Name(popup);
    return {};
}

bool PlayInterface::Press(GUIButton* button, std::string* covered) {
    // Liveness is tested before any call on the button, since a reference kept from an earlier
    // frame may outlive its object. Failing here leaves `covered` untouched, so callers pass an
    // empty text.
    if (!Vantor::Object::IsAlive(button) || button->sceneObject() == nullptr || !button->IsActive()) return false;
    const std::string over = CoveredBy(button);
    // Written even when empty; on a false result a text here means covered, and none means the
    // button could not be pressed.
    if (covered != nullptr) *covered = over;
    if (!over.empty()) return false;
    // The terminal's one finger: a button keeps the record it was pressed with until released.
    static Vantor::PointerEventData finger;
    // The record keeps its place but starts blank, so nothing of the last press carries into this
    // one.
    finger = Vantor::PointerEventData();
    // Interact() is not asked: a button that refuses is tapped all the same, and the game answers
    // as it would to a finger.
    Vantor::EventSystem::Tap(button->sceneObject(), finger);
    return true;
}

GUIPopupSettings* PlayInterface::Settings(const Frames& frames, std::string* covered) {
    const auto open = [] {
        GUIPopupSettings* popup = nullptr;
        return GUIPopup::Active(popup) && popup->IsOpen() ? popup : nullptr;
    };
    // An open popup is returned without a press, which makes repeated calls harmless.
    if (GUIPopupSettings* popup = open()) return popup;
    GUIHudLobby* hud = nullptr;
    GUIScreenGame* screen = nullptr;
    // The lobby HUD is asked first, and the game screen's button is used only when that HUD is not
    // open.
    GUIButton* button = GUIHud::Active(hud) && hud->IsOpen()      ? hud->buttonSettings.get()
                        : GUIScreen::Active(screen) && screen->IsOpen() ? screen->buttonSettings.get()
                                                                         : nullptr;
    if (!Press(button, covered)) return nullptr;
    Settle(frames);
    // Asked again after settling, because a press that worked does not prove that the popup
    // opened; the result may be null.
    return open();
}

void PlayInterface::Settle(const Frames& frames) {
    int32_t frame = 0;
    // One frame runs before the first test, as a transition may begin only in the frame after the
    // press. SettleFrames bounds the wait, so a caller cannot rely on the transition being over
    // and has to check again.
    do {
        frames(1);
    } while (++frame < SettleFrames && (InTransition() || PlayAdvertisement::Busy()));
}

int32_t PlayInterface::Pick::Index(const View& view) const {
    const auto buttons = view.Buttons();
    // The button is matched by identity, so the pick stays on it when others appear before it. If
    // it is gone the first button is taken, and -1 means there is none.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (picked.get() != nullptr && buttons[i]->button.get() == picked.get()) return static_cast<int32_t>(i);
    return buttons.empty() ? -1 : 0;
}

bool PlayInterface::Pick::Key(PlayTerminal::Key key, const Frames& frames) {
    using Key = PlayTerminal::Key;
    // False means the key is not for the interface; true is returned for the others even when
    // nothing could be moved or pressed.
    if (key != Key::Up && key != Key::Down && key != Key::Left && key != Key::Right && key != Key::Tap) return false;
    // Read afresh, because the buttons may have changed since the last drawing.
    const View view = Read();
    const auto buttons = view.Buttons();
    int32_t index = Index(view);
    if (index < 0) return true;
    // The pick stops at the ends and does not wrap: with three buttons, Down at index 2 gives
    // min(2, 3) = 2.
    if (key == Key::Up || key == Key::Left) index = std::max(0, index - 1);
    else if (key == Key::Down || key == Key::Right) index = std::min(static_cast<int32_t>(buttons.size()) - 1, index + 1);
    picked = buttons[static_cast<std::size_t>(index)]->button;
    // Arrows clear the list as well, so Draw names only the sounds of a press made by the latest
    // key.
    sounds.clear();
    if (key != Key::Tap) return true;
    // The mark must precede the press, or sounds started by the tap itself would already be in it.
    const PlayFeedback::Mark mark = PlayFeedback::Take();
    if (!Press(picked.get())) return true;
    Settle(frames);
    sounds = PlayFeedback::Sounds(mark);
    return true;
}

void PlayInterface::Pick::Draw(std::ostream& out, bool escapes) {
    // Moves the cursor home and clears the screen, so the new drawing replaces the old one;
    // without escapes the drawings follow each other.
    if (escapes) out << "\x1b[H\x1b[2J";
    const View view = Read();
    // The index is computed from the very view being drawn, so the marker and the printed buttons
    // agree.
    PlayInterface::Draw(view, out, Index(view));
    PlayFeedback::Draw(sounds, out);
    out << "Arrows pick a button, space presses it, tab goes back to the board\n";
    out.flush();
}

void RegisterInterfaceVerbs() {
    // Starts the sound record afresh before the first view is asked for.
    PlayFeedback::Restart();
    PlayVerbs::Add("ui", "ui", [](const std::vector<std::string>&, PlayVerbs::Context& context) {
        PlayInterface::Draw(PlayInterface::Read(), context.out);
        // What played since the last view: a press's sounds that came after it settled.
        PlayFeedback::Draw(PlayFeedback::SinceView(), context.out);
    });
    PlayVerbs::Add("press", "press BUTTON", [](const std::vector<std::string>& args, PlayVerbs::Context& context) {
        const std::string name = Joined(args, 1);
        if (name.empty()) {
            context.out << "Press needs a button: its name or label, as ui shows it\n";
            return;
        }
        const PlayInterface::View view = PlayInterface::Read();
        // The item points into `view`, which therefore has to stay in scope until the last use of
        // the item.
        const Item* item = view.Find(name);
        // The mark and the feedback are both set up before the press, so what the tap starts at
        // once falls after them.
        const PlayFeedback::Mark mark = PlayFeedback::Take();
        PressFeedback feedback;
        std::string covered;
        const bool pressed = item != nullptr && PlayInterface::Press(item->button.get(), &covered);
        // Only Press fills `covered`, and it runs only with an item, so the item cannot be null
        // here.
        if (!covered.empty()) {
            context.out << item->name << " is covered by " << covered << "\n";
            return;
        }
        // An unknown name and a button that went inactive end in the same message.
        if (!pressed) {
            context.out << "No button " << PlayInterface::Quoted(name) << " on the interface\n";
            return;
        }
        context.out << "Pressed " << item->name << (item->refused ? " refused" : "") << "\n";
        // Printed before the frames run, so the answer to the tap stands above what follows while
        // the interface settles.
        feedback.Print(context.out);
        PlayInterface::Settle(context.frames);
        // A sound the feedback line named is not named again.
        std::vector<std::string> played = PlayFeedback::Sounds(mark);
        // The mark's list covers the whole span and repeats those sounds. Keys are compared
        // without the muted ending, so a muted play is recognised as well.
        std::erase_if(played, [&feedback](const std::string& sound) {
            const std::string key = PlayFeedback::Key(sound);
            return std::find(feedback.Sounds().begin(), feedback.Sounds().end(), key) != feedback.Sounds().end();
        });
        PlayFeedback::Draw(played, context.out);
        // Moves the shared mark past this press, so the next `ui` does not name its sounds a
        // second time.
        PlayFeedback::Viewed();
        PlayInterface::Draw(PlayInterface::Read(), context.out);
    });
}

}  // namespace Trevalo
