/*
 * Prints the race as text from what its views show at that moment, without asking the race's data.
 * Draw is added as a drawer and looks in turn at the open popup, the open screen and the lobby
 * HUD's race button. The popup may be the race popup itself or another view that carries a race
 * panel, and both paths share DrawRow for the racers. What is hidden, missing or inactive is left
 * out, so the text follows the views.
 */
#include "App/Trevalo/PlayRace.h"

#include <string>
#include <vector>

#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/PlayLeaderboard.h"
#include "App/Trevalo/PlayVerbs.h"
#include "Assets/Scripts/GUI/GUIElementRace.h"
#include "Assets/Scripts/GUI/GUIFeatureRaceButton.h"
#include "Assets/Scripts/GUI/GUIPopupRace.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/GUI/GUIHud.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Vantor/Core/SceneObject.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::GUIText;

bool Visible(const Vantor::Component* part) { return part != nullptr && part->sceneObject()->activeInHierarchy(); }

bool Opaque(const Vantor::CanvasGroup* group) { return group != nullptr && Quorvik::Engine::GUIExtensions::GuiOpaque(group); }

// Hidden text gives an empty string, so stale words left in a switched-off label are not printed.
std::string Shown(const Vantor::Ref<GUIText>& text) {
    return Visible(text.get()) ? PlayLeaderboard::Text(text->Text()) : std::string();
}

// "+100 [Coins] +1 [Tickets]": the amounts that are not zero.
std::string Amounts(const Quorvik::Engine::CostValue& cost) {
    std::string line;
    // Zero amounts are skipped, so 100 Coins with 0 Tickets reads "+100 [Coins]" and a cost of
    // nothing gives an empty string.
    for (const auto& money : cost.Values())
        if (!money.IsEmpty() && money.Precision() != 0)
            line += (line.empty() ? "+" : " +") + std::to_string(money.Precision()) + " [" + money.Currency()->Type() + "]";
    return line;
}

void DrawRow(const GUIRacePlayerItem& row, std::ostream& out) {
    // The place is read from which icon is on: the icon at index 2 means place 3. If several are
    // on the last one counts, and 0 means none is.
    int32_t place = 0;
    for (std::size_t i = 0; i < row.iconsPlace.size(); ++i)
        if (Visible(row.iconsPlace[i].get())) place = static_cast<int32_t>(i) + 1;
    // A row carries two name labels, and the player's own being visible is what marks the row as
    // the player's.
    const bool player = Visible(row.textNamePlayer.get());
    out << (player ? "> " : "  ") << place << "  " << (player ? Shown(row.textNamePlayer) : Shown(row.textNameBot)) << "  "
        << Shown(row.textProgress);
    if (Visible(row.carLose.get())) out << "  out";
    out << "\n";
}

void DrawPopup(GUIPopupRace& popup, std::ostream& out) {
    // The join page and the progress page are told apart by their canvas groups. The join page is
    // tested first and ends the drawing, so racers and gifts appear for a running or finished race
    // only.
    if (Opaque(popup.contentAvailable.get())) {
        out << "Race  join\n";
        if (Visible(popup.buttonJoinContentFree.get())) out << "Join free\n";
        else if (Visible(popup.buttonBuyContentCost.get())) out << "Join " << Shown(popup.textBuyCost) << "\n";
        return;
    }
    if (!Opaque(popup.contentProgress.get())) return;
    if (Visible(popup.contentProgressActive.get())) out << "Race  " << Shown(popup.textTimer) << "\n";
    else if (Visible(popup.contentProgressWin.get())) out << "Race over  won\n";
    else if (Visible(popup.contentProgressLose.get())) out << "Race over  lost\n";
    for (const auto& held : popup.guiPlayers)
        if (const GUIRacePlayerItem* row = held.get(); Visible(row)) DrawRow(*row, out);
    int32_t number = 0;
    for (const auto& held : popup.giftsItems) {
        // Counted before the skip below, so a number stays tied to its slot: with the first gift
        // empty, the second still prints as "gift 2".
        ++number;
        GUIGiftRace* gift = held.get();
        if (!Visible(gift) || gift->Value().IsEmpty()) continue;
        const Quorvik::Engine::GUIAnimator* animator = gift->animator.get();
        // Glowing wins over the animator's state. A gift that does not glow is "live" while its
        // animator is enabled, and "off" when it is disabled or missing.
        const char* look = gift->Glows() ? "glow" : animator != nullptr && animator->enabled() ? "live" : "off";
        out << "gift " << number << "  " << Amounts(gift->Value()) << "  " << look << "\n";
    }
}

void DrawPanels(Vantor::Component* view, std::ostream& out) {
    if (view == nullptr) return;
    for (GUIElementRace* panel : view->sceneObject()->GetComponentsInChildren<GUIElementRace>(false)) {
        // A panel can be present while its root is switched off, and then it gets no heading
        // either.
        if (!Visible(panel->root.get())) continue;
        out << "Race panel\n";
        for (const auto& held : panel->guiPlayers)
            if (const GUIRacePlayerItem* row = held.get(); Visible(row)) DrawRow(*row, out);
    }
}

GUIFeatureRaceButton* Button() {
    Quorvik::Engine::GUIHud* hud = nullptr;
    if (!Quorvik::Engine::GUIHud::Active(hud) || hud == nullptr) return nullptr;
    // The loop returns on its first pass: it is a short way to take the first button found, or
    // fall through to null. Draw checks its visibility afterwards.
    for (GUIFeatureRaceButton* button : hud->sceneObject()->GetComponentsInChildren<GUIFeatureRaceButton>(true)) return button;
    return nullptr;
}

}  // namespace

void PlayRace::Draw(std::ostream& out) {
    Quorvik::Engine::GUIPopup* popup = nullptr;
    if (Quorvik::Engine::GUIPopup::Active(popup) && popup != nullptr && popup->IsOpen()) {
        if (auto* race = dynamic_cast<GUIPopupRace*>(popup)) DrawPopup(*race, out);
        // Run for the race popup as well, after its own page, so a panel placed inside it would
        // also be drawn.
        DrawPanels(popup, out);
    }
    Quorvik::Engine::GUIScreen* screen = nullptr;
    if (Quorvik::Engine::GUIScreen::Active(screen) && screen != nullptr && screen->IsOpen()) DrawPanels(screen, out);
    if (const GUIFeatureRaceButton* button = Button(); Visible(button) && Visible(button->contentTimer.get()))
        out << "Race button  " << Shown(button->textTimer) << "\n";
}

void PlayRace::Register() { PlayVerbs::AddDrawer(Draw); }

}  // namespace Trevalo
