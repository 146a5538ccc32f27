// Copies that carry filing line tables (the rows the CRA receives by line
// code), and the sub-form / owning-form copies built on them.
//
// An owning copy class overrides add_netfile_fields (and, for the farm
// statements, add_commodity_sale_fields / add_commodity_purchase_fields):
//
//   void add_netfile_fields() override {
//       fieldCount = 0;
//       add_netfile_field("9971", "$", "(line9971)");
//       add_netfile_field("10100", "$/C", "$line10100");
//   }
//
// The tables are declared once, when the copy is built: FormDataSFD's
// add_fields runs the hooks and sorts the filing line table by code. A copy
// class that overrides add_fields must call its base class's add_fields
// (FormDataSFD::add_fields or the class between), not FormData::add_fields.
#pragma once

#include "model/FormData.h"
#include "model/OrderedDict.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace t1 {

// One row of the filing line table: CRA line code, format code ("$", "$/C",
// "N", "M", "A"), source expression, then the mandatory mark, message and
// location (kept with the row; nothing reads them).
using NetfileRow = std::array<std::string, 6>;
// One row of a commodity table: code (or its source), format code, amount source.
using CommodityRow = std::array<std::string, 3>;

class FormDataSFD : public FormData {
public:
    int fieldCount = 0;               // rows in use in the filing line table
    int commoditySaleCount = 0;
    int commodityPurchaseCount = 0;

    // FormData::add_fields, then the tables (once per copy).
    void add_fields() override;

    // --- declaration hooks (defaults declare nothing); each override sets
    // its count to 0 first, then appends its rows in its fixed order ---
    virtual void add_netfile_fields() {}
    virtual void add_commodity_sale_fields() {}
    virtual void add_commodity_purchase_fields() {}

    // Replaces the cells of row `fieldCount` and counts it.
    void add_netfile_field(std::string_view code, std::string_view format, std::string_view source,
                           std::string_view mandatory, std::string_view message, std::string_view location);
    void add_netfile_field(std::string_view code, std::string_view format, std::string_view source);
    void add_commodity_sale_field(std::string_view code, std::string_view format, std::string_view source);
    void add_commodity_purchase_field(std::string_view code, std::string_view format, std::string_view source);

    // --- getters: a row at or after the count reads as empty texts ---
    const std::string& getNetfileFieldName(int row) const { return netfileCell(row, 0); }
    const std::string& getNetfileFieldType(int row) const { return netfileCell(row, 1); }
    const std::string& getNetfileFieldValueType(int row) const { return netfileCell(row, 2); }
    const std::string& netfileCell(int row, int col) const;
    const std::string& getCommoditySaleFieldName(int row) const { return saleCell(row, 0); }
    const std::string& getCommoditySaleFieldType(int row) const { return saleCell(row, 1); }
    const std::string& getCommoditySaleFieldValueType(int row) const { return saleCell(row, 2); }
    const std::string& getCommodityPurchaseFieldName(int row) const { return purchaseCell(row, 0); }
    const std::string& getCommodityPurchaseFieldType(int row) const { return purchaseCell(row, 1); }
    const std::string& getCommodityPurchaseFieldValueType(int row) const { return purchaseCell(row, 2); }

    // Sorts rows low to high of the filing line table by their code (plain
    // text order, so "10100" sorts before "9971"); the six cells of a row
    // move together. A high row of 0 stands for the last declared row, and
    // rows past the declared ones are never sorted in.
    void QuickSort(int low, int high);

    // --- value readers for line methods ---
    // The rounded value of a field of a copy (copy 0, current return by
    // default). 0 for a form built on first use that is not built yet; a
    // copy without the field tells the user "Can't find field %@ on form %@"
    // and answers 0. An unknown form or copy answers 0 (logged).
    static double getRoundValue(std::string_view field, std::string_view form, int copy = 0, int ret = -1);
    // The field's value as text; "" for an unbuilt form or a missing field.
    static std::string getStringValue(std::string_view field, std::string_view form, int copy = 0, int ret = -1);
    // The sum of the field's rounded value over every copy of the form (this
    // copy's own form when none is named) in the return that owns this copy.
    double roundSumValue(std::string_view field, std::string_view form = {}) const;

    // Runs the declaration hooks and the sort once (add_fields does it).
    void buildTables();

    // The rows an owner may declare are not bounded: the tables grow. (The
    // largest owner, the schedule line map, declares 698 rows.)
    struct Tables {
        std::vector<NetfileRow> netfile;
        std::vector<CommodityRow> sale, purchase;
    };

private:
    const std::string& saleCell(int row, int col) const;
    const std::string& purchaseCell(int row, int col) const;
    void sortRows(std::vector<NetfileRow>& rows, int low, int high);
    // The tables to write into: the copy's own (made from the shared ones
    // first, when it shares them).
    Tables& ownTables();
    // Every copy of a class shares the tables its first copy declared,
    // until one of them declares or sorts rows of its own.
    std::shared_ptr<Tables> tables_;
    bool tablesBuilt_ = false;
};

// A copy of a form whose copies belong to a copy of another form.
class FormDataSub : public FormDataSFD {
public:
    FormData* supFormData = nullptr;       // the owning copy; null until linked
    std::string supFormDataNameLoading;    // as read from a return file, until linked
    int supFormDataIndexLoading = -1;
};

// A copy that owns sub-form copies: one list per sub-form name, in the
// order the owner's add_fields declares them (the navigator lists them so).
class FormDataSup : public FormDataSub {
public:
    using SubFormList = std::vector<FormData*>;
    MutableOrderedDictionary<SubFormList*> subFormCol;

    // Declares the (empty) list of a sub-form; a name declared twice keeps
    // its first list.
    SubFormList& addSubFormList(const std::string& subForm);
    SubFormList* subFormList(std::string_view subForm) const { return subFormCol.objectForKey(subForm); }
    // Links a sub-form copy to this copy (both ways); declares the list when
    // needed. A copy already listed is not listed twice.
    void attachSubFormCopy(const std::string& subForm, FormDataSub* c);
    // Takes the copy (the same object) out of the sub-form's list.
    void detachSubFormCopy(std::string_view subForm, const FormData* c);
    // Empties every list (the names stay declared).
    void clearSubFormCopies();

    bool ownsSubFormCopy(std::string_view subForm, const FormData* c) const override;

private:
    std::deque<SubFormList> lists_;
};

} // namespace t1
