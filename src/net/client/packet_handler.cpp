#include "net/client/packet_handler.h"

#include "wire/transport/packet_reader.h"

PacketHandler::PacketHandler(std::int32_t minId, std::int32_t maxId)
    : m_minId(minId),
      m_maxId(maxId < minId ? minId : maxId),
      m_handlers(static_cast<std::size_t>(static_cast<std::int64_t>(m_maxId) - m_minId + 1)) {}

std::size_t PacketHandler::Slot(std::int32_t id) const {
    if (id < m_minId || id > m_maxId) throw VxPacketError(kOutOfBounds);
    return static_cast<std::size_t>(static_cast<std::int64_t>(id) - m_minId);
}

void PacketHandler::Register(std::int32_t id, VxPacketHandlerFunc handler) {
    m_handlers[Slot(id)] = std::move(handler);
}

bool PacketHandler::Has(std::int32_t id) const {
    return id >= m_minId && id <= m_maxId && static_cast<bool>(m_handlers[Slot(id)]);
}

const VxPacketHandlerFunc& PacketHandler::Get(std::int32_t id) const {
    return m_handlers[Slot(id)];
}
