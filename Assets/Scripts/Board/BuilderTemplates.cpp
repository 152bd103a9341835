#include <map>

#include "Assets/Scripts/Board/Element.h"
#include "Assets/Scripts/Board/Environment.h"
#include "Assets/Scripts/Board/LevelTile.h"
#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Runtime/Engine/Pools/IPool.h"

// The builder's reads of the board's element and ground templates and its tile grid, defined
// beside the board that holds them; the settings stand below the board.

using namespace Quorvik::Engine;

bool BuilderSettings::TryTemplateElement(ElementType type, Quorvik::Engine::BuilderElement*& builder) {
    auto cached = TemplateElements.find(type);
    if (cached != TemplateElements.end() && cached->second) {
        builder = cached->second.get();
        return true;
    }
    builder = nullptr;
    ::Element* element = nullptr;
    if (!IPool::Global().TryTemplate<::Element>([type](::Element* e) { return e->IsTemplateFor(type); }, element))
        return false;
    builder = element->GetComponent<Quorvik::Engine::BuilderElement>();
    if (builder == nullptr) return false;
    TemplateElements[type] = Vantor::Ref<Quorvik::Engine::BuilderElement>(builder);
    return true;
}

bool BuilderSettings::TryExtraEnvironment() {
    // Until the ground template is found the extra bit stays off and the search is repeated on
    // the next build.
    if (extraEnvironment < 0) {
        ::Environment* environment = nullptr;
        if (IPool::Global().TryTemplate<::Environment>(nullptr, environment))
            extraEnvironment = environment->ExtraMask() ? 1 : 0;
    }
    return extraEnvironment > 0;
}

Grid2D<LevelTile> BuilderSettings::LevelGrid(const Plane2D& plane, Vantor::Vector2Int size, Vantor::Vector2Int offset) {
    return Grid2D<LevelTile>(size, offset, plane, Field2D::None);
}
