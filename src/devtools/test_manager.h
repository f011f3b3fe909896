#pragma once
// VxTestManager: development grants without a server. Local 64-bit unique ids that cannot meet the
// server's ids of the owned items, item records in the server's record shape, and development entry
// points that grant whole item families, give the equipped weapon test options and grant the test
// inventory and test weapons of the XML files under "test/". Exists in development builds only.
//
// Decisions:
// - A failure (an item name without a row, a missing or malformed test file, an element without one of
//   its attributes) is reported through the return value and the error text, which names the file,
//   the element's line and the attribute; what was granted before it stays granted.
// - An option effect made here takes 1 as its option level (the place a server record fills from its
//   own field).
// - The "enchant" attribute of the test weapons is read and checked but not used.
// - A test weapon's slot entry takes the weapon's item code with its unique id, so the entry never
//   names two items; and the hunter is refreshed from the character also after a refused element, so
//   it shows what was granted up to there.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/singleton.h"
#include "wire/messages/records.h"

class VxItemInfo;

class VxTestManager : public VxMonoSingletonGeneratable<VxTestManager> {
    ENGINE_COMPONENT(VxTestManager, engine::MonoBehaviour)

public:
    static constexpr std::uint64_t TEST_ID_MARGIN = 1000;
    static constexpr const char* TEST_OPTION_PATH = "test/test_option";
    static constexpr const char* TEST_INVENTORY_PATH = "test/test_iventory_item";
    static constexpr const char* TEST_EQUIP_PATH = "test/test_equip_item";
    static constexpr std::uint8_t ROLL_PERCENT = 100;

    // InitTestID, then the next id.
    static std::uint64_t GetTestID();
    // Once per run: the counter rises above every owned item's unique id, plus TEST_ID_MARGIN.
    static void InitTestID();
    static std::uint64_t NextTestID();
    // The record of a new test item; none (error written) for a name without an ITEM row, after one
    // test id was used. value16 has no effect.
    static std::optional<VxItemNetInfo> GenerateTestItem(const std::string& itemName, std::int32_t growth,
                                                         std::uint16_t value16, bool skipInit, double count,
                                                         std::string& error);
    static VxItemNetInfo GenerateTestItem(std::uint32_t itemId, std::int32_t growth, std::uint16_t value16,
                                          bool skipInit, double count);
    // Back to the start of a run (tests).
    static void ResetTestID();
    static std::uint64_t CurrentTestID() { return m_testId; }

    // Development entry points: each false with error written when it stops early.
    void CreateTestSkillBookAllItem();
    void CreateTestSkillAllItem();
    bool ApplyTestOption(std::string& error) { return LoadTestWeaponOptions(error); }
    bool LoadTestWeaponOptions(std::string& error);
    void AddTestOption(VxItemInfo& item, std::int32_t optionId, const std::vector<float>& values);
    bool LoadTestInventory(std::string& error);
    bool LoadTestEquipment(std::string& error);
    bool HasMyActor() const;
    void Tick() {}

    // The same three readers over a text instead of the resource (tests, tools).
    bool ReadTestWeaponOptions(std::string_view text, std::string_view path, std::string& error);
    bool ReadTestInventory(std::string_view text, std::string_view path, std::string& error);
    bool ReadTestEquipment(std::string_view text, std::string_view path, std::string& error);

private:
    // Every ITEM row matching the test, granted once each, then the done message.
    template <class Match>
    void GrantFamily(Match match, const char* doneText);

    inline static std::uint64_t m_testId = 0;
    inline static bool m_isTestIdInit = false;
};
#endif
