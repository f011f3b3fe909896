#include "ui/windows/setting_window.h"

#include <string>
#include <variant>

#include "actors/actor_manager.h"
#include "core/base/config.h"
#include "core/base/setting_manager.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/platform/services.h"
#include "engine/prefs.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "model/game_info.h"
#include "net/client/net.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

std::string Setting(const char* key) {
    VxConfig* config = VxConfig::Instance();
    return config ? config->GetSetting(key) : std::string();
}

void OpenAddress(const char* key, const std::string& address) {
    if (address.empty()) {
        engine::Log::Warning(std::string("VxSettingWindow: no address is set for ") + key);
        return;
    }
    engine::Application::OpenURL(address);
}

}  // namespace

// ---- VxSettingOnOff ----

void VxSettingOnOff::Find(engine::GameObject* root, const char* onName, const char* offName) {
    m_goRoot = root;
    m_goOn = root ? VxUtil::FindChild(root, onName, true) : nullptr;
    m_goOff = root ? VxUtil::FindChild(root, offName, true) : nullptr;
}

void VxSettingOnOff::SetOn(bool on) {
    VxUtil::SetActive(m_goOn.get(), on);
    VxUtil::SetActive(m_goOff.get(), !on);
}

bool VxSettingOnOff::IsOn() const {
    const engine::GameObject* on = m_goOn.get();
    return on && on->activeSelf();
}

// ---- VxSettingWindow ----

VxSettingWindow::LinkHooks& VxSettingWindow::Links() {
    static LinkHooks links;
    return links;
}

template <class Control, class Value>
Control* VxSettingWindow::BindControl(const char* name, void (VxSettingWindow::*handler)(), Value value) {
    Control* control = FindChildComponent<Control>(name);
    if (!control) return nullptr;
    engine::Ref<VxSettingWindow> self(this);
    control->onChange.Add([self, handler] {
        if (VxSettingWindow* w = self.get()) (w->*handler)();
    });
    control->SetValue(value);
    return control;
}

bool VxSettingWindow::Init() {
    VxWindow::Init();
    VxSettingManager* settings = VxSettingManager::Instance();
    engine::platform::Services* platform = engine::platform::Services::Current();
    m_tglAutoPowerSave =
        BindControl<engine::ui::Toggle>("btn_auto_powersave", &VxSettingWindow::OnChangeAutoPowerSave,
                                        settings && settings->IsActiveAutoPowerSaving());
    m_tglPush = BindControl<engine::ui::Toggle>("btn_push", &VxSettingWindow::OnChangePush,
                                                platform && platform->push().AutoRegistration());
    m_tglDamageFont = BindControl<engine::ui::Toggle>("btn_damagefont", &VxSettingWindow::OnChangeDamageFont,
                                                      settings && settings->VisibleDamageFont());
    m_tglShadow = BindControl<engine::ui::Toggle>("btn_shadow", &VxSettingWindow::OnChangeShadow,
                                                  settings && settings->VisibleShadow());

    if (engine::GameObject* grid = FindChild("grid_fps")) {
        const std::string stored = StoredFpsText();
        engine::Transform& t = grid->transform();
        for (std::size_t i = 0; i < t.childCount() && i < m_fpsNames.size(); ++i) {
            engine::GameObject& child = t.GetChild(i)->gameObject();
            child.SetName(m_fpsNames[i]);
            if (auto* toggle = child.GetComponent<engine::ui::Toggle>()) {
                toggle->group = FPS_TOGGLE_GROUP;
                toggle->SetValue(stored == m_fpsNames[i]);
            }
            VxBindClick(this, &child, &VxSettingWindow::OnClickFps);
        }
    }

    m_sldSoundFx = BindControl<engine::ui::Slider>("sld_soundfx", &VxSettingWindow::OnChangeSoundFx,
                                                   settings ? settings->VolumeSoundFx() : 1.0f);
    m_sldBgm = BindControl<engine::ui::Slider>("sld_bgm", &VxSettingWindow::OnChangeBgm,
                                               settings ? settings->VolumeBGM() : 0.5f);

    m_btnCoupon = FindChild("btn_coupon");
    VxBindClick(this, m_btnCoupon.get(), &VxSettingWindow::OnClickCoupon);
    m_btnCafe = FindChild("btn_cafe");
    VxBindClick(this, m_btnCafe.get(), &VxSettingWindow::OnClickCafe);
    VxBindClick(this, FindChild("btn_faq"), &VxSettingWindow::OnClickFaq);
    VxBindClick(this, FindChild("btn_question"), &VxSettingWindow::OnClickQuestion);
    VxBindClick(this, FindChild("btn_update_nickname"), &VxSettingWindow::OnClickNickname);
    VxBindClick(this, FindChild("btn_agreement"), &VxSettingWindow::OnClickAgreement);
    VxBindClick(this, FindChild("btn_language"), &VxSettingWindow::OnClickLanguage);
    VxUtil::SetActive(m_btnCafe.get(), false);
    m_labLanguage = FindChildComponent<engine::ui::Label>("lab_language");

    m_googlePlaySwitch.Find(FindChild("btn_googleplay_connect"), "lab_goolgle_on", "lab_goolgle_off");
    m_appleSwitch.Find(FindChild("btn_apple_connect"), "lab_apple_on", "lab_apple_off");
    m_googleSwitch.Find(FindChild("btn_google_connect"), "lab_on", "lab_off");
    VxBindClick(this, m_googlePlaySwitch.m_goRoot.get(), &VxSettingWindow::OnClickGooglePlayConnect);
    VxBindClick(this, m_appleSwitch.m_goRoot.get(), &VxSettingWindow::OnClickAppleConnect);
    VxBindClick(this, m_googleSwitch.m_goRoot.get(), &VxSettingWindow::OnClickGoogleConnect);
    VxUtil::SetActive(m_appleSwitch.m_goRoot.get(), false);
    VxNet* net = VxNet::Instance();
    const bool platformAccount = net && !net->IsGuestLogin() && net->PlayerLoginId().empty();
    VxUtil::SetActive(m_googlePlaySwitch.m_goRoot.get(), platformAccount);
    VxUtil::SetActive(m_googleSwitch.m_goRoot.get(), platformAccount);

    m_labVersion = FindChildComponent<engine::ui::Label>("lab_ver");
    if (engine::ui::Label* version = m_labVersion.get()) {
        VxGameInfo* info = VxGameInfo::Instance();
        version->text = info ? info->Ver() : std::string();
    }
    m_labUserId = FindChildComponent<engine::ui::Label>("lab_userId");
    if (engine::ui::Label* user = m_labUserId.get()) {
        VxConfig* config = VxConfig::Instance();
        user->text = VxWindowText(TEXT_USER_ID, config ? config->m_PID : std::string());
    }
    return true;
}

