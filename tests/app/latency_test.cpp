// Typing into the form view, timed as the user sees it: a digit typed into
// an amount until the page's frame shows it, and leaving the amount until
// the refund shows its new figure (the chart's refund amount painted, and
// the page's total drawn). Keys go to the view as the window system hands
// them over; "shown" is the first frame of the web view whose pixels over
// the input (or the total) differ from before the key.
//
// T1_LATENCY_RUNS sets how many keys are timed (default 5); the medians and
// maxima are printed. tools/typing-latency.sh runs it with more keys and
// with each of Qt Quick's renderers.
#include "tests/app/Harness.h"

#include "app/Chart.h"
#include "app/Gate.h"
#include "app/SceneGraph.h"
#include "app/ViewEdit.h"
#include "model/Accessors.h"
#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QRegion>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace t1app::test {
namespace {

using namespace t1;

// One clock for the keys, the frames and the paints.
QElapsedTimer& clock() {
    static QElapsedTimer t = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return t;
}
double ms(qint64 ns) { return static_cast<double>(ns) / 1e6; }

FieldData* field(const std::string& form, const std::string& name) {
    FormBase* d = taxpayerAt(0)->form(form);
    FormData* c = d ? d->copy(0) : nullptr;
    return c ? c->field(name) : nullptr;
}

// The times at which the web view's scene graph finished a frame.
struct Frames {
    std::vector<qint64> at;
    QMetaObject::Connection link;
    explicit Frames(QWebEngineView* view) {
        auto* quick = qobject_cast<QQuickWidget*>(view->focusProxy());
        if (quick && quick->quickWindow())
            link = QObject::connect(quick->quickWindow(), &QQuickWindow::afterRendering, quick->quickWindow(),
                                    [this] { at.push_back(clock().nsecsElapsed()); }, Qt::DirectConnection);
    }
    ~Frames() { QObject::disconnect(link); }
    // The last frame drawn by now and after `since`; `now` when no frame was seen.
    qint64 lastSince(qint64 since, qint64 now) const {
        for (auto it = at.rbegin(); it != at.rend(); ++it)
            if (*it >= since && *it <= now) return *it;
        return now;
    }
};

// The times at which a label was painted, with the text it showed.
class Paints final : public QObject {
public:
    explicit Paints(QLabel* label) : label_(label) { label->installEventFilter(this); }
    ~Paints() override { label_->removeEventFilter(this); }
    std::vector<std::pair<qint64, QString>> at;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == label_ && e->type() == QEvent::Paint) at.emplace_back(clock().nsecsElapsed(), label_->text());
        return false;
    }

private:
    QLabel* label_;
};

// What was painted, while it lives, outside the given widgets: each painted
// widget's class, for a paint that reaches beyond them on the screen
// (a parent drawn under a child's area is not counted).
class PaintsOutside final : public QObject {
public:
    explicit PaintsOutside(std::vector<const QWidget*> inside) : inside_(std::move(inside)) {
        qApp->installEventFilter(this);
    }
    ~PaintsOutside() override { qApp->removeEventFilter(this); }
    QStringList painted;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || !o->isWidgetType()) return false;
        const auto* w = static_cast<const QWidget*>(o);
        QRegion beyond(static_cast<QPaintEvent*>(e)->rect().translated(w->mapToGlobal(QPoint(0, 0))));
        for (const QWidget* in : inside_) beyond -= QRect(in->mapToGlobal(QPoint(0, 0)), in->size());
        if (!beyond.isEmpty()) painted << QString::fromLatin1(o->metaObject()->className());
        return false;
    }

private:
    std::vector<const QWidget*> inside_;
};

struct Figures {
    std::vector<double> v;
    double median() {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    }
    double max() const { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }
};

class TypingLatency : public ::testing::Test {
protected:
    Harness& h = Harness::get();
    void SetUp() override { h.freshModel(); }

    QWebEngineView* view() { return h.edit().view(); }

