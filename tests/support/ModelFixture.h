// Fixtures: a fresh model per test, with the scripted platform installed.
#pragma once

#include "model/Accessors.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/Taxpayer.h"
#include "platform/testing/ScriptedPlatform.h"
#include "tests/support/SourceTrace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace t1::test {

// A fresh model of a given registry per test (its catalogue is the registry's).
class RegistryModel : public ::testing::Test {
protected:
    void buildWith(const Registry& reg);
    void TearDown() override;
    FieldData* field(const std::string& form, const std::string& name, int copy = 0, int ret = 0);
    FormBase* def(const std::string& form, int ret = 0);
    std::unique_ptr<platform::testing::ScriptedPlatform> ui;
};

// The test forms of TestForms.h.
class TestModel : public RegistryModel {
protected:
    void SetUp() override;
};

// The application's own registry and catalogue. Every formula the test
// runs is traced: a read of a source its line did not declare fails the test.
class AppModel : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    FieldData* field(const std::string& form, const std::string& name, int copy = 0, int ret = 0);
    std::unique_ptr<platform::testing::ScriptedPlatform> ui;
    std::unique_ptr<SourceTrace> trace;
};

} // namespace t1::test
