// The summary form SUM: this return, the spouse's, the couple, the prior
// year and the change. The T1 lines it reads are stored directly.
#include "tests/support/ModelFixture.h"

#include "forms/federal/SUM.h"
#include "model/Session.h"

#include <string>

namespace t1::test {
namespace {

class SUMTest : public AppModel {
protected:
    void put(const std::string& form, const std::string& name, const std::string& value, int ret = 0) {
        FieldData* f = field(form, name, 0, ret);
        ASSERT_NE(f, nullptr) << form << "." << name;
        f->setFieldValue(value);
    }
    void use(int ret) {
        TaxpayerScope scope(ret);
        session().taxpayers[ret]->addForm("SUM");
    }
    // Row `row`, column `column` of the summary of return `ret`.
    FieldData* cell(const std::string& row, int column, int ret = 0) {
        return field("SUM", row + std::to_string(column), 0, ret);
    }
    double at(const std::string& row, int column, int ret = 0) {
        FieldData* f = cell(row, column, ret);
        EXPECT_NE(f, nullptr) << row << column;
        return f ? f->numValue : -1;
    }
};

TEST_F(SUMTest, BuiltOnFirstUseWithFiveColumnsOfFiftyRows) {
    FormBase* d = session().taxpayers[0]->form("SUM");
    ASSERT_TRUE(d->internalField);
    EXPECT_TRUE(d->copy(0)->fieldDatas.empty());
    EXPECT_EQ(getFieldValue("balance4", "SUM").str(), "");

    use(0);
    EXPECT_FALSE(d->internalField);
    FormData* c = d->copy(0);
    ASSERT_EQ(c->fieldDatas.size(), 250u);
    EXPECT_EQ((*c->fieldDatas.begin())->fieldName, "employment_income1");
    EXPECT_EQ((*(c->fieldDatas.end() - 1))->fieldName, "balance5");
    for (FieldData* f : c->fieldDatas) {
        EXPECT_EQ(f->fieldType, kMoney);
        EXPECT_EQ(f->fieldSubType, 7);
        EXPECT_TRUE(f->inChart);
        EXPECT_EQ(f->pageNum, 1);
        EXPECT_EQ(f->spouse_field, f->fieldName.back() == '2') << f->fieldName;
        EXPECT_NE(f->chartCalc, nullptr) << f->fieldName;
    }
    EXPECT_EQ(c->printNum(), -1);
    EXPECT_EQ(engineFaults().missingSource, 0);
    EXPECT_EQ(engineFaults().missingCalc, 0);
    EXPECT_EQ(engineFaults().undeclaredSource, 0);
}

TEST_F(SUMTest, CoupleColumns) {
    session().taxpayerNumber = 2;
    // Taxpayer: employment 60,000 + commissions 1,500, a refund of 500.
    put("T1", "line10100", "60000", 0);
    put("T1", "line10400", "1500", 0);
    put("T1", "line48400_48500", "-500", 0);
    // Spouse: employment 45,000, a balance owing of 1,200.
    put("T1", "line10100", "45000", 1);
    put("T1", "line48400_48500", "1200", 1);
    use(0);
    use(1);

    EXPECT_EQ(at("employment_income", 1, 0), 61500);
    EXPECT_EQ(at("employment_income", 2, 0), 45000);
    EXPECT_EQ(at("employment_income", 3, 0), 106500);
    EXPECT_EQ(at("employment_income", 1, 1), 45000);
    EXPECT_EQ(at("employment_income", 2, 1), 61500);
    EXPECT_EQ(at("employment_income", 3, 1), 106500);
    EXPECT_EQ(at("balance", 3, 0), 700);
    EXPECT_EQ(at("employment_income", 5, 0), 61500);   // no prior year: the change is the year

    // A change in one return reaches both summaries, whichever return is current.
    {
        TaxpayerScope other(1);
        put("T1", "line10400", "200", 0);
    }
    {
        TaxpayerScope other(0);
        put("T1", "line10400", "800", 1);
    }
    EXPECT_EQ(at("employment_income", 1, 0), 60200);
    EXPECT_EQ(at("employment_income", 2, 0), 45800);
    EXPECT_EQ(at("employment_income", 3, 0), 106000);
    EXPECT_EQ(at("employment_income", 1, 1), 45800);
    EXPECT_EQ(at("employment_income", 2, 1), 60200);
    EXPECT_EQ(at("employment_income", 3, 1), 106000);

    // Rows of several lines: OAS 7,000 + pension 12,000 for the taxpayer,
    // CPP 9,000 for the spouse.
    put("T1", "line11300", "7000", 0);
    put("T1", "line11500", "12000", 0);
    put("T1", "line11400", "9000", 1);
    EXPECT_EQ(at("pension_income", 1, 0), 19000);
    EXPECT_EQ(at("pension_income", 2, 0), 9000);
    EXPECT_EQ(at("pension_income", 3, 0), 28000);
    EXPECT_EQ(at("pension_income", 3, 1), 28000);
}

TEST_F(SUMTest, SingleReturnAndPriorYear) {
    put("T1", "line15000", "52000");
    put("T1", "line48400_48500", "-500");
    put("T1", "line10100", "45000", 1);   // a spouse return not coupled
    use(0);
    EXPECT_EQ(cell("balance", 2)->value, "");
    EXPECT_EQ(cell("employment_income", 2)->value, "");
    EXPECT_EQ(at("balance", 1), -500);
    EXPECT_EQ(at("balance", 3), -500);
    EXPECT_EQ(at("balance", 5), -500);
    EXPECT_EQ(at("employment_income", 3), 0);

    // Last year's figures, as the carry-forward writes them.
    setFieldValue("200", "balance4", "SUM");
    setFieldValue("50000", "total_income4", "SUM");
    EXPECT_EQ(at("balance", 5), -700);
    EXPECT_EQ(at("total_income", 5), 2000);
    put("T1", "line15000", "49000");
    EXPECT_EQ(at("total_income", 5), -1000);
    EXPECT_EQ(at("selfEmployment_EI", 5), 0);
}

TEST_F(SUMTest, ProvinceOfResidence) {
    put("ID", "dec31_province_internal", "ON");
    use(0);
    put("T1", "line22200", "1000");
    put("T1", "line22215", "500");
    put("T1", "line22300", "300");
    EXPECT_EQ(at("selfEmploy_CPP", 1), 1500);
    put("ON428", "line61500", "2345.67");
    EXPECT_DOUBLE_EQ(at("provincial_credits", 1), 2345.67);

    // Quebec: line 22300 counts and there is no 428 form. The change of
    // province recalculates the row from the T1 lines as they stand.
    put("ID", "dec31_province_internal", "QC");
    EXPECT_EQ(at("provincial_credits", 1), 0) << "the change of province reaches the credits row";
    const auto t1 = [&](const char* line) { return field("T1", line)->numValue; };
    EXPECT_EQ(at("selfEmploy_CPP", 1), t1("line22200") + t1("line22215") + t1("line22300"));
    put("T1", "line22200", "1000");
    put("T1", "line22215", "500");
    put("T1", "line22300", "300");
    EXPECT_EQ(at("selfEmploy_CPP", 1), 1800);
    put("ON428", "line61500", "100");
    EXPECT_EQ(cell("provincial_credits", 1)->value, "0");
}

TEST_F(SUMTest, OnlyColumnsThreeAndFiveCombine) {
    use(0);
    EXPECT_EQ(FormSUM::fieldValue_sameLine("balance", 4), 0);
    ASSERT_FALSE(ui->alertsShown.empty());
    EXPECT_EQ(ui->lastAlertBody(), "Invalid column number: 4");
}

} // namespace
} // namespace t1::test
