#pragma once
// The web library's two simple popups: a notice with one button (NotiPopup) and a question with two
// (TwoButtonPopup). create loads and instantiates the popup's template, which holds the text label
// "Panel/ContentsText" and the buttons "Panel/Buttons/BtnYes" (and "Panel/Buttons/BtnNo").
//
// Decisions:
// - The label shows "<b>Title</b>\ncomment" with every "Title" replaced by the title, then every
//   "comment" by the text; each replacement is one left-to-right pass.
// - A popup without a callback ignores its buttons and stays open; with one, the first click calls it
//   (the notice clears it first) and destroys the popup, so it runs once.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

// Templates the popups are made from.
inline constexpr std::string_view kNotiPopupTemplate = "Prefabs/LumUtil/NotiPopup";
inline constexpr std::string_view kTwoButtonPopupTemplate = "Prefabs/LumUtil/TwoButtonPopup";
inline constexpr std::array<std::string_view, 2> kLumPopupTemplates{kNotiPopupTemplate,
                                                                    kTwoButtonPopupTemplate};

// What both popups share: the fields and the set-up steps.
class LumPopupBase : public engine::MonoBehaviour {
    ENGINE_COMPONENT(LumPopupBase, engine::MonoBehaviour)

public:
    static constexpr std::string_view kContentsPath = "Panel/ContentsText";
    static constexpr std::string_view kYesPath = "Panel/Buttons/BtnYes";
    static constexpr std::string_view kNoPath = "Panel/Buttons/BtnNo";
    static constexpr std::string_view kContentsTemplate = "<b>Title</b>\ncomment";

    // The label text for a title and a text.
    static std::string ContentsText(std::string_view title, std::string_view text);

    // findChildContents, setContentsText with the stored title and text, setContentsBtn.
    void init();
    virtual void findChildContents();
    void setContentsText(std::string_view title, std::string_view text);
    virtual void setContentsBtn() {}

    engine::Ref<engine::ui::Label> _uiText;
    engine::Ref<engine::ui::Button> _btnNo;
    engine::Ref<engine::ui::Button> _btnYes;
    std::string _title = "Title";
    std::string _text = "Test";

protected:
    // Instantiates the template, hands its popup component the title, text and callback and runs init;
    // null when the template or its component is missing (logged).
    template <class T>
    static T* Make(std::string_view path, std::string title, std::string text, typename T::Delegate callback);
    engine::ui::Button* FindButton(std::string_view path);
};

class NotiPopup : public LumPopupBase {
    ENGINE_COMPONENT(NotiPopup, LumPopupBase)

public:
    using PopupClosed = std::function<void()>;
    using Delegate = PopupClosed;

    static NotiPopup* create(std::string title, std::string text, PopupClosed callback);
    void setContentsBtn() override;

    PopupClosed _delegate;

private:
    void OnYes();
};

class TwoButtonPopup : public LumPopupBase {
    ENGINE_COMPONENT(TwoButtonPopup, LumPopupBase)

public:
    using SelectResult = std::function<void(bool yes)>;
    using Delegate = SelectResult;

    static TwoButtonPopup* create(std::string title, std::string text, SelectResult callback);
    void findChildContents() override;
    void setContentsBtn() override;

    SelectResult _delegate;

private:
    void OnSelect(bool yes);
};
