#pragma once
// Tracked amounts: a number held twice, the confirmed copy (the server's last figure) and the working
// copy (what the player sees). A window changes the working copy during a run of local steps and sends
// the result in one request; "pending" is simply "the copies differ".
#include <cstdint>

class VxTrackedDouble {
public:
    double GetValue() const { return m_working; }
    double GetConfirmed() const { return m_confirmed; }
    void SetValue(double n) { m_confirmed = m_working = n; }
    void SetWorking(double n) { m_working = n; }
    void ResetWorking() { m_working = m_confirmed; }

private:
    double m_confirmed = 0.0;
    double m_working = 0.0;
};

class VxTrackedLong {
public:
    std::int64_t GetValue() const { return m_working; }
    std::int64_t GetConfirmed() const { return m_confirmed; }
    void SetValue(std::int64_t n) { m_confirmed = m_working = n; }
    // Wraps at 64 bits (unsigned arithmetic, so an overflow is defined).
    void Add(std::int64_t n) {
        m_working =
            static_cast<std::int64_t>(static_cast<std::uint64_t>(m_working) + static_cast<std::uint64_t>(n));
    }
    bool IsSynced() const { return m_working == m_confirmed; }

private:
    std::int64_t m_confirmed = 0;
    std::int64_t m_working = 0;
};

class VxTrackedInt {
public:
    std::int32_t GetValue() const { return m_working; }
    std::int32_t GetConfirmed() const { return m_confirmed; }
    void SetValue(std::int32_t n) { m_confirmed = m_working = n; }
    // Wraps at 32 bits.
    void Add(std::int32_t n) {
        m_working =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(m_working) + static_cast<std::uint32_t>(n));
    }
    bool IsSynced() const { return m_working == m_confirmed; }
    // working - confirmed, wrapping like Add.
    std::int32_t GetDelta() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(m_working) -
                                         static_cast<std::uint32_t>(m_confirmed));
    }

private:
    std::int32_t m_confirmed = 0;
    std::int32_t m_working = 0;
};
