// The planners on the desktop, offscreen: each opens from its menu command,
// evaluates, applies and closes, and the return afterwards holds exactly
// the value applied (or, without Apply, what it held before).
#include "tests/app/Harness.h"

#include "app/Chart.h"
#include "app/Gate.h"
#include "app/MenuCommands.h"
#include "app/ViewNavigate.h"
#include "document/WorkBook.h"
#include "model/Accessors.h"
#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "planners/Planners.h"
#include "planners/view/PlannerChart.h"
#include "planners/view/PlannerView.h"
#include "platform/Platform.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace t1app::test {
namespace {

using t1planners::PlannerWindow;

class Planners : public ::testing::Test {
protected:
    Harness& h = Harness::get();
    bool wasDeveloping = false;

    void SetUp() override {
        h.freshModel();
        h.alerts.clear();
        // The identification form is not what these tests fill in.
        wasDeveloping = std::exchange(t1::session().developing, true);
    }
    void TearDown() override {
        for (PlannerWindow* p : h.window().findChildren<PlannerWindow*>()) delete p;
        h.answers.clear();
        t1::session().developing = wasDeveloping;
    }
    t1::FieldData* field(const std::string& form, const std::string& name, int ret = 0) {
        t1::Taxpayer* tp = t1::taxpayerAt(ret);
        t1::FormBase* d = tp ? tp->form(form) : nullptr;
        if (d && d->internalField) {
            t1::TaxpayerScope scope(ret);
            tp->addForm(form);
        }
        t1::FormData* c = d ? d->copy(0) : nullptr;
        return c ? c->field(name) : nullptr;
    }
    void enter(const std::string& form, const std::string& name, const std::string& text, int ret = 0) {
        t1::FieldData* f = field(form, name, ret);
        ASSERT_NE(f, nullptr) << form << "." << name;
        t1::TaxpayerScope scope(ret);
        Gate::run([&] { EXPECT_TRUE(t1::applyUserEntry(*f, text)) << form << "." << name; });
    }
    double amount(const std::string& form, const std::string& name, int ret = 0) {
        t1::FieldData* f = field(form, name, ret);
        return f ? f->numValue : -1;
    }
    // An amount as the read-outs show it.
    static QString money(double v) { return QLocale(QLocale::English).toString(v, 'f', 2); }
    PlannerWindow* open(void (MenuCommands::*command)()) {
        Gate::run([&] { (h.window().commands()->*command)(); });
        h.settle();
        for (PlannerWindow* p : h.window().findChildren<PlannerWindow*>())
            if (p->isVisible()) return p;
        return nullptr;
    }
    void couple() {
        enter("ID", "first_name", "Anne");
        enter("ID", "married", "X");
        enter("ID", "dec31_province", "BC");
        enter("ID", "DOB_year", "1955");
        h.answers = {0};   // "Yes" to adding the spouse's return
        ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().chooseTaxpayer(1); }); }));
        ASSERT_EQ(t1::session().taxpayerNumber, 2);
        enter("ID", "DOB_year", "1970", 1);
        ASSERT_TRUE(h.loaded([&] { Gate::run([&] { h.nav().chooseTaxpayer(0); }); }));
        h.alerts.clear();
    }
};

