/*
 * Compares the hints the profile layer shows now with those held from the last look, by pointer,
 * and writes a line for each newcomer. One static list is the only state between looks.
 */
#include "App/Trevalo/PlayAlerts.h"

#include <algorithm>
#include <vector>

#include "App/Trevalo/PlayInterface.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Runtime/Engine/Effects/EffectHintSystem.h"
#include "Runtime/Engine/Effects/EffectHintText.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::EffectHintText;

// The hints on show at the last look: a hint is told when it first appears among them.
std::vector<Vantor::Ref<EffectHintText>>& Seen() {
    static std::vector<Vantor::Ref<EffectHintText>> seen;
    return seen;
}

}  // namespace

void PlayAlerts::Take(std::ostream& out) {
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    auto* alerts = flow != nullptr ? flow->messageAlert.get() : nullptr;
    if (alerts == nullptr) return;
    auto& seen = Seen();
    for (const auto& hint : alerts->showHints) {
        EffectHintText* shown = hint.get();
        if (shown == nullptr) continue;
        const bool known = std::any_of(seen.begin(), seen.end(), [shown](const auto& entry) { return entry.get() == shown; });
        if (!known) out << "Alert: " << PlayInterface::Plain(shown->Text()) << "\n";
    }
    // Replacing the list instead of appending drops hints that have left, so one that comes back
    // after a look without it is told again.
    seen = alerts->showHints;
}

void PlayAlerts::Reset() { Seen().clear(); }

}  // namespace Trevalo
