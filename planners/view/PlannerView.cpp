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
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace t1planners {

using namespace t1::planners;

namespace {

// Read-outs: amounts "#,##0.00", rates "#,##0.00%", in the user's separators.
QString amountText(double v) {
    t1::NumberFormatter f;
    f.setFormat("#,##0.00");
    return QString::fromStdString(t1::modelToUser(f.stringFromNumber(v), t1::decimalSep, t1::groupSep));
}
QString rateText(double v) { return amountText(v * 100) + QLatin1Char('%'); }

PlannerWindow* openWindow(t1app::MainWindow& w) {
    for (PlannerWindow* p : w.findChildren<PlannerWindow*>())
        if (p->isVisible()) return p;
    return nullptr;
}

const char* const kTitles[] = {"RRSP Planner", "Pension Splitter", "Medical Expenses Planner",
                               "Donation and Gift Planner"};
const char* const kForms[] = {"S7", "T1032", "APPENDIX", "DONATION"};
const char* const kHelp[] = {"RRSP.htm", "pension.htm", "medical.htm", "donation.htm"};

// A busy cursor while the returns are recalculated many times.
struct Busy {
    explicit Busy(t1app::MainWindow& w, const std::string& status) : w_(w), status_(!status.empty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (status_) w_.edit()->info(status);
    }
    ~Busy() {
        if (status_) w_.edit()->info("");
        QApplication::restoreOverrideCursor();
    }
    t1app::MainWindow& w_;
    bool status_;
};

} // namespace

void registerPlannerView() {
    t1app::registerFeature("planner", [](t1app::MainWindow& w, const std::string& name) { openPlanner(w, name); });
}

void openPlanner(t1app::MainWindow& w, const std::string& name) {
    // Its own command does nothing while a planner is up.
    if (openWindow(w)) return;
    PlannerWindow::Kind kind;
    if (name == "RRSP") {
        if (std::string why = rrspRefusal(); !why.empty()) return t1::MsgBox(why);
        if (rrspAsksAboutLimit() && !t1::getMsgBox(kRrspNoLimitQuestion)) return;
        kind = PlannerWindow::Kind::RRSP;
    } else if (name == "splitPension") {
        if (std::string why = pensionRefusal(); !why.empty()) {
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
    auto* pw = new PlannerWindow(w, kind);
    pw->show();
    w.edit()->loadForm(kForms[static_cast<int>(kind)]);
}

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
        Busy busy(window_, kStatus[static_cast<int>(kind)]);
        switch (kind) {
        case Kind::RRSP: one_ = (rrsp_ = std::make_unique<RrspPlanner>()).get(); break;
        case Kind::Pension: one_ = (pension_ = std::make_unique<PensionPlanner>()).get(); break;
        case Kind::Medical: one_ = (medical_ = std::make_unique<MedicalPlanner>()).get(); break;
        case Kind::Donation:
            progress_->setRange(0, kSamples * kSamples);
            progress_->show();
            donation_ = std::make_unique<DonationPlanner>([this](int done, int) {
                progress_->setValue(done);
                progress_->repaint();
            });
            progress_->hide();
            break;
        }
    }
    // The names of the returns beside their read-outs.
    if (t1::thisWorkBook) {
        const auto titles = t1::thisWorkBook->taxpayerTitles();
        const int cur = t1::session().currTaxpayer, other = 1 - cur;
        for (int i = 0; i < 6; ++i)
            if (names_[i])
                names_[i]->setText(QString::fromStdString(
                    i % 2 == 0 ? titles[static_cast<size_t>(cur)]
                               : (t1::session().taxpayerNumber == 2 ? titles[static_cast<size_t>(other)] : std::string())));
    }
    if (one_) {
        chart_->range = one_->maxValue;
        chart_->lines.push_back({one_->combined, Qt::red});
        if (kind_ == Kind::RRSP) {
            chart_->dropLines = true;
            chart_->scale = one_->maxValue / 2;
            if (rrsp_->limitShown) chart_->limit = rrsp_->limit;
        } else {
            chart_->lines.push_back({one_->mine, Qt::blue});
            chart_->lines.push_back({one_->theirs, Qt::green});
            double big = 0;
            for (const auto& l : chart_->lines)
                for (const Sample& s : l.curve) big = std::max(big, std::fabs(s.y));
            chart_->scale = big;
            chart_->centred = kind_ == Kind::Medical;
        }
        slider_->setRange(static_cast<int>(one_->slider.min), static_cast<int>(one_->slider.max));
        slider_->setValue(static_cast<int>(one_->slider.pos));
        changeScroll();
    } else {
        chart_->centred = true;
        chart_->range = donation_->level[20];
        chart_->scale = donation_->maxAbs;
        if (donation_->USLimit1 != 0) chart_->marks.push_back(-donation_->USLimit1);
        if (donation_->couple() && donation_->USLimit2 != 0) chart_->marks.push_back(donation_->USLimit2);
        const Slider& l = donation_->levelSlider;
        levelSlider_->setRange(static_cast<int>(l.min), static_cast<int>(l.max));
        levelSlider_->setValue(static_cast<int>(l.pos));
        changeScroll2();
    }
}

PlannerWindow::~PlannerWindow() {
    // However the window goes, the returns keep no trial value.
    if (!closed_) {
        if (one_) one_->close();
        if (donation_) donation_->close();
    }
}

void PlannerWindow::build() {
    auto* v = new QVBoxLayout(this);
    chart_ = new PlannerChart(this);
    v->addWidget(chart_, 1);
    const bool donation = kind_ == Kind::Donation;
    if (donation) {
        levelSlider_ = new QSlider(Qt::Horizontal, this);
        levelSlider_->setObjectName(QStringLiteral("donationHScroll2"));
        v->addWidget(new QLabel(tr("Amount claimed this year"), this));
        v->addWidget(levelSlider_);
        connect(levelSlider_, &QSlider::valueChanged, this, [this] { changeScroll2(); });
    }
    slider_ = new QSlider(Qt::Horizontal, this);
    v->addWidget(slider_);
    connect(slider_, &QSlider::valueChanged, this, [this] { changeScroll(); });

    auto* grid = new QGridLayout;
    v->addLayout(grid);
    auto readOut = [&](int i, const QString& label, int row, int col) {
        auto* e = new QLineEdit(this);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        texts_[i - 1] = e;
        grid->addWidget(new QLabel(label, this), row, col * 2);
        grid->addWidget(e, row, col * 2 + 1);
    };
    if (kind_ == Kind::RRSP) {
        readOut(5, tr("RRSP contribution"), 0, 0);
        readOut(6, tr("Balance (owing +, refund -)"), 1, 0);
        readOut(4, tr("Tax saved"), 2, 0);
        readOut(1, tr("Marginal rate of saving"), 0, 1);
        readOut(2, tr("Average rate of saving"), 1, 1);
        readOut(3, tr("Over-contribution"), 2, 1);
    } else {
        const bool claims = kind_ != Kind::Pension;
        if (claims) {
            readOut(7, QString(), 0, 0);
            readOut(8, QString(), 0, 1);
        } else {
            readOut(7, tr("Split-pension amount"), 0, 0);
        }
        readOut(1, tr("Combined balance"), 1, 0);
        readOut(2, QString(), 2, 0);
        readOut(3, QString(), 3, 0);
        readOut(4, tr("Evaluated: combined"), 1, 1);
        readOut(5, QString(), 2, 1);
        readOut(6, QString(), 3, 1);
        if (claims || kind_ == Kind::Pension) {
            // The labels that name the returns: claims (1, 2), balances (3,
            // 4), evaluated balances (5, 6).
            const int at[6][2] = {{0, 0}, {0, 1}, {2, 0}, {3, 0}, {2, 1}, {3, 1}};
            for (int i = kind_ == Kind::Pension ? 2 : 0; i < 6; ++i) {
                names_[i] = new QLabel(this);
                grid->addWidget(names_[i], at[i][0], at[i][1] * 2);
            }
        }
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
        b->setAutoDefault(false);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return b;
    };
    evaluate_ = button(tr("Evaluate"), &PlannerWindow::evaluateClicked);
    if (kind_ != Kind::RRSP) {
        best_ = button(tr("Best Value"), &PlannerWindow::bestClicked);
        apply_ = button(tr("Apply"), &PlannerWindow::applyClicked);
    }
    help_ = button(tr("Help"), &PlannerWindow::helpClicked);
    close_ = button(tr("Close"), &PlannerWindow::closeClicked);
    resize(720, 560);
}

double PlannerWindow::currentValue() const {
    return one_ ? one_->currValue : donation_ ? donation_->currValue : 0;
}

// ---------------------------------------------------------------- sliders

void PlannerWindow::changeScroll() {
    if (closed_) return;
    if (one_) {
        const double v = one_->valueAtSlider(slider_->value());
        one_->currValue = v;
        chart_->current = v;
        chart_->barFrom = 0;
        chart_->barTo = v;
        if (kind_ == Kind::RRSP) {
            const RrspPlanner::Readout r = rrsp_->readAt(v);
            texts_[4]->setText(amountText(v));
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
            texts_[6]->setText(amountText(v));
            texts_[0]->setText(amountText(r.combined));
            texts_[1]->setText(amountText(r.mine));
            texts_[2]->setText(amountText(r.theirs));
        } else {
            const MedicalPlanner::Readout r = medical_->readAt(v);
            chart_->barFrom = v - medical_->maxValue;
            chart_->barTo = v + medical_->maxValue;
            texts_[6]->setText(amountText(r.myClaim));
            texts_[7]->setText(amountText(r.theirClaim));
            texts_[0]->setText(amountText(r.combined));
            texts_[1]->setText(amountText(r.mine));
            texts_[2]->setText(amountText(r.theirs));
        }
        if (kind_ != Kind::RRSP)
            for (int i = 3; i < 6; ++i) texts_[i]->clear();
        chart_->update();
        return;
    }
    // Donations: the split at the claim level shown.
    DonationPlanner& d = *donation_;
    const double m = d.currMaxValue, c = d.splitAtSlider(slider_->value(), m);
    d.currValue = c;
    const DonationPlanner::Readout r = d.readAt(c, m);
    texts_[6]->setText(amountText(r.myClaim));
    texts_[7]->setText(amountText(r.theirClaim));
    texts_[0]->setText(amountText(r.combined));
    texts_[1]->setText(amountText(r.mine));
    texts_[2]->setText(amountText(r.theirs));
    for (int i = 3; i < 6; ++i) texts_[i]->clear();
    chart_->current = c;
    chart_->barFrom = c - m;
    chart_->barTo = c + m;
    chart_->secondBar.reset();
    if (d.USLimit1 + d.USLimit2 != 0) {
        // The US part of the claim, shared in proportion to the US limits,
        // kept inside the claim bar.
        const double u = 2 * m > d.maxValueUS ? d.maxValueUS : 2 * m;
        double start = -u * d.USLimit1 / (d.USLimit1 + d.USLimit2);
        if (c - m > start) start = c - m;
        if (start + u > c + m) start = c + m - u;
        chart_->secondBar = std::make_pair(start, start + u);
    }
    chart_->update();
}

void PlannerWindow::changeScroll2() {
    if (closed_) return;
    DonationPlanner& d = *donation_;
    const double m = d.levelAtSlider(levelSlider_->value());
    // The split slider keeps its place relative to its ends.
    const double before = slider_->maximum() > slider_->minimum()
                              ? double(slider_->value() - slider_->minimum()) / (slider_->maximum() - slider_->minimum())
                              : 0;
    d.currMaxValue = m;
    const Slider s = d.splitSliderAt(m);
    {
        const QSignalBlocker block(slider_);
        slider_->setRange(static_cast<int>(s.min), static_cast<int>(s.max));
        slider_->setValue(static_cast<int>(std::lround(s.min + before * double(s.max - s.min))));
    }
    chart_->lines.clear();
    chart_->lines.push_back({d.curveAt(m, 0), Qt::red});
    if (d.couple()) {
        chart_->lines.push_back({d.curveAt(m, 1), Qt::blue});
        chart_->lines.push_back({d.curveAt(m, 2), Qt::green});
    }
    changeScroll();
}

// ---------------------------------------------------------------- buttons

void PlannerWindow::refreshForm() { window_.edit()->restoreValue(); }

void PlannerWindow::showBalances(int first) {
    const int cur = t1::session().currTaxpayer;
    const bool couple = one_ ? one_->couple() : donation_->couple();
    const double a = balance(cur), b = couple ? balance(1 - cur) : 0;
    texts_[first - 1]->setText(amountText(a + b));
    texts_[first]->setText(amountText(a));
    texts_[first + 1]->setText(amountText(b));
}

void PlannerWindow::evaluateClicked() {
    if (closed_) return;
    if (one_) {
        one_->evaluate(one_->currValue);
    } else {
        donation_->evaluate(donation_->currValue, donation_->currMaxValue);
    }
    refreshForm();
    if (kind_ == Kind::RRSP) {
        if (rrsp_->readAt(rrsp_->currValue).overContribution > 0) t1::MsgBox(kRrspOverContributionMessage);
        return;
    }
    showBalances(4);
}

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
                progress_->setValue(static_cast<int>(std::min<long>(done, progress_->maximum())));
                progress_->repaint();
            });
            progress_->hide();
        }
        const double rate = static_cast<double>(donation_->levelSlider.rate);
        {
            const QSignalBlocker a(levelSlider_), c(slider_);
            levelSlider_->setValue(static_cast<int>(std::lround(b.second / rate)));
        }
        changeScroll2();
        {
            const QSignalBlocker c(slider_);
            slider_->setValue(static_cast<int>(std::lround(b.first / rate)));
        }
        // The exact pair, not the sliders' rounded one.
        donation_->currMaxValue = b.second;
        changeScroll();
        donation_->currValue = b.first;
        texts_[6]->setText(amountText(b.second - b.first));
        texts_[7]->setText(amountText(b.first + b.second));
        evaluateClicked();
        return;
    }
    double b;
    {
        Busy busy(window_, {});
        b = pension_ ? pension_->best() : medical_->best();
    }
    {
        const QSignalBlocker block(slider_);
        slider_->setValue(static_cast<int>(std::lround(b / static_cast<double>(one_->slider.rate))));
    }
    changeScroll();
    one_->currValue = b;
    chart_->current = chart_->barTo = b;
    if (pension_) {
        texts_[6]->setText(amountText(b));
    } else {
        chart_->barFrom = b - medical_->maxValue;
        chart_->barTo = b + medical_->maxValue;
        texts_[6]->setText(amountText(medical_->maxValue - b));
        texts_[7]->setText(amountText(b + medical_->maxValue));
    }
    for (int i = 0; i < 3; ++i) texts_[i]->clear();
    evaluateClicked();
    chart_->update();
}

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
    window_.edit()->documentChanged();
}

void PlannerWindow::closeClicked() {
    if (closed_) return;
    closed_ = true;
    if (one_) one_->close();
    if (donation_) donation_->close();
    // Gone now, so the window's later deletion touches no return.
    one_ = nullptr;
    rrsp_.reset();
    pension_.reset();
    medical_.reset();
    donation_.reset();
    refreshForm();
    QDialog::done(1);
    deleteLater();
}

void PlannerWindow::reject() { closeClicked(); }

void PlannerWindow::helpClicked() {
    window_.commands()->showHelp(window_.edit()->helpDir + QString::fromLatin1(kHelp[static_cast<int>(kind_)]),
                                 false);
}

} // namespace t1planners