    // The input's place in the view, in the view's pixels.
    QRect place(const std::string& input) {
        const QVariantList r =
            h.js(QStringLiteral("(function(){var r=document.getElementsByName('%1')[0].getBoundingClientRect();"
                                "return [r.left,r.top,r.width,r.height];})()")
                     .arg(QString::fromStdString(input)))
                .toList();
        if (r.size() != 4) return {};
        const double z = view()->zoomFactor();
        return QRect(int(r[0].toDouble() * z), int(r[1].toDouble() * z), int(r[2].toDouble() * z) + 1,
                     int(r[3].toDouble() * z) + 1)
            .intersected(view()->rect());
    }
    QImage pixels(const QRect& r) { return view()->grab(r).toImage(); }

    void key(int code, const QString& text) {
        QWidget* to = view()->focusProxy() ? view()->focusProxy() : view();
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(to, &press);
        QCoreApplication::sendEvent(to, &release);
    }

    // Runs the events until the pixels over r differ from `before`; answers
    // when the frame that shows them was drawn (-1: not within the time).
    qint64 shown(const QRect& r, const QImage& before, const Frames& frames, qint64 since, int limitMs = 3000) {
        while (ms(clock().nsecsElapsed() - since) < limitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            const qint64 now = clock().nsecsElapsed();
            if (pixels(r) != before) return frames.lastSince(since, now);
        }
        return -1;
    }
};

TEST_F(TypingLatency, ADigitAndTheRefundAfterLeavingAreShownPromptly) {
    // Support payments received (line 12800) add to total income (line
    // 15000); above the basic personal amount every amount changes the tax,
    // and so the balance the chart's last bar shows.
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.edit().loadForm("T1"); }); }));
    h.type("line12800", "40000");
    ViewChart* chart = h.window().chart();
    ASSERT_NE(chart, nullptr);
    QLabel* refund = chart->chart()->lblNumbers[Chart::kBars - 1];
    ASSERT_NE(refund, nullptr);
    // No blinking caret over the digits: a frame changes only with the text.
    h.js(QStringLiteral("(function(){var s=document.createElement('style');"
                        "s.textContent='input{caret-color:transparent !important}';"
                        "document.head.appendChild(s);return true;})()"));
    // The page has the focus, as when the user clicks into it.
    h.type("line12800", "40000", /*leave*/ false);

    const int asked = qEnvironmentVariableIntValue("T1_LATENCY_RUNS");
    const int runs = asked > 0 ? asked : 5;
    Frames frames(view());
    Figures digit, leave, total;
    for (int i = 0; i < runs; ++i) {
        // The amount "4000<i>" with the caret after it; the key adds a 5.
        const QString start = QStringLiteral("4%1").arg(1000 + i % 900);
        h.js(QStringLiteral("(function(){var e=document.getElementsByName('line12800')[0];e.focus();e.value='%1';"
                            "e.setSelectionRange(e.value.length,e.value.length);e.scrollIntoView({block:'start'});"
                            "e.dispatchEvent(new Event('input',{bubbles:true}));return true;})()")
                 .arg(start));
        h.settle();
        const QRect in = place("line12800");
        const QRect sum = place("line15000");
        ASSERT_FALSE(in.isEmpty());
        // Nothing left to draw from the set-up before the key.
        Harness::waitFor([] { return false; }, 60);
        const QImage inBefore = pixels(in);
        const QImage sumBefore = sum.isEmpty() ? QImage() : pixels(sum);
        const QString refundBefore = refund->text();

        qint64 t0 = clock().nsecsElapsed();
        key(Qt::Key_5, QStringLiteral("5"));
        const qint64 typed = shown(in, inBefore, frames, t0);
        ASSERT_GE(typed, 0) << "the digit never showed";
        digit.v.push_back(ms(typed - t0));
        h.settle();
        ASSERT_EQ(h.value("line12800"), (start + "5").toStdString());

        // Leaving the amount: Enter moves on, as Tab does.
        Paints paints(refund);
        Harness::waitFor([] { return false; }, 30);
        t0 = clock().nsecsElapsed();
        key(Qt::Key_Return, QStringLiteral("\r"));
        // The page's total, where it is in sight.
        if (!sum.isEmpty()) {
            const qint64 drawn = shown(sum, sumBefore, frames, t0);
            ASSERT_GE(drawn, 0) << "the total never showed";
            total.v.push_back(ms(drawn - t0));
        }
        ASSERT_TRUE(Harness::waitFor([&] {
            return std::any_of(paints.at.begin(), paints.at.end(),
                               [&](const auto& p) { return p.second != refundBefore; });
        }, 3000)) << "the refund was not painted anew";
        for (const auto& [at, text] : paints.at)
            if (text != refundBefore) {
                leave.v.push_back(ms(at - t0));
                break;
            }
        h.settle();
        EXPECT_EQ(field("T1", "line12800")->numValue, (start + "5").toDouble());
        EXPECT_NE(refund->text(), refundBefore);
    }
    const GraphicsReport report = probeGraphics();
    const bool forced = !report.quickBackend.isEmpty() || !report.rhiBackend.isEmpty();
    std::printf("[ latency ] %s, OpenGL %s%s; scene graph %s; frames %s; %d keys\n", qPrintable(report.platform),
                report.context ? "" : "none", qPrintable(report.renderer),
                forced ? qPrintable("as set: " + report.quickBackend + report.rhiBackend)
                       : sceneGraphName(chooseSceneGraph(report)),
                frames.at.empty() ? "not seen (grab time)" : "seen", runs);
    // One frame at 60 Hz.
    constexpr double kFrame = 16.7;
    auto met = [](double v) { return v < kFrame ? "met" : "NOT MET"; };
    const double d = digit.median(), l = leave.median();
    std::printf("[ latency ] digit shown:         median %6.1f ms, max %6.1f ms  (target under %.1f ms: %s)\n", d,
                digit.max(), kFrame, met(d));
    std::printf("[ latency ] refund painted:      median %6.1f ms, max %6.1f ms  (target under %.1f ms: %s)\n", l,
                leave.max(), kFrame, met(l));
    std::printf("[ latency ] page total shown:    median %6.1f ms, max %6.1f ms\n", total.median(), total.max());
    std::fflush(stdout);
    // Far beyond a frame, on a loaded test machine, a round trip too many
    // per key (a recalculation or a page load per keystroke) shows here.
    EXPECT_LT(digit.median(), 250.0);
    EXPECT_LT(leave.median(), 250.0);
}

