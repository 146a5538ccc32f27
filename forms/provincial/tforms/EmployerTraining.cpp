/*
 * Works the British Columbia training credits of an employer, for apprentices in general and for
 * shipbuilding. A worksheet copy turns wages into a capped credit per stage, adds the completion
 * stages and works an enhanced credit that depends on the `eligible` mark. T10141 and T10142 then
 * sum the result lines over the worksheet copies and total them. Since the summaries read those
 * lines by name, they are made in `startFields`, apart from the rest of the worksheet in
 * `internalFields`.
 */
#include "forms/provincial/tforms/EmployerTraining.h"

#include "forms/FormsState.h"
#include "forms/Rows.h"
#include "forms/figures/provinces/BC.h"
#include "model/Accessors.h"

#include <algorithm>

namespace t1 {

namespace {

// Any text in the field counts as a yes; an empty field means not eligible.
bool eligible() { return !FormData::text("eligible").empty(); }

// A stage's credit: the wages at the rate on the line beside them, at most
// the stage's cap.
void stageCredit(const char* wages, const char* rate, const bc::StageCredit& stage) {
    // Wages of 10,000 at 0.2 give 2,000, but a stage maximum of 1,500 holds the line at 1,500. The
    // rate is read from the form's field, while the maximum comes straight from the figures.
    FormData::result(std::min(FormData::num(wages) * FormData::num(rate), stage.max));
}

} // namespace

int TrainingCopy::printNum() {
    // A worksheet still marked internal, or a return for another province, gives -1 before any
    // field is looked at.
    if ((parent && parent->internalField) || currProvince != "BC") return -1;
    // One non-zero line is enough to print the copy. A listed field that doesn't exist on this
    // copy is passed over.
    for (const char* name : printed_)
        if (const FieldData* f = field(name); f && f->numValue != 0) return 0;
    return -1;
}

// ---------------------------------------------------------------- T10141WS

std::span<const LineDecl> FormT1014_1WS::lines() {
    // The declarations here and the calculations in `calcTable` expand the same row file, so a
    // line is added or changed in one place. The array is static because the returned span only
    // points into it.
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/tforms/T10141WSLines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormT1014_1WS::calcTable() const {
    // Built on the first call and then shared by the copies, so it must hold nothing that belongs
    // to a single copy.
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/tforms/T10141WSLines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// What T10141 adds up exists on every copy from the start.
void FormT1014_1WS::startFields() {
    pageNum = 1;
    new_fields({{"registration", kText}, {"line7", kMoney}, {"line14", kMoney}, {"line22", kMoney},
                {"line23", kMoney}});
}

// Makes the fields that `startFields` has not made; a new line belongs in one of the two lists,
// not both. The percent fields take their text from the figures, and the stage credits read the
// rate back from them.
void FormT1014_1WS::internalFields() {
    const auto& f = bc::kEmployerTraining;
    pageNum = 1;
    new_fields({{"name", kText},
                {"program", kText},
                {"line5", kMoney},
                {"line6", kPercent, 0, 0, f.basic.ratePercent.text},
                {"line8", kMoney},
                {"line9", kPercent, 0, 0, f.level3.ratePercent.text},
                {"line10_1", kMoney},
                {"line10", kMoney},
                {"line11", kMoney},
                {"line12", kPercent, 0, 0, f.level4.ratePercent.text},
                {"line13_1", kMoney},
                {"line13", kMoney},
                {"eligible", kText},
                {"line15", kMoney},
                {"line16", kMoney},
                {"line17", kMoney},
                {"line18", kPercent, 0, 0, f.enhancedPercent.text},
                {"line19_1", kMoney},
                {"line19", kMoney},
                {"line20", kMoney},
                {"line21", kPercent, 0, 1, f.enhancedWages.ratePercent.text},
                {"line22_1", kMoney}});
}

// The rate field and the maximum must belong to the same stage: line6 is filled from `basic`,
// line9 from `level3`, line12 from `level4` and line21 from `enhancedWages`.
void FormT1014_1WS::line7_cal() { stageCredit("line5", "line6", bc::kEmployerTraining.basic); }
void FormT1014_1WS::line10_1_cal() { stageCredit("line8", "line9", bc::kEmployerTraining.level3); }
void FormT1014_1WS::line10_cal() { result(num("line10_1")); }
void FormT1014_1WS::line13_1_cal() { stageCredit("line11", "line12", bc::kEmployerTraining.level4); }
void FormT1014_1WS::line13_cal() { result(num("line13_1")); }
// Both parts are already capped, so the maximum applies to each level and not to their sum.
void FormT1014_1WS::line14_cal() { result(num("line10") + num("line13")); }
// The basic credit is carried over whatever the `eligible` mark says, because this worksheet tests
// the mark at line23.
void FormT1014_1WS::line15_cal() { result(num("line7")); }
void FormT1014_1WS::line17_cal() { result(num("line15") + num("line16")); }
void FormT1014_1WS::line22_1_cal() { stageCredit("line20", "line21", bc::kEmployerTraining.enhancedWages); }
// Only an eligible apprentice gives the enhanced credit.
void FormT1014_1WS::line23_cal() {
    if (!eligible()) return resultWhole(0);
    // With 500 on line19 and 300 on line22 an eligible copy gives 800; without the mark the return
    // above leaves 0, though the lines before keep their amounts.
    result(num("line19") + num("line22"));
}

// ---------------------------------------------------------------- T10142WS

std::span<const LineDecl> FormT1014_2WS::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/tforms/T10142WSLines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormT1014_2WS::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/tforms/T10142WSLines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

// What T10142 adds up exists on every copy from the start.
void FormT1014_2WS::startFields() {
    pageNum = 1;
    new_fields({{"line7", kMoney}, {"line14", kMoney}, {"line21", kMoney}});
}

// `registration` is made here, while T10141WS makes it in `startFields`. The rates and percentages
// come from the shipbuilding figures.
void FormT1014_2WS::internalFields() {
    const auto& f = bc::kShipbuilding;
    pageNum = 1;
    new_fields({{"name", kText},
                {"registration", kText},
                {"program", kText},
                {"line5", kMoney},
                {"line6", kPercent, 0, 0, f.basic.ratePercent.text},
                {"line8", kMoney},
                {"line9", kPercent, 0, 0, f.level3.ratePercent.text},
                {"line10_1", kMoney},
                {"line10", kMoney},
                {"line11", kMoney},
                {"line12", kPercent, 0, 0, f.level4.ratePercent.text},
                {"line13_1", kMoney},
                {"line13", kMoney},
                {"eligible", kText},
                {"line15", kMoney},
                {"line16", kPercent, 0, 0, f.enhancedBasicPercent.text},
                {"line17_1", kMoney},
                {"line17", kMoney},
                {"line18", kMoney},
                {"line19", kPercent, 0, 0, f.enhancedCompletionPercent.text},
                {"line20_1", kMoney},
                {"line20", kMoney}});
}

// The stages run as in T10141WS, but rate and maximum both come from `kShipbuilding`; mixing the
// two sets would pair a rate with another credit's cap.
void FormT1014_2WS::line7_cal() { stageCredit("line5", "line6", bc::kShipbuilding.basic); }
void FormT1014_2WS::line10_1_cal() { stageCredit("line8", "line9", bc::kShipbuilding.level3); }
void FormT1014_2WS::line10_cal() { result(num("line10_1")); }
void FormT1014_2WS::line13_1_cal() { stageCredit("line11", "line12", bc::kShipbuilding.level4); }
void FormT1014_2WS::line13_cal() { result(num("line13_1")); }
void FormT1014_2WS::line14_cal() { result(num("line10") + num("line13")); }
// The mark is tested where the amounts enter the enhanced part, here and at line18, and not at the
// end as in T10141WS. An unmarked copy still keeps its basic credit on line7.
void FormT1014_2WS::line15_cal() {
    if (!eligible()) return resultWhole(0);
    result(num("line7"));
}
void FormT1014_2WS::line17_cal() { result(num("line17_1")); }
void FormT1014_2WS::line18_cal() {
    if (!eligible()) return resultWhole(0);
    result(num("line14"));
}

// ---------------------------------------------------------------- T10141 and T10142

std::span<const LineDecl> FormT1014_1::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/tforms/T10141Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormT1014_1::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/tforms/T10141Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT1014_1::internalFields() {
    pageNum = 1;
    new_fields({{"line63470", kMoney, 0, 0}, {"line63480", kMoney, 0, 0}, {"line63490", kMoney, 0, 0},
                {"line4", kMoney}, {"year", kText}, {"month", kText}, {"day", kText}});
}

// Adds the line over the worksheet copies, so the maximum holds per copy: two copies with 1,500
// and 2,000 give 3,500.
void FormT1014_1::line63470_cal() { result(fieldSumValue("line7", "T10141WS")); }
void FormT1014_1::line63480_cal() { result(fieldSumValue("line14", "T10141WS")); }
void FormT1014_1::line63490_cal() { result(fieldSumValue("line23", "T10141WS")); }
void FormT1014_1::line4_cal() { result(num("line63470") + num("line63480") + num("line63490")); }

std::span<const LineDecl> FormT1014_2::lines() {
    static constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/provincial/tforms/T10142Lines.inc"
#include "forms/Rows.inc"
    };
    return kLines;
}

const CalcTable& FormT1014_2::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/provincial/tforms/T10142Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

void FormT1014_2::internalFields() {
    pageNum = 1;
    new_fields({{"line1", kMoney, 0, 0}, {"line2", kMoney, 0, 0}, {"line3", kMoney, 0, 0}, {"line4", kMoney},
                {"year", kText}, {"month", kText}, {"day", kText}});
}

void FormT1014_2::line1_cal() { result(fieldSumValue("line7", "T10142WS")); }
void FormT1014_2::line2_cal() { result(fieldSumValue("line14", "T10142WS")); }
// The enhanced credit is line21 on this worksheet, but line23 on T10141WS.
void FormT1014_2::line3_cal() { result(fieldSumValue("line21", "T10142WS")); }
// Sums of 3,500, 1,000 and 500 on the three lines give 5,000.
void FormT1014_2::line4_cal() { result(num("line1") + num("line2") + num("line3")); }

} // namespace t1
