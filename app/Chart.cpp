/*
 * Draws seven signed amounts as vertical bars on a grid whose scale follows the largest positive
 * and negative values. ViewChart builds the panel and gives Chart pointers to the labels it must
 * keep up to date. On redraw(), setValues() reads the amounts, and only a change leads to
 * rePaint(), which works out the scale, then the line spacing and label positions, then the amount
 * labels. paintEvent() computes no scale of its own; it uses the stored scale and spacing, so
 * these must be refreshed before a paint whenever values or size change.
 */
#include "app/Chart.h"

#include "forms/FormsState.h"
#include "model/Accessors.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace t1app {

namespace {
// Quotients such as 3 / 0.2 land a hair under the whole number in binary.
constexpr double kEps = 1e-9;

// Rounds up, but ignores an excess within kEps: 5.2 gives 6, while 5.0000000001 gives 5 and adds
// no needless grid line.
int ceilWhole(double q) {
    const double t = std::trunc(q + kEps);
    return static_cast<int>(q - t > kEps ? t + 1 : t);
}
double pow10(int e) { return std::pow(10.0, e); }

// The index is shared: readAmounts(), barColour() and the label array must keep this same order.
const char* const kCaptions[Chart::kBars] = {"Total income",     "Net income", "Taxable income",
                                             "Net federal tax",  "Provincial tax", "Tax deducted",
                                             "Refund (-) / Balance owing"};
constexpr int kLabelH = 16;
constexpr int kLabelW = 78;
} // namespace

// Counts the digits of the whole part: 45000 gives 5, while 0.5 and 0 give 0.
int chartDigits(double x) {
    int d = 0;
    double p = 1;
    while (x / p >= 1) {
        ++d;
        p *= 10;
    }
    return d;
}

ChartScale chartScale(const std::array<double, 7>& v) {
    ChartScale k;
    // Starting at 1 keeps the scale above zero: seven zero amounts give a grid from 0 to 1 in
    // steps of 0.1.
    k.maxPos = 1;
    k.negAbs = 0;
    for (double x : v) {
        if (x >= 0) k.maxPos = std::max(k.maxPos, x);
        else k.negAbs = std::max(k.negAbs, -x);
    }
    // Each side is reduced to a leading count and a power of ten, rounded up: 45000 becomes 5 x
    // 10000. The side with the larger power sets the scale; with equal powers the counts add up,
    // so 45000 and -23000 give 5 + 3 = 8.
    const int dP = chartDigits(k.maxPos);
    const double pP = dP <= 1 ? 1 : pow10(dP - 1);
    const int cP = ceilWhole(k.maxPos / pP);
    const int dN = chartDigits(k.negAbs);
    const double pN = dN <= 1 ? 1 : pow10(dN - 1);
    const int cN = ceilWhole(k.negAbs / pN);
    if (pP > pN) {
        k.c = cP;
        k.d = dP;
    } else if (pN > pP) {
        k.c = cN;
        k.d = dN;
    } else {
        k.c = cP + cN;
        k.d = dP;
    }
    // The count runs from 1 to 20, and these steps divide it into 8 to 15 intervals. For 45000
    // alone, c = 5 gives s = 0.5, U = 5000 and 11 lines up to 50000.
    k.s = k.c <= 1 ? 0.1 : k.c <= 3 ? 0.2 : k.c <= 7 ? 0.5 : k.c <= 15 ? 1 : 2;
    k.P = pow10(k.d - 1);
    k.U = k.s * k.P;
    // A whole number of steps, so that zero falls on a grid line.
    k.below = ceilWhole(k.negAbs / k.U);
    k.n = static_cast<int>(std::trunc(k.c / k.s + kEps)) + 1;
    // The smaller side had no share in c, so its lines are added here. With 45000 and -3000, U is
    // 5000 and n goes from 11 to trunc(12.6) = 12; the grid then runs from -5000 to 50000.
    if (k.negAbs > 0 && pP > pN) k.n = static_cast<int>(std::trunc(k.n + 1 + k.negAbs / k.U + kEps));
    else if (pN > pP) k.n = static_cast<int>(std::trunc(k.n + k.maxPos / k.U + kEps));
    // A whole number; rounding keeps 10 x 0.2 x 10^4 from landing a hair off.
    k.bottom = -std::round(k.below * k.P * k.s);
    k.top = k.bottom + (k.n - 1) * k.P * k.s;
    return k;
}

// ---------------------------------------------------------------- Chart

