// Copies of objects, Base64 decoding, the descendant search and the spawn-spot record.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/util/generic.h"
#include "core/util/spot_slot_info.h"
#include "engine/test/fixture.h"
#include "engine/transform.h"

using ::testing::ElementsAre;

namespace copytest {

struct Inner {
    int value = 0;
};

// The list is held by value and inner through a shared pointer. That difference is what lets the
// test tell a member-wise copy from a deep one.
struct Holder {
    int count = 0;
    std::vector<int> list;
    std::shared_ptr<Inner> inner;
};

// The record's serialised form, the shared member written by value.
inline void to_json(engine::json::Value& j, const Holder& h) {
    j = engine::json::Value::object();
    j["count"] = h.count;
    j["list"] = h.list;
    // A missing inner is written as null, so reading can tell it from an Inner whose value is 0.
    j["inner"] = h.inner ? engine::json::Value(h.inner->value) : engine::json::Value(nullptr);
}
// Both conversion functions are found through the namespace of their argument, so they must stay
// in the same namespace as Holder.
inline void from_json(const engine::json::Value& j, Holder& h) {
    h.count = j.at("count").get<int>();
    h.list = j.at("list").get<std::vector<int>>();
    // A fresh Inner is made on reading, which is why a deep copy never shares it with the source.
    // On null, h.inner is left as it was.
    if (!j.at("inner").is_null()) h.inner = std::make_shared<Inner>(Inner{j.at("inner").get<int>()});
}

struct SelfCloning {
    int value = 0;
    bool isCopy = false;
    // Only this method sets isCopy. A plain member-wise copy would leave it false, so the flag
    // shows which way Clone went.
    std::shared_ptr<SelfCloning> Clone() const {
        auto c = std::make_shared<SelfCloning>(*this);
        c->isCopy = true;
        return c;
    }
};

// Written, but refuses to be read back.
struct Unreadable {
    int value = 0;
};
inline void to_json(engine::json::Value& j, const Unreadable& u) {
    j = engine::json::Value::object();
    j["value"] = u.value;
}
inline void from_json(const engine::json::Value&, Unreadable&) {
    // Writing succeeds, so a failure in DeepCopy must come from the reading half. The test expects
    // ReadError, so this runtime_error has to be turned into that type on its way out.
    throw std::runtime_error("cannot read");
}

TEST(ObjectCopies, CloneSharesReferencedObjectsAndDeepCopyDoesNot) {
    auto source = std::make_shared<Holder>(Holder{3, {1, 2}, std::make_shared<Inner>(Inner{9})});

    auto clone = Clone(source);
    ASSERT_NE(clone, source);
    EXPECT_EQ(clone->count, 3);
    EXPECT_EQ(clone->inner, source->inner) << "member-wise: the referenced object is shared";

    auto deep = DeepCopy(source);
    ASSERT_NE(deep, source);
    // ASSERT rather than EXPECT, because the lines below dereference deep->inner.
    ASSERT_NE(deep->inner, nullptr);
    EXPECT_NE(deep->inner, source->inner);
    EXPECT_EQ(deep->inner->value, 9);
    EXPECT_THAT(deep->list, ElementsAre(1, 2));

    // The source is changed only after both copies exist. The new inner value shows through the
    // clone, which shares that object, while the added list element reaches neither copy.
    source->inner->value = 10;
    source->list.push_back(3);
    EXPECT_EQ(clone->inner->value, 10);
    EXPECT_EQ(deep->inner->value, 9);
    EXPECT_THAT(clone->list, ElementsAre(1, 2));
}

TEST(ObjectCopies, OwnCloneWinsNoneGivesNoneAndReadErrorsReachTheCaller) {
    auto self = std::make_shared<SelfCloning>(SelfCloning{4, false});
    EXPECT_TRUE(Clone(self)->isCopy);
    // A null source gives a null copy instead of an error.
    EXPECT_EQ(Clone(std::shared_ptr<Holder>()), nullptr);
    EXPECT_EQ(DeepCopy(std::shared_ptr<Holder>()), nullptr);
    EXPECT_THROW(DeepCopy(std::make_shared<Unreadable>()), engine::json::ReadError);
}

TEST(Base64, StandardDecodingAndErrors) {
    // Four characters carry three bytes and each "=" takes one away: eight characters with one "="
    // give 5 bytes, without it 6.
    EXPECT_THAT(VxStringExtensions::FromBase64("SGVsbG8="), ElementsAre('H', 'e', 'l', 'l', 'o'));
    EXPECT_THAT(VxStringExtensions::FromBase64("SGVsbG8h"), ElementsAre('H', 'e', 'l', 'l', 'o', '!'));
    EXPECT_TRUE(VxStringExtensions::FromBase64("").empty());
    // The standard alphabet uses "+" and "/". The "-" and "_" variant is among the refused texts
    // below.
    EXPECT_THAT(VxStringExtensions::FromBase64("+/8="), ElementsAre(0xFB, 0xFF));
    // Strict: white space anywhere is as wrong as any other character outside the alphabet.
    for (const char* bad : {"SGVsbG8", "SGV=sbG8", "@@@@", "-_8=", "SGVsbG8==", "SGVs\r\nbG8h", " SGVsbG8h",
                            "SGVsbG8h\n", "SGVs\tbG8h", "SGVs bG8h", "SGVsbG8=\r\n"})
        EXPECT_THROW(VxStringExtensions::FromBase64(bad), std::invalid_argument) << bad;
}

class FindDescendantTest : public engine::test::EngineFixture {
protected:
    // The parent is attached at once, so child order under a parent is the order of the Make
    // calls.
    engine::Transform* Make(const std::string& name, engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(name).get();
        if (parent) go->transform().SetParent(parent);
        return &go->transform();
    }
};

TEST_F(FindDescendantTest, DirectChildFirstThenEachChildsTreeInOrder) {
    engine::Transform* root = Make("root", nullptr);
    engine::Transform* b = Make("b", root);
    engine::Transform* grandA = Make("A", b);
    EXPECT_EQ(FindDescendant(root, "A"), grandA) << "no child named A";

    // A plain depth-first walk would enter b first and return grandA. Getting directA shows that
    // all direct children are compared before any subtree is searched.
    engine::Transform* directA = Make("A", root);  // after b in child order
    EXPECT_EQ(FindDescendant(root, "A"), directA) << "a direct child wins over a deeper one";

    engine::Transform* hidden = Make("hidden", b);
    // Inactive objects are still found.
    hidden->gameObject().SetActive(false);
    EXPECT_EQ(FindDescendant(root, "hidden"), hidden);
    EXPECT_EQ(FindDescendant(root, "none"), nullptr);
    EXPECT_EQ(FindDescendant(nullptr, "A"), nullptr);
}

TEST(SpotSlotInfo, ConstructedAndSet) {
    VxSpotSlotInfo info;
    // The unset id is -1 because 0 is an ordinary id, as the Set call below uses it.
    EXPECT_EQ(info.m_id, -1);
    EXPECT_EQ(info.m_kind, VxSpotKind::NONE);
    info.Set(0, VxSpotKind::ENEMY, {1, 2, 3});
    EXPECT_EQ(info.m_id, 0);
    EXPECT_EQ(info.m_kind, VxSpotKind::ENEMY);
    EXPECT_TRUE(info.m_position == engine::Vector3(1, 2, 3));
    EXPECT_EQ(ToString(VxSpotKind::GOAL), "GOAL");
    EXPECT_EQ(static_cast<int>(VxSpotKind::MAX), 4);
}

}  // namespace copytest
