#include "document/FormValues.h"

#include "document/ReFile.h"
#include "document/Resources.h"
#include "document/WorkBook.h"
#include "model/Accessors.h"
#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "model/Trim.h"
#include "platform/Platform.h"

#include <algorithm>

namespace t1 {

namespace {

std::vector<std::string> splitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t e = text.find("\r\n", pos);
        if (e == std::string::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, e - pos));
        pos = e + 2;
    }
    return lines;
}

enum class LineKind { Blank, Comment, Header, Field };
LineKind kindOf(const std::string& line) {
    if (trim(line).empty()) return LineKind::Blank;
    if (line[0] == '#') return LineKind::Comment;
    if (line[0] == '[') return LineKind::Header;
    return LineKind::Field;
}
std::string headerName(const std::string& line) { return line.size() >= 2 ? line.substr(1, line.size() - 2) : std::string(); }
std::string fieldName(const std::string& line) { return trim(line.substr(0, line.find('='))); }

FormData* copyOf(const std::string& form, int copy) {
    Taxpayer* tp = currentReturn();
    FormBase* d = tp ? tp->form(form) : nullptr;
    return d ? d->copy(static_cast<size_t>(std::max(0, copy))) : nullptr;
}

std::string valueOf(const FormData& c, const std::string& name) {
    const FieldData* f = c.field(name);
    if (!f || isAccessCode(*f)) return {};
    return f->dispValue;
}

} // namespace

const std::vector<std::string>& exportableForms() {
    static const std::vector<std::string> forms = {"S3A",   "T776",  "T1163", "T1164", "T1273",
                                                   "T1274", "T2042", "T2121", "T2125"};
    return forms;
}

bool readFormTemplate(const std::string& form, std::string& text) {
    auto t = readWholeFile(helpDirectory() + form + ".kvs");
    if (!t) return false;
    text = *t;
    return true;
}

std::string exportText(const FormData& copy, const std::string& templateText) {
    std::string out;
    int k = -1;
    for (const std::string& line : splitCrLf(templateText)) {
        switch (kindOf(line)) {
        case LineKind::Blank:
        case LineKind::Comment: out += line; break;
        case LineKind::Header:
            ++k;
            out += line;
            break;
        case LineKind::Field:
            out += line;
            if (k == 0) {
                out += valueOf(copy, fieldName(line));
            } else if (k >= 1 && k <= 3) {
                if (const FormData* child = copy.childForms[k - 1]) out += valueOf(*child, fieldName(line));
            }
            break;
        }
        out += "\r\n";
    }
    return out;
}

bool exportForm(const std::string& form, int copyIndex) {
    const auto& forms = exportableForms();
    if (std::find(forms.begin(), forms.end(), form) == forms.end()) {
        MsgBox("Please first go to the form to be exported.\n\nOnly following forms can be exported:\n\nS3A, T776, "
               "T1163, T1164, T1273, T1274, T2042, T2121, and T2125.");
        return false;
    }
    FormData* copy = copyOf(form, copyIndex);
    std::string templ;
    if (!copy || !readFormTemplate(form, templ)) {
        logLine("No export template for " + form);
        MsgBox("The export template of " + form + " cannot be read.");
        return false;
    }
    auto path = platform::panels().savePanel("Export", homeFolder(), "", {"IO4"});
    if (!path || path->empty()) return false;
    path = savedName(*path, "IO4");
    if (!path) return false;
    std::string refusal;
    if (!writeFileAtomically(*path, exportText(*copy, templ), &refusal)) {
        MsgBox(failedToSave(refusal));
        return false;
    }
    return true;
}

void importForm(const std::string& form, int copy) {
    auto path = platform::panels().openPanel("Import", startingDirectory(), {"IO4"});
    if (!path || path->empty()) return;
    rememberFolderOf(*path);
    if (loadImportFile(*path, form, copy) != -1) {
        platform::interviewView().refresh();
        platform::formView().refresh();
    }
}

int loadImportFile(const std::string& path, const std::string& form, int copyAt) {
    FlagScope importingNow(importing, true);
    auto text = readWholeFile(path);
    if (!text) {
        MsgBox("Failed to read " + path);
        return -1;
    }
    FormData* copy = copyOf(form, copyAt);
    if (!copy) return -1;
    const int copyIndex = std::max(0, copyAt);
    Taxpayer* tp = currentReturn();

    int k = -1;
    std::string section;
    for (const std::string& line : splitCrLf(*text)) {
        LineKind kind = kindOf(line);
        if (kind == LineKind::Blank || kind == LineKind::Comment) continue;
        if (kind == LineKind::Header) {
            ++k;
            if (k == 0) {
                std::string named = headerName(line);
                if (named != form) {
                    MsgBox("Form mismatch.\n\nFirst go to the form to be imported. Add a new " + named + " if needed.");
                    return -1;
                }
            } else {
                section = headerName(line);
            }
            continue;
        }
        if (k < 0 || k > 3) continue;   // outside the format
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string name = fieldName(line);
        // The value: after the "=" up to a further "=", less the one
        // character the template puts after the "=".
        size_t end = line.find('=', eq + 1);
        std::string value = line.substr(eq + 1, end == std::string::npos ? std::string::npos : end - eq - 1);
        if (!value.empty()) value.erase(0, 1);

        FormData* target = copy;
        std::string targetForm = form;
        int targetIndex = copyIndex;
        if (k == 0) {
            importField = name;
            if (!copy->field(name)) {
                MsgBox("Can't find field " + name + ".");
                continue;
            }
        } else {
            FormData* child = copy->childForms[k - 1];
            if (!child) continue;
            targetIndex = child->copyIndex();
            targetForm = section;
            importField = section + " : " + name;
            FormBase* cd = tp ? tp->form(section) : nullptr;
            target = cd ? cd->copy(static_cast<size_t>(std::max(0, targetIndex))) : nullptr;
            if (!target || !target->field(name)) {
                MsgBox("Can't find field " + section + " : " + name + ".");
                continue;
            }
        }
        FieldData* f = target->field(name);
        if (isAccessCode(*f)) continue;
        if (!value.empty() && !validateEntry(*f, value)) continue;
        setFieldValue(value, name, targetForm, targetIndex);
        target->Form_Change(*f);
    }
    importField.clear();
    platform::chart().redraw();
    if (thisWorkBook) thisWorkBook->saved = false;
    if (!getFieldValue("returnNetfiled", "ID").str().empty()) setFieldValue(todayText(), "returnAmended", "ID");
    return 0;
}

} // namespace t1
