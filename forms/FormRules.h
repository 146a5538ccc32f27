// The forms layer's knowledge of particular forms that the model and the
// layers above it act on: the rules handed to the model, and the provincial
// switching of forms.
#pragma once

#include <string_view>

namespace t1 {

struct FormRules;

// The rules the model is built with (see setFormRules).
const FormRules& modelFormRules();

// The slips whose "AFRMsg" the form view shows after the page has loaded.
bool isAFRMsgSlip(std::string_view form);

// An information slip or statement, entered one copy per slip: a name
// beginning with "T3" or "T4", one beginning with "T5" other than the
// T5004 claim, and the named slips and statements (RL-1, T101, T1204, the
// tuition certificates, the receipts and statements of the plans).
bool isInformationSlip(std::string_view form);

// A business statement of the current return with income in the province
// under multiple-jurisdiction self-employment.
bool if_self_employ_province(std::string_view prov);

// Switches the current return's provincial forms to the province of
// residence: its own set on, the other provinces' off, and a province's
// self-employment credit form as the allocation says.
void adjustSheets(std::string_view province);

} // namespace t1
