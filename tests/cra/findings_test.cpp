// The checks of the filing templates, as the review gets them: each failed
// check one Error row leading to its field, nothing written in review mode.
#include "tests/cra/CraFixture.h"

#include "cra/Netfile.h"

#include <algorithm>
#include <tuple>

namespace t1::test {
namespace {

bool has(const cra::FindingsList& list, const std::string& text, const std::string& field, const std::string& form) {
    const auto& rows = list.rows();
    return std::any_of(rows.begin(), rows.end(), [&](const cra::Finding& f) {
        return f.text == text && f.field == field && f.form == form && f.error;
    });
}

TEST_F(CraModel, MissingIdentificationAndAMisshapenPostalCodeAreErrors) {
    // No SIN, no birth date.
    ASSERT_EQ(drive({"--set", "ID.single=X", "--set", "ID.dec31_province=ON", "--set", "ID.first_name=Jeanne",
                     "--set", "ID.last_name=Tremblay", "--set", "ID.street=12 Main Street", "--set", "ID.city=Ottawa",
                     "--set", "ID.province_CAN=ON", "--set", "T5.box13=1000"}),
              0)
        << err;
    // A postal code a character short (as an older file might hold it).
    field("ID", "postal_code_CAN")->setFieldValue("K1A0B");
    cra::FindingsList findings;
    EXPECT_EQ(cra::outputNetfileXML(cra::kT1Create, 0, findings), 0);
    EXPECT_TRUE(has(findings, "Mandatory field is missing: Social insurance number", "SIN", "ID")) << findings.text();
    EXPECT_TRUE(has(findings, "Mandatory field is missing: Date of birth", "DOB_year", "ID")) << findings.text();
    EXPECT_TRUE(has(findings, "Invalid field length PostalCode:5.\nThe valid length is between 6 and 6.",
                    "postal_code_CAN", "ID"))
        << findings.text();
    EXPECT_EQ(findings.rows().size(), 3u) << findings.text();
    // Review mode writes nothing: not the bare document's usual place either.
    EXPECT_FALSE(std::filesystem::exists(helpDirectory() + cra::bareDocumentFile(cra::kT1Validate)));
    EXPECT_TRUE(ui->alertsShown.empty());
}

// A statement whose fiscal period runs past twelve months: from
// 2023-12-31 to 2024-12-31 is a day too long; from 2024-01-01 it is fine.
TEST_F(CraModel, AStatementLongerThanTwelveMonthsIsAnError) {
    const std::string finding = "Mandatory field is missing: Fiscal period to (a fiscal period of at most 12 months)";
    for (const auto& [fromYear, fromMonth, fromDay, reported] :
         {std::tuple{"2023", "12", "31", true}, std::tuple{"2024", "1", "1", false}}) {
        ASSERT_EQ(drive(identified("ON", {"--set", "ID.single=X", "--set", "ID.dec31_province=ON", "--set",
                                          "ID.DOB_year=1970", "--set", "T776.business_name=Elm Street duplex", "--set",
                                          std::string("T776.from_year=") + fromYear, "--set",
                                          std::string("T776.from_month=") + fromMonth, "--set",
                                          std::string("T776.from_day=") + fromDay, "--set", "T776.to_year=2024",
                                          "--set", "T776.allUnit1_gross_rent=24000"})),
                  0)
            << err;
        cra::FindingsList findings;
        EXPECT_EQ(cra::outputNetfileXML(cra::kT1Create, 0, findings), 0);
        EXPECT_EQ(has(findings, finding, "to_year", "T776"), reported) << fromYear << "\n" << findings.text();
        EXPECT_EQ(findings.rows().size(), reported ? 1u : 0u) << findings.text();
        resetModel();
    }
}

// More than twelve statements refuse the return, with the CRA's message.
TEST_F(CraModel, ThirteenStatementsRefuseTheReturn) {
    std::vector<std::string> args = identified("ON", {"--set", "ID.single=X", "--set", "ID.dec31_province=ON"});
    for (int i = 0; i < 13; ++i)
        args.insert(args.end(), {"--set", "T776#" + std::to_string(i) + ".allUnit1_gross_rent=1000"});
    ASSERT_EQ(drive(args), 0) << err;
    cra::FindingsList findings;
    EXPECT_EQ(cra::outputNetfileXML(cra::kT1Create, 0, findings), -1);
    ASSERT_FALSE(ui->alertsShown.empty());
    EXPECT_EQ(ui->lastAlertBody(),
              "You aren't eligible to Netfile: more than 12 sources of self-employment and/or AgriStability and "
              "AgriInvest Programs and/or rental income(loss) and/or employment expense.");
}

} // namespace
} // namespace t1::test
