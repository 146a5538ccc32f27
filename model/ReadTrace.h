// Reads a calculation makes, told to an observer: the tracing test installs
// one and checks every read against the links the reader declared. Nothing
// is told while no observer is installed.
#pragma once

#include <string_view>

namespace t1 {

class FieldData;

class ReadObserver {
public:
    virtual ~ReadObserver() = default;
    // `reader` is the field being calculated; `form` is empty for its own copy.
    virtual void read(FieldData& reader, std::string_view form, std::string_view name) = 0;
};

inline ReadObserver*& readObserver() {
    static ReadObserver* o = nullptr;
    return o;
}

// Called by the accessors with the field being calculated (nullptr outside a calculation).
inline void traceRead(FieldData* reader, std::string_view name, std::string_view form) {
    if (ReadObserver* o = readObserver(); o && reader) o->read(*reader, form, name);
}

} // namespace t1
