// The NETFILE document of whole returns: it validates against the schema,
// and its ReturnLine rows are the lines t1calc --lines prints. The returns
// are the hand-worked ones of the line maps (tests/linemaps/lines_test.cpp
// works their figures from the CRA's 2024 rates), with the identification
// a filed return needs.
#include "tests/cra/CraFixture.h"

#include "cra/Netfile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace t1::test {
namespace {

struct HandWorked {
    const char* name;
    std::string prov;
    std::vector<std::string> entries;
    // A few of its lines, worked by hand (see the line maps' test).
    std::vector<std::pair<std::string, std::string>> worked;
};

std::vector<HandWorked> handWorked() {
    return {
        // 60,000 of interest in Ontario: federal tax 6,871.57, Ontario
        // 2,754.56 plus the health premium 600: 43500 = 10,226.13.
        {"OntarioInterest", "ON",
         {"--set", "ID.single=X", "--set", "ID.dec31_province=ON", "--set", "ID.DOB_year=1980", "--set", "T5.box13=60000"},
         {{"12100", "60000"}, {"35000", "2356"}, {"42800", "335456"}, {"43500", "1022613"}}},
        // An Ontario employee: 50,000, CPP 2,301.75 (base) and 465.00
        // (enhanced) on 46,500; EI 830.00; tax 6,683.76 less 7,000 withheld.
        {"OntarioEmployee", "ON",
         {"--set", "ID.single=X", "--set", "ID.dec31_province=ON", "--set", "ID.DOB_year=1985", "--set",
          "T4.box14=50000", "--set", "T4.box16=2766.75", "--set", "T4.box18=830", "--set", "T4.box22=7000"},
         {{"10100", "50000"}, {"22215", "46500"}, {"30800", "230175"}, {"48400", "31624"}}},
        // Nova Scotia, 20,000 of interest: 8.79% less the basic amount with
        // its supplement and the low-income reduction: 42800 = 698.82.
        {"NovaScotia", "NS",
         {"--set", "ID.single=X", "--set", "ID.dec31_province=NS", "--set", "ID.DOB_year=1984", "--set", "T5.box13=20000"},
         {{"12100", "20000"}, {"42800", "69882"}, {"43500", "134307"}}},
        // Alberta, a business netting 50,000: CPP on self-employment
        // 46,500 x 11.9% = 5,533.50; 43500 = 12,105.88.
        {"AlbertaSelfEmployed", "AB",
         {"--set", "ID.single=X", "--set", "ID.dec31_province=AB", "--set", "ID.DOB_year=1979", "--set",
          "T2125.part1=X", "--set", "T2125.business_name=Prairie Repairs", "--set", "T2125.fiscal_from_year=2024",
          "--set", "T2125.fiscal_from_month=1", "--set", "T2125.fiscal_from_day=1", "--set", "T2125.fiscal_to_year=2024",
          "--set", "T2125.fiscal_to_month=12", "--set", "T2125.fiscal_to_day=31", "--set", "T2125.line_A=60000",
          "--set", "T2125.line8810=10000"},
         {{"13500", "50000"}, {"42100", "553350"}, {"43500", "1210588"}}},
        // Ontario 80% and British Columbia 20%. (With a birth date given, as a
        // filed return needs, the return also works CPP on the partnership
        // income, so only the income lines are checked here.)
        {"SeveralJurisdictions", "ON",
         {"--set", "ID.single=X", "--set", "ID.dec31_province=ON", "--set", "ID.DOB_year=1975", "--set",
          "ID.self_employ_province=MJ", "--set",
          "APPENDIX.line12200_1=40000", "--set", "T5.box13=10000", "--set", "T2203.column2_ON=30000", "--set",
          "T2203.column2_BC=10000", "--set", "T2203.column3_ON=10000"},
         {{"12100", "10000"}, {"12200", "40000"}}},
    };
}

TEST_F(CraModel, HandWorkedReturnsFileTheirLinesInAValidDocument) {
    for (const HandWorked& r : handWorked()) {
        SCOPED_TRACE(r.name);
        const std::string path = (scratch / (std::string(r.name) + ".xml")).string();
        std::vector<std::string> args = identified(r.prov, r.entries);
        args.insert(args.end(), {"--lines", "--netfile", path});
        ASSERT_EQ(drive(args), 0) << err;
        // --lines, as printed.
        std::vector<std::pair<std::string, std::string>> printed;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (size_t eq = line.find('='); eq != std::string::npos) printed.emplace_back(line.substr(0, eq), line.substr(eq + 1));
        // The document t1calc wrote (and validated before answering 0).
        XmlParse doc = parseOutsideFile(path);
        ASSERT_EQ(doc.status, XmlStatus::Ok) << doc.detail;
        auto holders = elements(xmlDocGetRootElement(doc.doc.get()), "ReturnLines");
        ASSERT_EQ(holders.size(), 1u);
        auto filed = returnLines(holders.front());
        EXPECT_EQ(filed, printed);
        for (const auto& [code, value] : r.worked)
            EXPECT_NE(std::find(filed.begin(), filed.end(), std::make_pair(code, value)), filed.end()) << code;
        EXPECT_EQ(cra::is_valid(path, std::string(T1_BUILD_DIR) + "/config/HelpFiles/xsd/netfile.xsd"), 1);
        // The document is written offline: it states no address, and none
        // is looked up.
        EXPECT_EQ(elements(xmlDocGetRootElement(doc.doc.get()), "OriginatingIP").size(), 0u);
        EXPECT_TRUE(ui->httpRequests.empty());
        resetModel();
    }
}

// The statements marked for filing bring their selected financial data,
// after the return's lines. A T2125 with sales of 60,000 and repairs of
// 10,000: gross income (8299) 60,000, expenses (9368) 10,000, net 50,000.
TEST_F(CraModel, TheBusinessStatementFollowsTheReturnLines) {
    ASSERT_EQ(drive(identified("AB", handWorked()[3].entries)), 0) << err;
    cra::FindingsList findings;
    cra::Builder b(&findings, true);
    auto groups = statementGroups(b);
    xmlNode* root = xmlDocGetRootElement(b.output());
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(childText(groups[0], "StatementTypeCode"), "02");   // business, part 3A
    EXPECT_EQ(childText(groups[0], "BusinessName"), "Prairie Repairs");
    EXPECT_EQ(childText(groups[0], "FiscalPeriodStartDate"), "2024-01-01");
    EXPECT_EQ(childText(groups[0], "FiscalPeriodEndDate"), "2024-12-31");
    auto rows = returnLines(groups[0]);
    std::map<std::string, std::string> byCode(rows.begin(), rows.end());
    EXPECT_EQ(byCode["8000"], "60000");
    EXPECT_EQ(byCode["8299"], "60000");
    EXPECT_EQ(byCode["8810"], "10000");
    EXPECT_EQ(byCode["9368"], "10000");
    EXPECT_EQ(byCode["9369"], "50000");
    EXPECT_EQ(byCode["9946"], "50000");
    EXPECT_EQ(childText(root, "StatementCount"), "01");
    EXPECT_TRUE(findings.rows().empty()) << findings.text();
}

} // namespace
} // namespace t1::test

