// The record of changes since filing, and the change list and change log
// page built from it.
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/CrowdedShapes.h"

#include "document/ChangeLog.h"
#include "document/ClearModel.h"
#include "document/ReFile.h"
#include "document/ReturnFile.h"
#include "document/SubForms.h"
#include "document/XmlSafe.h"
#include "model/Clearing.h"

namespace t1::test {
namespace {

TEST(ReFileRecord, FieldListsKeepAnyText) {
    const std::string values[] = {"", "plain", "a|b", "x=y", "100%", "%7C literal", "=|=|", "\xC3\xA9t\xC3\xA9"};
    FiledValueList log;
    int n = 0;
    for (const std::string& v : values) addFiledValue(log, "f" + std::to_string(n++), v);
    addFiledValue(log, "f1", "ignored: already listed");
    auto entries = filedValues(log);
    ASSERT_EQ(entries.size(), std::size(values));
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, "f" + std::to_string(i));
        EXPECT_EQ(entries[i].value, values[i]);
    }
    // A record written before values were encoded still reads.
    std::string value;
    ASSERT_TRUE(filedValueOf(FiledValueList("IR=75%|name=Smith"), "IR", value));
    EXPECT_EQ(value, "75%");
    EXPECT_FALSE(filedValueOf(FiledValueList("IR=75%"), "name", value));
}

class ReFileTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        for (int k = 0; k < 3; ++k) addCopy("T4");
        set("T4", "box14", "1000", 0);
        set("T4", "employer_name1", "Acme", 0);
        set("T4", "box14", "2000", 1);
        set("T4", "employer_name1", "Smith | Sons = \xC3\x89" "tienne", 1);
        set("T4", "box14", "3000", 2);
        for (int k = 0; k < 3; ++k)
            for (const char* f : {"box14", "employer_name1"}) field("T4", f, k)->pageNum = 1;
    }
    // An edit as the accessor makes it: the store, then the record.
    void edit(const std::string& form, const std::string& name, const std::string& text, int copyIndex = 0,
              int ret = 0) {
        FieldData* f = field(form, name, copyIndex, ret);
        ASSERT_NE(f, nullptr);
        std::string before = f->dispValue;
        TaxpayerScope s(ret);
        f->setFieldValue(text);
        if (f->dispValue != before) addField4ReFile(*f, before);
    }
    // The user's delete command on a copy.
    void deleteCopy(int ret, const std::string& form, int index) {
        TaxpayerScope s(ret);
        deleForm(form, index);
    }
    // The field values of a deleted copy's snapshot.
    static std::map<std::string, std::string> snapshotValues(const std::string& xml) {
        std::map<std::string, std::string> got;
        XmlParse p = parseOutsideXml(xml, "entry");
        EXPECT_EQ(p.status, XmlStatus::Ok) << xml;
        if (p.status != XmlStatus::Ok) return got;
        for (xmlNode* n = xmlDocGetRootElement(p.doc.get())->children; n; n = n->next)
            if (n->type == XML_ELEMENT_NODE) got[attrOr(n, "name")] = nodeText(n);
        return got;
    }
};

TEST_F(ReFileTest, EditsAreRecordedOnlyAfterFilingWithTheFirstFiledValue) {
    edit("T4", "box14", "1100");
    EXPECT_EQ(copy("T4", 0)->fields4ReFile.text(), "");   // not filed yet

    taxpayerAt(0)->NetfileXML = "<filed/>";
    edit("T4", "box14", "1200");
    edit("T4", "box14", "1300");
    edit("T4", "box14", "1100");   // back to the filed value: the entry stays
    edit("T4", "employer_name1", "New", 1);
    std::string v;
    ASSERT_TRUE(filedValueOf(copy("T4", 0)->fields4ReFile, "box14", v));
    EXPECT_EQ(v, "1,100.00");
    ASSERT_TRUE(filedValueOf(copy("T4", 1)->fields4ReFile, "employer_name1", v));
    EXPECT_EQ(v, "Smith | Sons = \xC3\x89" "tienne");
    EXPECT_EQ(filedValues(copy("T4", 0)->fields4ReFile).size(), 1u);

    // Not on a page, or on a copy added since: not recorded.
    field("T4", "box14", 2)->pageNum = 0;
    edit("T4", "box14", "3100", 2);
    copy("T4", 1)->add4ReFile = true;
    edit("T4", "box14", "2100", 1);
    EXPECT_EQ(copy("T4", 2)->fields4ReFile.text(), "");
    EXPECT_FALSE(filedValueOf(copy("T4", 1)->fields4ReFile, "box14", v));

    // The access code is never recorded.
    if (FieldData* nac = field("ID", "NAC")) {
        nac->pageNum = 1;
        edit("ID", "NAC", "A1B2C3");
        EXPECT_EQ(copy("ID")->fields4ReFile.text(), "");
    }
}

