// The web library's JSON writing and reading and its text hash.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/json.h"
#include "weblib/lum_util.h"
#include "weblib/tolva_api.h"

namespace {

using VxTolvaSoft::CryptTestResponse;
using VxTolvaSoft::VxCouponReqest;
using VxTolvaSoft::VxCouponResponse;

// Runs LumUtil's text hash, JSON writer and JSON reader against fixed inputs and exact results.
// The writer takes a record, a map value, a pointer or an optional; the reader gives back an
// optional record that is empty when the text does not fit. The tests share nothing but the
// LumUtil instance.
TEST(LumUtil, GetHashOfUtf16CodeUnits) {
    struct Case {
        const char* text;
        std::int32_t hash;
    };
    for (const Case& c : {Case{"", 0}, Case{"a", 97}, Case{"abc", -151933050}})
        EXPECT_EQ(LumUtil::instance().getHash(c.text), c.hash) << c.text;
    // One UTF-16 unit per character whatever its UTF-8 length: "가" is U+AC00.
    EXPECT_EQ(LumUtil::instance().getHash("\xEA\xB0\x80"), 0xAC00);
}

TEST(LumUtil, WritesRecordsAndMapsCompactlyInOrder) {
    const LumUtil& util = LumUtil::instance();
    EXPECT_EQ(util.jsonStrToJsonObj(VxCouponReqest{"AB12", "pid\"7"}),
              std::string(R"({"coupon":"AB12","userId":"pid\"7"})"));
    // The members go in as testStr, testInt, testDouble, which is not alphabetical, so a map that
    // sorted its keys would fail the comparison below.
    engine::json::Value map = engine::json::Value::object();
    map["testStr"] = "Test";
    map["testInt"] = 1234;
    map["testDouble"] = 1234.1234;
    EXPECT_EQ(util.jsonStrToJsonObj(map),
              std::string(R"({"testStr":"Test","testInt":1234,"testDouble":1234.1234})"));
    const VxCouponReqest* absent = nullptr;
    EXPECT_EQ(util.jsonStrToJsonObj(absent), std::string()) << "an absent object is the empty text, not null";
    // Absence has two forms: the null record pointer above gives empty text, while an empty
    // optional is written as the JSON word null.
    const std::optional<std::string> noText;
    EXPECT_EQ(util.jsonStrToJsonObj(noText), std::string("null"));
}

TEST(LumUtil, ReadsTheFirstValueAndIgnoresPaddingNuls) {
    const LumUtil& util = LumUtil::instance();
    // The NULs are appended as a std::string of length 25, because a char pointer would end at the
    // first of them.
    const std::string padded =
        std::string(R"({"success":true,"detail":3,"item":"x"})") + std::string(25, '\0');
    const auto coupon = util.jsonObjToJsonStr<VxCouponResponse>(padded);
    ASSERT_TRUE(coupon.has_value());
    EXPECT_TRUE(coupon->success);
    EXPECT_EQ(coupon->detail, 3);
    EXPECT_EQ(coupon->item, "x");

    const auto partial = util.jsonObjToJsonStr<VxCouponResponse>(R"({"detail":-1})");
    ASSERT_TRUE(partial.has_value());
    EXPECT_FALSE(partial->success) << "missing members keep their defaults";
    EXPECT_EQ(partial->detail, -1);

    const auto test = util.jsonObjToJsonStr<CryptTestResponse>(
        R"({"success":true,"detail":{"testStr":"Test","testInt":1234,"testDouble":1234.1234}})");
    ASSERT_TRUE(test.has_value());
    EXPECT_EQ(test->detail.testStr, "Test");
    EXPECT_EQ(test->detail.testInt, 1234);
    EXPECT_EQ(test->detail.testDouble, 1234.1234);

    // A member of the wrong type, such as text for detail, rejects the whole record, unlike the
    // missing members above. An array at the top is rejected too.
    for (const char* bad : {"", "not json", "\0\0", R"({"detail":"three"})", "[1,2]"})
        EXPECT_EQ(util.jsonObjToJsonStr<VxCouponResponse>(bad), std::nullopt) << bad;
}

}  // namespace
