#pragma once
// VxCellPackage: a package product with its title, description and price ("CP" and the amount, or the
// paying goods' icon and amount); its button buys it at once, without a confirmation.
#include "engine/object.h"
#include "engine/ref.h"

class VxShopData;

class VxCellPackage : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellPackage, engine::MonoBehaviour)

public:
    bool Init();
    void SetData(const VxShopData& row);
    void OnClickBuy(engine::Ref<engine::GameObject> clicked);

private:
    const VxShopData* m_shopData = nullptr;
};
