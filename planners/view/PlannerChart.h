// The chart of a planner window: the sampled balances drawn on two axes,
// the value shown marked by a bar along the horizontal axis and a line up
// or down to the first curve. Drawn with QPainter from the stored samples
// only; nothing recalculates the returns.
#pragma once

#include "planners/Curve.h"

#include <QColor>
#include <QWidget>

#include <optional>
#include <vector>

namespace t1planners {

class PlannerChart final : public QWidget {
    Q_OBJECT
public:
    explicit PlannerChart(QWidget* parent = nullptr);

    struct Line {
        t1::planners::Curve curve;
        QColor colour;
    };
    // The curves, the first being the one the vertical line meets.
    std::vector<Line> lines;
    bool dropLines = false;   // cyan lines from the axis to each sample (RRSP)
    // Centred: the vertical axis in the middle, the inputs from -range to
    // range over the middle 45 % of the width, grey bands either side.
    bool centred = false;
    double range = 0;          // the largest input
    double scale = 0;          // the balance that lies 40 % of the height from the axis
    double current = 0;        // the value shown
    double barFrom = 0, barTo = 0;
    std::optional<double> limit;          // a red dot on the axis
    std::vector<double> marks;            // cyan vertical lines (US limits)
    std::optional<std::pair<double, double>> secondBar;   // a cyan bar (the US claim)

    // View coordinates of an input and of a balance (y grows upward, as the
    // chart reads; painting turns it over).
    double x(double v) const;
    double y(double v) const;

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace t1planners
