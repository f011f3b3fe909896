/*
 * Runs the platform sign-ins and writes their results into the account record, the game state and
 * the stored preferences. A sign-in call hands the service a callback, which lands in a handler
 * that stores the identity, sets the connect type and runs OnLoginSucceede last, so whatever that
 * callback starts finds the record filled. Failures of the games service, the account sign-in and
 * the vendor sign-in meet in VxGameServices::OnSignInFailed. Singletons and platform services are
 * looked up at each use, and a step whose target is absent is skipped. CrashReportInit shares only
 * the platform lookup and starts crash reporting and push messaging.
 */
#include "app/start/game_services.h"

#include "app/scenes/title_scene.h"
#include "core/base/config.h"
#include "core/base/scene_manager.h"
#include "core/base/setting_manager.h"
#include "core/util/generic.h"
#include "core/util/string_format.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "guide/log_system.h"
#include "model/game_info.h"
#include "model/my.h"

namespace {

// Developer lines go to the on-screen log, which discards them.
void DevLog(std::string_view line) {
    if (VxLogSystem* log = VxLogSystem::Instance()) log->Log(line);
}

// Null while no platform services are current, so every caller tests the result. The callbacks
// capture no such pointer; code that runs inside them looks it up again.
engine::platform::Services* Platform() {
    return engine::platform::Services::Current();
}

void SetConnectType(VxAccountConnectType type) {
    if (VxGameInfo* info = VxGameInfo::Instance()) info->SetAccountConnectType(type);
}

// Token and mail are written together. The mail is the configured placeholder for every caller,
// whatever address the service itself reports.
void StoreToken(const std::string& token) {
    if (VxMy* my = VxMy::Instance()) {
        my->m_myInfo.m_authToken = token;
        my->m_myInfo.m_authMail = VxGameServices::PlaceholderMail();
    }
}

// Calling an empty std::function throws std::bad_function_call, so a success callback that nobody
// has set must be caught here.
void CallSucceeded(const std::function<void()>& callback) {
    if (callback) callback();
}

// Saves right after the delete, so the removal does not wait for some later save of the
// preferences.
void DeleteKey(const char* key) {
    engine::Prefs::DeleteKey(key);
    engine::Prefs::Save();
}

}  // namespace

// ---- shared ----

std::string VxGameServices::PlaceholderMail() {
    // Without a config the mail is an empty string, and StoreToken still writes it over the
    // previous one.
    VxConfig* config = VxConfig::Instance();
    return config ? config->GetSetting(SETTING_PLACEHOLDER_MAIL) : std::string();
}

void VxGameServices::OnSignInFailed() {
    VxSceneManager* scenes = VxSceneManager::Instance();
    // The scene type is tested before the typed lookup. The pointer stays null without a scene
    // manager, in a scene of another type, or when the lookup yields nothing, and all three take
    // the branch for a link attempt.
    VxTitleScene* title = scenes && scenes->GetCurrentSceneType() == VxSceneType::TITLE
                              ? scenes->GetCurrentSceneAs<VxTitleScene>()
                              : nullptr;
    if (!title) {
        // A link attempt from another scene: the player stays signed in as before.
        if (VxGameInfo* info = VxGameInfo::Instance()) info->ReturnConnectAccountType();
        return;
    }
    // Only the title path gets here: the remembered method is reset to NONE and the title goes
    // back to choosing a log-in method.
    if (VxSettingManager* settings = VxSettingManager::Instance())
        settings->SetLoginMethod(VxLoginMethod::NONE);
    title->SetNextSate(VxTitleState::LOGIN_METHOD);
}

// ---- VxGameServices: games service ----

void VxGameServices::Init() {
    engine::platform::Services* platform = Platform();
    if (!platform) return;
    // The activation test makes repeated calls harmless: a run time that is already up is left as
    // it is.
    if (!platform->games().IsActivated()) platform->games().Activate();
}

// Signs in afresh each time. The first call authenticates directly; a later one signs the current
// player out first, because m_gamesInitialized is set by then, whether or not the first attempt
// succeeded.
void VxGameServices::SignInGooglePlay() {
    engine::platform::Services* platform = Platform();
    if (!platform) {
        OnUserLoginFailed();
        return;
    }
    if (m_gamesInitialized)
        platform->games().SignOut();
    else
        m_gamesSubscribed = true;
    m_gamesInitialized = true;
    // The callback holds a Ref and tests it, since the component may be gone when the answer
    // arrives.
    engine::Ref<VxGameServices> self(this);
    platform->games().Authenticate([self](bool ok) {
        if (!self) return;
        if (ok)
            self->OnUserLoginSucceeded();
        else
            self->OnUserLoginFailed();
    });
}

