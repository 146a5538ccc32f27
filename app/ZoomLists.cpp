#include "app/ZoomLists.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace t1app {

namespace {

std::string readAll(const std::string& file, bool& ok) {
    std::ifstream in(file, std::ios::binary);
    ok = static_cast<bool>(in);
    if (!ok) return {};
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Lines end with CR LF; the list ends at the first empty line. A lone LF is
// taken as a line end too.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t s = 0;
    while (s < text.size()) {
        size_t e = text.find('\n', s);
        std::string line = text.substr(s, e == std::string::npos ? std::string::npos : e - s);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) break;
        out.push_back(line);
        if (e == std::string::npos) break;
        s = e + 1;
    }
    return out;
}

// The leading integer of a field, 0 when it does not begin with one.
int leadingInt(const std::string& s) { return static_cast<int>(std::strtol(s.c_str(), nullptr, 10)); }

} // namespace

void ZoomTable::parse(const std::string& text) {
    entries.clear();
    for (const std::string& line : lines(text)) {
        if (static_cast<int>(entries.size()) >= kMax) break;
        std::vector<std::string> f;
        size_t s = 0;
        while (true) {
            size_t b = line.find(' ', s);
            f.push_back(line.substr(s, b == std::string::npos ? std::string::npos : b - s));
            if (b == std::string::npos) break;
            s = b + 1;
        }
        ZoomEntry z;
        z.form = f[0];
        // Missing rates read as 0.
        z.screen = f.size() > 1 ? leadingInt(f[1]) : 0;
        z.print = f.size() > 2 ? leadingInt(f[2]) : 0;
        entries.push_back(z);
    }
}

void ZoomTable::readZoomRate(const std::string& file) {
    bool ok = false;
    std::string text = readAll(file, ok);
    entries.clear();
    if (ok) parse(text);
}

int ZoomTable::zoomIndex(const std::string& name) const {
    std::string key = name.substr(0, name.find(' '));
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].form == key) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> readOnholdList(const std::string& file) {
    bool ok = false;
    std::string text = readAll(file, ok);
    if (!ok) return {};
    return lines(text);
}

} // namespace t1app
