// The navigator: the forms and copies of the current return as a list that
// reads top to bottom and then continues in the next column, and three
// pop-ups: add a form, add a slip, choose the taxpayer or add the spouse's
// return. A double-click on a row opens that copy in the form view.
#pragma once

#include "platform/Platform.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QListWidget;

namespace t1 {
class FormData;
}

namespace t1app {

class ViewEdit;

class ViewNavigate final : public QObject, public platform::NavigatorHooks {
    Q_OBJECT
public:
    struct Widgets {
        QComboBox* cmbForm = nullptr;
        QComboBox* cmbSlip = nullptr;
        QComboBox* cmbTaxpayer = nullptr;
        QListWidget* lstTaxReturn = nullptr;
    };
    ViewNavigate(const Widgets& w, ViewEdit* edit, QObject* parent = nullptr);

    // --- the list ---
    void initFormList();
    void generateFormList() override;
    void addChildForms(t1::FormData* copy);
    void addSubForms(t1::FormData* copy);
    void clearMatrixCells();
    // Selects the first row whose title, trimmed, is the given title.
    void idForm(const std::string& title);
    static bool isSlip(const std::string& name);
    int matrixCount() const;
    std::vector<std::string> rows() const;
    std::string selectedRow() const;

    // --- actions ---
    void lstTaxReturn_click();
    void lstTaxReturn_dblClick();
    void cmbForm_click();
    void cmbSlip_click();
    void pick(QComboBox* chosen, QComboBox* other);
    // Switches on, or adds a copy of, a form or slip.
    void selectForm(const std::string& name);
    void cmbTaxpayer_click();
    void setInterview();
    // Chooses return n (item n + 1 of the taxpayer pop-up) as other parts do.
    void chooseTaxpayer(int ret);

    // The persons' titles in the taxpayer pop-up, from the document.
    void refreshTaxpayerTitles();

    const Widgets& widgets() const { return w_; }
    // The Form > Spouse menu item follows the coupling of the returns.
    std::function<void(bool)> enableSpouseMenu;

private:
    Widgets w_;
    ViewEdit* edit_;
    void writeCell(const std::string& title);
    void addPickerItem(QComboBox* picker, const std::string& name, const std::string& title);
    void addSpouse();
    void revertTaxpayer();
};

} // namespace t1app
