// What a user reads on an interview page must not be a flag or field name.
// Shared by the core tests of the page files and the offscreen walk.
#pragma once

#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Taxpayer.h"

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace t1::test {

// Every flag name of the return and every field name of its forms.
inline std::set<std::string> flagAndFieldNames(const Taxpayer& tp) {
    std::set<std::string> names;
    std::function<void(InterviewFlags*)> flags = [&](InterviewFlags* f) {
        for (InterviewFlags* c : f->children) {
            names.insert(c->flagName);
            flags(c);
        }
    };
    flags(tp.interviewFlagsTree.get());
    for (FormBase* form : tp.allForms)
        if (FormData* c = form->copy(0))
            for (FieldData* f : c->fieldDatas) names.insert(f->fieldName);
    return names;
}

// The words of a text that name a flag or a field and are spelt like an
// identifier (an underscore, camelCase, letters run into digits); plain
// words that happen to name a flag ("Rental", "RRSP") are the page's words.
inline std::vector<std::string> rawNames(const std::string& text, const std::set<std::string>& names) {
    static const std::regex word("[A-Za-z0-9_()-]+");
    static const std::regex identifier(".*(_|[a-z][A-Z]|[a-z][0-9]|[0-9][a-z]).*");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
        const std::string w = (*it)[0];
        if (names.count(w) && std::regex_match(w, identifier)) out.push_back(w);
    }
    return out;
}

} // namespace t1::test
