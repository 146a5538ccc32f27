// The page labels of a form (tools/pages/labels/<FORM>.tsv) name fields the
// form declares: a renamed or removed field cannot leave a stale label.
#include "forms/stubs/StubForms.h"
#include "tests/support/ModelFixture.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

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

class Labels : public AppModel {};

TEST_F(Labels, EveryLabelNamesAFieldOfItsForm) {
    const fs::path dir = fs::path(T1_SOURCE_DIR) / "tools" / "pages" / "labels";
    ASSERT_TRUE(fs::is_directory(dir));
    // Forms built on first use get their fields as the user opens them.
    Taxpayer& tp = *taxpayerAt(0);
    for (int i = 0; i < tp.formList.iFormcount(); ++i)
        if (FormBase* d = tp.form(tp.formList.getForm(i)); d && d->internalField) tp.formList.setFormUsed(i, true);
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().extension() != ".tsv") continue;
        ++files;
        const std::string form = e.path().stem().string();
        FormBase* def = taxpayerAt(0)->form(form);
        ASSERT_NE(def, nullptr) << e.path().filename() << " names no form";
        FormData* copy = def->copy(0);
        if (!copy) continue;   // a form built on first use
        for (const std::string& name : labelled(e.path()))
            EXPECT_NE(copy->field(name), nullptr) << form << " has a label for " << name << ", which it does not declare";
    }
    EXPECT_GT(files, 0);
}

} // namespace
} // namespace t1::test
