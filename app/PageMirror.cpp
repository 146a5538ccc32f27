#include "app/PageMirror.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace t1app {

namespace {

std::string str(const QJsonValue& v) { return v.isString() ? v.toString().toStdString() : std::string(); }

bool startsWith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }
bool endsWith(const std::string& s, const std::string& p) {
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
std::vector<std::string> tokens(const std::string& id) {
    std::vector<std::string> out;
    // Split at single blanks: empty tokens between two blanks count as names
    // that match nothing.
    size_t s = 0;
    while (true) {
        size_t b = id.find(' ', s);
        out.push_back(id.substr(s, b == std::string::npos ? std::string::npos : b - s));
        if (b == std::string::npos) break;
        s = b + 1;
    }
    return out;
}

const std::string kSpanMark = "; background:#F0C2D2";
const std::string kComputed = "background:#CCFFCC";

} // namespace

void PageMirror::clear() {
    hasBody = false;
    hasWatermark = false;
    inputs.clear();
    selects.clear();
    cells.clear();
    inputPatch_.clear();
    selectPatch_.clear();
    cellPatch_.clear();
    watermarkPatch_ = false;
    focusPatch_.clear();
    hidePatch_.clear();
}

bool PageMirror::load(const QString& json) {
    clear();
    QJsonParseError err{};
    QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) return false;
    QJsonObject d = doc.object();
    hasBody = d.value("body").toBool();
    hasWatermark = d.value("watermark").toBool();
    for (const QJsonValue& v : d.value("inputs").toArray()) {
        QJsonObject o = v.toObject();
        PageInput in;
        in.name = str(o.value("name"));
        in.type = str(o.value("type"));
        in.hasStyle = o.value("style").isString();
        in.style = str(o.value("style"));
        // An input without a size attribute counts as 20 characters wide, the
        // HTML default.
        in.size = o.value("size").isString() ? o.value("size").toString().toInt() : 20;
        in.readonly = o.value("readonly").toBool();
        in.hasTitle = o.value("title").isString();
        in.title = str(o.value("title"));
        in.label = str(o.value("label"));
        in.value = str(o.value("value"));
        in.fontFamily = str(o.value("fontFamily"));
        in.fontPx = o.value("fontSize").toDouble();
        inputs.push_back(std::move(in));
    }
    for (const QJsonValue& v : d.value("selects").toArray()) {
        QJsonObject o = v.toObject();
        PageSelect s;
        s.name = str(o.value("name"));
        s.value = str(o.value("value"));
        s.left = o.value("left").toInt(-1);
        s.right = o.value("right").toInt(-1);
        selects.push_back(std::move(s));
    }
    for (const QJsonValue& v : d.value("cells").toArray()) {
        QJsonObject o = v.toObject();
        PageCell c;
        c.id = str(o.value("id"));
        c.hasStyle = o.value("style").isString();
        c.style = str(o.value("style"));
        c.hasBgcolor = o.value("bgcolor").isString();
        c.bgcolor = str(o.value("bgcolor"));
        c.row = o.value("row").toInt(-1);
        cells.push_back(std::move(c));
    }
    return true;
}

// ---------------------------------------------------------------- changes

void PageMirror::setValue(size_t i, const std::string& v) {
    PageInput& in = inputs.at(i);
    if (in.valueKnown && in.value == v) return;
    in.value = v;
    in.valueKnown = true;
    inputPatch_[i]["value"] = QString::fromStdString(v);
}

void PageMirror::setStyle(size_t i, const std::string& s) {
    PageInput& in = inputs.at(i);
    if (in.hasStyle && in.style == s) return;
    in.style = s;
    in.hasStyle = true;
    inputPatch_[i]["style"] = QString::fromStdString(s);
}

void PageMirror::setReadonly(size_t i, bool ro) {
    PageInput& in = inputs.at(i);
    if (in.readonly == ro) return;
    in.readonly = ro;
    inputPatch_[i]["readonly"] = ro;
}