namespace t1::test {
namespace {

// The statement template follows the kind of income: business (part 3A)
// or professional (part 3B); a statement with nothing to file brings none.
TEST_F(CraModel, TheBusinessStatementsTemplateFollowsItsKind) {
    struct Case {
        std::vector<std::string> entries;
        std::string type;   // "" : no group
    };
    const std::vector<Case> cases = {
        {{"--set", "T2125.part1=X", "--set", "T2125.line_A=1000"}, "02"},
        {{"--set", "T2125.part2=X", "--set", "T2125.line_D=1000"}, "03"},
        {{"--set", "T2125.part1=X"}, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--set", "ID.single=X", "--set", "ID.dec31_province=AB"};
        args.insert(args.end(), c.entries.begin(), c.entries.end());
        ASSERT_EQ(drive(identified("AB", args)), 0) << err;
        cra::Builder b(nullptr, true);
        auto groups = statementGroups(b, cra::kReFileCreate);   // the amendment carries them as the return does
        ASSERT_NE(b.output(), nullptr);
        if (c.type.empty()) {
            EXPECT_TRUE(groups.empty());
        } else {
            ASSERT_EQ(groups.size(), 1u) << c.type;
            EXPECT_EQ(childText(groups[0], "StatementTypeCode"), c.type);
        }
        resetModel();
    }
}

// t1calc's two options: the checks as lines (the spouse's marked "@2"),
// and a document that can't be written as a refusal with the reason.
TEST_F(CraModel, TheDriverPrintsTheChecksAndRefusesAnUnwritableDocument) {
    ASSERT_EQ(drive(identified("ON", {"--couple", "--set", "ID.married=X", "--set", "ID.dec31_province=ON", "--set",
                                      "ID.DOB_year=1980", "--set", "ID.spouse_SIN=130692544", "--set",
                                      "ID.spouse_first_name=Marc", "--set", "ID@2.first_name=Marc", "--netfile-check"})),
              0)
        << err;
    // The spouse's return has no birth date; the taxpayer's has one.
    EXPECT_NE(out.find("@2 Error ID.DOB_year: Mandatory field is missing: Date of birth\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("Error ID.DOB_year:"), out.find("@2 Error ID.DOB_year:") + 3) << out;
    resetModel();
    const std::string blocked = scratch.string();   // a folder, not a file
    EXPECT_EQ(drive(identified("ON", {"--set", "ID.single=X", "--set", "ID.dec31_province=ON", "--set",
                                      "ID.DOB_year=1980", "--netfile", blocked})),
              2);
    EXPECT_NE(err.find("Failed to save file."), std::string::npos) << err;
}

} // namespace
} // namespace t1::test

namespace t1::test {
namespace {

// What t1calc prints and writes for a return: the lines (`--lines`), the
// barcode's text (`--barcode`) and the NETFILE document's lines
// (`--netfile`, validated).
struct Channels {
    std::map<std::string, std::string> printed, filed;
    std::string barcode;
};

Channels channels(const std::string& out, const std::string& path) {
    Channels c;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.find("-EOD") != std::string::npos) c.barcode = line;
        else if (size_t eq = line.find('='); eq != std::string::npos) c.printed[line.substr(0, eq)] = line.substr(eq + 1);
    }
    XmlParse doc = parseOutsideFile(path);
    EXPECT_EQ(doc.status, XmlStatus::Ok) << doc.detail;
    if (doc.status == XmlStatus::Ok)
        for (xmlNode* holder : elements(xmlDocGetRootElement(doc.doc.get()), "ReturnLines"))
            for (const auto& [code, value] : returnLines(holder)) c.filed[code] = value;
    return c;
}

// A half dollar is one figure in the three: half away from zero, as the
// CRA rounds to the dollar (the barcode writes a negative with "&").
TEST_F(CraModel, AHalfDollarIsTheSameFigureInEveryChannel) {
    struct Case {
        const char* name;
        std::string prov;
        std::vector<std::string> entries;
        std::vector<std::pair<std::string, std::string>> worked;
    };
    const std::vector<Case> cases = {
        // 60,000.50 of interest alone: total, net and taxable income.
        {"Interest", "ON",
         {"--set", "ID.dec31_province=ON", "--set", "T5.box13=60000.50"},
         {{"12100", "60001"}, {"15000", "60001"}, {"23600", "60001"}, {"26000", "60001"}}},
        // Net income 63,984.50 from a pension of 63,984.50.
        {"Pension", "BC",
         {"--set", "ID.dec31_province=BC", "--set", "T4A.box016=63984.50"},
         {{"11500", "63985"}, {"15000", "63985"}, {"23600", "63985"}, {"26000", "63985"}}},
        // A business losing 2,000.50 (sales 1,000, repairs 3,000.50).
        {"BusinessLoss", "AB",
         {"--set", "ID.dec31_province=AB", "--set", "T2125.part1=X", "--set", "T2125.business_name=Prairie Repairs",
          "--set", "T2125.fiscal_from_year=2024", "--set", "T2125.fiscal_from_month=1", "--set",
          "T2125.fiscal_from_day=1", "--set", "T2125.fiscal_to_year=2024", "--set", "T2125.fiscal_to_month=12",
          "--set", "T2125.fiscal_to_day=31", "--set", "T2125.line_A=1000", "--set", "T2125.line8810=3000.50"},
         {{"13500", "-2001"}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string path = (scratch / (std::string(k.name) + ".xml")).string();
        std::vector<std::string> args = {"--set", "ID.single=X", "--set", "ID.DOB_year=1958"};
        args.insert(args.end(), k.entries.begin(), k.entries.end());
        args = identified(k.prov, args);
        args.insert(args.end(), {"--lines", "--barcode", "--netfile", path});
        ASSERT_EQ(drive(args), 0) << err;
        const Channels c = channels(out, path);
        ASSERT_FALSE(c.barcode.empty()) << out;
        for (const auto& [code, value] : k.worked) {
            EXPECT_EQ(c.printed.count(code) ? c.printed.at(code) : "<none>", value) << code;
            EXPECT_EQ(c.filed.count(code) ? c.filed.at(code) : "<none>", value) << code;
            const std::string barcoded = value[0] == '-' ? "&" + value.substr(1) : value;
            EXPECT_NE(c.barcode.find(code + barcoded + "-"), std::string::npos) << code << " in " << c.barcode;
        }
        // Every line the document files is the one printed.
        EXPECT_EQ(c.filed, c.printed);
        resetModel();
    }
}

// A retired British Columbia couple: the spouse's pension of 40,625 is the
// spouse's net income (line 23600 of their return), which the taxpayer's
// NETFILE document and barcode header carry beside the spouse's SIN and
// first name.
TEST_F(CraModel, ACouplesDocumentsCarryTheSpousesFigures) {
    const std::string path = (scratch / "couple.xml").string();
    ASSERT_EQ(drive(identified("BC", {"--couple", "--set", "ID.married=X", "--set", "ID.dec31_province=BC", "--set",
                                      "ID.DOB_year=1955", "--set", "ID.spouse_SIN=130692544", "--set",
                                      "ID.spouse_first_name=Marcelle", "--set", "ID.spouse_DOB_year=1956", "--set",
                                      "ID@2.DOB_year=1956", "--set", "T4A.box016=30000", "--set",
                                      "T4A@2.box016=40625", "--lines", "--barcode", "--netfile", path})),
              0)
        << err;
    EXPECT_NE(out.find("23600@2=40625\n"), std::string::npos) << out;
    XmlParse doc = parseOutsideFile(path);
    ASSERT_EQ(doc.status, XmlStatus::Ok) << doc.detail;
    auto spouse = elements(xmlDocGetRootElement(doc.doc.get()), "SpouseInformation");
    ASSERT_EQ(spouse.size(), 1u);
    EXPECT_EQ(childText(spouse[0], "SpouseSocialInsuranceNumber"), "130692544");
    EXPECT_EQ(childText(spouse[0], "SpouseNetIncomeAmount"), "40625");
    EXPECT_EQ(childText(spouse[0], "SpouseUCCBAmount"), "<none>");   // none received
    // The schema took the document (t1calc answered 0); it refuses cents.
    std::stringstream written;
    written << std::ifstream(path).rdbuf();
    std::string cents = written.str();
    const size_t at = cents.find(">40625<");
    ASSERT_NE(at, std::string::npos);
    cents.replace(at, 7, ">40625.50<");
    const std::string checked = (scratch / "cents.xml").string();
    std::ofstream(checked) << cents;
    EXPECT_EQ(cra::is_valid(checked, std::string(T1_BUILD_DIR) + "/config/HelpFiles/xsd/netfile.xsd"), 0);
    // The barcode's header: the spouse's fields after the marital status.
    std::string barcode;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.find("-EOD") != std::string::npos && line.rfind("@2=", 0) != 0) barcode = line;
    ASSERT_FALSE(barcode.empty()) << out;
    EXPECT_NE(barcode.find("1130692544Marc000040625" "0000000" "0000000"), std::string::npos) << barcode;
}

} // namespace
} // namespace t1::test
