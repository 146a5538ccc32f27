/*
 * Declares the line tables of a copy once per concrete class, reads fields of other forms for line
 * calculations, and keeps the lists that tie sub-form copies to their owning copy. add_fields
 * leads to buildTables, whose hooks append rows through putRow and ownTables; the getters read
 * them back through cell. The row counts live in each copy while the rows sit behind a shared
 * pointer, so the two must be set together.
 */
#include "model/FormDataSFD.h"

#include "model/FormBase.h"
#include "model/Context.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <algorithm>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace t1 {

namespace {

// Cells are returned by reference, so an absent one needs a string that outlives the call.
const std::string& none() {
    static const std::string empty;
    return empty;
}

// Writes at index count, not at the end of the vector, so an override that resets its count to 0
// overwrites rows from the top. Cells beyond those given keep their old text, and the list must
// hold at most N of them because col is not checked.
template <size_t N>
void putRow(std::vector<std::array<std::string, N>>& table, int& count, std::initializer_list<std::string_view> cells) {
    if (count < 0) count = 0;
    const size_t row = static_cast<size_t>(count);
    if (table.size() <= row) table.resize(row + 1);
    size_t col = 0;
    for (std::string_view c : cells) table[row][col++] = std::string(c);
    ++count;
}

// The row is checked against count and table size alike: count may have been reset below the rows
// stored, and it is a public member that can also exceed them.
template <size_t N>
const std::string& cell(const std::vector<std::array<std::string, N>>& table, int count, int row, int col) {
    if (row < 0 || row >= count || static_cast<size_t>(row) >= table.size() || col < 0 || col >= static_cast<int>(N))
        return none();
    return table[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

// A negative ret means the return being calculated, a negative copy the first one. Null has two
// meanings: with lazy true the form has internalField set and nothing is logged; with lazy false
// the return, form or copy was not found, which is logged.
FormData* addressed(std::string_view field, std::string_view form, int copy, int ret, bool& lazy) {
    lazy = false;
    Taxpayer* tp = taxpayerAt(ret < 0 ? calcReturnIndex() : ret);
    FormBase* d = tp ? tp->form(form) : nullptr;
    if (!d) {
        logLine("No form " + std::string(form) + " for field " + std::string(field));
        return nullptr;
    }
    if (d->internalField) {
        lazy = true;
        return nullptr;
    }
    FormData* c = d->copy(static_cast<size_t>(copy < 0 ? 0 : copy));
    if (!c) logLine("No copy " + std::to_string(copy) + " of form " + std::string(form));
    return c;
}

} // namespace

// ---------------------------------------------------------------- declaring the tables

void FormDataSFD::add_fields() {
    FormData::add_fields();
    buildTables();
}

// Must run on a completely constructed object: inside a base constructor, typeid(*this) and the
// virtual hooks would resolve to the base class.
void FormDataSFD::buildTables() {
    if (tablesBuilt_) return;
    tablesBuilt_ = true;
    // A class declares the same rows for every copy: they are declared and
    // sorted for its first copy of the run, and shared with the others.
    struct Made {
        std::shared_ptr<Tables> tables;
        int netfileCount = 0, saleCount = 0, purchaseCount = 0;
    };
    static std::unordered_map<std::type_index, Made> made;
    auto [it, added] = made.try_emplace(std::type_index(typeid(*this)));
    // References to unordered_map elements survive rehashing, so m stays valid even if a hook
    // leads to another class being added.
    Made& m = it->second;
    if (!added) {
        tables_ = m.tables;
        fieldCount = m.netfileCount;
        commoditySaleCount = m.saleCount;
        commodityPurchaseCount = m.purchaseCount;
        return;
    }
    add_netfile_fields();
    // With no rows high is -1 and nothing happens; with one row it is 0, which QuickSort takes as
    // the last row, also 0.
    QuickSort(0, fieldCount - 1);
    // The commodity tables are not sorted here and keep their order of declaration.
    add_commodity_sale_fields();
    add_commodity_purchase_fields();
    if (!tables_) tables_ = std::make_shared<Tables>();
    // The map now holds a reference too, so even the first copy clones the tables before a later
    // write.
    m = {tables_, fieldCount, commoditySaleCount, commodityPurchaseCount};
}

// Copy on write: a use count above 1 means that another copy or the map in buildTables holds these
// rows. Each write has to come through here, or it would change the rows of every copy of the
// class.
FormDataSFD::Tables& FormDataSFD::ownTables() {
    if (!tables_) tables_ = std::make_shared<Tables>();
    else if (tables_.use_count() > 1) tables_ = std::make_shared<Tables>(*tables_);
    return *tables_;
}

void FormDataSFD::add_netfile_field(std::string_view code, std::string_view format, std::string_view source,
                                    std::string_view mandatory, std::string_view message,
                                    std::string_view location) {
    putRow(ownTables().netfile, fieldCount, {code, format, source, mandatory, message, location});
}

void FormDataSFD::add_netfile_field(std::string_view code, std::string_view format, std::string_view source) {
    // The empty cells matter on a reused row, where putRow would otherwise leave the former mark,
    // message and location.
    putRow(ownTables().netfile, fieldCount, {code, format, source, {}, {}, {}});
}

void FormDataSFD::add_commodity_sale_field(std::string_view code, std::string_view format, std::string_view source) {
    putRow(ownTables().sale, commoditySaleCount, {code, format, source});
}

void FormDataSFD::add_commodity_purchase_field(std::string_view code, std::string_view format,
                                               std::string_view source) {
    putRow(ownTables().purchase, commodityPurchaseCount, {code, format, source});
}

namespace {
// Stands in while tables_ is null, so that both arms of ?: in the getters are lvalues and no
// vector is copied.
const FormDataSFD::Tables& noTables() {
    static const FormDataSFD::Tables none;
    return none;
}
} // namespace

const std::string& FormDataSFD::netfileCell(int row, int col) const {
    return cell(tables_ ? tables_->netfile : noTables().netfile, fieldCount, row, col);
}
const std::string& FormDataSFD::saleCell(int row, int col) const {
    return cell(tables_ ? tables_->sale : noTables().sale, commoditySaleCount, row, col);
}
const std::string& FormDataSFD::purchaseCell(int row, int col) const {
    return cell(tables_ ? tables_->purchase : noTables().purchase, commodityPurchaseCount, row, col);
}

// ---------------------------------------------------------------- sorting

void FormDataSFD::QuickSort(int low, int high) {
    const int rows = tables_ ? static_cast<int>(tables_->netfile.size()) : 0;
    // Rows stored past fieldCount are leftovers: with 8 stored and 5 in use, a high of 7 becomes
    // 4.
    const int last = std::min(fieldCount, rows) - 1;
    if (high == 0 || high > last) high = last;
    if (low < 0) low = 0;
    if (low >= high) return;
    // ownTables is called only once there is something to sort, so an empty request does not clone
    // shared tables.
    sortRows(ownTables().netfile, low, high);
}

// Hoare partitioning around the code of the middle row, recursively.
void FormDataSFD::sortRows(std::vector<NetfileRow>& rows, int low, int high) {
    // A copy, since the swaps move rows and a reference would end up naming another code.
    const std::string pivot = rows[static_cast<size_t>((low + high) / 2)][0];
    int i = low, j = high;
    // With "9971", "10100", "15000" the pivot is "10100": j steps back to 1, rows 0 and 1 swap,
    // and i = 1, j = 0 end the loop. Sorting rows 1 to 2 then gives "10100", "15000", "9971". Rows
    // with equal codes may change places.
    while (i <= j) {
        while (rows[static_cast<size_t>(i)][0] < pivot && i < high) ++i;
        while (pivot < rows[static_cast<size_t>(j)][0] && j > low) --j;
        // The test includes equality: when i and j meet on the pivot, both must still step past it
        // or the loop would not end.
        if (i <= j) {
            std::swap(rows[static_cast<size_t>(i)], rows[static_cast<size_t>(j)]);
            ++i;
            --j;
        }
    }
    if (low < j) sortRows(rows, low, j);
    if (i < high) sortRows(rows, i, high);
}

// ---------------------------------------------------------------- value readers

double FormDataSFD::getRoundValue(std::string_view field, std::string_view form, int copy, int ret) {
    bool lazy = false;
    FormData* c = addressed(field, form, copy, ret, lazy);
    if (!c) return 0;
    FieldData* f = c->field(field);
    if (!f) {
        MsgBox("Can't find field " + std::string(field) + " on form " + std::string(form));
        return 0;
    }
    return f->fieldRoundValue().num();
}

std::string FormDataSFD::getStringValue(std::string_view field, std::string_view form, int copy, int ret) {
    bool lazy = false;
    FormData* c = addressed(field, form, copy, ret, lazy);
    if (!c) return {};
    FieldData* f = c->field(field);
    return f ? f->fieldValue().str() : std::string();
}

double FormDataSFD::roundSumValue(std::string_view field, std::string_view form) const {
    FormBase* d = parent;
    if (!form.empty()) {
        Taxpayer* tp = owner();
        d = tp ? tp->form(form) : nullptr;
    }
    if (!d) return 0;
    double sum = 0;
    // Each copy is rounded before adding, so the sum can differ from the rounded exact total.
    // Copies without the field are skipped silently.
    for (FormData* c : d->formDatas)
        if (FieldData* f = c->field(field)) sum += f->fieldRoundValue().num();
    return sum;
}

// ---------------------------------------------------------------- sub-form collections

FormDataSup::SubFormList& FormDataSup::addSubFormList(const std::string& subForm) {
    if (SubFormList* l = subFormCol.objectForKey(subForm)) return *l;
    // subFormCol keeps the address of the list; a deque does not move its elements when it grows
    // at the end, as a vector would.
    lists_.emplace_back();
    subFormCol.setObject(&lists_.back(), subForm);
    return lists_.back();
}

void FormDataSup::attachSubFormCopy(const std::string& subForm, FormDataSub* c) {
    if (!c) return;
    SubFormList& l = addSubFormList(subForm);
    if (std::find(l.begin(), l.end(), c) == l.end()) l.push_back(c);
    // Set even when the copy was already listed, so attaching again repairs a lost back link.
    c->supFormData = this;
}

// Leaves supFormData of the copy as it was; an undeclared sub-form name changes nothing.
void FormDataSup::detachSubFormCopy(std::string_view subForm, const FormData* c) {
    if (SubFormList* l = subFormList(subForm)) l->erase(std::remove(l->begin(), l->end(), c), l->end());
}

// The lists hold plain pointers, so the copies are not destroyed, and their supFormData is not
// reset.
void FormDataSup::clearSubFormCopies() {
    for (SubFormList* l : subFormCol) l->clear();
}

bool FormDataSup::ownsSubFormCopy(std::string_view subForm, const FormData* c) const {
    const SubFormList* l = subFormList(subForm);
    return l && std::find(l->begin(), l->end(), c) != l->end();
}

} // namespace t1
