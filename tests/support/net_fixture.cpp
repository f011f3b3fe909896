/*
 * Sets up and drives the network client inside a test engine. SetUp installs the game links, keys,
 * texts, notice recorder and a ticker object; TearDown takes the shared parts away again, since
 * the queue and the key table are reached through global access and would carry over into the next
 * test. A test then creates the facade through Net and moves it on with Pump or Advance, whose
 * frames run the ticker. VxPumpFrames is the loop behind Pump and can also be used with another
 * frame function.
 */
#include "net_fixture.h"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "app/start/game_links.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "engine/net/net.h"
#include "engine/object.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/agent_net.h"
#include "net/client/front_net.h"
#include "net/client/host_net.h"
#include "net/client/net.h"
#include "net/client/transaction_queue.h"
#include "wire/transport/cipher_key_table.h"

namespace {

// Runs the facade's tick once a frame, as the application object does.
class VxNetTicker : public engine::MonoBehaviour {
public:
    void Update() override {
        if (VxNet* net = VxNet::Instance()) net->Tick();
    }
};

const std::vector<int>& TextIds() {
    static const std::vector<int> ids{6,   10,  32,  209, 316, 317, 318, 343, 344, 345,
                                      346, 347, 348, 349, 376, 377, 406, 411, 412, 414};
    return ids;
}

}  // namespace

// The placeholders stand in brackets so that a test can check the filled-in arguments as well as
// the text chosen: 316 filled with 2 and 5 reads "T316[2,5]".
std::string VxTestText(int id) {
    if (id == 317 || id == 318) return "T" + std::to_string(id) + "[{0}]";
    if (id == 316) return "T316[{0},{1}]";
    if (id == 411 || id == 412) return "T" + std::to_string(id) + "[{0},{1}]";
    return "T" + std::to_string(id);
}

std::string VxTestKickText(int code) {
    return "K" + std::to_string(code);
}

// Makes 30 keys of 32 characters, the same on every run. The remainder by 94 keeps each character
// in the printable range from '!' to '~': key 1 at position 7 gives 7 + 91 = 98, which wraps to 4
// and so to '%'. The 30 keys start with different characters, so no two are equal.
std::vector<std::string> VxTestCipherKeys() {
    std::vector<std::string> keys;
    for (int k = 0; k < 30; ++k) {
        std::string key;
        for (int i = 0; i < 32; ++i) key.push_back(static_cast<char>('!' + (k * 7 + i * 13) % 94));
        keys.push_back(key);
    }
    return keys;
}

void VxNoticeRecorder::PressOk(int index) {
    const VxNetNotice::Box& box = Box(index);
    if (box.onOk) box.onOk();
}

void VxNoticeRecorder::PressBack(int index) {
    const VxNetNotice::Box& box = Box(index);
    if (box.onCancel) box.onCancel();
}

// Any negative index means the last box. With no boxes, or an index past the end, it throws
// std::out_of_range, which fails the test at the press or lookup.
const VxNetNotice::Box& VxNoticeRecorder::Box(int index) const {
    if (boxes.empty()) throw std::out_of_range("no box was shown");
    return boxes.at(index < 0 ? boxes.size() - 1 : static_cast<std::size_t>(index));
}

void VxNetFixture::SetUp() {
    engine::test::EngineFixture::SetUp();
    VxInstallGameLinks();
    VxTransactionQueue::Instance().ResetState();
    VxCipherKeyTable::Load(VxTestCipherKeys());
    VxNetNotice::SetObserver(&m_notices);
    InstallTexts();
    engine::GameObject::Create("net ticker")->AddComponent<VxNetTicker>();
}

void VxNetFixture::TearDown() {
    // The observer is removed before the engine goes down, so notices raised during the teardown
    // no longer reach the recorder.
    VxNetNotice::SetObserver(nullptr);
    engine::test::EngineFixture::TearDown();
    VxCipherKeyTable::Clear();
    VxTransactionQueue::Instance().ResetState();
}

