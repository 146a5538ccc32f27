// The notes panel: the notes a form copy holds (those an import of CRA data
// left, and the program's own notices about the person's answers, each kind
// titled as what it is), shown as a sheet on the main window with Clear (the
// copy's notes are emptied, so the next import adds its notes afresh) and
// Close (they stay).
#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace t1app {

class NotesPanel final : public QDialog {
    Q_OBJECT
public:
    explicit NotesPanel(QWidget* window);

    // Shows the notes of a copy of a form of the current return (the copy
    // the form view or the interview shows).
    void showNotes(const std::string& text, const std::string& form, int copy);

    void cmdClear_Click();
    void cmdClose_Click();

    QPlainTextEdit* txtAFRMsg() const { return text_; }
    QLabel* intro() const { return intro_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* closeButton() const { return close_; }
    // Told after Clear changed the return.
    std::function<void()> cleared;

protected:
    void reject() override;   // Esc and the title bar close as Close does

private:
    QLabel* intro_;
    QPlainTextEdit* text_;
    QPushButton* clear_;
    QPushButton* close_;
    std::string form_;
    int copy_ = 0;
    int return_ = 0;
};

} // namespace t1app