// A digit is the page's alone: nothing else in the window is drawn again.
// Leaving the amount draws the chart anew, and the window around it stays
// as it was: no repaint of the whole window, and no amount that gains a
// digit widens the navigator (narrowing the form view lays the page out
// and draws it again).
TEST_F(TypingLatency, KeysRepaintOnlyWhatTheyChange) {
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.edit().loadForm("T1"); }); }));
    h.type("line12800", "40000");
    h.type("line12800", "40000", /*leave*/ false);
    h.js(QStringLiteral("(function(){var e=document.getElementsByName('line12800')[0];"
                        "e.setSelectionRange(e.value.length,e.value.length);return true;})()"));
    ViewChart* chart = h.window().chart();
    QLabel* refund = chart->chart()->lblNumbers[Chart::kBars - 1];
    // Nothing left to draw from the set-up.
    Harness::waitFor([] { return false; }, 100);
    const QString refundBefore = refund->text();
    const int viewWidth = view()->width();
    {
        PaintsOutside outside({view()});
        key(Qt::Key_5, QStringLiteral("5"));
        ASSERT_TRUE(Harness::waitFor([&] { return h.value("line12800") == "400005"; }, 3000));
        h.settle();
        Harness::waitFor([] { return false; }, 50);
        EXPECT_EQ(outside.painted.join(u' ').toStdString(), "") << "a digit drew the window";
        EXPECT_EQ(refund->text(), refundBefore) << "a digit recalculated the return";
    }
    // The balance owing grows from four figures to six.
    PaintsOutside outside({view(), chart->panel()});
    key(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(Harness::waitFor([&] { return refund->text() != refundBefore; }, 3000));
    h.settle();
    Harness::waitFor([] { return false; }, 50);
    EXPECT_EQ(field("T1", "line12800")->numValue, 400005.0);
    EXPECT_EQ(refund->text().size() - refundBefore.size(), 2) << qPrintable(refundBefore + " " + refund->text());
    EXPECT_EQ(view()->width(), viewWidth);
    EXPECT_EQ(outside.painted.join(u' ').toStdString(), "") << "leaving an amount drew the window around the chart";
}

} // namespace
} // namespace t1app::test
