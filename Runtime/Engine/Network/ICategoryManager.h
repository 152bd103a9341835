#pragma once

#include <functional>
#include <string>

namespace Quorvik::Engine {

// The player-category facade; no manager of this system serves it.
class ICategoryManager {
public:
    static constexpr const char* Name = "ICategoryManager";

    using Callback = std::function<void(const std::string& category)>;

    class IInterface {
    public:
        virtual ~IInterface() = default;
        virtual void Category(Callback callback) = 0;
        virtual void Category(const std::string& category) = 0;
    };

    // Without a manager the callback gets empty text and setting does nothing.
    static void Category(Callback callback);
    static void Category(const std::string& category);
};

}  // namespace Quorvik::Engine
