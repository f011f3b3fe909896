// The configuration resources: what LoadConfig copies and what it leaves, the tuning record and its
// screen-dependent ratio, the settings and key table, and the failures: a missing resource or component
// and a value out of its range, each named with its file, line and setting.
#include <gtest/gtest.h>

#include <string>

#include "app_fixture.h"
#include "core/base/config.h"
#include "engine/resources.h"

namespace {

const char* kConfig = R"(<template>
  <object name="config">
    <component class="VxConfig" m_targetServer="QA" m_PID="preset-7" m_regionType="JAPAN">
      <list name="m_agentServerHosts"><item v="10.0.0.1"/><item v="10.0.0.2"/><item v="10.0.0.3"/>
        <item v="10.0.0.4"/><item v="127.0.0.1"/><item v="10.0.0.6"/><item v="127.0.0.7"/></list>
      <list name="m_agentServerPorts"><item v="1"/><item v="2"/><item v="3"/><item v="4"/><item v="9000"/>
        <item v="6"/><item v="7000"/></list>
      <list name="m_cipherKeys"><item v="ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"/><item v=""/></list>
      <list name="m_settings"><item v="SUPPORT_MAIL=help@example.invalid"/>
        <item v="URL=https://a.invalid/x?y=1"/>
        <item v="SUPPORT_MAIL=second@example.invalid"/><item v="NOEQUALS"/></list>
    </component>
  </object>
</template>)";

const char* kConfigData = R"(<template>
  <object name="config_data">
    <component class="VxConfigData" PATH_BASE_MODEL="model/base" m_useLog="true" m_spotTime="4"
               m_contentsClearTime="2" m_hpRecoveryTime="5" m_rttRatio="9" m_gravity="20"
               m_modelFlickerBeginTime="0.3" m_modelFlickerEndTime="0.2" m_modelFlickerDistance="3"
               m_elementMonsterMultiHp="1.5">
      <list name="m_itemClassColors"><item v="#FF0000FF"/></list>
    </component>
  </object>
</template>)";

// Gives each test its own folder with both templates in place; a test that wants other content
// changes the files before its first load.
class ConfigTest : public vxtest::AppFixture {
protected:
    // The folder has to be filled and resourceRoot set in the constructor, because Configure reads
    // resourceRoot when the engine starts.
    ConfigTest() : dir("config") {
        dir.CopyContent("engine/layers.txt");
        dir.Write("config.tmpl", kConfig);
        dir.Write("config_data.tmpl", kConfigData);
        resourceRoot = dir.path();
    }
    // Destroyed with the fixture object, which is after TearDown, so the files outlast the running
    // engine.
    vxtest::TempDir dir;
};

// The template names JAPAN as region, yet KOR must still be there after Init. The guest id does
// not occur in the template, so it must survive the load unchanged.
TEST_F(ConfigTest, LoadConfigCopiesTargetAndPlayerIdButNotTheRegion) {
    VxConfig& config = *VxConfig::Instance();
    EXPECT_EQ(config.m_regionType, VxRegionType::KOR);
    EXPECT_EQ(config.m_targetServer, VxServerTarget::DEV);
    config.m_guestPID = "guest-1";
    ASSERT_TRUE(config.Init());
    EXPECT_EQ(config.m_targetServer, VxConfig::VxServerTarget::QA);
    EXPECT_EQ(config.m_PID, "preset-7");
    EXPECT_EQ(config.m_regionType, VxRegionType::KOR);
    EXPECT_EQ(config.m_guestPID, "guest-1");
}

