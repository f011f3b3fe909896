// The agent's and the front's messages through the client's own handlers: fuzzed frames received by
// the facade's own VxAgentNet or VxFrontNet (fresh for every input) in a minimal game: one engine
// with the game's components, the cipher key table, a front transaction in flight. Pushes reach the
// connection's dispatcher and handlers, answers the transaction in flight and through it the same
// handlers, so a bad field in a server message is met by the client's own code (server lists, host
// entry, region, agreement, maintenance texts, kicks, redirects, key exchange).
//
// Input: u8 connection (even: agent, odd: front), u8 state the connection starts in, u8 transaction
// put in flight first (front; 0 none), then the key flag and frames of vxfuzz::FeedFrames. After the
// frames the queue starts what the handlers asked for, once.
// Bad input may only be refused (a malformed frame is logged and dropped). The routing catches any
// other exception and logs it at the exception level: that is a finding here. No connection is ever
// stepped, so a redirect to a fuzzed address opens no socket; one that did would be a finding too.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/time.h"
#include "fuzz_engine.h"
#include "fuzz_session.h"
#include "net/client/agent_net.h"
#include "net/client/front_net.h"
#include "net/client/host_net.h"
#include "net/client/login_transactions.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"
#include "net/client/transaction_queue.h"
#include "wire/transport/cipher_key_table.h"

namespace {

// What the title would show: counted, never pressed.
class NoticeCounter : public VxNetNotice::Observer {
public:
    void OnBox(const VxNetNotice::Box&) override { ++shown; }
    void OnAgreementWindow() override { ++shown; }
    void OnServerCheckWindow(double minutes) override { VX_FUZZ_CHECK(minutes >= 0); }
    void OnTitleVersionRefresh() override {}
    void OnSignOut(VxAccountConnectType) override {}
    void OnRefreshAllWindows() override {}
    void OnSimpleMessage(const std::string&, const std::string&) override { ++shown; }
    int shown = 0;
};

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int k = 0; k < VxCipherKeyTable::kKeyCount; ++k) {
        std::string key;
        for (int i = 0; i < 32; ++i) key.push_back(static_cast<char>('!' + (k * 7 + i * 13) % 94));
        keys.push_back(key);
    }
    return keys;
}

VxNet& Net() {
    static VxNet* const net = [] {
        vxfuzz::GuardLog(engine::LogLevel::Exception);
        vxfuzz::GameEngine();
        std::string why;
        VX_FUZZ_CHECK(VxCipherKeyTable::Load(Keys(), &why));
        static NoticeCounter notices;
        VxNetNotice::SetObserver(&notices);
        return VxNet::Instance();
    }();
    return *net;
}

// A fresh facade state: new connections (their callbacks bound again), no host ticket, no queue.
void Reset(VxNet& net) {
    VxTransactionQueue::Instance().ResetState();
    net.m_frontNet = std::make_unique<VxFrontNet>(net);
    net.m_hostNet = std::make_unique<VxHostNet>(net);
    net.m_agentNet = std::make_unique<VxAgentNet>(net);
    net.Init();
    net.m_entryHostInfos.clear();
    net.m_otpKey = 0;
    net.m_accountID = 0;
    net.SetIsGuestLogin(false);
    net.SetPlayerLoginId("");
    net.m_agentNet->SetEndpoint("127.0.0.1", 1, 1);
    net.m_frontNet->SetEndpoint("127.0.0.1", 1, 1);
}

void PutInFlight(std::uint8_t which) {
    switch (which % 9) {
        case 1:
            VxTransaction::Create<VxTxnKnockFront>();
            break;
        case 2:
            VxTransaction::Create<VxTxnAuthCheckQa>("P-fuzz");
            break;
        case 3:
            VxTransaction::Create<VxTxnSelectRegion>(std::uint8_t{1});
            break;
        case 4:
            VxTransaction::Create<VxTxnClauseAgreement>();
            break;
        case 5:
            VxTransaction::Create<VxTxnEnterHost>(1);
            break;
        case 6:
            VxTransaction::Create<VxTxnAllocGuest>();
            break;
        case 7:
            VxTransaction::Create<VxTxnPartialAuthCheck>("token", "a@b.c", "device");
            break;
        case 8:
            VxTransaction::Create<VxTxnAuthCheckGuest>("guest");
            break;
        default:
            return;
    }
    VxTransactionQueue::Instance().Update(engine::Time::unscaledTime());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    VxNet& net = Net();
    Reset(net);
    vxfuzz::Input in(data, size);
    const bool front = in.U8() % 2 == 1;
    VxSessionConnection& session = front ? static_cast<VxSessionConnection&>(*net.m_frontNet)
                                         : static_cast<VxSessionConnection&>(*net.m_agentNet);
    session.Fsm().ChangeState(
        static_cast<VxConnectionState>(in.U8() % static_cast<int>(VxConnectionState::MAX)));
    const std::uint8_t transaction = in.U8();
    if (front) PutInFlight(transaction);
    vxfuzz::FeedFrames(in, session);
    VxTransactionQueue::Instance().Update(engine::Time::unscaledTime());
    for (VxNetConnection* c : {static_cast<VxNetConnection*>(net.m_agentNet.get()),
                               static_cast<VxNetConnection*>(net.m_frontNet.get()),
                               static_cast<VxNetConnection*>(net.m_hostNet.get())})
        VX_FUZZ_CHECK(c->Client() == nullptr);
    return 0;
}