// Switches to another player. The flag is cleared after the explicit sign-out, so SignInGooglePlay
// takes its first-call branch and does not sign out a second time.
void VxGameServices::ChangeSignIn() {
    engine::platform::Services* platform = Platform();
    if (!platform) return;
    platform->games().SignOut();
    m_gamesInitialized = false;
    SignInGooglePlay();
}

void VxGameServices::SignOut() {
    if (engine::platform::Services* platform = Platform()) platform->games().SignOut();
}

// Leaves both the games service and the account sign-in. The stored user id is deleted even when
// there are no platform services to sign out of.
void VxGameServices::SigneOutAll() {
    if (engine::platform::Services* platform = Platform()) {
        platform->games().SignOut();
        platform->accountSignIn().SignOut();
    }
    DeleteKey(GOOGLE_USER_ID);
}

// LoadToken must run before the callback: the connection that the callback starts needs the token
// and the connect type already in place.
void VxGameServices::OnUserLoginSucceeded() {
    DevLog("OnUserLoginSucceeded");
    LoadToken();
    CallSucceeded(OnLoginSucceede);
}

void VxGameServices::OnUserLoginFailed() {
    DevLog("OnUserLoginFailed");
    OnSignInFailed();
}

// Copies the games service's identity into the account record. Without platform services the token
// is empty, and it is stored all the same, replacing the one from an earlier sign-in.
void VxGameServices::LoadToken() {
    DevLog("LoadToken : begin");
    engine::platform::Services* platform = Platform();
    const std::string token = platform ? platform->games().IdToken() : std::string();
    // The address is read only for the log line below; the record gets the placeholder mail from
    // StoreToken.
    const std::string email = platform ? platform->games().Email() : std::string();
    DevLog(token.empty() ? "token empty" : "token present");
    DevLog(email.empty() ? "email empty" : "email present");
    StoreToken(token);
    SetConnectType(VxAccountConnectType::GOOGLE_PLAY);
    DevLog("LoadToken : end");
}

// ---- VxGameServices: account sign-in ----

void VxGameServices::SignOutGoogle() {
    if (engine::platform::Services* platform = Platform()) platform->accountSignIn().SignOut();
    DeleteKey(GOOGLE_USER_ID);
}

// Forgets the stored id but leaves the service's session alone, unlike SignOutGoogle and
// DisconnectGoogle, which end it as well.
void VxGameServices::ClearGoogleId() {
    DeleteKey(GOOGLE_USER_ID);
}

void VxGameServices::DisconnectGoogle() {
    if (engine::platform::Services* platform = Platform()) platform->accountSignIn().Disconnect();
    DeleteKey(GOOGLE_USER_ID);
}

void VxGameServices::SignInGoogle() {
    engine::platform::Services* platform = Platform();
    if (!platform) {
        // With no service to ask, a default-made result goes to the ordinary handler, so this path
        // ends in the same place as a real answer.
        engine::platform::SignInResult failed;
        OnGoogleSignInFinished(failed);
        return;
    }
    engine::platform::AccountSignIn& account = platform->accountSignIn();
    // Configure runs only while neither this component nor the service counts as configured.
    // Otherwise the former account is signed out and its id deleted, so the new sign-in starts
    // without it.
    if (m_googleConfigured || account.IsConfigured()) {
        account.SignOut();
        DeleteKey(GOOGLE_USER_ID);
    } else {
        VxConfig* config = VxConfig::Instance();
        account.Configure(config ? config->GetSetting(SETTING_WEB_CLIENT_ID) : std::string(), true);
    }
    m_googleConfigured = true;
    engine::Ref<VxGameServices> self(this);
    account.SignIn([self](const engine::platform::SignInResult& result) {
        if (self) self->OnGoogleSignInFinished(result);
    });
}

void VxGameServices::OnGoogleSignInFinished(const engine::platform::SignInResult& result) {
    // Canceling and failing differ only in the log line. Both delete the stored id before the
    // shared failure path runs, so no id remains from an attempt that did not succeed.
    if (result.status != engine::platform::SignInStatus::Success) {
        DevLog(result.status == engine::platform::SignInStatus::Canceled ? "Google sign-in canceled"
                                                                         : "Google sign-in failed");
        DeleteKey(GOOGLE_USER_ID);
        OnSignInFailed();
        return;
    }
    // The id is saved first, then token and connect type are set, and the callback comes last
    // because it relies on both.
    engine::Prefs::SetString(GOOGLE_USER_ID, result.userId);
    engine::Prefs::Save();
    StoreToken(result.idToken);
    SetConnectType(VxAccountConnectType::GOOGLE);
    CallSucceeded(OnLoginSucceede);
}