TEST_F(ReFileTest, OnACoupleOnlyTheFiledReturnsSetIsWritten) {
    session().taxpayerNumber = 2;
    addCopy("T4", 1);
    set("T4", "box14", "50", 0, 1);
    field("T4", "box14", 0, 1)->pageNum = 1;
    taxpayerAt(0)->NetfileXML = "<filed/>";   // only the taxpayer filed
    // The spouse's return is edited while it is the current one.
    edit("T4", "box14", "60", 0, 1);
    edit("T4", "box14", "70", 0, 1);
    EXPECT_EQ(copy("T4", 0, 1)->fields4ReFile.text(), "");
    std::string v;
    ASSERT_TRUE(filedValueOf(copy("T4", 0, 1)->spouse_fields4ReFile, "box14", v));
    EXPECT_EQ(v, "50.00");
}

TEST_F(ReFileTest, DeletedCopiesAreKeptWithTheirFiledValues) {
    taxpayerAt(0)->NetfileXML = "<filed/>";
    edit("T4", "box14", "2500", 1);     // filed 2,000.00
    deleteCopy(0, "T4", 1);             // the second of three
    deleteCopy(0, "T4", 1);             // the copy now second
    FormBase* t4 = taxpayerAt(0)->form("T4");
    auto entries = deletedCopies(t4->delFormData4ReFile);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].position, 2);
    EXPECT_EQ(entries[1].position, 2);
    // The snapshot holds the filed value and the name with its "|" and "=".
    std::map<std::string, std::string> got = snapshotValues(entries[0].xml);
    EXPECT_EQ(got["box14"], "2,000.00");
    EXPECT_EQ(got["employer_name1"], "Smith | Sons = \xC3\x89" "tienne");

    // A copy added after the filing leaves no trace.
    FormData* added = addCopy("T4");
    EXPECT_TRUE(added->add4ReFile);
    deleteCopy(0, "T4", 1);
    EXPECT_EQ(deletedCopies(t4->delFormData4ReFile).size(), 2u);
}

TEST_F(ReFileTest, TheSpouseSideRecordOfADeletedCopyHoldsItsFiledValues) {
    session().taxpayerNumber = 2;
    taxpayerAt(1)->NetfileXML = "<filed/>";   // only the spouse filed
    edit("T4", "box14", "2500", 1);           // filed 2,000.00
    EXPECT_EQ(copy("T4", 1)->fields4ReFile.text(), "");
    deleteCopy(0, "T4", 1);
    FormBase* t4 = taxpayerAt(0)->form("T4");
    EXPECT_EQ(t4->delFormData4ReFile.text(), "");
    auto entries = deletedCopies(t4->spouse_delFormData4ReFile);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].position, 2);
    EXPECT_EQ(snapshotValues(entries[0].xml)["box14"], "2,000.00");
}

TEST_F(ReFileTest, TheChangeListNamesAddedDeletedAndChangedFormsInThatOrder) {
    session().taxpayerNumber = 2;
    taxpayerAt(0)->NetfileXML = "<filed/>";
    taxpayerAt(1)->NetfileXML = "<filed/>";
    edit("T4", "box14", "1500", 0);
    deleteCopy(0, "T4", 1);
    FormData* added = addCopy("T4");   // now the third copy
    EXPECT_TRUE(added->add4ReFile);
    addFiledValue(copy("ID")->fields4ReFile, "NAC", "SECRET");
    FormBase* t1a = taxpayerAt(0)->form("T1A");
    addDeletedCopy(t1a->delFormData4ReFile, 1, copyAsXml(copy("T1A")));
    addDeletedCopy(t1a->delFormData4ReFile, 1, copyAsXml(copy("T1A")));
    // A change on the spouse's return since the taxpayer filed.
    addCopy("T4", 1);
    addFiledValue(copy("T4", 0, 1)->spouse_fields4ReFile, "box14", "10.00");

    std::vector<std::string> lines;
    for (auto& [key, line] : changeList()) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Form   Added:\tT4(3)",
                         "Form   Added:\tT4(1) (spouse return)",   // switched on since the taxpayer filed
                         "Form Deleted:\tT4(2)",
                         "Form Deleted:\tT1A",
                         "Field Changed:\tT4(1) --> box14",
                         "Field Changed:\tT4(1) --> box14 (spouse return)",
                     }));
    for (auto& l : lines) EXPECT_EQ(l.find("NAC"), std::string::npos);
}

