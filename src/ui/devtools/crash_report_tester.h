#pragma once
// VxCrashReportTester: raises an error nothing catches in its first frame and then every 61 frames,
// so the crash-report service can be seen receiving it. Its object survives scene loads. Development
// builds only.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include <cstdint>

#include "engine/object.h"

class VxCrashReportTester : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCrashReportTester, engine::MonoBehaviour)

public:
    static constexpr const char* MESSAGE = "test exception please ignore";
    static constexpr std::int32_t PERIOD = 60;

    void Awake() override;
    void Start() override { m_counter = 0; }
    void Update() override;

private:
    std::int32_t m_counter = 0;
};
#endif
