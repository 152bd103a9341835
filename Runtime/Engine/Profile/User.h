#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Runtime/Engine/Profile/Data.h"
#include "Runtime/Engine/Values/TimeSpan.h"

namespace Quorvik::Engine {

// The launch and update passes a leaf list hands on to each of its users.
class UserLeaf {
public:
    virtual ~UserLeaf() = default;
    virtual void Launch(DateTime date) = 0;
    virtual void Update(DateTime date, TimeSpan delta, bool offline) = 0;
};

// A list of users of one kind, with the factory that makes a new one.
template <typename T>
class UserList : public UserLeaf {
public:
    std::vector<std::shared_ptr<T>> list;
    std::function<std::shared_ptr<T>()> construct;

    void Launch(DateTime date) override {
        for (const auto& user : list)
            if (user) user->Launch(date);
    }
    void Update(DateTime date, TimeSpan delta, bool offline) override {
        for (const auto& user : list)
            if (user) user->Update(date, delta, offline);
    }
};

// A node of a user tree holding one record. Launch and update pass to the child nodes, then
// to every user of every leaf list.
class User {
public:
    using Record = std::shared_ptr<Engine::Data>;

    Record data;    // the current record
    Record buffer;  // what JSON text is read into
    std::vector<std::shared_ptr<User>> nodes;
    std::vector<std::shared_ptr<UserLeaf>> leafs;
    std::vector<std::shared_ptr<void>> thirds;
    User* root = nullptr;

    virtual ~User() = default;

    virtual void Launch(DateTime date);
    virtual void Update(DateTime date, TimeSpan delta, bool offline);
    // Without a buffer the node is left without a record.
    virtual void ReadJson(const std::string& json);
    // Empty text when no record is produced.
    virtual std::string WriteJson();
    // Keeps a copy (none stays none).
    virtual void ReadData(const Record& temp);
    virtual Record WriteData();

    template <typename T>
    T* Data() const {
        return data ? dynamic_cast<T*>(data.get()) : nullptr;
    }
    // This node, its root, the root's root, ...: the first that is a T.
    template <typename T>
    bool TryRoot(T*& value) {
        for (User* node = this; node != nullptr; node = node->root)
            if ((value = dynamic_cast<T*>(node)) != nullptr) return true;
        value = nullptr;
        return false;
    }
    // This node, then its direct child nodes in order.
    template <typename T>
    bool TryNode(T*& value) {
        if ((value = dynamic_cast<T*>(this)) != nullptr) return true;
        for (const auto& node : nodes)
            if (node && (value = dynamic_cast<T*>(node.get())) != nullptr) return true;
        value = nullptr;
        return false;
    }
    template <typename T>
    bool TryAs(T*& value) {
        if ((value = dynamic_cast<T*>(this)) != nullptr) return true;
        return TryRoot(value) || TryNode(value);
    }
    template <typename T>
    T* As() {
        T* value = nullptr;
        TryAs(value);
        return value;
    }
};

}  // namespace Quorvik::Engine
