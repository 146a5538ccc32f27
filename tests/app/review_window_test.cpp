// The review window on the shared offscreen window: opened from the menu,
// Errors first, a double click opening the form at the field, ticks kept by
// Refresh while nothing changes, Done, and an edit clearing the marks.
#include "tests/app/Harness.h"

#include "app/Gate.h"
#include "app/MenuCommands.h"
#include "app/ViewEdit.h"
#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"
#include "review/Findings.h"
#include "review/view/ReviewWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace t1app::test {
namespace {

using namespace t1;
using t1review::ReviewWindow;

class ReviewWindowTest : public ::testing::Test {
protected:
    Harness& h = Harness::get();
    void SetUp() override { h.freshModel(); }
    void TearDown() override {
        if (ReviewWindow* w = ReviewWindow::instance()) w->close();
        h.answers.clear();
    }
    FieldData* field(const std::string& form, const std::string& name) {
        return taxpayerAt(0)->form(form)->copy(0)->field(name);
    }
    void enter(const std::string& form, const std::string& name, const std::string& text) {
        Gate::run([&] { EXPECT_TRUE(applyUserEntry(*field(form, name), text)) << form << "." << name; });
    }
    void store(const std::string& form, const std::string& name, const std::string& text) {
        Gate::run([&] { field(form, name)->setFieldValue(text); });
    }
    // Shows a form and waits until what the entries started is over.
    bool show(const std::string& form) {
        return h.loaded([&] { Gate::run([&] { h.edit().loadForm(form); }); });
    }
    void review() {
        ASSERT_TRUE(show("T1"));
        h.settle();
        Gate::run([&] { h.window().commands()->mnuTaxReturnReviewTaxReturn_Click(); });
        h.settle();
        ASSERT_TRUE(currentReturn()->returnReviewed);
    }
    // What the review command asks for first.
    void identify() {
        enter("ID", "first_name", "Anne");
        enter("ID", "single", "X");
        enter("ID", "DOB_year", "1980");
        enter("ID", "DOB_month", "5");
        enter("ID", "DOB_day", "17");
        enter("ID", "dec31_province", "ON");
    }
    int rowOf(const std::string& start) {
        QTableWidget* l = ReviewWindow::instance()->list();
        for (int r = 0; r < l->rowCount(); ++r)
            if (l->item(r, 2)->text().toStdString().starts_with(start)) return r;
        return -1;
    }
    std::string kind(int row) { return ReviewWindow::instance()->list()->item(row, 1)->text().trimmed().toStdString(); }
    bool ticked(int row) { return ReviewWindow::instance()->list()->item(row, 0)->checkState() == Qt::Checked; }
};

TEST_F(ReviewWindowTest, OpensFromTheMenuErrorsFirstAndJumpsToTheField) {
    identify();
    // A SIN no resident can have, and a CPP overpayment above $750.
    store("ID", "SIN", "046454286");
    store("T1", "line44800", "1000");
    review();
    ReviewWindow* w = ReviewWindow::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(currentReturn()->returnReviewed);
    const int sin = rowOf("First digit of SIN is 0");
    const int over = rowOf("Line 44800 (CPP or QPP overpayment)");
    ASSERT_GE(sin, 0);
    ASSERT_GE(over, 0);
    EXPECT_EQ(kind(sin), "Error");
    EXPECT_EQ(kind(over), "Review");
    for (int r = 0; r < w->list()->rowCount(); ++r) {
        if (kind(r) == "Error") { EXPECT_LT(r, over) << "an Error below a Review row"; }
    }
    EXPECT_TRUE(w->text()->toPlainText().startsWith(QStringLiteral("Error:  ")));
    EXPECT_FALSE(w->refreshButton()->isEnabled());

    // An Error cannot be ticked.
    h.alerts.clear();
    w->list()->item(sin, 0)->setCheckState(Qt::Checked);
    EXPECT_FALSE(ticked(sin));
    ASSERT_EQ(h.alerts.size(), 1u);
    EXPECT_EQ(h.alerts[0], std::string(review::kErrorTickRefused));

    // A double click opens the identification form (the T1 is shown) at the SIN.
    ASSERT_EQ(platform::screen().form, "T1");
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { w->gotoSource(sin); }); }));
    EXPECT_EQ(platform::screen().form, "ID");
    EXPECT_TRUE(Harness::waitFor([&] {
        return h.js("document.getElementsByName('SIN')[0].getAttribute('style')").toString().startsWith("background:#");
    }));
}

