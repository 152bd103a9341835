/*
 * Creates platform objects through constructors registered by class name, forwards calls to them
 * and releases each one once. A failed creation leaves an object without an instance whose calls
 * return the stored error. One lock guards the constructor table and another the instances;
 * neither is held while a constructor, Call or Release runs, so those may use this code again.
 */
#include "Vantor/Services/Native/AndroidJavaObject.h"

#include <atomic>
#include <map>
#include <mutex>

namespace Vantor {
namespace {

struct Registry {
    std::mutex lock;
    std::map<std::string, std::shared_ptr<const AndroidJavaObject::Constructor>> classes;
};

Registry& Shared() {
    static Registry registry;
    return registry;
}

// Counts objects that hold an instance: raised once on successful creation, lowered by the Dispose
// that takes the instance away.
std::atomic<int32_t> live{0};
// Guards `instance` of every object: release may race a call from a platform thread.
std::mutex objectLock;

}  // namespace

AndroidJavaObject::AndroidJavaObject(const std::string& className, const std::vector<JavaArg>& args)
    : className(className) {
    std::shared_ptr<const Constructor> constructor;
    {
        auto& r = Shared();
        std::lock_guard guard(r.lock);
        auto found = r.classes.find(className);
        if (found != r.classes.end()) constructor = found->second;
    }
    if (!constructor) {
        error = "java.lang.ClassNotFoundException: " + className;
        return;
    }
    try {
        instance = (*constructor)(args);
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown platform failure";
    }
    if (!instance) {
        // A constructor that returns null without throwing is reported as having no match for the
        // arguments; a thrown error's text is kept.
        if (error.empty()) error = "java.lang.NoSuchMethodError: <init> of " + className;
        return;
    }
    ++live;
}

AndroidJavaObject::AndroidJavaObject(std::string className, std::shared_ptr<JavaInstance> made)
    : className(std::move(className)), instance(std::move(made)) {
    if (instance) ++live;
    else error = "java.lang.NullPointerException";
}

AndroidJavaObject::~AndroidJavaObject() { Dispose(); }

bool AndroidJavaObject::Valid() const {
    std::lock_guard guard(objectLock);
    return instance != nullptr;
}

std::shared_ptr<JavaInstance> AndroidJavaObject::Instance() const {
    std::lock_guard guard(objectLock);
    return instance;
}

JavaResult AndroidJavaObject::Call(const std::string& method, const std::vector<JavaArg>& args) const {
    // This local reference keeps the instance alive through the call, even if another thread
    // disposes the object meanwhile.
    std::shared_ptr<JavaInstance> target = Instance();
    if (!target) return JavaResult::Fail(error.empty() ? "java.lang.IllegalStateException: released object" : error);
    try {
        return target->Call(method, args);
    } catch (const std::exception& e) {
        return JavaResult::Fail(e.what());
    } catch (...) {
        return JavaResult::Fail("unknown platform failure");
    }
}

void AndroidJavaObject::Dispose() {
    std::shared_ptr<JavaInstance> released;
    {
        std::lock_guard guard(objectLock);
        // Moving the instance out under the lock lets just one caller release it. A second
        // Dispose, or the destructor after an explicit one, finds null and stops.
        released = std::move(instance);
        instance.reset();
    }
    if (!released) return;
    --live;
    released->Release();
}

void AndroidJavaObject::RegisterClass(const std::string& className, Constructor constructor) {
    auto& r = Shared();
    std::lock_guard guard(r.lock);
    if (!constructor) {
        r.classes.erase(className);
        return;
    }
    r.classes[className] = std::make_shared<const Constructor>(std::move(constructor));
}

void AndroidJavaObject::UnregisterClass(const std::string& className) {
    auto& r = Shared();
    std::lock_guard guard(r.lock);
    r.classes.erase(className);
}

int32_t AndroidJavaObject::Live() { return live.load(); }

}  // namespace Vantor
