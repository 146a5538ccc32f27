// Export and import of a statement's values through its template, and the
// shipped templates and carry-forward tables against the forms.
#include "tests/document/DocumentTestSupport.h"

#include "document/FormValues.h"
#include "model/Accessors.h"

namespace t1::test {
namespace {

// Cuts the text at each separator and drops the separators. Empty pieces in the middle are kept,
// but a separator at the very end adds none: "a\r\n\r\nb\r\n" gives "a", "" and "b", and empty
// text gives nothing. Text without the separator comes back as one piece.
std::vector<std::string> lines(const std::string& text, const std::string& sep = "\r\n") {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t e = text.find(sep, pos);
        out.push_back(text.substr(pos, e == std::string::npos ? std::string::npos : e - pos));
        if (e == std::string::npos) break;
        pos = e + sep.size();
    }
    return out;
}

class FormValuesTest : public DocumentTest {
protected:
    // A copy of the child form as the form builds it, to look its fields up.
    FormData* childPrototype(const std::string& child) {
        // The cast gives null when the form is absent or is no child form, so a caller must check
        // the result before looking a field up.
        auto* d = dynamic_cast<FormBaseChild*>(taxpayerAt(0)->form(child));
        return d ? d->add_hideFormData() : nullptr;
    }
    // Each call writes over the same values.IO4, so a path returned earlier then leads to the
    // newer text.
    std::string importFile(const std::string& text) {
        std::string f = tmp.file("values.IO4");
        spit(f, text);
        return f;
    }
};

TEST_F(FormValuesTest, ShippedTemplatesAndTablesNameFieldsTheFormsHave) {
    const char* kChildren[] = {"T1139", "T1175", "MOTOR"};
    for (const std::string& form : exportableForms()) {
        std::string text;
        ASSERT_TRUE(readFormTemplate(form, text)) << form;
        addCopy(form);
        // Counts section headers: -1 before the first, 0 for the form itself, 1 to 3 for the
        // children in the order of kChildren. A value line ahead of any header finds target still
        // null and stops the test.
        int k = -1;
        const FormData* target = nullptr;
        for (const std::string& line : lines(text)) {
            if (line.empty() || line[0] == '#') continue;
            if (line[0] == '[') {
                ++k;
                std::string name = line.substr(1, line.size() - 2);
                // Must stop the test, not just note a failure: k = 3 reads kChildren[2], the last
                // entry, and a fifth header would read past the array.
                ASSERT_LE(k, 3) << form;
                EXPECT_EQ(name, k == 0 ? form : std::string(kChildren[k - 1])) << form;
                target = k == 0 ? copy(form) : childPrototype(name);
                continue;
            }
            ASSERT_NE(target, nullptr) << form << ": " << line;
            ASSERT_NE(line.find('='), std::string::npos) << form << ": " << line;
            // A template line is the name, "=" and exactly one character more. For "line8140= "
            // the "=" is at 8 and the size is 10.
            EXPECT_EQ(line.size(), line.find('=') + 2) << form << ": " << line;
            std::string name = line.substr(0, line.find('='));
            EXPECT_NE(target->field(name), nullptr) << form << " section " << k << ": " << name;
        }
    }

    struct Table {
        const char* prior;
        const char* current;
    };
    // The prior form picks the .car file and the current form is where its fields are looked up.
    // They differ for T2032 and T2124, both checked against T2125.
    for (const Table& t : {Table{"T776", "T776"}, Table{"T1163", "T1163"}, Table{"T1164", "T1164"},
                           Table{"T1273", "T1273"}, Table{"T1274", "T1274"}, Table{"T2032", "T2125"},
                           Table{"T2042", "T2042"}, Table{"T2121", "T2121"}, Table{"T2124", "T2125"},
                           Table{"T2125", "T2125"}}) {
        std::string text = slurp(helpDirectory() + t.prior + ".car");
        ASSERT_FALSE(text.empty()) << t.prior;
        addCopy(t.current);
        for (const std::string& line : lines(text)) {
            if (line.empty() || line[0] == '#') continue;
            auto cols = lines(line, "|");
            ASSERT_GE(cols.size(), 2u) << t.prior << ": " << line;
            const std::string& code = cols[1];
            // Codes 2 and 2- name the field in the third column, the others in the first: "a|2|b"
            // looks up b, "a|1" looks up a. at() throws if the third column is absent, which fails
            // the test instead of reading past the row.
            std::string target = code == "2" || code == "2-" ? cols.at(2) : cols[0];
            EXPECT_TRUE(code == "0" || code == "1" || code == "2" || code == "2-" || code == "3") << line;
            EXPECT_NE(copy(t.current)->field(target), nullptr) << t.prior << ".car: " << line;
        }
    }
}

TEST_F(FormValuesTest, ExportWritesTheTemplateWithTheValues) {
    addCopy("T2125");
    set("T2125", "postal_code", "K1A 0B1");
    {
        TaxpayerScope s(0);
        FormData::coupleForms("motor", "X", "T2125", 0, "MOTOR", 3);
    }
    copy("T2125")->childForms[2]->field("chartA_line16")->setFieldValue("300");
    // Only the MOTOR child is coupled above, so the T1139 line must come out just as the template
    // has it.
    const std::string templ = "# comment\r\n[T2125]\r\npostal_code= \r\n\r\n[T1139]\r\nbusiness_lineD= \r\n"
                              "[T1175]\r\n[MOTOR]\r\nchartA_line16= \r\n";
    // The postal code is kept (and exported) without its blank.
    EXPECT_EQ(exportText(*copy("T2125"), templ),
              "# comment\r\n[T2125]\r\npostal_code= K1A0B1\r\n\r\n[T1139]\r\nbusiness_lineD= \r\n[T1175]\r\n"
              "[MOTOR]\r\nchartA_line16= 300.00\r\n");

    EXPECT_FALSE(exportForm("T1", 0));
    EXPECT_EQ(ui->lastAlertBody(), "Please first go to the form to be exported.\n\nOnly following forms can be "
                                   "exported:\n\nS3A, T776, T1163, T1164, T1273, T1274, T2042, T2121, and T2125.");
    // A file that can't be written says why.
    const std::string nowhere = tmp.file("no/such/values.IO4");
    // Queues the path that the save question will be answered with; its folder is never made.
    ui->saveAnswers.push_back(nowhere);
    EXPECT_FALSE(exportForm("T2125", 0));
    EXPECT_EQ(ui->lastAlertBody(), "Failed to save file.\n\nCannot save " + nowhere + ": the folder " +
                                       tmp.file("no/such") + " does not exist (No such file or directory).");
}

TEST_F(FormValuesTest, ImportReadsEachValueAfterTheTemplatesCharacter) {
    addCopy("T776");
    set("T776", "line9365", "5");
    set("ID", "returnNetfiled", "2024-04-30");
    // One character after "=" is skipped whatever it is, so "=x7.25" reads as 7.25. A second "="
    // ends the value: " a=b" gives "a". The blank line9365 must clear the 5 set above.
    const std::string file = "# exported\r\n[T776]\r\nline8140= 12.50\r\nline8299=x7.25\r\nforeign_country= a=b\r\n"
                             "line9365= \r\nnofield= 1\r\n[T1139]\r\nbusiness_lineD= ignored\r\n";
    ASSERT_EQ(loadImportFile(importFile(file), "T776", 0), 0);
    EXPECT_DOUBLE_EQ(field("T776", "line8140")->numValue, 12.50);
    EXPECT_DOUBLE_EQ(field("T776", "line8299")->numValue, 7.25);
    EXPECT_EQ(field("T776", "foreign_country")->value, "a");
    EXPECT_EQ(field("T776", "line9365")->value, "");
    ASSERT_EQ(ui->alertsShown.size(), 1u);   // the missing field; the absent child copy says nothing
    EXPECT_EQ(ui->lastAlertBody(), "Can't find field nofield.");
    EXPECT_FALSE(thisWorkBook->saved);
    // Nothing in this test sets returnAmended; the import fills it in on a return that has a
    // returnNetfiled date.
    EXPECT_EQ(getFieldValue("returnAmended", "ID").str(), "2025-03-01");
    EXPECT_FALSE(importing);
}

TEST_F(FormValuesTest, AFileForAnotherFormIsRefusedAndChangesNothing) {
    addCopy("T776");
    set("T776", "line8140", "5");
    // Both files carry 99 for a field that holds 5, so a value let through would show. In the
    // second, the missing CR makes the header and the value one line, which is not "[T776]".
    for (const std::string& file : {std::string("[T2125]\r\nline8140= 99\r\n"),
                                    std::string("[T776]\nline8140= 99\n")}) {   // LF alone: one line
        EXPECT_EQ(loadImportFile(importFile(file), "T776", 0), -1);
        // rfind from position 0 returns 0 only when the message starts with this text.
        EXPECT_EQ(ui->lastAlertBody().rfind("Form mismatch.\n\nFirst go to the form to be imported. Add a new ", 0),
                  0u);
        EXPECT_DOUBLE_EQ(field("T776", "line8140")->numValue, 5);
    }
}

TEST_F(FormValuesTest, ARefusedValueNamesTheFieldAndTheRestIsRead) {
    addCopy("T776");
    // The result is still 0: a refused value is reported by the alert, while -1 is for a file of
    // another form. line8140 comes after the bad value to show that reading goes on.
    ASSERT_EQ(loadImportFile(importFile("[T776]\r\nfrom_year= abcd\r\nline8140= 3\r\n"), "T776", 0), 0);
    EXPECT_EQ(ui->lastAlertBody().rfind("Field validation error: from_year\n\n", 0), 0u) << ui->lastAlertBody();
    EXPECT_EQ(field("T776", "from_year")->value, "");
    EXPECT_DOUBLE_EQ(field("T776", "line8140")->numValue, 3);
}

} // namespace
} // namespace t1::test