TEST_F(Planners, RrspPlannerEvaluatesAndClosesLeavingScheduleSevenAsItWas) {
    enter("ID", "dec31_province", "ON");
    enter("T4", "box14", "70000");
    enter("RRSP(R)", "curr_year_amount", "1000");   // the year's contributions
    const double balanceBefore = amount("T1", "line48400_48500");
    // No deduction limit: the planner asks first; "No" opens nothing.
    h.answers = {1};
    EXPECT_EQ(open(&MenuCommands::mnuRRSP_Click), nullptr);
    ASSERT_EQ(h.alerts.size(), 1u);
    EXPECT_EQ(h.alerts[0], t1::planners::kRrspNoLimitQuestion);
    // Its Yes and No answer a question.
    EXPECT_EQ(h.alerts[0].back(), '?');
    h.answers = {0};
    PlannerWindow* p = open(&MenuCommands::mnuRRSP_Click);
    ASSERT_NE(p, nullptr) << (h.alerts.empty() ? "" : h.alerts.back());
    EXPECT_TRUE(p->evaluateButton()->isVisible());
    // Over the main window, which takes no input (no Save) meanwhile.
    EXPECT_EQ(p->windowModality(), Qt::WindowModal);
    EXPECT_EQ(p->bestButton(), nullptr);
    // The slider starts at the contributions entered (70 dollars a step),
    // and the read-outs state the return's own contributions and balance,
    // not those of the step nearest them (14 steps are 980).
    EXPECT_EQ(p->slider()->value(), 14);
    EXPECT_EQ(p->text(5)->text().toStdString(), "1,000.00");
    EXPECT_EQ(p->text(6)->text(), money(balanceBefore));
    EXPECT_DOUBLE_EQ(p->currentValue(), 1000);
    p->slider()->setValue(200);   // 14,000
    EXPECT_EQ(p->text(5)->text().toStdString(), "14,000.00");

    p->evaluateButton()->click();
    EXPECT_DOUBLE_EQ(amount("S7", "line24500"), 14000);
    // A second command while it is up does nothing.
    EXPECT_EQ(open(&MenuCommands::mnuRRSP_Click), p);
    p->closeButton()->click();
    h.settle();
    EXPECT_DOUBLE_EQ(amount("S7", "line24500"), 1000);
    EXPECT_DOUBLE_EQ(amount("S7", "line3"), 1000);
}

TEST_F(Planners, PensionAndMedicalPlannersApplyTheirBestValues) {
    // A single return is refused with the planner's message.
    enter("ID", "dec31_province", "BC");
    EXPECT_EQ(open(&MenuCommands::mnuPension_Click), nullptr);
    ASSERT_EQ(h.alerts.size(), 1u);
    EXPECT_EQ(h.alerts[0].rfind("To use Pension Splitter, you must use joint spousal returns.", 0), 0u);
    h.alerts.clear();

    couple();
    enter("T4A", "box016", "60000");
    enter("T5", "box13", "60000", 1);
    const std::string shown = platform::screen().form;
    PlannerWindow* p = open(&MenuCommands::mnuPension_Click);
    ASSERT_NE(p, nullptr);
    // The form view stays where it was.
    EXPECT_EQ(platform::screen().form, shown);
    p->bestButton()->click();
    const double best = p->currentValue();
    EXPECT_NEAR(best, 4133, 1.0);   // the pensioner's net income at 55,867
    EXPECT_FALSE(p->text(4)->text().isEmpty());
    h.answers = {0};
    p->applyButton()->click();
    EXPECT_FALSE(t1::thisWorkBook->saved);
    // The glance panel shows the balance of the split applied, as after an edit.
    const Chart& glance = *h.window().chart()->chart();
    EXPECT_DOUBLE_EQ(glance.value[Chart::kBars - 1], amount("T1", "line48400_48500"));
    EXPECT_DOUBLE_EQ(amount("T1032", "line22"), std::round(best * 100) / 100);
    p->slider()->setValue(1000);   // 30,000, evaluated then left
    p->evaluateButton()->click();
    EXPECT_DOUBLE_EQ(amount("T1032", "line22"), 30000);
    p->closeButton()->click();
    h.settle();
    EXPECT_DOUBLE_EQ(amount("T1032", "line22"), std::round(best * 100) / 100);

    // Medical expenses of 5,000 on the pensioner's return; "No" to Apply
    // keeps nothing.
    enter("MEDICAL", "amount1", "5000");
    p = open(&MenuCommands::mnuMedical_Click);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(platform::screen().form, shown);
    p->bestButton()->click();
    // The claims bar shows the division found (a half total of 2,500).
    ASSERT_TRUE(p->chart()->claims);
    EXPECT_DOUBLE_EQ(p->chart()->claims->from, p->currentValue() - 2500);
    EXPECT_DOUBLE_EQ(p->chart()->claims->to, p->currentValue() + 2500);
    h.answers = {1};
    p->applyButton()->click();
    p->closeButton()->click();
    h.settle();
    EXPECT_DOUBLE_EQ(amount("APPENDIX", "medicalToSpouse"), 0);
    EXPECT_DOUBLE_EQ(amount("APPENDIX", "medicalToSpouse", 1), 0);
    // Applied: the spouse claims 4,000 (shift 1,500 of a half total 2,500,
    // at 2 dollars a slider step).
    p = open(&MenuCommands::mnuMedical_Click);
    ASSERT_NE(p, nullptr);
    p->slider()->setValue(750);
    EXPECT_EQ(p->text(8)->text().toStdString(), "4,000.00");
    h.answers = {0};
    p->applyButton()->click();
    p->closeButton()->click();
    h.settle();
    EXPECT_DOUBLE_EQ(amount("APPENDIX", "medicalToSpouse"), 4000);
}

