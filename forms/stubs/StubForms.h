// Forms whose own calculations are not built yet. Each holds the fields
// that other forms read, so links to them can be declared; their values
// stay as entered or as other forms write them.
#pragma once

#include "model/FormBase.h"
#include "model/FormDataSFD.h"
#include "model/Session.h"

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

// A stub copy of a form of a sub-form family (a sub-form, or a form whose
// copies own sub-form copies): its copies take part in the general sub-form
// mechanism (links to the owning copy, the owner's lists) like any other.
class FormStubFamily : public FormDataSup {
public:
    void add_fields() override;
};

template <class Copy>
class FormStubDef : public FormDef<Copy, FormBaseSup> {
public:
    FormStubDef(std::string name, std::string number, std::string alias, bool lazy) : lazy_(lazy) {
        this->formName = std::move(name);
        this->formNumber = std::move(number);
        this->formAlias = std::move(alias);
        this->isSubForm = false;   // set by the registry for the stubs that are
        this->isSupForm = false;
    }
    void init() override {
        if (lazy_ && !session().initAllForm) this->internalField = true;
        this->add_formData();
    }
private:
    bool lazy_;
};
using FormStubs = FormStubDef<FormStub>;
using FormStubFamilies = FormStubDef<FormStubFamily>;

} // namespace t1
