// Selected financial data of a rental statement and a farm statement,
// worked by hand; and every name the filing templates call exists.
#include "tests/cra/CraFixture.h"

#include "forms/slips/Getters.h"
#include "linemaps/LineReader.h"
#include "linemaps/X12.h"
#include "model/Taxpayer.h"

namespace t1::test {
namespace {

std::map<std::string, std::string> rowsOf(xmlNode* group) {
    auto rows = returnLines(group);
    return {rows.begin(), rows.end()};
}

// Rents of 24,000 and advertising of 1,000: gross income (8299) 24,000,
// net income (9369) 23,000.
TEST_F(CraModel, ARentalStatement) {
    ASSERT_EQ(drive(identified("ON", {"--set", "ID.single=X", "--set", "ID.dec31_province=ON", "--set",
                                      "ID.DOB_year=1970", "--set", "T776.business_name=Elm Street duplex", "--set",
                                      "T776.from_year=2024", "--set", "T776.from_month=1", "--set", "T776.from_day=1",
                                      "--set", "T776.to_year=2024", "--set", "T776.allUnit1_gross_rent=24000", "--set",
                                      "T776.line8521=1000"})),
              0)
        << err;
    cra::FindingsList findings;
    cra::Builder b(&findings, true);
    auto groups = statementGroups(b);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(childText(groups[0], "StatementTypeCode"), "01");
    EXPECT_EQ(childText(groups[0], "BusinessName"), "Elm Street duplex");
    auto rows = rowsOf(groups[0]);
    EXPECT_EQ(rows["8141"], "24000");
    EXPECT_EQ(rows["8299"], "24000");
    EXPECT_EQ(rows["8521"], "1000");
    EXPECT_EQ(rows["9369"], "23000");
    EXPECT_TRUE(findings.rows().empty()) << findings.text();
}

// A farm statement selling commodity 7 for 1,234.60 and buying commodity
// 130 for 500: the sales come first, the purchases in the second
// Commodity group; codes three digits, amounts in whole dollars (1,235).
TEST_F(CraModel, AFarmStatementListsItsCommodities) {
    ASSERT_EQ(drive(identified("ON", {"--set", "ID.single=X", "--set", "ID.dec31_province=ON", "--set",
                                      "ID.DOB_year=1970", "--set", "T1163.fiscal_from_year=2024", "--set",
                                      "T1163.fiscal_from_month=1", "--set", "T1163.fiscal_from_day=1", "--set",
                                      "T1163.fiscal_to_month=12", "--set",
                                      "T1163.fiscal_to_day=31", "--set", "T1163.commodity_sale_code1=7", "--set",
                                      "T1163.commodity_sale_amount1=1234.60", "--set",
                                      "T1163.commodity_purchase_code2=130", "--set",
                                      "T1163.commodity_purchase_amount2=500"})),
              0)
        << err;
    cra::FindingsList findings;
    cra::Builder b(&findings, true);
    auto groups = statementGroups(b);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(childText(groups[0], "StatementTypeCode"), "06");
    auto commodities = elements(groups[0]->children, "Commodity");
    ASSERT_EQ(commodities.size(), 2u);
    EXPECT_EQ(childText(commodities[0], "CommodityCode"), "007");
    EXPECT_EQ(childText(commodities[0], "CommodityAmount"), "1235");
    EXPECT_EQ(childText(commodities[1], "CommodityCode"), "130");
    EXPECT_EQ(childText(commodities[1], "CommodityAmount"), "500");
    EXPECT_EQ(rowsOf(groups[0])["9959"], "1235");   // gross income: the sale alone
}

// Every condition and "$" value of the filing templates names a method of
// "X12", and every one of a statement template a getter of its form: a
// misspelt name would drop an element silently.
TEST_F(CraModel, EveryNameTheTemplatesCallExists) {
    ASSERT_EQ(drive({"--set", "ID.dec31_province=ON"}), 0) << err;
    auto* x12 = dynamic_cast<FormX12*>(linemaps::mapCopy(*taxpayerAt(0), "X12"));
    ASSERT_NE(x12, nullptr);
    const std::string help = std::string(T1_BUILD_DIR) + "/config/HelpFiles/";
    auto names = [](xmlNode* root, std::vector<std::pair<char, std::string>>& out) {
        std::function<void(xmlNode*)> walk = [&](xmlNode* n) {
            for (; n; n = n->next) {
                if (n->type == XML_TEXT_NODE) {
                    std::string t = nodeText(n);
                    if (!t.empty() && t[0] == '$') out.emplace_back('$', t.substr(1));
                }
                if (n->type != XML_ELEMENT_NODE) continue;
                std::string r = attrOr(n, "required");
                if (!r.empty() && r[0] == 'C' && r.size() > 2) out.emplace_back('C', r.substr(2));
                walk(n->children);
            }
        };
        walk(root);
    };
    for (const char* file : {"xml.xml", "xmlReFile.xml", "xmlT1135.xml", "xmlT1134.xml"}) {
        XmlParse doc = parseOutsideFile(help + file);
        ASSERT_EQ(doc.status, XmlStatus::Ok) << file;
        std::vector<std::pair<char, std::string>> called;
        names(xmlDocGetRootElement(doc.doc.get()), called);
        for (const auto& [kind, name] : called)
            EXPECT_TRUE(kind == 'C' ? x12->hasCondition(name) : x12->hasLineMethod(name)) << file << ": " << name;
    }
    const std::vector<std::pair<std::string, std::string>> statements = {
        {"T776", "T776"},   {"T2125B", "T2125"}, {"T2125P", "T2125"}, {"T2042", "T2042"},       {"T2121", "T2121"},
        {"T1163", "T1163"}, {"T1164", "T1164"},  {"T1273", "T1273"},  {"T1274", "T1274"},       {"CAIS", "T1273"},
        {"T5013R", "T5013"}, {"T777", "T777"},   {"TL2", "TL2"},      {"T2091(IND)", "T2091(IND)"}, {"T1255", "T1255"}};
    for (const auto& [file, form] : statements) {
        XmlParse doc = parseOutsideFile(help + file + ".xml");
        ASSERT_EQ(doc.status, XmlStatus::Ok) << file;
        std::vector<std::pair<char, std::string>> called;
        names(xmlDocGetRootElement(doc.doc.get()), called);
        const GetterTable* getters = formGetters(form);
        for (const auto& [kind, name] : called)
            EXPECT_TRUE(cra::statementName(name) || (getters && getters->find(name)))
                << file << ": " << name;
    }    // The T1134 document's templates, each walked over copies of one form of
    // the family; a getter may take the row after a comma.
    std::vector<std::pair<std::string, std::string>> t1134 = {
        {"T1134Sum", "T1134"},     {"T1134Sum1", "T1134"},     {"T1134Sum2", "T1134"}, {"T1134KeyRE", "T1134KEY"},
        {"T1134KeyFA", "T1134KEY"}, {"T1134s1", "T1134s1"},    {"T1134s31", "T1134s3"}, {"T1134Sup", "T11341"}};
    for (int i = 1; i <= 5; ++i) {
        t1134.emplace_back("T1134s1" + std::to_string(i), "T1134s1");
        t1134.emplace_back("T1134s2" + std::to_string(i), "T1134s2");
        t1134.emplace_back("T11341s3" + std::to_string(i), "T11341s3");
    }
    for (int i = 1; i <= 10; ++i) t1134.emplace_back("T1134Sup" + std::to_string(i), "T11341");
    t1134.emplace_back("T11341s1", "T11341");
    for (int i = 1; i <= 4; ++i) {
        t1134.emplace_back("T11341s1" + std::to_string(i), "T11341s1");
        t1134.emplace_back("T11341s4" + std::to_string(i), "T11341s4");
    }
    for (const char* file : {"T11341s21", "T11341s22"}) t1134.emplace_back(file, "T11341s2");
    t1134.emplace_back("T11341s51", "T11341s5");
    for (const auto& [file, form] : t1134) {
        XmlParse doc = parseOutsideFile(help + file + ".xml");
        ASSERT_EQ(doc.status, XmlStatus::Ok) << file;
        std::vector<std::pair<char, std::string>> called;
        names(xmlDocGetRootElement(doc.doc.get()), called);
        const GetterTable* getters = formGetters(form);
        ASSERT_NE(getters, nullptr) << form;
        for (const auto& [kind, call] : called) {
            const std::string name = call.substr(0, call.find(','));
            EXPECT_TRUE(getters->find(name)) << file << ": " << name;
        }
    }
}

} // namespace
} // namespace t1::test