Chart::Chart(QWidget* parent) : QWidget(parent) { setMinimumSize(140, 120); }

std::array<double, Chart::kBars> Chart::readAmounts() {
    using t1::getFieldValue;
    auto n = [](const char* f) { return getFieldValue(f, "T1").num(); };
    std::array<double, kBars> a{};
    a[0] = n("line15000");
    a[1] = n("line23600");
    a[2] = n("line26000");
    a[3] = n("line42000");
    a[4] = n("line42800") + (t1::currProvince == "YT" ? n("line43200") : 0) - n("line47900");
    // QC returns take both amounts from separate _QC fields.
    a[5] = t1::currProvince == "QC" ? n("line43700_QC") + n("line47600_QC") : n("line43700") + n("line47600");
    a[6] = n("line48400_48500");
    return a;
}

QColor Chart::barColour(int i) {
    static const QColor c[kBars] = {QColor(0, 0, 255),   QColor(153, 102, 51), QColor(255, 128, 0), QColor(0, 255, 255),
                                    QColor(128, 0, 128), QColor(255, 0, 0),    QColor(0, 255, 0)};
    // An index out of range gets the first or last colour instead of reading past the table.
    return c[std::clamp(i, 0, kBars - 1)];
}

// Stores the values and asks for a paint, but leaves scale and labels as they were; a caller that
// gets true must follow with rePaint(), as ViewChart::redraw() does.
bool Chart::setValues() {
    const auto a = readAmounts();
    bool changed = false;
    for (int i = 0; i < kBars; ++i) {
        if (value[i] != a[i]) {
            value[i] = a[i];
            changed = true;
        }
    }
    if (changed) update();
    return changed;
}

void Chart::rePaint() {
    calUnit();
    update();
}

bool Chart::dark() const { return palette().color(QPalette::Window).lightness() < 128; }

void Chart::calUnit() {
    // Must come first: setUnits() derives the spacing from this scale, and barLength() later uses
    // both.
    scale = chartScale(value);
    setUnits();
    setBars();
}

void Chart::setUnits() {
    const int H = height();
    // Whole pixels, with the remainder left above the top line: a height of 150 with 12 lines
    // gives 13 per step, so the grid takes 143.
    spacing = scale.n > 1 ? H / (scale.n - 1) : H;
    // The labels are siblings of the chart, not children, so the chart's own y() is added to each
    // position.
    if (QLabel* zero = lblUnitNums[0]) {
        zero->move(zero->x(), y() + H - spacing * scale.below - zero->height() / 2);
    }
    if (QLabel* unit = lblUnitNums[1]) {
        // The label shows the top of the scale above the chart; if the top line is zero itself, it
        // shows the bottom value below the chart instead.
        const double shown = scale.top != 0 ? scale.top : scale.bottom;
        const QString text = QString::asprintf("%.2f", shown);
        if (unit->text() != text) unit->setText(text);
        unit->move(unit->x(), scale.top != 0 ? y() - unit->height() : y() + H);
    }
}

void Chart::setBars() {
    const QLocale loc = QLocale::system();
    for (int i = 0; i < kBars; ++i) {
        QLabel* l = lblNumbers[i];
        // The label pointers start out null and are filled in by ViewChart, so a Chart also works
        // without labels.
        if (!l) continue;
        // Only what changed: a new style sheet restyles the label and its
        // layout even when it names the same colour.
        const QString text = loc.toString(value[i], 'f', 2);
        if (l->text() != text) l->setText(text);
        const QColor c = value[i] < 0 ? QColor(Qt::red) : dark() ? QColor(Qt::yellow) : QColor(Qt::blue);
        const QString sheet = QStringLiteral("color: %1;").arg(c.name());
        if (l->styleSheet() != sheet) l->setStyleSheet(sheet);
    }
}

int Chart::barLength(int i) const {
    if (i < 0 || i >= kBars || scale.U <= 0) return 0;
    // The sign is dropped here and paintEvent() picks the direction. With U = 5000 and spacing 13,
    // 45000 gives 9 x 13 = 117; a bar shorter than one pixel becomes 0 and is not drawn.
    return static_cast<int>(std::trunc(std::fabs(value[i]) / scale.U * spacing));
}

// No update() is needed, since Qt repaints a widget after resizing it.
void Chart::resizeEvent(QResizeEvent*) { calUnit(); }

