// The pages as a person sees them on a 1280x820 screen: every form page
// keeps its inputs inside the form pane, and the interview's summary pages
// put each amount on its own line's row.
#include "tests/app/Harness.h"

#include "app/PageMirror.h"
#include "app/ViewEdit.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <set>

namespace t1app::test {
namespace {

// A view of its own, the width of a pane, that loads the generated pages.
class PageProbe {
public:
    explicit PageProbe(int width, int height = 820) {
        view_.resize(width, height);
        view_.show();
    }
    // Loads the page's text as if it lay in `base` (a template's style
    // sheet is the interview folder's).
    bool load(const QString& path, const QString& base = {}) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return false;
        const QString folder = base.isEmpty() ? QFileInfo(path).absolutePath() : base;
        bool ok = false, done = false;
        auto c = QObject::connect(&view_, &QWebEngineView::loadFinished, [&](bool r) {
            ok = r;
            done = true;
        });
        view_.setHtml(QString::fromUtf8(f.readAll()), QUrl::fromLocalFile(folder + "/"));
        Harness::waitFor([&] { return done; }, 20000);
        QObject::disconnect(c);
        return ok;
    }
    QVariant js(const QString& script) {
        QVariant result;
        bool done = false;
        view_.page()->runJavaScript(script, [&](const QVariant& v) {
            result = v;
            done = true;
        });
        Harness::waitFor([&] { return done; }, 20000);
        return result;
    }

private:
    QWebEngineView view_;
};

// The files of a folder with that ending, one of each content (the page
// variants of a form are often the same page).
QStringList distinctPages(const QString& folder, const QString& mustHold = {}) {
    QStringList out;
    std::set<QByteArray> seen;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name)) {
        QFile f(folder + "/" + name);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = f.readAll();
        if (!mustHold.isEmpty() && !text.contains(mustHold.toUtf8())) continue;
        if (!seen.insert(QCryptographicHash::hash(text, QCryptographicHash::Sha1)).second) continue;
        out << folder + "/" + name;
    }
    return out;
}

TEST(Layout, EveryFormPageKeepsItsInputsInsideTheFormPane) {
    Harness& h = Harness::get();
    const int width = h.edit().view()->width();
    ASSERT_GT(width, 300);
    PageProbe probe(width);
    // The form pages the generator wrote (the folder also holds the
    // condensed return's print templates, which no form pane shows).
    QFile list(QStringLiteral(T1_BUILD_DIR "/config/Forms/.pages"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QStringList written = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList pages;
    for (const QString& path : distinctPages(QStringLiteral(T1_BUILD_DIR "/config/Forms")))
        if (written.contains(QFileInfo(path).completeBaseName())) pages << path;
    ASSERT_GT(pages.size(), 100);
    int checked = 0;
    for (const QString& path : pages) {
        const std::string name = QFileInfo(path).fileName().toStdString();
        ASSERT_TRUE(probe.load(path)) << name;
        // The inputs get the widths the form view gives them.
        const QJsonArray inputs = QJsonDocument::fromJson(
            probe.js(QStringLiteral("JSON.stringify(Array.prototype.map.call(document.getElementsByTagName('input'),"
                                    "function(e){var s=getComputedStyle(e);return [e.size||20,s.fontFamily,"
                                    "parseFloat(s.fontSize)||0];}))"))
                .toString()
                .toUtf8()).array();
        QJsonArray widths;
        for (const QJsonValue& v : inputs) {
            const QJsonArray a = v.toArray();
            widths.append(PageMirror::inputWidth(a[0].toInt(), a[1].toString().toStdString(), a[2].toDouble()));
        }
        const QString report = probe.js(QStringLiteral(
            "(function(w){var ins=document.getElementsByTagName('input');"
            "for(var i=0;i<ins.length;i++) ins[i].style.width=w[i]+'px';"
            "var limit=document.documentElement.clientWidth, bad=[];"
            "for(var i=0;i<ins.length;i++){var r=ins[i].getBoundingClientRect();"
            " if(r.width>0 && r.right>limit+0.5) bad.push(ins[i].name+' '+Math.round(r.right)+'>'+limit);}"
            "if(document.documentElement.scrollWidth>limit+1) bad.push('page '+document.documentElement.scrollWidth);"
            "return bad.join(', ');})(%1)")
                                             .arg(QString::fromUtf8(QJsonDocument(widths).toJson(QJsonDocument::Compact))))
                                   .toString();
        EXPECT_EQ(report.toStdString(), "") << name << " at " << width << " px";
        ++checked;
    }
    EXPECT_EQ(checked, pages.size());
}

TEST(Layout, SummaryPagesPutEachAmountOnItsOwnLinesRow) {
    // The narrowest the interview pane gets.
    PageProbe probe(320, 4000);
    // The pages written once and the templates of the pages written for
    // each return (the provincial summaries among them).
    const QString folder = QStringLiteral(T1_BUILD_DIR "/config/Interview");
    const QStringList pages = distinctPages(folder, QStringLiteral("class=\"amt\"")) +
                              distinctPages(folder + "/templat", QStringLiteral("class=\"amt\""));
    ASSERT_GE(pages.size(), 13);   // the federal summaries and a provincial one for each jurisdiction
    for (const QString& path : pages) {
        const std::string name = QFileInfo(path).fileName().toStdString();
        ASSERT_TRUE(probe.load(path, folder)) << name;
        // Every line shown, each with a wide amount; then, row by row, the
        // amount met on the label's first line must be that line's own.
        const QString report = probe.js(QStringLiteral(
            "(function(){var bad=[];"
            "Array.prototype.forEach.call(document.querySelectorAll('span[id^=showfield_],span[id^=showfunction_]'),"
            " function(s){s.style.display='';Array.prototype.forEach.call(s.children,function(k){k.style.display='';});});"
            "var items=document.querySelectorAll('p.item');"
            "Array.prototype.forEach.call(items,function(p){var a=p.querySelector('.amt');if(a)a.textContent='1,234,567.89';});"
            "Array.prototype.forEach.call(items,function(p){var a=p.querySelector('.amt');if(!a)return;"
            " p.scrollIntoView();var pr=p.getBoundingClientRect(),ar=a.getBoundingClientRect();"
            " var lh=parseFloat(getComputedStyle(p).lineHeight)||20;"
            " var label=p.textContent.replace(a.textContent,'').trim().slice(0,50);"
            " if(ar.top<pr.top-1||ar.bottom>pr.bottom+1||ar.top>pr.top+lh) bad.push('row: '+label);"
            " var m=/^Line (\\d{5}):/.exec(label);"
            " if(m&&a.id!=='fieldvalue_line'+m[1]) bad.push('source: '+label+' '+a.id);"
            " var hit=document.elementFromPoint(ar.left+ar.width/2,pr.top+Math.min(lh,pr.height)/2);"
            " if(!hit||!(hit===a||a.contains(hit))) bad.push('beside: '+label);});"
            "return bad.join('; ');})()"))
                                   .toString();
        EXPECT_EQ(report.toStdString(), "") << name;
    }
}

} // namespace
} // namespace t1app::test