void VxSettingWindow::UpdateWindow() {
    if (engine::ui::Label* label = m_labLanguage.get()) {
        VxDataManager* data = VxDataManager::Instance();
        VxLangMgr* lang = VxLangMgr::Instance();
        const std::string* name = data && lang ? data->GetLanguageType(lang->CurrentLangIndex()) : nullptr;
        label->text = name ? *name : std::string();
    }
    VxGameInfo* info = VxGameInfo::Instance();
    const VxAccountConnectType type = info ? info->AccountConnectType() : VxAccountConnectType::GUEST;
    m_googlePlaySwitch.SetOn(type == VxAccountConnectType::GOOGLE_PLAY);
    m_googleSwitch.SetOn(type == VxAccountConnectType::GOOGLE);
}

std::string VxSettingWindow::StoredFpsText() {
    if (const auto stored = engine::Prefs::Find(VxSettingManager::KEY_SETTING_FPS))
        if (const int* fps = std::get_if<int>(&*stored)) return std::to_string(*fps);
    VxSettingManager* settings = VxSettingManager::Instance();
    return std::to_string(settings ? settings->Fps() : VxSettingManager::DEFAULT_FPS);
}

void VxSettingWindow::OnClickFps() {
    engine::ui::Toggle* active = engine::ui::Toggle::GetActiveToggle(FPS_TOGGLE_GROUP);
    if (!active) return;
    int fps = 0;
    if (!VxParseName(&active->gameObject(), fps)) return;
    if (VxSettingManager* settings = VxSettingManager::Instance()) settings->SetFps(fps);
    engine::Application::SetTargetFrameRate(fps);
}

// ---- stored switches and volumes ----

void VxSettingWindow::OnChangeAutoPowerSave() {
    if (VxSettingManager* settings = VxSettingManager::Instance(); settings && m_tglAutoPowerSave)
        settings->SetIsActiveAutoPowerSaving(m_tglAutoPowerSave->value());
}

