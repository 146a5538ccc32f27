// The application's copy of the loaded form page. The HTML view runs in
// another process and cannot hand over its elements, so the host script
// describes the page once after loading (inputs, selects, cells, in document
// order) and the application keeps this mirror: every change to an element
// goes through it and is sent to the page as one patch per refresh, holding
// only what changed.
#pragma once

#include <QJsonObject>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace t1app {

struct PageInput {
    std::string name;
    std::string type;
    std::string style;
    bool hasStyle = false;
    int size = 0;
    std::string fontFamily;
    double fontPx = 0;
    bool readonly = false;
    std::string title;
    bool hasTitle = false;
    std::string value;
    bool valueKnown = true;   // false once the user typed into it
    std::string label;        // the words of its row ("Line 12800 (Rental income)")
};

struct PageSelect {
    std::string name;
    std::string value;
    bool valueKnown = true;
    int left = -1;    // the cells beside the select's cell, -1 when none
    int right = -1;
};

struct PageCell {
    std::string id;
    std::string style;
    bool hasStyle = false;
    std::string bgcolor;
    bool hasBgcolor = false;
    // The colour the cell had before a field mark coloured it.
    std::optional<std::string> bgcolorBeforeMark;
    int row = -1;     // cells of one row share this number
};

class PageMirror {
public:
    // Reads the host script's description; false when it cannot be read.
    bool load(const QString& json);
    void clear();

    bool hasBody = false;
    bool hasWatermark = false;
    std::vector<PageInput> inputs;
    std::vector<PageSelect> selects;
    std::vector<PageCell> cells;

    // --- changes (each is recorded for the next patch) ---
    void setValue(size_t input, const std::string& v);
    void setStyle(size_t input, const std::string& s);
    void setReadonly(size_t input, bool ro);
    void setTitle(size_t input, const std::string& t);
    void setSelectValue(size_t select, const std::string& v);
    void setCellStyle(size_t cell, const std::string& s);
    void setCellBgcolor(size_t cell, const std::string& c);
    void setWatermark();
    // The input of that name takes the focus (its text selected).
    void setFocus(const std::string& name);
    // The rows that hold the inputs or selects of that name are not shown.
    void hideRow(const std::string& name);
    // The user typed into the inputs (or chose in the selects) of that name:
    // their shown text is no longer what the mirror last sent.
    void typed(const std::string& name);

    // The patch of every change since the last call, as the host script's
    // t1Apply takes it; empty when nothing changed.
    QString takePatch();
    bool pending() const;

    // --- the page operations ---
    // Widens every named input to fit its size attribute in its font.
    void sizeInputs();
    static int inputWidth(int size, const std::string& fontFamily, double fontPx);
    // Removes every named-place mark.
    void clearSpan();
    // Marks the cells of a named place (after clearing earlier marks).
    void markNamedSpan(const std::string& name);
    // Marks the inputs of a field (mode 1 yellow, else green) and the cells
    // beside its select; removes the marks of every other field. An empty
    // name removes every field mark.
    void markField(const std::string& field, int mode);

private:
    std::map<size_t, QJsonObject> inputPatch_;
    std::map<size_t, QString> selectPatch_;
    std::map<size_t, QJsonObject> cellPatch_;
    bool watermarkPatch_ = false;
    std::string focusPatch_;
    std::vector<std::string> hidePatch_;
    void markCell(size_t cell);
};

} // namespace t1app
