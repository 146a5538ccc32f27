// The T1134 document: a person with two foreign affiliates, one of them
// controlled, files a summary, the key table and two supplements; the
// document is valid and carries the forms' values.
#include "tests/cra/CraFixture.h"

#include "cra/Netfile.h"
#include "linemaps/Reads.h"

#include <fstream>
#include <iterator>

namespace t1::test {
namespace {

TEST_F(CraModel, TwoAffiliatesFileASummaryAKeyTableAndTwoSupplements) {
    ASSERT_EQ(drive(identified("ON", {
                  "--set", "T1134.individual=X",        "--set", "T1134.entity=X",
                  "--set", "T1134.from_month=1",        "--set", "T1134.from_day=1",
                  "--set", "T1134.to_month=12",         "--set", "T1134.to_day=31",
                  "--set", "T1134.country_code=CAN",    "--set", "T1134.province_CAN=ON",
                  "--set", "T1134.postal_code_CAN=K1A0B1",
                  "--set", "T1134KEY.corp_name1=Tremblay Holdings Inc.",
                  "--set", "T1134KEY.fa_name1=Alpha GmbH", "--set", "T1134KEY.fa_tax_id1=de123",
                  "--set", "T1134KEY.fa_name2=Beta SARL",
                  "--set", "T11341.fa_name_idx=1",      "--set", "T11341.fa_name_seq=82",
                  "--set", "T11341.fa_controlled_fa_no=X",
                  "--set", "T11341#1.fa_name_idx=1",    "--set", "T11341#1.fa_name_seq=81",
                  "--set", "T11341#1.fa_controlled_fa_yes=X",
                  "--set", "T11341#1.fa_employee_num15=X",
              })),
              0)
        << err;
    EXPECT_EQ(linemaps::textOf("fa_name", "T11341", 1, 0), "Alpha GmbH");
    const std::string path = (scratch / "t1134.xml").string();
    ASSERT_EQ(cra::writeBareDocument(cra::kT1134Create, 0, path), 0) << ui->lastAlertBody();
    EXPECT_EQ(cra::is_valid(path, std::string(T1_BUILD_DIR) +
                                      "/config/HelpFiles/xsd/ControlledAndNotControlledForeignAffiliateReturn2021.xsd"),
              1);
    XmlParse doc = parseOutsideFile(path);
    ASSERT_EQ(doc.status, XmlStatus::Ok) << doc.detail;
    xmlNode* root = xmlDocGetRootElement(doc.doc.get());

    auto summary = elements(root, "Summary");
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(childText(summary[0], "SummaryActionCode"), "1");   // never filed, not amended
    EXPECT_EQ(childText(summary[0], "GroupReportingIndicator"), "0");
    EXPECT_EQ(childText(summary[0], "FirstName"), "Jeanne");
    EXPECT_EQ(childText(summary[0], "SocialInsuranceNumber"), "046454286");
    EXPECT_EQ(childText(summary[0], "TaxationYearStartDate"), "2024-01-01");
    EXPECT_EQ(childText(summary[0], "TaxationYearEndDate"), "2024-12-31");
    EXPECT_EQ(childText(summary[0], "PostalCode"), "K1A0B1");
    EXPECT_EQ(childText(summary[0], "SupplementCount"), "2");

    // The entities are numbered first (the filer 1, the corporation 2), then
    // the affiliates apart, from 1.
    auto entities = elements(root, "KeyReportingEntity");
    ASSERT_EQ(entities.size(), 2u);
    EXPECT_EQ(childText(entities[0], "SequenceNumber"), "1");
    EXPECT_EQ(childText(entities[0], "Name"), "Jeanne Tremblay");
    EXPECT_EQ(childText(entities[0], "AccountNumber"), "046-454-286");
    EXPECT_EQ(childText(entities[1], "SequenceNumber"), "2");
    EXPECT_EQ(childText(entities[1], "EntityTypeCode"), "C");
    auto affiliates = elements(root, "KeyForeignAffiliate");
    ASSERT_EQ(affiliates.size(), 2u);
    EXPECT_EQ(childText(affiliates[0], "Name"), "Alpha GmbH");
    EXPECT_EQ(childText(affiliates[0], "TaxIdentifier"), "DE123");
    EXPECT_EQ(childText(affiliates[1], "SequenceNumber"), "2");
    EXPECT_EQ(childText(affiliates[1], "TaxIdentifier"), "<none>");

    // One supplement per affiliate, in the supplements' order, each naming
    // its affiliate by the key table's number.
    auto supplements = elements(root, "Supplement");
    ASSERT_EQ(supplements.size(), 2u);
    EXPECT_EQ(childText(supplements[0], "SequenceNumber"), "1");
    EXPECT_EQ(childText(supplements[0], "AffiliateSequenceNumber"), "2");   // Beta
    EXPECT_EQ(childText(supplements[0], "ControlledForeignAffiliateIndicator"), "0");
    EXPECT_EQ(childText(supplements[1], "SequenceNumber"), "2");
    EXPECT_EQ(childText(supplements[1], "AffiliateSequenceNumber"), "1");   // Alpha
    EXPECT_EQ(childText(supplements[1], "ControlledForeignAffiliateIndicator"), "1");
    EXPECT_EQ(childText(supplements[1], "EmployeeCountCode"), "2");
    EXPECT_EQ(childText(supplements[1], "ActionCode"), "1");
}

} // namespace
} // namespace t1::test

namespace t1::test {
namespace {

// A file of an earlier build held only the T1134 fields other forms read
// (and the supplement's void mark as "Void"): it opens whole.
TEST_F(CraModel, AFileWithTheEarlierT1134Opens) {
    const std::string base = (scratch / "base.t1").string(), old = (scratch / "old.t1").string();
    ASSERT_EQ(drive(identified("ON", {"--save", base})), 0) << err;
    std::ifstream in(base);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = bytes.find("<form name=");
    ASSERT_NE(at, std::string::npos);
    bytes.insert(at,
                 "<form name=\"T1134KEY\"><formData index=\"1\"><field name=\"fa_name1\" type=\"0\">Alpha GmbH</field>"
                 "</formData></form><form name=\"T1134\"><formData index=\"1\"><field name=\"individual\" "
                 "type=\"0\">X</field><field name=\"from_month\" type=\"0\">1</field></formData></form>"
                 "<form name=\"T11341\"><formData index=\"1\"><field name=\"fa_name_idx\" type=\"0\">1</field>"
                 "<field name=\"fa_name_seq\" type=\"0\">81</field><field name=\"Void\" type=\"0\">X</field>"
                 "</formData></form>");
    std::ofstream(old) << bytes;
    resetModel();
    ASSERT_EQ(drive({"--open", old, "--get", "T1134.individual", "--get", "T1134.from_month", "--get",
                     "T11341.fa_name", "--get", "T11341.void", "--get", "T1134.supp_attached"}),
              0)
        << err;
    EXPECT_EQ(out, "T1134.individual=X\nT1134.from_month=1\nT11341.fa_name=Alpha GmbH\nT11341.void=X\n"
                   "T1134.supp_attached=1.000000\n");
    EXPECT_EQ(err, "");
}

} // namespace
} // namespace t1::test
