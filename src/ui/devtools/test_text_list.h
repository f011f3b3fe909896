#pragma once
// VxTestTextList: puts one sample notice into its text list. Development builds only.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include "engine/object.h"
#include "engine/ref.h"

namespace engine::ui {
class TextList;
}

class VxTestTextList : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxTestTextList, engine::MonoBehaviour)
    ENGINE_FIELDS(VxTestTextList, (m_textList))

public:
    static constexpr const char* SAMPLE_NOTICE =
        "안녕하세요, 운영자입니다.\n"
        "12월 31일 오전 10시부터 오후 2시까지 정기 점검이 진행됩니다.\n"
        "- 새 던전이 열립니다.\n"
        "- 장비 강화 비용이 조정됩니다.\n"
        "- 랭킹 보상이 추가됩니다.\n"
        "- 일부 오류가 수정됩니다.";

    void Start() override;

    engine::Ref<engine::ui::TextList> m_textList;
};
#endif
