// Shared pieces of the document tests: a temporary folder, the help folder
// copied into it (the change-log page is written there), and small helpers
// to fill and read the model.
#pragma once

#include "document/Resources.h"
#include "document/SubForms.h"
#include "document/WorkBook.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "tests/support/ModelFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace t1::test {

inline std::filesystem::path sourceRoot() {
    return std::filesystem::path(T1_SOURCE_DIR);
}
inline std::filesystem::path fixture(const std::string& name) {
    return std::filesystem::path(T1_SOURCE_DIR) / "tests" / "document" / "fixtures" / name;
}

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "t1doc.XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
inline void spit(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Points the document at a copy of the application's help folder.
inline void useHelpFolderCopy(const TempDir& dir) {
    std::filesystem::path help = dir.path() / "HelpFiles";
    std::filesystem::copy(sourceRoot() / "config" / "HelpFiles", help,
                          std::filesystem::copy_options::recursive);
    setHelpDirectory(help.string() + "/");
}

// The model of the application with the document's resources in a
// temporary folder.
class DocumentTest : public AppModel {
protected:
    void SetUp() override {
        AppModel::SetUp();
        useHelpFolderCopy(tmp);
        if (thisWorkBook) thisWorkBook->Workbook_Open();
    }
    void TearDown() override {
        setHelpDirectory("");
        AppModel::TearDown();
    }
    FormData* copy(const std::string& form, int copy = 0, int ret = 0) {
        Taxpayer* t = taxpayerAt(ret);
        FormBase* d = t ? t->form(form) : nullptr;
        return d ? d->copy(static_cast<size_t>(copy)) : nullptr;
    }
    // Switches the form on, or adds a copy, in a return, as the navigator does.
    FormData* addCopy(const std::string& form, int ret = 0) {
        TaxpayerScope s(ret);
        Taxpayer* t = taxpayerAt(ret);
        t->addForm(form);
        return t->form(form)->formDatas.back();
    }
    void set(const std::string& form, const std::string& name, const std::string& text, int copyIndex = 0,
             int ret = 0) {
        FieldData* f = field(form, name, copyIndex, ret);
        ASSERT_NE(f, nullptr) << form << "." << name;
        TaxpayerScope s(ret);
        f->setFieldValue(text);
    }
    // Two farming statements (sales of 100 and 200) and a fuel charge chart
    // owned by the second.
    FormData* addFarmsWithChartOnSecond() {
        addCopy("T1164");
        addCopy("T1164");
        set("T1164", "commodity_sale_amount1", "100", 0);
        set("T1164", "commodity_sale_amount1", "200", 1);
        FormData* chart = addCopy("T2043CC");
        set("T2043CC", "province", "ON");
        setSupFormData(chart, copy("T1164", 1));
        return chart;
    }
    TempDir tmp;
};

// The entries of two snapshots that differ, for a readable failure.
inline std::string snapshotDiff(const std::map<std::string, std::string>& a,
                                const std::map<std::string, std::string>& b) {
    std::string out;
    for (auto& [k, v] : a) {
        auto it = b.find(k);
        if (it == b.end()) out += "  only before: " + k + "=" + v + "\n";
        else if (it->second != v) out += "  " + k + ": " + v + " -> " + it->second + "\n";
    }
    for (auto& [k, v] : b)
        if (!a.count(k)) out += "  only after: " + k + "=" + v + "\n";
    return out;
}

// Every entered value (calculated ones follow from them) of every copy of
// both returns, with the links between copies and the ReFILE record.
inline std::map<std::string, std::string> modelSnapshot() {
    std::map<std::string, std::string> snap;
    for (int r = 0; r < 2; ++r) {
        Taxpayer* tp = taxpayerAt(r);
        if (!tp) continue;
        tp->allForms.forEachKeyed([&](const std::string& name, FormBase* d) {
            for (size_t k = 0; k < d->formDatas.size(); ++k) {
                FormData* c = d->formDatas[k];
                std::string key = std::to_string(r) + "/" + name + "#" + std::to_string(k);
                // Numbers compared as numbers, texts as texts.
                for (FieldData* f : c->fieldDatas) {
                    if (f->value.empty()) continue;
                    if (!f->calculationLocal.srcField.empty() && !(f->spouse_field && session().taxpayerNumber == 1)) continue;
                    Value v = f->fieldValue();
                    if (!v.isText() && v.num() == 0) continue;   // a zero is no value
                    snap[key + "." + f->fieldName] = v.isText() ? v.str() : std::to_string(v.num());
                }
                if (c->spouseForm) snap[key + ":spouse"] = std::to_string(c->spouseForm->copyIndex());
                for (int s = 0; s < 3; ++s)
                    if (c->childForms[s]) snap[key + ":child" + std::to_string(s + 1)] = c->childForms[s]->formName();
                if (c->add4ReFile) snap[key + ":add4ReFile"] = "Y";
                if (!c->fields4ReFile.empty()) snap[key + ":fields4ReFile"] = c->fields4ReFile.text();
            }
            if (!d->delFormData4ReFile.empty()) snap[std::to_string(r) + "/" + name + ":del"] = d->delFormData4ReFile.text();
        });
    }
    return snap;
}

} // namespace t1::test