TEST_F(ReviewWindowTest, ATickSurvivesRefreshAndAnEditClearsTheMarks) {
    identify();
    store("T1", "line44800", "1000");
    review();
    ReviewWindow* w = ReviewWindow::instance();
    ASSERT_NE(w, nullptr);
    int over = rowOf("Line 44800");
    ASSERT_GE(over, 0);
    w->list()->item(over, 0)->setCheckState(Qt::Checked);
    Gate::run([&] { w->cmdRefresh_Click(); });
    over = rowOf("Line 44800");
    ASSERT_GE(over, 0);
    EXPECT_TRUE(ticked(over));

    // A change, and back in the window: the notice, and Refresh forgets the ticks.
    enter("ID", "first_name", "Annie");
    EXPECT_FALSE(currentReturn()->returnReviewed);
    QEvent activated(QEvent::WindowActivate);
    Gate::run([&] { QCoreApplication::sendEvent(w, &activated); });
    EXPECT_TRUE(w->refreshButton()->isEnabled());
    EXPECT_TRUE(w->text()->toPlainText().startsWith(QStringLiteral("Tax return has been changed.")));
    Gate::run([&] { w->cmdRefresh_Click(); });
    over = rowOf("Line 44800");
    ASSERT_GE(over, 0);
    EXPECT_FALSE(ticked(over));
    EXPECT_FALSE(w->refreshButton()->isEnabled());

    // Done: ready for filing only when every row is ticked.
    EXPECT_TRUE(w->text()->toPlainText().endsWith(
        QStringLiteral("\n\nPlease fix \"Error\" item. Also, tick box Reviewed after verifying \"Review\" item.")));
    for (int r = 0; r < w->list()->rowCount(); ++r)
        if (kind(r) == "Review") w->list()->item(r, 0)->setCheckState(Qt::Checked);
    bool errors = false;
    for (int r = 0; r < w->list()->rowCount(); ++r) errors |= kind(r) == "Error";
    // Reviewed again with every Review row ticked: the summary speaks only
    // of what is left.
    Gate::run([&] { w->cmdRefresh_Click(); });
    const QString summary = w->text()->toPlainText();
    ASSERT_TRUE(errors);   // this return is not complete
    EXPECT_TRUE(summary.endsWith(QStringLiteral("\n\nPlease fix \"Error\" item."))) << summary.toStdString();
    EXPECT_FALSE(summary.contains(QStringLiteral("Review\" item"))) << summary.toStdString();
    Gate::run([&] { w->cmdDone_Click(); });
    Taxpayer& tp = *currentReturn();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(tp.reviewDone, !errors);
    // Any edit clears the marks Done leaves.
    tp.reviewDone = tp.barcodeReviewDone = true;
    enter("ID", "first_name", "Ann");
    EXPECT_FALSE(tp.returnReviewed);
    EXPECT_FALSE(tp.reviewDone);
    EXPECT_FALSE(tp.barcodeReviewDone);
}

