#pragma once
// VxHostHandler: one operation On<MSG_ID> per message the host server sends (every HS2C_ id of
// msg_ids.def, 189 of them, in id order), each taking that message's body. The three messages
// without a body (HS2C_KEEP_ALIVE, HS2C_TASK_ERROR, HS2C_TASK_PROCESSING) take nothing.
//
// The list is expanded from the id table, so a new server message gets its operation (and its
// dispatcher case, host_dispatcher.cpp) without a second list to keep in step. Every operation does
// nothing here; VxHostNet overrides the ones it handles.
#include "engine/pp.h"
#include "net/messages/bodies.h"

// 1 for the ids whose operation takes no body.
#define VX_HOST_NO_BODY_HS2C_KEEP_ALIVE ~, 1
#define VX_HOST_NO_BODY_HS2C_TASK_ERROR ~, 1
#define VX_HOST_NO_BODY_HS2C_TASK_PROCESSING ~, 1
#define VX_HOST_SECOND_(a, b, ...) b
#define VX_HOST_PROBE_(...) VX_HOST_SECOND_(__VA_ARGS__, 0, ~)
#define VX_HOST_HAS_NO_BODY(name) VX_HOST_PROBE_(VX_HOST_NO_BODY_##name)

// VX_HOST_FOR_EACH_SERVER_MSG(X) runs X(name) for every server-to-client id, in id order.
#define VX_HOST_SERVER_MSG_MARKER_(X, name)
#define VX_HOST_SERVER_MSG_REQUEST_(X, name)
#define VX_HOST_SERVER_MSG_ANSWER_(X, name) X(name)
#define VX_HOST_SERVER_MSG_PUSH_(X, name) X(name)
#define VX_HOST_SERVER_MSG_(X, name, value, dir, pair) VX_HOST_SERVER_MSG_##dir##_(X, name)
#define VX_HOST_FOR_EACH_SERVER_MSG(X) VX_HOST_MSG_IDS(VX_HOST_SERVER_MSG_, X)

// The declaration of one operation: with its body, or without one.
#define VX_HOST_HANDLER_DECL_0_(name)                 \
    virtual void On##name(const VxPkt_##name& body) { \
        (void)body;                                   \
    }
#define VX_HOST_HANDLER_DECL_1_(name) \
    virtual void On##name() {}
#define VX_HOST_HANDLER_DECL_(name) \
    ENGINE_PP_CAT(VX_HOST_HANDLER_DECL_, ENGINE_PP_CAT(VX_HOST_HAS_NO_BODY(name), _))(name)

class VxHostHandler {
public:
    static constexpr int kOperationCount = 189;

    virtual ~VxHostHandler() = default;

    VX_HOST_FOR_EACH_SERVER_MSG(VX_HOST_HANDLER_DECL_)
};

// VxCallHostHandler(handler, body) calls the operation of the body's id (bodied ids only).
#define VX_HOST_CALL_0_(name)                                                         \
    inline void VxCallHostHandler(VxHostHandler& handler, const VxPkt_##name& body) { \
        handler.On##name(body);                                                       \
    }
#define VX_HOST_CALL_1_(name)
#define VX_HOST_CALL_(name) ENGINE_PP_CAT(VX_HOST_CALL_, ENGINE_PP_CAT(VX_HOST_HAS_NO_BODY(name), _))(name)
VX_HOST_FOR_EACH_SERVER_MSG(VX_HOST_CALL_)
#undef VX_HOST_CALL_
#undef VX_HOST_CALL_0_
#undef VX_HOST_CALL_1_
