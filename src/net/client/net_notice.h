#pragma once
// VxNetNotice: every way the network client reaches the player, the application and the title
// scene, in one place: message boxes (caption text 6), quitting and the forced update, the title
// scene's state requests, the log-in windows and the developer log.
//
// Decisions:
// - A box that ends the session (a kick, GIVE_UP, the log-in refusals) also runs its OK action from
//   the back key: the action is passed as the box's cancel callback too, so the box can never be
//   dismissed into a client that can do nothing.
// - The forced update opens the store page once, then quits.
// - Quitting, the forced update, the title scene's state and the scene changes call the application
//   and the scene manager. The other notices reach their owners above this layer (the window manager,
//   the sign-in services, the developer log) through links the game's component list installs
//   (SetLinks). An observer (tests, tools) receives every notice instead. With neither set, a notice
//   for the links is logged as an error and goes nowhere.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/base/scene.h"
#include "core/base/title_control.h"
#include "data/kinds/message_box_type.h"
#include "model/game_info.h"

class VxNetNotice {
public:
    using Action = std::function<void()>;

    // The caption of every box of the network client.
    static constexpr int kCaptionText = 6;

    struct Box {
        VxMessageBoxType type = VxMessageBoxType::OK;
        std::string caption;
        std::string message;
        Action onOk;
        Action onCancel;
    };

    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void OnBox(const Box& box) = 0;
        // The four called directly when no observer is set (an observer only).
        virtual void OnQuit() {}
        virtual void OnAppUpdate() {}
        virtual void OnTitleState(VxTitleState state) { (void)state; }
        virtual void OnAgreementWindow() = 0;
        virtual void OnServerCheckWindow(double minutes) = 0;
        virtual void OnTitleVersionRefresh() = 0;
        virtual void OnSignOut(VxAccountConnectType previous) = 0;
        virtual void OnRefreshAllWindows() = 0;
        // A short confirmation on the order popup's simple board (caption text 6, board shown).
        virtual void OnSimpleMessage(const std::string& caption, const std::string& message) = 0;
        virtual void OnChangeScene(VxSceneType scene) { (void)scene; }
        // The developer log line (links only: an observer does not replace the log).
        virtual void OnLog(std::string_view line, int kind) {
            (void)line;
            (void)kind;
        }
    };

    // A box with caption text 6.
    static void ShowBox(VxMessageBoxType type, const std::string& message, Action onOk, Action onCancel);
    // An OK box with caption text 6 whose OK and back key both run the action.
    static void ShowEndingBox(const std::string& message, Action onOk);
    // An ending box whose OK quits.
    static void ShowQuitBox(const std::string& message) { ShowEndingBox(message, &Quit); }
    // The kick box: the kick-code text; OK updates for kick code 1 and quits for every other code.
    static void ShowKickBox(std::int32_t kickCode);

    static void Quit();
    static void AppUpdate();
    // The current scene, taken as the title scene, is asked for the state (SetNextSate).
    static void SetTitleState(VxTitleState state);
    static void OpenAgreementWindow();
    static void OpenServerCheckWindow(double minutes);
    static void RefreshTitleVersion();
    // Signs out of the platform identity an account link replaced (Google, Google Play; others nothing).
    static void SignOutPlatform(VxAccountConnectType previous);
    static void RefreshAllWindows();
    // The order popup's simple message with caption text 6.
    static void ShowSimpleMessage(const std::string& message);
    // The scene manager's change to that scene.
    static void ChangeScene(VxSceneType scene);

    // Texts of the current language (empty when missing).
    static std::string Text(int id);
    static std::string KickcodeText(int code);

    // The connection log: the engine's log (kind 0 as info, 1 as a warning) and the developer log
    // (VxLogSystem). Never handed secrets.
    static void Log(std::string_view line, int kind = 0);

    static void SetObserver(Observer* observer);
    static Observer* GetObserver();
    // The real owners of the notices (installed with the game's component list).
    static void SetLinks(Observer* links);
};
