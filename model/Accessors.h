// Reading and writing fields by name: inside a calculation (declared
// sources and walks over copies) and across forms and returns.
#pragma once

#include "model/Value.h"

#include <string>
#include <string_view>

namespace t1 {

class FieldData;
class FormData;

// --- inside a calculation: relative to currCalculationField ---
// A declared source of the field being calculated ("parent" for the parent copy).
Value fieldValue(std::string_view name, std::string_view form = {});
// fieldValue(name, form).num() without making the value.
double fieldNumber(std::string_view name, std::string_view form = {});
// Whether the declared source `name` of the copy being calculated holds any
// text (an entered 0 counts, an empty field does not).
bool sourceEntered(std::string_view name);
// The field a declared source of the field being calculated is, read
// without tracing (nullptr: not declared, or a field of its copy not made
// yet, which holds nothing).
FieldData* sourceField(std::string_view name, std::string_view form = {});
double fieldSumValue(std::string_view name, std::string_view form = {});
double fieldSumValueSubForm(std::string_view name, std::string_view subForm, FormData* owner);
double fieldCountValue(std::string_view name, std::string_view form = {});
double fieldMaxValue(std::string_view name, std::string_view form = {});
double fieldMinValue(std::string_view name, std::string_view form = {});
// Any field of a copy, or of copy 0 of a form in a given return (ret >= 0).
Value fieldValue1_Call(const FormData* copy, std::string_view name, std::string_view form = {}, int ret = -1);

// --- across forms: ret -1 means the calculation's return (outside a
// calculation, the current return) ---
Value getFieldValue(std::string_view field, std::string_view form, int copy = 0, int ret = -1);
void setFieldValue(std::string_view value, std::string_view field, std::string_view form, int copy = 0,
                   int ret = -1);
double getFieldSumValue(std::string_view field, std::string_view form, int ret = -1);
double getRoundSumValue(std::string_view field, std::string_view form, int ret = -1);
double getFieldCountValue(std::string_view field, std::string_view form, int ret = -1);
double getFieldMaxValue(std::string_view field, std::string_view form, int ret = -1);

// Makes the return that owns the field being calculated current until the
// matching restore; calls nest.
void setLocalTaxpayer();
void restoreLocalTaxpayer();
int getSpouse();
int getSavedTaxpayer();

} // namespace t1

namespace t1 {
// Recalculates, in the current return, every field of the copy that reads a
// field outside the copy (after the copy is added, built, loaded or switched on).
void calExternal(std::string_view form, int copy);
}
