// Printing: the page names and form numbers, the heads and feet of the
// sheets, the two jobs and their barcode gate, the page script's filling of
// a small print page, and whole print runs into PDF.
#include "tests/app/Harness.h"

#include "app/Gate.h"
#include "forms/FormsState.h"
#include "forms/Registry.h"
#include "app/Pending.h"
#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "print/view/PrintFill.h"
#include "print/view/PrintJobs.h"
#include "print/view/PrintNames.h"
#include "print/view/PrintView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressDialog>
#include <QPdfDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <gtest/gtest.h>

#ifdef T1_HAVE_ZXING
#include <ZXing/ReadBarcode.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <tuple>

#include <sys/stat.h>
#include <sys/xattr.h>

namespace t1app::test {
namespace {

using namespace t1;
using namespace t1print;

std::string nb(int k) { return blanks(k); }

TEST(PrintNames, FormNumberTextsFollowTheProvinceAndThePage) {
    struct Case {
        const char* form;
        const char* number;
        int pageNum;
        const char* province;
        const char* want;
    } cases[] = {
        {"T1", "5000-R", 2, "ON", "5006-R"},
        {"T1", "5000-R", 2, "AB", "5015-R"},
        {"T1", "5000-R", 2, "MB", "5015-R"},
        {"T1", "5000-R", 2, "SK", "5015-R"},
        {"T1", "5000-R", 2, "", "5000-R"},
        {"S1", "5000-S1", 2, "QC", "5005-S1"},
        {"S6", "5000-S6", 2, "BC", "5010-S6"},
        {"S6", "5000-S6", 2, "ON", "5000-S6"},
        {"T1-M", "5007-C", 6, "ON", "5007-A"},
        // pageNum 9 is page 4, 10 page 5.
        {"T2091(IND)", "T2091(IND)", 9, "ON", "T2091(IND) (24)"},
        {"T2091(IND)", "T2091(IND)", 10, "ON", "T2091(IND)WS (24)"},
        {"9407", "9407-C", 6, "ON", "9407-A (24)"},
        {"XMPL", "", 2, "ON", "XMPL (24)"},
        {"T777", "T777", 2, "ON", "T777 (24)"},
        {"T1135", "T1135 (24)", 2, "ON", "T1135 (24)"},
    };
    for (const Case& c : cases) {
        int count = 0;
        EXPECT_EQ(formNumberText(c.form, c.number, c.pageNum, c.province, count), c.want) << c.number << " " << c.pageNum;
    }
    // T2203: the first two calls of a print are numbered by their page; from
    // the third on, page 1 is the extra page of the mailing job.
    int count = 0;
    EXPECT_EQ(formNumberText("T2203", "T2203", 2, "ON", count), "T2203 E1 (24)");
    EXPECT_EQ(formNumberText("T2203", "T2203", 4, "ON", count), "T2203 E2 (24)");
    EXPECT_EQ(formNumberText("T2203", "T2203", 3, "ON", count), "T2203 E3 (24)");
    EXPECT_EQ(formNumberText("T2203", "T2203", 6, "ON", count), "9400-S1");
    EXPECT_EQ(formNumberText("T2203", "T2203", 40, "ON", count), "T2203 (24)");
    EXPECT_EQ(count, 5);

    EXPECT_EQ(provinceName("ON"), "Ontario");
    EXPECT_EQ(provinceName("MJ"), "Multiple Jurisdiction");
    EXPECT_EQ(provinceName("ZZ"), "ZZ");
}

class Printing : public ::testing::Test {
protected:
    Harness& h = Harness::get();
    QTemporaryDir dir;

    void SetUp() override {
        h.freshModel();
        jobBuilders() = {};
    }
    void TearDown() override {
        jobBuilders() = {};
        h.answers.clear();
    }
    FormData* copyOf(const std::string& form, int copy = 0) {
        FormBase* d = taxpayerAt(0)->form(form);
        return d ? d->copy(static_cast<size_t>(copy)) : nullptr;
    }
    FieldData* field(const std::string& form, const std::string& name, int copy = 0) {
        FormData* c = copyOf(form, copy);
        return c ? c->field(name) : nullptr;
    }
    void enter(const std::string& form, const std::string& name, const std::string& text) {
        FieldData* f = field(form, name);
        ASSERT_NE(f, nullptr) << form << "." << name;
        Gate::run([&] { EXPECT_TRUE(applyUserEntry(*f, text)) << form << "." << name; });
    }
    // A single Ontario employee.
    void employee() {
        enter("ID", "first_name", "Anne");
        enter("ID", "last_name", "Martin");
        enter("ID", "SIN", "046454286");
        enter("ID", "single", "X");
        enter("ID", "DOB_year", "1980");
        enter("ID", "DOB_month", "5");
        enter("ID", "DOB_day", "17");
        enter("ID", "dec31_province", "ON");
        enter("T4", "box14", "52000");
        currProvince = "ON";
    }
    std::vector<std::string> pages(const PrintJob& job) {
        std::vector<std::string> out;
        for (const PrintEntry& e : job.entries) out.push_back(e.page);
        return out;
    }
    // Runs a print to its end.
    bool finish(PrintRun& run) {
        bool over = false, ok = false;
        QObject::connect(&run, &PrintRun::finished, [&](bool good) {
            over = true;
            ok = good;
        });
        EXPECT_TRUE(Harness::waitFor([&] { return over; }, 120000));
        return ok;
    }
    QString printFolder() { return QStringLiteral(T1_BUILD_DIR "/config/Print/"); }
};

TEST_F(Printing, SheetHeadsAndFeet) {
    employee();
    const Taxpayer& tp = *taxpayerAt(0);
    const std::string F = "5006-R";   // 6 characters: 19 filler blanks
    // A form of three sheets (n = 6): the footers at 1 and 5 are pages 1/3 and 3/3.
    const DivText f1 = divText("footer", 1, 6, "T1", F, tp);
    ASSERT_TRUE(f1.recognised);
    EXPECT_EQ(f1.html, nb(30) + F + nb(19) + nb(96) + "Page 1/3" + nb(103) + std::string(10, ' ') + nb(5));
    EXPECT_TRUE(f1.alignLeft);
    EXPECT_NE(divText("footer", 5, 6, "T1", F, tp).html.find("Page 3/3"), std::string::npos);
    // The head: the person's name and SIN.
    const DivText head = divText("header", 0, 6, "T1", F, tp);
    EXPECT_EQ(head.html, "<br>Anne Martin" + nb(40) + field("ID", "SIN")->dispValue);
    EXPECT_FALSE(head.alignLeft);
    // footer0 ends with the T1's page of 8 on the T1 only.
    const std::string t1Foot = divText("footer0", 3, 8, "T1", F, tp).html;
    EXPECT_EQ(t1Foot.substr(t1Foot.size() - 11), "Page 2 of 8");
    const std::string otherFoot = divText("footer0", 3, 8, "S1", "5000-S1", tp).html;
    EXPECT_EQ(otherFoot.substr(otherFoot.size() - nb(10).size()), nb(10));
    // A form number of 25 characters or more has no filler; FOOTER1 in capitals is footer1.
    const std::string longF(26, 'T');
    const DivText upper = divText("FOOTER1", 1, 2, "XMPL", longF, tp);
    ASSERT_TRUE(upper.recognised);
    EXPECT_EQ(upper.html.rfind(nb(30) + longF + nb(96) + "Page 1/1", 0), 0u);
    EXPECT_FALSE(divText("note", 1, 2, "XMPL", F, tp).recognised);
    // T1273 on 10 divs: the edges get 200 blanks, not aligned; footer1 at 3 is Page 1/3.
    for (int i : {0, 1, 8, 9}) {
        const DivText edge = divText(i % 2 ? "footer" : "header", i, 10, "T1273", "T1273 (24)", tp);
        EXPECT_EQ(edge.html, nb(200)) << i;
        EXPECT_FALSE(edge.alignLeft) << i;
    }
    EXPECT_NE(divText("footer1", 3, 10, "T1273", "T1273 (24)", tp).html.find("Page 1/3"), std::string::npos);
    // T2091(IND) pages are numbered by the row their own number names.
    EXPECT_NE(divText("footer", 11, 20, "T2091(IND)", "T2091(IND)WS (24)", tp).html.find("Page 2/6"),
              std::string::npos);
    EXPECT_NE(divText("footer", 11, 20, "T2091(IND)", "T2091(IND) (24)", tp).html.find("Page 6/7"),
              std::string::npos);
}

// Every registered form's number, and every head and foot of its sheets,
// reads as printed: no "%@" left for a year that was never put in.
TEST_F(Printing, NoFormNumberHeadOrFootHoldsAPlaceholder) {
    employee();
    const Taxpayer& tp = *taxpayerAt(0);
    const char* ids[] = {"header", "footer", "footer0", "footer1", "footer01",
                         "footer001", "footer02", "footer2", "footer3", "footer03"};
    for (const FormRegistration& r : formRegistry()) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(std::string(r.number).find('%'), std::string::npos) << r.number;
        const FormBase* def = tp.form(r.name);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->formNumber.find('%'), std::string::npos) << def->formNumber;
        int t2203 = 0;
        // Twelve sheets: a head and a foot div each.
        for (int i = 0; i < 24; ++i) {
            const std::string F = formNumberText(r.name, def->formNumber, i + 1, "ON", t2203);
            EXPECT_EQ(F.find('%'), std::string::npos) << F;
            for (const char* id : ids) {
                const DivText d = divText(id, i, 24, r.name, F, tp);
                EXPECT_EQ(d.html.find('%'), std::string::npos) << id << " " << d.html;
            }
        }
    }
    // The T1135's sheets carry its number with the form year.
    int count = 0;
    EXPECT_EQ(formNumberText("T1135", tp.form("T1135")->formNumber, 2, "ON", count), "T1135 E (24)");
}

