// What a field answers when read: a number, a text, or nothing (a missing
// field). Numeric field types answer their number, text types their text.
#pragma once

#include <string>
#include <utility>

namespace t1 {

class Value {
public:
    enum class Kind : unsigned char { Null, Number, Text };

    Value() = default;
    static Value number(double n) { Value v; v.kind_ = Kind::Number; v.n_ = n; return v; }
    static Value text(std::string s) { Value v; v.kind_ = Kind::Text; v.s_ = std::move(s); return v; }

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }

    // The value as a number: a text gives its leading number, nothing gives 0.
    double num() const;
    // The value as a text: a number gives its short text, nothing gives "".
    std::string str() const;
    // Nothing, or an empty text. A number is never empty.
    bool empty() const { return kind_ == Kind::Null || (kind_ == Kind::Text && s_.empty()); }

private:
    Kind kind_ = Kind::Null;
    double n_ = 0;
    std::string s_;
};

} // namespace t1