TEST_F(ReFileTest, TheChangeLogPageShowsFiledAndCurrentValuesEscaped) {
    taxpayerAt(0)->NetfileXML = "<filed/>";
    edit("T4", "box14", "1250", 0);                       // 1,000.00 -> 1,250.00
    edit("T4", "box14", "1900", 1);                       // 2,000.00 -> 1,900.00
    edit("T4", "employer_name1", "<script>alert(1)</script>", 0);
    edit("T4", "employer_name1", "Other", 1);
    edit("T4", "employer_name1", "Smith | Sons = \xC3\x89" "tienne", 1);   // changed back: no row
    edit("T4", "box14", "3100", 2);
    deleteCopy(0, "T4", 2);
    addFiledValue(copy("ID")->fields4ReFile, "NAC", "SECRET");

    const std::string path = genLogFile();
    ASSERT_EQ(path, helpDirectory() + "refile/changeLog.htm");
    const std::string page = slurp(path);
    EXPECT_EQ(page.rfind(slurp(helpDirectory() + "refile/start.htm"), 0), 0u);
    const std::string end = "\t</table>\n</body>\n</html>";
    EXPECT_EQ(page.substr(page.size() - end.size()), end);
    EXPECT_NE(page.find("<td class='fieldName'>box14</td>\n\t\t\t<td>1,000.00</td>\n\t\t\t<td>1,250.00</td>\n"
                        "\t\t\t<td>250.00</td>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("<td>2,000.00</td>\n\t\t\t<td>1,900.00</td>\n\t\t\t<td>-100.00</td>"), std::string::npos);
    EXPECT_NE(page.find("<td>Acme</td>\n\t\t\t<td>&lt;script&gt;alert(1)&lt;/script&gt;</td>\n\t\t\t<td></td>"),
              std::string::npos);
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_EQ(page.find("Other"), std::string::npos);
    // The deleted copy with its filed values.
    EXPECT_NE(page.find("<h2>Deleted Form</h2>"), std::string::npos);
    EXPECT_NE(page.find("<td class='fieldName'>box14</td>\n\t\t\t<td>3,000.00</td>"), std::string::npos);
    EXPECT_EQ(page.find("SECRET"), std::string::npos);
    EXPECT_EQ(page.find("Added Form"), std::string::npos);   // an empty section leaves no trace
}

// A file may keep deleted copies of any number of fields on every form:
// the page shows 300 rows of a form and 3,000 of a return, then says how
// many more; a cell shows the first 300 characters of a long text.
TEST_F(ReFileTest, TheChangeLogPageShowsABoundedPartOfEachFormAndOfTheReturn) {
    std::string fields;
    for (int k = 0; k < 399; ++k) fields += "<field name=\"f" + std::to_string(k) + "\">1</field>";
    const std::string longText = std::string(299, 'a') + "\xC3\xA9" + std::string(700, 'b');
    fields += "<field name=\"long\">" + longText + "</field>";
    std::vector<std::string> forms;
    taxpayerAt(0)->allForms.forEachKeyed([&](const std::string& name, FormBase* d) {
        if (forms.size() == 12 || taxpayerAt(0)->formList.indexOf(name) < 0) return;
        forms.push_back(name);
        addDeletedCopy(d->delFormData4ReFile, 1, "<formData>" + fields + "</formData>");
    });
    ASSERT_EQ(forms.size(), 12u);
    const std::string page = genChangeLog(*taxpayerAt(0), false);
    auto count = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = page.find(what); at != std::string::npos; at = page.find(what, at + 1)) ++n;
        return n;
    };
    // Each form's copy is a heading and 400 values: ten forms show 300 rows
    // each and say 101 more; the last two show none.
    EXPECT_EQ(count("<td class='fieldName'>"), 10u * 299);
    EXPECT_EQ(count("<h3>"), 10u);
    EXPECT_EQ(count(" more rows of "), 12u);
    EXPECT_NE(page.find("... and 101 more rows of " + forms[0] + ", not shown."), std::string::npos);
    EXPECT_NE(page.find("... and 401 more rows of " + forms[11] + ", not shown."), std::string::npos);
    EXPECT_EQ(page.find("<td class='fieldName'>long</td>"), std::string::npos);   // past the form's rows

    taxpayerAt(0)->form(forms[0])->delFormData4ReFile = "1=<formData>" + std::string("<field name=\"long\">") +
                                                        longText + "</field></formData>";
    EXPECT_NE(genChangeLog(*taxpayerAt(0), false).find("<td>" + std::string(299, 'a') + "\xC3\xA9...</td>"),
              std::string::npos);
}

