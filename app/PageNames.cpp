#include "app/PageNames.h"

#include "forms/figures/Provinces.h"

#include <algorithm>
#include <map>

namespace t1app {

namespace prov = t1::prov;

std::string idFormName(std::string_view form, int page, const PageContext& ctx) {
    const bool first = page <= 1;
    std::string name = first ? std::string(form) : std::string(form) + "-" + std::to_string(page);
    const std::string& p = ctx.province;
    auto field = [&](std::string_view f, std::string_view fld, int copy) -> std::string {
        return ctx.field ? ctx.field(f, fld, copy) : std::string();
    };

    for (const prov::ProvincePage& row : prov::kProvincePages) {
        if (form != row.form || (row.page != 0 && row.page != std::max(page, 1))) continue;
        const std::string code = row.byChoice ? field(form, "part3_province", ctx.copy) : p;
        if (prov::listed(row.provinces, code)) name = prov::withProvince(row.name, code);
    }
    if (p == "QC" && prov::listed(prov::kQuebecPageForms, form)) name += "-QC";
    if (form == "S3" && page == 2 && ctx.copy != 0) name = "S3-21";
    if (form == "DONATION" && page == 2) name = "DONATE-2";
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
    std::vector<std::string> provinces = {""};
    for (const char* code : prov::kResidence) provinces.emplace_back(code);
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
