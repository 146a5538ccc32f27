// What the model tells the document above it, and asks of it. The model
// knows nothing of the document: the document installs a listener, and
// without one nothing is told and nothing is asked.
#pragma once

#include <string>

namespace t1 {

class FormData;

class ModelListener {
public:
    virtual ~ModelListener() = default;
    // A change the user has not saved yet (a whole-return recalculation or
    // a copy taken out).
    virtual void returnChanged() {}
    // A copy just created or switched on (a filed return marks it added).
    virtual void copyAdded(FormData& /*copy*/) {}
    // A copy about to be deleted (a filed return keeps a record of it).
    virtual void copyDeleting(FormData& /*copy*/) {}
};

// Installs the listener (nullptr: none). The caller keeps it alive.
void setModelListener(ModelListener* listener);
// The installed listener, or one that does nothing.
ModelListener& modelListener();

} // namespace t1
