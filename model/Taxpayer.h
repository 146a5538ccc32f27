// One return (the taxpayer's or the spouse's): the form registry, the form
// catalogue, the interview flags and the review and filing state.
#pragma once

#include "model/OrderedDict.h"
#include "model/Registry.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace t1 {

class FieldData;
class FormBase;
class FormData;
class Taxpayer;

// A yes/no answer of the interview, with the flags under it.
class InterviewFlags {
public:
    bool flag = false;
    std::string flagName;
    bool disabled = false;
    MutableOrderedDictionary<InterviewFlags*> children;

    InterviewFlags* addChild(const std::string& name);
private:
    std::vector<std::unique_ptr<InterviewFlags>> owned_;
};

// The interview pages of a return; filled by the interview.
class InterviewPages {
public:
    virtual ~InterviewPages() = default;
    // The form of the page the interview shows ("" when none).
    virtual std::string currentPageForm() const { return {}; }
};

struct FormItem {
    std::string formName;
    std::string formType;
    std::string formMulti;
    std::string formTitle;
    bool formUsed = false;
};

class formlist {
public:
    static constexpr int kMaxEntries = 400;
    Taxpayer* parent = nullptr;

    int iFormcount() const { return static_cast<int>(iFormList.size()); }
    // Reads the catalogue from its text ("\r\n" lines, up to the first empty line).
    void loadFormList(std::string_view text);
    // Reads the file; a missing file gives an empty catalogue.
    void loadFormListFile(const std::string& path);

    const std::string& getForm(int i) const { return iFormList.at(i).formName; }
    const std::string& getFormType(int i) const { return iFormList.at(i).formType; }
    const std::string& getMulti(int i) const { return iFormList.at(i).formMulti; }
    const std::string& getFormTitle(int i) const { return iFormList.at(i).formTitle; }
    bool getFormUsed(int i) const { return iFormList.at(i).formUsed; }
    int indexOf(std::string_view name) const;   // -1 when not in the catalogue
    void setFormUsed(int i, bool used);
    std::string forwardOne(std::string_view name) const;

private:
    // Changed only by loadFormList, which also empties the index below.
    std::vector<FormItem> iFormList;
    // Each name's first entry, made by the first lookup once the catalogue
    // is read (a model being built looks nothing up). It names the entries'
    // own texts: a copy of the catalogue makes its own.
    struct NameIndex {
        std::unordered_map<std::string_view, int> places;
        NameIndex() = default;
        NameIndex(const NameIndex&) {}
        NameIndex& operator=(const NameIndex&) {
            places.clear();
            return *this;
        }
    };
    mutable NameIndex index_;
};

class Taxpayer {
public:
    Taxpayer();
    ~Taxpayer();
    Taxpayer(const Taxpayer&) = delete;
    Taxpayer& operator=(const Taxpayer&) = delete;

    MutableOrderedDictionary<FormBase*> allForms;
    std::unique_ptr<InterviewFlags> interviewFlagsTree;
    std::unique_ptr<InterviewPages> interviewPages;
    formlist formList;
    bool returnReviewed = false;
    std::map<std::string, std::string> reviewedList;
    bool reviewDone = false;
    bool barcodeReviewDone = false;
    std::string NetfileXML;
    std::string ReFileXML;
    // The return lines as the CRA last received them (line code -> value as
    // sent), kept at each NETFILE or ReFILE confirmation; a ReFILE sends
    // only the lines that differ. None for a return filed before they were
    // kept.
    std::optional<std::map<std::string, std::string>> filedLines;

    // Builds the forms and reads the catalogue.
    void init_taxpayer(const Registry& reg, std::string_view catalogue);
    void init_forms(const Registry& reg);
    void add_form(std::unique_ptr<FormBase> def, const std::string& name);
    void add_calculation_fields();
    void init_field_values();
    void addForm(std::string_view name);
    InterviewFlags* interviewFlags(std::string_view name) const;
    void add_help();
    void add_field_help(std::string_view form, std::string_view field, std::string_view anchor);
    // The help anchor add_field_help gave a field of a form's first copy
    // (empty: none).
    std::string_view fieldHelp(const FieldData& f) const;
    void reset_netfileResults();

    FormBase* form(std::string_view name) const { return allForms.objectForKey(name); }
    int index() const;
    // The return counts as filed: a NETFILE reply, or the ID's ReFile set.
    bool isFiled() const;

private:
    std::vector<std::unique_ptr<FormBase>> owned_;
    // Help anchors (kept by internKey) by form and field name.
    std::map<std::pair<const FormBase*, const char*>, std::string_view> help_;
};

} // namespace t1
