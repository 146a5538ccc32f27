/*
 * Keeps the state of the open return file in step with the model and carries out the File commands
 * on it. The object listens to the model, so a reported change clears saved, and checkSaved tests
 * that flag before New or Open replaces the return. Those two clear the model inside a batch and
 * set saved only after their work is done. A save goes straight to saveTaxFileLocal when the
 * document already has a file; otherwise saveXMLFile settles the path first and renames the
 * document only after the write succeeds.
 */
#include "document/WorkBook.h"

#include "document/CarryForward.h"
#include "document/ClearModel.h"
#include "document/Product.h"
#include "document/ReFile.h"
#include "document/ReturnFile.h"
#include "document/Resources.h"
#include "document/SubForms.h"
#include "forms/FormsState.h"
#include "model/Accessors.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cctype>

namespace t1 {

// Writes to session() at once, so the document's own session has to be installed before a WorkBook
// is made.
WorkBook::WorkBook() {
    setModelListener(this);
    session().taxpayerNumber = 1;
    session().currTaxpayer = 0;
    inBatch = false;
    maritalStatus = 0;
    saved = true;
    initNonDeleteForms();
    clearSubFormLinks();
}

// The sub-form links live as long as the document's model.
WorkBook::~WorkBook() {
    // A listener installed later by someone else is left in place; only this object's own
    // registration is withdrawn, before the object goes.
    if (&modelListener() == this) setModelListener(nullptr);
    clearSubFormLinks();
}

void WorkBook::copyAdded(FormData& copy) { markAddedForReFile(copy); }
void WorkBook::copyDeleting(FormData& copy) { recordDeletedCopy(copy); }

void WorkBook::Workbook_Open() {
    FlagScope batch(inBatch, true);
    initNonDeleteForms();
    changeFileName(kNewTaxFileName);
}

void WorkBook::initNonDeleteForms() {
    nonDeleteForms = {"ID", "T1", "T1WS", "S2", "S3 (1)", "S5", "S6", "S7", "S8", "S9", "S11", "S12 (1)", "S13", "S15"};
}

void WorkBook::changeFileName(const std::string& name) {
    // Leaves taxFileSaved alone: a caller that changes whether the name is a real path has to set
    // that flag too.
    fileName = name;
    platform::formView().refresh();
}

std::string WorkBook::windowTitle() const {
    return std::string(kApplicationName) + " " + std::to_string(currTaxYear) + " - " + fileName;
}

std::array<std::string, 2> WorkBook::taxpayerTitles() const {
    auto name = [](int r) {
        const std::string first = getFieldValue("first_name", "ID", 0, r).str();
        const std::string last = getFieldValue("last_name", "ID", 0, r).str();
        // With one name missing the plain join avoids a stray space: "Ann" and "" give "Ann", not
        // "Ann ".
        std::string n = first.empty() || last.empty() ? first + last : first + " " + last;
        // Also true for an empty string, so missing and all-space names both come back empty and
        // get the fallback titles below.
        bool blank = std::all_of(n.begin(), n.end(), [](unsigned char c) { return std::isspace(c); });
        return blank ? std::string() : n;
    };
    std::array<std::string, 2> t;
    t[0] = name(0);
    if (t[0].empty()) t[0] = "Taxpayer 1";
    t[1] = session().taxpayerNumber == 2 ? name(1) : std::string();
    if (t[1].empty()) t[1] = session().taxpayerNumber == 2 ? "Taxpayer 2" : "Add spouse return";
    return t;
}

// The order of the tests matters, as a later one overrides an earlier. With currProvince "ON",
// "ON428" is refused; "ON-WSA (2)" is refused by the first test and allowed again by the second; a
// label in nonDeleteForms is refused whatever came before.
bool WorkBook::deletable(std::string_view label) const {
    bool ok = true;
    if (label.size() >= 2 && label.substr(0, 2) == currProvince && label != "ABIL" && label != "ON-WSA") ok = false;
    if (label.size() > 6 && label.substr(0, 6) == "ON-WSA") ok = true;
    if (std::find(nonDeleteForms.begin(), nonDeleteForms.end(), label) != nonDeleteForms.end()) ok = false;
    return ok;
}

// An index outside 0 to 9 gives a reference to a static empty string, so the reference stays
// valid.
const std::string& WorkBook::getGV(int i) const {
    static const std::string none;
    return i >= 0 && i < 10 ? GV[static_cast<size_t>(i)] : none;
}

void WorkBook::setGV(int i, const std::string& text) {
    if (i >= 0 && i < 10) GV[static_cast<size_t>(i)] = text;
}

InterviewPageHooks& interviewPageHooks() {
    static InterviewPageHooks h;
    return h;
}

void WorkBook::markPageShown(int ret, std::string_view page) {
    if (ret < 0 || ret > 1 || page.empty()) return;
    // With the hook attached the document's own list is not written. pageShown tests the other
    // hook, so the two should be attached together, or a page marked here is looked for elsewhere.
    if (auto& read = interviewPageHooks().pageRead) {
        if (Taxpayer* tp = taxpayerAt(ret)) read(*tp, std::string(page));
        return;
    }
    auto& pages = shownPages[static_cast<size_t>(ret)];
    if (std::find(pages.begin(), pages.end(), page) == pages.end()) pages.emplace_back(page);
}

bool WorkBook::pageShown(int ret, std::string_view page) const {
    if (ret < 0 || ret > 1) return false;
    if (auto& shown = interviewPageHooks().shownPages) {
        const Taxpayer* tp = taxpayerAt(ret);
        if (!tp) return false;
        // Held in a local because the hook returns a new vector on each call; begin and end must
        // come from the same one.
        const auto pages = shown(*tp);
        return std::find(pages.begin(), pages.end(), page) != pages.end();
    }
    const auto& pages = shownPages[static_cast<size_t>(ret)];
    return std::find(pages.begin(), pages.end(), page) != pages.end();
}

// ---------------------------------------------------------------- commands

bool WorkBook::checkSaved() {
    if (saved) return true;
    std::string msg = "Do you want to save the changes you made to " + fileName + "?";
    if (fileName == kNewTaxFileName) msg += "\n\n(You will need the .X24 file to review the tax return.)";
    // 1 saves, 0 goes on without saving, and any other answer stops the command.
    switch (getMsgBox1(msg)) {
    case 1:
        saveTaxFile();
        // The flag decides, so a save cancelled at its panel leaves saved false and the calling
        // command stops.
        return saved;
    case 0:
        saved = true;
        return true;
    default:
        return false;
    }
}

void WorkBook::newTaxFile() {
    if (!checkSaved()) return;
    {
        FlagScope batch(inBatch, true);
        clearDocumentModel();
        changeFileName(kNewTaxFileName);
        taxFileSaved = false;
        // The stamp and the lock belong to the file just left, so they go together with its name.
        fileStamp = {};
        fileLock.release();
        session().taxpayerNumber = 1;
        session().currTaxpayer = 0;
        maritalStatus = 0;
        platform::screen().moveTo("ID", 0, 1);
        markPageShown(0, "I1mn2");
        markPageShown(0, "I2mn1");
        for (int r = 0; r < 2; ++r)
            if (Taxpayer* tp = taxpayerAt(r)) tp->reset_netfileResults();
        platform::navigator().generateFormList();
        platform::interviewView().refresh();
        platform::formView().refresh();
    }
    // Set last, because changes made to the model above may have cleared it through returnChanged.
    saved = true;
}

bool WorkBook::openTaxFile() {
    if (!checkSaved()) return false;
    auto path = platform::panels().openPanel("Open", startingDirectory(), {"X24"});
    if (!path || path->empty()) return false;
    rememberFolderOf(*path);
    return openFile(*path);
}

// Asks nothing about unsaved changes; openTaxFile does that first, and any other caller must do so
// itself.
bool WorkBook::openFile(const std::string& path) {
    // The file is read and checked before the model is touched: a file that
    // cannot be read leaves the open document as it was.
    ReturnDocument file = readReturnDocument(path);
    if (!file.doc) return false;
    // Copied out now, since file is moved into applyReturnDocument below and must not be read
    // after that.
    const FileStamp stamp = file.stamp;
    // From here the model is replaced; until the file is in, the document
    // is named after no file, so no later Save can write a half-read return
    // over the previous file.
    changeFileName(kNewTaxFileName);
    taxFileSaved = false;
    fileStamp = {};
    std::string notRead;
    {
        FlagScope batch(inBatch, true);
        clearDocumentModel();
        notRead = applyReturnDocument(std::move(file));
        markPageShown(0, "I1mn2");
        markPageShown(0, "I2mn1");
        std::string prov = getFieldValue("dec31_province", "ID", 0, 0).str();
        if (!prov.empty()) visitedProvince.addProv(prov);
    }
    changeFileName(path);
    taxFileSaved = true;
    saved = true;
    fileStamp = stamp;
    // A false answer does not undo the opening; the return is already in, and the user is only
    // warned.
    const bool alone = fileLock.take(path);
    // What the file held that was not used, told once the return is in.
    if (!notRead.empty()) {
        logLine("Return file " + path + ": parts not read");
        MsgBox(notRead);
    }
    if (!alone) {
        logLine("Return file " + path + " is open elsewhere too");
        MsgBox(path + " is open in another window or program too. Changes saved in one would replace the "
                      "other's: before replacing the file, a save asks.");
    }
    return true;
}

bool WorkBook::saveTaxFile() {
    // fileName is a path that can be written to only when taxFileSaved is true; otherwise a panel
    // has to ask for one.
    if (taxFileSaved) return saveTaxFileLocal(fileName);
    return saveAsTaxFile();
}

bool WorkBook::saveAsTaxFile() {
    // Set afresh each time, because the flag stays true after a save for ReFILE is cancelled at
    // the panel.
    ReFile = false;
    return saveXMLFile();
}

bool WorkBook::saveAsReFile() {
    ReFile = true;
    return saveXMLFile();
}

bool WorkBook::saveXMLFile() {
    std::string proposed = lastComponent(fileName);
    if (ReFile) {
        // Smith.X24 is proposed as Smith-R.X24.
        size_t firstDot = proposed.find('.');
        // With several dots the text between the first and the last is dropped: "Smith.v2.X24"
        // becomes "Smith-R.X24".
        size_t lastDot = proposed.rfind('.');
        if (firstDot != std::string::npos)
            proposed = proposed.substr(0, firstDot) + "-R" + proposed.substr(lastDot);
        else
            proposed += "-R";
    }
    // The amended return's file is proposed beside the return's own.
    const std::string folder = ReFile && taxFileSaved ? folderOf(fileName) : std::string();
    auto path = platform::panels().savePanel("Save", folder.empty() ? homeFolder() : folder, proposed, {"X24"});
    if (!path || path->empty()) return false;
    path = savedName(*path, "X24");
    if (!path) return false;
    rememberFolderOf(*path);
    // A save for ReFILE writes each return marked ready, its change record
    // started afresh.
    struct Marks {
        std::string ready, record;
    };
    // One entry per return, in return order, so the index leads back to its return. It stays empty
    // for an ordinary save, and the restoring loop then does nothing.
    std::vector<Marks> before;
    // Noted before the marks are written, since writing fields can itself clear saved.
    const bool wasSaved = saved;
    if (ReFile) {
        ReFile = false;
        for (int r = 0; r < session().taxpayerNumber; ++r) {
            Taxpayer* tp = taxpayerAt(r);
            before.push_back({getFieldValue("ReFile", "ID", 0, r).str(), tp ? tp->ReFileXML : std::string()});
            setFieldValue("Ready", "ReFile", "ID", 0, r);
            if (tp) tp->ReFileXML.clear();
        }
    }
    // The document takes the new name only once the file is written: a save
    // that failed (its message shown) leaves the title, Save and the Quit
    // question on the file that was open, and the returns as they were.
    if (!saveTaxFileLocal(*path)) {
        for (size_t r = 0; r < before.size(); ++r) {
            const int ret = static_cast<int>(r);
            setFieldValue(before[r].ready, "ReFile", "ID", 0, ret);
            if (Taxpayer* tp = taxpayerAt(ret)) tp->ReFileXML = before[r].record;
        }
        // Comes after the fields are put back, because putting them back can count as a change
        // too.
        saved = wasSaved;
        return false;
    }
    changeFileName(*path);
    taxFileSaved = true;
    return true;
}

bool WorkBook::saveTaxFileLocal(const std::string& path) { return writeXML(path); }

bool WorkBook::openCarryForward() {
    // The panel is given last year's extension, X23, where Open and the saves use X24.
    auto path = platform::panels().openPanel("Carry Forward", startingDirectory(), {"X23"});
    if (!path || path->empty()) return false;
    rememberFolderOf(*path);
    return carryForwardFromFile(*path);
}

bool WorkBook::carryForwardFromFile(const std::string& path) { return carryForwardFrom(path); }

} // namespace t1
