// "Condense": the line map the condensed printed return looks a code up in
// first, before "Field" and "Sfield". Its codes ending "_S8" and "_RC381"
// show a contribution line under Schedule 8 or under form RC381, whichever
// the return works it out on. One copy per return; never filed or printed.
#pragma once

#include "linemaps/LineMap.h"
#include "model/FormBase.h"

#include <span>
#include <string>

namespace t1 {

class FormCondense : public LineMapWithTable<FormCondense> {
public:
    using Self = FormCondense;
    static const LineMethodTable<FormCondense>& lineMethods();
    static std::span<const LineRowSpec> rows();

    void add_netfile_fields() override { addRows(rows()); }

    std::string line50371_S8();
    std::string line50371_RC381();
    std::string line50372_S8();
    std::string line50372_RC381();
    std::string line50373_S8();
    std::string line50373_RC381();
    std::string line50374_S8();
    std::string line50374_RC381();
    std::string line50399_S8();
    std::string line50399_RC381();
    std::string line50330_S8();
    std::string line50330_RC381();
    std::string line50331_S8();
    std::string line50331_RC381();
    std::string line50340_S8();
    std::string line50340_RC381();
    std::string line50341_S8();
    std::string line50341_RC381();
    std::string line54780();
    std::string line50329_S8();
    std::string line50329_RC381();
    std::string line50339_S8();
    std::string line50339_RC381();
    std::string line56000();
    std::string line56010();
    std::string line56020();
    std::string line56030();
    std::string line56050();
    std::string line56060();
    std::string line56070();
    std::string line56080();
    std::string line56090();
    std::string line56100();
    std::string line56110();
    std::string line56140();
    std::string line63260();
    std::string line66550();
    std::string line67900();
    std::string line68130();

private:
    // The "Sfield" line of the code when the contributions are (or are not)
    // worked out on RC381, else "0".
    static std::string planLine(const char* sfieldMethod, bool onRC381);
    // "1" (and the empty amount box) for the province of residence.
    static std::string provinceMark(const char* prov);
};

class FormCondenses : public FormDef<FormCondense> {
public:
    void init() override {
        formName = "Condense";
        add_formData();
        calculationInited = true;
    }
};

} // namespace t1
