/*
 * Runs four tax planners as dialogs over the main window. A command passes the planner's own
 * checks, then a window is built, its planner computes the curves, and the chart and sliders are
 * filled from them. Moving a slider reads estimates off those curves, while Evaluate puts the
 * value into the returns and shows recalculated balances. RRSP, pension and medical have one input
 * and share the pointer one_; donations have two, a claim level and a split, and take a separate
 * branch in most methods. However the window ends, the planner's close() must run once, so that no
 * trial value stays in a return.
 */
#include "planners/view/PlannerView.h"

#include "app/MainWindow.h"
#include "app/MenuCommands.h"
#include "app/Pending.h"
#include "app/ViewEdit.h"
#include "app/ViewHelp.h"
#include "document/WorkBook.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Messages.h"
#include "model/Numbers.h"
#include "model/Session.h"
#include "model/TypedText.h"
#include "planners/Donation.h"
#include "planners/Planners.h"
#include "planners/view/PlannerChart.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QProxyStyle>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace t1planners {

using namespace t1::planners;

namespace {

// Read-outs: amounts "#,##0.00", rates "#,##0.00%", in the user's separators.
QString amountText(double v) {
    // The formatter writes in the model's own separators; modelToUser then swaps in the user's
    // decimal and group separators.
    t1::NumberFormatter f;
    f.setFormat("#,##0.00");
    return QString::fromStdString(t1::modelToUser(f.stringFromNumber(v), t1::decimalSep, t1::groupSep));
}
// Takes a fraction: 0.2531 becomes 25.31 and reads "25.31%".
QString rateText(double v) { return amountText(v * 100) + QLatin1Char('%'); }

// Hidden windows are passed over, because a closed planner remains a child of the main window
// until its deferred deletion runs and must not block a new one.
PlannerWindow* openWindow(t1app::MainWindow& w) {
    for (PlannerWindow* p : w.findChildren<PlannerWindow*>())
        if (p->isVisible()) return p;
    return nullptr;
}

// Indexed by the Kind enum's value, so the order here, in kHelp and in the constructor's kStatus
// must follow the enum.
const char* const kTitles[] = {"RRSP Planner", "Pension Splitter", "Medical Expenses Planner",
                               "Donation and Gift Planner"};
const char* const kHelp[] = {"RRSP.htm", "pension.htm", "medical.htm", "donation.htm"};

// A busy cursor while the returns are recalculated many times.
struct Busy {
    // An empty status leaves the main window's status line alone and changes just the cursor.
    explicit Busy(t1app::MainWindow& w, const std::string& status) : w_(w), status_(!status.empty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (status_) w_.edit()->info(status);
    }
    // Qt stacks override cursors, so each one set needs one restore. Doing it in the destructor
    // covers early returns and exceptions too.
    ~Busy() {
        if (status_) w_.edit()->info("");
        QApplication::restoreOverrideCursor();
    }
    t1app::MainWindow& w_;
    bool status_;
};

// Sliders that go where they are clicked rather than a page at a time.
class JumpingSliderStyle final : public QProxyStyle {
public:
    // Qt asks the style which mouse buttons move the handle straight to the click. Answering with
    // the left button replaces page stepping; other hints go to the base style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == QStyle::SH_Slider_AbsoluteSetButtons) return Qt::LeftButton;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

} // namespace

// Must run before the "planner" command is used, since the main window reaches this code through
// the registered name.
void registerPlannerView() {
    t1app::registerFeature("planner", [](t1app::MainWindow& w, const std::string& name) { openPlanner(w, name); });
}

void openPlanner(t1app::MainWindow& w, const std::string& name) {
    // Its own command does nothing while a planner is up.
    if (openWindow(w)) return;
    PlannerWindow::Kind kind;
    // In each branch an empty refusal means the planner may open. A refusal is shown as a message
    // and no window is made.
    if (name == "RRSP") {
        if (std::string why = rrspRefusal(); !why.empty()) return t1::MsgBox(why);
        // The limit question comes after the refusal check, and answering no ends the command
        // before anything is built.
        if (rrspAsksAboutLimit() && !t1::getMsgBox(kRrspNoLimitQuestion)) return;
        kind = PlannerWindow::Kind::RRSP;
    } else if (name == "splitPension") {
        if (std::string why = pensionRefusal(); !why.empty()) {
            // The form is loaded before the message, so it is already on view when the user reads
            // why the planner was refused.
            if (t1::session().taxpayerNumber == 2) w.edit()->loadForm("T1032");
            return t1::MsgBox(why);
        }
        kind = PlannerWindow::Kind::Pension;
    } else if (name == "medical") {
        if (std::string why = medicalRefusal(); !why.empty()) {
            if (t1::session().taxpayerNumber == 2) w.edit()->loadForm("APPENDIX");
            return t1::MsgBox(why);
        }
        kind = PlannerWindow::Kind::Medical;
    } else if (name == "donation") {
        if (std::string why = donationRefusal(); !why.empty()) {
            w.edit()->loadForm("DONATION");
            return t1::MsgBox(why);
        }
        kind = PlannerWindow::Kind::Donation;
    } else {
        t1::logLine("Unknown planner: " + name);
        return;
    }
    // The form view stays as it was: the window names the fields it plans.
    auto* pw = new PlannerWindow(w, kind);
    // show() returns at once, unlike exec(). The window belongs to the main window and deletes
    // itself through closeClicked().
    pw->show();
}

// The order matters: the widgets first, as the donation planner reports progress while it is being
// constructed; then the planner; then the names; and last the chart and sliders, which need both.
PlannerWindow::PlannerWindow(t1app::MainWindow& window, Kind kind) : QDialog(&window), window_(window), kind_(kind) {
    setWindowTitle(QString::fromLatin1(kTitles[static_cast<int>(kind)]));
    // Over the main window, which takes no input meanwhile (so no Save
    // can catch a value being tried).
    setWindowModality(Qt::WindowModal);
    build();
    {
        static const char* const kStatus[] = {"Generating RRSP Chart...", "Generating Pension Chart...",
                                              "Generating Medical Expenses Chart...",
                                              "Generating Donations and Gifts Chart..."};
        // The inner block ends the busy state as soon as the planner is built, before the chart is
        // filled.
        Busy busy(window_, kStatus[static_cast<int>(kind)]);
        switch (kind) {
        // The unique_ptr owns the planner and one_ merely points at it as its base type. For
        // donations one_ stays null, which is how later code tells the two cases apart.
        case Kind::RRSP: one_ = (rrsp_ = std::make_unique<RrspPlanner>()).get(); break;
        case Kind::Pension: one_ = (pension_ = std::make_unique<PensionPlanner>()).get(); break;
        case Kind::Medical: one_ = (medical_ = std::make_unique<MedicalPlanner>()).get(); break;
        case Kind::Donation:
            progress_->setRange(0, kSamples * kSamples);
            progress_->show();
            // The planner calls back from inside its constructor, with no return to the event loop
            // in between, so the bar is repainted directly.
            donation_ = std::make_unique<DonationPlanner>([this](int done, int) {
                progress_->setValue(done);
                progress_->repaint();
            });
            progress_->hide();
            break;
        }
    }
    // The names of the returns beside their read-outs and in the chart.
    const bool pair = one_ ? one_->couple() : donation_->couple();
    // Without a workbook both names stay empty here and the general wording below takes over.
    if (t1::thisWorkBook) {
        const auto titles = t1::thisWorkBook->taxpayerTitles();
        const int cur = t1::session().currTaxpayer;
        me_ = QString::fromStdString(titles[static_cast<size_t>(cur)]);
        // The two returns are numbered 0 and 1, so 1 - cur is the other one. For a single return
        // other_ stays empty.
        if (pair) other_ = QString::fromStdString(titles[static_cast<size_t>(1 - cur)]);
    }
    if (me_.isEmpty()) me_ = tr("This return");
    if (pair && other_.isEmpty()) other_ = tr("The other return");
    // Even labels belong to the current return and odd ones to the other. The first two caption
    // claims, the other four balances. Labels the kind of planner did not create are null and
    // skipped.
    for (int i = 0; i < 6; ++i)
        if (names_[i]) {
            const QString& n = i % 2 == 0 ? me_ : other_;
            names_[i]->setText(i < 2 && !n.isEmpty() ? tr("%1 claims").arg(n) : n);
        }
    if (one_) {
        chart_->xFrom = one_->combined.front().x;   // the sweep's first input: 0, or minus the range
        chart_->xTo = one_->maxValue;
        chart_->lines.push_back({one_->combined, Qt::red, kind_ == Kind::RRSP ? tr("Balance") : tr("Combined")});
        if (kind_ == Kind::RRSP) {
            chart_->dropLines = true;
            chart_->xTitle = tr("RRSP contributions deducted this year");
            chart_->currentName = tr("Contribution shown");
            chart_->limitName = tr("RRSP deduction limit");
            // The chart's limit is set just when the planner says there is one to show.
            if (rrsp_->limitShown) chart_->limit = rrsp_->limit;
        } else {
            chart_->lines.push_back({one_->mine, Qt::blue, me_});
            chart_->lines.push_back({one_->theirs, Qt::darkGreen, other_});
            if (kind_ == Kind::Pension) {
                chart_->xTitle = tr("Pension income split with %1").arg(other_);
                chart_->currentName = tr("Split shown");
            } else {
                chart_->xTitle = tr("Expenses moved from %1's claim to %2's (0: half each)").arg(me_, other_);
                chart_->currentName = tr("Division shown");
            }
        }
        {
            // Without the block, setting the range or position could run changeScroll(), which
            // would replace currValue with the slider's rounded value.
            const QSignalBlocker block(slider_);
            slider_->setRange(static_cast<int>(one_->slider.min), static_cast<int>(one_->slider.max));
            slider_->setValue(static_cast<int>(one_->slider.pos));
        }
        // Opened at the returns' own value, not the slider's step nearest it.
        showOne(one_->currValue);
    } else {
        const double top = donation_->level[20];
        if (donation_->couple()) {
            // With a couple the split runs both ways from zero, so the axis is symmetrical and
            // each return's US limit is marked on its own side.
            chart_->xFrom = -top;
            chart_->xTo = top;
            chart_->xTitle = tr("Split of the claim: (\u2212) more on %1's return, (+) more on %2's").arg(me_, other_);
            chart_->currentName = tr("Split shown");
            if (donation_->USLimit1 != 0) chart_->marks.push_back(-donation_->USLimit1);
            if (donation_->USLimit2 != 0) chart_->marks.push_back(donation_->USLimit2);
        } else {
            // One return: the balance over what it claims this year (twice
            // the claim level), the claim growing to the right.
            chart_->xFrom = 0;
            // Positions on this axis are negative claim levels, and a level is half the claim.
            // With the label scale of -2, a point at -500 is labelled 1,000.
            chart_->xTo = -top;
            chart_->xLabelScale = -2;
            chart_->xTitle = tr("Donations and gifts claimed this year");
            chart_->currentName = tr("Claim shown");
            // Halved to match that axis: a limit of 1,000 is marked at -500, where the label reads
            // 1,000.
            if (donation_->USLimit1 != 0) chart_->marks.push_back(-donation_->USLimit1 / 2);
        }
        chart_->marksName = tr("US gift limit");
        // One return has no split to choose and no other return's figures.
        if (!donation_->couple()) {
            slider_->hide();
            // These are the other return's estimated balance, exact balance and claim, by the
            // numbers build() gives the read-outs.
            for (int i : {3, 6, 8}) texts_[i - 1]->hide();
        }
        const Slider& l = donation_->levelSlider;
        levelSlider_->setRange(static_cast<int>(l.min), static_cast<int>(l.max));
        levelSlider_->setValue(static_cast<int>(l.pos));
        // Called outright because valueChanged is not sent when the slider already stands at that
        // position. It draws the first curves and fills the read-outs, and it needs me_ and other_
        // to be set.
        changeScroll2();
    }
}

PlannerWindow::~PlannerWindow() {
    // However the window goes, the returns keep no trial value.
    if (!closed_) {
        // closeClicked() sets closed_ and closes the planner itself, so this runs just for a
        // window destroyed some other way. The planner members are still alive in the destructor's
        // body.
        if (one_) one_->close();
        if (donation_) donation_->close();
    }
}

// Creates the widgets for this kind without touching any planner, as none exists yet. Pointers to
// controls a kind lacks stay null, such as the level slider outside donations or Apply for RRSP.
void PlannerWindow::build() {
    auto* v = new QVBoxLayout(this);
    chart_ = new PlannerChart(this);
    v->addWidget(chart_, 1);
    const bool donation = kind_ == Kind::Donation;
    slider_ = new QSlider(Qt::Horizontal, this);
    // The slider lies under the chart's horizontal axis, its ends under the axis's ends.
    sliderRow_ = new QHBoxLayout;
    sliderRow_->addWidget(slider_);
    v->addLayout(sliderRow_);
    connect(slider_, &QSlider::valueChanged, this, [this] { changeScroll(); });
    // The plot area shifts inside the chart when its layout changes, so the slider is realigned on
    // each such signal.
    connect(chart_, &PlannerChart::plotMoved, this, [this] { alignSlider(); });
    if (donation) {
        levelSlider_ = new QSlider(Qt::Horizontal, this);
        levelSlider_->setObjectName(QStringLiteral("donationHScroll2"));
        levelLabel_ = new QLabel(this);
        // The label text is built from tr() strings and amounts; plain text keeps Qt from reading
        // any of it as markup.
        levelLabel_->setTextFormat(Qt::PlainText);
        v->addWidget(levelLabel_);
        v->addWidget(levelSlider_);
        connect(levelSlider_, &QSlider::valueChanged, this, [this] { changeScroll2(); });
    }
    // A click on the groove puts the slider there, so either end is one click away.
    for (QSlider* s : {slider_, levelSlider_}) {
        if (!s) continue;
        auto* style = new JumpingSliderStyle;
        // setStyle() does not take ownership, so the slider is made the style's parent and the two
        // are deleted together.
        style->setParent(s);
        s->setStyle(style);
    }

    auto* grid = new QGridLayout;
    v->addLayout(grid);
    // Read-outs are numbered from 1 but stored from 0. A label and its field fill two grid
    // columns, so col 1 means columns 2 and 3. The numbers differ by kind: for RRSP 1 to 6 are its
    // own figures, while for the others 1 to 3 are estimates, 4 to 6 exact balances, and 7 and 8
    // the input or the claims.
    auto readOut = [&](int i, QLabel* label, int row, int col) {
        auto* e = new QLineEdit(this);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        texts_[i - 1] = e;
        grid->addWidget(label, row, col * 2);
        grid->addWidget(e, row, col * 2 + 1);
    };
    auto label = [this](const QString& text) {
        auto* l = new QLabel(text, this);
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    // Names of the returns: the person's own text, never markup.
    auto name = [&](int i) { return names_[i] = label(QString()); };
    if (kind_ == Kind::RRSP) {
        grid->addWidget(label(tr("Read from the chart at the slider (estimates between the chart's points; "
                                 "Evaluate recalculates the return)")),
                        0, 0, 1, 4);
        readOut(5, label(tr("RRSP contribution")), 1, 0);
        readOut(6, label(tr("Balance (owing +, refund \u2212)")), 2, 0);
        readOut(4, label(tr("Tax saved")), 3, 0);
        readOut(1, label(tr("Marginal rate of saving")), 1, 1);
        readOut(2, label(tr("Average rate of saving")), 2, 1);
        readOut(3, label(tr("Over-contribution")), 3, 1);
    } else {
        if (kind_ == Kind::Pension) {
            readOut(7, label(tr("Split-pension amount")), 0, 0);
        } else {
            readOut(7, name(0), 0, 0);
            readOut(8, name(1), 0, 1);
        }
        // Two columns of balances, each saying where its figures come from.
        QLabel* estimated = label(tr("Read from the chart at the slider (estimates)"));
        QLabel* exact = label(tr("Recalculated by Evaluate (exact)"));
        QFont bold = estimated->font();
        bold.setBold(true);
        estimated->setFont(bold);
        exact->setFont(bold);
        grid->addWidget(estimated, 1, 0, 1, 2);
        grid->addWidget(exact, 1, 2, 1, 2);
        readOut(1, label(tr("Combined balance")), 2, 0);
        readOut(2, name(2), 3, 0);
        readOut(3, name(3), 4, 0);
        readOut(4, label(tr("Combined balance")), 2, 1);
        readOut(5, name(4), 3, 1);
        readOut(6, name(5), 4, 1);
    }
    if (donation) {
        progress_ = new QProgressBar(this);
        progress_->hide();
        v->addWidget(progress_);
    }
    auto* buttons = new QHBoxLayout;
    v->addLayout(buttons);
    auto button = [&](const QString& title, void (PlannerWindow::*handler)()) {
        auto* b = new QPushButton(title, this);
        // Push buttons in a QDialog are auto-default, so Enter would otherwise press one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return b;
    };
    evaluate_ = button(tr("Evaluate"), &PlannerWindow::evaluateClicked);
    // The RRSP window gets neither button, so best_ and apply_ stay null there.
    if (kind_ != Kind::RRSP) {
        best_ = button(tr("Best Value"), &PlannerWindow::bestClicked);
        apply_ = button(tr("Apply"), &PlannerWindow::applyClicked);
    }
    help_ = button(tr("Help"), &PlannerWindow::helpClicked);
    close_ = button(tr("Close"), &PlannerWindow::closeClicked);
    resize(720, 560);
}

double PlannerWindow::currentValue() const {
    // Once closeClicked() has dropped the planners both pointers are null and the answer is 0.
    return one_ ? one_->currValue : donation_ ? donation_->currValue : 0;
}

// ---------------------------------------------------------------- sliders

void PlannerWindow::changeScroll() {
    // Between Close and the deferred deletion the window still exists but its planner does not, so
    // the handlers stop here.
    if (closed_) return;
    if (one_) {
        const double v = one_->valueAtSlider(slider_->value());
        one_->currValue = v;
        showOne(v);
        return;
    }
    // Donations: the split at the claim level shown.
    DonationPlanner& d = *donation_;
    // The same slider position means a different split at another claim level, so the level is
    // passed along.
    const double c = d.splitAtSlider(slider_->value(), d.currMaxValue);
    d.currValue = c;
    const DonationPlanner::Readout r = d.readAt(c, d.currMaxValue);
    texts_[0]->setText(amountText(r.combined));
    texts_[1]->setText(amountText(r.mine));
    texts_[2]->setText(amountText(r.theirs));
    // The exact balances were calculated for an earlier value, so they are blanked until Evaluate
    // runs again.
    for (int i = 3; i < 6; ++i) texts_[i]->clear();
    showValue(c);
}

// Shows the value without storing it; callers set currValue themselves. That lets an exact value
// be shown while the slider stands at the nearest step.
void PlannerWindow::showOne(double v) {
    if (kind_ == Kind::RRSP) {
        const RrspPlanner::Readout r = rrsp_->readAt(v);
        texts_[5]->setText(amountText(r.balance));
        texts_[3]->setText(amountText(r.taxSaved));
        texts_[0]->setText(rateText(r.marginalRate));
        texts_[1]->setText(rateText(r.averageRate));
        texts_[2]->setText(amountText(r.overContribution));
        QPalette pal = texts_[2]->palette();
        pal.setColor(QPalette::Text, r.overInRed ? Qt::red : Qt::black);
        texts_[2]->setPalette(pal);
    } else if (kind_ == Kind::Pension) {
        const PensionPlanner::Readout r = pension_->readAt(v);
        texts_[0]->setText(amountText(r.combined));
        texts_[1]->setText(amountText(r.mine));
        texts_[2]->setText(amountText(r.theirs));
    } else {
        const MedicalPlanner::Readout r = medical_->readAt(v);
        texts_[0]->setText(amountText(r.combined));
        texts_[1]->setText(amountText(r.mine));
        texts_[2]->setText(amountText(r.theirs));
    }
    // RRSP is left out because it uses these same fields for tax saved, contribution and balance.
    if (kind_ != Kind::RRSP)
        for (int i = 3; i < 6; ++i) texts_[i]->clear();
    showValue(v);
}

void PlannerWindow::changeScroll2() {
    if (closed_) return;
    DonationPlanner& d = *donation_;
    const double m = d.levelAtSlider(levelSlider_->value());
    // The split slider keeps its place relative to its ends.
    const double before = slider_->maximum() > slider_->minimum()
                              ? double(slider_->value() - slider_->minimum()) / (slider_->maximum() - slider_->minimum())
                              : 0;
    // Stored before changeScroll() runs at the end, since that reads the split at currMaxValue.
    d.currMaxValue = m;
    // The label says what the slider sets, at its place.
    levelLabel_->setText(d.couple() ? tr("Claim level: %1, half of the %2 the two returns claim together this year")
                                          .arg(amountText(m), amountText(2 * m))
                                    : tr("Claim level: %1, half of the %2 the return claims this year")
                                          .arg(amountText(m), amountText(2 * m)));
    const Slider s = d.splitSliderAt(m);
    {
        // Blocked so that changeScroll() does not run halfway, with the new range but the old
        // curves.
        const QSignalBlocker block(slider_);
        slider_->setRange(static_cast<int>(s.min), static_cast<int>(s.max));
        // A handle three quarters along keeps that place: with new ends -200 and 200 it goes to
        // -200 + 0.75 * 400 = 100.
        slider_->setValue(static_cast<int>(std::lround(s.min + before * double(s.max - s.min))));
    }
    // The curves hold for one claim level, so they are replaced whenever the level changes.
    chart_->lines.clear();
    if (d.couple()) {
        chart_->lines.push_back({d.curveAt(m, 0), Qt::red, tr("Combined")});
        chart_->lines.push_back({d.curveAt(m, 1), Qt::blue, me_});
        chart_->lines.push_back({d.curveAt(m, 2), Qt::darkGreen, other_});
    } else {
        // Over the claim levels, whose splits fall as the claim grows: put
        // in rising order for reading between the samples.
        Curve c = d.curveAt(m, 0);
        std::reverse(c.begin(), c.end());
        chart_->lines.push_back({c, Qt::blue, me_});
    }
    // Refreshes the read-outs and the chart's mark, as the blocked slider sent no signal.
    changeScroll();
}

void PlannerWindow::alignSlider() {
    if (!sliderRow_ || !chart_) return;
    // The handle's middle travels from half a handle inside the groove's ends.
    QStyleOptionSlider opt;
    opt.initFrom(slider_);
    opt.orientation = Qt::Horizontal;
    const int half = slider_->style()->pixelMetric(QStyle::PM_SliderLength, &opt, slider_) / 2;
    const QRectF plot = chart_->plotArea();
    const QPoint at = chart_->mapTo(this, QPoint(0, 0));
    const int outerLeft = layout() ? layout()->contentsMargins().left() : 0;
    const int outerRight = layout() ? layout()->contentsMargins().right() : 0;
    // The plot's edge is taken from chart to window coordinates, then the layout's own margin and
    // half a handle come off. With the chart at 10, the plot starting 60 inside it, a margin of 10
    // and half a handle of 8, the left margin is 10 + 60 - 10 - 8 = 52. Negative results become 0.
    const int left = std::max(0, at.x() + static_cast<int>(std::lround(plot.left())) - outerLeft - half);
    const int right = std::max(0, width() - outerRight - (at.x() + static_cast<int>(std::lround(plot.right()))) - half);
    sliderRow_->setContentsMargins(left, 0, right, 0);
}

void PlannerWindow::showValue(double v) {
    // These planners have a single amount to state, in read-out 5 for RRSP and 7 for pension, and
    // the chart is given the span from 0 to it.
    if (kind_ == Kind::RRSP || kind_ == Kind::Pension) {
        texts_[kind_ == Kind::RRSP ? 4 : 6]->setText(amountText(v));
        return chart_->showValue(v, 0, v);
    }
    // A division of a claim: each return's claim.
    const auto [myClaim, theirClaim] = [&] {
        if (medical_) {
            const MedicalPlanner::Readout r = medical_->readAt(v);
            return std::pair(r.myClaim, r.theirClaim);
        }
        const DonationPlanner::Readout r = donation_->readAt(v, donation_->currMaxValue);
        return std::pair(r.myClaim, r.theirClaim);
    }();
    const QString mine = amountText(myClaim), theirs = amountText(theirClaim);
    texts_[6]->setText(mine);
    texts_[7]->setText(theirs);
    if (donation_ && !donation_->couple()) {
        // One return: the bar runs from nothing claimed to the claim shown.
        return chart_->showValue(v, 0, v);
    }
    // The bar under the chart: the current return's claim left of its
    // middle, the other return's right of it.
    PlannerChart::Claims k;
    // Claims are amounts, so the current return's is negated to lie left of the middle.
    k.from = -myClaim;
    k.to = theirClaim;
    k.range = medical_ ? medical_->maxValue : donation_->level[20];
    // The sum is also the divisor below, so this test keeps it from being zero.
    if (donation_ && donation_->USLimit1 + donation_->USLimit2 != 0) {
        // The US part of the claim, shared in proportion to the US limits,
        // kept inside the claim bar.
        const DonationPlanner& d = *donation_;
        // The US part cannot exceed the whole claim, which is twice the level. With a level of
        // 500, a US maximum of 600 and limits of 400 and 200, u is 600 and starts at -400. If the
        // claims are 300 and 700, the start moves to -300 and the part ends at 300.
        const double half = d.currMaxValue, u = 2 * half > d.maxValueUS ? d.maxValueUS : 2 * half;
        double start = -u * d.USLimit1 / (d.USLimit1 + d.USLimit2);
        if (k.from > start) start = k.from;
        if (start + u > k.to) start = k.to - u;
        k.us = std::make_pair(start, start + u);
    }
    k.left = tr("\u25C0 %1 claims %2").arg(me_, mine);
    k.right = tr("%1 claims %2 \u25B6").arg(other_, theirs);
    chart_->showValue(v, v, v, k);
}

// ---------------------------------------------------------------- buttons

// What an edit brings up to date: the form page and the glance panel.
void PlannerWindow::refreshForm() {
    window_.edit()->restoreValue();
    window_.edit()->refreshChart();
}

// Fills three read-outs in a row, numbered from first: combined, current return, other return. The
// figures come from the returns as they now stand, not from the curves. A single return counts 0
// for the other.
void PlannerWindow::showBalances(int first) {
    const int cur = t1::session().currTaxpayer;
    const bool couple = one_ ? one_->couple() : donation_->couple();
    const double a = balance(cur), b = couple ? balance(1 - cur) : 0;
    texts_[first - 1]->setText(amountText(a + b));
    texts_[first]->setText(amountText(a));
    texts_[first + 1]->setText(amountText(b));
}

// Tries the shown value in the returns themselves, using the stored currValue rather than the
// slider's position, so an exact best value is kept. The form is refreshed afterwards to show the
// result.
void PlannerWindow::evaluateClicked() {
    if (closed_) return;
    if (one_) {
        one_->evaluate(one_->currValue);
    } else {
        donation_->evaluate(donation_->currValue, donation_->currMaxValue);
    }
    refreshForm();
    if (kind_ == Kind::RRSP) {
        // RRSP has no column of exact balances to fill, so it just warns when the contribution
        // goes over and stops.
        if (rrsp_->readAt(rrsp_->currValue).overContribution > 0) t1::MsgBox(kRrspOverContributionMessage);
        return;
    }
    showBalances(4);
}

// Searches for the best value, moves the sliders to the nearest steps, restores the exact result
// over their rounding, and evaluates it.
void PlannerWindow::bestClicked() {
    if (closed_) return;
    if (kind_ == Kind::Donation) {
        if (!t1::getMsgBox(kDonationSearchQuestion)) return;
        std::pair<double, double> b;
        {
            Busy busy(window_, {});
            progress_->setRange(0, static_cast<int>(donation_->estimatedEvaluations()));
            progress_->setValue(0);
            progress_->show();
            window_.repaint();
            b = donation_->best([this](long done, long) {
                // The range is an estimate of the work, so the count is held at the maximum in
                // case the search takes more steps.
                progress_->setValue(static_cast<int>(std::min<long>(done, progress_->maximum())));
                progress_->repaint();
            });
            progress_->hide();
        }
        const double rate = static_cast<double>(donation_->levelSlider.rate);
        {
            const QSignalBlocker a(levelSlider_), c(slider_);
            // The rate is the amount one slider step stands for. At a rate of 10, a level of 1,234
            // goes to step 123, so the slider alone could not give the value back.
            levelSlider_->setValue(static_cast<int>(std::lround(b.second / rate)));
        }
        // This must come before the split slider is placed: it sets that slider's range for the
        // new level, and a position outside the old range would be cut off.
        changeScroll2();
        {
            const QSignalBlocker c(slider_);
            slider_->setValue(static_cast<int>(std::lround(b.first / rate)));
        }
        // The exact pair, not the sliders' rounded one.
        donation_->currMaxValue = b.second;
        // Redraws the read-outs at the exact level but takes the split from the slider, so the
        // exact split is stored and shown again straight after.
        changeScroll();
        donation_->currValue = b.first;
        showValue(b.first);
        evaluateClicked();
        return;
    }
    double b;
    {
        Busy busy(window_, {});
        // With donations handled above and no Best Value button for RRSP, a planner that is not
        // pension is medical here.
        b = pension_ ? pension_->best() : medical_->best();
    }
    {
        const QSignalBlocker block(slider_);
        // Blocked so that changeScroll() does not store the rounded step.
        slider_->setValue(static_cast<int>(std::lround(b / static_cast<double>(one_->slider.rate))));
    }
    // The value found, not the slider's step nearest it.
    one_->currValue = b;
    showOne(b);
    // The estimates are blanked, leaving the recalculated balances that Evaluate fills in next.
    for (int i = 0; i < 3; ++i) texts_[i]->clear();
    evaluateClicked();
}

// Each kind asks its own question first, and answering no leaves the returns as they are. Apply
// works on the stored value, whether or not Evaluate was pressed.
void PlannerWindow::applyClicked() {
    if (closed_) return;
    if (kind_ == Kind::Pension) {
        if (!t1::getMsgBox(kPensionApplyQuestion)) return;
        pension_->apply(pension_->currValue);
    } else if (kind_ == Kind::Medical) {
        if (!t1::getMsgBox(kMedicalApplyQuestion)) return;
        medical_->apply(medical_->currValue);
    } else if (kind_ == Kind::Donation) {
        if (!t1::getMsgBox(donation_->applyQuestion())) return;
        donation_->apply(donation_->currValue, donation_->currMaxValue);
    } else {
        return;
    }
    refreshForm();
    // Reported for Apply alone; Evaluate refreshes the form without announcing a changed document.
    window_.edit()->documentChanged();
}

void PlannerWindow::closeClicked() {
    if (closed_) return;
    // Set first, so that anything the later steps trigger finds the window closed and the planner
    // is not closed twice.
    closed_ = true;
    if (one_) one_->close();
    if (donation_) donation_->close();
    // Gone now, so the window's later deletion touches no return.
    one_ = nullptr;
    rrsp_.reset();
    pension_.reset();
    medical_.reset();
    donation_.reset();
    // Comes after the planner's close(), so the form shows the returns without the trial value.
    refreshForm();
    // done() hides the dialog without going through reject(), which would lead back here.
    QDialog::done(1);
    // This can run inside the Close button's own click handler, so the window must outlive the
    // call and is deleted from the event loop.
    deleteLater();
}

void PlannerWindow::reject() { closeClicked(); }

void PlannerWindow::helpClicked() {
    window_.commands()->showHelp(window_.edit()->helpDir + QString::fromLatin1(kHelp[static_cast<int>(kind_)]),
                                 false);
}

} // namespace t1planners
