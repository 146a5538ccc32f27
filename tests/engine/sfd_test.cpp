// Filing line tables: declared once per copy, sorted by line code as text,
// never overflowing, and the value readers the line methods use.
#include "model/FormDataSFD.h"
#include "model/Session.h"

#include "tests/support/ModelFixture.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace t1::test {
namespace {

// A line map declaring three codes out of order, with a commodity table.
class SMap : public FormDataSFD {
public:
    void add_fields() override {
        FormDataSFD::add_fields();
        new_fields({{"line9971", kMoney}});
    }
    void add_netfile_fields() override {
        fieldCount = 0;
        add_netfile_field("9971", "$", "(line9971)");
        add_netfile_field("10100", "$/C", "(line10100,T1)", "Y", "Enter line 10100", "p1");
        add_netfile_field("50371", "A", "$line50371");
    }
    void add_commodity_sale_fields() override {
        commoditySaleCount = 0;
        add_commodity_sale_field("(commodity_sale_code1)", "$", "(commodity_sale_amount1)");
        add_commodity_sale_field("9950", "$", "(commodity_sale_amount2)");
    }
};
class SMaps : public FormDef<SMap> {
public:
    void init() override { formName = "MAP"; add_formData(); }
};

// The size of the schedule line map: 698 rows, codes in no order, some twice.
constexpr int kBigRows = 698;
std::string bigCode(int i) { return std::to_string((i * 7919) % 500 * 37 + 100); }
class SBig : public FormDataSFD {
public:
    void add_netfile_fields() override {
        fieldCount = 0;
        for (int i = 0; i < kBigRows; ++i) {
            std::string code = bigCode(i);
            add_netfile_field(code, "$", "(" + code + ")", "", "", std::to_string(i));
        }
    }
};
class SBigs : public FormDef<SBig> {
public:
    void init() override { formName = "BIG"; add_formData(); }
};

// A multi-copy statement: amount with whole dollars.
class SStmt : public FormDataSFD {
public:
    void add_fields() override {
        FormDataSFD::add_fields();
        new_fields({{"amount", kMoney, 0, 0}, {"label", kText}});
    }
};
class SStmts : public FormDef<SStmt> {
public:
    void init() override { formName = "STMT"; add_formData(); }
};

// A form built on first use.
class SLazy : public FormDataSFD {
public:
    void add_fields() override {
        FormDataSFD::add_fields();
        new_fields({{"seen", kMoney}});
    }
    void add_internal_fields() override { new_fields({{"later", kMoney}}); }
};
class SLazys : public FormDef<SLazy> {
public:
    void init() override {
        formName = "LAZY";
        if (!session().initAllForm) internalField = true;
        add_formData();
    }
};

const Registry& sfdRegistry() {
    static const Registry reg = {
        {"MAP", "C", false, "Map", false, &makeForm<SMaps>},
        {"BIG", "C", false, "Big", false, &makeForm<SBigs>},
        {"STMT", "N", true, "Statement", false, &makeForm<SStmts>},
        {"LAZY", "N", false, "Lazy", true, &makeForm<SLazys>},
    };
    return reg;
}

class FilingTables : public RegistryModel {
protected:
    void SetUp() override {
        buildWith(sfdRegistry());
    }
    void TearDown() override {
        RegistryModel::TearDown();
    }
    template <class T = FormDataSFD>
    T* copy(const char* form, int i = 0, int ret = 0) {
        return static_cast<T*>(session().taxpayers[ret]->form(form)->copy(i));
    }
};

TEST_F(FilingTables, RowsAreSortedByCodeAsTextWhenTheCopyIsBuilt) {
    FormDataSFD* m = copy("MAP");
    ASSERT_EQ(m->fieldCount, 3);
    EXPECT_EQ(m->getNetfileFieldName(0), "10100");
    EXPECT_EQ(m->getNetfileFieldName(1), "50371");
    EXPECT_EQ(m->getNetfileFieldName(2), "9971");
    // The cells of a row travel together.
    EXPECT_EQ(m->getNetfileFieldType(0), "$/C");
    EXPECT_EQ(m->getNetfileFieldValueType(0), "(line10100,T1)");
    EXPECT_EQ(m->netfileCell(0, 4), "Enter line 10100");
    EXPECT_EQ(m->getNetfileFieldType(2), "$");
    EXPECT_EQ(m->getNetfileFieldValueType(2), "(line9971)");
    // After the last row: empty texts.
    for (int col = 0; col < 6; ++col) EXPECT_EQ(m->netfileCell(3, col), "");
    EXPECT_EQ(m->getNetfileFieldName(-1), "");
    // Commodity rows keep their declaration order.
    ASSERT_EQ(m->commoditySaleCount, 2);
    EXPECT_EQ(m->getCommoditySaleFieldName(0), "(commodity_sale_code1)");
    EXPECT_EQ(m->getCommoditySaleFieldValueType(1), "(commodity_sale_amount2)");
    EXPECT_EQ(m->getCommoditySaleFieldName(2), "");
    EXPECT_EQ(m->commodityPurchaseCount, 0);
    EXPECT_EQ(m->getCommodityPurchaseFieldName(0), "");
}

// Each class declares its rows once for the run: every later copy has them
// as the first had them, sorted, with the commodity rows.
TEST_F(FilingTables, EveryCopyOfAClassHasItsRows) {
    session().taxpayers[0]->form("MAP")->add_formData();
    for (FormDataSFD* later : {copy("MAP", 1), copy("MAP", 0, 1)}) {
        ASSERT_EQ(later->fieldCount, 3);
        EXPECT_EQ(later->getNetfileFieldName(0), "10100");
        EXPECT_EQ(later->netfileCell(0, 4), "Enter line 10100");
        EXPECT_EQ(later->getNetfileFieldName(2), "9971");
        ASSERT_EQ(later->commoditySaleCount, 2);
        EXPECT_EQ(later->getCommoditySaleFieldValueType(1), "(commodity_sale_amount2)");
    }
    // A copy's rows are its own: one that declares its rows again, over the
    // first, and sorts them changes neither the other copies nor the rows a
    // copy made later takes.
    FormDataSFD* own = copy("MAP", 1);
    own->add_netfile_field("1", "N", "x");
    EXPECT_EQ(copy("MAP", 0)->fieldCount, 3);
    own->fieldCount = 0;
    own->add_netfile_field("99999", "N", "y");
    own->add_netfile_field("00001", "N", "z");
    own->QuickSort(0, 0);
    EXPECT_EQ(own->getNetfileFieldName(0), "00001");
    for (FormDataSFD* other : {copy("MAP", 0), copy("MAP", 0, 1)}) {
        EXPECT_EQ(other->getNetfileFieldName(0), "10100");
        EXPECT_EQ(other->getNetfileFieldName(1), "50371");
        EXPECT_EQ(other->getNetfileFieldName(3), "");
    }
    session().taxpayers[0]->form("MAP")->add_formData();
    EXPECT_EQ(copy("MAP", 2)->fieldCount, 3);
    EXPECT_EQ(copy("MAP", 2)->getNetfileFieldName(1), "50371");
}

TEST_F(FilingTables, ALineMapOf698RowsKeepsAndSortsEveryRow) {
    FormDataSFD* b = copy("BIG");
    ASSERT_EQ(b->fieldCount, kBigRows);
    std::vector<std::string> expected;
    for (int i = 0; i < kBigRows; ++i) expected.push_back(bigCode(i));
    std::sort(expected.begin(), expected.end());
    std::vector<int> origin;
    for (int r = 0; r < kBigRows; ++r) {
        EXPECT_EQ(b->getNetfileFieldName(r), expected[static_cast<size_t>(r)]) << "row " << r;
        // source and location moved with the code
        EXPECT_EQ(b->getNetfileFieldValueType(r), "(" + b->getNetfileFieldName(r) + ")");
        origin.push_back(std::stoi(b->netfileCell(r, 5)));
    }
    std::sort(origin.begin(), origin.end());
    for (int i = 0; i < kBigRows; ++i) ASSERT_EQ(origin[static_cast<size_t>(i)], i);   // every row, once
    EXPECT_EQ(b->getNetfileFieldName(kBigRows), "");
}

TEST_F(FilingTables, AHighRowOfZeroSortsTheDeclaredRowsOnly) {
    SMap m;
    for (const char* c : {"30", "200", "1000", "200", "9"}) m.add_netfile_field(c, "N", c);
    m.QuickSort(0, 0);
    std::vector<std::string> got;
    for (int r = 0; r < m.fieldCount; ++r) got.push_back(m.getNetfileFieldName(r));
    EXPECT_EQ(got, (std::vector<std::string>{"1000", "200", "200", "30", "9"}));
    // A range past the declared rows never pulls empty rows in front.
    m.QuickSort(0, 599);
    EXPECT_EQ(m.getNetfileFieldName(0), "1000");
    EXPECT_EQ(m.getNetfileFieldName(5), "");
    // A part of the table.
    SMap p;
    for (const char* c : {"5", "4", "3", "2", "1"}) p.add_netfile_field(c, "N", c);
    p.QuickSort(1, 3);
    std::vector<std::string> part;
    for (int r = 0; r < p.fieldCount; ++r) part.push_back(p.getNetfileFieldName(r));
    EXPECT_EQ(part, (std::vector<std::string>{"5", "2", "3", "4", "1"}));
}

TEST_F(FilingTables, ValueReaders) {
    FormDataSFD* s0 = copy("STMT");
    session().taxpayers[0]->addForm("STMT");   // switched on
    session().taxpayers[0]->addForm("STMT");   // a second copy
    FormDataSFD* s1 = copy("STMT", 1);
    s0->field("amount")->setFieldValue("12.60");
    s1->field("amount")->setFieldValue("100.40");
    s1->field("label")->setFieldValue("Farm");
    copy("STMT", 0, 1)->field("amount")->setFieldValue("1000");   // the spouse's own

    // Rounded value of copy 0 of the current return; a copy and a return by index.
    EXPECT_DOUBLE_EQ(FormDataSFD::getRoundValue("amount", "STMT"), 13);
    EXPECT_DOUBLE_EQ(FormDataSFD::getRoundValue("amount", "STMT", 1), 100);
    EXPECT_DOUBLE_EQ(FormDataSFD::getRoundValue("amount", "STMT", 0, 1), 1000);
    EXPECT_EQ(FormDataSFD::getStringValue("label", "STMT", 1), "Farm");
    EXPECT_EQ(FormDataSFD::getStringValue("nope", "STMT"), "");
    EXPECT_TRUE(ui->alertsShown.empty());

    // Sum over the copies of this copy's own form, in its own return.
    session().currTaxpayer = 1;
    EXPECT_DOUBLE_EQ(s1->roundSumValue("amount"), 113);
    EXPECT_DOUBLE_EQ(s0->roundSumValue("amount", "STMT"), 113);
    EXPECT_DOUBLE_EQ(s0->roundSumValue("label"), 0);
    session().currTaxpayer = 0;

    // A form not built yet answers 0 / "" without a message.
    EXPECT_DOUBLE_EQ(FormDataSFD::getRoundValue("seen", "LAZY"), 0);
    EXPECT_EQ(FormDataSFD::getStringValue("seen", "LAZY"), "");
    EXPECT_TRUE(ui->alertsShown.empty());

    // A missing field of a built form is told once.
    EXPECT_DOUBLE_EQ(FormDataSFD::getRoundValue("nope", "STMT"), 0);
    ASSERT_EQ(ui->alertsShown.size(), 1u);
    EXPECT_EQ(ui->lastAlertBody(), "Can't find field nope on form STMT");
}

} // namespace
} // namespace t1::test
