// Forms whose own calculations are not built yet. Each holds the fields
// that other forms read, so links to them can be declared; their values
// stay as entered or as other forms write them.
#pragma once

#include "model/FormBase.h"

#include <span>
#include <string_view>

namespace t1 {

struct StubField {
    const char* form;
    const char* name;
    int type;
    int subType;
    int decimals;   // -1: the type's default
    bool inChart;
};

// The fields of a form in the stub table (declaration order).
std::span<const StubField> stubFieldsOf(std::string_view form);
std::span<const StubField> allStubFields();

class FormStub : public FormData {
public:
    void add_fields() override;
};

class FormStubChild : public FormDataChild {
public:
    void add_fields() override;
};

class FormStubs : public FormDef<FormStub, FormBaseSup> {
public:
    FormStubs(std::string name, std::string number, std::string alias, bool lazy) : lazy_(lazy) {
        formName = std::move(name);
        formNumber = std::move(number);
        formAlias = std::move(alias);
        isSubForm = false;   // set by the registry for the stubs that are
        isSupForm = false;
    }
    void init() override;
private:
    bool lazy_;
};

} // namespace t1
