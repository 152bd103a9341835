/*
 * Keeps a rich text in step with a plain value or a language key, through a cached copy of the
 * shown string. Text and Locale set or clear the key and then go through Value, which writes the
 * mesh and raises OnChange. One subscription follows language changes from awake until Drop;
 * another follows mesh rebuilds and repeats the stored vertex colouring, and it is removed on
 * disable.
 */
#include "Runtime/Engine/GUI/GUIText.h"

#include "Runtime/Engine/GUI/GUITextExtension.h"
#include "Runtime/Engine/Locale/LocaleGlobal.h"
#include "Runtime/Engine/Locale/LocaleTable.h"

namespace Quorvik::Engine {

// The cached string, the colour override and the event handles are left out: a copy reads its text
// again and subscribes for itself, and the handles stay with the source.
GUIText::GUIText(const GUIText& other)
    : GUIBehaviour(other),
      localeOnAwake(other.localeOnAwake),
      textMesh(other.textMesh),
      locale(other.locale) {}

// Drop also runs from OnLifecycleDestroy; it resets what it removes, so the second run finds
// nothing to do.
GUIText::~GUIText() { Drop(); }

Vantor::Event<GUIText*>& GUIText::OnChange() {
    static Vantor::Event<GUIText*> event;
    return event;
}

void GUIText::OnEditorBeforeSerialize() {
    GUIBehaviour::OnEditorBeforeSerialize();
    if (textMesh.get() == nullptr) textMesh = GetComponent<Vantor::RichText>();
}

Vantor::RichText* GUIText::TextMesh() { return OwnComponent(textMesh); }

GUIBehaviour::Event GUIText::OnLifecycleAwake() {
    const Event flags = GUIBehaviour::OnLifecycleAwake();
    // A second awake must not add another language listener, since only one handle is kept for
    // removal.
    if (!languageHandle.Valid()) {
        Vantor::Ref<GUIText> self(this);
        languageHandle = LocaleGlobal::OnLanguageChanged.Add([self] {
            if (GUIText* text = self.get(); text != nullptr && !text->locale.empty()) text->Locale(text->locale);
        });
    }
    return flags;
}

void GUIText::OnLifecycleDestroy() {
    GUIBehaviour::OnLifecycleDestroy();
    Drop();
}

void GUIText::Drop() {
    if (languageHandle.Valid()) LocaleGlobal::OnLanguageChanged.Remove(languageHandle);
    languageHandle = {};
    if (auto* source = subscribed.get()) source->OnRebuild().Remove(rebuildHandle);
    subscribed.reset();
    rebuildHandle = {};
}

void GUIText::OnLifecycleStart() {
    GUIBehaviour::OnLifecycleStart();
    if (localeOnAwake) Locale(locale);
}

void GUIText::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    Resubscribe();
    if (refresh && vertexCallback) vertexCallback();
}

void GUIText::OnLifecycleDisable(bool refresh) {
    GUIBehaviour::OnLifecycleDisable(refresh);
    // Clearing the subscribed mesh matters as much as removing the handler: Resubscribe returns
    // early for a mesh it believes it already follows, so the next enable would otherwise hear no
    // rebuilds.
    if (auto* source = subscribed.get()) source->OnRebuild().Remove(rebuildHandle);
    subscribed.reset();
    rebuildHandle = {};
    if (refresh && vertexCallback) vertexCallback();
}

// Regenerations reach the override only while the element is enabled.
void GUIText::Resubscribe() {
    Vantor::RichText* target = TextMesh();
    // Repeated calls for the same mesh add nothing; a different mesh moves the subscription over.
    if (target == nullptr || subscribed.get() == target) return;
    if (auto* source = subscribed.get()) source->OnRebuild().Remove(rebuildHandle);
    Vantor::Ref<GUIText> self(this);
    rebuildHandle = target->OnRebuild().Add([self] {
        if (GUIText* element = self.get()) element->Regenerated();
    });
    subscribed = target;
}

void GUIText::Regenerated() {
    if (vertexCallback && isActiveAndEnabled()) vertexCallback();
}

const std::string& GUIText::Value() {
    // An empty string is a valid text, so a separate flag tells whether the mesh has been read.
    if (!textCached) {
        Vantor::RichText* mesh = TextMesh();
        textValue = mesh != nullptr ? mesh->text() : std::string();
        textCached = true;
    }
    return textValue;
}

void GUIText::Value(const std::string& value) {
    // The cache is filled before the event is raised, so a listener that calls Value() gets the
    // new text. A mesh that already shows the value is neither written nor announced.
    textValue = value;
    textCached = true;
    Vantor::RichText* mesh = TextMesh();
    if (mesh == nullptr || mesh->text() == value) return;
    mesh->SetText(value);
    OnChange().Raise(this);
}

void GUIText::Text(const std::string& value) {
    // The key goes even when the text stays the same; otherwise the next language change would
    // replace the plain text.
    locale.clear();
    if (value != Value()) Value(value);
}

void GUIText::Locale(const std::string& key) {
    // The language handler and OnLifecycleStart pass this very string as the key; assigning it to
    // itself leaves it intact.
    locale = key;
    const std::string& resolved = LocaleGlobal::Table()[key];
    if (resolved != Value()) Value(resolved);
}

Vantor::Color GUIText::FontColor() const {
    Vantor::RichText* mesh = const_cast<GUIText*>(this)->TextMesh();
    // Without a mesh the answer is fully transparent black.
    return mesh != nullptr ? mesh->color() : Vantor::Color(0.0f, 0.0f, 0.0f, 0.0f);
}

void GUIText::FontColor(Vantor::Color color) {
    if (Vantor::RichText* mesh = TextMesh()) mesh->SetColor(color);
}

void GUIText::VertexColor(Vantor::Color color, ElementType type) {
    Vantor::Ref<GUIText> self(this);
    switch (type) {
        case ElementType::Any:
            vertexCallback = [self, color] {
                if (GUIText* text = self.get()) GUITextExtension::ExtVertexColor(text->TextMesh(), color);
            };
            break;
        case ElementType::Character:
        case ElementType::Sprite: {
            const auto kind = type == ElementType::Character ? Vantor::RichText::Element::Character
                                                             : Vantor::RichText::Element::Sprite;
            vertexCallback = [self, color, kind] {
                if (GUIText* text = self.get()) GUITextExtension::ExtVertexColor(text->TextMesh(), color, kind);
            };
            break;
        }
        case ElementType::None:
            vertexCallback = nullptr;
            // Leaves before the call below the switch, because calling an empty std::function
            // throws.
            return;
        default:
            return;
    }
    // Components built in code may colour before the element awoke: follow regenerations now.
    Resubscribe();
    // Called directly, so the first colouring also happens on a disabled element, unlike the
    // repeats in Regenerated.
    vertexCallback();
}

}  // namespace Quorvik::Engine
