#include "planners/view/PlannerChart.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace t1planners {

using t1::planners::kSamples;

PlannerChart::PlannerChart(QWidget* parent) : QWidget(parent) { setMinimumSize(420, 220); }

double PlannerChart::x(double v) const {
    const double W = width();
    if (centred) return std::trunc(0.5 * W) + (range > 0 ? v * 0.9 * W / (4 * range) : 0);
    return std::trunc(0.05 * W) + (range > 0 ? v * 0.9 * W / range : 0);
}

double PlannerChart::y(double v) const {
    const double H = height();
    return std::trunc(0.45 * H) + (scale > 0 ? v * (H / 2 / scale) * 0.8 : 0);
}

void PlannerChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double W = width(), H = height();
    p.fillRect(rect(), Qt::white);
    // Turned over: y upward, so a balance owing lies above the axis.
    p.translate(0, H);
    p.scale(1, -1);
    if (centred) {
        const QColor grey = QColor::fromRgbF(0.9f, 0.9f, 0.9f, 0.5f);
        const double band = W / 4 + 0.0225 * W;
        p.fillRect(QRectF(0, 0, band, H), grey);
        p.fillRect(QRectF(0.75 * W - 0.0225 * W, 0, band, H), grey);
    }
    auto line = [&p](QPointF a, QPointF b, const QColor& c, double width = 1) {
        p.setPen(QPen(c, width));
        QPainterPath path(a);
        path.lineTo(b);
        p.drawPath(path);
    };
    const double xb = centred ? std::trunc(0.5 * W) : std::trunc(0.05 * W);
    const double yb = std::trunc(0.45 * H);
    line({xb, 0.05 * H}, {xb, 0.9 * H}, Qt::black);
    line({0.05 * W, yb}, {0.95 * W, yb}, Qt::black);
    for (double m : marks) line({x(m), 0.05 * H}, {x(m), 0.9 * H}, Qt::cyan);
    for (const Line& l : lines)
        for (int i = 1; i < kSamples; ++i) {
            const auto& a = l.curve[static_cast<size_t>(i - 1)];
            const auto& b = l.curve[static_cast<size_t>(i)];
            line({x(a.x), y(a.y)}, {x(b.x), y(b.y)}, l.colour);
            if (dropLines) line({x(b.x), yb}, {x(b.x), y(b.y)}, Qt::cyan);
        }
    // The value shown.
    line({x(barFrom), yb}, {x(barTo), yb}, Qt::blue, 5);
    if (secondBar) line({x(secondBar->first), yb}, {x(secondBar->second), yb}, Qt::cyan, 5);
    if (!lines.empty()) {
        const double v = t1::planners::valueAt(lines.front().curve, current);
        line({x(current), yb}, {x(current), y(v)}, Qt::blue);
    }
    if (limit) {
        p.setPen(QPen(Qt::red, 4));
        QPainterPath dot;
        dot.addEllipse(QRectF(x(*limit) - 2, yb - 2, 4, 4));
        p.drawPath(dot);
    }
}

} // namespace t1planners
