#pragma once
// VxHostDispatcher: reads the body of one push (any kind but 1) and calls its operation on the
// handler. One case per server-to-client id; ids outside 1..10516, client-to-server ids and gaps have
// no case and are dropped. The body is read whole before the operation runs, so a short body fails in
// the reader ("Read Packet: Out Of Bounds") and nothing of it is applied; bytes after the last field
// are ignored. Bodies are read into one kept body per kind (VxBodyStore), valid during the operation.
#include <cstdint>

#include "wire/messages/body_store.h"

class VxHostHandler;
class VxPacketReader;

class VxHostDispatcher {
public:
    explicit VxHostDispatcher(VxHostHandler& handler) : m_handler(handler) {}

    // HS_C_START < id < HS_C_END.
    static bool IsValidId(std::int32_t id);
    // True when the id had a case; the reader stands at the first body byte.
    bool Dispatch(std::int32_t id, VxPacketReader& reader);

private:
    VxHostHandler& m_handler;
    VxBodyStore m_bodies;
};
