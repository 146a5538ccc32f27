// "YT428" (5011-C): Yukon tax and credits. The federal personal amounts
// taken as they are, the frame's other credits and five brackets; then the
// territorial minimum tax, the foreign tax credit, the small business
// investment tax credit with its carry-back, the YT432 credit and the
// political contribution tax credit.
#pragma once

#include "forms/provincial/Form428.h"

namespace t1 {

class FormYT428 : public Form428 {
public:
    using Self = FormYT428;
    static constexpr const char* kFormNumber = "5011-C";
    static const Layout428 kLayout;
    const Layout428& layout() const override { return kLayout; }

    void add_fields() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    const CalcTable& calcTable() const override;

    // The small business investment tax credit's entries on `form`: the
    // credit needs an age of 19 at the end of the year, and the three
    // years' carry-back together stay within what is available (the
    // field `available`, line `availableLine` of the form).
    static bool entryAccepted(const FormData& form, FieldData& f, const std::string& typedText, const char* available, const char* availableLine);

#define T1_ROWS_MEMBERS "forms/provincial/YT428Lines.inc"
#include "forms/Rows.inc"
};

class FormYT428s final : public Form428Def<FormYT428> {};

} // namespace t1
