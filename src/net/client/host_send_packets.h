#pragma once
// VxSend_<MSG_ID> of every host request (each C2HS_ id of msg_ids.def): a value holding its body
// (VxPkt_<MSG_ID>), with its encrypt flag and the maximum size 4096, writing u16 0, the u16 message
// id, then the body. Nine requests go plain (flag 0); every other one is enciphered (flag 1). The
// flag is a constant of the type.
//
// A frame is at most 4096 bytes (a body of at most 4084): a longer one cannot be written and is
// refused by the transport before anything is queued.
#include <cstdint>

#include "wire/messages/bodies.h"
#include "wire/transport/send_packet.h"

template <class Body, std::uint8_t Flag = 1>
using VxHostSendOf = VxSendOf<Body, static_cast<std::uint16_t>(Body::kId), Flag>;

// The requests sent plain.
#define VX_HOST_PLAIN_C2HS_KEEP_ALIVE ~, 0
#define VX_HOST_PLAIN_C2HS_CHECK_VERSION ~, 0
#define VX_HOST_PLAIN_C2HS_EXCUTE_COMMAND ~, 0
#define VX_HOST_PLAIN_C2HS_CUPON_REWARD ~, 0
#define VX_HOST_PLAIN_C2HS_CUPON_REWARD_TOLVA ~, 0
#define VX_HOST_PLAIN_C2HS_GAMBLE_ITEM ~, 0
#define VX_HOST_PLAIN_C2HS_GAMBLE_REWARD ~, 0
#define VX_HOST_PLAIN_C2HS_SHOP_REQUEST_AD ~, 0
#define VX_HOST_PLAIN_C2HS_SHOP_BUY_AD_ALL ~, 0
#define VX_HOST_FLAG_SECOND_(a, b, ...) b
#define VX_HOST_FLAG_PROBE_(...) VX_HOST_FLAG_SECOND_(__VA_ARGS__, 1, ~)
#define VX_HOST_ENCRYPT_FLAG(name) VX_HOST_FLAG_PROBE_(VX_HOST_PLAIN_##name)

#define VX_HOST_SEND_MARKER_(name)
#define VX_HOST_SEND_ANSWER_(name)
#define VX_HOST_SEND_PUSH_(name)
#define VX_HOST_SEND_REQUEST_(name) \
    using VxSend_##name = VxHostSendOf<VxPkt_##name, static_cast<std::uint8_t>(VX_HOST_ENCRYPT_FLAG(name))>;
#define VX_HOST_SEND_(c, name, value, dir, pair) VX_HOST_SEND_##dir##_(name)
VX_HOST_MSG_IDS(VX_HOST_SEND_, ~)
#undef VX_HOST_SEND_
#undef VX_HOST_SEND_MARKER_
#undef VX_HOST_SEND_ANSWER_
#undef VX_HOST_SEND_PUSH_
#undef VX_HOST_SEND_REQUEST_

// Calls v.template operator()<VxSend_X>() for every host request, in id order.
template <class V>
void VxForEachHostSendType(V&& v) {
#define VX_HOST_VISIT_MARKER_(name)
#define VX_HOST_VISIT_ANSWER_(name)
#define VX_HOST_VISIT_PUSH_(name)
#define VX_HOST_VISIT_REQUEST_(name) v.template operator()<VxSend_##name>();
#define VX_HOST_VISIT_(c, name, value, dir, pair) VX_HOST_VISIT_##dir##_(name)
    VX_HOST_MSG_IDS(VX_HOST_VISIT_, ~)
#undef VX_HOST_VISIT_
#undef VX_HOST_VISIT_MARKER_
#undef VX_HOST_VISIT_ANSWER_
#undef VX_HOST_VISIT_PUSH_
#undef VX_HOST_VISIT_REQUEST_
}