// Every sample of every curve lies inside the chart's frame, and the curves
// run from one end of the horizontal axis to the other.
void expectWithinAxes(const t1planners::PlannerChart& c) {
    const QRectF plot = c.plotArea();
    ASSERT_GT(plot.width(), 100);
    EXPECT_FALSE(c.xTitle.isEmpty());
    for (const auto& l : c.lines) {
        EXPECT_FALSE(l.name.isEmpty());
        for (const auto& s : l.curve) {
            EXPECT_GE(c.x(s.x), plot.left() - 0.5);
            EXPECT_LE(c.x(s.x), plot.right() + 0.5);
            EXPECT_GE(c.y(s.y), plot.top() - 0.5);
            EXPECT_LE(c.y(s.y), plot.bottom() + 0.5);
        }
        EXPECT_NEAR(c.x(l.curve.front().x), plot.left(), 0.5);
        EXPECT_NEAR(c.x(l.curve.back().x), plot.right(), 0.5);
    }
}

TEST_F(Planners, ChartsSitWithinTheirAxesAndSlidersReachBothEnds) {
    couple();
    // A name as a file may bring it, past the entry check.
    t1::setFieldValue("<b>Anne</b>", "first_name", "ID");
    enter("T4A", "box016", "60010");   // eligible pension at 69, half of it to split
    enter("T5", "box13", "60000", 1);
    enter("MEDICAL", "amount1", "3000");
    for (auto command : {&MenuCommands::mnuPension_Click, &MenuCommands::mnuMedical_Click}) {
        PlannerWindow* p = open(command);
        ASSERT_NE(p, nullptr);
        p->resize(900, 640);
        h.settle();
        expectWithinAxes(*p->chart());
        ASSERT_EQ(p->chart()->lines.size(), 3u);
        // Names are the person's text, never markup.
        EXPECT_EQ(p->chart()->lines[1].name.toStdString(), "<b>Anne</b>");
        int headings = 0;
        for (QLabel* l : p->findChildren<QLabel*>()) {
            EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->text().toStdString();
            // Each column of balances says whether it is read from the chart or recalculated.
            headings += l->text().contains(QStringLiteral("estimates")) + l->text().contains(QStringLiteral("Recalculated"));
        }
        EXPECT_EQ(headings, 2);
        // Each end of the slider reads an end of the range, whatever the
        // dollars a step: the split of up to 30,005 at 30 a step; the medical
        // expenses of 3,000, half claimed by each at the middle.
        const bool pension = p->kind() == PlannerWindow::Kind::Pension;
        p->slider()->setValue(p->slider()->minimum());
        if (pension) {
            EXPECT_EQ(p->text(7)->text().toStdString(), "0.00");
        } else {
            EXPECT_EQ(p->text(7)->text().toStdString(), "3,000.00");
            EXPECT_EQ(p->text(8)->text().toStdString(), "0.00");
            ASSERT_TRUE(p->chart()->claims);
            EXPECT_DOUBLE_EQ(p->chart()->claims->from, -3000);
        }
        p->slider()->setValue(p->slider()->maximum());
        if (pension) {
            EXPECT_EQ(p->text(7)->text().toStdString(), "30,005.00");
        } else {
            EXPECT_EQ(p->text(7)->text().toStdString(), "0.00");
            EXPECT_EQ(p->text(8)->text().toStdString(), "3,000.00");
            EXPECT_DOUBLE_EQ(p->chart()->claims->to, 3000);
        }
        p->closeButton()->click();
        h.settle();
    }
    // The couple's donations: at the top claim level the splits span the
    // axis, and the claim of 1,000 lies on the current return at first.
    enter("DONATION", "chart01_amount2", "1000");
    PlannerWindow* p = open(&MenuCommands::mnuDonation_Click);
    ASSERT_NE(p, nullptr);
    p->resize(900, 640);
    h.settle();
    expectWithinAxes(*p->chart());
    ASSERT_TRUE(p->chart()->claims);
    p->slider()->setValue(p->slider()->minimum());
    EXPECT_DOUBLE_EQ(p->chart()->claims->from, -1000);
    EXPECT_DOUBLE_EQ(p->chart()->claims->to, 0);
    p->closeButton()->click();
    h.settle();
}

