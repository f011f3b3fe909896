#pragma once
// What the window tests share: the window manager's fixture with an empty request queue (the network
// facade queues its requests and never connects, so the queue is what a window sent), general texts,
// labels and children by name, and the message box on top.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../framework/gui_fixture.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/reward_tables.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "net/client/host_transactions.h"
#include "net/client/transaction_queue.h"

namespace vx_test {

// The queued requests of one transaction class, oldest first.
template <class T>
std::vector<T*> Queued() {
    std::vector<T*> out;
    for (const auto& t : VxTransactionQueue::Instance().Transactions())
        if (auto* member = dynamic_cast<T*>(t.get())) out.push_back(member);
    return out;
}

class WindowTest : public GuiFixture {
public:
    void SetUp() override {
        GuiFixture::SetUp();
        VxTransactionQueue::Instance().ResetState();
    }
    void TearDown() override {
        VxTransactionQueue::Instance().ResetState();
        GuiFixture::TearDown();
    }
    // General text `key` of language 0, which becomes the current language.
    static void SetText(int key, const std::string& text) {
        VxDataManager::Instance()->m_langTable.GetOrAdd(0).GetOrAdd(key) = text;
        VxLangMgr::Instance()->SetLanguage(0);
    }
    static engine::GameObject* Child(engine::GameObject* under, const char* name) {
        return VxUtil::FindChild(under, name, true);
    }
    static engine::GameObject* Child(VxWindow* window, const char* name) {
        return Child(&window->gameObject(), name);
    }
    // The label's text; "<none>" without the label.
    static std::string Label(engine::GameObject* under, const char* name) {
        auto* label = VxUtil::FindChildComponent<engine::ui::Label>(under, name);
        return label ? label->text : "<none>";
    }
    static std::string Label(VxWindow* window, const char* name) {
        return Label(&window->gameObject(), name);
    }
    // The ranking page toggles: a click on the page shown asks nothing, a click on the other asks the
    // server once, for that ranking kind.
    void ExpectRankPageAsks(engine::GameObject* shown, engine::GameObject* other, int rankType) {
        SendClick(shown);
        Step(1);
        EXPECT_TRUE(Queued<VxTxnRankGet>().empty()) << "the page shown already asks nothing";
        SendClick(other);
        Step(1);
        const auto asks = Queued<VxTxnRankGet>();
        ASSERT_EQ(asks.size(), 1u);
        EXPECT_EQ(asks[0]->RequestFor(1).m_rankType, rankType) << "the other page's ranking";
    }
    // A rank reward list of the given bands (rank from, rank to; 0: and below), with the range texts
    // the range cells format them with: 81 "{0}", 83 "{0}-{1}", 82 "{0}+".
    static void SetRankBands(VxRankRewardList& list, std::initializer_list<std::pair<int, int>> bands) {
        SetText(81, "{0}");
        SetText(83, "{0}-{1}");
        SetText(82, "{0}+");
        list.clear();
        for (const auto& [from, to] : bands) {
            auto band = std::make_shared<VxRankRewardData>();
            band->rankFrom = from;
            band->rankTo = to;
            list.push_back(band);
        }
    }
    static std::vector<engine::GameObject*> Children(engine::GameObject* obj) {
        std::vector<engine::GameObject*> out;
        for (std::size_t i = 0; obj && i < obj->transform().childCount(); ++i)
            out.push_back(&obj->transform().GetChild(i)->gameObject());
        return out;
    }
    // The message of the top pushed window when it is a message box, else "".
    std::string TopBoxMessage() {
        std::vector<VxWindow*> pushed = gui->PushWindows();
        if (pushed.empty()) return {};
        auto* label = VxUtil::FindChildComponent<engine::ui::Label>(&pushed.back()->gameObject(), "lab_msg");
        return label ? label->text : std::string();
    }
    // The top message box's text without the box's own colour tag ("[rrggbb]" in front); "" without one.
    std::string TopBoxText() {
        std::string text = TopBoxMessage();
        if (text.size() >= 8 && text[0] == '[' && text[7] == ']') text.erase(0, 8);
        return text;
    }
    // OK of the top message box of the OK / cancel layout.
    void ClickBoxOk() {
        std::vector<VxWindow*> pushed = gui->PushWindows();
        ASSERT_FALSE(pushed.empty());
        engine::GameObject* ok = Child(Child(&pushed.back()->gameObject(), "pos_ok_cancel"), "btn_ok");
        ASSERT_NE(ok, nullptr);
        SendClick(ok);
    }
};

}  // namespace vx_test
