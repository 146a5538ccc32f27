#include "forms/slips/T5003.h"

#include <string>

namespace t1 {

namespace {
const char* const kLines[] = {"line12600", "line13500", "line14100", "line14300",
                              "line21700", "line22100", "line22400", "line23200"};
} // namespace

void FormT5003::add_fields() {
    FormData::add_fields();
    for (const char* l : kLines) new_field(l, kMoney);
    pageNum = 1;
    new_fields({{"year", kYear}, {"box1", kText}, {"box2", kSIN}, {"box3", kNumber}});
    for (int b = 4; b <= 11; ++b) new_field("box" + std::to_string(b), kMoney);
    new_fields({{"box12", kText}, {"box13", kMoney}, {"box14", kMoney}});
    for (int i = 1; i <= 4; ++i) new_field("investor_name" + std::to_string(i), kText);
    for (int i = 1; i <= 4; ++i) new_field("tax_shelter_name" + std::to_string(i), kText);
}

const CalcTable& FormT5003::calcTable() const {
    static const CalcTable t{{CALC(box2), CALC(line12600), CALC(line13500), CALC(line14100), CALC(line14300),
                              CALC(line21700), CALC(line22100), CALC(line22400), CALC(line23200)}};
    return t;
}

void FormT5003::box2_cal() { resultText(text("SIN", "ID")); }

// The code is compared as a number: "126" and "126.0" both name line 12600.
void FormT5003::routed(int code) {
    if (num("box12") == code) return result(num("box11"));
    resultWhole(0);
}

void FormT5003s::init() {
    formName = "T5003";
    add_formData();
}

void FormT5003s::add_cal_srcs() {
    add_field_src("box2", "SIN", "ID");
    for (const char* l : kLines) declare({{l, "box12"}, {l, "box11"}});
}

} // namespace t1
