// Fields held above the model. The model knows nothing of the layers above
// it: a layer that keeps pointers to fields between calls (the review's
// findings, the shell's list of related fields) registers what holds them.
// The model keeps the copies those fields belong to while they are held,
// and has each holder forget its fields when the returns are built again
// or torn down.
#pragma once

#include <functional>

namespace t1 {

class FieldData;

class FieldHolder {
public:
    virtual ~FieldHolder() = default;
    // Every field held, in the holder's order.
    virtual void forEachField(const std::function<void(const FieldData*)>& visit) const = 0;
    // The returns are built again or torn down: the fields are gone.
    virtual void forgetFields() = 0;
};

// Registers a holder (once; a nullptr is ignored). The caller keeps it
// alive until it removes it.
void addFieldHolder(FieldHolder* holder);
void removeFieldHolder(FieldHolder* holder);

// Every field of every holder registered, holder by holder.
void forEachHeldField(const std::function<void(const FieldData*)>& visit);
// Has every holder registered forget its fields.
void forgetHeldFields();

} // namespace t1
