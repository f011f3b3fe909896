#pragma once
// The client's fixed values that no table carries. Values marked const in the original listing are
// constexpr here; the others are class-level values set once, before first use, and never changed.
// Many have no reader in the client; they are kept with their names so the numbering stays whole.
//
// Decisions:
// - APP_ID, the store identifier in reverse-domain form, is a setting: it is the application
//   identifier of the engine's configuration (Application::identifier), read at each call.
// - The chat-report and help addresses are the operator's; these are placeholders on a reserved domain.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math.h"

class VxGameConstants {
public:
    VxGameConstants() {}

    static inline const std::string EXP_GOODS_NAME = "경험치";
    static inline const std::int32_t GOODS_CODE_2 = 2;
    static inline const std::int32_t DIAMOND_CODE = 3;
    static inline const std::int32_t GOLD_CODE = 4;
    static inline const std::int32_t EXP_CODE = 5;
    static inline const std::int32_t GOODS_CODE_6 = 6;
    static inline const std::int32_t GOODS_CODE_7 = 7;
    static inline const std::int32_t GOODS_CODE_100003 = 100003;
    static inline const std::int32_t SHOP_GOODS_CODE = 6003;
    static inline const std::int32_t GAME_VALUE_50 = 50;
    static inline const std::int32_t MASTERY_LIMIT = 4000;
    static constexpr std::uint64_t GAME_VALUE_4000 = 4000;
    static constexpr std::uint64_t GAME_VALUE_150 = 150;
    static constexpr std::uint64_t GAME_VALUE_100 = 100;
    static inline const std::int32_t GROWTH_STEP = 50;
    static inline const std::uint32_t GAME_VALUE_U5 = 5;
    static inline const std::int32_t GAME_VALUE_20 = 20;
    static inline const std::int32_t GAME_VALUE_15 = 15;
    static inline const std::int32_t GAME_VALUE_25 = 25;
    static inline const std::int32_t GAME_VALUE_5A = 5;
    static inline const float BOSS_KILL_TIME = 60.0f;
    static inline const std::uint16_t GAME_VALUE_U16_5 = 5;
    static inline const std::int64_t GAME_VALUE_I64_10 = 10;
    static constexpr std::int32_t GAME_VALUE_5B = 5;
    static inline const double AD_COOL_TIME = 600.0;
    static inline const std::int32_t BLOCK_USER_LIMIT = 100;
    static inline const double GAME_VALUE_D20A = 20.0;
    static inline const double GAME_VALUE_D20B = 20.0;
    static inline const float GAME_VALUE_F180 = 180.0f;
    static inline const std::int32_t GAME_VALUE_3 = 3;
    static constexpr float GAME_VALUE_F300 = 300.0f;
    static constexpr float GAME_VALUE_F120 = 120.0f;
    static inline const std::int32_t GAME_VALUE_5C = 5;
    static inline const float TREASURE_TIME_LIMIT = 60.0f;
    static inline const float CHICKEN_WORLD_TIME_LIMIT = 60.0f;
    static inline const std::int32_t REFERRAL_SLOT_LIMIT = 5;
    static inline const float GAME_VALUE_F100 = 100.0f;
    static inline const std::int32_t ITEM_COUNT_BASE = 1;
    static inline const std::int32_t ITEM_COUNT_STEP = 1;
    static inline const std::int32_t SKILL_BOOK_MIX_LIMIT = 5;
    static inline const std::int32_t COUNT_LIMIT_5 = 5;
    static constexpr std::int32_t GAME_VALUE_5D = 5;
    static constexpr std::int32_t GAME_VALUE_15B = 15;
    static constexpr float GAME_VALUE_F15 = 15.0f;
    static constexpr float GAME_VALUE_F3 = 3.0f;
    static inline const std::int32_t PASSIVE_RESET_PRICE = 10000;
    static inline const std::int32_t GAME_VALUE_5E = 5;
    static constexpr float GAME_VALUE_F3000 = 3000.0f;
    static constexpr std::int32_t GAME_VALUE_200 = 200;
    // The store identifier, and the store page of the game built from it.
    static std::string APP_ID();
    static std::string STORE_PAGE();
};