TEST_F(Printing, ControlTexts) {
    employee();
    enter("ID", "postal_code_CAN", "K1A0B1");
    EXPECT_EQ(inputText(*field("ID", "postal_code_CAN")), "K1A 0B1");
    FieldData& amount = *field("T1", "line10100");
    const std::string shown = amount.dispValue;
    std::string divided;
    for (char c : shown) divided += c == '.' ? std::string("\u2502") : std::string(1, c);
    EXPECT_EQ(inputText(amount), divided) << "the T1's amounts print with the dollars-and-cents divider";
    EXPECT_EQ(inputText(*field("T4", "box14")), field("T4", "box14")->dispValue) << "another form's do not";
    const SelectText prov = selectText(*field("ID", "dec31_province"), "dec31_province");
    EXPECT_EQ(prov.narrow, "ON");
    EXPECT_EQ(prov.wide, "Ontario");
    EXPECT_EQ(selectText(*field("ID", "single"), "single").narrow, "\u2713");
}

TEST_F(Printing, NamesAreTextInTheHeadNotMarkup) {
    // A name is the person's text (a return file can hold any): it never
    // becomes markup on the page.
    Gate::run([&] { field("ID", "first_name")->setFieldValue("<img src=x onerror=alert(1)>"); });
    const DivText head = divText("header", 0, 2, "T1", "5006-R", *taxpayerAt(0));
    EXPECT_EQ(head.html.find("<img"), std::string::npos);
    EXPECT_NE(head.html.find("&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
}

TEST_F(Printing, WatermarksOfAFiledReturn) {
    employee();
    const Taxpayer& tp = *taxpayerAt(0);
    EXPECT_EQ(watermarkText("T1", tp), "") << "a return never filed";
    auto put = [&](const char* name, const char* text) {
        Gate::run([&] { field("ID", name)->setFieldValue(text); });
    };
    put("returnNetfiled", "2025-03-02");
    EXPECT_EQ(watermarkText("T1", tp), "DUPLICATE - DO NOT SEND BY MAIL");
    put("returnAmended", "2025-04-09");
    const std::string amended = watermarkText("S3", tp);
    EXPECT_EQ(amended.rfind(nb(6) + "AMENDED on ", 0), 0u) << amended;
    EXPECT_NE(amended.find(field("ID", "returnAmended")->dispValue), std::string::npos);
    put("returnReNetfiled", "2025-04-10");
    EXPECT_EQ(watermarkText("T1", tp).rfind("DUPLICATE OF AMENDED RETURN<br>SENT on ", 0), 0u);
    // The foreign reporting forms have dates of their own.
    EXPECT_EQ(watermarkText("T1135A", tp), "");
    EXPECT_EQ(watermarkText("T1134KEY", tp), "");
    put("T1134Netfiled", "2025-03-02");
    EXPECT_EQ(watermarkText("T1134KEY", tp), "DUPLICATE - DO NOT SEND BY MAIL");
}

TEST_F(Printing, JobsAndTheirPages) {
    employee();
    // Two condensed pages: the mailing job's T1 is T1-ON-C5.
    jobBuilders().condensedPages = [](const std::string&) { return 2; };
    const PrintJob mail = buildJob(JobKind::Mailing, dir.path().toStdString());
    const PrintJob all = buildJob(JobKind::AllForms, dir.path().toStdString());
    const std::vector<std::string> m = pages(mail), a = pages(all);
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.front(), "T1-ON-C5");
    EXPECT_EQ(std::count(a.begin(), a.end(), "T1-ON"), 1);
    // The province's own 428 goes with all forms only.
    EXPECT_EQ(std::count(m.begin(), m.end(), "ON428"), 0);
    EXPECT_EQ(std::count(a.begin(), a.end(), "ON428"), 1);
    EXPECT_EQ(std::count(a.begin(), a.end(), "ID"), 0);
    // Five or more condensed pages: the whole T1.
    jobBuilders().condensedPages = [](const std::string&) { return 5; };
    EXPECT_EQ(pages(buildJob(JobKind::Mailing, dir.path().toStdString())).front(), "T1");

    struct Case {
        JobKind job;
        int pageCount;
        const char* province;
        const char* want;
    } t1Pages[] = {
        {JobKind::AllForms, 0, "NU", "T1"},      {JobKind::Mailing, 1, "NU", "T1-NU-C4"},
        {JobKind::Mailing, 4, "NU", "T1-NU-C7"}, {JobKind::Mailing, 3, "", "T1-C6"},
        {JobKind::AllForms, 0, "", "T1"},        {JobKind::AllForms, 0, "BC", "T1-BC"},
    };
    for (const Case& c : t1Pages)
        EXPECT_EQ(jobPageName(c.job, *copyOf("T1"), 0, c.pageCount, c.province, false), c.want) << c.province;
    EXPECT_EQ(jobPageName(JobKind::Mailing, *copyOf("ID"), 0, 1, "ON", false), "ID");
}

TEST_F(Printing, TheGateDecidesTheBarcodes) {
    employee();
    int built = 0;
    jobBuilders().returnPayload = [&] {
        ++built;
        barcodes[0][0] = "RETURN";
        barcodes[0][1] = "HALF";
        barcodeSplit[0] = barcodeSplit[1] = true;
    };
    Taxpayer& tp = *taxpayerAt(0);
    // Not reviewed: every payload is emptied, none is built.
    barcodes[1][0] = "stale";
    EXPECT_FALSE(buildJob(JobKind::AllForms, dir.path().toStdString()).barcodes);
    EXPECT_EQ(built, 0);
    EXPECT_EQ(barcodes[1][0], "");
    // Reviewed without errors: built.
    tp.returnReviewed = tp.barcodeReviewDone = true;
    barcodes[1][0] = "stale";
    EXPECT_TRUE(buildJob(JobKind::Mailing, dir.path().toStdString()).barcodes);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(barcodes[1][0], "") << "a slot no builder fills is empty";
    // A split payload prints as two segments of one Macro PDF417 file.
    BarcodeRequest r0, r1, none;
    ASSERT_TRUE(barcodeRequest(0, 0, r0));
    ASSERT_TRUE(barcodeRequest(0, 1, r1));
    EXPECT_EQ(r0.text, "RETURN");
    EXPECT_EQ(r0.segment, 0);
    EXPECT_EQ(r1.segment, 1);
    EXPECT_EQ(r0.segmentCount, -1);
    EXPECT_FALSE(r0.lastSegment);
    EXPECT_TRUE(r1.lastSegment);
    EXPECT_EQ(r0.fileId, r1.fileId);
    EXPECT_EQ(r0.fileId.size(), 1u);
    EXPECT_FALSE(barcodeRequest(1, 0, none)) << "an empty payload asks for nothing";
    EXPECT_FALSE(barcodeRequest(3, 0, none));
    barcodeSplit[0] = false;
    ASSERT_TRUE(barcodeRequest(0, 0, r0));
    EXPECT_EQ(r0.segment, -1);
    EXPECT_TRUE(r0.fileId.empty());
    // A date of entry into Canada: no barcodes.
    enter("ID", "entry_month", "3");
    enter("ID", "entry_day", "12");
    tp.returnReviewed = tp.barcodeReviewDone = true;
    EXPECT_FALSE(buildJob(JobKind::Mailing, dir.path().toStdString()).barcodes);
    EXPECT_EQ(barcodes[0][0], "");
}

// ---------------------------------------------------------------- the page script

// Loads a page into a page of its own and runs the print script's steps.
class PageScript : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QWebEnginePage page;

    QVariant js(const QString& script) {
        QVariant out;
        bool done = false;
        page.runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& v) {
            out = v;
            done = true;
        });
        Harness::waitFor([&] { return done; }, 20000);
        return out;
    }
    void load(const QString& sheet, const QString& frameClass) {
        QString frame = sheet;
        frame.replace(QLatin1Char('&'), QStringLiteral("&amp;")).replace(QLatin1Char('"'), QStringLiteral("&quot;"));
        const QString html = QStringLiteral("<!DOCTYPE html><html><body><div id=\"header\"><span></span></div>"
                                            "<iframe class=\"%1\" srcdoc=\"%2\"></iframe>"
                                            "<div id=\"footer\"><span></span></div></body></html>")
                                 .arg(frameClass, frame);
        QFile f(dir.filePath(QStringLiteral("page.htm")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html.toUtf8());
        f.close();
        bool loaded = false;
        QObject::connect(&page, &QWebEnginePage::loadFinished, [&](bool) { loaded = true; });
        page.load(QUrl::fromLocalFile(f.fileName()));
        ASSERT_TRUE(Harness::waitFor([&] { return loaded; }, 30000));
        QFile script(QStringLiteral(T1_BUILD_DIR "/config/Print/print.js"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        js(QString::fromUtf8(script.readAll()));
    }
    QString in(const QString& expr) {
        return js(QStringLiteral("(function(){var d=document.getElementsByTagName('iframe')[0].contentDocument;"
                                 "return %1;})()")
                      .arg(expr))
            .toString();
    }
};

TEST_F(PageScript, InputWidthsFitTheirCharacters) {
    load(QStringLiteral("<html><body>"
                        "<input name=a size=10 style=\"font-family:'Arial Narrow';font-size:12px\">"
                        "<input name=b size=10 style=\"font-family:Arial;font-size:12px\">"
                        "<input name=c size=1 style=\"font-family:'Arial Narrow';font-size:12px\">"
                        "<input name=d size=1 style=\"font-family:Arial;font-size:12px\">"
                        "<input size=10 style=\"font-size:12px\"></body></html>"),
         QString());
    js(QStringLiteral("t1print.widths()"));
    // f = 12 x 3/4 = 9 points. Narrow: 10 x 0.5 x 9 + 1.5 x 9 = 58.5; other:
    // 10 x 0.6 x 9 + 3.5 x 9 = 85.5; one character: 4.5 + 10 = 14.5 and
    // 5.4 + 27 = 32.4.
    const char* want[] = {"58px", "85px", "14px", "32px"};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(in(QStringLiteral("d.getElementsByTagName('input')[%1].getAttribute('style')").arg(i))
                        .endsWith(QStringLiteral("; width:") + want[i]))
            << i;
    EXPECT_EQ(in(QStringLiteral("d.getElementsByTagName('input')[4].getAttribute('style')")),
              QStringLiteral("font-size:12px")) << "an input without a name keeps its style";
}

TEST_F(PageScript, FillingTurnsControlsIntoBoxesAndNumbersIntoLabels) {
    load(QStringLiteral(
             "<html><body><table>"
             "<tr height=30><td id=k1 style=\"background:black;height:20pt\">15000</td>"
             "<td id=k2 style=\"background:black\">=43700</td>"
             "<td id=k3 style=\"background:rgb(51,51,51)\">4321\u2212</td>"
             "<td id=k4 style=\"background:black\">12</td><td id=k5 style=\"background:black\">123456</td>"
             "<td id=k6>15000</td></tr></table>"
             "<input name=amount style=\"width:80px\"><input name=postal><input name=missing style=\"width:80px\">"
             "<select name=province style=\"width:200px\"><option>x</option></select>"
             "<select name=provinceNarrow style=\"width:150px\"><option>x</option></select>"
             "<select name=flag style=\"width:80px\"></select>"
             "</body></html>"),
         QStringLiteral("smallprint"));
    const QString patch = QStringLiteral(
        "{\"frames\":[{\"values\":{"
        "\"amount\":{\"t\":\"1\u25022.50\",\"s\":\"x\",\"w\":\"x\"},"
        "\"postal\":{\"t\":\"K1A 0B1\",\"s\":\"\",\"w\":\"\"},"
        "\"province\":{\"t\":\"ON\",\"s\":\"ON\",\"w\":\"Ontario\"},"
        "\"provinceNarrow\":{\"t\":\"ON\",\"s\":\"ON\",\"w\":\"Ontario\"},"
        "\"flag\":{\"t\":\"X\",\"s\":\"\u2713\",\"w\":\"\u2713\"}}}],"
        "\"divs\":[{\"html\":\"<br>Anne&nbsp;&nbsp;046 454 286\",\"left\":false},{\"html\":\"Page 1/1\",\"left\":true}],"
        "\"watermark\":\"DUPLICATE - DO NOT SEND BY MAIL\",\"barcodes\":{}}");
    const QVariantMap answer = js(QStringLiteral("t1print.fill(%1)").arg(patch)).toMap();
    EXPECT_EQ(answer.value(QStringLiteral("state")).toString(), QStringLiteral("filled"));
    EXPECT_TRUE(answer.value(QStringLiteral("messages")).toList().isEmpty());
    // Line numbers: black (or dark grey) cells of 3 to 5 characters become labels.
    EXPECT_EQ(in(QStringLiteral("d.getElementById('lbl15000').getElementsByTagName('svg')[0].getAttribute('width')")),
              QStringLiteral("32"));
    EXPECT_EQ(in(QStringLiteral("d.getElementById('lbl43700').getElementsByTagName('svg')[0].getAttribute('width')")),
              QStringLiteral("38"));
    EXPECT_EQ(in(QStringLiteral("d.getElementById('lbl43700').textContent")), QStringLiteral("=43700"));
    EXPECT_EQ(in(QStringLiteral("d.getElementById('lbl4321').textContent")), QStringLiteral("4321\u2212"));
    // Each caption is drawn whole inside its box, whatever bold face stands in
    // for Arial on the machine.
    for (const char* label : {"lbl15000", "lbl43700", "lbl4321"}) {
        const std::string drawn = in(QStringLiteral("(function(){var s=d.getElementById('%1').getElementsByTagName('svg')[0];"
                                                "var t=s.getElementsByTagName('text')[0];var b=t.getBBox();"
                                                "return b.x>=0&&b.x+b.width<=+s.getAttribute('width')?'inside':"
                                                "b.x+' '+b.width;})()")
                                     .arg(QLatin1String(label)))
                                  .toStdString();
        EXPECT_EQ(drawn, "inside") << label;
    }
    EXPECT_EQ(in(QStringLiteral("d.getElementById('k4') ? d.getElementById('k4').textContent : 'gone'")),
              QStringLiteral("12"));
    EXPECT_EQ(in(QStringLiteral("d.getElementById('k5') ? d.getElementById('k5').textContent : 'gone'")),
              QStringLiteral("123456"));
    EXPECT_EQ(in(QStringLiteral("d.getElementById('k6') ? 'kept' : 'gone'")), QStringLiteral("kept"));
    // Controls: boxes of the value, 4 (input) or 24 (select) pixels narrower.
    EXPECT_EQ(in(QStringLiteral("d.getElementsByName('amount')[0].tagName + ':' + "
                                "d.getElementsByName('amount')[0].textContent")),
              QStringLiteral("DIV:1\u25022.50"));
    EXPECT_TRUE(in(QStringLiteral("d.getElementsByName('amount')[0].getAttribute('style')"))
                    .contains(QStringLiteral(";width:76")));
    EXPECT_EQ(in(QStringLiteral("d.getElementsByName('postal')[0].textContent")), QStringLiteral("K1A 0B1"));
    EXPECT_EQ(in(QStringLiteral("d.getElementsByName('province')[0].textContent")), QStringLiteral("Ontario"));
    EXPECT_EQ(in(QStringLiteral("d.getElementsByName('provinceNarrow')[0].textContent")), QStringLiteral("ON"));
    EXPECT_EQ(in(QStringLiteral("d.getElementsByName('flag')[0].textContent")), QStringLiteral("\u2713"));
    EXPECT_TRUE(in(QStringLiteral("d.getElementsByName('flag')[0].getAttribute('style')"))
                    .contains(QStringLiteral(";width:56")));
    EXPECT_TRUE(in(QStringLiteral("d.getElementsByName('flag')[0].getAttribute('style')"))
                    .contains(QStringLiteral("height:10pt")));
    // A control whose field is missing stays as it was.
    EXPECT_EQ(in(QStringLiteral("d.getElementsByName('missing')[0].tagName")), QStringLiteral("INPUT"));
    // Rows of a page of class smallprint (0.8): 30 gives 24; 20pt is 26.67
    // pixels, 21 at 0.8 (21.33 cut), written in points as 15.75.
    EXPECT_EQ(in(QStringLiteral("d.getElementsByTagName('tr')[0].getAttribute('height')")), QStringLiteral("24"));
    EXPECT_TRUE(in(QStringLiteral("d.getElementById('lbl15000').getAttribute('style')"))
                    .endsWith(QStringLiteral(";height:15.75")));
    // The head moved into the sheet, the foot stamped, the watermark added.
    EXPECT_EQ(js(QStringLiteral("document.getElementById('header') === null")).toBool(), true);
    EXPECT_TRUE(in(QStringLiteral("d.body.firstElementChild.id")) == QStringLiteral("header"));
    EXPECT_TRUE(in(QStringLiteral("d.body.firstElementChild.textContent")).contains(QStringLiteral("046 454 286")));
    EXPECT_EQ(js(QStringLiteral("document.getElementById('footer').textContent")).toString(), QStringLiteral("Page 1/1"));
    EXPECT_EQ(js(QStringLiteral("document.getElementById('footer').getAttribute('style')")).toString(),
              QStringLiteral("text-align:left"));
    EXPECT_EQ(in(QStringLiteral("d.getElementsByClassName('watermark')[0].textContent")),
              QStringLiteral("DUPLICATE - DO NOT SEND BY MAIL"));
}

TEST_F(PageScript, BarcodeAreasTakeTheirSymbolOrAreCleared) {
    load(QStringLiteral("<html><body>"
                        "<div id=PDF41700><svg><rect width=1 height=1></rect></svg></div>"
                        "<div id=PDF41701><svg><rect width=1 height=1></rect></svg></div>"
                        "<div id=PDF41730><svg><rect width=1 height=1></rect></svg></div>"
                        "<div id=PDF41702><svg><rect width=1 height=1></rect></svg></div>"
                        "<div id=PDF41710><svg><rect width=1 height=1></rect></svg></div>"
                        "</body></html>"),
         QString());
    // Slot 1 part 0 has a payload but no symbol to draw.
    const QVariantMap answer =
        js(QStringLiteral("t1print.fill({frames:[],divs:[],watermark:'',barcodes:{'00':{width:10,height:4,scale:2,"
                          "svg:'<rect x=\"0\" y=\"0\" width=\"1\" height=\"4\"/>'},'10':{missing:true}}})"))
            .toMap();
    EXPECT_EQ(answer.value(QStringLiteral("messages")).toStringList(),
              QStringList{QStringLiteral("2D barcode object 4 is missing.")});
    EXPECT_EQ(in(QStringLiteral("String(d.getElementById('PDF41710').getElementsByTagName('rect').length)")),
              QStringLiteral("0"));
    EXPECT_EQ(in(QStringLiteral("d.getElementById('PDF41700').firstElementChild.getAttribute('width')")),
              QStringLiteral("20"));
    EXPECT_EQ(in(QStringLiteral("String(d.getElementById('PDF41700').getElementsByTagName('rect').length)")),
              QStringLiteral("1"));
    EXPECT_EQ(in(QStringLiteral("String(d.getElementById('PDF41701').getElementsByTagName('rect').length)")),
              QStringLiteral("0")) << "an empty payload clears its area";
    EXPECT_EQ(in(QStringLiteral("String(d.getElementById('PDF41730').getElementsByTagName('rect').length)")),
              QStringLiteral("1")) << "slot 3 is no barcode area";
    EXPECT_EQ(in(QStringLiteral("String(d.getElementById('PDF41702').getElementsByTagName('rect').length)")),
              QStringLiteral("1")) << "part 2 is no barcode area";
}

// Every print page, its controls filled with the longest amounts: no row is
// lost past the foot of its sheet. A sheet whose rows run past its frame
// goes on onto further sheets, each with a head and a foot; what is left
// fits its frame, with no scroll bar.
TEST_F(PageScript, EveryPrintPageHoldsItsWholeContentFilledToItsLongest) {
    QFile scriptFile(QStringLiteral(T1_BUILD_DIR "/config/Print/print.js"));
    ASSERT_TRUE(scriptFile.open(QIODevice::ReadOnly));
    // After the page script: the rows of the sheets' form tables counted,
    // the sheets laid out, every control filled with the longest amount and
    // every head with two lines, then each sheet measured.
    const QString check = QString::fromUtf8(scriptFile.readAll()) + QStringLiteral(R"(
;(function () {
  function sheets() { return Array.prototype.slice.call(document.getElementsByTagName('iframe')); }
  function rows() {
    var n = 0;
    sheets().forEach(function (f) {
      var t = f.contentDocument && f.contentDocument.querySelector('body > table.form');
      if (t && t.tBodies.length) n += t.tBodies[0].rows.length;
    });
    return n;
  }
  var before = rows(), framesBefore = sheets().length;
  t1print.widths(); t1print.paginate();
  var info = JSON.parse(t1print.info());
  var long = { t: '-888,888,888│88', s: 'Multiple Jurisdiction', w: 'Multiple Jurisdiction' };
  var patch = { frames: info.frames.map(function (f) {
                  var v = {}; f.controls.forEach(function (c) { v[c] = long; }); return { values: v }; }),
                divs: info.divs.map(function (id) {
                  return { html: id === 'header' ? '<br>Marie-Christine Beauchemin-Tremblay&nbsp;&nbsp;046 454 286'
                                                 : '5000-R Page 1/1', left: true }; }),
                watermark: '', barcodes: {} };
  t1print.fill(patch);
  var over = [];
  sheets().forEach(function (f, k) {
    var d = f.contentDocument;
    if (!d || !d.body) return;
    var t = d.querySelector('body > table.form');
    var n = t && t.tBodies.length ? t.tBodies[0].rows.length : 0;
    if (d.documentElement.scrollHeight > f.clientHeight) over.push(k + ': ' + d.documentElement.scrollHeight);
    if (d.body.style.zoom && n > 1) over.push(k + ': ' + n + ' rows shrunk');
  });
  return JSON.stringify({ before: before, after: rows(), frames: framesBefore, sheets: sheets().length,
                          over: over.join(', ') });
})())");
    const QDir folder(QStringLiteral(T1_BUILD_DIR "/config/Print"));
    const QStringList files = folder.entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
    ASSERT_GT(files.size(), 100);
    // Three pages at a time, each checked as soon as it has loaded.
    std::vector<QString> results(static_cast<size_t>(files.size()));
    qsizetype next = 0, done = 0;
    // A page let go of with a script pending answers it as it goes: from
    // then on an answer only ends.
    bool stopping = false;
    std::function<void(QWebEnginePage*)> start = [&](QWebEnginePage* p) {
        if (stopping || next >= files.size()) return;
        const size_t f = static_cast<size_t>(next++);
        QObject::connect(p, &QWebEnginePage::loadFinished, p, [&, p, f](bool) {
            QObject::disconnect(p, &QWebEnginePage::loadFinished, nullptr, nullptr);
            if (stopping) return;
            p->runJavaScript(check, QWebEngineScript::ApplicationWorld, [&, p, f](const QVariant& v) {
                if (stopping) return;
                results[f] = v.toString();
                ++done;
                start(p);
            });
        });
        p->load(QUrl::fromLocalFile(folder.filePath(files[static_cast<qsizetype>(f)])));
    };
    // The pages go before what their answers write into, even when an
    // assertion ends the test early.
    std::vector<std::unique_ptr<QWebEnginePage>> lanes;
    struct StopFirst {
        bool& stopping;
        ~StopFirst() { stopping = true; }
    } stopFirst{stopping};
    for (int i = 0; i < 3; ++i) {
        lanes.push_back(std::make_unique<QWebEnginePage>());
        start(lanes.back().get());
    }
    ASSERT_TRUE(Harness::waitFor([&] { return done == files.size(); }, 270000));
    int splitPages = 0;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& file = files[i];
        SCOPED_TRACE(file.toStdString());
        const QJsonObject r = QJsonDocument::fromJson(results[static_cast<size_t>(i)].toUtf8()).object();
        ASSERT_TRUE(r.contains(QStringLiteral("before")));
        EXPECT_EQ(r.value(QStringLiteral("after")).toInt(), r.value(QStringLiteral("before")).toInt())
            << "no row is dropped";
        EXPECT_EQ(r.value(QStringLiteral("over")).toString().toStdString(), "") << "every sheet within its frame";
        const bool split = r.value(QStringLiteral("sheets")).toInt() > r.value(QStringLiteral("frames")).toInt();
        splitPages += split;
        if (file == QStringLiteral("T1135.htm")) {
            EXPECT_TRUE(split) << "the T1135's long sheet goes on onto another";
        }
    }
    std::printf("%d of %lld print pages go on onto further sheets\n", splitPages, static_cast<long long>(files.size()));
}

// ---------------------------------------------------------------- whole runs

TEST_F(Printing, TheMailingJobOfAnEmployeeIsOnePdfWithHeadsAndBarcodeAreas) {
    employee();
    Taxpayer& tp = *taxpayerAt(0);
    tp.returnReviewed = tp.barcodeReviewDone = true;
    jobBuilders().returnPayload = [] { barcodes[0][0] = "PAYLOAD"; };
    // A statement's payload the encoder cannot draw.
    jobBuilders().statementPayloads = [] { barcodes[1][0] = "NO SYMBOL"; };
    std::vector<BarcodeRequest> drawn;
    jobBuilders().drawBarcode = [&](const BarcodeRequest& r) {
        if (r.text == "NO SYMBOL") return BarcodeDrawing{};
        drawn.push_back(r);
        return BarcodeDrawing{20, 6, "<rect x=\"0\" y=\"0\" width=\"2\" height=\"6\"/>"};
    };
    PrintRun run(printFolder());
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(run.startJob(JobKind::Mailing)) << run.message().toStdString();
    ASSERT_TRUE(finish(run)) << run.message().toStdString();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("mailing job of %zu pages: %.2f s\n", run.job().entries.size(), seconds);
    EXPECT_EQ(run.pagePdfs().size(), run.job().entries.size());
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(run.pdf()), QPdfDocument::Error::None);
    ASSERT_GE(pdf.pageCount(), 3);
    // Page 1: the identification, with the person's name and SIN at its head
    // and the Ontario T1's number at its foot.
    const QString first = pdf.getAllText(0).text();
    EXPECT_TRUE(first.contains(QStringLiteral("Anne Martin"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QString::fromStdString(field("ID", "SIN")->dispValue))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("5006-R"))) << first.toStdString();
    // The return's barcode drawn once, as a plain symbol.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, "PAYLOAD");
    EXPECT_EQ(drawn[0].segment, -1);
    // The statement's area (the third of the last sheet) is told missing.
    EXPECT_EQ(std::count(run.notices.begin(), run.notices.end(), "2D barcode object 2 is missing."), 1);
    // The identification asks an Ontario resident only what applies to one:
    // no question of the Yukon, the Northwest Territories or Newfoundland and
    // Labrador, while the questions of every return are there.
    QString all;
    for (int i = 0; i < pdf.pageCount(); ++i) all += pdf.getAllText(i).text();
    for (const char* other : {"Yukon First Nation", "NT First Nation", "Inuit land"})
        EXPECT_FALSE(all.contains(QLatin1String(other))) << other;
    EXPECT_TRUE(all.contains(QStringLiteral("Foreign property costing more than")));
    // Line 10100 is the T4's 52,000.
    bool income = false;
    for (int i = 0; i < pdf.pageCount(); ++i) income = income || pdf.getAllText(i).text().contains(QStringLiteral("52,000"));
    EXPECT_TRUE(income);
}

