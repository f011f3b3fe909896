#pragma once
// VxIOSystem: the side systems' own values in the preference store: the single-game save (the
// account record and the tutorial progress, each one JSON text), the time of the last watched
// rewarded advertisement (from which the cool-down is computed), the blocked-name slots and a per-run
// counter of unique character ids. Needs no set-up call.
//
// Decisions:
// - The account's auth token is never written: a secret is not stored in the clear. A loaded record
//   has an empty token, and the next log-in fills it.
// - The save holds the account's ids and values, its daily-active records and, per character, its
//   identity, level and experience, goods, passive levels (keys as decimal text), presets, stage
//   progress, number values, code and id lists, records, buffs, flags and owned items (their server
//   key values, amount and growth). Table rows are not copied into the save: an item's row is looked
//   up again by its code when it loads. The item options, awakening, event, battle-pass and package
//   records and the learned-skill list are not saved; they come back empty.
// - Load reads both texts completely before it changes anything: a text that is not JSON, is cut
//   short or holds a value of the wrong kind loads nothing, keeps the account record and the tutorial
//   progress as they were, and LoadError names the key and the reason.
// - The plain values of both records (booleans, integers of every width, floating-point numbers,
//   texts) are written as the JSON scalars they hold and read back only from such scalars by the
//   save's own conversion on the engine's JSON values (io_system.cpp; Read refuses a value of another
//   kind). No converter object is made per record: the conversion keeps no state.
// - The watch time is stored as local "yyyy-MM-dd HH:mm:ss"; a text that does not parse counts as
//   long ago (no cool-down left).
// - The remaining cool-down is kept within 0..600 s: a clock set back must not block advertisements
//   for as long as it was moved.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/singleton.h"
#include "engine/object.h"
#include "guide/tutorial_system.h"
#include "model/my_info.h"

class VxIOSystem : public VxMonoSingletonGeneratable<VxIOSystem> {
    ENGINE_COMPONENT(VxIOSystem, engine::MonoBehaviour)

public:
    static constexpr const char* KEY_SINGLE_GAME_DATA = "_SINGLE_GAME_DATA_";
    static constexpr const char* KEY_SINGLE_TUTORIAL_INFO = "_SINGLE_TUTORIAL_INFO_";
    static constexpr const char* KEY_AD_REMAIN_TIME = "_AD_REMAIN_TIME_";
    static constexpr double AD_COOL_DOWN_SECONDS = 600.0;
    static constexpr int BAN_SLOTS = 40;

    // Deletes every key of the preference store (settings and marks included).
    void Reset();

    // Writes the current account record, then the tutorial system's progress record.
    void Save();
    // False and nothing changed when no save is stored or it does not read (LoadError says why);
    // else installs the saved account record and, when one is stored, the tutorial progress.
    bool Load();
    // Why the last Load found nothing to install; empty after a load that installed the save.
    const std::string& LoadError() const { return m_loadError; }

    // The JSON forms of the two records (compact, one line).
    static std::string AccountToText(const VxMyInfo& info);
    static std::string TutorialToText(const VxTutorialInfo& info);
    // None with why set when the text is not a whole record of the right kinds.
    static std::optional<VxMyInfo> AccountFromText(std::string_view text, std::string& why);
    static std::optional<VxTutorialInfo> TutorialFromText(std::string_view text, std::string& why);

    // Stores the current local date and time as the last watch time.
    void SaveAdRemainTime();
    // Seconds of the cool-down left since the stored watch time, within 0..600; 0 when none is stored.
    double GetAdRemainTime() const;

    // Reads the ban slots and keeps nothing.
    void InitBanList() {}
    // 1 when a slot holds exactly this name, else 0 after writing it into the lowest free slot, or 2
    // when all slots are taken.
    int AddBan(const std::string& name);
    // Empties the lowest slot holding the name; nothing when none does.
    void ReleaseBan(const std::string& name);
    static std::string BanKey(int slot) { return "KEY_BAN_" + std::to_string(slot); }

    // 1, 2, 3 ... for the run (never stored).
    std::uint64_t GetUniqueCharacterId() { return ++m_uniqueCharacterId; }

private:
    std::uint64_t m_uniqueCharacterId = 0;
    std::string m_loadError;
};
