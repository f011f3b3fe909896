#pragma once
// VxDevDamagePrint: a development read-out over a group of labels (set in the template): the latest
// damage values or text lines, newest last, as many as it has labels. Exists in development builds
// only.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include <deque>
#include <string>
#include <vector>

#include "core/util/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/label.h"

class VxDevDamagePrint : public VxBehaviour {
    ENGINE_COMPONENT(VxDevDamagePrint, VxBehaviour)
    ENGINE_FIELDS(VxDevDamagePrint, (m_labLastDamages))

public:
    // Blanks the labels.
    void Awake() override;
    // Appends the value (the oldest goes beyond the label count); label i shows value i as "{0:n0}",
    // the others blank.
    void AddDamage(double damage);
    // Appends the line (the oldest goes beyond the label count); label i shows line i, labels beyond
    // the list keep their text.
    void AddText(std::string line);
    // Blanks every label; the lists stay.
    void ClearDamageList();
    // Empties the line list and blanks every label.
    void ClearTextList();

    std::size_t DamageCount() const { return m_damages.size(); }

    std::vector<engine::Ref<engine::ui::Label>> m_labLastDamages;

private:
    std::deque<double> m_damages;
    std::deque<std::string> m_texts;
};
#endif
