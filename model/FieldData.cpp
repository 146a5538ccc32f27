// A field's value: storing a text or a number (setFieldValue, storeNumber,
// presetValue), what is shown and what it reads as, and the work a store
// leaves for when the stores in progress are done (whenSettled). The
// memory of links is in FieldArena.cpp, the source lists in
// SourceLists.cpp, the recalculation in Recalc.cpp.
#include "model/FieldData.h"

#include "model/FlatIndex.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/Numbers.h"
#include "model/Store.h"
#include "model/Taxpayer.h"
#include "model/TypedText.h"
#include "model/Validation.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <new>
#include <ostream>
#include <utility>

namespace t1 {

namespace {
int counter = 0;   // store nesting depth
// The number the text being stored reads as, when the one storing it knows
// (storeNumber): set for one store, handed to its normalising.
const double* knownNumber = nullptr;
std::vector<std::function<void()>> settledQueue;
bool draining = false;

void drainSettled() {
    if (draining) return;
    draining = true;
    // Each task may store and queue more; run until nothing is left.
    for (size_t i = 0; i < settledQueue.size(); ++i) {
        auto fn = std::move(settledQueue[i]);
        fn();
    }
    settledQueue.clear();
    draining = false;
}

bool numericType(int t) { return t == 1 || t == 2 || t == 3 || t == 6 || t == 7 || t == 8 || t == 9; }

// Types whose change is told by their text.
bool textCompared(int t) {
    return t == 0 || t == 4 || t == 12 || t == 13 || t == 14 || t == 15 || t == 16 || t == 17 || t == 18;
}
} // namespace

void whenSettled(std::function<void()> fn) {
    if (counter == 0 && !draining) {
        fn();
        return;
    }
    settledQueue.push_back(std::move(fn));
}

EngineFaults& engineFaults() {
    static EngineFaults f;
    return f;
}

std::ostream& operator<<(std::ostream& out, const FieldText& t) { return out << t.str(); }

namespace fieldtext {
Slot* freeSlots = nullptr;
// (Made before any field where the compiler can make them at compile time;
// otherwise at start, and no field is written before main.)
#if defined(__GNUC__) && !defined(__clang__)
constinit
#endif
const std::string zeros[3] = {"0", "0.00", "0.000000"};

Slot* moreSlots() {
    // Blocks of 64 KiB, kept for the run of the program (their slots are
    // used again once free).
    static_assert(sizeof(std::string) >= sizeof(Slot) && alignof(std::string) <= alignof(std::max_align_t));
    constexpr size_t kSlots = 64 * 1024 / sizeof(std::string);
    auto* block = static_cast<unsigned char*>(::operator new(kSlots * sizeof(std::string)));
    for (size_t i = 1; i < kSlots; ++i) give(block + i * sizeof(std::string));
    return reinterpret_cast<Slot*>(block);
}
} // namespace fieldtext

FormBase* FieldData::definition() const { return parent ? parent->parent : nullptr; }
Taxpayer* FieldData::owner() const {
    FormBase* d = definition();
    return d ? d->parent : nullptr;
}
int FieldData::ownerIndex() const {
    Taxpayer* t = owner();
    return t ? t->index() : 0;
}
std::string_view FieldData::helpAnchor() const {
    Taxpayer* t = owner();
    return t ? t->fieldHelp(*this) : std::string_view();
}
const std::string& FieldData::formName() const {
    static const std::string none;
    FormBase* d = definition();
    return d ? d->formName : none;
}
std::string FieldData::qualifiedName() const { return formName() + "+" + fieldName; }
bool FieldData::compareLess(const FieldData& o) const { return qualifiedName() < o.qualifiedName(); }

std::string FieldData::formatNumber(double x, int decimals) { return fmtGrouped(x, decimals); }

bool FieldData::isTextType(int type) {
    switch (type) {
    case 0: case 4: case 5: case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 18:
        return true;
    default:
        return false;
    }
}

Value FieldData::fieldValue() const {
    if (numericType(fieldType) && !isShare()) return Value::number(numValue);
    return Value::text(value);
}

Value FieldData::fieldRoundValue() const {
    if (fieldType == kMoney) return Value::number(roundValue);
    if (numericType(fieldType)) return Value::number(numValue);
    return Value::text(value);
}

void FieldData::setNumber(double x) { storeNumber(*this, x); }

void storeNumber(FieldData& f, double x) {
    double written = 0;
    char text[400];
    const char* end = writeF(x, text, written);
    // An amount worked out is stored as the form shows it, to the cent,
    // rounded from the figure as written. (A slip's share of an amount, and
    // an amount kept or shown to decimals of its own, keep what the share or
    // the display is worked from.)
    const bool cents = f.fieldType == kMoney && f.fieldDec <= 2 && (f.fieldSubType < 8 || f.fieldSubType > 11);
    if (cents && roundTo(written, 2) != written) end = writeF(roundTo(written, 2), text, written);
    knownNumber = &written;
    f.setFieldValue(std::string_view(text, static_cast<size_t>(end - text)));
}

bool FieldData::validate(std::string_view text) { return validate_call(*this, text); }

namespace {
// The types whose zero shows blank (unless the field keeps its zeros).
bool zeroShowsBlank(int type) {
    return type == 1 || type == 2 || type == 3 || type == 6 || type == 8 || type == 9 || type == 11;
}
} // namespace

void FieldData::holdWrittenZero() {
    double written = 0;
    char text[400];
    const char* end = writeF(0, text, written);
    normaliseTyped(*this, std::string_view(text, static_cast<size_t>(end - text)), &written);
    // (As setFieldValue blanks the display of a zero.)
    if (!noAutoClear && zeroShowsBlank(fieldType) && numValue == 0) dispValue.clear();
}

// (Stores go through normaliseTyped, model/TypedText.h, with the number the
// text reads as where it is known.)

namespace {
// What a preset text is stored as, by the text and the field's type,
// sub-type and decimals (a field not yet linked, in a model being built).
struct Preset {
    std::string key;   // see presetKey; the index views it
    std::string value, dispValue;
    double numValue = 0, roundValue = 0;
};
struct Presets {
    std::deque<Preset> kept;   // at fixed addresses
    FlatIndex<const Preset*> index;
};
Presets& presets() {
    static auto* p = new Presets;   // lives to the end
    return *p;
}
// The type, sub-type and decimals as three bytes, a '|', and the text,
// written into `buf`; an empty view when the text is too long to keep.
constexpr size_t kPresetKeyRoom = 96;
std::string_view presetKey(const FieldData& f, std::string_view text, char (&buf)[kPresetKeyRoom]) {
    if (text.size() + 4 > kPresetKeyRoom) return {};
    buf[0] = static_cast<char>(f.fieldType);
    buf[1] = static_cast<char>(f.fieldSubType);
    buf[2] = static_cast<char>(f.fieldDec);
    buf[3] = '|';
    std::memcpy(buf + 4, text.data(), text.size());
    return {buf, text.size() + 4};
}
} // namespace

void FieldData::presetValue(std::string_view t) {
    // Only while a store is a pure function of the text and the field's
    // type: nothing pushes or reviews, the field holds nothing yet, and its
    // value does not scale by its copy's share.
    if (calculation_inited || initDone || counter != 0 || !settledQueue.empty() || knownNumber || noAutoClear ||
        isShare() || t.empty() || !value.empty() || !dispValue.empty() || numValue != 0 || roundValue != 0) {
        setFieldValue(t);
        return;
    }
    char buf[kPresetKeyRoom];
    const std::string_view key = presetKey(*this, t, buf);
    if (key.empty()) {
        setFieldValue(t);
        return;
    }
    Presets& kept = presets();
    const uint32_t hash = hashName(key);
    if (const Preset* const* found = kept.index.find(key, hash)) {
        const Preset& p = **found;
        value = p.value;
        dispValue = p.dispValue;
        numValue = p.numValue;
        roundValue = p.roundValue;
        if (numValue != 0 && calculation) calculation->numberChanged();
        return;
    }
    setFieldValue(t);
    if (kept.kept.size() < 4096) {
        const Preset& p = kept.kept.emplace_back(Preset{std::string(key), value, dispValue, numValue, roundValue});
        kept.index.tryEmplace(std::string_view(p.key), &p, hash);
    }
}

void FieldData::setFieldValue(std::string_view t) {
    const double* known = knownNumber;
    knownNumber = nullptr;
    // Normalising is idempotent: storing the text a field already holds
    // changes nothing and pushes nothing, unless the field pushes every store
    // (noAutoClear) or scales by its copy's share.
    if (t == value && !noAutoClear && !isShare() && fieldType >= 0 && fieldType <= 18 &&
        !(value.empty() && !dispValue.empty()))
        return;
    ++counter;
    if (counter == 1 && initDone && !inBatch) info("Calculating...");

    const double oldNum = numValue;
    // The old texts are kept only where a comparison reads them.
    const bool numeric = numericType(fieldType);
    std::string oldText, oldDisp;
    if (!numeric) oldText = value;
    if (numeric && noAutoClear && initDone) oldDisp = dispValue;

    if (fieldType >= 0 && fieldType <= 18) {
        normaliseTyped(*this, t, known);
        if (numValue != oldNum && calculation) calculation->numberChanged();

        // Blank display.
        const bool zeroBlank = zeroShowsBlank(fieldType) && numValue == 0;
        if (noAutoClear) {
            if (t.empty() || clearing) dispValue.clear();
        } else if (t.empty() || zeroBlank) {
            dispValue.clear();
        }

        if (calculation_inited) {
            bool changed = noAutoClear || (textCompared(fieldType) ? value != oldText : numValue != oldNum);
            if (changed) {
                if (counter > kMaxPushDepth) {
                    ++engineFaults().depthExceeded;
                    logLine("Recalculation stopped: too deep at " + qualifiedName());
                } else {
                    push();
                }
            }
        }

        if (initDone) {
            bool reviewChange = numeric ? (oldNum != numValue || (noAutoClear && oldDisp != dispValue))
                                        : oldText != value;
            if (reviewChange)
                if (Taxpayer* tp = owner()) {
                    tp->returnReviewed = false;
                    tp->reviewDone = false;
                    tp->barcodeReviewDone = false;
                }
        }
    }

    --counter;
    if (counter == 0) {
        if (!settledQueue.empty()) drainSettled();
        if (initDone && !inBatch) info("");
    }
}

} // namespace t1