// The window opens beside the form view, off the field a row marks; the
// mark goes once its item is fixed and the list refreshed.
TEST_F(ReviewWindowTest, OpensBesideTheFormViewAndTheMarkGoesWithItsItem) {
    identify();
    store("ID", "SIN", "046454286");
    review();
    ReviewWindow* w = ReviewWindow::instance();
    ASSERT_NE(w, nullptr);
    const int sin = rowOf("First digit of SIN is 0");
    ASSERT_GE(sin, 0);
    ASSERT_TRUE(h.loaded([&] { Gate::run([&] { w->gotoSource(sin); }); }));
    const auto style = [&] { return h.js("document.getElementsByName('SIN')[0].getAttribute('style') || ''").toString(); };
    ASSERT_TRUE(Harness::waitFor([&] { return style().startsWith("background:#"); }));
    // The marked input, on the screen: not under the window.
    const QVariantList box =
        h.js("(function(){var r=document.getElementsByName('SIN')[0].getBoundingClientRect();"
             "return [r.left, r.top, r.width, r.height];})()")
            .toList();
    ASSERT_EQ(box.size(), 4);
    QWidget* view = h.edit().view();
    const double zoom = h.edit().view()->zoomFactor();
    const QRect input(view->mapToGlobal(QPoint(int(box[0].toDouble() * zoom), int(box[1].toDouble() * zoom))),
                      QSize(int(box[2].toDouble() * zoom), int(box[3].toDouble() * zoom)));
    const QRect beside = w->frameGeometry(), form(view->mapToGlobal(QPoint(0, 0)), view->size());
    EXPECT_FALSE(beside.intersects(input)) << "window at " << beside.x() << ", input at " << input.x();
    // Beside the form view (the screen has room on its left), not over it.
    const int over = std::min(beside.right(), form.right()) - std::max(beside.left(), form.left()) + 1;
    EXPECT_LE(over, 8) << "window " << beside.x() << "+" << beside.width() << ", form view " << form.x();

    // Fixed and refreshed: the item and its mark are gone.
    enter("ID", "SIN", "130692544");
    Gate::run([&] { w->cmdRefresh_Click(); });
    h.settle();
    EXPECT_LT(rowOf("First digit of SIN is 0"), 0);
    EXPECT_TRUE(Harness::waitFor([&] { return !style().contains("#FFFF99") && !style().contains("#99FF99"); }))
        << style().toStdString();
}

// A finding's text wraps to the width the window gives it: its row is tall
// enough for every line at that width, and shortens when the window widens.
TEST_F(ReviewWindowTest, ARowWrapsToTheWindowsWidthAndKeepsItsWholeText) {
    identify();
    store("T1", "line44800", "1000");
    review();
    ReviewWindow* w = ReviewWindow::instance();
    ASSERT_NE(w, nullptr);
    QTableWidget* l = w->list();
    const int row = rowOf("Line 44800 (CPP or QPP overpayment)");
    ASSERT_GE(row, 0);
    const QString text = l->item(row, 2)->text();
    EXPECT_TRUE(text.contains(QStringLiteral("related entries."))) << text.toStdString();
    const QFontMetrics fm(l->font());
    // The lines the text needs at least in the column's width (the cell's
    // margins only add to them).
    const auto lines = [&] {
        return fm.boundingRect(QRect(0, 0, l->columnWidth(2), 100000), Qt::TextWordWrap, text).height() /
               fm.lineSpacing();
    };
    const auto holdsEveryLine = [&] { return l->rowHeight(row) >= lines() * fm.lineSpacing(); };

    w->resize(460, w->height());
    ASSERT_TRUE(Harness::waitFor([&] { return l->columnWidth(2) < 400 && holdsEveryLine(); }, 5000))
        << l->rowHeight(row) << " for " << lines() << " lines in " << l->columnWidth(2);
    EXPECT_GE(lines(), 2);
    const int narrow = l->rowHeight(row);
    EXPECT_GE(narrow, 2 * fm.lineSpacing());
    EXPECT_FALSE(l->horizontalScrollBar()->isVisible());

    w->resize(1400, w->height());
    ASSERT_TRUE(Harness::waitFor([&] { return l->columnWidth(2) > 900 && l->rowHeight(row) < narrow; }, 5000))
        << l->rowHeight(row) << " at " << l->columnWidth(2);
    EXPECT_TRUE(holdsEveryLine());
    EXPECT_LT(l->rowHeight(row), 2 * fm.lineSpacing());
}

} // namespace
} // namespace t1app::test
