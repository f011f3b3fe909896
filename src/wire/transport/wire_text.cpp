/*
 * Converts the kept UTF-16LE bytes on first use, then clears the flag so later calls reuse the
 * UTF-8.
 */
#include "wire/transport/wire_text.h"

#include <ostream>

#include "engine/utf8.h"

void VxWireText::Convert() const {
    engine::text::Utf16LEToUtf8(reinterpret_cast<const unsigned char*>(m_bytes.data()), m_bytes.size(),
                                m_text);
    m_wire = false;
}

std::ostream& operator<<(std::ostream& out, const VxWireText& text) {
    return out << text.str();
}