TEST_F(ReFileTest, EditsAfterFilingStampTheAmendmentDates) {
    // Nothing filed: no stamp.
    applyAmendedStamps("T4", *field("T4", "box14"));
    EXPECT_EQ(field("ID", "returnAmended")->value, "");
    set("ID", "returnNetfiled", "2024-04-30");
    applyAmendedStamps("T4", *field("T4", "box14"));
    EXPECT_EQ(field("ID", "returnAmended")->value, "2025-03-01");
    applyAmendedStamps("T1135A", *field("T4", "box14"));   // T1135 not filed
    EXPECT_EQ(field("ID", "T1135Amended")->value, "");

    // A key row of T1134KEY stamps the summary whose section refers to it.
    set("ID", "T1134Netfiled", "2024-06-01");
    addCopy("T1134");
    FormData* section = addCopy("T1134s1");
    setSupFormData(section, copy("T1134"));
    set("T1134s1", "corp_name1_idx", "1");
    set("T1134s1", "corp_name1_seq", "13");   // corporation row 3 of key copy 1
    markChangedForm("corp_name3", 1);         // another key copy: no stamp
    EXPECT_EQ(field("T1134", "T1134Amended")->value, "");
    markChangedForm("corp_BN10", 0);          // row 20: not this one
    EXPECT_EQ(field("T1134", "T1134Amended")->value, "");
    markChangedForm("corp_name3", 0);
    EXPECT_EQ(field("T1134", "T1134Amended")->value, "2025-03-01");
}

// An edit of a key row after filing stamps each supplement one of whose
// sections names that row in that key table, and no other.
TEST_F(ReFileTest, AKeyRowEditStampsTheSupplementsWhoseSectionsNameIt) {
    set("ID", "T1134Netfiled", "2024-06-01");
    addCopy("T1134KEY");
    addCopy("T1134KEY");
    addCopy("T11341");
    addCopy("T11341");
    FormData* surplus = addCopy("T11341s3");
    setSupFormData(surplus, copy("T11341", 1));
    FormData* transactions = addCopy("T11341s4");
    setSupFormData(transactions, copy("T11341", 0));
    set("T11341s3", "hybrid_surplus_re_acct_num2_idx", "2");
    set("T11341s3", "hybrid_surplus_re_acct_num2_seq", "34");   // partnership 4 of key table 2
    set("T11341s4", "acquisition_re_acct_num3_idx", "1");
    set("T11341s4", "acquisition_re_acct_num3_seq", "7");       // individual 7 of key table 1
    struct Case {
        int keyCopy;
        const char* field;
        bool first, second;   // the supplements stamped
    } cases[] = {
        {0, "partnership_acct_num4", false, false},   // the row, in the other key table
        {1, "partnership_name3", false, false},       // another row of the table
        {1, "partnership_acct_num4", false, true},
        {0, "person_SIN7", true, true},
    };
    for (const Case& c : cases) {
        applyAmendedStamps("T1134KEY", *field("T1134KEY", c.field, c.keyCopy));
        EXPECT_EQ(field("T11341", "T1134Amended", 0)->value, c.first ? "2025-03-01" : "") << c.field;
        EXPECT_EQ(field("T11341", "T1134Amended", 1)->value, c.second ? "2025-03-01" : "") << c.field;
    }
    EXPECT_EQ(field("ID", "T1134Amended")->value, "2025-03-01");
}

TEST_F(ReFileTest, AReturnWithoutRecordGivesAnEmptyListAndABarePage) {
    EXPECT_TRUE(changeList().empty());
    std::string page = slurp(genLogFile());
    EXPECT_EQ(page, slurp(helpDirectory() + "refile/start.htm") + "\t</table>\n</body>\n</html>");
}

