/*
 * Turns a message id into a typed call: the switch, expanded from the server message list, fixes
 * the body type of the id, Deliver reads that body through m_bodies, and the lambda passes it on
 * to m_handler.
 */
#include "net/client/host_dispatcher.h"

#include "net/client/host_handler.h"
#include "wire/transport/packet_reader.h"

namespace {

// Reads Body (unless the operation takes none) into the kept body of its kind and hands it to call.
template <class Body, bool NoBody, class Call>
void Deliver(VxBodyStore& bodies, VxPacketReader& reader, Call&& call) {
    if constexpr (NoBody)
        call();
    else
        bodies.ReadAndUse<Body>(reader, call);
}

}  // namespace

bool VxHostDispatcher::IsValidId(std::int32_t id) {
    return id > static_cast<std::int32_t>(VxHostMsgId::HS_C_START) &&
           id < static_cast<std::int32_t>(VxHostMsgId::HS_C_END);
}

bool VxHostDispatcher::Dispatch(std::int32_t id, VxPacketReader& reader) {
    if (!IsValidId(id)) return false;
    switch (static_cast<VxHostMsgId>(id)) {
// The pack of the lambda is empty for an id without a body and holds one body otherwise, so one
// text serves both On forms; Deliver learns which from its second template argument.
#define VX_HOST_DISPATCH_CASE_(name)                                                         \
    case VxHostMsgId::name:                                                                  \
        Deliver<VxPkt_##name, VX_HOST_HAS_NO_BODY(name) == 1>(                               \
            m_bodies, reader, [this](const auto&... body) { m_handler.On##name(body...); }); \
        return true;
        VX_HOST_FOR_EACH_SERVER_MSG(VX_HOST_DISPATCH_CASE_)
#undef VX_HOST_DISPATCH_CASE_
        default:
            return false;
    }
}
