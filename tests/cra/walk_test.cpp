// The template walk on a small template of its own: conditions, optional
// and mandatory elements, lengths as the CRA counts them, whole numbers,
// literal texts, where a finding leads; then the envelope's header record.
#include "tests/cra/CraFixture.h"

#include "cra/ExternalIP.h"
#include "cra/Netfile.h"

#include <fstream>

namespace t1::test {
namespace {

constexpr const char* kTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE filing [
<!ELEMENT filing (el*)>
<!ELEMENT el (#PCDATA|el)*>
<!ATTLIST el group CDATA #REQUIRED name CDATA #REQUIRED required CDATA #REQUIRED
             minLen CDATA #IMPLIED maxLen CDATA #IMPLIED errMsg CDATA #IMPLIED fldLoc CDATA #IMPLIED>
]>
<filing>
  <el group="t1" name="Exact" required="M" minLen="3" maxLen="5" errMsg="Exact" fldLoc="f1,T1">ABCDE</el>
  <el group="t1" name="TooLong" required="M" minLen="3" maxLen="5" errMsg="Too long" fldLoc="f2,T1">ABCDEF</el>
  <el group="t1" name="Amp" required="M" minLen="1" maxLen="6" errMsg="Amp" fldLoc="f3,T1">A&amp;B</el>
  <el group="t1" name="Skipped" required="C IsMarried">
    <el group="t1" name="Inner" required="M" minLen="1" maxLen="1" errMsg="Inner" fldLoc="f4,T1">$spouse_SIN</el>
  </el>
  <el group="t1" name="Optional" required="O" minLen="1" maxLen="5" errMsg="Optional" fldLoc="f5,T1">$care_of_line</el>
  <el group="t1" name="Empty" required="M" minLen="1" maxLen="5" errMsg="Empty one" fldLoc="f6,T1">$care_of_line</el>
  <el group="t1" name="EmptyAgain" required="M" minLen="1" maxLen="5" errMsg="Empty two" fldLoc="f6,T1">$care_of_line</el>
  <el group="t1" name="CondEmpty" required="C IsMailingAddress" minLen="1" maxLen="5" errMsg="Cond" fldLoc="f7,T1">$care_of_line</el>
  <el group="t1" name="Half" required="M" minLen="1" maxLen="9" errMsg="Half" fldLoc="f8,T1">(box14,T4)</el>
  <el group="t1" name="HalfUp" required="M" minLen="1" maxLen="9" errMsg="Half up" fldLoc="f9,T1">(box18,T4)</el>
  <el group="t1" name="NoForm" required="M" minLen="1" maxLen="9" errMsg="No form" fldLoc="f10,T1">(line1,NOFORM)</el>
  <el group="t1" name="Literal" required="M" minLen="1" maxLen="20" errMsg="Literal" fldLoc="f11,T1">
$firstName</el>
  <el group="t1" name="OnX12" required="M" minLen="1" maxLen="5" errMsg="On X12" fldLoc="care_of_line">$care_of_line</el>
</filing>
)";

TEST_F(CraModel, TheWalkChecksEveryElementOnce) {
    ASSERT_EQ(drive(identified("ON", {"--set", "ID.single=X", "--set", "ID.dec31_province=ON", "--set",
                                      "T4.box14=12.5", "--set", "T4.box18=13.5"})),
              0)
        << err;
    const std::string help = ownHelpFolder();
    std::ofstream(help + "xml.xml") << kTemplate;
    cra::FindingsList findings;
    cra::Builder b(&findings, true);
    ASSERT_EQ(b.build(cra::kT1Create, {}), 0);
    std::map<std::string, std::string> written;
    for (xmlNode* n = elements(xmlDocGetRootElement(b.output()), "T1Return").front()->children; n; n = n->next)
        written[reinterpret_cast<const char*>(n->name)] = nodeText(n);
    const std::map<std::string, std::string> expected = {
        {"Exact", "ABCDE"},
        {"TooLong", "ABCDEF"},            // written, though too long
        {"Amp", "A&B"},                   // reads "A&B", counts 7
        {"Empty", ""},                    // a mandatory element stays, empty
        {"EmptyAgain", ""},
        {"Half", "13"},                   // 12.5: half away from zero, as the line maps
        {"HalfUp", "14"},                 // 13.5
        {"NoForm", "0"},
        {"Literal", "\n$firstName"},      // not a method call
        {"OnX12", ""},
    };
    EXPECT_EQ(written, expected);
    std::vector<std::string> rows;
    for (const cra::Finding& f : findings.rows()) rows.push_back(f.form + "." + f.field + ": " + f.text);
    const std::vector<std::string> expectedRows = {
        "T1.f2: Invalid field length TooLong:6.\nThe valid length is between 3 and 5.",
        "T1.f3: Invalid field length Amp:7.\nThe valid length is between 1 and 6.",
        "T1.f6: Mandatory field is missing: Empty one",
        "T1.f7: Mandatory field is missing: Cond",
        "X12.care_of_line: Mandatory field is missing: On X12",
    };
    EXPECT_EQ(rows, expectedRows);
}

// The transmission file's header record: SIN, birth date, year, agreement,
// first-time filer, then the address and the access code the user gave.
TEST_F(CraModel, TheEnvelopeCarriesTheHeaderRecord) {
    ASSERT_EQ(drive(identified("ON", {"--set", "ID.single=X", "--set", "ID.dec31_province=ON", "--set",
                                      "ID.DOB_year=1980", "--set", "ID.NAC=AB12CD34", "--set", "T5.box13=1000"})),
              0)
        << err;
    ExternalIP = "203.0.113.5";
    const std::string bare = (scratch / "netfile.xml").string(), sent = (scratch / "return.WS").string();
    cra::FindingsList findings;
    cra::Builder b(&findings, false);
    ASSERT_EQ(b.build(cra::kT1Create, bare, sent), 0) << ui->lastAlertBody();
    XmlParse doc = parseOutsideFile(sent);
    ASSERT_EQ(doc.status, XmlStatus::Ok);
    xmlNode* record = elements(xmlDocGetRootElement(doc.doc.get()), "FileReturnRequest").front();
    std::vector<std::pair<std::string, std::string>> items;
    for (xmlNode* n = record->children; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE)
            items.emplace_back(reinterpret_cast<const char*>(n->name), isElement(n, "Document") ? "" : nodeText(n));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"SocialInsuranceNumber", "046454286"}, {"BirthDate", "1980-04-15"},
        {"TaxYear", "2024"},                    {"AgreementIndicator", "1"},
        {"FirstTimeFilerIndicator", "0"},       {"OriginatingIP", "203.0.113.5"},
        {"NetfileAccessCode", "AB12CD34"},      {"Document", ""}};
    EXPECT_EQ(items, expected);
    // The return itself sits in the record's sixth element.
    EXPECT_EQ(elements(record, "ReturnLine").size(), elements(xmlDocGetRootElement(b.output()), "ReturnLine").size());
    EXPECT_GT(elements(record, "ReturnLine").size(), 0u);
}

} // namespace
} // namespace t1::test
