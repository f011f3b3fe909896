#pragma once
// VxCellPassiveCompare: a passive's name in a before/after comparison. No window of the client creates
// it yet; the figures are never filled.
//
// Decisions:
// - The entry it shows is a passive row (its name).
#include <cstdint>

#include "engine/object.h"

struct VxPassiveData;

class VxCellPassiveCompare : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellPassiveCompare, engine::MonoBehaviour)

public:
    bool Init() { return true; }
    void SetData(const VxPassiveData* entry);
    void SetInfo(std::int64_t prev, std::int64_t next) { (void)prev, (void)next; }
    const VxPassiveData* Entry() const { return m_entry; }

private:
    const VxPassiveData* m_entry = nullptr;
};
