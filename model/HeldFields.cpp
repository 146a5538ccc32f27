#include "model/HeldFields.h"

#include <algorithm>
#include <vector>

namespace t1 {

namespace {
// Holders register as their layers start, which may be before this file's
// own statics are made, and may leave after they are gone: the list is made
// on first use and lasts the whole run.
std::vector<FieldHolder*>& holders() {
    static auto* list = new std::vector<FieldHolder*>;
    return *list;
}
} // namespace

void addFieldHolder(FieldHolder* holder) {
    if (!holder) return;
    auto& list = holders();
    if (std::find(list.begin(), list.end(), holder) == list.end()) list.push_back(holder);
}

void removeFieldHolder(FieldHolder* holder) { std::erase(holders(), holder); }

void forEachHeldField(const std::function<void(const FieldData*)>& visit) {
    for (const FieldHolder* holder : holders()) holder->forEachField(visit);
}

void forgetHeldFields() {
    for (FieldHolder* holder : holders()) holder->forgetFields();
}

} // namespace t1
