// The four planner windows (RRSP, pension splitting, medical expenses,
// donations) on the desktop: the command's checks, the window over the main
// window with its chart, sliders and read-outs, and Evaluate, Best value,
// Apply, Close and Help.
#pragma once

#include <QDialog>
#include <QString>

#include <memory>
#include <string>

class QHBoxLayout;
class QLineEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

namespace t1::planners {
class Planner;
class RrspPlanner;
class PensionPlanner;
class MedicalPlanner;
class DonationPlanner;
} // namespace t1::planners

namespace t1app {
class MainWindow;
}

namespace t1planners {

class PlannerChart;

// Registers the handler "planner" (its argument "RRSP", "splitPension",
// "medical" or "donation").
void registerPlannerView();

// Runs a planner's command: the checks, then the window.
void openPlanner(t1app::MainWindow& window, const std::string& name);

class PlannerWindow final : public QDialog {
    Q_OBJECT
public:
    enum class Kind { RRSP, Pension, Medical, Donation };
    PlannerWindow(t1app::MainWindow& window, Kind kind);
    ~PlannerWindow() override;

    Kind kind() const { return kind_; }
    // The controls, by role (tests drive them).
    QSlider* slider() const { return slider_; }
    QSlider* levelSlider() const { return levelSlider_; }
    QLabel* levelLabel() const { return levelLabel_; }
    QLineEdit* text(int i) const { return texts_[i - 1]; }
    QPushButton* evaluateButton() const { return evaluate_; }
    QPushButton* bestButton() const { return best_; }
    QPushButton* applyButton() const { return apply_; }
    QPushButton* closeButton() const { return close_; }
    PlannerChart* chart() const { return chart_; }
    double currentValue() const;

    void evaluateClicked();
    void bestClicked();
    void applyClicked();
    void closeClicked();
    void helpClicked();

protected:
    void reject() override;   // Esc and the title bar close as Close does

private:
    void build();
    void changeScroll();
    // The read-outs of a one-input planner at a value, and its mark.
    void showOne(double v);
    void changeScroll2();
    void showBalances(int first);
    void refreshForm();
    void alignSlider();
    // The input shown, at every move of a slider and after Best value: its
    // mark on the chart and the read-outs that state it (for a division, each
    // return's claim, as the claims bar under the chart says too).
    void showValue(double v);

    t1app::MainWindow& window_;
    Kind kind_;
    std::unique_ptr<t1::planners::RrspPlanner> rrsp_;
    std::unique_ptr<t1::planners::PensionPlanner> pension_;
    std::unique_ptr<t1::planners::MedicalPlanner> medical_;
    std::unique_ptr<t1::planners::DonationPlanner> donation_;
    t1::planners::Planner* one_ = nullptr;   // the one-input planner, when it is one
    PlannerChart* chart_ = nullptr;
    QSlider* slider_ = nullptr;
    QSlider* levelSlider_ = nullptr;
    QHBoxLayout* sliderRow_ = nullptr;
    QLabel* levelLabel_ = nullptr;
    QLineEdit* texts_[8] = {};
    QLabel* names_[6] = {};
    QString me_, other_;   // the returns' names
    QProgressBar* progress_ = nullptr;
    QPushButton *evaluate_ = nullptr, *best_ = nullptr, *apply_ = nullptr, *close_ = nullptr, *help_ = nullptr;
    bool closed_ = false;
};

} // namespace t1planners
