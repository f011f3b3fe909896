#pragma once
// Address, time-zone and calendar utilities of the network client.
//
// VxTimeZoneLookup asks the IP time-zone service (setting TIME_ZONE_SERVICE_URL: scheme and host,
// empty = not asked) for the time zone and the UTC offset of an address and writes them into the
// client version record of the host version check. VxLocalAddress gives an address of the device.
// VxWeekCalendar counts days and weeks from 2 November 2020 (a Monday), UTC.
//
// Decisions:
// - The address goes into the request path percent-encoded, and only when it is an IPv4 or IPv6
//   literal; anything else is a failed look-up.
// - Each look-up has a time-out (kTimeoutMs) and falls back to "Unknown" and 0 like any failure; the
//   host connection runs them off the main thread.
// - A time-zone name longer than 64 characters or holding control characters is "Unknown".
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "wire/messages/records.h"

class VxTimeZoneLookup {
public:
    static constexpr int kTimeoutMs = 3000;
    static constexpr std::size_t kMaxTimeZoneLength = 64;
    static constexpr const char* kUnknown = "Unknown";
    static constexpr const char* kServiceSetting = "TIME_ZONE_SERVICE_URL";

    // Address and time-zone name of info; on failure address, "Unknown" and offset 0.
    static void GetTimeZone(std::string_view serviceUrl, const std::string& address,
                            VxClientVersionInfo& info);
    // The offset distance from UTC+09:00 in minutes; on failure address, "Unknown" and 0.
    static void GetUtcOffset(std::string_view serviceUrl, const std::string& address,
                             VxClientVersionInfo& info);

    // "+0900" -> 0, "-0500" -> 840, "+0100" -> 480; false when the text is not sign, two hour digits and
    // minute digits.
    static bool ParseUtcOffset(std::string_view text, std::int32_t& distance);
    // The time-zone name as accepted ("Unknown" for a rejected one).
    static std::string AcceptTimeZoneName(std::string_view text);
};

enum class VxAddressFamily : std::int32_t { IPv4 = 0, IPv6 = 1 };

class VxLocalAddress {
public:
    // The last address of that family over every interface, in the system's order; empty when none
    // (and for IPv6 without IPv6 support).
    static std::string GetLocalAddress(VxAddressFamily family);
    // The first IPv4 address of the device, preferring one that is up and not a loopback; empty when
    // the device has none.
    static std::string GetFirstIpv4Address();
    // A numeric IPv4 ("192.0.2.1") or IPv6 ("2001:db8::1") address text.
    static bool IsIpLiteral(std::string_view text);
    static bool IsIpv4Literal(std::string_view text);
    static bool IsIpv6Literal(std::string_view text);
};

class VxWeekCalendar {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    // 2 November 2020, a Monday.
    static constexpr std::chrono::sys_days kEpoch =
        std::chrono::sys_days(std::chrono::year{2020} / std::chrono::November / 2);

    // The UTC date of now + hours, at 00:00.
    static std::chrono::sys_days GetToday(float hours, TimePoint now);
    static std::int32_t GetDaysSinceEpoch(float hours, TimePoint now);
    // Whole weeks from the first weekStart day on or after the epoch, truncated toward zero.
    static std::int32_t GetWeeksSinceEpoch(float hours, std::chrono::weekday weekStart, TimePoint now);

    static std::chrono::sys_days GetToday(float hours) {
        return GetToday(hours, std::chrono::system_clock::now());
    }
    static std::int32_t GetDaysSinceEpoch(float hours) {
        return GetDaysSinceEpoch(hours, std::chrono::system_clock::now());
    }
    static std::int32_t GetWeeksSinceEpoch(float hours, std::chrono::weekday weekStart) {
        return GetWeeksSinceEpoch(hours, weekStart, std::chrono::system_clock::now());
    }
};