void Chart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int W = width(), H = height();
    p.fillRect(rect(), QColor(211, 211, 211));
    // Origin at the bottom left, as the scale is worked out.
    auto Y = [H](double y) { return H - y; };
    QPainterPath path;
    for (int i = 0; i < scale.n; ++i) {
        path.moveTo(0, Y(spacing * i));
        path.lineTo(W - 1, Y(spacing * i));
    }
    p.setPen(QPen(Qt::black, 0.1));
    p.drawPath(path);
    const double y0 = spacing * scale.below;
    // Seven bars centred on 1 to 7 eighths of the width leave half a bar free at each side: at
    // width 160 they are 20 wide and run from 10 to 150.
    const double bw = W / 8.0;
    for (int i = 0; i < kBars; ++i) {
        const int L = barLength(i);
        if (L == 0) continue;
        const double x = bw * (i + 1);
        // Each bar is one thick line. The flat cap ends it exactly at its length; a square cap
        // would add half the bar's width at both ends.
        QPen pen(barColour(i), bw, Qt::SolidLine, Qt::FlatCap);
        p.setPen(pen);
        if (value[i] >= 0) p.drawLine(QPointF(x, Y(y0 + L)), QPointF(x, Y(y0)));
        else p.drawLine(QPointF(x, Y(y0)), QPointF(x, Y(y0 - L)));
    }
}

// ---------------------------------------------------------------- ViewChart

ViewChart::ViewChart(QWidget* panel, QObject* parent) : QObject(parent), panel_(panel) {
    auto* lay = new QVBoxLayout(panel);
    lay->setContentsMargins(6, 4, 4, 4);
    lay->setSpacing(2);
    // The plot: scale labels on the left, the chart beside them, room above
    // and below for the scale label.
    auto* plot = new QWidget(panel);
    plot->setMinimumHeight(150);
    chart_ = new Chart(plot);
    chart_->lblUnitNums[0] = new QLabel(QStringLiteral("0.00"), plot);
    chart_->lblUnitNums[1] = new QLabel(plot);
    for (QLabel* l : chart_->lblUnitNums) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->resize(kLabelW - 4, kLabelH);
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() * 0.85);
        l->setFont(f);
        // setUnits() changes only the vertical position later, so the x of 0 set here stays.
        l->move(0, 0);
    }
    // The plot has no layout manager; this filter places the chart whenever the plot is resized. A
    // plot of 300 x 182 gives a chart of 220 x 150, with label room at the left, above and below.
    // Returning false lets the plot handle the event too.
    struct PlotLayout final : public QObject {
        Chart* chart;
        PlotLayout(QObject* p, Chart* c) : QObject(p), chart(c) {}
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Resize) {
                auto* w = static_cast<QWidget*>(o);
                chart->setGeometry(kLabelW, kLabelH, std::max(40, w->width() - kLabelW - 2),
                                   std::max(40, w->height() - 2 * kLabelH));
                // Called explicitly because the labels depend on the chart's geometry, and
                // setGeometry() with an unchanged size sends no resize event.
                chart->rePaint();
            }
            return false;
        }
    };
    // Parented to the plot, so the filter lives exactly as long as the widget it watches.
    plot->installEventFilter(new PlotLayout(plot, chart_));
    lay->addWidget(plot, 1);

    // The legend: colour, caption and amount of each bar.
    auto* legend = new QWidget(panel);
    auto* grid = new QGridLayout(legend);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);
    for (int i = 0; i < Chart::kBars; ++i) {
        auto* swatch = new QLabel(legend);
        swatch->setFixedSize(10, 10);
        swatch->setStyleSheet(QStringLiteral("background: %1;").arg(Chart::barColour(i).name()));
        auto* caption = new QLabel(tr(kCaptions[i]), legend);
        auto* amount = new QLabel(QStringLiteral("0.00"), legend);
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for amounts up to six figures and a sign from the start: an
        // amount that gains a digit would otherwise widen the navigator and
        // narrow the form view, which lays the page out and draws it anew.
        const QString widest = QLocale::system().toString(-999999.99, 'f', 2);
        amount->setMinimumWidth(amount->fontMetrics().horizontalAdvance(widest));
        amount->setObjectName(QStringLiteral("lblNumber%1").arg(i));
        chart_->lblNumbers[i] = amount;
        grid->addWidget(swatch, i, 0);
        grid->addWidget(caption, i, 1);
        grid->addWidget(amount, i, 2);
    }
    grid->setColumnStretch(1, 1);
    lay->addWidget(legend);
}

// The chart and the labels whose text changed ask for their own paint; the
// rest of the window is left as it is.
void ViewChart::redraw() {
    if (setValues()) rePaint();
}

} // namespace t1app
