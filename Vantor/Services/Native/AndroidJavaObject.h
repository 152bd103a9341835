#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Vantor/Services/Native/AndroidJavaClass.h"

namespace Vantor {

// The engine's Java player class, whose static field "currentActivity" is the running activity
// (registered where a platform side exists).
inline constexpr const char* JavaPlayerClass = "com.vantor.player.VantorPlayer";

// The platform side of one object: its instance methods, called by name.
class JavaInstance {
public:
    virtual ~JavaInstance() = default;
    virtual JavaResult Call(const std::string& method, const std::vector<JavaArg>& args) = 0;
    // The program let go of its reference.
    virtual void Release() {}
};

// A platform object made by class name with constructor arguments, whose instance methods are
// called by name until it is released. Classes exist only where something registered their
// constructor (the native fakes); an object of an unknown class, or one whose constructor
// raised, is not Valid and every call on it fails. Release is idempotent and also happens on
// destruction. Thread-safe.
class AndroidJavaObject {
public:
    using Constructor = std::function<std::shared_ptr<JavaInstance>(const std::vector<JavaArg>& args)>;

    AndroidJavaObject(const std::string& className, const std::vector<JavaArg>& args);
    // An object the platform handed back from a call.
    AndroidJavaObject(std::string className, std::shared_ptr<JavaInstance> instance);
    ~AndroidJavaObject();
    AndroidJavaObject(const AndroidJavaObject&) = delete;
    AndroidJavaObject& operator=(const AndroidJavaObject&) = delete;

    bool Valid() const;
    const std::string& ClassName() const { return className; }
    // Why the object is not valid ("java.lang.ClassNotFoundException: …"); empty when it is.
    const std::string& Error() const { return error; }
    JavaResult Call(const std::string& method, const std::vector<JavaArg>& args = {}) const;
    void Dispose();
    // The platform side, for fakes that get an object as an argument; null once released.
    std::shared_ptr<JavaInstance> Instance() const;

    static void RegisterClass(const std::string& className, Constructor constructor);
    static void UnregisterClass(const std::string& className);
    // Objects made or handed back and not yet released (tests check that nothing leaks).
    static int32_t Live();

private:
    std::string className;
    std::string error;
    std::shared_ptr<JavaInstance> instance;
};

}  // namespace Vantor
