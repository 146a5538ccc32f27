// The list sheet of the form view: the fields a calculated field is worked
// from (double-click on an input) or the ReFILE change list. Double-click
// on a line, or OK, jumps to its form, copy, page and field, switching to
// the other return of a couple and switching the form on when needed.
#pragma once

#include "model/HeldFields.h"
#include "model/OrderedDict.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QDialog;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace t1 {
class FieldData;
}

namespace t1app {

class ViewEdit;
class ViewNavigate;

// The fields it lists are held for the model (model/HeldFields.h): their
// copies stay while listed, and the list empties when the returns are built
// again or torn down.
class ViewSource final : public QObject, private t1::FieldHolder {
    Q_OBJECT
public:
    ViewSource(ViewEdit* edit, ViewNavigate* nav, QWidget* window, QObject* parent = nullptr);
    ~ViewSource() override;

    // Double-click on a field of the page: the related-fields list.
    void processEvent1(const std::string& name);
    // Adds the visible fields f is computed from to the list and sorts it.
    void genSrcList(t1::FieldData* f);
    // The change list command: the lines and the sheet with "Details".
    void showChangeList(const std::vector<std::string>& lines);
    void showViewSource();

    // Buttons and the double-click.
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void gotoSource();

    // The text of row i as the table shows it, and whether it is bold.
    int rowCount() const;
    std::string lineText(int row, bool* bold = nullptr) const;
    bool changeListMode() const { return changeList_; }
    // The words of a field's row on its form page ("Line 12800 (...)"), ""
    // when its page gives it none.
    std::string lineWords(const std::string& form, const std::string& field) const;

    std::string helpFile;
    QDialog* viewSource() const { return sheet_; }
    QLabel* lblSource() const { return lbl_; }
    QListWidget* List1() const { return list_; }
    QPushButton* cmdHelp() const { return help_; }
    // Opens a local page in the help window.
    std::function<void(const QString&)> openHelpPage;

private:
    ViewEdit* edit_;
    ViewNavigate* nav_;
    QDialog* sheet_;
    QLabel* lbl_;
    QListWidget* list_;
    QPushButton* help_;
    bool changeList_ = false;
    std::vector<std::string> textLines_;
    // The related fields listed, by key ("T4+box14", "+spouse" for the
    // other return's), and the hidden fields whose sources stand for them.
    t1::MutableOrderedDictionary<t1::FieldData*> srcFieldList_;
    t1::MutableOrderedDictionary<t1::FieldData*> hiddenSrcFieldList_;
    mutable bool wordsRead_ = false;
    mutable std::map<std::string, std::string> words_;

    void forEachField(const std::function<void(const t1::FieldData*)>& visit) const override;
    void forgetFields() override;
    void reloadTable();
    void hideSheet();
    void switchReturns();
    // False when the jump has to stop (a sub-form cannot be switched on alone).
    bool switchFormOn(const std::string& form, bool changeListLine);
    void jumpTo(const std::string& form, int copy, int page, const std::string& field, int colour, bool switched,
                bool changeListLine);
};

// "T4(2)" gives T4 and copy index 1, "T1" gives T1 and 0.
void formAndCopy(const std::string& piece, std::string& form, int& copy);
// 2 for a field with sources (or on a form not fully built), else 1.
int highlightKind(const t1::FieldData& f);

} // namespace t1app
