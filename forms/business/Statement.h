// The shape every self-employment statement (T2125, T2121, T2042, T776)
// shares: one copy per business or property, built on first use. Copy 0
// exists from start-up with the few fields other forms read; the rest of
// its fields and links come when the form is first used, and every later
// copy is built whole.
//
// A statement's copy class derives from Statement and gives:
//   kName, kAlias                   its names
//   startFields() / internalFields()  its fields
//   static const LineSet& lineSet()   its rows: the start-up ones first
// and its definition is StatementDef<Copy>.
#pragma once

#include "forms/Lines.h"
#include "forms/business/Kit.h"
#include "model/FormBase.h"
#include "model/FormDataSFD.h"
#include "model/Session.h"

#include <span>
#include <string_view>
#include <vector>

namespace t1::business {

// A statement's rows: the start-up rows, then the rest.
struct LineSet {
    LineList list;
    size_t startRows = 0;
    std::span<const LineDecl> all() const { return list.rows(); }
    std::span<const LineDecl> start() const { return all().first(startRows); }
    std::span<const LineDecl> internal() const { return all().subspan(startRows); }
};

// The blocks of the kit (forms/business/Kit.h) a statement carries besides
// its own table, in the order its rows and calculations take them: the
// identification lines, the capital cost allowance schedule and the motor
// vehicle charts.
struct StatementBlocks {
    bool id = true;                        // the ID copies, with the death date
    const CcaStyle* cca = nullptr;
    const MotorStyle* motor = nullptr;
    // Rows made at run time after the statement's own (chart cells).
    void (*moreRows)(LineList&) = nullptr;
};

// A statement's rows: the ID lines, its start-up rows (whose links come at
// start-up), then its other rows, the extra rows, the allowance schedule's
// and the motor vehicle charts'.
LineSet statementLines(std::span<const LineDecl> start, std::span<const LineDecl> rest, const StatementBlocks& b);
// Its calculation table: its own entries and charts, then the blocks'.
CalcTable statementCalcs(std::vector<CalcEntry> own, std::vector<ChartEntry> charts, const StatementBlocks& b);

class Statement : public FormDataSup {
public:
    void add_fields() override;
    void add_internal_fields() override;

protected:
    virtual void startFields() = 0;
    virtual void internalFields() = 0;
    // The form is built (its whole field set exists).
    bool built() const { return parent && !parent->internalField; }
    // Attaches or detaches the child form of `slot` as the option field
    // `f` is filled or emptied.
    void couple(const FieldData& f, const char* child, int slot);
    // The entry checks every business statement makes: the website share
    // and the relevant factor of a class.
    static bool entryOk(const FieldData& f, const std::string& typedText);
    // The presets of a built business statement copy: the year-end flags,
    // the lease period, the accrual method and the cells that keep an entered 0.
    void businessInitValues();

    // Blocks of fields several statements carry, on the current page.
    void partnershipExpenseFields();   // part 6, five described amounts and their total
    void homeExpenseFields(const char* otherDescription);   // part 7
    void partnerFields(bool withAddress = true);   // eight partners: names, share, percentage, address

    // Formulas the statements share (the rows name the same sources).
    static void nameFromId();
    static void sinFromId();
    static void capitalGainDeduction();
    // A filing flag: "1" or the empty text.
    static void flag(bool on);
};

template <class Copy>
class StatementDef : public FormDef<Copy, FormBaseSup> {
public:
    void init() override {
        this->formName = Copy::kName;
        if (!session().initAllForm) this->internalField = true;
        this->add_formData();
        this->formAlias = Copy::kAlias;
    }
    void add_cal_srcs() override {
        declareLines(*this, Copy::lineSet().start(), Copy::lineSet().all());
        if (!this->internalField) add_internal_srcs();
    }
    void add_internal_srcs() override {
        declareLines(*this, Copy::lineSet().internal(), Copy::lineSet().all());
    }
};

} // namespace t1::business
