/*
 * Puts the model's alerts, status line and log on top of the platform layer, and reads and writes
 * interview flags by name. A flag name is first split into a base and an optional suffix digit,
 * which picks the return; the flag's node is then looked up in that return's taxpayer. A name with
 * no node is logged and answers false, while an unknown suffix raises an alert.
 */
#include "model/Messages.h"

#include "model/Context.h"
#include "model/FieldData.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"

#include <algorithm>

namespace t1 {

void logLine(const std::string& line) { platform::log(line); }

void info(const std::string& text) { platform::status().info(text); }

std::string shownText(std::string_view text, size_t shown) {
    // The cut backs up while it would land on a UTF-8 continuation byte. With `shown` 60 and a
    // two-byte character in bytes 59 and 60, it moves to 59, so the character is dropped whole.
    // The "..." comes on top of `shown`.
    size_t cut = std::min(shown, text.size());
    while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    std::string out(text.substr(0, cut));
    for (char& c : out)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return cut < text.size() ? out + "..." : out;
}

void MsgBox(const std::string& text) { platform::alerts().runAlert("", " ", text, {"OK"}); }

int getMsgBox(const std::string& text) {
    int b = platform::alerts().runAlert("", " ", text, {"Yes", "No"});
    // Button 0 is "Yes"; any other answer counts as "No".
    return b == 0 ? 1 : 0;
}

int getMsgBoxNo(const std::string& text) {
    return platform::alerts().runAlertWithDefault("", " ", text, {"Yes", "No"}, 1) == 0 ? 1 : 0;
}

int getMsgBox1(const std::string& text) {
    int b = platform::alerts().runAlert("", " ", text, {"Yes", "No", "Cancel"});
    switch (b) {
    case 0: return 1;
    case 1: return 0;
    case 2: return -1;
    default: return 0;
    }
}

void setMsgBox(const std::string& text) {
    platform::formView().setFocus();
    // During an import the user did not type the entry, so the message names the field being
    // imported.
    std::string body = importing ? "Field validation error: " + importField + "\n\n" + text : text;
    platform::alerts().runAlert("", " ", body, {"OK"});
}

void fieldNote(const FieldData& f, const std::string& text) {
    // A field without a parent, or a negative copy index, is reported as copy 0.
    const int copy = f.parent ? std::max(0, f.parent->copyIndex()) : 0;
    platform::formView().fieldNote(f.formName(), copy, f.fieldName, text);
}

int customAlert(const std::string& title, const std::string& text, std::initializer_list<std::string> buttons) {
    return platform::alerts().runAlert(title, text, "", std::vector<std::string>(buttons));
}

namespace {

// Splits a flag name into its base and the return it addresses:
// -1 current return, 0 or 1 a return, 3 both (writing), -2 a bad suffix.
struct FlagRef {
    std::string base;
    int suffix = 0;   // 0 none, else the suffix digit character
};

// "ABC_2" gives base "ABC" and suffix '2'. Any character after a next-to-last "_" is taken as the
// suffix, so a flag's own name cannot end that way.
FlagRef parse(std::string_view name) {
    FlagRef r;
    if (name.size() >= 2 && name[name.size() - 2] == '_') {
        r.base = std::string(name.substr(0, name.size() - 2));
        r.suffix = name.back();
    } else {
        r.base = std::string(name);
    }
    return r;
}

InterviewFlags* node(int ret, std::string_view base) {
    Taxpayer* tp = taxpayerAt(ret);
    return tp ? tp->interviewFlags(base) : nullptr;
}

bool read(std::string_view name, bool disabled) {
    FlagRef r = parse(name);
    int ret = calcReturnIndex();
    switch (r.suffix) {
    case 0: break;
    case '1': ret = 0; break;
    case '2':
        // With no second return, a spouse flag reads as false, without an alert or a log line.
        if (session().taxpayerNumber != 2) return false;
        ret = 1;
        break;
    case '3': ret = calcReturnIndex(); break;
    default:
        MsgBox("wrong flage name : " + std::string(name));
        return false;
    }
    InterviewFlags* n = node(ret, r.base);
    if (!n) {
        logLine("No interview flag " + r.base);
        return false;
    }
    return disabled ? n->disabled : n->flag;
}

} // namespace

bool getFlag(std::string_view name) { return read(name, false); }
bool getDisabled(std::string_view name) { return read(name, true); }

bool setFlag(std::string_view name, bool value) {
    FlagRef r = parse(name);
    switch (r.suffix) {
    case 0: return setFlagChild(session().currTaxpayer, r.base, value);
    case '1': return setFlagChild(0, r.base, value);
    case '2': return setFlagChild(1, r.base, value);
    case '3': {
        // Both results are stored before they are combined: a direct || would skip the second
        // return whenever the first one changed.
        const bool first = setFlagChild(0, r.base, value);
        const bool second = session().taxpayerNumber == 2 && setFlagChild(1, r.base, value);
        return first || second;
    }
    default: MsgBox("wrong flage name : " + std::string(name)); return false;
    }
}

// Clearing goes down through the children even when this flag was already clear, so the answer can
// be true because of a child alone. Setting a flag leaves its children as they are.
bool setFlagChild(int ret, std::string_view name, bool value) {
    InterviewFlags* n = node(ret, name);
    if (!n) {
        logLine("No interview flag " + std::string(name));
        return false;
    }
    bool changed = n->flag != value;
    n->flag = value;
    if (!value) {
        // The names are collected first, so the walk over the children is over before the
        // recursion looks each one up.
        std::vector<std::string> names;
        n->children.forEachKeyed([&](const std::string&, InterviewFlags* c) { names.push_back(c->flagName); });
        // The call stands left of ||, so it runs for every child even once `changed` is true.
        for (const auto& c : names) changed = setFlagChild(ret, c, false) || changed;
    }
    return changed;
}

} // namespace t1
