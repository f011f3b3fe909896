#pragma once
// Platform sign-in glue: VxGameServices (the games service, account sign-in and the vendor game
// identity), VxAppleSignIn (the vendor sign-in), VxGameCenterVerifier and CrashReportInit. Each
// turns a service's result into the same effects: the identity token and placeholder mail in the
// account record, the account connect type in the game state, and the static success callback
// OnLoginSucceede (the title scene sets it to connecting to the front server).
//
// Decisions:
// - A sign-in failure changes the stored log-in method and the title state only while the current
//   scene is TITLE; elsewhere (an account link started from another scene) it only restores the
//   previous connect type.
// - Token values are never logged: the step lines say only whether a token is present.
// - The web client id and the placeholder mail address are settings of VxConfig
//   ("GOOGLE_WEB_CLIENT_ID", "SIGNIN_PLACEHOLDER_MAIL").
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/singleton.h"
#include "engine/object.h"
#include "engine/platform/services.h"

class VxGameServices : public VxMonoSingletonGeneratable<VxGameServices> {
    ENGINE_COMPONENT(VxGameServices, engine::MonoBehaviour)

public:
    static constexpr const char* GOOGLE_USER_ID = "GOOGLE_USER_ID";
    static constexpr const char* SETTING_WEB_CLIENT_ID = "GOOGLE_WEB_CLIENT_ID";
    static constexpr const char* SETTING_PLACEHOLDER_MAIL = "SIGNIN_PLACEHOLDER_MAIL";

    // Called after a successful sign-in (none: nothing).
    static inline std::function<void()> OnLoginSucceede;

    // Brings up the platform-services run time when it is not yet (the application calls it at
    // creation).
    void Init();

    void SignInGooglePlay();
    void ChangeSignIn();
    void SignOut();
    void SigneOutAll();
    void SignOutGoogle();
    void SignInGoogle();
    void ClearGoogleId();
    void DisconnectGoogle();
    void SignInIOS();

    // The failure path shared by every sign-in (also used by VxAppleSignIn).
    static void OnSignInFailed();
    // The placeholder mail address stored with a token.
    static std::string PlaceholderMail();

    // For tests: the games service is already initialised.
    bool IsGamesServiceInitialized() const { return m_gamesInitialized; }

private:
    void OnUserLoginSucceeded();
    void OnUserLoginFailed();
    void LoadToken();
    void OnGoogleSignInFinished(const engine::platform::SignInResult& result);
    void OnGameCenterVerified(const std::string& publicKeyUrl, std::uint64_t timestamp,
                              const std::string& signature, const std::string& salt,
                              const std::string& playerId, const std::string& teamPlayerId,
                              const std::string& gamePlayerId);
    void VerifyGameCenter();
    // The local player's authentication answer: on success the identity is verified, else nothing.
    void OnLocalUserAuthenticated(bool ok);

    bool m_gamesInitialized = false;
    bool m_gamesSubscribed = false;
    bool m_googleConfigured = false;
};

// The Game Center identity check; on this platform it fails at once.
class VxGameCenterVerifier {
public:
    static constexpr const char* UNAVAILABLE = "GameCenter authentication is only available for iOS";

    using Success =
        std::function<void(const std::string& publicKeyUrl, std::uint64_t timestamp,
                           const std::string& signature, const std::string& salt, const std::string& playerId,
                           const std::string& teamPlayerId, const std::string& gamePlayerId)>;
    using Error = std::function<void(const std::string&)>;

    static void GenerateIdentity(Success onSuccess, Error onError);
};

class VxAppleSignIn : public VxMonoSingletonGeneratable<VxAppleSignIn> {
    ENGINE_COMPONENT(VxAppleSignIn, engine::MonoBehaviour)

public:
    static constexpr const char* APPLE_USER_ID = "APPLE_USER_ID";

    static inline std::function<void()> OnLoginSucceede;

    // Makes the authentication manager where the platform supports the vendor sign-in (not here).
    void Init();
    void Awake() override { Init(); }
    void Update() override;
    void SignInApple(bool quick);

    bool HasManager() const { return m_hasManager; }

private:
    void CheckCredentialState(const std::string& id);
    void SignInWithAppleId();
    void OnAppleCredential(const engine::platform::VendorSignInResult& credential);
    void OnAppleSignInFailed();

    bool m_hasManager = false;
};

// Starts the crash-report and push-messaging service when its object starts.
class CrashReportInit : public engine::MonoBehaviour {
    ENGINE_COMPONENT(CrashReportInit, engine::MonoBehaviour)

public:
    void Start() override;
    bool IsReady() const { return m_ready; }

private:
    bool m_ready = false;
};