void PageMirror::setTitle(size_t i, const std::string& t) {
    PageInput& in = inputs.at(i);
    if (in.hasTitle && in.title == t) return;
    in.title = t;
    in.hasTitle = true;
    inputPatch_[i]["title"] = QString::fromStdString(t);
}

void PageMirror::setSelectValue(size_t i, const std::string& v) {
    PageSelect& s = selects.at(i);
    if (s.valueKnown && s.value == v) return;
    s.value = v;
    s.valueKnown = true;
    selectPatch_[i] = QString::fromStdString(v);
}

void PageMirror::setCellStyle(size_t i, const std::string& st) {
    PageCell& c = cells.at(i);
    if (c.hasStyle && c.style == st) return;
    c.style = st;
    c.hasStyle = true;
    cellPatch_[i]["style"] = QString::fromStdString(st);
}

void PageMirror::setCellBgcolor(size_t i, const std::string& col) {
    PageCell& c = cells.at(i);
    if (c.hasBgcolor && c.bgcolor == col) return;
    c.bgcolor = col;
    c.hasBgcolor = true;
    cellPatch_[i]["bgcolor"] = QString::fromStdString(col);
}

void PageMirror::setWatermark() {
    if (hasWatermark) return;
    hasWatermark = true;
    watermarkPatch_ = true;
}

void PageMirror::setFocus(const std::string& name) { focusPatch_ = name; }

void PageMirror::hideRow(const std::string& name) { hidePatch_.push_back(name); }

void PageMirror::typed(const std::string& name) {
    for (auto& in : inputs)
        if (in.name == name) in.valueKnown = false;
    for (auto& s : selects)
        if (s.name == name) s.valueKnown = false;
}

bool PageMirror::pending() const {
    return !inputPatch_.empty() || !selectPatch_.empty() || !cellPatch_.empty() || watermarkPatch_ ||
           !focusPatch_.empty() || !hidePatch_.empty();
}

QString PageMirror::takePatch() {
    if (!pending()) return {};
    QJsonObject p;
    QJsonArray ins, sels, cls;
    for (auto& [i, o] : inputPatch_) ins.append(QJsonArray{static_cast<int>(i), o});
    for (auto& [i, v] : selectPatch_) sels.append(QJsonArray{static_cast<int>(i), v});
    for (auto& [i, o] : cellPatch_) cls.append(QJsonArray{static_cast<int>(i), o});
    if (!ins.isEmpty()) p["inputs"] = ins;
    if (!sels.isEmpty()) p["selects"] = sels;
    if (!cls.isEmpty()) p["cells"] = cls;
    if (watermarkPatch_) p["watermark"] = true;
    if (!focusPatch_.empty()) p["focus"] = QString::fromStdString(focusPatch_);
    if (!hidePatch_.empty()) {
        QJsonArray hide;
        for (const std::string& n : hidePatch_) hide.append(QString::fromStdString(n));
        p["hide"] = hide;
    }
    inputPatch_.clear();
    hidePatch_.clear();
    selectPatch_.clear();
    cellPatch_.clear();
    watermarkPatch_ = false;
    focusPatch_.clear();
    hidePatch_.clear();
    return QString::fromUtf8(QJsonDocument(p).toJson(QJsonDocument::Compact));
}

// ---------------------------------------------------------------- sizing

int PageMirror::inputWidth(int size, const std::string& fontFamily, double fontPx) {
    const double s = size;
    const double D = fontPx * 3.0 / 4.0;
    double w;
    if (fontFamily.find("Arial Narrow") != std::string::npos)
        w = s * 0.5 * D + (size == 1 ? 10.0 : 1.5 * D);
    else
        w = s * 0.6 * D + 3.5 * D;
    return static_cast<int>(std::trunc(w));
}

