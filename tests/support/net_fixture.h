#pragma once
// VxNetFixture: an engine fixture for the network client's tests. Each test gets a fresh transaction
// queue, the test key table, language texts for the network client's boxes, a recorder in place of
// the window manager and the application (VxNoticeRecorder), and a ticker that runs VxNet::Tick once
// a frame as the application does.
//
// Pump steps frames of 1 ms and, between them, waits (bounded) for socket events; Advance steps
// game time without waiting. Neither ever sleeps for timing.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/test/fixture.h"
#include "net/client/net_notice.h"

class VxNet;

// What the network client showed or asked for, in order.
class VxNoticeRecorder : public VxNetNotice::Observer {
public:
    void OnBox(const VxNetNotice::Box& box) override { boxes.push_back(box); }
    void OnQuit() override { ++quits; }
    void OnAppUpdate() override { ++appUpdates; }
    void OnTitleState(VxTitleState state) override { titleStates.push_back(state); }
    void OnAgreementWindow() override { ++agreementWindows; }
    void OnServerCheckWindow(double minutes) override { serverCheckMinutes.push_back(minutes); }
    void OnTitleVersionRefresh() override { ++versionRefreshes; }
    void OnSignOut(VxAccountConnectType previous) override { signOuts.push_back(previous); }
    void OnRefreshAllWindows() override { ++windowRefreshes; }
    void OnSimpleMessage(const std::string& caption, const std::string& message) override {
        simpleMessages.push_back(caption + "|" + message);
    }
    void OnChangeScene(VxSceneType scene) override { scenes.push_back(scene); }

    // The OK button of a box (the last one by default): its OK action.
    void PressOk(int index = -1);
    // The back key on a box: its cancel action, when it has one.
    void PressBack(int index = -1);
    const VxNetNotice::Box& Box(int index = -1) const;

    std::vector<VxNetNotice::Box> boxes;
    int quits = 0;
    int appUpdates = 0;
    std::vector<VxTitleState> titleStates;
    int agreementWindows = 0;
    std::vector<double> serverCheckMinutes;
    int versionRefreshes = 0;
    std::vector<VxAccountConnectType> signOuts;
    int windowRefreshes = 0;
    std::vector<std::string> simpleMessages;  // "caption|message"
    std::vector<VxSceneType> scenes;
};

// The texts the network client's boxes use, as the fixture installs them: "T<id>" for general text
// id (317 and 318 carry "{0}", 411 and 412 "{0},{1}"), "K<code>" for a kick code.
std::string VxTestText(int id);
std::string VxTestKickText(int code);

// A new character of that id, made the account's only one and selected; null without a player model.
class VxCharacterInfo;
VxCharacterInfo* VxTestSelectCharacter(std::uint64_t characterId);

// Steps frames (stepFrame) until pred holds after a frame, false once timeoutMs passed; between frames
// it waits up to 1 ms for a socket event. With exhausted, it first waits as a --fast client run does:
// while the facade awaits an answer no frame runs until the answer is in, pred holds, or the deadline's
// distance passed in real time (that deadline kept in exhausted), so the game time a test sees does not
// depend on how busy the machine is.
bool VxPumpFrames(const std::function<void()>& stepFrame, const std::function<bool()>& pred, int timeoutMs,
                  std::optional<double>* exhausted);

// The fixture's cipher key table (invented test values).
std::vector<std::string> VxTestCipherKeys();

class VxNetFixture : public engine::test::EngineFixture {
protected:
    static constexpr float kPumpFrame = 0.001f;

    void SetUp() override;
    void TearDown() override;

    // The facade, created and initialised on first use.
    VxNet& Net();
    // Steps 1 ms frames until pred holds, waiting for socket events between them; false after timeoutMs.
    bool Pump(const std::function<bool()>& pred, int timeoutMs = 10000);
    // Steps game time (frames of dt) without waiting.
    void Advance(double seconds, float dt = 0.1f);
    // Installs the language texts again (after a language change).
    void InstallTexts();

    VxNoticeRecorder m_notices;
};
