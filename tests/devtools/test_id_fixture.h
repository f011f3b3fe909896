#pragma once
// The player-model fixture with the development id counter at its start before and after each test.
#include "../model/model_fixture.h"
#include "devtools/test_manager.h"

namespace vxtest {

class TestIdFixture : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        VxTestManager::ResetTestID();
    }
    void TearDown() override {
        VxTestManager::ResetTestID();
        ModelFixture::TearDown();
    }
};

}  // namespace vxtest