TEST_F(ConfigTest, SettingsEndpointsAndKeysComeFromTheResource) {
    VxConfig& config = *VxConfig::Instance();
    ASSERT_TRUE(config.LoadConfig());
    EXPECT_EQ(config.AgentServerHost(VxServerTarget::DEV), "127.0.0.1");
    EXPECT_EQ(config.AgentServerPort(VxServerTarget::DEV), 9000);
    // QA is the seventh target, so its port comes from the seventh item, 7000, even though the
    // list continues on a second line of the template.
    EXPECT_EQ(config.AgentServerPort(VxServerTarget::QA), 7000);
    // A port outside 1..65535 set in memory is no port; a target without an entry has no endpoint.
    config.SetAgentEndpoint(VxServerTarget::QA, "127.0.0.7", 70000);
    // SetAgentEndpoint accepts 70000 without complaint; it is the read that turns a number above
    // 65535 into 0.
    EXPECT_EQ(config.AgentServerPort(VxServerTarget::QA), 0);
    EXPECT_EQ(config.AgentServerHost(VxServerTarget::SERVICE), "");
    EXPECT_EQ(config.AgentServerPort(VxServerTarget::SERVICE), 0);
    config.m_targetServer = VxServerTarget::DEV;
    EXPECT_EQ(config.CurrentAgentServerHost(), "127.0.0.1");

    std::string key = "untouched";
    EXPECT_TRUE(config.TryGetCipherKey(0, key));
    EXPECT_EQ(key, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    // Indexes on both sides of the table are tried: -1 lies below it, 2 and 30 lie past its two
    // items. A refused lookup must return false and leave the caller's string as it was.
    for (int index : {1, 2, -1, 30}) {
        std::string other = "untouched";
        EXPECT_FALSE(config.TryGetCipherKey(index, other)) << index;
        EXPECT_EQ(other, "untouched");
    }

    // The last item of a key wins; the first '=' splits; items without one are ignored.
    EXPECT_EQ(config.GetSetting("SUPPORT_MAIL"), "second@example.invalid");
    EXPECT_EQ(config.GetSetting("URL"), "https://a.invalid/x?y=1");
    // An item without '=' does not even count as a setting with an empty value, so the caller's
    // fallback is returned just as for an absent key.
    EXPECT_EQ(config.GetSetting("NOEQUALS", "fallback"), "fallback");
    EXPECT_EQ(config.GetSetting("ABSENT", "fallback"), "fallback");
    EXPECT_TRUE(config.HasSetting("URL"));
    EXPECT_FALSE(config.HasSetting("ABSENT"));
}

// The record is reached through a static accessor that gives null until the first LoadConfigData,
// so code that runs earlier must check for null.
TEST_F(ConfigTest, TheSharedTuningRecordIsMadeOnceAndClonedWithoutColoursOrRatio) {
    EXPECT_EQ(VxConfig::CustomData(), nullptr);
    VxConfig& config = *VxConfig::Instance();
    ASSERT_TRUE(config.LoadConfigData());
    VxConfigData* data = VxConfig::CustomData();
    ASSERT_NE(data, nullptr);
    // The record lives as a component on the same game object as the config, not on an object made
    // from the template.
    EXPECT_EQ(&data->gameObject(), &config.gameObject());
    EXPECT_EQ(data->PATH_BASE_MODEL, "model/base");
    EXPECT_TRUE(data->m_useLog);
    EXPECT_FLOAT_EQ(data->m_spotTime, 4);
    EXPECT_FLOAT_EQ(data->m_contentsClearTime, 2);
    EXPECT_FLOAT_EQ(data->m_hpRecoveryTime, 5);
    EXPECT_FLOAT_EQ(data->m_gravity, 20);
    EXPECT_FLOAT_EQ(data->m_modelFlickerBeginTime, 0.3f);
    EXPECT_FLOAT_EQ(data->m_modelFlickerEndTime, 0.2f);
    EXPECT_FLOAT_EQ(data->m_modelFlickerDistance, 3);
    EXPECT_FLOAT_EQ(data->m_elementMonsterMultiHp, 1.5f);
    // Not carried over: the colours keep their construction value, the ratio follows the portrait
    // screen (1080 x 1920), whatever the resource says.
    ASSERT_EQ(data->m_itemClassColors.size(), 7u);
    EXPECT_EQ(data->m_itemClassColors[0], engine::Color(0, 0, 0, 0));
    EXPECT_FLOAT_EQ(data->m_rttRatio, 2.5f);

    // A second load reuses the record and overwrites its values.
    data->m_gravity = 1;
    // Gravity was set to 1 just above, so reading 20 afterwards shows that the load ran again,
    // while the equal pointer shows that references held elsewhere stay good.
    ASSERT_TRUE(config.LoadConfigData());
    EXPECT_EQ(VxConfig::CustomData(), data);
    EXPECT_FLOAT_EQ(data->m_gravity, 20);
}

// The ratio is computed from width and height alone, so this test needs no engine fixture.
TEST(ConfigDataRatio, RatioFollowsTheScreenShape) {
    struct Case {
        int width, height;
        float ratio;
    };
    // The limit is a width of 1.5 times the height, and it belongs to the 2.5 side: 1500 x 1000 is
    // exactly 1.5 and gives 2.5, while 1501 x 1000 gives 2.0. A screen of 0 x 0 has no shape and
    // must still give 2.0.
    const Case cases[] = {{720, 1280, 2.5f},  {1920, 1080, 2.0f}, {1500, 1000, 2.5f},
                          {1501, 1000, 2.0f}, {1080, 2400, 2.5f}, {0, 0, 2.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(VxConfigData::RttRatioFor(c.width, c.height), c.ratio) << c.width << "x" << c.height;
}

TEST_F(ConfigTest, AMissingResourceOrComponentFailsItsStepAndKeepsTheValues) {
    VxConfig& config = *VxConfig::Instance();
    config.m_PID = "kept";
    // Removed before the first load in this test, so no cached copy can stand in for the missing
    // file.
    dir.Remove("config.tmpl");
    EXPECT_FALSE(config.LoadConfig());
    EXPECT_EQ(config.LoadError(), "the resource 'config' is missing");
    EXPECT_EQ(config.m_PID, "kept");
    EXPECT_EQ(config.m_targetServer, VxServerTarget::DEV);

    dir.Write("config_data.tmpl", "<template><object name=\"config_data\"/></template>");
    EXPECT_FALSE(config.LoadConfigData());
    EXPECT_EQ(config.LoadError(), "config_data.tmpl has no VxConfigData component");
    // The record is made even though its source has no component, and it then holds its
    // construction values, such as a gravity of 9.8.
    ASSERT_NE(VxConfig::CustomData(), nullptr);
    EXPECT_FLOAT_EQ(VxConfig::CustomData()->m_gravity, 9.8f);
    // Both resources are bad by now and the last error was about config_data. Init must replace
    // that older reason with its own first failure, the one about config.
    EXPECT_FALSE(config.Init());
    EXPECT_EQ(config.LoadError(), "the resource 'config' is missing") << "the first failure is kept";
    // Nothing was logged: the start-up reports the reason (the fixture fails on a logged error).
    EXPECT_TRUE(LoggedErrors().empty());
}

// A value out of its range fails the load with the file, the line of the field and the setting, and
// nothing is copied.
TEST_F(ConfigTest, AValueOutOfItsRangeIsAnErrorNamingTheSetting) {
    struct Case {
        const char* from;  // replaced in kConfig or kConfigData
        const char* to;
        const char* error;
    };
    // The host case swaps the last of seven items for four, giving 6 + 4 = 10, one more than the
    // targets. The two bad keys fail for different reasons: one has 31 characters, the other has
    // 32 but includes a space.
    const Case cases[] = {
        {"<item v=\"9000\"/>", "<item v=\"99999999\"/>",
         "config.tmpl: line 6: m_agentServerPorts item 5 (DEV): 99999999 is not a port (1 to 65535)"},
        {"<item v=\"1\"/>", "<item v=\"0\"/>",
         "config.tmpl: line 6: m_agentServerPorts item 1 (PRIVATE_DEV_1): 0 is not a port (1 to 65535)"},
        {"<item v=\"7000\"/>", "<item v=\"-8097\"/>",
         "config.tmpl: line 6: m_agentServerPorts item 7 (QA): -8097 is not a port (1 to 65535)"},
        {"<item v=\"127.0.0.7\"/></list>",
         "<item v=\"h\"/><item v=\"h\"/><item v=\"h\"/><item v=\"h\"/></list>",
         "config.tmpl: line 4: m_agentServerHosts has 10 items; there are 9 server targets"},
        {"<item v=\"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345\"/>", "<item v=\"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234\"/>",
         "config.tmpl: line 8: m_cipherKeys item 1 is not 32 printable characters"},
        {"<item v=\"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345\"/>", "<item v=\"ABCDEFGHIJKLMNOPQRSTUVWXYZ 12345\"/>",
         "config.tmpl: line 8: m_cipherKeys item 1 is not 32 printable characters"},
        {"m_gravity=\"20\"", "m_gravity=\"-9.8\"",
         "config_data.tmpl: line 4: m_gravity is -9.8, not a number of 0 or more"},
        {"m_modelFlickerEndTime=\"0.2\"", "m_modelFlickerEndTime=\"-0.25\"",
         "config_data.tmpl: line 5: m_modelFlickerEndTime is -0.25, not a number of 0 or more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // Fresh copies for every case, so each run holds exactly one bad value.
        std::string config = kConfig, data = kConfigData;
        // The search text decides which template is changed, so it must not occur in both. Only
        // its first occurrence is replaced.
        const bool inConfig = config.find(c.from) != std::string::npos;
        std::string& text = inConfig ? config : data;
        ASSERT_NE(text.find(c.from), std::string::npos);
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        dir.Write("config.tmpl", config);
        dir.Write("config_data.tmpl", data);
        // The engine and the config object are shared by all cases, so without this the next Init
        // could read the previous case's templates.
        engine::Resources::SetRoot(dir.path());  // drops the cached copies
        VxConfig& cfg = *VxConfig::Instance();
        cfg.m_PID = "kept";
        // Null until a load has made the record. The config_data cases need it to exist already in
        // order to hold the 77 they check for, so they stand after the config cases.
        if (VxConfigData* tuning = VxConfig::CustomData()) tuning->m_hpRecoveryTime = 77;
        EXPECT_FALSE(cfg.Init());
        // Compares only the beginning, so the message may carry more text after the expected part.
        EXPECT_EQ(cfg.LoadError().rfind(c.error, 0), 0u) << cfg.LoadError();
        if (inConfig) {
            EXPECT_EQ(cfg.m_PID, "kept") << "nothing copied";
        } else {
            ASSERT_NE(VxConfig::CustomData(), nullptr);
            EXPECT_FLOAT_EQ(VxConfig::CustomData()->m_hpRecoveryTime, 77) << "nothing copied";
        }
    }
    // The key itself never appears in the reason.
    EXPECT_TRUE(LoggedErrors().empty());
}

TEST_F(ConfigTest, TheAuthoredContentHoldsEveryTargetAndTheFullKeyTable) {
    // Replaces the small template from the constructor with the project's own, which must happen
    // before Init loads it.
    dir.CopyContent("config.tmpl");
    dir.CopyContent("config_data.tmpl");
    VxConfig& config = *VxConfig::Instance();
    ASSERT_TRUE(config.Init());
    // Goes through the enum itself, so a newly added target fails here until the content has a
    // host and port for it.
    for (VxServerTarget target : engine::EnumValues<VxServerTarget>()) {
        EXPECT_FALSE(config.AgentServerHost(target).empty()) << ToString(target);
        EXPECT_GT(config.AgentServerPort(target), 0) << ToString(target);
    }
    // The agent port of each target: the test server's own, the protocol's for every other one.
    using T = VxServerTarget;
    const std::pair<T, int> ports[] = {
        {T::PRIVATE_DEV_1, 8097},
        {T::PRIVATE_DEV_2, 8097},
        {T::PRIVATE_DEV_3, 8097},
        {T::PRIVATE_DEV_4, 8097},
        {T::DEV, 8097},
        {T::DEV_EXTERNAL, 8097},
        {T::QA, 8197},
        {T::QA_EXTERNAL, 8097},
        {T::SERVICE, 8097},
    };
    for (const auto& [target, port] : ports)
        EXPECT_EQ(config.AgentServerPort(target), port) << ToString(target);
    EXPECT_EQ(config.CipherKeyCount(), VxConfig::kCipherKeyCount);
    for (int i = 0; i < VxConfig::kCipherKeyCount; ++i) {
        std::string key;
        ASSERT_TRUE(config.TryGetCipherKey(i, key)) << i;
        EXPECT_EQ(key.size(), static_cast<std::size_t>(VxConfig::kCipherKeyLength)) << i;
        // This range is printable ASCII without the space, in line with the key containing a space
        // that the range test expects to be refused.
        for (char ch : key) EXPECT_TRUE(ch >= 0x21 && ch <= 0x7e) << i;
    }
    // Only the presence of these settings is checked, so their values can change without touching
    // this test.
    for (const char* setting :
         {"GOOGLE_WEB_CLIENT_ID", "SIGNIN_PLACEHOLDER_MAIL", "AD_UNIT_ID", "VIDEO_ADS_GAME_ID"})
        EXPECT_TRUE(config.HasSetting(setting)) << setting;
}

}  // namespace
