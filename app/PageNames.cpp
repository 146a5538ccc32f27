#include "app/PageNames.h"

#include <algorithm>
#include <initializer_list>
#include <map>

namespace t1app {

namespace {

bool among(std::string_view v, std::initializer_list<std::string_view> set) {
    return std::find(set.begin(), set.end(), v) != set.end();
}

} // namespace

std::string idFormName(std::string_view form, int page, const PageContext& ctx) {
    const bool first = page <= 1;
    std::string name = first ? std::string(form) : std::string(form) + "-" + std::to_string(page);
    const std::string& p = ctx.province;
    auto field = [&](std::string_view f, std::string_view fld, int copy) -> std::string {
        return ctx.field ? ctx.field(f, fld, copy) : std::string();
    };

    if (form == "ID") {
        if (first && among(p, {"BC", "NL", "NU", "NT", "ON", "PE", "QC", "YT"})) name = "ID-" + p;
        if (page == 2 && among(p, {"BC", "NL", "NT", "NU", "ON", "QC", "YT"})) name = "ID-2-" + p;
        if (page == 2 && among(p, {"AB", "NB", "MB", "NS", "SK"})) name = "ID-2-XX";
    }
    if (form == "T1") {
        if (page >= 2 && page <= 4 && p == "QC") name = "T1-" + std::to_string(page) + "-QC";
        if (page == 5 && among(p, {"ON", "QC", "YT"})) name = "T1-5-" + p;
    }
    if (among(form, {"S2", "S8", "S11"}) && p == "QC") name += "-QC";
    if (form == "S3" && page == 2 && ctx.copy != 0) name = "S3-21";
    if (form == "S5A" && page == 3 && among(p, {"BC", "ON"})) name = "S5A-3-" + p;
    if (form == "S5AMJ" && page == 2) {
        std::string prov = field("S5AMJ", "part3_province", ctx.copy);
        if (among(prov, {"BC", "ON"})) name = "S5AMJ-2" + prov;
    }
    if (form == "DONATION" && page == 2) name = "DONATE-2";
    if (form == "S6" && among(p, {"AB", "NU", "QC"})) {
        if (first) name = "S6-" + p;
        if (page == 2) name = "S6-2-" + p;
        if (page == 3) name = "S6-3-" + p;
    }
    if (form == "S5A" && first && among(p, {"ON", "BC", "MB", "PE", "YT"})) name = "S5A-" + p;
    if (form == "S5AMJ" && first) {
        std::string prov = field("S5AMJ", "part3_province", ctx.copy);
        if (among(prov, {"ON", "BC", "MB", "PE", "YT"})) name = "S5AMJ-" + prov;
    }
    if (form == "S12" && page == 3 && ctx.copy != 0) name = "S12-3A";
    if (form == "T1135" && page == 2) {
        const bool simplified = !field("T1135", "simplified", -1).empty();
        if (simplified && !field("T1135", "partA", -1).empty()) name = "T1135-2A";
        if (!field("T1135", "detailed", -1).empty() || (simplified && !field("T1135", "partB", -1).empty()))
            name = "T1135-2B";
    }
    if (form == "T1134KEY" && first && ctx.copy == 0) name = "T1134KEY-1";
    if (form == "T11341" && first && !field("ID", "T1134Netfiled", -1).empty()) name = "T11341-R";
    if (form == "T1134s1" && page == 2 && ctx.copy == 0) name = "T1134s1-21";
    return name;
}

std::vector<std::string> pageNameVariants(std::string_view form, int page) {
    static const std::vector<std::string> provinces = {"",   "AB", "BC", "MB", "NB", "NL", "NS",
                                                       "NT", "NU", "ON", "PE", "QC", "SK", "YT"};
    // The choices on a form that decide some page names.
    static const std::vector<std::map<std::string, std::string>> choices = {
        {},
        {{"S5AMJ.part3_province", "BC"}}, {{"S5AMJ.part3_province", "ON"}}, {{"S5AMJ.part3_province", "MB"}},
        {{"S5AMJ.part3_province", "PE"}}, {{"S5AMJ.part3_province", "YT"}},
        {{"T1135.simplified", "X"}, {"T1135.partA", "X"}},
        {{"T1135.detailed", "X"}},
        {{"ID.T1134Netfiled", "X"}},
    };
    std::vector<std::string> names;
    auto add = [&](const std::string& n) {
        if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    };
    add(page <= 1 ? std::string(form) : std::string(form) + "-" + std::to_string(page));
    for (const auto& prov : provinces)
        for (int copy = 0; copy < 2; ++copy)
            for (const auto& values : choices) {
                PageContext ctx;
                ctx.province = prov;
                ctx.copy = copy;
                ctx.field = [&values](std::string_view f, std::string_view fld, int) {
                    auto it = values.find(std::string(f) + "." + std::string(fld));
                    return it == values.end() ? std::string() : it->second;
                };
                add(idFormName(form, page, ctx));
            }
    return names;
}

} // namespace t1app
