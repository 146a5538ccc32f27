// "T2203": provincial and territorial taxes for multiple jurisdictions. One
// copy per return. Part 1 allocates the return's income over the fourteen
// jurisdictions (the provinces and territories and outside Canada); the
// federal part takes the shares earned outside Canada and in Quebec; part 5
// adds up each province's tax; and the copy carries the twelve provinces'
// credit blocks (forms/mj/CreditBlocks.h). An entry in column 2 or 3 switches
// the province's multiple-jurisdiction and credit forms on or off.
#pragma once

#include "model/FormBase.h"
#include "model/FormData.h"

#include <functional>
#include <string>
#include <string_view>

namespace t1 {

// What switching needs of the layers above: the text of a copy as the
// return file writes it (for the record of a form of a filed return that
// is switched off). Installed by the shell; without it no record is made.
struct MJSwitchHooks {
    std::function<std::string(FormData* copy, bool spouseSet)> copyText;
};
MJSwitchHooks& mjSwitchHooks();

class FormT2203 : public FormData {
public:
    using Self = FormT2203;

    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    int printNum() override;
    const CalcTable& calcTable() const override;

    // The income allocated to jurisdiction `code` (column 4).
    static double column4Value(std::string_view code);
    // An allocation line's share of line 1, in percent.
    static double column5Value(std::string_view line);

    // Switching: the province's multiple-jurisdiction forms and its credit
    // ("479") forms follow its columns 2 and 3.
    void setMJForms(const std::string& code);
    static void addForm479(const std::string& code);
    static void delForm479(const std::string& code);
    // The return moved to multiple jurisdictions (the forms follow the
    // allocation) or back to one province (every multiple-jurisdiction form
    // and every other province's credit form is switched off).
    static void jurisdictionsChanged(bool multiple);

    void allocation_cal();   // every allocation line
    void column5_cal();      // every column 5
#define T1_ROWS_MEMBERS "forms/mj/T2203Lines.inc"
#include "forms/Rows.inc"
};

class FormT2203s : public FormDef<FormT2203> {
public:
    void init() override;
    void add_formData() override;
    void add_cal_srcs() override;
};

} // namespace t1
