// The review window: the findings of the last review run, one row each with
// a tick box, its kind and its text; Done, Refresh, and a double click that
// opens the form at the row's field.
#pragma once

#include <QDialog>

#include <optional>
#include <string>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QTextEdit;

namespace t1app {
class MainWindow;
}

namespace t1review {

class ReviewWindow final : public QDialog {
    Q_OBJECT
public:
    explicit ReviewWindow(t1app::MainWindow& main);
    ~ReviewWindow() override;

    // Runs the review of the return shown and lists its findings.
    void review_return();
    // The window of the application (nullptr before the first review).
    static ReviewWindow* instance();

    // --- the window's parts, for the tests ---
    QTableWidget* list() const { return list_; }
    QTextEdit* text() const { return text_; }
    QPushButton* doneButton() const { return done_; }
    QPushButton* refreshButton() const { return refresh_; }

    // --- actions ---
    void cmdDone_Click();
    void cmdRefresh_Click();
    // A double click on a row: opens the form at its field.
    void gotoSource(int row);

protected:
    bool event(QEvent* e) override;

private:
    t1app::MainWindow& main_;
    QTableWidget* list_;
    QTextEdit* text_;
    QPushButton* done_;
    QPushButton* refresh_;
    bool byRefresh_ = false;
    bool justShowed_ = true;
    bool filling_ = false;
    // The field a row's double click marked on the form view.
    struct Mark {
        int owner = 0;
        std::string form;
        int copy = 0;
        std::string field;
    };
    std::optional<Mark> mark_;

    // Opens beside the form view, so that the field a row marks stays in sight.
    void placeBesideFormView();
    // The mark goes when no row of the list leads to its field any more.
    void dropMarkOfGoneItems();

    void fill();
    void itemChanged(QTableWidgetItem* item);
    void rowClicked(int row);
    void windowDidBecomeKey();
};

// Registers the "review" command's handler with the shell.
void registerReviewView();

} // namespace t1review
