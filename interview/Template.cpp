#include "interview/Template.h"

#include "document/ChangeLog.h"
#include "interview/Callbacks.h"
#include "interview/PageTree.h"
#include "model/Accessors.h"
#include "model/Clearing.h"
#include "model/FormBase.h"
#include "model/Session.h"
#include "model/Taxpayer.h"
#include "model/Trim.h"
#include "platform/Platform.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace t1::interview {

namespace {

bool opens(std::string_view t) { return t.size() >= 6 && t.substr(0, 5) == "<span"; }
bool closes(std::string_view t) { return t.size() >= 7 && t.substr(0, 6) == "</span"; }

std::vector<std::string_view> crlfLines(std::string_view text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            out.push_back(text.substr(start));
            break;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

} // namespace

std::string expandTemplate(std::string_view text,
                           const std::function<bool(BlockMarker, const std::string&)>& keep) {
    std::string out;
    const auto lines = crlfLines(text);
    bool decision = false;   // an unmarked block takes the decision of the one before
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view t = trimView(lines[i]);
        if (!opens(t)) {
            out.append(lines[i]).append("\r\n");
            continue;
        }
        BlockMarker marker;
        bool marked = true;
        if (t.find("showfield") != std::string_view::npos) marker = BlockMarker::Field;
        else if (t.find("showfunction") != std::string_view::npos) marker = BlockMarker::Function;
        else if (t.find("showpagefunction") != std::string_view::npos) marker = BlockMarker::PageFunction;
        else marked = false;
        if (marked) {
            const size_t us = t.find('_');
            std::string arg;
            if (us != std::string_view::npos && t.size() >= us + 1 + 2) arg = std::string(t.substr(us + 1, t.size() - us - 1 - 2));
            decision = keep(marker, arg);
        }
        for (++i; i < lines.size(); ++i) {
            if (closes(trimView(lines[i]))) break;
            if (decision) out.append(lines[i]).append("\r\n");
        }
    }
    return out;
}

namespace {

// Written beside and renamed over, so the view never loads half a page.
bool writeWhole(const std::string& target, const std::string& text) {
    const std::string temp = target + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            platform::log("Interview: cannot write " + temp);
            return false;
        }
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        std::remove(temp.c_str());
        platform::log("Interview: cannot write " + target);
        return false;
    }
    return true;
}

} // namespace

bool writeStandInPage(const std::string& dir, const std::string& page) {
    PageTree* tree = currentTree();
    PageNode* node = tree ? tree->findPage2(page) : nullptr;
    const std::string title = htmlEscape(node ? node->title : page);
    const std::string text =
        "<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"><title>" + title +
        "</title><link rel=\"stylesheet\" href=\"interview.css\">\r\n"
        "<script>function registerEventHandler() {} function goBack() { history.back(); }</script></head>\r\n"
        "<body>\r\n<h2>" + title + " <span id=\"formAlias\"></span></h2>\r\n"
        "<p class=\"who\"><span id=\"couple\"></span></p>\r\n"
        "<p>The questions of this page are not written yet. Enter the amounts on the form beside it.</p>\r\n"
        "<p class=\"nav\"><img src=\"images/back.gif\" title=\"BACK\" alt=\"Back\"> "
        "<img src=\"images/jump.gif\" title=\"QUICK JUMP\" alt=\"Quick Jump\"> "
        "<img src=\"images/forward.gif\" title=\"FORWARD\" alt=\"Forward\"></p>\r\n</body></html>\r\n";
    return writeWhole(dir + page + ".htm", text);
}

bool genPage(const std::string& dir, const std::string& page, std::string* error) {
    const std::string templatePath = dir + "templat/" + page + ".htm";
    std::ifstream in(templatePath, std::ios::binary);
    std::ostringstream buf;
    if (in) buf << in.rdbuf();
    if (!in || in.bad()) {
        const std::string why = "The template of interview page " + page + " cannot be read.";
        platform::log(why + " (" + templatePath + ")");
        if (error) *error = why;
        return false;
    }

    // The copy of the page's form that the page is about.
    PageTree* tree = currentTree();
    PageNode* node = tree ? tree->findPage2(page) : nullptr;
    const int interviewIndex = std::max(0, interviewIndexes().interviewFormIndex);
    int index = platform::screen().copy;
    if (tree && tree->currPage && tree->currPage->fixFormIndex) index = interviewIndex;
    else if (node && !node->formName.empty() && node->formName != platform::screen().form) index = interviewIndex;
    FormData* copy = nullptr;
    std::string form;
    if (node && !node->formName.empty()) {
        form = node->formName;
        Taxpayer* tp = currentReturn();
        FormBase* d = tp ? tp->form(form) : nullptr;
        copy = d ? d->copy(static_cast<size_t>(index)) : nullptr;
    }

    const std::string text = expandTemplate(buf.str(), [&](BlockMarker m, const std::string& arg) {
        switch (m) {
        case BlockMarker::Field: {
            if (form.empty()) return false;
            const Value v = getFieldValue(arg, form, index);
            return v.isNumber() ? v.num() != 0 : !v.str().empty();
        }
        case BlockMarker::Function: return predicate(arg, copy);
        case BlockMarker::PageFunction: return predicate(arg, nullptr);
        }
        return false;
    });

    if (!writeWhole(dir + page + ".htm", text)) {
        if (error) *error = "The interview page " + page + " cannot be written.";
        return false;
    }
    return true;
}

} // namespace t1::interview
