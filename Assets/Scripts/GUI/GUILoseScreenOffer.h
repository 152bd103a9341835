#pragma once

#include <memory>
#include <vector>

#include "Assets/Scripts/GUI/GUIShopOfferBundle.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

class ProfileStoreOfferBundle;

// The bundle offer embedded in a defeat popup: the lose-screen bundle, or the quick-start pack
// once that one was bought. Only a bought lose-screen bundle raises the event.
class GUILoseScreenOffer : public Quorvik::Engine::GUIBehaviour {
public:
    GUILoseScreenOffer() = default;
    GUILoseScreenOffer(const GUILoseScreenOffer& other)
        : GUIBehaviour(other), root(other.root), guiOfferBundles(other.guiOfferBundles) {}
    ~GUILoseScreenOffer() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILoseScreenOffer>(*this); }

    Vantor::Ref<Vantor::RectTransform> root;
    // One view per bundle type; the one of the shown bundle is set up and shown.
    std::vector<Vantor::Ref<GUIShopOfferBundle>> guiOfferBundles;
    Vantor::Event<> OnLoseScreenOfferBought;

    void Setup();
    // The bundle shown by the last Setup, or null.
    ProfileStoreOfferBundle* Bundle() const { return bundle.get(); }

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    std::shared_ptr<ProfileStoreOfferBundle> bundle;
    Vantor::EventHandle completeHandle;
};
