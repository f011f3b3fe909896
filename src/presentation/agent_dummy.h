#pragma once
// VxAgentDummy: the named points of a unit model (front, centre and back of the body), set in the
// model's template and looked up by name.
//
// Decision: it sits with the unit model that answers through it, below the actors that ask.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/object.h"
#include "engine/ref.h"

class VxAgentDummy : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxAgentDummy, engine::MonoBehaviour)
    ENGINE_FIELDS(VxAgentDummy, (m_dummyFrontBody)(m_dummyBody)(m_dummyBackBody))

public:
    static constexpr const char* FRONT = "body_f";
    static constexpr const char* CENTRE = "body_c";
    static constexpr const char* BACK = "body_b";

    void Awake() override;
    // The point of that name, or none.
    engine::GameObject* GetDummy(std::string_view name) const;

    engine::Ref<engine::GameObject> m_dummyFrontBody;
    engine::Ref<engine::GameObject> m_dummyBody;
    engine::Ref<engine::GameObject> m_dummyBackBody;

private:
    std::unordered_map<std::string, engine::Ref<engine::GameObject>> m_dummies;
};
