// The names printing gives: the print page of a form copy in each job, every
// print page the build writes for a form, the CRA form number a page's
// footer shows, and a province's name. No Qt here: the page generator uses
// the same rules to know which print pages to write.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace t1 {
class FormData;
}

namespace t1print {

enum class JobKind { Mailing, AllForms };

// The thirteen provinces and territories whose codes name print pages.
bool provinceCode(std::string_view code);

// The print page of `copy` (the j-th copy of its form) in a job.
// `pageCount` is the number of condensed T1 pages the mailing job built;
// `province` the province of residence; `t1134Filed` whether the ID holds a
// T1134 filing date.
std::string jobPageName(JobKind job, const t1::FormData& copy, int j, int pageCount, const std::string& province,
                        bool t1134Filed);

// Every print page name a job or the single-form command can give for the
// form, its own name first.
std::vector<std::string> printPageVariants(std::string_view form);

// The English name of a province or territory code ("ON": "Ontario", "MJ":
// "Multiple Jurisdiction"); any other text is returned as it is.
std::string provinceName(std::string_view code);

// The form number a page's footer shows. `pageNum` is the div's position
// plus 1 (so the footer of the k-th sheet gives page k); `t2203Count` counts
// the T2203 calls of one print and is moved on here.
std::string formNumberText(const std::string& shortName, const std::string& formNumber, int pageNum,
                           const std::string& province, int& t2203Count);

} // namespace t1print
