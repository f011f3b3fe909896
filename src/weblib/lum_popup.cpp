#include "weblib/lum_popup.h"

#include "core/base/resource_manager.h"
#include "engine/log.h"
#include "engine/transform.h"

namespace {

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(what, from)) != std::string_view::npos; from = at + what.size()) {
        out.append(text.substr(from, at - from));
        out.append(with);
    }
    out.append(text.substr(from));
    return out;
}

}  // namespace

std::string LumPopupBase::ContentsText(std::string_view title, std::string_view text) {
    return ReplaceAll(ReplaceAll(kContentsTemplate, "Title", title), "comment", text);
}

void LumPopupBase::init() {
    findChildContents();
    setContentsText(_title, _text);
    setContentsBtn();
}

engine::ui::Button* LumPopupBase::FindButton(std::string_view path) {
    engine::Transform* child = transform().Find(std::string(path));
    return child ? child->gameObject().GetComponent<engine::ui::Button>() : nullptr;
}

void LumPopupBase::findChildContents() {
    engine::Transform* label = transform().Find(std::string(kContentsPath));
    _uiText = label ? label->gameObject().GetComponent<engine::ui::Label>() : nullptr;
    _btnYes = FindButton(kYesPath);
}

void LumPopupBase::setContentsText(std::string_view title, std::string_view text) {
    if (engine::ui::Label* label = _uiText.get()) label->text = ContentsText(title, text);
}

template <class T>
T* LumPopupBase::Make(std::string_view path, std::string title, std::string text,
                      typename T::Delegate callback) {
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* go = resources ? resources->GetResource(path) : nullptr;
    if (!go) return nullptr;
    T* popup = go->GetComponent<T>();
    if (!popup) {
        engine::Log::Error("popup template " + std::string(path) + " has no " + T::StaticType().name);
        engine::Destroy(go);
        return nullptr;
    }
    popup->_title = std::move(title);
    popup->_text = std::move(text);
    popup->_delegate = std::move(callback);
    popup->init();
    return popup;
}

NotiPopup* NotiPopup::create(std::string title, std::string text, PopupClosed callback) {
    return Make<NotiPopup>(kNotiPopupTemplate, std::move(title), std::move(text), std::move(callback));
}

void NotiPopup::setContentsBtn() {
    if (engine::ui::Button* yes = _btnYes.get()) {
        engine::Ref<NotiPopup> self(this);
        yes->onClick.Set([self] {
            if (NotiPopup* popup = self.get()) popup->OnYes();
        });
    }
}

void NotiPopup::OnYes() {
    if (!_delegate) return;
    PopupClosed callback = std::move(_delegate);
    _delegate = nullptr;
    callback();
    engine::Destroy(gameObject());
}

TwoButtonPopup* TwoButtonPopup::create(std::string title, std::string text, SelectResult callback) {
    return Make<TwoButtonPopup>(kTwoButtonPopupTemplate, std::move(title), std::move(text),
                                std::move(callback));
}

void TwoButtonPopup::findChildContents() {
    LumPopupBase::findChildContents();
    _btnNo = FindButton(kNoPath);
}

void TwoButtonPopup::setContentsBtn() {
    engine::Ref<TwoButtonPopup> self(this);
    for (const bool yes : {true, false}) {
        engine::ui::Button* button = yes ? _btnYes.get() : _btnNo.get();
        if (!button) continue;
        button->onClick.Set([self, yes] {
            if (TwoButtonPopup* popup = self.get()) popup->OnSelect(yes);
        });
    }
}

void TwoButtonPopup::OnSelect(bool yes) {
    if (!_delegate) return;
    SelectResult callback = _delegate;
    callback(yes);
    engine::Destroy(gameObject());
}