TEST(PlannerChartTicks, RoundStepsCoverTheRange) {
    struct Case {
        double lo, hi, from, to, step;
    } cases[] = {
        {0, 3000, 0, 3000, 1000},
        {-3593.63, 0, -4000, 0, 1000},
        {-12345, 6789, -15000, 10000, 5000},
        {0, 0.3, 0, 0.3, 0.1},
        {0, 0, -1, 1, 0.5},   // nothing to spread
    };
    for (const Case& c : cases) {
        const t1planners::Ticks t = t1planners::niceTicks(c.lo, c.hi);
        EXPECT_NEAR(t.lo, c.from, 1e-9) << c.lo << ".." << c.hi;
        EXPECT_NEAR(t.hi, c.to, 1e-9) << c.lo << ".." << c.hi;
        EXPECT_NEAR(t.step, c.step, 1e-9) << c.lo << ".." << c.hi;
    }
}

TEST_F(Planners, DonationPlannerAppliesTheSplitShown) {
    enter("ID", "dec31_province", "ON");
    EXPECT_EQ(open(&MenuCommands::mnuDonation_Click), nullptr);
    ASSERT_EQ(h.alerts.size(), 1u);
    EXPECT_EQ(h.alerts[0].rfind("Total donation and gift on tax return(s) are zero.", 0), 0u);
    h.alerts.clear();
    enter("T5", "box13", "60000");
    enter("DONATION", "chart01_amount2", "1000");
    PlannerWindow* p = open(&MenuCommands::mnuDonation_Click);
    ASSERT_NE(p, nullptr);
    // The claim level starts at the top: the whole 1,000 claimed.
    EXPECT_EQ(p->text(7)->text().toStdString(), "1,000.00");
    EXPECT_EQ(p->levelLabel()->text().toStdString(),
              "Claim level: 500.00, half of the 1,000.00 the return claims this year");
    // Half of it claimed: 500 carried forward.
    p->levelSlider()->setValue(250);
    EXPECT_EQ(p->levelLabel()->text().toStdString(),
              "Claim level: 250.00, half of the 500.00 the return claims this year");

    p->evaluateButton()->click();
    EXPECT_DOUBLE_EQ(amount("DONATION", "chart04_carry"), 500);
    h.answers = {0};
    p->applyButton()->click();
    ASSERT_FALSE(h.alerts.empty());
    EXPECT_EQ(h.alerts.back().rfind("Do you want to apply current Donations and Gifts", 0), 0u);
    p->levelSlider()->setValue(0);
    p->evaluateButton()->click();
    p->closeButton()->click();
    h.settle();
    EXPECT_DOUBLE_EQ(amount("DONATION", "chart04_carry"), 500);
}

// What the screen shows of a planner's chart is what the chart draws from
// the window's state now: a change the chart was not asked to draw leaves
// the old picture on the screen.
bool chartOnScreenIsCurrent(PlannerWindow& p) {
    t1planners::PlannerChart& c = *p.chart();
    const QPoint at = c.mapTo(&p, QPoint(0, 0));
    const QImage drawn = c.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return Harness::waitFor(
        [&] {
            const QImage shown = QGuiApplication::primaryScreen()
                                     ->grabWindow(p.winId(), at.x(), at.y(), c.width(), c.height())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            return shown == drawn;
        },
        2000);
}

