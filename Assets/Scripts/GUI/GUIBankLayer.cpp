/*
 * Presents granted rewards as chains of popups driven by callbacks. A money gift opens the gift
 * box, whose transit raises a covering layer; under that cover the box hides and the reward popup
 * is shown with the confirmation step. A vehicle reward looks the vehicle up in the garage and
 * hands it to the meet-vehicle popup. When a needed popup is not registered, or the vehicle is not
 * found, a warning is logged and the caller's callback runs at once, so a waiting sequence can go
 * on.
 */
#include "Assets/Scripts/GUI/GUIBankLayer.h"

#include <memory>
#include <string>
#include <utility>

#include "Assets/Scripts/GUI/GUIPopupMeetVehicle.h"
#include "Assets/Scripts/GUI/GUIPopupOpenGift.h"
#include "Assets/Scripts/GUI/GUIPopupRewardMoney.h"
#include "Assets/Scripts/GUI/GUITransitPopupLayer.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/GUI/GUIPopup.h"

using namespace Quorvik::Engine;

namespace {

using Action = GUIBankLayer::Action;

void Warn(const std::string& message) {
    if (auto* log = Dev::Log()) log->Warning("GUIBankLayer", message);
}

// A show the popup protocol turned down (another popup took the slot) still answers the caller.
void Refused(const Action& callback) {
    Warn("Check logic, the presentation's popup was not shown");
    if (callback) callback();
}

template <class T>
bool Registered() {
    // Asks the popup registry whether this type can be resolved, so callers can take their
    // fallback before trying to show it.
    return GUIPopup::GamePopups().Resolve<T>() != nullptr;
}

// The meet-vehicle popup learns its vehicle through Prepare where it has one.
template <class Popup, class Vehicle>
void PrepareMeet(Popup* popup, const std::shared_ptr<Vehicle>& vehicle) {
    // The first accepted form wins at compile time: shared pointer, then raw pointer, then
    // reference. A popup type taking none of them compiles too, and is simply not prepared.
    if constexpr (requires { popup->Prepare(vehicle); })
        popup->Prepare(vehicle);
    else if constexpr (requires { popup->Prepare(vehicle.get()); })
        popup->Prepare(vehicle.get());
    else if constexpr (requires { popup->Prepare(*vehicle); })
        popup->Prepare(*vehicle);
}

// Step 7's transit: the caller hears the confirmation first, then the popup finishes.
GUIPopupRewardMoney::Transit Confirm(Action callback) {
    return [callback](Action finish) {
        if (callback) callback();
        if (finish) finish();
    };
}

// Step 4's transit: under the cover the gift box hides and the reward cards show.
GUIPopupOpenGift::Transit Open(const CostValue& cost, Action callback) {
    // Cost and callback are captured by value because the returned function runs later, after the
    // call that built it has ended.
    return [cost, callback](Action hide) {
        GUILayer::Show<GUITransitPopupLayer>([cost, callback, hide] {
            // The gift box is hidden before the reward popup is requested, and only once the
            // cover's show callback runs.
            if (hide) hide();
            if (!Registered<GUIPopupRewardMoney>()) {
                Warn("Check logic, no reward popup: the gift is confirmed at once");
                if (callback) callback();
                // This path shows no popup whose callback could lift the cover, so it has to be
                // hidden here.
                GUILayer::Hide<GUITransitPopupLayer>();
                return;
            }
            GUIPopup::Show<GUIPopupRewardMoney>(
                [cost, callback](GUIPopupRewardMoney* popup) {
                    if (popup != nullptr) popup->Prepare(cost, Confirm(callback));
                },
                [callback](GUIPopupRewardMoney* shown) {
                    // A null popup means the show was turned down; the caller is answered, and the
                    // cover is then lifted in both outcomes.
                    if (shown == nullptr) Refused(callback);
                    GUILayer::Hide<GUITransitPopupLayer>();
                });
        });
    };
}

}  // namespace

void GUIBankLayer::PopupGiftMoney(const CostValue& cost, Action prepared, Action callback) {
    if (!Registered<GUIPopupOpenGift>()) {
        Warn("Check logic, no gift popup: the gift is confirmed at once");
        // The fallback keeps the normal order, preparation before confirmation, for callers that
        // rely on both steps.
        if (prepared) prepared();
        if (callback) callback();
        return;
    }
    GUIPopup::Show<GUIPopupOpenGift>(
        [cost, prepared = std::move(prepared), callback = std::move(callback)](GUIPopupOpenGift* popup) {
            if (prepared) prepared();
            if (popup != nullptr) popup->AddTransit(Open(cost, callback));
        },
        [callback](GUIPopupOpenGift* shown) {
            if (shown == nullptr) Refused(callback);
        });
}

void GUIBankLayer::PopupRewardVehicle(VehicleType vehicleType, Action prepare, Action callback) {
    ProfileGarage* garage = ::ProfileManager::Segment<ProfileGarage>();
    std::shared_ptr<ProfileGarageVehicle> vehicle;
    if (garage != nullptr)
        for (const auto& item : garage->Vehicles())
            if (item != nullptr && item->Type() == vehicleType) {
                // The first garage entry of the type is taken. The shared pointer is later
                // captured by the popup's prepare step, which keeps the vehicle alive until then.
                vehicle = item;
                break;
            }
    if (vehicle == nullptr || !Registered<GUIPopupMeetVehicle>()) {
        // The callers wait for the callback to go on with their sequence.
        const char* missing = garage == nullptr ? "no garage" : (vehicle == nullptr ? "no vehicle" : "no popup");
        // The reason names the first thing lacking: with a garage but no matching entry it reads
        // "no vehicle", and "no popup" appears only when both were found. The prepare action is
        // not run on this path.
        Warn(std::string("Check logic, no vehicle to present: ") + missing);
        if (callback) callback();
        return;
    }
    GUIPopup::Show<GUIPopupMeetVehicle>(
        [vehicle, prepare = std::move(prepare), callback = std::move(callback)](GUIPopupMeetVehicle* popup) {
            if (popup == nullptr) return;
            PrepareMeet(popup, vehicle);
            popup->OnShow(prepare);
            popup->OnHide(callback);
        },
        [callback](GUIPopupMeetVehicle* shown) {
            if (shown == nullptr) Refused(callback);
        });
}
