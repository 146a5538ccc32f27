// The NETFILE schema holds a document to what the builder writes: a line
// code of five digits (four for the statements' lines: 8000 to 9999 and
// T777's 1770, 1771, 1776 and 1777), a
// value that is a whole number with a minus for a negative amount, and
// every element a template always writes.
#include "tests/cra/CraFixture.h"

#include "model/FormBase.h"
#include "model/FormDataSFD.h"
#include "model/Taxpayer.h"

#include <fstream>
#include <set>
#include <sstream>

namespace t1::test {
namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Schemas : public CraModel {
protected:
    // 1 when the schema takes the text as a document, 0 when it refuses it.
    int check(const std::string& text, const char* schema) {
        const std::string file = (scratch / "checked.xml").string();
        std::ofstream(file, std::ios::trunc) << text;
        return cra::is_valid(file, std::string(T1_BUILD_DIR) + "/config/HelpFiles/xsd/" + schema);
    }
    // The text with its first `from` made `to`.
    static std::string replaced(std::string text, const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }
};

// 60,000 of interest in Ontario: lines 12100, 15000, 23600 and 26000 of
// 60000 among the document's lines.
TEST_F(Schemas, TheNetfileSchemaRefusesWhatTheBuilderNeverWrites) {
    const std::string path = (scratch / "netfile.xml").string();
    ASSERT_EQ(drive(identified("ON", {"--set", "ID.single=X", "--set", "ID.dec31_province=ON", "--set",
                                      "ID.DOB_year=1980", "--set", "T5.box13=60000", "--netfile", path})),
              0)
        << err;
    const std::string doc = slurp(path);
    ASSERT_EQ(check(doc, "netfile.xsd"), 1);
    const std::string code = "FieldCode>12100<", value = "FieldValue>60000<";
    struct Case {
        const char* what;
        std::string from, to;
    };
    const Case refused[] = {
        {"a four-digit line code", code, "FieldCode>1210<"},
        {"a six-digit line code", code, "FieldCode>121000<"},
        {"a four-digit code outside the statements' lines", code, "FieldCode>1010<"},
        {"an amount with cents", value, "FieldValue>65000.50<"},
        {"a plus sign", value, "FieldValue>+60000<"},
        {"an empty value", value, "FieldValue><"},
        {"a value in words", value, "FieldValue>sixty<"},
    };
    for (const Case& c : refused) EXPECT_EQ(check(replaced(doc, c.from, c.to), "netfile.xsd"), 0) << c.what;
    // A required element left out.
    const size_t b = doc.find("<tp:BirthDate>"), e = doc.find("</tp:BirthDate>");
    ASSERT_NE(b, std::string::npos);
    EXPECT_EQ(check(doc.substr(0, b) + doc.substr(e + std::string("</tp:BirthDate>").size()), "netfile.xsd"), 0);
    // A negative amount, and a code of the statements' lines, pass.
    EXPECT_EQ(check(replaced(doc, value, "FieldValue>-60000<"), "netfile.xsd"), 1);
    EXPECT_EQ(check(replaced(doc, code, "FieldCode>9369<"), "netfile.xsd"), 1);
}

// Every code a line map or a statement's filing table holds (on a return
// with every form switched on) is a code the schema takes.
TEST_F(Schemas, EveryCodeTheTablesHoldIsTaken) {
    const std::string path = (scratch / "netfile.xml").string();
    ASSERT_EQ(drive(identified("ON", {"--set", "ID.single=X", "--set", "ID.dec31_province=ON", "--set",
                                      "ID.DOB_year=1980", "--set", "T5.box13=60000", "--netfile", path})),
              0)
        << err;
    Taxpayer* tp = taxpayerAt(0);
    ASSERT_NE(tp, nullptr);
    TaxpayerScope scope(0);
    for (size_t i = 0; i < tp->allForms.count(); ++i) {
        FormBase* d = tp->allForms.objectAtIndex(i);
        if (d->internalField && tp->formList.indexOf(d->formName) >= 0) tp->addForm(d->formName);
    }
    std::set<std::string> codes;
    for (size_t i = 0; i < tp->allForms.count(); ++i) {
        FormBase* d = tp->allForms.objectAtIndex(i);
        if (d->formName == "Condense") continue;   // the printed return's own look-ups, never filed
        for (FormData* c : d->formDatas)
            if (auto* sfd = dynamic_cast<FormDataSFD*>(c))
                for (int r = 0; r < sfd->fieldCount; ++r) codes.insert(sfd->getNetfileFieldName(r));
    }
    ASSERT_GT(codes.size(), 900u);
    std::string lines;
    for (const std::string& c : codes)
        lines += "<comm:ReturnLine><comm:FieldCode>" + c + "</comm:FieldCode><comm:FieldValue>1</comm:FieldValue></comm:ReturnLine>";
    std::string doc = slurp(path);
    const size_t open = doc.find("<t1:ReturnLines>"), close = doc.find("</t1:ReturnLines>");
    ASSERT_NE(open, std::string::npos);
    ASSERT_NE(close, std::string::npos);
    doc = doc.substr(0, open) + "<t1:ReturnLines>" + lines + doc.substr(close);
    EXPECT_EQ(check(doc, "netfile.xsd"), 1);
}

} // namespace
} // namespace t1::test
