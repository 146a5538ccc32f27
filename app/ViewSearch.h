// The form search: a sheet listing the forms of the current return's
// catalogue whose short name or title contains the text typed, narrowed at
// every keystroke. A double-click opens the form.
#pragma once

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QTableWidget;

namespace t1app {

struct TableData {
    std::string form;
    std::string title;   // the catalogue title with blanks for "_"
};

class ViewSearch final : public QDialog {
    Q_OBJECT
public:
    explicit ViewSearch(QWidget* parent = nullptr);

    // Rebuilds the rows from the catalogue and the search text.
    void generateList();
    // The rows for a search text (the catalogue of the current return).
    static std::vector<TableData> rowsFor(const std::string& search);
    // Empties the text, builds the list and shows the sheet.
    void showSearch();
    void ListView1_dblClick(int row);
    void cmdClose_Click();

    QLineEdit* Text1 = nullptr;
    QTableWidget* ListView1 = nullptr;
    std::vector<TableData> tableDatas;
    // The form selector that opens the chosen form.
    std::function<void(const std::string& form)> selector;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace t1app
