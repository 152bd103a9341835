/*
 * Passes launch and update down a user tree, child nodes before leaf lists, and moves the node's
 * record in and out as clones.
 */
#include "Runtime/Engine/Profile/User.h"

namespace Quorvik::Engine {

void User::Launch(DateTime date) {
    for (const auto& node : nodes)
        if (node) node->Launch(date);
    for (const auto& leaf : leafs)
        if (leaf) leaf->Launch(date);
}

void User::Update(DateTime date, TimeSpan delta, bool offline) {
    for (const auto& node : nodes)
        if (node) node->Update(date, delta, offline);
    for (const auto& leaf : leafs)
        if (leaf) leaf->Update(date, delta, offline);
}

void User::ReadJson(const std::string& json) {
    if (!buffer) {
        data.reset();
        return;
    }
    buffer->ReadData(json);
    // The clone keeps the record apart from the buffer, so the next read into the buffer does not
    // change a record already taken.
    data = buffer->Clone();
}

std::string User::WriteJson() {
    Record copy = data ? data->Clone() : nullptr;
    return copy ? copy->WriteData() : std::string();
}

void User::ReadData(const Record& temp) { data = temp ? temp->Clone() : nullptr; }

User::Record User::WriteData() { return data ? data->Clone() : nullptr; }

}  // namespace Quorvik::Engine
