// The address, time-zone and calendar utilities, with the outside services replaced by a local
// transport (nothing leaves the machine).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/http/http.h"
#include "net/client/host_net.h"
#include "net/client/time_zone_lookup.h"

namespace {

using namespace std::chrono;

// Answers by the URL's last path part; records every request.
class FakeServices {
public:
    FakeServices() {
        m_previous = engine::http::SetTransport([this](const engine::http::Request& r) { return Answer(r); });
    }
    ~FakeServices() { engine::http::SetTransport(m_previous); }

    std::string echo = "203.0.113.7";
    std::string timeZone = "Asia/Seoul";
    std::string offset = "+0900";
    int status = 200;
    std::vector<engine::http::Request> requests;

private:
    engine::http::Response Answer(const engine::http::Request& r) {
        requests.push_back(r);
        engine::http::Response response;
        response.status = status;
        if (r.url.ends_with("/ip"))
            response.body = echo;
        else if (r.url.ends_with("/timezone/"))
            response.body = timeZone;
        else if (r.url.ends_with("/utc_offset/"))
            response.body = offset;
        return response;
    }
    engine::http::Transport m_previous;
};

TEST(UtcOffset, DistanceFromNineHoursInMinutes) {
    struct Case {
        const char* text;
        bool ok;
        std::int32_t distance;
    };
    const std::vector<Case> cases{
        {"+0900", true, 0},  {"-0000", true, 540}, {"+1400", true, 300},    {"+0100", true, 480},
        {"+1000", true, 60}, {"-0500", true, 840}, {" +0530\n", true, 210}, {"0900", false, 0},
        {"+09", false, 0},   {"+09x0", false, 0},  {"", false, 0},          {"+0900000000000", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::int32_t distance = -1;
        EXPECT_EQ(VxTimeZoneLookup::ParseUtcOffset(c.text, distance), c.ok);
        if (c.ok) {
            EXPECT_EQ(distance, c.distance);
        }
    }
}

TEST(TimeZoneLookup, AnswersAreTrimmedBoundedAndTheAddressEscaped) {
    FakeServices services;
    services.timeZone = "  Europe/Berlin \r\n";
    services.offset = "+0100";
    VxClientVersionInfo info;
    VxTimeZoneLookup::GetTimeZone("http://tz.invalid/", "2001:db8::1", info);
    VxTimeZoneLookup::GetUtcOffset("http://tz.invalid/", "2001:db8::1", info);
    EXPECT_EQ(info.m_timeZone, "Europe/Berlin");
    EXPECT_EQ(info.m_address, "2001:db8::1");
    EXPECT_EQ(info.m_utcOffset, 480);
    ASSERT_EQ(services.requests.size(), 2u);
    EXPECT_EQ(services.requests[0].method, "POST");
    EXPECT_EQ(services.requests[0].url, "http://tz.invalid/2001%3Adb8%3A%3A1/timezone/");
    EXPECT_GT(services.requests[0].timeoutMs, 0);

    struct Case {
        const char* what;
        std::string answer;
        std::string expected;
    };
    const std::vector<Case> cases{{"65 characters", std::string(65, 'a'), "Unknown"},
                                  {"64 characters", std::string(64, 'a'), std::string(64, 'a')},
                                  {"a control character", "Asia/\x01Seoul", "Unknown"},
                                  {"empty", "", "Unknown"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services.timeZone = c.answer;
        VxClientVersionInfo record;
        VxTimeZoneLookup::GetTimeZone("http://tz.invalid", "192.0.2.1", record);
        EXPECT_EQ(record.m_timeZone, c.expected);
    }
}

TEST(TimeZoneLookup, AnyFailureLeavesUnknownAndZero) {
    FakeServices services;
    struct Case {
        const char* what;
        std::string service;
        std::string address;
        int status;
        std::string offset;
    };
    const std::vector<Case> cases{
        {"no service", "", "192.0.2.1", 200, "+0100"},
        {"an error status", "http://tz.invalid", "192.0.2.1", 503, "+0100"},
        {"an address that is no IP literal", "http://tz.invalid", "1.2.3.4/../x", 200, "+0100"},
        {"an offset that does not parse", "http://tz.invalid", "192.0.2.1", 200, "nine"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services.status = c.status;
        services.offset = c.offset;
        services.requests.clear();
        VxClientVersionInfo info;
        info.m_timeZone = "Asia/Seoul";
        info.m_utcOffset = 7;
        VxTimeZoneLookup::GetUtcOffset(c.service, c.address, info);
        EXPECT_EQ(info.m_timeZone, "Unknown");
        EXPECT_EQ(info.m_address, c.address);
        EXPECT_EQ(info.m_utcOffset, 0);
    }
}

TEST(PublicAddress, OnlyAnIpLiteralFromTheEchoServiceIsTaken) {
    FakeServices services;
    struct Case {
        const char* what;
        std::string answer;
        std::string taken;  // empty: the device's address
    };
    const std::vector<Case> cases{{"IPv4 with white space", " 203.0.113.7 \n", "203.0.113.7"},
                                  {"IPv6", "2001:db8::5", "2001:db8::5"},
                                  {"only white space", "  \n", ""},
                                  {"a path", "203.0.113.7/../../admin", ""},
                                  {"a query", "203.0.113.7?x=1", ""},
                                  {"a name", "example.invalid", ""},
                                  {"an octet above 255", "203.0.113.256", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services.echo = c.answer;
        const std::string address = VxHostNet::GetPublicIpAddress("http://echo.invalid");
        EXPECT_EQ(address, c.taken.empty() ? VxHostNet::GetLocalIpv4Address() : c.taken);
    }
    EXPECT_EQ(services.requests.back().url, "http://echo.invalid/ip");
    EXPECT_EQ(services.requests.back().method, "GET");
}

TEST(PublicAddress, TheVersionRecordJoinsTheThreeLookUps) {
    FakeServices services;
    const VxClientVersionInfo info = VxHostNet::BuildVersionInfo("http://echo.invalid", "http://tz.invalid");
    EXPECT_EQ(info.m_address, "203.0.113.7");
    EXPECT_EQ(info.m_timeZone, "Asia/Seoul");
    EXPECT_EQ(info.m_utcOffset, 0);
    ASSERT_EQ(services.requests.size(), 3u);
    EXPECT_EQ(services.requests[1].url, "http://tz.invalid/203.0.113.7/timezone/");
    EXPECT_EQ(services.requests[2].url, "http://tz.invalid/203.0.113.7/utc_offset/");
}

TEST(IpLiteral, Forms) {
    struct Case {
        const char* text;
        bool ok;
    };
    const std::vector<Case> cases{{"0.0.0.0", true},
                                  {"255.255.255.255", true},
                                  {"1.2.3", false},
                                  {"1.2.3.4.5", false},
                                  {"01.2.3.4", false},
                                  {"::", true},
                                  {"::1", true},
                                  {"fe80::1:2", true},
                                  {"1:2:3:4:5:6:7:8", true},
                                  {"1:2:3:4:5:6:7", false},
                                  {"1::2::3", false},
                                  {"::ffff:192.0.2.1", true},
                                  {"12345::", false},
                                  {"g::1", false},
                                  {"1:2:3:4:5:6:7:8:9", false},
                                  {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VxLocalAddress::IsIpLiteral(c.text), c.ok);
    }
}

TEST(WeekCalendar, DaysAndWeeksFromTheEpoch) {
    const auto at = [](year_month_day d, int hour = 0) { return sys_days(d) + hours(hour); };
    const auto nov = [](int day) { return year{2020} / November / day; };
    EXPECT_EQ(VxWeekCalendar::GetDaysSinceEpoch(0, at(nov(2))), 0);
    EXPECT_EQ(VxWeekCalendar::GetDaysSinceEpoch(0, at(nov(3), 1)), 1);
    // A negative shift before midnight moves to the previous date.
    EXPECT_EQ(VxWeekCalendar::GetToday(-2.0f, at(nov(3), 1)), sys_days(nov(2)));
    EXPECT_EQ(VxWeekCalendar::GetToday(0.5f, at(nov(2), 23) + minutes(40)), sys_days(nov(3)));
    struct Case {
        int day;
        weekday start;
        int weeks;
    };
    const std::vector<Case> cases{{8, Monday, 0}, {9, Monday, 1}, {16, Monday, 2},
                                  {7, Sunday, 0}, {8, Sunday, 0}, {15, Sunday, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(VxWeekCalendar::GetWeeksSinceEpoch(0, c.start, at(nov(c.day))), c.weeks);
    }
}

}  // namespace
