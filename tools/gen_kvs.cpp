// Writes the form-value templates (config/HelpFiles/<form>.kvs) of the nine
// statement forms from the forms themselves: a section per form and child
// slot, listing the fields a user enters (neither calculated nor preset), in
// declaration order. Run it again when a statement form gains fields:
//   gen_kvs <config/HelpFiles folder>
#include "document/Session.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "forms/Registry.h"
#include "model/Session.h"
#include "model/Taxpayer.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Statement {
    const char* form;
    const char* title;
    std::vector<const char*> children;   // child forms by slot, "" for an unused slot
};

const Statement kStatements[] = {
    {"S3A", "Mutual funds and stocks transactions", {}},
    {"T776", "Statement of real estate rentals", {"T1139", "T1175", "MOTOR"}},
    {"T1163", "AgriStability and AgriInvest programs, farming activity", {"T1139", "T1175"}},
    {"T1164", "Additional AgriStability and AgriInvest programs, farming activity", {"T1139", "T1175"}},
    {"T1273", "Harmonized AgriStability and AgriInvest programs, farming activity", {"T1139", "T1175"}},
    {"T1274", "Additional harmonized AgriStability and AgriInvest programs, farming activity", {}},
    {"T2042", "Statement of farming activities", {"T1139", "T1175", "MOTOR"}},
    {"T2121", "Statement of fishing activities", {"T1139", "T1175", "MOTOR"}},
    {"T2125", "Statement of business or professional activities", {"T1139", "T1175", "MOTOR"}},
};

// Slots the statement does not use get a header without fields.
bool slotUsed(const Statement& s, const std::string& child) {
    std::string f = s.form;
    if (child == "T1175") return f == "T1163" || f == "T1164" || f == "T1273";
    if (child == "T1139") return f == "T2042" || f == "T2121" || f == "T2125";
    if (child == "MOTOR") return f == "T776" || f == "T2042" || f == "T2125";
    return false;
}

bool entered(const t1::FieldData& f) {
    return f.valueType != 2 && !f.hasCalculation() && f.calculationLocal.srcField.empty();
}

void section(std::string& out, const std::string& name, const t1::FormData* c) {
    out += "[" + name + "]\r\n";
    if (!c) return;
    for (const t1::FieldData* f : c->fieldDatas)
        if (entered(*f)) out += f->fieldName + "= \r\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_kvs APP_DIRECTORY HELPFILES_FOLDER\n");
        return 2;
    }
    t1::myAppDirectory = argv[1];
    t1::init_define();
    t1::buildModel();
    t1::Taxpayer* tp = t1::taxpayerAt(0);
    for (const Statement& s : kStatements) {
        tp->addForm(s.form);
        t1::FormBase* d = tp->form(s.form);
        std::string out = "# " + std::string(s.title) + " (" + s.form +
                          "): the values exported and imported.\r\n# Sections: the form, then its child forms by "
                          "slot (T1139, T1175, MOTOR).\r\n";
        section(out, s.form, d ? d->copy(0) : nullptr);
        for (const char* child : s.children) {
            const t1::FormData* c = nullptr;
            if (slotUsed(s, child))
                if (auto* cd = dynamic_cast<t1::FormBaseChild*>(tp->form(child))) c = cd->add_hideFormData();
            section(out, child, c);
        }
        // Trailing sections without fields say nothing.
        while (true) {
            size_t last = out.rfind("\r\n[");
            if (last == std::string::npos) break;
            size_t close = out.find("]\r\n", last);
            if (close == std::string::npos || close + 3 != out.size()) break;
            out.erase(last + 2);
        }
        std::ofstream f(std::string(argv[2]) + "/" + s.form + ".kvs", std::ios::binary);
        f << out;
    }
    return 0;
}