// Print for CRA's sheet says what it prints (not the T1 as the form view
// shows it) and where the whole forms are.
TEST_F(Printing, PrintForCraSaysWhatItPrints) {
    employee();
    Taxpayer& tp = *taxpayerAt(0);
    tp.returnReviewed = tp.barcodeReviewDone = true;
    const PrintHandOff printer = printHandOff();
    bool handed = false;
    printHandOff() = [&](QWidget*, const QString&) { handed = true; };
    ASSERT_TRUE(t1app::runFeature(h.window(), "print", "print for CRA"));
    auto* sheet = h.window().findChild<QProgressDialog*>(QStringLiteral("printSheet"));
    ASSERT_NE(sheet, nullptr);
    auto* label = sheet->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().contains(QStringLiteral("condensed"))) << label->text().toStdString();
    EXPECT_TRUE(label->text().contains(QStringLiteral("File > Print All"))) << label->text().toStdString();
    EXPECT_TRUE(Harness::waitFor([&] { return handed; }, 120000));
    printHandOff() = printer;
}

TEST_F(Printing, ARunThatCannotPrintAPageStopsWithAMessage) {
    employee();
    // A page that is not there.
    {
        PrintRun run(printFolder());
        ASSERT_TRUE(run.startSingle(copyOf("T1"), "NoSuchPage"));
        EXPECT_FALSE(finish(run));
        EXPECT_EQ(run.message(), QStringLiteral("The print page NoSuchPage is missing. Nothing was printed."));
    }
    // A page that does not finish in time ends the run, with no wait for Cancel.
    {
        PrintRun run(printFolder());
        run.pageTimeoutMs = 1;
        ASSERT_TRUE(run.startSingle(copyOf("T1"), "T1-ON"));
        EXPECT_FALSE(finish(run));
        EXPECT_EQ(run.message(), QStringLiteral("The print page T1-ON did not finish in time. Nothing was printed."));
        EXPECT_TRUE(run.pdf().isEmpty());
    }
    // The condensed pages the mailing job names must have been written.
    {
        jobBuilders().condensedPages = [](const std::string&) { return 1; };
        PrintRun run(printFolder());
        ASSERT_TRUE(run.startJob(JobKind::Mailing));
        EXPECT_FALSE(finish(run));
        EXPECT_EQ(run.message(),
                  QStringLiteral("The condensed page T1-C-3 of the return was not written. Nothing was printed."));
    }
    // A page that never has a body is loaded again a few times, then the run ends.
    {
        QTemporaryDir pages;
        QFile::copy(printFolder() + QStringLiteral("print.js"), pages.filePath(QStringLiteral("print.js")));
        QFile page(pages.filePath(QStringLiteral("Bodyless.htm")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html><body><script>document.documentElement.removeChild(document.body)</script></body></html>");
        page.close();
        PrintRun run(pages.path());
        ASSERT_TRUE(run.startSingle(copyOf("T1"), "Bodyless"));
        EXPECT_FALSE(finish(run));
        EXPECT_EQ(run.message(), QStringLiteral("The print page Bodyless shows nothing. Nothing was printed."));
    }
    EXPECT_EQ(PrintRun::active(), 0);
}

TEST_F(Printing, AJobsPagesAreJoinedInJobOrder) {
    employee();
    PrintRun run(printFolder());
    ASSERT_TRUE(run.startJob(JobKind::AllForms));
    ASSERT_TRUE(finish(run)) << run.message().toStdString();
    ASSERT_GE(run.job().entries.size(), 3u);
    int pages = 0;
    QString lastFirstPage;
    for (size_t i = 0; i < run.pagePdfs().size(); ++i) {
        EXPECT_EQ(QFileInfo(run.pagePdfs()[i]).fileName(), QStringLiteral("PRT%1.pdf").arg(i + 1));
        QPdfDocument part;
        ASSERT_EQ(part.load(run.pagePdfs()[i]), QPdfDocument::Error::None);
        pages += part.pageCount();
        if (i + 1 == run.pagePdfs().size()) lastFirstPage = part.getAllText(0).text();
    }
    QPdfDocument joined;
    ASSERT_EQ(joined.load(run.pdf()), QPdfDocument::Error::None);
    ASSERT_EQ(joined.pageCount(), pages);
    EXPECT_TRUE(joined.getAllText(0).text().contains(QStringLiteral("5006-R"))) << "the T1 comes first";
    QPdfDocument last;
    ASSERT_EQ(last.load(run.pagePdfs().back()), QPdfDocument::Error::None);
    EXPECT_EQ(joined.getAllText(pages - last.pageCount()).text(), lastFirstPage) << "the last entry comes last";
}

TEST_F(Printing, EachRunWritesIntoAFreshFolder) {
    employee();
    PrintRun first(printFolder());
    ASSERT_TRUE(first.startSingle(copyOf("T4"), "T4"));
    ASSERT_TRUE(finish(first)) << first.message().toStdString();
    PrintRun second(printFolder());
    ASSERT_TRUE(second.startSingle(copyOf("T1"), "T1-ON"));
    ASSERT_TRUE(finish(second)) << second.message().toStdString();
    EXPECT_NE(first.folder(), second.folder());
    EXPECT_EQ(QDir(second.folder()).entryList({QStringLiteral("PRT*.pdf")}), QStringList{QStringLiteral("PRT1.pdf")});
    EXPECT_EQ(QFileInfo(second.folder()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0)
        << "the printed return is its owner's only";
    QPdfDocument t4;
    ASSERT_EQ(t4.load(first.pdf()), QPdfDocument::Error::None);
    EXPECT_TRUE(t4.getAllText(0).text().contains(QStringLiteral("T4 (24)")));
}

// The printed return holds the name, SIN and every amount: its PDF is
// written as the return file is. A new file is its owner's only, whatever
// the umask; a file replaced keeps its mode and access control list; a file
// the person may not write (as root, one no one may write) and what is no
// regular file are refused with the reason and left as they are.
TEST(PrintedPdf, IsWrittenAsTheReturnFileIs) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 the printed return");
    }
    auto bytesOf = [](const std::string& path) {
        QFile f(QString::fromStdString(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(unread)");
    };
    auto modeOf = [](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777u;
    };
    std::string message;

    const mode_t mask = ::umask(022);
    const std::string fresh = dir.filePath(QStringLiteral("new.pdf")).toStdString();
    const bool wrote = savePrintedPdf(pdf, fresh, message);
    ::umask(mask);
    ASSERT_TRUE(wrote) << message;
    EXPECT_EQ(bytesOf(fresh), "%PDF-1.4 the printed return");
    EXPECT_EQ(modeOf(fresh), 0600u);

    // A shared PDF of mode 0660 whose list lets the user 62003 read it: the
    // version 2 of the system's list, then {tag, permissions, id} entries
    // (owner rw, user 62003 r, owning group rw, mask rw, others none).
    const std::string shared = dir.filePath(QStringLiteral("shared.pdf")).toStdString();
    {
        QFile f(QString::fromStdString(shared));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("an earlier print");
    }
    ASSERT_EQ(::chmod(shared.c_str(), 0660), 0);
    std::string list("\x02\0\0\0", 4);
    for (auto [tag, perm, id] : {std::tuple{1u, 6u, 0xFFFFFFFFu}, {2u, 4u, 62003u}, {4u, 6u, 0xFFFFFFFFu},
                                 {0x10u, 6u, 0xFFFFFFFFu}, {0x20u, 0u, 0xFFFFFFFFu}})
        for (auto [v, n] : {std::pair{tag, 2}, {perm, 2}, {id, 4}})
            for (int i = 0; i < n; ++i) list += static_cast<char>((v >> (8 * i)) & 0xFF);
    constexpr const char* kAccess = "system.posix_acl_access";
    const bool lists = ::setxattr(shared.c_str(), kAccess, list.data(), list.size(), 0) == 0;
    auto listOf = [&](const std::string& path) {
        std::string v(4096, '\0');
        const ssize_t n = ::getxattr(path.c_str(), kAccess, v.data(), v.size());
        return n < 0 ? std::string() : v.substr(0, static_cast<size_t>(n));
    };
    const mode_t sharedMode = modeOf(shared);
    ASSERT_TRUE(savePrintedPdf(pdf, shared, message)) << message;
    EXPECT_EQ(bytesOf(shared), "%PDF-1.4 the printed return");
    EXPECT_EQ(modeOf(shared), sharedMode);
    if (lists) EXPECT_EQ(listOf(shared), list) << "the access control list was dropped";
    else std::fprintf(stderr, "(the test folder's disk keeps no access control lists: not checked)\n");

    // Refused, with the reason, and left as they are.
    const std::string readOnly = dir.filePath(QStringLiteral("kept.pdf")).toStdString();
    {
        QFile f(QString::fromStdString(readOnly));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("someone's print");
    }
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    const std::string pipe = dir.filePath(QStringLiteral("pipe.pdf")).toStdString();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        std::string target;
        const char* why;
    };
    for (const Case& c : {Case{readOnly, "you may not write this file"}, Case{pipe, "is not a regular file"},
                          Case{dir.filePath(QStringLiteral("missing/new.pdf")).toStdString(), "does not exist"}}) {
        SCOPED_TRACE(c.target);
        message.clear();
        EXPECT_FALSE(savePrintedPdf(pdf, c.target, message));
        EXPECT_EQ(message.rfind("Failed to save file.\n\n", 0), 0u) << message;
        EXPECT_NE(message.find(c.target), std::string::npos) << message;
        EXPECT_NE(message.find(c.why), std::string::npos) << message;
    }
    EXPECT_EQ(bytesOf(readOnly), "someone's print");
    EXPECT_EQ(modeOf(readOnly), 0444u);
}

// t1calc --print FILE.pdf@2 prints the spouse's return of a couple, with
// the spouse's name at the head, into a file for its owner only; a file
// the user may not write, and @2 without a spouse, are refused.
TEST(PrintedReturn, TheSpousesReturnPrintsFromT1calc) {
    QTemporaryDir dir;
    // Under the common umask, which lets everyone read a file made plainly.
    struct Umask {
        mode_t was = ::umask(022);
        ~Umask() { ::umask(was); }
    } umask022;
    auto run = [](const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral(T1_BUILD_DIR "/t1calc"), args);
        if (!p.waitForFinished(120000)) return -1;
        if (p.exitCode() != 0) std::fprintf(stderr, "%s\n", p.readAllStandardError().constData());
        return p.exitCode();
    };
    const QStringList couple = {
        "--couple",          "--set", "ID.married=X",           "--set", "ID.dec31_province=BC",
        "--set",             "ID.first_name=Anne",             "--set", "ID.last_name=Martin",
        "--set",             "ID@2.first_name=Paul",           "--set", "ID@2.last_name=Martin",
        "--set",             "T4@2.box14=41000",
    };
    const QString pdf = dir.filePath(QStringLiteral("spouse.pdf"));
    ASSERT_EQ(run(couple + QStringList{"--print", pdf + QStringLiteral("@2")}), 0);
    QPdfDocument doc;
    ASSERT_EQ(doc.load(pdf), QPdfDocument::Error::None);
    const QString head = doc.getAllText(0).text();
    EXPECT_TRUE(head.contains(QStringLiteral("Paul Martin"))) << head.toStdString();
    EXPECT_FALSE(head.contains(QStringLiteral("Anne Martin"))) << head.toStdString();
    // The British Columbia T1's number at the foot.
    EXPECT_TRUE(head.contains(QStringLiteral("5010-R"))) << head.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf + QStringLiteral("@2")));
    // Written for its owner only, as the return file; a file no one may
    // write is refused with the reason (as root too), and left as it is.
    struct stat st {};
    ASSERT_EQ(::stat(pdf.toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(::chmod(pdf.toLocal8Bit().constData(), 0444), 0);
    const qint64 size = QFileInfo(pdf).size();
    QProcess refused;
    refused.start(QStringLiteral(T1_BUILD_DIR "/t1calc"), couple + QStringList{"--print", pdf + QStringLiteral("@2")});
    ASSERT_TRUE(refused.waitForFinished(120000));
    EXPECT_EQ(refused.exitCode(), 2);
    const QString why = QString::fromUtf8(refused.readAllStandardError());
    EXPECT_TRUE(why.contains(QStringLiteral("Cannot save ") + pdf + QStringLiteral(": you may not write this file")))
        << why.toStdString();
    EXPECT_EQ(QFileInfo(pdf).size(), size);
    // One return only: there is no spouse's to print.
    EXPECT_EQ(run({"--set", "ID.first_name=Anne", "--print", dir.filePath(QStringLiteral("none.pdf@2"))}), 2);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("none.pdf"))));
}

