#pragma once
// The start of a host handler test: the network client's host connection and a selected character.
#include <gtest/gtest.h>

#include "../../support/net_fixture.h"
#include "net/client/host_net.h"
#include "net/client/net.h"

namespace vx_test {

class HostHandlerTest : public VxNetFixture {
protected:
    void SetUp() override {
        VxNetFixture::SetUp();
        host = Net().m_hostNet.get();
        ASSERT_NE(host, nullptr);
        character = VxTestSelectCharacter(7);
        ASSERT_NE(character, nullptr);
    }

    VxHostNet* host = nullptr;
    VxCharacterInfo* character = nullptr;
};

}  // namespace vx_test
