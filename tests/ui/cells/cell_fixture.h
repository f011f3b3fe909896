/*
 * Gives item cell tests a current character, table rows and template clones to work on. SetUp runs
 * the window fixture first and then stores the data manager in dm, which ItemRow needs. A typical
 * test adds rows, gives them to the character through Own or Equip, clones a cell with CloneCell,
 * and reads the widgets back by child name. Own and Equip both go through Character(), so they
 * change the same character.
 */
#pragma once
// What the item cell tests share: the window manager's fixture on the game's content, ITEM rows and
// owned items of the current character, cells cloned from their templates, and widget reads by child
// name ("<none>" / false when the widget is missing).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "../../model/item_rows.h"
#include "../windows/window_test_support.h"
#include "core/base/resource_manager.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "model/slot_preset.h"
#include "presentation/sound_manager.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"

namespace vx_test {

class CellTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dm = VxDataManager::Instance();
        ASSERT_NE(dm, nullptr);
        SetText(VxCellLook::GRADE_TEXT, "Grade {0}");
    }
    // Creates the character on first use and returns the front one afterwards, so tests may call
    // it in any order and see the same object.
    VxCharacterInfo& Character() {
        VxMy* my = VxMy::Instance();
        if (my->m_myInfo.m_characterInfos.empty())
            my->m_myInfo.m_characterInfos.push_back(std::make_shared<VxCharacterInfo>());
        return *my->m_myInfo.m_characterInfos.front();
    }
    // The returned row can still be edited by the test. The icon name is derived from the name:
    // "Gem" gives "icon_Gem", which need not exist in the content.
    VxItemData* ItemRow(std::int32_t code, const std::string& name, int tier = 2, int maxCount = 1) {
        VxItemData* row = vx_test::AddItemRow(*dm, code, name);
        row->Tier = tier;
        row->MaxCount = maxCount;
        row->IconName = "icon_" + name;
        return row;
    }
    std::shared_ptr<VxItemInfo> Own(const VxItemData* row, double amount, std::uint64_t uid = 0) {
        return vx_test::OwnItem(Character(), row, amount, uid);
    }
    // Each call appends a new preset with a single entry; a second call does not extend the first
    // preset.
    void Equip(std::uint64_t uid, std::int32_t code) {
        auto preset = std::make_shared<VxSlotPreset>();
        auto entry = std::make_shared<VxSlotEntry>();
        entry->m_uid = uid;
        entry->m_code = code;
        preset->m_entries.push_back(entry);
        Character().m_equipPresets.push_back(preset);
    }
    template <class T>
    T* CloneCell(std::string_view tmpl) {
        // Failures are recorded with EXPECT because ASSERT cannot be used in a function that
        // returns a value. The caller gets null and has to stop by itself.
        engine::GameObject* obj = VxResourceManager::Instance()->GetClone(tmpl);
        EXPECT_NE(obj, nullptr) << tmpl;
        if (!obj) return nullptr;
        T* cell = obj->GetComponent<T>();
        EXPECT_NE(cell, nullptr) << tmpl << " carries no cell component";
        return cell;
    }
    // Sound effects of that name whose source plays now.
    static std::size_t Playing(std::string_view name) {
        std::size_t n = 0;
        for (auto* sound : engine::FindObjectsOfType<VxSound>())
            if (sound->m_name == name && sound->m_source && sound->m_source->isPlaying()) ++n;
        return n;
    }
    // Whole frames of dt for about that many seconds, the sound manager ticked after each as the
    // application does.
    void SoundSeconds(float seconds, float dt) {
        // Adding 0.5 before the cast rounds to the nearest frame count: 1 second at 0.3 gives
        // 3.83, so 3 frames. Less than half a frame runs none.
        for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) {
            Step(1, dt);
            VxSoundManager::Instance()->Tick();
        }
    }
    static bool Active(engine::Component* cell, const char* name) {
        engine::GameObject* obj = VxRowWidgets::Find(&cell->gameObject(), name);
        // Reads the object's own flag, so a child that is switched on counts as active even under
        // a hidden parent.
        return obj && obj->activeSelf();
    }
    static bool Has(engine::Component* cell, const char* name) {
        return VxRowWidgets::Find(&cell->gameObject(), name) != nullptr;
    }
    static std::string Text(engine::Component* cell, const char* name) {
        engine::ui::Label* label = VxRowWidgets::Label(&cell->gameObject(), name);
        return label ? label->text : "<none>";
    }
    static std::string SpriteName(engine::Component* cell, const char* name) {
        engine::ui::Sprite* sprite = VxRowWidgets::Sprite(&cell->gameObject(), name);
        return sprite ? sprite->spriteName : "<none>";
    }
    static engine::Color ColorOf(engine::Component* cell, const char* name) {
        return VxCellLook::ColorOf(&cell->gameObject(), name);
    }
    // The click goes to the cell's root object. Tests of a button inside a cell send the click to
    // that child instead.
    void Click(engine::Component* cell) { SendClick(&cell->gameObject()); }

    VxDataManager* dm = nullptr;
};

}  // namespace vx_test
