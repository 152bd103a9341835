#include "Vantor/Core/Scene.h"

#include "Vantor/Core/SceneManager.h"

namespace Vantor {

// The scene table's layout is private to the manager; these read it through its accessors.
bool Scene::IsValid() const { return SceneManager::Data(handle_) != nullptr; }

}  // namespace Vantor
