#pragma once

#include <functional>
#include <string>

#include "Runtime/Engine/Dev/Facade/IDevMenu.h"

namespace Quorvik::Engine {

// What a registered page builder sees: it names its pages and hands over their builders.
class IDevDebug {
public:
    virtual ~IDevDebug() = default;

    // Registers a page builder under a page name; several builders may share one page.
    virtual void Menu(const std::string& group, std::function<void(IDevMenu&)> callback) = 0;
};

}  // namespace Quorvik::Engine
