// The page labels of a form (<FORM>.tsv beside the form's source) name
// fields the form declares: a renamed or removed field cannot leave a stale
// label, and a label file cannot stray from its form.
#include "forms/stubs/StubForms.h"
#include "tests/support/ModelFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace t1::test {
namespace {

namespace fs = std::filesystem;

// The field names of a label file: the first column of each row that is
// not a comment, a block heading (@...), a layout directive (%...) or empty.
std::set<std::string> labelled(const fs::path& file) {
    std::set<std::string> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#' || line[0] == '@' || line[0] == '%') continue;
        out.insert(line.substr(0, line.find('\t')));
    }
    return out;
}

// The folder of each built form's source, from the header column of the
// form registry's table (a stub has none).
std::map<std::string, fs::path> formFolders(const fs::path& root) {
    std::map<std::string, fs::path> out;
    std::ifstream in(root / "tools" / "registry" / "forms.tsv");
    std::string line;
    std::vector<std::string> heading;
    const auto cells = [](const std::string& s) {
        std::vector<std::string> v;
        for (size_t a = 0;;) {
            const size_t b = s.find('\t', a);
            v.push_back(s.substr(a, b == std::string::npos ? b : b - a));
            if (b == std::string::npos) return v;
            a = b + 1;
        }
    };
    size_t name = 0, header = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto row = cells(line);
        if (heading.empty()) {
            heading = row;
            name = std::find(heading.begin(), heading.end(), "name") - heading.begin();
            header = std::find(heading.begin(), heading.end(), "header") - heading.begin();
            continue;
        }
        if (header < row.size() && !row[header].empty()) out[row[name]] = (root / row[header]).parent_path();
    }
    return out;
}

class Labels : public AppModel {};

TEST_F(Labels, EveryLabelNamesAFieldOfItsForm) {
    const fs::path root = T1_SOURCE_DIR;
    const auto folders = formFolders(root);
    ASSERT_FALSE(folders.empty());
    // Forms built on first use get their fields as the user opens them.
    Taxpayer& tp = *taxpayerAt(0);
    for (int i = 0; i < tp.formList.iFormcount(); ++i)
        if (FormBase* d = tp.form(tp.formList.getForm(i)); d && d->internalField) tp.formList.setFormUsed(i, true);
    int files = 0;
    std::set<std::string> seen;
    for (const auto& e : fs::recursive_directory_iterator(root / "forms")) {
        if (e.path().extension() != ".tsv") continue;
        ++files;
        const std::string form = e.path().stem().string();
        EXPECT_TRUE(seen.insert(form).second) << "a second label file for " << form << ": " << e.path();
        FormBase* def = taxpayerAt(0)->form(form);
        ASSERT_NE(def, nullptr) << e.path().filename() << " names no form";
        const auto folder = folders.find(form);
        ASSERT_NE(folder, folders.end()) << form << " has labels but no class of its own";
        EXPECT_EQ(fs::weakly_canonical(e.path().parent_path()), fs::weakly_canonical(folder->second))
            << e.path() << " is not beside its form's source";
        FormData* copy = def->copy(0);
        if (!copy) continue;   // a form built on first use
        for (const std::string& name : labelled(e.path()))
            EXPECT_NE(copy->field(name), nullptr) << form << " has a label for " << name << ", which it does not declare";
    }
    EXPECT_GT(files, 0);
}

} // namespace
} // namespace t1::test