#ifdef T1_HAVE_ZXING
// The whole road: t1calc --print writes the mailing PDF of a single Ontario
// employee; rendered at 300 dpi, its barcodes read back as exactly the text
// t1calc --barcode gives for the same return.
TEST(PrintedReturn, TheMailingPdfsBarcodeReadsAsTheReturnsPayload) {
    QTemporaryDir dir;
    const QString t1calc = QStringLiteral(T1_BUILD_DIR "/t1calc");
    // A complete return, which the review finds no Error in: it gets its
    // barcodes.
    const QStringList entries = {
        "--set", "ID.first_name=Anne",     "--set", "ID.last_name=Martin",  "--set", "ID.SIN=130692544",
        "--set", "ID.single=X",           "--set", "ID.DOB_year=1980",     "--set", "ID.DOB_month=5",
        "--set", "ID.DOB_day=17",         "--set", "ID.dec31_province=ON", "--set", "T4.province=ON",
        "--set", "T4.box14=52000",        "--set", "T4.box22=7800",        "--set", "T4.box16=2885.75",
        "--set", "T4.box18=863.20",       "--set", "S6.q1_no=X",           "--set", "S6.q2_no=X",
        "--set", "S6.q3_no=X",            "--set", "APPENDIX.propertyFlip_no=X",
        "--set", "ID.foreign_property_no=X", "--set", "ID.street=12 Elm Street", "--set", "ID.city=Ottawa",
        "--set", "ID.province_CAN=ON",    "--set", "ID.postal_code_CAN=K1A0B1",
    };
    auto run = [](const QString& program, const QStringList& args, QByteArray* out = nullptr) {
        QProcess p;
        p.start(program, args);
        if (!p.waitForFinished(120000)) return -1;
        if (out) *out = p.readAllStandardOutput();
        if (p.exitCode() != 0) std::fprintf(stderr, "%s\n", p.readAllStandardError().constData());
        return p.exitCode();
    };
    QByteArray payload;
    ASSERT_EQ(run(t1calc, entries + QStringList{"--barcode"}, &payload), 0);
    payload = payload.trimmed();
    ASSERT_FALSE(payload.isEmpty());
    const QString pdf = dir.filePath(QStringLiteral("return.pdf"));
    ASSERT_EQ(run(t1calc, entries + QStringList{"--print", pdf}), 0);
    ASSERT_EQ(run(QStringLiteral("pdftoppm"), {"-r", "300", "-gray", "-png", pdf, dir.filePath(QStringLiteral("page"))}),
              0);
    std::string read;
    for (const QString& png : QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name)) {
        QImage image(dir.filePath(png));
        image = image.convertToFormat(QImage::Format_Grayscale8);
        ZXing::DecodeHints hints;
        hints.setFormats(ZXing::BarcodeFormat::PDF417);
        hints.setTryHarder(true);
        for (const ZXing::Result& r :
             ZXing::ReadBarcodes({image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                                  static_cast<int>(image.bytesPerLine())},
                                 hints))
            read += std::string(r.bytes().begin(), r.bytes().end());
    }
    EXPECT_EQ(read, payload.toStdString());
    // The first page's head names the person.
    QPdfDocument doc;
    ASSERT_EQ(doc.load(pdf), QPdfDocument::Error::None);
    EXPECT_TRUE(doc.getAllText(0).text().contains(QStringLiteral("Anne Martin")));
}
#endif

} // namespace
} // namespace t1app::test
