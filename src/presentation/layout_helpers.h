#pragma once
// Small components of window templates and widgets that fit layouts to their texts and the screen:
//   VxGuiAlign             lays widgets side by side, the row centred on its object
//   VxPivotLabel           puts its object just after the end of a label's text
//   VxPivotTexture         centres a texture and its own label as a pair
//   VxResolutionScrollView clips a scroll view to a board sprite's size, once
//   VxResolutionTexture    covers the screen with a square texture unless the screen is 3:4
//   VxPopupModifyByText    a popup that grows with its description
//   VxTyping               a typewriter: the text appears character by character, then again
//   VxVersion              a label reading "name:number"
//   VxIndexer, VxGameViewScale  authored markers without behaviour
// Sizes are UI pixels; times the engine's scaled frame time.
//
// Decisions:
// - VxGuiAlign skips widgets of other kinds (and missing ones) entirely: they neither move nor take
//   a place, so every laid-out widget advances by its own width. With nothing to lay out the total
//   width is 0.
// - VxTyping counts characters as code points, so a multi-byte letter is never cut in half. An empty
//   text types nothing. The shown count stops at the text's length while the pause runs, so a pause
//   of 0 keeps the whole text shown.
// - VxVersion reads 0 as the number of a label without a colon or without a whole number after it
//   (logged), and the whole text as the name of a label without a colon.
// - VxPopupModifyByText stops a fit still waiting before it starts the next one.
#include <string>

#include "core/util/behaviour.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

class VxGuiAlign : public VxBehaviour {
    ENGINE_COMPONENT(VxGuiAlign, VxBehaviour)
    ENGINE_FIELDS(VxGuiAlign, (m_widgets)(m_offset))

public:
    void Start() override;
    void UpdateAlign();

    std::vector<engine::Ref<engine::ui::Widget>> m_widgets;
    float m_offset = 0.0f;
    float m_totalWidth = 0.0f;
};

class VxPivotLabel : public VxBehaviour {
    ENGINE_COMPONENT(VxPivotLabel, VxBehaviour)
    ENGINE_FIELDS(VxPivotLabel, (m_label))

public:
    // Gap between the end of the text and the object.
    static constexpr float GAP = 4.0f;

    void Start() override;

    engine::Ref<engine::ui::Label> m_label;
};

class VxPivotTexture : public VxBehaviour {
    ENGINE_COMPONENT(VxPivotTexture, VxBehaviour)
    ENGINE_FIELDS(VxPivotTexture, (m_tex)(m_offset))

public:
    void Start() override;
    void UpdateAlign();

    engine::Ref<engine::ui::Texture> m_tex;
    float m_offset = 4.0f;
};

class VxResolutionScrollView : public VxBehaviour {
    ENGINE_COMPONENT(VxResolutionScrollView, VxBehaviour)
    ENGINE_FIELDS(VxResolutionScrollView, (m_sprBoard)(m_panel)(m_sv))

public:
    void Start() override;

    engine::Ref<engine::ui::Sprite> m_sprBoard;
    engine::Ref<engine::ui::Panel> m_panel;
    engine::Ref<engine::ui::ScrollView> m_sv;
};

class VxResolutionTexture : public VxBehaviour {
    ENGINE_COMPONENT(VxResolutionTexture, VxBehaviour)

public:
    // Screens of this width-to-height ratio keep the authored size.
    static constexpr float KEPT_RATIO = 0.75f;
    // Pixels added to the screen height for the square's side.
    static constexpr int MARGIN = 6;

    void Start() override;
};

class VxPopupModifyByText : public VxBehaviour {
    ENGINE_COMPONENT(VxPopupModifyByText, VxBehaviour)

public:
    static constexpr const char* NAME_LABEL = "lab_name";
    static constexpr const char* DESC_LABEL = "lab_desc";
    // Pixels the background is higher than the description (the margins and the name line).
    static constexpr float EXTRA_HEIGHT = 10.0f + 24.0f + 22.0f;

    void Awake() override;
    void SetText(const std::string& name, const std::string& description);

    engine::Ref<engine::ui::Sprite> m_sprite;
    engine::Ref<engine::ui::Label> m_labName;
    engine::Ref<engine::ui::Label> m_labDesc;

private:
    engine::Routine CoFitHeight();

    engine::RoutineHandle m_fitRoutine;
};

class VxTyping : public VxBehaviour {
    ENGINE_COMPONENT(VxTyping, VxBehaviour)
    ENGINE_FIELDS(VxTyping, (m_typingTime)(m_delayTime))

public:
    void Awake() override;
    void Update() override;

    int ShownCount() const { return m_shownCount; }

    float m_typingTime = 0.0f;
    float m_delayTime = 0.0f;
    std::string m_fullText;
    engine::Ref<engine::ui::Label> m_label;
    float m_charTimer = 0.0f;
    int m_length = 0;
    int m_shownCount = 0;
    float m_charTime = 0.0f;
    float m_totalTime = 0.0f;  // counted, not read
    float m_waitLeft = 0.0f;

private:
    void ShowTyped();
};

class VxVersion : public VxBehaviour {
    ENGINE_COMPONENT(VxVersion, VxBehaviour)
    ENGINE_FIELDS(VxVersion, (m_labVersion))

public:
    int GetVersionNumber() const;
    std::string GetVersionName() const;
    void UpdateVersion() {}

    engine::Ref<engine::ui::Label> m_labVersion;
};

class VxIndexer : public VxBehaviour {
    ENGINE_COMPONENT(VxIndexer, VxBehaviour)
    ENGINE_FIELDS(VxIndexer, (m_idx))

public:
    int m_idx = 0;
};

class VxGameViewScale : public VxBehaviour {
    ENGINE_COMPONENT(VxGameViewScale, VxBehaviour)
};
