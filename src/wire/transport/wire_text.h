#pragma once
// VxWireText: a text field of a wire record or body. The code sees UTF-8 (a const std::string); the
// wire carries UTF-16LE. A text read from the wire keeps the wire's bytes and converts them when it is
// first used, so a message pays a copy of its texts' bytes when it is read and the conversion only of
// the texts something looks at (a mail list read again and again, shown now and then); the UTF-8 is
// kept from then on.
//
// Decisions:
// - The conversion is VxPacketReader's (engine::text::Utf16LEToUtf8): unpaired surrogates and an odd
//   last byte become U+FFFD, the same text whenever it is converted.
// - Not thread-safe even when used const: the first use of a read text stores its UTF-8. Bodies and
//   records stay on the thread that reads them (see VxBodyStore).
// - Two texts are equal when their UTF-8 is; two read from the same bytes are equal unconverted.
// - A copy takes only the form in use (the wire's bytes or the UTF-8), never both.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

class VxWireText {
public:
    VxWireText() = default;
    VxWireText(std::string text) : m_text(std::move(text)) {}
    VxWireText(std::string_view text) : m_text(text) {}
    VxWireText(const char* text) : m_text(text) {}
    VxWireText(const VxWireText& other) : m_wire(other.m_wire) {
        (m_wire ? m_bytes : m_text) = other.m_wire ? other.m_bytes : other.m_text;
    }
    VxWireText(VxWireText&&) noexcept = default;
    VxWireText& operator=(const VxWireText& other) {
        if (this != &other) {
            m_wire = other.m_wire;
            (m_wire ? m_bytes : m_text) = other.m_wire ? other.m_bytes : other.m_text;
        }
        return *this;
    }
    VxWireText& operator=(VxWireText&&) noexcept = default;
    VxWireText& operator=(std::string text) {
        m_text = std::move(text);
        m_wire = false;
        return *this;
    }
    VxWireText& operator=(std::string_view text) {
        m_text.assign(text);
        m_wire = false;
        return *this;
    }
    VxWireText& operator=(const char* text) { return *this = std::string_view(text); }
    ~VxWireText() = default;

    // The text as UTF-8 (converted on the first use after a read).
    const std::string& str() const {
        if (m_wire) [[unlikely]]
            Convert();
        return m_text;
    }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }

    // A count of 0 is the empty text; any other gives at least one character.
    bool empty() const { return m_wire ? m_bytes.empty() : m_text.empty(); }
    std::size_t size() const { return str().size(); }
    std::size_t length() const { return str().size(); }
    const char* c_str() const { return str().c_str(); }
    const char* data() const { return str().data(); }
    std::string::const_iterator begin() const { return str().begin(); }
    std::string::const_iterator end() const { return str().end(); }
    void clear() {
        m_text.clear();
        m_wire = false;
    }

    // The wire's UTF-16LE bytes of a text just read (count bytes at `bytes`), kept unconverted; the
    // storage of both forms is reused.
    void AssignWire(const std::uint8_t* bytes, std::size_t count) {
        m_bytes.assign(reinterpret_cast<const char*>(bytes), count);
        m_wire = true;
    }

    friend bool operator==(const VxWireText& a, const VxWireText& b) {
        if (a.m_wire && b.m_wire && a.m_bytes == b.m_bytes) return true;
        return a.str() == b.str();
    }
    friend bool operator==(const VxWireText& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const VxWireText& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(const VxWireText& a, const char* b) { return a.str() == b; }
    friend auto operator<=>(const VxWireText& a, const VxWireText& b) { return a.str() <=> b.str(); }

private:
    void Convert() const;

    mutable std::string m_text;  // UTF-8; current unless m_wire
    std::string m_bytes;         // the wire's UTF-16LE while m_wire
    mutable bool m_wire = false;
};

std::ostream& operator<<(std::ostream& out, const VxWireText& text);