// ---- VxGameServices: vendor game identity ----

void VxGameServices::SignInIOS() {
    engine::platform::Services* platform = Platform();
    if (!platform) return;
    engine::platform::VendorGameIdentity& identity = platform->vendorGameIdentity();
    // A player who is already authenticated goes straight to the identity check; otherwise the
    // check waits for the authentication answer.
    if (identity.IsAuthenticated()) {
        VerifyGameCenter();
        return;
    }
    engine::Ref<VxGameServices> self(this);
    identity.Authenticate([self](bool ok, const std::string&) {
        if (self) self->OnLocalUserAuthenticated(ok);
    });
}

void VxGameServices::OnLocalUserAuthenticated(bool ok) {
    if (ok) VerifyGameCenter();
}

void VxGameServices::VerifyGameCenter() {
    engine::Ref<VxGameServices> self(this);
    VxGameCenterVerifier::GenerateIdentity(
        [self](const std::string& url, std::uint64_t timestamp, const std::string& signature,
               const std::string& salt, const std::string& playerId, const std::string& teamPlayerId,
               const std::string& gamePlayerId) {
            if (self)
                self->OnGameCenterVerified(url, timestamp, signature, salt, playerId, teamPlayerId,
                                           gamePlayerId);
        },
        [](const std::string&) {});
}

// Fills the account record from a verified identity. The player id goes to the config as m_PID,
// while key address, team player id, timestamp, signature and salt go to the account record.
void VxGameServices::OnGameCenterVerified(const std::string& publicKeyUrl, std::uint64_t timestamp,
                                          const std::string& signature, const std::string& salt,
                                          const std::string& playerId, const std::string& teamPlayerId,
                                          const std::string& gamePlayerId) {
    (void)gamePlayerId;
    if (VxConfig* config = VxConfig::Instance()) config->m_PID = playerId;
    if (VxMy* my = VxMy::Instance()) {
        VxMyInfo& info = my->m_myInfo;
        info.m_gameCenterKeyUrl = publicKeyUrl;
        info.m_gameCenterId = teamPlayerId;
        info.m_gameCenterTimestamp = timestamp;
        // Signature and salt arrive as Base64 text and are kept as raw bytes. Decoding can throw,
        // and the catch keeps the exception from leaving the service's callback.
        try {
            for (std::uint8_t b : VxStringExtensions::FromBase64(signature))
                info.m_gameCenterSignature.push_back(b);
            for (std::uint8_t b : VxStringExtensions::FromBase64(salt)) info.m_gameCenterSalt.push_back(b);
        } catch (const std::exception&) {
            engine::Log::Warning("VxGameServices: the identity signature is not Base64");
        }
    }
    SetConnectType(VxAccountConnectType::APPLE);
    CallSucceeded(OnLoginSucceede);
}

// Answers through exactly one of the two callbacks. Off the iPhone platform, or without services,
// onError runs before this call returns; otherwise the service's answer decides. Either callback
// may be empty.
void VxGameCenterVerifier::GenerateIdentity(Success onSuccess, Error onError) {
    engine::platform::Services* platform = Platform();
    if (engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer || !platform) {
        if (onError) onError(UNAVAILABLE);
        return;
    }
    platform->vendorGameIdentity().VerifyIdentity(
        [onSuccess, onError](const engine::platform::IdentityVerification& v) {
            if (!v.ok) {
                if (onError) onError(v.error);
                return;
            }
            if (onSuccess)
                onSuccess(v.publicKeyUrl, v.timestamp, v.signature, v.salt, v.playerId, v.playerId, {});
        });
}

// ---- VxAppleSignIn ----

void VxAppleSignIn::Init() {
    engine::platform::Services* platform = Platform();
    // This flag gates the class: while it is false, Update does nothing and SignInApple fails at
    // once.
    m_hasManager = platform && platform->vendorSignIn().IsSupported();
}

void VxAppleSignIn::Update() {
    if (!m_hasManager) return;
    if (engine::platform::Services* platform = Platform()) platform->vendorSignIn().Update();
}

