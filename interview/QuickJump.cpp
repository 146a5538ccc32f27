#include "interview/QuickJump.h"

#include "forms/FormsState.h"
#include "interview/Callbacks.h"
#include "interview/Interview.h"
#include "interview/PageTree.h"
#include "model/Clearing.h"
#include "model/Messages.h"
#include "model/Session.h"
#include "platform/Platform.h"

namespace t1::interview {

namespace {

// The node at the same positions in the spouse's tree.
PageNode* twin(const PageNode* n) {
    PageTree* spouse = pageTree(1);
    if (!spouse || !n) return nullptr;
    std::vector<int> path;
    for (const PageNode* p = n; p && !p->isRoot(); p = p->parent) path.push_back(p->position());
    PageNode* m = spouse;
    for (auto it = path.rbegin(); it != path.rend() && m; ++it) m = m->childAt(static_cast<size_t>(*it));
    return m;
}

bool shown(const PageNode* n) {
    if (n->showed) return true;
    if (session().taxpayerNumber != 2) return false;
    const PageNode* t = twin(n);
    return t && t->showed;
}

// Pages of a provincial set other than the province of residence.
bool otherProvince(const PageNode* n) {
    const std::string& name = n->pageName;
    const bool provincial = (name.size() == 8 && name.rfind("I4mn4", 0) == 0) || name.rfind("I4mn5", 0) == 0;
    return provincial && name.substr(name.size() - 2) != currProvince;
}

void below(PageNode* n, JumpEntry& entry, int level) {
    if (level > 4) return;
    for (PageNode* c : n->children) {
        if (otherProvince(c)) {
            PageTree::clearShowed(c);
            continue;
        }
        if (shown(c)) {
            entry.children.push_back({c->pageName, c->title, c->noJump, {}});
            below(c, entry.children.back(), level + 1);
        } else {
            // A page not listed does not stop the walk of its children.
            below(c, entry, level + 1);
        }
    }
}

} // namespace

JumpEntry jumplist() {
    info("Generating Interview page list...");
    JumpEntry root;
    PageTree* t = pageTree(0);
    if (t) {
        for (size_t i = 1; i < t->children.count(); ++i) {
            PageNode* n = t->childAt(i);
            if (i > 2) {
                if (n->pageName.empty()) continue;
                if (otherProvince(n)) {
                    PageTree::clearShowed(n);
                    continue;
                }
                if (!shown(n)) continue;
            }
            root.children.push_back({n->pageName, n->title, n->noJump, {}});
            below(n, root.children.back(), 2);
        }
    }
    info("");
    return root;
}

namespace {
// The entry of a page and the positions leading to it.
JumpEntry* findEntry(JumpEntry& e, const std::string& page, std::vector<size_t>& path) {
    for (size_t i = 0; i < e.children.size(); ++i) {
        path.push_back(i);
        if (e.children[i].page == page) return &e.children[i];
        if (JumpEntry* f = findEntry(e.children[i], page, path)) return f;
        path.pop_back();
    }
    return nullptr;
}

std::optional<size_t> indexOfPage(const JumpEntry& e, const std::string& page) {
    for (size_t i = 0; i < e.children.size(); ++i)
        if (e.children[i].page == page) return i;
    return std::nullopt;
}
} // namespace

std::optional<JumpInsert> addPoint(JumpEntry& root, const std::string& page) {
    std::vector<size_t> path;
    if (page.empty() || findEntry(root, page, path)) return std::nullopt;
    PageTree* t = pageTree(0);
    PageNode* n = t ? t->findPage2(page) : nullptr;
    if (!n || !n->parent) return std::nullopt;
    PageNode* P = n->parent;
    const int i = n->position();
    // The entry of the nearest listed ancestor (a page not listed does not
    // hold its children's entries, as in the outline built afresh), or the
    // root entry.
    JumpInsert at;
    JumpEntry* parentEntry = nullptr;
    for (const PageNode* a = P; a && !a->isRoot() && !parentEntry; a = a->parent) {
        at.parentPath.clear();
        parentEntry = findEntry(root, a->pageName, at.parentPath);
    }
    if (!parentEntry) at.parentPath.clear();
    JumpEntry& list = parentEntry ? *parentEntry : root;
    const JumpEntry made{n->pageName, n->title, n->noJump, {}};
    auto insertAt = [&](size_t index) {
        list.children.insert(list.children.begin() + static_cast<std::ptrdiff_t>(index), made);
        at.index = index;
        return at;
    };
    for (int j = i - 1; j >= 0; --j) {
        const PageNode* s = P->childAt(static_cast<size_t>(j));
        if (s && shown(s)) {
            if (auto k = indexOfPage(list, s->pageName)) return insertAt(*k + 1);
            break;
        }
    }
    for (size_t j = static_cast<size_t>(i) + 1; j < P->children.count(); ++j) {
        const PageNode* s = P->childAt(j);
        if (s && shown(s)) {
            if (auto k = indexOfPage(list, s->pageName)) return insertAt(*k);
            break;
        }
    }
    if (!parentEntry) return std::nullopt;
    return insertAt(list.children.size());
}

std::string jumpTo(const std::string& page) {
    if (page.empty()) return {};
    session().currTaxpayer = 0;
    PageTree* t = pageTree(0);
    PageNode* n = t ? t->findPage2(page) : nullptr;
    if (!n || n->noJump) return {};
    if (!n->showed && session().taxpayerNumber == 2) session().currTaxpayer = 1;
    platform::screen().copy = 0;
    interviewIndexes().interviewFormIndex = 0;
    PageTree* mine = currentTree();
    PageNode* target = mine ? mine->findPage2(page) : nullptr;
    if (!target) return {};
    mine->currPage = target;
    if (target->QJreRun) condition(target->pageName, target);
    viewState().loadByNavigate = true;
    viewState().loadByGo = false;
    viewState().noEditReload = false;
    return page;
}

} // namespace t1::interview
