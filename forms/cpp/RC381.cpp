// RC381: its fields, printing and dependency declarations. The formulas
// are in RC381Employment.cpp (lines A to J and part 3) and
// RC381SelfEmployment.cpp (parts 4 and 5).
#include "forms/cpp/RC381.h"

#include "forms/Lines.h"
#include "forms/cpp/Shared.h"
#include "model/FieldData.h"

#include <initializer_list>
#include <string>

namespace t1 {

void FormRC381s::init() {
    formName = "RC381";
    add_formData();
}

const CalcTable& FormRC381::calcTable() const {
    static const CalcTable t{{
#define T1_ROWS_CALCS "forms/cpp/RC381Lines.inc"
#include "forms/Rows.inc"
    }};
    return t;
}

namespace {

constexpr LineDecl kLines[] = {
#define T1_ROWS_DECLS "forms/cpp/RC381Lines.inc"
#include "forms/Rows.inc"
};

} // namespace

void FormRC381s::add_cal_srcs() { declareLines(*this, kLines); }

void FormRC381::add_fields() {
    FormData::add_fields();
    // Money lines `prefix`from to `prefix`to; a line of `working` has its
    // working amount ("_1") declared just before it.
    auto lines = [this](const std::string& prefix, int from, int to, std::initializer_list<int> working) {
        for (int i = from; i <= to; ++i) {
            const std::string name = prefix + std::to_string(i);
            for (int w : working)
                if (w == i) new_field(name + "_1", kMoney);
            if (name == "part3_line6") new_field(name, kNumber, 0, 5);
            else new_field(name, kMoney);
        }
    };
    new_field("self_earning", kMoney);
    new_field("QCself_earning", kMoney);
    // Declared by hand because the helper makes each working amount a money field.
    new_field("part3_line6_1", kNumber, 0, 10);
    pageNum = 2;
    new_field("line50372", kMonth);
    new_field("line50374", kMonth);
    pageNum = 3;
    new_field("lineA", kMonth);
    new_field("lineB", kMonth);
    pageNum = 4;
    for (const char* f : {"lineC", "lineD", "lineE", "lineF", "lineG", "lineH", "lineI", "lineJ"}) new_field(f, kMoney);
    pageNum = 5;
    new_field("line50329", kMoney);
    new_field("line50339", kMoney);
    lines("part3_line", 3, 18, {14});
    new_field("line50340", kMoney);
    lines("part3_line", 20, 24, {});
    new_field("line50341", kMoney);
    lines("part3_line", 26, 26, {});
    pageNum = 6;
    lines("part3_line", 27, 38, {});
    new_field("line50330", kMoney);
    lines("part3_line", 39, 44, {});
    new_field("line50331", kMoney);
    lines("part3_line", 46, 46, {});
    pageNum = 7;
    // One call cannot span two pages, since pageNum stays fixed while the helper runs; ranges are
    // therefore split where the page changes.
    lines("part3_line", 47, 69, {49, 52, 56, 59, 60, 64, 67, 68});
    pageNum = 8;
    lines("part3_line", 70, 86, {80, 85});
    pageNum = 9;
    new_field("part4_line1", kMoney);
    new_field("line50373", kMoney);
    new_field("line50399", kMoney);
    lines("part4_line", 4, 17, {8, 10, 14, 16});
    pageNum = 10;
    lines("part4_line", 18, 45, {22, 24, 29, 31, 35});
    pageNum = 11;
    lines("part4_line", 46, 73, {52, 53, 59, 67, 68, 69, 70, 72});
    pageNum = 12;
    lines("part4_line", 74, 95, {74, 86, 94});
    pageNum = 13;
    lines("part4_line", 96, 100, {96, 97});
    // A lettered line falls outside the helper's numbering, so the range is broken at 100 to keep
    // it in its place before 101.
    new_field("part4_lineA", kMoney);
    lines("part4_line", 101, 115, {107, 110, 111, 114});
    pageNum = 14;
    // The _QC suffix keeps part 5's amounts apart from part 4's line50373, as fields are found by
    // name within the form.
    new_field("line50371_QC", kMoney);
    new_field("line50373_QC", kMoney);
    lines("part5_line", 3, 16, {7, 13, 15});
    pageNum = 15;
    lines("part5_line", 17, 44, {21, 23, 28, 30, 34});
    pageNum = 16;
    lines("part5_line", 45, 72, {51, 52, 58, 66, 67, 68, 69, 71});
    pageNum = 17;
    lines("part5_line", 73, 93, {84, 92});
    pageNum = 18;
    lines("part5_line", 94, 98, {94, 95});
    new_field("part5_lineA", kMoney);
    lines("part5_line", 99, 113, {105, 108, 109, 112});
}

int FormRC381::printNum() {
    auto value = [this](const char* name) { return contrib::valueOf(*this, name); };
    // Tests the two pensionable earnings totals that feed part 3; contributions without earnings
    // do not change the answer.
    return value("line50329") != 0 || value("line50339") != 0 ? 0 : -1;
}

} // namespace t1
