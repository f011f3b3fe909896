// The stored preferences file with the offline records inside it, read as the client reads it at
// start: the file store opened on the user data folder (engine::PrefsStore::OpenFile, as the engine
// does), the device settings read from it (VxSettingManager's getters), then the offline imitation's
// load of the single-game save (VxIOSystem::Load, the start button's host entry) and the
// advertisement cool-down.
//
// Input: the file's bytes.
// - A file that is not a store is kept as prefs.json.bad and the store starts empty.
// - A store read once is written and read again to the same keys and values.
// - A save that does not load leaves the account record as it was and says why; one that loads is
//   written back and loads again to the same record, text for text.
// - The cool-down stays within 0 to 600 s whatever the stored time.
#include <unistd.h>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "core/base/setting_manager.h"
#include "engine/prefs.h"
#include "fuzz_engine.h"
#include "guide/io_system.h"
#include "model/my.h"

namespace fs = std::filesystem;

namespace {

using engine::PrefsStore;

struct Folder {
    fs::path dir;
    Folder() {
        dir = fs::temp_directory_path() / ("vx_fuzz_prefs_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

bool SameValue(const PrefsStore::Value& a, const PrefsStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) {
        const float g = std::get<float>(b);
        return (std::isnan(*f) && std::isnan(g)) || *f == g;
    }
    return a == b;
}

bool SameStore(const PrefsStore& a, const PrefsStore& b) {
    if (a.Keys() != b.Keys()) return false;
    for (const std::string& key : a.Keys())
        if (!SameValue(*a.Find(key), *b.Find(key))) return false;
    return true;
}

// The device settings the title reads.
void ReadSettings() {
    VxSettingManager* settings = VxSettingManager::Instance();
    (void)settings->ReadLanguageIndex();
    (void)settings->GetLanguageType();
    (void)settings->SelectedLanguageIdx();
    (void)settings->SelectedServerID();
    (void)settings->LoginMethod();
    (void)settings->SelectedSkillSlot();
    const int fps = settings->Fps();
    VX_FUZZ_CHECK(fps == 30 || fps == 40 || fps == 60);
    (void)settings->VisibleDamageFont();
    const float effects = settings->VolumeSoundFx();
    const float music = settings->VolumeBGM();
    VX_FUZZ_CHECK(effects >= 0 && effects <= 1 && music >= 0 && music <= 1);
    (void)settings->ActivePostProcess();
    (void)settings->VisibleShadow();
    (void)settings->VisibleGambleFx();
    (void)settings->IsActiveAutoPowerSaving();
    (void)settings->ChatReportTime();
}

void LoadSave(VxIOSystem& io, VxMy& my) {
    my.m_myInfo = VxMyInfo{};
    my.m_myInfo.m_accountId = 77;
    const std::string before = VxIOSystem::AccountToText(my.m_myInfo);
    if (!io.Load()) {
        VX_FUZZ_CHECK(!io.LoadError().empty());
        VX_FUZZ_CHECK(VxIOSystem::AccountToText(my.m_myInfo) == before);
        return;
    }
    VX_FUZZ_CHECK(io.LoadError().empty());
    const std::string loaded = VxIOSystem::AccountToText(my.m_myInfo);
    std::string why;
    const auto back = VxIOSystem::AccountFromText(loaded, why);
    if (!back) vxfuzz::Fail("a loaded save does not read back: " + why, __FILE__, __LINE__);
    VX_FUZZ_CHECK(VxIOSystem::AccountToText(*back) == loaded);
    io.Save();
    my.m_myInfo = VxMyInfo{};
    if (!io.Load()) vxfuzz::Fail("a saved record does not load: " + io.LoadError(), __FILE__, __LINE__);
    VX_FUZZ_CHECK(VxIOSystem::AccountToText(my.m_myInfo) == loaded);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool init = [] {
        vxfuzz::GuardLog(engine::LogLevel::Exception);
        vxfuzz::GameEngine();
        return true;
    }();
    (void)init;
    static Folder folder;
    PrefsStore* const engineStore = PrefsStore::Current();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder.dir, ec)) fs::remove_all(entry.path(), ec);
    const fs::path file = folder.dir / "prefs.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        VX_FUZZ_CHECK(out.good());
    }
    std::unique_ptr<PrefsStore> store = PrefsStore::OpenFile(folder.dir);
    VX_FUZZ_CHECK(store->path() == file);
    if (!fs::exists(file)) {
        // Refused: kept aside, nothing read.
        VX_FUZZ_CHECK(fs::exists(folder.dir / "prefs.json.bad"));
        VX_FUZZ_CHECK(store->Keys().empty());
    } else {
        VX_FUZZ_CHECK(store->Save());
        const std::unique_ptr<PrefsStore> again = PrefsStore::OpenFile(folder.dir);
        VX_FUZZ_CHECK(fs::exists(file));
        VX_FUZZ_CHECK(SameStore(*store, *again));
    }
    PrefsStore::SetCurrent(store.get());
    ReadSettings();
    LoadSave(*VxIOSystem::Instance(), *VxMy::Instance());
    const double coolDown = VxIOSystem::Instance()->GetAdRemainTime();
    VX_FUZZ_CHECK(coolDown >= 0 && coolDown <= VxIOSystem::AD_COOL_DOWN_SECONDS);
    PrefsStore::SetCurrent(engineStore);
    return 0;
}
