// "T5013": statement of partnership income, one copy per statement. Twelve
// amount slots (code, country code, amount) and four text slots are counted
// into one field per box code; the copy derives the partnership's income by
// kind, capital gains by period of 2024, the investment tax credit amounts by
// rate code and the foreign amounts by country. A copy whose partnership has
// business income also gives the selected financial data for filing: its
// filing line table and the getters the filing templates call by name. It
// owns the fuel charge chart copies (T2043CC) of its partnership.
#pragma once

#include "forms/slips/Getters.h"
#include "forms/slips/Slip.h"
#include "forms/slips/SlipKit.h"
#include "model/FormDataSFD.h"

namespace t1 {

#define T5013_AMOUNT_CODES(X) \
    X("101") X("102") X("103") X("104") X("105") X("106") X("107") X("108") X("109") X("110") X("111") \
    X("112") X("113") X("114") X("116") X("117") X("118") X("119") X("120") X("121") X("122") X("123") \
    X("124") X("125") X("126") X("127") X("128") X("129") X("130") X("131") X("132") X("133") X("134") \
    X("135") X("136") X("137") X("142") X("143") X("144") X("145") X("146") X("149") X("150") X("151") \
    X("152") X("153") X("154") X("155") X("156") X("157") X("158") X("159") X("160") X("161") X("162") \
    X("163") X("164") X("165") X("166") X("167") X("168") X("169") X("170") X("171") X("172") X("173") \
    X("174") X("175") X("176") X("179") X("180") X("181") X("182") X("183") X("184") X("185") X("186") \
    X("187") X("188") X("190") X("191") X("192") X("193") X("194") X("195") X("196") X("197") X("198") \
    X("199") X("200") X("201") X("202") X("203") X("204") X("206") X("207") X("208") X("209") X("210") \
    X("211") X("212") X("213") X("214") X("215") X("216") X("220") X("221") X("222") X("223") X("224") \
    X("225") X("226") X("227") X("228") X("229") X("230") X("231") X("232") X("233") X("234") X("235") \
    X("236") X("237") X("238") X("239") X("240") X("241") X("242") X("243") X("244") X("245") X("246") \
    X("247") X("248") X("249") X("250") X("251") X("252") X("253") X("254") X("255") X("256") X("258") \
    X("259") X("260") X("261") X("265") X("266") X("267") X("269") X("270") X("271") X("272") X("273") \
    X("275") X("276") X("277") X("278") X("279") X("280") X("281") X("282") X("283") X("284") X("285") \
    X("286") X("287") X("288") X("289") X("290") X("291") X("292") X("293") X("294") X("295") X("296") \
    X("297")

#define T5013_TEXT_CODES(X) X("115") X("138") X("139") X("140") X("141") X("147") X("189")

class FormT5013 : public FormDataSup, public slips::SlotCounting {
public:
    static constexpr const char* kName = "T5013";
    static constexpr const char* kAlias = "Statement of Partnership Income";
    static std::span<const LineDecl> lines();
    void afterLoad() override { recount(); }
    using Self = FormT5013;
    static constexpr int kSlots = 12;
    static constexpr int kTextSlots = 4;
    static std::span<const char* const> amountCodes();
    static std::span<const char* const> textCodes();
    // The getters the filing templates may call on a copy.
    static const GetterTable& getters();

    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData& f, const std::string& typedText) override;
    void Form_Change(FieldData& f) override;
    const CalcTable& calcTable() const override;
    void add_netfile_fields() override;
    void recount() override;

#define T1_ROWS_MEMBERS "forms/slips/T5013Lines.inc"
#include "forms/Rows.inc"

private:
    static void byRate(const char* box, const char* rate, double factor);
    static bool endsInFirstPeriod();
};

class FormT5013s final : public slips::SlipDef<FormT5013, FormBaseSup> {};

} // namespace t1
