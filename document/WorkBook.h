// The document: the state of the open return file and the File commands
// (new, open, save, save as, save for ReFILE, carry forward), the question
// about unsaved changes, the window title and which forms may not be
// deleted. One instance, kept in thisWorkBook; the document that holds it
// also holds the session (the two returns and the on/off switches).
#pragma once

#include "document/Resources.h"
#include "forms/FormsState.h"
#include "model/Globals.h"
#include "model/Helpers.h"
#include "model/Listener.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace t1 {

class FormData;
class Taxpayer;

inline constexpr const char* kNewTaxFileName = "newtaxfile.X24";

class WorkBook : public ModelListener {
public:
    WorkBook();
    ~WorkBook();
    WorkBook(const WorkBook&) = delete;
    WorkBook& operator=(const WorkBook&) = delete;

    // The provinces of residence chosen since the last clearing (the
    // model keeps them).
    VisitedProvince& visitedProvince = t1::visitedProvince;
    // The document's file: its full path once it has one, else "newtaxfile.X24".
    std::string fileName = kNewTaxFileName;
    bool saved = true;          // no unsaved change
    bool taxFileSaved = false;  // the document is named after a file
    bool ReFile = false;        // a save for ReFILE is under way
    // The marital code of the spouse's return read from a file: 10 x status
    // (1 married ... 6 single) plus 1 married or 2 common-law this year.
    int& maritalStatus = fileMaritalStatus;
    std::vector<std::string> nonDeleteForms;
    std::array<std::string, 10> GV;
    // The interview pages marked shown, per return, in the order they were
    // marked; the return file keeps them.
    std::array<std::vector<std::string>, 2> shownPages;
    // The file as the document last read or wrote it, and the lock that
    // tells a second window or program opening it.
    FileStamp fileStamp;
    FileLock fileLock;

    // --- start-up and names ---
    void Workbook_Open();
    void initNonDeleteForms();
    void changeFileName(const std::string& name);
    std::string windowTitle() const;           // "Vantorelle 2024 - <name>"
    // The two items of the navigator's taxpayer pop-up.
    std::array<std::string, 2> taxpayerTitles() const;
    bool deletable(std::string_view label) const;
    const std::string& getGV(int i) const;
    void setGV(int i, const std::string& text);
    void markPageShown(int ret, std::string_view page);
    bool pageShown(int ret, std::string_view page) const;

    // --- commands ---
    // YES to go on: nothing unsaved, or saved, or the user chose not to save.
    bool checkSaved();
    void newTaxFile();
    // File > Open: asks, shows the open panel, opens the chosen file;
    // answers whether a file was opened (not when cancelled or unreadable).
    bool openTaxFile();
    // Opens a return file into the model. A file that cannot be read leaves
    // the document as it was (message shown); answers whether it was read.
    bool openFile(const std::string& path);
    bool saveTaxFile();
    bool saveAsTaxFile();
    bool saveAsReFile();
    bool saveXMLFile();
    // Writes the return file at the path; a failure shows "Failed to save file."
    bool saveTaxFileLocal(const std::string& path);
    // File > Carry Forward: chooses last year's file and imports from it;
    // answers whether anything was carried forward.
    bool openCarryForward();
    bool carryForwardFromFile(const std::string& path);

    // --- what the model tells the document ---
    void returnChanged() override { saved = false; }
    void copyAdded(FormData& copy) override;
    void copyDeleting(FormData& copy) override;
};

// The interview's shown pages, when an interview is attached to the model:
// the pages of a return to keep in its file (in tree order), and a page read
// back from a file. Without them the document keeps its own list.
struct InterviewPageHooks {
    std::function<std::vector<std::string>(const Taxpayer& tp)> shownPages;
    std::function<void(Taxpayer& tp, const std::string& page)> pageRead;
};
InterviewPageHooks& interviewPageHooks();

// The document (one instance while the application runs).
extern WorkBook* thisWorkBook;

// A copy as one standalone XML document (UTF-8 text with its declaration),
// the form in which the ReFILE record keeps a deleted copy. The text never
// holds "|", so entries of a deleted-copy list split safely.
std::string copyAsXml(FormData* copy);

} // namespace t1
