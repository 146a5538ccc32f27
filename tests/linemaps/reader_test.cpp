// The line maps' reader: how a value is written for the filing document and
// for the barcode, how a source is read, and that every name the tables and
// methods use exists on a full return.
#include "tests/linemaps/LineMapFixture.h"

#include "forms/FormsState.h"
#include "linemaps/Condense.h"
#include "linemaps/CondenseFlags.h"
#include "linemaps/Field.h"
#include "linemaps/X12.h"
#include "print/Barcode.h"

#include <clocale>
#include <map>
#include <optional>

namespace t1::test {
namespace {

using linemaps::barcodeValue;
using linemaps::netfileValue;

// Each value type, on amounts that end in exactly one half: the filing
// document and the barcode both round half away from zero, as the CRA
// rounds to the dollar; the barcode marks a negative value with "&".
TEST(LineValues, EachTypeWrittenForTheFilingAndTheBarcode) {
    struct Case {
        const char* type;
        const char* text;
        std::optional<std::string> netfile, barcode;
    };
    const Case cases[] = {
        {"$", "52345.67", "52346", "52346"},
        {"$", "2.50", "3", "3"},
        {"$", "3.50", "4", "4"},
        {"$", "-2.50", "-3", "&3"},
        {"$", "60000.50", "60001", "60001"},
        {"$", "63984.50", "63985", "63985"},
        {"$", "764.50", "765", "765"},
        {"N", "0.50", "1", "1"},
        {"M", "6.5", "07", "07"},
        {"$", "-150.40", "-150", "&150"},
        {"N", "137.00", "137", "137"},
        {"$/C", "1234.56", "123456", "123456"},
        {"$/C", "0.01", "1", "1"},
        {"$/C", "-12.50", "-1250", "&1250"},
        {"M", "7", "07", "07"},
        {"M", "12", "12", "12"},
        {"M", "-5", "-5", "&05"},
        {"A", "AB-12 3", "AB-12 3", "AB123"},
        // Rows left out: nothing, or a value written as zero.
        {"$", "", std::nullopt, std::nullopt},
        {"$", "0", std::nullopt, std::nullopt},
        {"$", "0.00", std::nullopt, std::nullopt},
        {"$", "-0", std::nullopt, std::nullopt},
        {"$", "-0.00", std::nullopt, std::nullopt},
        {"$/C", "-0.00", std::nullopt, std::nullopt},
        {"A", "", std::nullopt, std::nullopt},
        {"A", "0.00", std::nullopt, "0.00"},
        {"X", "10", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(netfileValue(c.type, c.text), c.netfile) << c.type << " " << c.text;
        EXPECT_EQ(barcodeValue(c.type, c.text), c.barcode) << c.type << " " << c.text;
    }
    // A value under half a dollar is written as zero in whole dollars, so
    // the row is left out; in cents it is filed.
    EXPECT_EQ(netfileValue("$", "0.40"), std::nullopt);
    EXPECT_EQ(netfileValue("$/C", "0.40"), "40");
}

// A user whose locale writes a decimal comma gets the same texts.
TEST(LineValues, TheUsersLocaleChangesNothing) {
    const char* before = std::setlocale(LC_ALL, nullptr);
    std::string saved = before ? before : "C";
    bool comma = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_CA.UTF-8");
    EXPECT_EQ(linemaps::money(1234.5), "1234.50");
    EXPECT_EQ(netfileValue("$/C", "1234.50"), "123450");
    EXPECT_EQ(t1::numberOf("1234.56"), 1234.56);
    std::setlocale(LC_ALL, saved.c_str());
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma installed";
}

class LineMaps : public LineMapModel {};

// The federal map: 257 rows sorted by code, of the three types of the CRA
// line definitions.
TEST_F(LineMaps, FederalMapHoldsItsRowsInCodeOrder) {
    FormField& field = map<FormField>("Field");
    ASSERT_EQ(field.fieldCount, 257);
    EXPECT_EQ(field.getNetfileFieldName(0), "10000");
    EXPECT_EQ(field.getNetfileFieldValueType(0), "$line10000");
    EXPECT_EQ(field.getNetfileFieldName(256), "48800");
    EXPECT_EQ(field.getNetfileFieldType(256), "N");
    EXPECT_EQ(field.getNetfileFieldName(257), "");
    std::map<std::string, int> types;
    int methods = 0;
    for (int i = 0; i < field.fieldCount; ++i) {
        if (i > 0) { EXPECT_LT(field.getNetfileFieldName(i - 1), field.getNetfileFieldName(i)); }
        ++types[field.getNetfileFieldType(i)];
        methods += field.getNetfileFieldValueType(i)[0] == '$';
    }
    EXPECT_EQ(types["$"], 187);   // net income, line 23600, among them
    EXPECT_EQ(types["$/C"], 52);
    EXPECT_EQ(types["N"], 18);
    EXPECT_EQ(methods, 104);
    EXPECT_EQ(field.getNetfileFieldValueType(linemaps::findRow(field, "22200")), "(line22200,T1)");
    EXPECT_EQ(field.getNetfileFieldType(linemaps::findRow(field, "22200")), "$/C");
}

// Every source of the three maps, every line method and every value of
// "X12" resolves on a return with every form switched on, for both returns
// of a couple: no name is missing, no method alerts.
TEST_F(LineMaps, EveryNameResolvesOnAFullReturn) {
    session().taxpayerNumber = 2;
    switchOnEverything(0);
    switchOnEverything(1);
    ui->alertsShown.clear();
    for (int ret = 0; ret < 2; ++ret) {
        // Manitoba's form has no line 61250 yet: its row reads nothing.
        for (const std::string& fault : linemaps::unresolvedRows(*taxpayerAt(ret)))
            if (fault.rfind("Sfield row 61250:", 0) != 0) { ADD_FAILURE() << fault; }
        TaxpayerScope scope(ret);
        for (const char* name : {"Field", "Sfield", "Condense", "X12"}) {
            auto* copy = dynamic_cast<LineMapCopy*>(linemaps::mapCopy(*taxpayerAt(ret), name));
            ASSERT_NE(copy, nullptr) << name << " is no line map";
            for (std::string_view method : copy->lineMethodNames()) copy->callLineMethod(method);
            if (auto* x12 = dynamic_cast<FormX12*>(copy)) {
                for (const auto& c : FormX12::conditionTable().entries()) x12->callCondition(c.name);
                EXPECT_TRUE(x12->callCondition("IsQ2C").has_value());
            }
        }
        linemaps::filedLines(*taxpayerAt(ret));
    }
    for (const auto& miss : linemaps::missedReads()) ADD_FAILURE() << "no field " << miss.field << " on " << miss.form;
    EXPECT_TRUE(ui->alertsShown.empty());
}

// A line method that reads a form the return does not hold, or has not
// built, answers zero without an alert.
TEST_F(LineMaps, AFormTheReturnDoesNotHoldReadsAsZero) {
    province("ON");
    FormField& field = map<FormField>("Field");
    EXPECT_EQ(field.line43100(), "0.00");   // T2209 without a copy
    EXPECT_EQ(field.line36100(), "0");      // no spouse, S2 untouched
    EXPECT_EQ(linemaps::amount("line1", "NO_SUCH_FORM"), 0);
    EXPECT_EQ(linemaps::callMapMethod("Sfield", "line99999"), std::nullopt);
    EXPECT_TRUE(ui->alertsShown.empty());
}

// The federal line methods on the cases the CRA's line definitions set.
TEST_F(LineMaps, FederalLineMethods) {
    province("ON");
    FormField& f = map<FormField>("Field");
    // Schedule 3: a zero line whose partner is not zero is filed as 1.
    put("S3", "line10684", "500");
    EXPECT_EQ(f.line10683(), "1");
    EXPECT_TRUE(condenseFieldP);
    EXPECT_EQ(f.line10684(), "500.00");
    // Dispositions of the year: the events ticked, as one number.
    put("S3", "event2", "X");
    put("S3", "event9", "X");
    EXPECT_EQ(f.line17906(), "29.00");
    // Foreign property: the first answer ticked gives the code.
    put("ID", "foreign_property_yes", "X");
    put("ID", "foreign_property_no", "X");
    EXPECT_EQ(f.line26600(), "1");
    // Ontario: line 46600 is filed as 1 with line 46500 and no amount of its own.
    put("T1", "line46500", "300");
    EXPECT_EQ(f.line46600(), "1");
    EXPECT_EQ(f.line46500(), "300.00");
    // Line 25200 takes off the farm losses; never below zero.
    put("T1", "line25200", "1000");
    put("LOSS", "farm_thisyear", "1500");
    EXPECT_EQ(f.line25200(), "0.00");
    // Without a spouse no amount is transferred.
    put("S2", "line13", "2000");
    EXPECT_EQ(f.line36000(), "0");
    province("AB");
    EXPECT_EQ(f.line46600(), "0");
}

// The 2024 return carries no bank account (the CRA takes direct deposit
// through My Account, the bank or form T1-DD(1)): what T1-DD holds reaches
// neither the filing document nor the barcode, and "Field" has no method
// for the old lines 460 to 462.
TEST_F(LineMaps, DirectDepositReachesNoDocument) {
    province("ON");
    put("T5", "box13", "1000");
    for (const auto& [field, value] : {std::pair{"line460", "12345"}, {"line461", "004"}, {"line462", "987654321"},
                                       {"line471", "54321"}, {"line472", "006"}, {"line473", "123123123"},
                                       {"line493", "11111"}, {"line494", "010"}, {"line495", "555444333"},
                                       {"line492_same_CCTB_account", "X"}})
        put("T1-DD", field, value);
    FormField& f = map<FormField>("Field");
    for (const char* m : {"line460", "line461", "line462"}) EXPECT_FALSE(f.callLineMethod(m)) << m;
    std::string filed;
    for (const linemaps::FiledLine& l : linemaps::filedLines(*taxpayerAt(0))) filed += l.code + "=" + l.value + "\n";
    EXPECT_NE(filed.find("12100=1000"), std::string::npos) << filed;
    std::string barcode;
    for (const std::string& e : print::returnLineEntries(0)) barcode += e + "-";
    EXPECT_NE(barcode.find("121001000"), std::string::npos) << barcode;
    for (const char* number : {"12345", "987654321", "54321", "123123123", "11111", "555444333"}) {
        EXPECT_EQ(filed.find(number), std::string::npos) << number;
        EXPECT_EQ(barcode.find(number), std::string::npos) << number;
    }
}

// Quebec: the provincial parental insurance premiums are capped at the
// most an employee pays, 0.494% of 94,000 = 464.36.
TEST_F(LineMaps, QuebecParentalInsurancePremiumsAreCapped) {
    province("QC");
    FormField& f = map<FormField>("Field");
    put("T4", "box55", "300", 0);
    put("T4", "box55", "300", 1);
    put("S10", "line54388", "550");
    EXPECT_EQ(f.line31205(), "464.36");
    put("S10", "line54388", "300");
    EXPECT_EQ(f.line31205(), "300.00");
    province("ON");
    EXPECT_EQ(f.line31205(), "0");
}

// The province source as the filing document reads it.
TEST_F(LineMaps, ProvinceSourceFollowsTheJurisdictions) {
    FormField& f = map<FormField>("Field");
    province("ON");
    put("ON428", "line58040", "11000");
    put("AB428", "line58040", "22000");
    const char* all = "(line58040, province, AB428,BC428,MB428,NB428,NL428,NS428,NT428,NU428,ON428,PE428,SK428,YT428)";
    EXPECT_EQ(linemaps::sourceText(*taxpayerAt(0), f, all), "11000.00");
    EXPECT_EQ(linemaps::sourceText(*taxpayerAt(0), f, "(line56150,province,T2203NL)"), "");
    EXPECT_EQ(linemaps::sourceText(*taxpayerAt(0), f, "(line60030,province,AB428,AB428MJ)"), "");
    // Several jurisdictions: the residence's 428 is passed over; of the
    // 428MJ forms of the provinces in use, the last one gives the value.
    put("ID", "self_employ_province", "MJ");
    put("T2203", "line52120", "10000");   // income allocated to Nova Scotia
    EXPECT_EQ(linemaps::sourceText(*taxpayerAt(0), f, all), "");
    put("NS428MJ", "line62150", "30");
    put("ON428MJ", "line62150", "40");
    EXPECT_EQ(linemaps::sourceText(*taxpayerAt(0), f, "(line62150,province,NS428,ON428,NS428MJ,ON428MJ)"), "40.00");
}

// Several jurisdictions, residence Newfoundland and Labrador, income
// allocated to Prince Edward Island: a zero line of the residence's block
// of T2203 is filed as 1 when the same line of the other province is not.
TEST_F(LineMaps, AllocationLineOfAnotherProvinceMarksTheLine) {
    FormField& f = map<FormField>("Field");
    province("NL");
    put("ID", "self_employ_province", "MJ");
    put("T2203", "line52110", "5000");
    put("T2203", "line56230", "75");
    EXPECT_EQ(linemaps::sourceText(*taxpayerAt(0), f, "(line56220,province,T2203NL)"), "1.00");
    put("T2203", "line56230", "0");
    EXPECT_EQ(linemaps::sourceText(*taxpayerAt(0), f, "(line56220,province,T2203NL)"), "0.00");
}

// The condensed return looks a code up in "Condense", then "Field".
TEST_F(LineMaps, CondensedReturnLooksUpCondenseFirst) {
    province("ON");
    FormCondense& c = map<FormCondense>("Condense");
    EXPECT_EQ(c.getNetfileFieldName(0), "23600");
    EXPECT_EQ(linemaps::findRow(c, "50371"), -1);
    EXPECT_EQ(c.line56050(), "1");
    EXPECT_TRUE(condenseField);
    EXPECT_EQ(c.line56000(), "0");
    put("ON479", "line63260", "7");
    EXPECT_EQ(c.line63260(), "007");
    put("T1A", "line66550_year", "2021");
    put("T1A", "line66550_month", "3");
    put("T1A", "line66550_day", "9");
    EXPECT_EQ(c.line66550(), "20210309");
    put("T1", "line23600", "48000");
    linemaps::LookedUpLine l = linemaps::lookUpLine(*taxpayerAt(0), "23600");
    EXPECT_FALSE(l.filingMap);
    EXPECT_EQ(numberOf(l.value), 48000);
    l = linemaps::lookUpLine(*taxpayerAt(0), "10100");
    EXPECT_TRUE(l.found && l.filingMap);
    EXPECT_EQ(l.type, "$");
    // A grid row: the code comes back without its ending; a row of other
    // provinces only reads "0" and ends the look-up.
    int count = 0;
    auto row = linemaps::lookUpLayoutRow(*taxpayerAt(0), {"5", "50371_S8\\56050"}, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(row[0].code, "50371");
    EXPECT_FALSE(row[0].filingMap);
    EXPECT_EQ(row[1].value, "1");
    row = linemaps::lookUpLayoutRow(*taxpayerAt(0), {"5", "56090,BC\\56050"}, count);
    EXPECT_EQ(row[0].value, "0");
    EXPECT_FALSE(row[1].found);
    EXPECT_TRUE(ui->alertsShown.empty());
    linemaps::lookUpLine(*taxpayerAt(0), "12345");
    EXPECT_FALSE(ui->alertsShown.empty());
}

// Header values of the filing documents.
TEST_F(LineMaps, HeaderValues) {
    FormX12& x = map<FormX12>("X12");
    // The 2024 Canada Carbon Rebate: eight provinces, Prince Edward Island among them.
    for (const char* p : {"AB", "SK", "MB", "ON", "NB", "NS", "PE", "NL"}) {
        currProvince = p;
        EXPECT_TRUE(x.IsClimateAction()) << p;
    }
    for (const char* p : {"BC", "QC", "YT", "NT", "NU"}) {
        currProvince = p;
        EXPECT_FALSE(x.IsClimateAction()) << p;
        EXPECT_EQ(x.climate_action_2D(), "0") << p;
    }
    province("ON");
    EXPECT_EQ(x.canadian_citizen(), "0");
    EXPECT_TRUE(*x.callCondition("IsCanadianCitizen"));
    EXPECT_EQ(x.moveDate_2D(), "00000000");
    EXPECT_EQ(x.entryDate_2D(), "20240000");
    EXPECT_EQ(x.entryDate(), "");
    // The spouse: a name cut or filled to four characters, an income to the
    // nearest dollar with halves away from zero.
    put("ID", "married", "X");
    put("ID", "spouse_first_name", "Jo");
    EXPECT_EQ(x.spouse_first_name(), "Jo  ");
    put("ID", "spouse_first_name", "Annabelle");
    EXPECT_EQ(x.spouse_first_name(), "Anna");
    put("ID", "spouse_net_income", "2.5");
    EXPECT_EQ(x.spouse_net_income(), "3");
    put("ID", "spouse_net_income", "-40");
    EXPECT_EQ(x.spouse_net_income(), "0");
    EXPECT_EQ(x.spouse_SIN(), "000000000");
    // The statements filed with the return.
    EXPECT_EQ(x.SFDCountXML(), "");
    EXPECT_FALSE(*x.callCondition("IsSFD"));
    // The ReFILE prompts: only the boxes ticked at the last agreement.
    EXPECT_FALSE(*x.callCondition("IsQ2C"));
    FormX12::setReFilePromptAnswers({"2C"});
    EXPECT_TRUE(*x.callCondition("IsQ2C"));
    EXPECT_FALSE(*x.callCondition("IsQ1A"));
    FormX12::setReFilePromptAnswers({});
    EXPECT_EQ(x.callCondition("IsQ9Z"), std::nullopt);
    // The foreign property statement's address: exactly one kind.
    EXPECT_TRUE(x.IsOTHAddressT1135());
    put("T1135", "country_code", "USA");
    EXPECT_TRUE(x.IsUSAAddressT1135() && !x.IsCANAddressT1135() && !x.IsOTHAddressT1135());
    put("T1135", "chart6_description", "Boat");
    EXPECT_FALSE(x.IsOtherForeignProperty());
    put("T1135", "chart6_country_code", "FRA");
    EXPECT_TRUE(x.IsOtherForeignProperty());
}

} // namespace
} // namespace t1::test