// The copy kept when a form was filed is read once while the form keeps
// it: each question about the filed return (the review's, ReFILE's
// prompts) read it again, 20 seconds each for a crowded one. Another text
// is read afresh, and nothing read outlives the returns it was read for.
TEST_F(ReFileTest, AKeptCopyIsReadOnceWhileItsFormKeepsIt) {
    const FormBase& t1 = *taxpayerAt(0)->form("T1");
    const FormBase& id = *taxpayerAt(0)->form("ID");
    const std::string filed = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<formData><field name=\"line10100\">"
                              "1,000.00</field><!-- note --><field name=\"line10100\">2</field><other/></formData>";
    const std::string again = "<formData><field name=\"line15000\">3</field></formData>";
    const std::string third = "<formData/>";

    const auto first = keptCopy(t1, filed);
    ASSERT_EQ(first->status, XmlStatus::Ok);
    ASSERT_EQ(first->fields.size(), 3u);
    EXPECT_EQ(first->fields[0].element, "field");
    EXPECT_EQ(first->fields[0].name, "line10100");
    EXPECT_EQ(first->fields[0].text, "1,000.00");
    EXPECT_EQ(first->fields[1].text, "2");
    EXPECT_EQ(first->fields[2].element, "other");
    EXPECT_FALSE(first->fields[2].named);
    EXPECT_EQ(keptCopy(t1, filed).get(), first.get());   // not parsed again

    // The same text on another form is that form's own reading.
    EXPECT_NE(keptCopy(id, filed).get(), first.get());
    // A form keeps the readings of two texts (its own list's and the
    // spouse's); a third lets go of the oldest.
    const auto second = keptCopy(t1, again);
    EXPECT_EQ(second->fields.at(0).name, "line15000");
    EXPECT_EQ(keptCopy(t1, filed).get(), first.get());
    keptCopy(t1, third);
    EXPECT_EQ(keptCopy(t1, filed).get(), first.get());
    EXPECT_NE(keptCopy(t1, again).get(), second.get());

    EXPECT_NE(keptCopy(t1, "<formData>")->status, XmlStatus::Ok);
    EXPECT_NE(keptCopy(t1, "")->status, XmlStatus::Ok);

    // Clearing the returns lets go of every reading.
    clearDocumentModel();
    EXPECT_NE(keptCopy(*taxpayerAt(0)->form("T1"), filed).get(), first.get());
}

// The ReFILE lists are read once, when the file is: one typed entry split
// the copy's list whole (2 s and 900 MB for a list of millions), the Change
// List split each copy's list (10 to 17 s), and a list past what its form
// or copy can hold is refused with the file. The change log page shows a
// bounded part of each form's rows.
TEST_F(ReFileTest, LongListsAreReadOnceWithTheFileOrRefusedWithIt) {
    for (const CarriedShape& shape : filedShapes()) {
        SCOPED_TRACE(shape.name);
        thisWorkBook->saved = true;   // nothing to ask about
        const std::string path = tmp.file("filed.X24");
        spit(path, shape.bytes);
        ui->alertsShown.clear();
        auto start = ReadingClock::now();
        const auto took = [&] {
            const double s = std::chrono::duration<double>(ReadingClock::now() - start).count();
            start = ReadingClock::now();
            return s;
        };
        // Each well under a second in an optimised build.
        const double bound = kCarriedShapeSeconds;
        EXPECT_EQ(thisWorkBook->openFile(path), shape.says.empty()) << ui->lastAlertBody();
        EXPECT_LT(took(), bound);
        if (!shape.says.empty()) {
            EXPECT_EQ(ui->lastAlertBody().rfind("The file " + path + shape.says, 0), 0u) << ui->lastAlertBody();
            continue;
        }
        EXPECT_EQ(field("ID", "first_name")->value, "Ann");
        taxpayerAt(0)->NetfileXML = "<filed/>";
        FormData* t4 = copy("T4", 0);
        const size_t listed = t4->fields4ReFile.size();
        field("T4", "box16")->pageNum = 1;
        edit("T4", "box16", "75");   // a typed entry
        EXPECT_LT(took(), bound);
        std::string filed;
        EXPECT_EQ(t4->fields4ReFile.size(), listed + 1);
        ASSERT_TRUE(filedValueOf(t4->fields4ReFile, "box16", filed));
        EXPECT_EQ(filed, "");
        const auto lines = changeList();
        EXPECT_LT(took(), bound);
        EXPECT_EQ(static_cast<long>(lines.size()),
                  static_cast<long>(deletedCopies(taxpayerAt(0)->form("T4")->delFormData4ReFile).size() + listed + 1));
        const std::string page = slurp(genLogFile());
        EXPECT_LT(took(), bound);
        EXPECT_LT(page.size(), 200000u);
    }
    // The deleted copies past the page's rows of a form are counted: each
    // copy is a heading and three values, 40,000 rows, of which 300 show.
    EXPECT_NE(slurp(helpDirectory() + "refile/changeLog.htm").find("... and 39700 more rows of T4, not shown."),
              std::string::npos);
    // The lists are written as the file had them.
    EXPECT_EQ(taxpayerAt(0)->form("T4")->delFormData4ReFile.text().substr(0, 20), "1=<formData><field n");
}

} // namespace
} // namespace t1::test