void PageMirror::sizeInputs() {
    for (size_t i = 0; i < inputs.size(); ++i) {
        const PageInput& in = inputs[i];
        if (in.name.empty()) continue;
        const int w = inputWidth(in.size, in.fontFamily, in.fontPx);
        setStyle(i, in.style + "; width:" + std::to_string(w) + "px");
    }
}

// ---------------------------------------------------------------- named places

void PageMirror::clearSpan() {
    for (size_t i = 0; i < cells.size(); ++i)
        if (endsWith(cells[i].style, kSpanMark))
            setCellStyle(i, cells[i].style.substr(0, cells[i].style.size() - kSpanMark.size()));
}

void PageMirror::markCell(size_t i) { setCellStyle(i, cells[i].style + kSpanMark); }

void PageMirror::markNamedSpan(const std::string& name) {
    clearSpan();
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].id.empty()) continue;
        const auto tok = tokens(cells[i].id);
        size_t at = 0;
        while (at < tok.size() && tok[at] != name) ++at;
        if (at == tok.size()) continue;
        int depth = 1;
        for (size_t k = at + 1; k < tok.size(); ++k) depth += tok[k] == "END" ? -1 : 1;
        markCell(i);
        // The following cells of the same row, until the place is closed.
        for (size_t j = i + 1; j < cells.size() && depth > 0; ++j) {
            if (cells[j].row != cells[i].row) continue;
            if (!cells[j].id.empty())
                for (const auto& t : tokens(cells[j].id)) depth += t == "END" ? -1 : 1;
            markCell(j);
        }
    }
}

// ---------------------------------------------------------------- field marks

void PageMirror::markField(const std::string& field, int mode) {
    const std::string front = mode == 1 ? "background:#FFFF99;" : "background:#99FF99;";
    const std::string trailing = mode == 1 ? ";background:#FFFF99;" : ";background:#99FF99;";
    const std::string wanted = upper(field);
    for (size_t i = 0; i < inputs.size(); ++i) {
        std::string st = inputs[i].style;
        if (!wanted.empty() && upper(inputs[i].name) == wanted) {
            if (startsWith(st, "background") && st.size() >= 19) st = st.substr(19);
            if (endsWith(st, trailing)) st = st.substr(0, st.size() - trailing.size());
            st = st.find(kComputed) != std::string::npos ? front + st + trailing : front + st;
            setStyle(i, st);
        } else if (startsWith(st, "background:#FFFF99;") || startsWith(st, "background:#99FF99;")) {
            st = st.substr(19);
            if (st.find(kComputed) != std::string::npos) st = st.size() >= 20 ? st.substr(0, st.size() - 20) : "";
            setStyle(i, st);
        }
    }
    for (const PageSelect& s : selects) {
        const bool mine = !wanted.empty() && upper(s.name) == wanted;
        for (int c : {s.left, s.right}) {
            if (c < 0 || static_cast<size_t>(c) >= cells.size()) continue;
            PageCell& cell = cells[static_cast<size_t>(c)];
            std::string st = cell.style;
            if (mine) {
                if (startsWith(st, "background")) st = st.size() >= 19 ? st.substr(19) : "";
                setCellStyle(c, front + st);
                if (mode == 1) {
                    if (!cell.bgcolorBeforeMark) cell.bgcolorBeforeMark = cell.hasBgcolor ? cell.bgcolor : "";
                    setCellBgcolor(c, "#FFFF99");
                }
            } else {
                if (startsWith(st, "background:#FFFF99;") || startsWith(st, "background:#99FF99;"))
                    setCellStyle(c, st.substr(19));
                // The cell's own colour comes back with the mark gone.
                if (cell.bgcolorBeforeMark) {
                    const std::string before = *cell.bgcolorBeforeMark;
                    cell.bgcolorBeforeMark.reset();
                    setCellBgcolor(c, before);
                }
            }
        }
    }
}

} // namespace t1app
