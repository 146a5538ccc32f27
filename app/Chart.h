// The chart: seven key amounts of the current return's T1 as vertical bars
// on a grid with an automatic scale, each bar with its amount in a label of
// its own. Chart keeps the values and draws; ViewChart is the panel's
// controller, which the core reaches through the chart hook.
#pragma once

#include "platform/Platform.h"

#include <QObject>
#include <QWidget>

#include <array>

class QLabel;

namespace t1app {

// The scale of one drawing, from the seven values.
struct ChartScale {
    double maxPos = 1, negAbs = 0;
    int c = 1;          // leading count
    int d = 1;          // digit count
    double s = 0.1;     // step factor
    double P = 1;       // 10^(d - 1)
    double U = 0.1;     // amount between two grid lines
    int below = 0;      // grid lines under the zero line
    int n = 11;         // grid lines
    double bottom = 0, top = 1;
};
int chartDigits(double x);
ChartScale chartScale(const std::array<double, 7>& values);

class Chart final : public QWidget {
    Q_OBJECT
public:
    explicit Chart(QWidget* parent = nullptr);
    static constexpr int kBars = 7;
    std::array<double, kBars> value{};
    std::array<QLabel*, kBars> lblNumbers{};
    std::array<QLabel*, 2> lblUnitNums{};   // [0] zero, [1] scale (top or bottom)

    // Reads the seven amounts; true when one of them changed.
    bool setValues();
    // Scale, labels and a new drawing.
    void rePaint();
    // The seven amounts of the current return's T1, in bar order.
    static std::array<double, kBars> readAmounts();
    static QColor barColour(int i);
    bool dark() const;
    // What the last layout computed (tests).
    ChartScale scale;
    int spacing = 0;
    // Bar i's length in points (after the last layout).
    int barLength(int i) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void calUnit();
    void setUnits();
    void setBars();
};

// The controller of the chart panel; the core's chart hook.
class ViewChart final : public QObject, public platform::ChartHooks {
    Q_OBJECT
public:
    // Builds the panel (captions, chart, amount and scale labels) in parent.
    explicit ViewChart(QWidget* panel, QObject* parent = nullptr);
    bool setValues() { return chart_->setValues(); }
    void rePaint() { chart_->rePaint(); }
    // The hook: redraws when an amount changed.
    void redraw() override;
    Chart* chart() const { return chart_; }
    QWidget* panel() const { return panel_; }

private:
    QWidget* panel_;
    Chart* chart_;
};

} // namespace t1app