// A quick sign-in with a stored user id only asks whether that credential still holds. For
// example, quick with no stored APPLE_USER_ID goes on to the full sign-in, just as a call that is
// not quick does.
void VxAppleSignIn::SignInApple(bool quick) {
    if (!m_hasManager) {
        OnAppleSignInFailed();
        return;
    }
    if (quick && engine::Prefs::HasKey(APPLE_USER_ID)) {
        CheckCredentialState(engine::Prefs::GetString(APPLE_USER_ID));
        return;
    }
    SignInWithAppleId();
}

// Tries to reuse a stored id. If the query itself fails, the full sign-in follows and the id is
// kept; if the credential is revoked or not found, the id is deleted first, so the next quick
// attempt does not ask about it again.
void VxAppleSignIn::CheckCredentialState(const std::string& id) {
    engine::platform::Services* platform = Platform();
    if (!platform) {
        OnAppleSignInFailed();
        return;
    }
    DevLog("GetCredentialState");
    engine::Ref<VxAppleSignIn> self(this);
    platform->vendorSignIn().CredentialState(
        id, [self, id](const engine::platform::CredentialStateResult& r) {
            if (!self) return;
            if (!r.ok) {
                self->SignInWithAppleId();
                return;
            }
            switch (r.state) {
                case engine::platform::Credential::Revoked:
                case engine::platform::Credential::NotFound:
                    DevLog(std::string(engine::platform::ToString(r.state)));
                    DeleteKey(APPLE_USER_ID);
                    self->SignInWithAppleId();
                    break;
                case engine::platform::Credential::Authorized:
                    DevLog("CredentialState.Authorized");
                    // This path yields no new identity token. Any token from an earlier sign-in is
                    // therefore cleared, and the stored id identifies the player through m_PID.
                    if (VxMy* my = VxMy::Instance()) my->m_myInfo.m_authToken.clear();
                    if (VxConfig* config = VxConfig::Instance()) config->m_PID = id;
                    SetConnectType(VxAccountConnectType::APPLE);
                    CallSucceeded(OnLoginSucceede);
                    break;
                case engine::platform::Credential::Transferred:
                    break;
            }
        });
}

void VxAppleSignIn::SignInWithAppleId() {
    engine::platform::Services* platform = Platform();
    if (!platform) {
        OnAppleSignInFailed();
        return;
    }
    DevLog("SignInWithApple : beigin");
    engine::Ref<VxAppleSignIn> self(this);
    platform->vendorSignIn().SignIn([self](const engine::platform::VendorSignInResult& r) {
        if (!self) return;
        if (r.status == engine::platform::SignInStatus::Success) {
            DevLog("SignInWithApple : Success");
            self->OnAppleCredential(r);
        } else {
            self->OnAppleSignInFailed();
        }
    });
}

// Storing the user id here is what lets a later quick sign-in take the credential check instead of
// the full sign-in.
void VxAppleSignIn::OnAppleCredential(const engine::platform::VendorSignInResult& credential) {
    if (credential.userId.empty()) return;  // not an Apple id credential
    engine::Prefs::SetString(APPLE_USER_ID, credential.userId);
    engine::Prefs::Save();
    StoreToken(credential.idToken);
    SetConnectType(VxAccountConnectType::APPLE);
    CallSucceeded(OnLoginSucceede);
}

// The stored APPLE_USER_ID survives a failure, whereas a failed Google sign-in deletes its own id.
void VxAppleSignIn::OnAppleSignInFailed() {
    VxGameServices::OnSignInFailed();
}

// ---- CrashReportInit ----

void CrashReportInit::Start() {
    engine::platform::Services* platform = Platform();
    if (!platform) return;
    engine::Ref<CrashReportInit> self(this);
    platform->appServices().CheckDependencies([self](engine::platform::DependencyStatus status) {
        // Looked up again because the services may have changed between the request and this
        // answer. Null is handled like a dependency that is not available.
        engine::platform::Services* services = Platform();
        if (status != engine::platform::DependencyStatus::Available || !services) {
            engine::Log::Error("Could not resolve all crash-report dependencies: " +
                               std::string(engine::platform::ToString(status)));
            return;
        }
        services->crashReport().SetCollectionEnabled(true);
        services->push().SetTokenHandler([](const std::string&) {});
        services->push().SetMessageHandler([](const engine::platform::PushMessage&) {});
        // The component is needed only for this flag, so reporting and push are set up even if it
        // has gone. The flag is set last, after all the set-up calls.
        if (self) self->m_ready = true;
    });
}