TEST_F(Planners, DonationChartFollowsItsSliders) {
    couple();
    enter("T5", "box13", "60000");
    enter("DONATION", "chart01_amount2", "1000");
    PlannerWindow* p = open(&MenuCommands::mnuDonation_Click);
    ASSERT_NE(p, nullptr);
    p->resize(900, 640);
    h.settle();
    ASSERT_TRUE(chartOnScreenIsCurrent(*p));
    const t1planners::PlannerChart& c = *p->chart();
    // Each position of the split slider, then a lower claim level: the
    // line stands at the split shown, and the claims bar under the chart
    // says what the read-outs say, on the screen as well.
    auto expectFollows = [&](const char* where) {
        SCOPED_TRACE(where);
        EXPECT_DOUBLE_EQ(c.current, p->currentValue());
        ASSERT_TRUE(c.claims);
        EXPECT_TRUE(c.claims->left.contains(QStringLiteral(" claims %1").arg(p->text(7)->text())))
            << c.claims->left.toStdString();
        EXPECT_TRUE(c.claims->right.contains(QStringLiteral(" claims %1").arg(p->text(8)->text())))
            << c.claims->right.toStdString();
        EXPECT_TRUE(chartOnScreenIsCurrent(*p));
    };
    // The claim of 1,000 first on the current return, then all on the
    // other's (the split at plus the claim level of 500), then between.
    p->slider()->setValue(p->slider()->minimum());
    EXPECT_EQ(p->text(7)->text().toStdString(), "1,000.00");
    expectFollows("all on the current return");
    p->slider()->setValue(p->slider()->maximum());
    EXPECT_EQ(p->text(7)->text().toStdString(), "0.00");
    EXPECT_EQ(p->text(8)->text().toStdString(), "1,000.00");
    EXPECT_DOUBLE_EQ(p->currentValue(), 500);
    expectFollows("all on the other return");
    p->slider()->setValue(p->slider()->maximum() / 2);
    expectFollows("between");
    // The claim level's label says what its slider sets, where it stands.
    EXPECT_EQ(p->levelLabel()->text().toStdString(),
              "Claim level: 500.00, half of the 1,000.00 the two returns claim together this year");
    p->levelSlider()->setValue(p->levelSlider()->maximum() / 2);
    expectFollows("a lower claim level");
    const auto number = [](QString t) { return t.remove(QLatin1Char(',')).toDouble(); };
    const double together = number(p->text(7)->text()) + number(p->text(8)->text());
    EXPECT_LT(together, 1000);
    EXPECT_EQ(p->levelLabel()->text(), QStringLiteral("Claim level: %1, half of the %2 the two returns claim together "
                                                      "this year")
                                           .arg(money(together / 2), money(together)));
    p->closeButton()->click();
    h.settle();
}

// Every curve and every mark of each planner's chart has a colour of its
// own in the legend, and everything the legend names is drawn.
void expectLegendColoursTheirOwn(const t1planners::PlannerChart& c, size_t entries) {
    const auto legend = c.legend();
    EXPECT_EQ(legend.size(), entries);
    std::set<QRgb> colours;
    for (const auto& e : legend)
        EXPECT_TRUE(colours.insert(e.colour.rgb()).second) << e.text.toStdString() << " shares its colour";
}

TEST_F(Planners, LegendColoursAreEachEntrysOwn) {
    // A single return: the RRSP chart with its limit shown, and the
    // donations over the claim.
    enter("ID", "dec31_province", "ON");
    enter("T4", "box14", "70000");
    enter("S7", "RRSPLimit", "12000");
    enter("DONATION", "chart01_amount2", "1000");
    PlannerWindow* p = open(&MenuCommands::mnuRRSP_Click);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->chart()->limit);
    expectLegendColoursTheirOwn(*p->chart(), 3);   // balance, contribution shown, limit
    p->closeButton()->click();
    h.settle();
    p = open(&MenuCommands::mnuDonation_Click);
    ASSERT_NE(p, nullptr);
    expectLegendColoursTheirOwn(*p->chart(), 2);   // balance, claim shown
    p->closeButton()->click();
    h.settle();

    // A couple: pension, medical expenses and donations of 1,400, 400 of
    // them to a US charity under a limit of 450 (75% of 600 of US income),
    // which falls on the axis of splits from -700 to 700.
    h.freshModel();
    t1::session().developing = true;
    couple();
    enter("T4A", "box016", "60000");
    enter("T5", "box13", "60000", 1);
    enter("MEDICAL", "amount1", "5000");
    enter("DONATION", "chart01_amount2", "1000");
    enter("DONATION", "chart01_amount3_1", "400");
    enter("DONATION", "US_net_income", "600");
    for (auto command : {&MenuCommands::mnuPension_Click, &MenuCommands::mnuMedical_Click,
                         &MenuCommands::mnuDonation_Click}) {
        p = open(command);
        ASSERT_NE(p, nullptr);
        const bool donation = p->kind() == PlannerWindow::Kind::Donation;
        // Three curves and the value shown; the US limit's line.
        expectLegendColoursTheirOwn(*p->chart(), donation ? 5 : 4);
        p->closeButton()->click();
        h.settle();
    }
}

} // namespace
} // namespace t1app::test