void VxSettingWindow::OnChangePush() {
    engine::platform::Services* platform = engine::platform::Services::Current();
    if (!platform || !m_tglPush) return;
    const bool on = m_tglPush->value();
    if (on == platform->push().AutoRegistration()) return;  // the toggle's start state, not a change
    platform->push().SetAutoRegistration(on);
    if (!on) platform->push().DeleteToken([](bool) {});
}

void VxSettingWindow::OnChangeDamageFont() {
    if (VxSettingManager* settings = VxSettingManager::Instance(); settings && m_tglDamageFont)
        settings->SetVisibleDamageFont(m_tglDamageFont->value());
}

void VxSettingWindow::OnChangeShadow() {
    if (VxSettingManager* settings = VxSettingManager::Instance(); settings && m_tglShadow)
        settings->SetVisibleShadow(m_tglShadow->value());
    if (VxActorManager* actors = VxActorManager::IfExists()) actors->RefreshShadow();
}

void VxSettingWindow::OnChangeSoundFx() {
    if (VxSettingManager* settings = VxSettingManager::Instance(); settings && m_sldSoundFx)
        settings->SetVolumeSoundFx(m_sldSoundFx->value());
}

void VxSettingWindow::OnChangeBgm() {
    if (!m_sldBgm) return;
    const float volume = m_sldBgm->value();
    if (VxSettingManager* settings = VxSettingManager::Instance()) settings->SetVolumeBGM(volume);
    if (VxSoundManager* sound = VxSoundManager::Instance()) sound->SetVolumeAllBGM(volume);
}

// ---- doors to other windows and pages ----

void VxSettingWindow::OnClickCoupon() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateCouponWindow();
}

void VxSettingWindow::OnClickCafe() {
    OpenAddress(SETTING_COMMUNITY_URL, Setting(SETTING_COMMUNITY_URL));
}

void VxSettingWindow::OnClickFaq() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateFaqWindow();
}

std::string VxSettingWindow::SupportMailLink() {
    const std::string body = VxWindowText(TEXT_MAIL_BODY) +
                             "________Device Model : " + engine::SystemInfo::deviceModel() +
                             "\n\nDevice OS : " + engine::SystemInfo::operatingSystem() + "\n\n________";
    return VxUtil::MailLink(Setting(SETTING_SUPPORT_MAIL), VxWindowText(TEXT_MAIL_SUBJECT), body);
}

void VxSettingWindow::OnClickQuestion() {
    if (Setting(SETTING_SUPPORT_MAIL).empty()) {
        OpenAddress(SETTING_SUPPORT_MAIL, {});
        return;
    }
    engine::Application::OpenURL(SupportMailLink());
}

void VxSettingWindow::OnClickNickname() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateUpdateNickNameWindow();
}

void VxSettingWindow::OpenTermsPage() {
    VxSettingManager* settings = VxSettingManager::Instance();
    const bool korean = settings && settings->GetLanguageType() == VxLanguageType::KOREAN;
    const char* key = korean ? SETTING_TERMS_URL_KO : SETTING_TERMS_URL_EN;
    OpenAddress(key, Setting(key));
}

void VxSettingWindow::OnClickAgreement() {
    OpenTermsPage();
}

void VxSettingWindow::OnClickLanguage() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateLanguageSelectWindow();
}

// ---- account link ----

void VxSettingWindow::RequestAuthChangeGoogle() {
    if (VxNet* net = VxNet::Instance()) net->REQ_AUTH_CHANGE_GOOGLE();
}

void VxSettingWindow::AskLink(const VxSettingOnOff& sw, bool googlePlay) {
    if (sw.IsOn()) return;
    VxShowTextBox(VxMessageBoxType::OK_CANCEL, TEXT_LINK_ASK, [googlePlay](engine::Ref<engine::GameObject>) {
        if (VxGameInfo* info = VxGameInfo::Instance()) info->SaveConnectAccountType();
        if (!Links().linkAccount) {
            engine::Log::Error("VxSettingWindow: the account link is not installed (linkAccount)");
            return;
        }
        Links().linkAccount(googlePlay, &VxSettingWindow::RequestAuthChangeGoogle);
    });
}

void VxSettingWindow::OnClickGooglePlayConnect() {
    AskLink(m_googlePlaySwitch, true);
}

void VxSettingWindow::OnClickGoogleConnect() {
    AskLink(m_googleSwitch, false);
}

void VxSettingWindow::OnClickAppleConnect() {}