class VxTuningConstants {
public:
    VxTuningConstants() {}

    static inline const float TUNING_VALUE_1 = 50.0f;
    static inline const float TUNING_VALUE_2 = 150.0f;
    static inline const float TUNING_VALUE_3 = 75.0f;
    static inline const float TUNING_VALUE_4 = 75.0f;
    static inline const float TUNING_VALUE_5 = 40.0f;
    static inline const float TUNING_VALUE_6 = 0.4f;
    static inline const float TUNING_VALUE_7 = 2.5f;  // attack-speed cap of the unit stat block
    static inline const float TUNING_VALUE_8 = 10.0f;
    static inline const float TUNING_VALUE_9 = 100.0f;
    static inline const float TUNING_VALUE_10 = 90.0f;
    static inline const double TUNING_VALUE_11 = 150.0;
    static inline const double TUNING_VALUE_12 = 300.0;
    static inline const float TUNING_VALUE_13 = 100.0f;
    static inline const float TUNING_VALUE_14 = 100.0f;
    static inline const float TUNING_VALUE_15 = 2.0f;
    static inline const float TUNING_VALUE_16 = 0.2f;
    static inline const double TUNING_VALUE_17 = 30.0;
    static inline const float TUNING_VALUE_18 = 1.5f;
    static inline const double TUNING_VALUE_19 = 10.0;
    static inline const float TUNING_VALUE_20 = 5.0f;
    static inline const float TUNING_VALUE_21 = -50.0f;
    static inline const float TUNING_VALUE_22 = 10.0f;
    static inline const float TUNING_VALUE_23 = 6.0f;
    static inline const float TUNING_VALUE_24 = 3.0f;
    static inline const double TUNING_VALUE_25 = 30.0;
    static inline const std::int64_t TUNING_VALUE_26 = 5;
    static inline const double TUNING_VALUE_27 = 40.0;
    static inline const float TUNING_VALUE_28 = 8.0f;
    static inline const float TUNING_VALUE_29 = 2.0f;
    static inline const float TUNING_VALUE_30 = 2.4f;
    static inline const float TUNING_VALUE_31 = 2.0f;
    static inline const float TUNING_VALUE_32 = 8.0f;
    static inline const std::int32_t TUNING_VALUE_33 = 3;
    static inline const std::int32_t TUNING_VALUE_34 = 5;
    static inline const std::int32_t TUNING_VALUE_35 = 5;
    static inline const std::int32_t TUNING_VALUE_36 = 10;
    static inline const std::int32_t TUNING_VALUE_37 = 10;
    static inline const std::int32_t TUNING_VALUE_38 = 20;
    static inline const std::int32_t TUNING_VALUE_39 = 3;
    static inline const std::int32_t TUNING_VALUE_40 = 20;
    static inline const double TUNING_VALUE_41 = 100.0;
    static inline const double TUNING_VALUE_42 = 20.0;
    static inline const float TUNING_VALUE_43 = 180.0f;
    static inline const std::uint64_t TUNING_VALUE_44 = 40;
    static inline const double ITEM_USE_LIMIT = 50.0;  // cap of the count chosen in the item use window
    static inline const std::int32_t TUNING_VALUE_46 = 50;
};

class VxMiscConstants {
public:
    VxMiscConstants() {}

    static inline const float MISC_FRAME_TIME = 1.0f / 30.0f;
    static constexpr std::string_view CASH_COST_KIND = "현금";
    static constexpr std::string_view CP_COST_KIND = "CP";
    static inline const float MISC_SCALE = 2.3f;
    static inline const engine::Vector3 MISC_SCALE_VECTOR{2.3f, 2.3f, 2.3f};
    static inline const std::string DEFAULT_WEAPON_MODEL = "katana";
    static inline const std::string BATTLE_MAP_NAME = "NEW_MAP_1_COLLISION";
    static constexpr std::string_view CHAT_REPORT_ADDRESS = "chat-report@example.com";
    static constexpr std::string_view HELP_ADDRESS = "help@example.com";
};
