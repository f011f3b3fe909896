#pragma once
// VxSettingWindow: the settings the player keeps on the device (automatic power saving, push
// messages, damage numbers, shadows, frame rate, effect and music volume), the account link to a
// Google Play games or Google identity, and the doors to the coupon, FAQ, support mail, nickname
// change, terms page and language windows. Every setting lives in VxSettingManager; the window only
// reads and writes it. VxSettingOnOff: one account switch with its on and off labels.
//
// Decisions:
// - The frame-rate toggles follow the frame rate as it is stored, so a stored rate the window does
//   not offer (45) leaves every toggle off, even though the engine then runs at the default rate.
// - The account link starts the platform sign-in through Links().linkAccount, which the game
//   installs; without it the click is logged as unlinked and nothing is asked.
// - The community page, the two terms pages and the support mail address are the settings
//   COMMUNITY_URL, TERMS_URL_KO, TERMS_URL_EN and SUPPORT_MAIL; an empty address opens nothing
//   (warned).
// - The shadow switch redraws the outline of every unit on the field through the actor manager.
#include <array>
#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

namespace engine::ui {
class Label;
class Slider;
class Toggle;
}  // namespace engine::ui

class VxSettingOnOff {
public:
    VxSettingOnOff() = default;
    // Finds the two labels under the button (inactive ones too).
    void Find(engine::GameObject* root, const char* onName, const char* offName);
    void SetOn(bool on);
    bool IsOn() const;

    engine::Ref<engine::GameObject> m_goRoot;
    engine::Ref<engine::GameObject> m_goOn;
    engine::Ref<engine::GameObject> m_goOff;
};

class VxSettingWindow : public VxWindow {
    ENGINE_COMPONENT(VxSettingWindow, VxWindow)

public:
    static constexpr int FPS_TOGGLE_GROUP = 100012;
    static constexpr int TEXT_USER_ID = 278;
    static constexpr int TEXT_MAIL_SUBJECT = 279;
    static constexpr int TEXT_MAIL_BODY = 280;
    static constexpr int TEXT_LINK_ASK = 405;
    static constexpr const char* SETTING_COMMUNITY_URL = "COMMUNITY_URL";
    static constexpr const char* SETTING_TERMS_URL_KO = "TERMS_URL_KO";
    static constexpr const char* SETTING_TERMS_URL_EN = "TERMS_URL_EN";
    static constexpr const char* SETTING_SUPPORT_MAIL = "SUPPORT_MAIL";

    // What the window asks of the layers above it.
    struct LinkHooks {
        // Signs in with Google Play games (true) or Google (false) and runs onSuccess after a
        // successful sign-in.
        std::function<void(bool googlePlay, std::function<void()> onSuccess)> linkAccount;
    };
    static LinkHooks& Links();

    bool Init() override;
    void UpdateWindow() override;

    // The terms page of the stored language (Korean or English); the agreement window opens it too.
    static void OpenTermsPage();
    // The support mail link for this device (subject text 279, body text 280 and the device lines).
    static std::string SupportMailLink();
    // The frame rate as stored, in decimal; the default rate when none is stored.
    static std::string StoredFpsText();
    // Asks the server to link the signed-in platform account.
    static void RequestAuthChangeGoogle();

    void OnClickFps();
    void OnClickGooglePlayConnect();
    void OnClickGoogleConnect();

    const VxSettingOnOff& GooglePlaySwitch() const { return m_googlePlaySwitch; }
    const VxSettingOnOff& GoogleSwitch() const { return m_googleSwitch; }

private:
    void OnChangeAutoPowerSave();
    void OnChangePush();
    void OnChangeDamageFont();
    void OnChangeShadow();
    void OnChangeSoundFx();
    void OnChangeBgm();
    void OnClickCoupon();
    void OnClickCafe();
    void OnClickFaq();
    void OnClickQuestion();
    void OnClickNickname();
    void OnClickAgreement();
    void OnClickLanguage();
    void OnClickAppleConnect();
    void AskLink(const VxSettingOnOff& sw, bool googlePlay);
    // Binds the control's change to the handler, then sets its starting value.
    template <class Control, class Value>
    Control* BindControl(const char* name, void (VxSettingWindow::*handler)(), Value value);

    engine::Ref<engine::ui::Toggle> m_tglAutoPowerSave;
    engine::Ref<engine::ui::Toggle> m_tglPush;
    engine::Ref<engine::ui::Toggle> m_tglDamageFont;
    engine::Ref<engine::ui::Toggle> m_tglShadow;
    engine::Ref<engine::ui::Slider> m_sldSoundFx;
    engine::Ref<engine::ui::Slider> m_sldBgm;
    engine::Ref<engine::ui::Label> m_labVersion;
    engine::Ref<engine::ui::Label> m_labUserId;
    engine::Ref<engine::GameObject> m_btnCoupon;
    engine::Ref<engine::GameObject> m_btnCafe;
    engine::Ref<engine::ui::Label> m_labLanguage;
    VxSettingOnOff m_googlePlaySwitch;
    VxSettingOnOff m_appleSwitch;
    VxSettingOnOff m_googleSwitch;
    std::array<const char*, 3> m_fpsNames = {"30", "40", "60"};
};
