#pragma once

#include <string>

#include "Vantor/Services/Native/AndroidJavaClass.h"

namespace Quorvik::Engine {

// The handle on the native plugin's platform class, with the names of its static entries.
class NativePluginJavaClass {
public:
    explicit NativePluginJavaClass(const std::string& className) : nativeClass(className) {}

    // False when the platform has no class of that name.
    bool Valid() const { return nativeClass.Valid(); }
    Vantor::JavaResult CallStatic(const std::string& method, const std::vector<Vantor::JavaArg>& args) const {
        return nativeClass.CallStatic(method, args);
    }

    const std::string sharpToJavaLaunch = "SharpToJavaLaunch";
    const std::string sharpToJavaExistName = "SharpToJavaExist";
    const std::string sharpToJavaSendName = "SharpToJavaSend";

private:
    Vantor::AndroidJavaClass nativeClass;
};

}  // namespace Quorvik::Engine
