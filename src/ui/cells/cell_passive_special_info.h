#pragma once
// VxCellPassiveSpecialInfo: a special passive with its price in its goods, levelled one click at a
// time: each click asks the server for the level plus the step at once. No window of the client
// creates it yet.
#include <cstdint>
#include <string_view>

#include "engine/object.h"

struct VxPassiveData;
class VxItemData;

class VxCellPassiveSpecialInfo : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellPassiveSpecialInfo, engine::MonoBehaviour)

public:
    static constexpr std::string_view ICON_FORMAT = "texture/icon/{0}";

    // Hides the icon and binds the button.
    void Init();
    void SetData(const VxPassiveData* row, std::int64_t count);
    void UpdateInfo(std::int64_t count);
    void OnClickEnchant();
    std::int64_t Step() const { return m_step; }
    double Price() const { return m_price; }

private:
    const VxPassiveData* m_row = nullptr;
    const VxItemData* m_costRow = nullptr;
    std::int64_t m_step = 1;
    double m_price = 0;
    bool m_bound = false;
};
