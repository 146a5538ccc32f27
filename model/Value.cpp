/*
 * Converts a Value to a number or a text on reading, by its kind, leaving what it holds unchanged.
 */
#include "model/Value.h"

#include "model/Numbers.h"

namespace t1 {

double Value::num() const {
    switch (kind_) {
    case Kind::Number: return n_;
    case Kind::Text: return numberOf(s_);
    default: return 0;
    }
}

std::string Value::str() const {
    switch (kind_) {
    case Kind::Number: return numberText(n_);
    case Kind::Text: return s_;
    default: return {};
    }
}

} // namespace t1