void VxNetFixture::InstallTexts() {
    VxDataManager* data = VxDataManager::Instance();
    // A failed assertion leaves only this function; SetUp would still go on to create the ticker.
    ASSERT_NE(data, nullptr);
    auto& general = data->m_langTable.GetOrAdd(0);
    for (int id : TextIds()) general.TryAdd(id, VxTestText(id));
    auto& kicks = data->m_langKickcodeTable.GetOrAdd(0);
    for (int code : {0, 1, 2, 3, 11, 104}) kicks.TryAdd(code, VxTestKickText(code));
    // Language 0 is the one both tables were filled for above, so a call after a language change
    // also switches back to it.
    VxLangMgr::Instance()->SetLanguage(0);
}

VxNet& VxNetFixture::Net() {
    // Has to be asked before Instance, so that Init runs only when no facade existed before this
    // call.
    const bool fresh = !VxNet::Exists();
    VxNet* net = VxNet::Instance();
    if (fresh) net->Init();
    return *net;
}

bool VxPumpFrames(const std::function<void()>& stepFrame, const std::function<bool()>& pred, int timeoutMs,
                  std::optional<double>* exhausted) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    const auto late = [deadline] { return std::chrono::steady_clock::now() > deadline; };
    for (;;) {
        // The frame comes first and pred is tested before the clock, so at least one frame runs
        // even with a timeout of 0, and a pred that holds after a late frame still counts as
        // success.
        stepFrame();
        if (pred()) return true;
        if (late()) return false;
        if (!VxNet::Exists()) {
            std::this_thread::yield();
            continue;
        }
        VxNet& net = *VxNet::Instance();
        if (exhausted) {
            // Steps the connections without running a frame. A pred that comes true here only ends
            // the wait; the function returns true after the next frame, if pred still holds then.
            engine::net::AwaitAnswers(
                [&net] {
                    net.StepConnections();
                    return net.AwaitedDeadline();
                },
                *exhausted, [&] { return late() || pred(); });
        }
        bool waited = false;
        // The casts give the three clients one common type, which the braced list needs.
        // Connections that are missing or have no client are passed over, and the first wait that
        // returns true ends the round.
        for (VxNetConnection* c : {static_cast<VxNetConnection*>(net.m_agentNet.get()),
                                   static_cast<VxNetConnection*>(net.m_frontNet.get()),
                                   static_cast<VxNetConnection*>(net.m_hostNet.get())}) {
            if (VxTcpClient* client = c ? c->Client() : nullptr; client && !waited)
                waited = client->WaitForEvent(1);
        }
        if (!waited) std::this_thread::yield();
    }
}

bool VxNetFixture::Pump(const std::function<bool()>& pred, int timeoutMs) {
    // Its frames are 1 ms: the game time a late answer lets pass is too little to matter, while a test
    // of a silent server would wait out each awaited deadline in real time.
    return VxPumpFrames([this] { Step(1, kPumpFrame); }, pred, timeoutMs, nullptr);
}

void VxNetFixture::Advance(double seconds, float dt) {
    // Rounds to the nearest frame. The float 0.1f is slightly more than 0.1, so 1.0 second gives
    // about 9.9999999 and would be cut to 9 frames without the added half. Less than half a frame
    // gives 0 frames.
    const int frames = static_cast<int>(seconds / dt + 0.5);
    Step(frames, dt);
}

// The account's list owns the character. The returned pointer is for use until the next call,
// which clears that list.
VxCharacterInfo* VxTestSelectCharacter(std::uint64_t characterId) {
    VxMy* my = VxMy::Instance();
    if (!my) return nullptr;
    my->m_myInfo.m_characterInfos.clear();
    my->m_myInfo.m_characterInfos.push_back(std::make_shared<VxCharacterInfo>());
    VxCharacterInfo* character = my->m_myInfo.m_characterInfos.back().get();
    character->m_characterId = characterId;
    my->m_myInfo.m_selectedCharacterId = characterId;
    return character;
}
