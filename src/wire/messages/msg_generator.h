#pragma once
// The host message catalogue generator: macros that turn the description files of this folder into
// the wire records and the body classes VxPkt_<MSG_ID>. There is no build-time tool; the C++
// preprocessor expands the description, which is included once per use (declarations, Read/Write
// definitions, type lists for tests).
//
// ---- Description files --------------------------------------------------------------------------
//   msg_ids.def            the ids: M(c, NAME, VALUE, DIRECTION, PAIR), see that file.
//   records_item.def       records_hunter.def  records_dungeon.def  records_event.def
//   records_community.def  the wire records, in this include order (a record names only records of
//                          its own file above it or of an earlier file).
//   bodies_session.def     bodies_dungeon.def  bodies_dungeon_info.def  bodies_item.def
//   bodies_achievement.def bodies_community.def  bodies_shop.def
//                          the message bodies, one file per topic (ids 1-19, 501, 561-570, 603, 604,
//                          5001-5026; 3001-3023; 511-546; items; achievements, awakening, season pass,
//                          events, draws, buffs; community, coupons, mail, notices; presets, packages,
//                          referrals, ranks, shop). Each is included when present.
// A .def file holds only the entries below, comments, and the #define lines of result lists.
//
// ---- Entries -------------------------------------------------------------------------------------
//   VX_RECORD(VxName, FIELD, ...)                 a wire record (default constructor, virtual Write
//                                                 and Read, fields in order)
//   VX_RECORD_DERIVED(VxName, VxBase, FIELD, ...) a record whose base's fields come first on the wire;
//                                                 list only its own fields
//   VX_BODY(MSG_ID, FIELD, ...)                   the body class VxPkt_MSG_ID; no fields for an empty
//                                                 body: VX_BODY(HS2C_KEEP_ALIVE)
//   VX_ANSWER(MSG_ID, (u16, m_result), FIELD, ...) an answer with named result codes: the nested
//                                                 enumeration VxPkt_MSG_ID::Result (u8 values) is
//                                                 VX_RESULTS_MSG_ID, defined before the entry:
//       #define VX_RESULTS_HS2C_ITEM_USE(X) X(SUCCESS, 0) X(FAIL_COST, 1) X(FAIL_LIMIT, 2)
//       VX_ANSWER(HS2C_ITEM_USE, (u16, m_result), (list<VxGainedItemInfo>, m_items))
//                                                 Answers without named codes (HS2C_ITEM_MOUNT ...)
//                                                 use VX_BODY with (u16, m_result).
//   VX_BODY_RULE(MSG_ID, FIELD, ...), VX_ANSWER_RULE(MSG_ID, FIELD, ...)
//                                                 as VX_BODY/VX_ANSWER, but Read and Write are
//                                                 hand-written (a rule the field list cannot say);
//                                                 define VxPkt_MSG_ID::Read and ::Write in
//                                                 body_rules.cpp, which keeps all such rules.
//
// FIELD is (TYPE, m_name), in wire order. TYPE is one of
//   u8 bool i16 u16 i32 u32 i64 u64 f64   the scalars of the protocol, little-endian
//   str                                   u16 byte count, then UTF-16LE; held as VxWireText (UTF-8 to the
//   code) VxRecordName                          a record, inline (defined in a records_*.def) list<T> u16
//   count, then the elements; T is a scalar or a record
// Member names: m_ plus camel case; requests begin with (u32, m_transactionId) except the six sent
// without a transaction; answers begin with (u16, m_result) except HS2C_HUNTER_SELECT. Enumerations
// travel as the integer width given, and the member holds the integer.
//
// ---- What is generated ---------------------------------------------------------------------------
// Records: public members (value-initialised: numbers 0, strings and lists empty, records default),
// `virtual void Write(VxPacketWriter&) const`, `virtual void Read(VxPacketReader&)` (base fields
// first; every field read over in place: strings and lists keep their storage, lists take the count
// read), `operator==`, `kName`.
// Bodies: the same members, the empty constructor, an explicit constructor from every field value in
// order, `explicit VxPkt_X(VxPacketReader&)` (empty constructor, then Read), `void Read(reader)`
// (in place, as records read: a body read again keeps its storage; after a successful read it equals
// a fresh one), `void Write(writer) const`, `operator==`, `kId` (VxHostMsgId), `kName`; answers also
// `Result` and `bool Is(Result) const`. VxHostBody<VxHostMsgId::X>::type is VxPkt_X.
// Both: `ForEachField(f)` calls f(name, member) for every field in wire order, base first, and
// `kMinWireSize`, the fewest bytes an instance takes, and `kFixedWireSize`, whether every instance
// takes exactly those (no string or list inside). Tests reach every type through
// VxForEachRecordType / VxForEachBodyType (records.h, bodies.h): v.template operator()<T>().
//
// Reading never passes the reader's limit ("Read Packet: Out Of Bounds"), and a list count is checked
// against the bytes left (count x the element's kMinWireSize) before anything is allocated.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/enum_names.h"
#include "engine/pp.h"
#include "wire/messages/msg_ids.h"
#include "wire/transport/wire_text.h"

class VxPacketReader;
class VxPacketWriter;

// The field types of the description, visible inside every record and body through this base.
struct VxWireTypes {
    using u8 = std::uint8_t;
    using i16 = std::int16_t;
    using u16 = std::uint16_t;
    using i32 = std::int32_t;
    using u32 = std::uint32_t;
    using i64 = std::int64_t;
    using u64 = std::uint64_t;
    using f64 = double;
    using str = VxWireText;
    template <class T>
    using list = std::vector<T>;

    bool operator==(const VxWireTypes&) const = default;
};

// Root of every wire record.
struct VxWireRecord : VxWireTypes {
    static constexpr std::size_t kMinWireSize = 0;
    static constexpr bool kFixedWireSize = true;

    VxWireRecord() = default;
    VxWireRecord(const VxWireRecord&) = default;
    VxWireRecord(VxWireRecord&&) = default;
    VxWireRecord& operator=(const VxWireRecord&) = default;
    VxWireRecord& operator=(VxWireRecord&&) = default;
    virtual ~VxWireRecord() = default;

    virtual void Write(VxPacketWriter& writer) const = 0;
    virtual void Read(VxPacketReader& reader) = 0;

    template <class F>
    void ForEachField(F&&) {}
    template <class F>
    void ForEachField(F&&) const {}

    bool operator==(const VxWireRecord&) const = default;
};

template <class T>
struct VxIsWireList : std::false_type {};
template <class T>
struct VxIsWireList<std::vector<T>> : std::true_type {};

// The fewest bytes a value of T takes on the wire.
template <class T>
constexpr std::size_t VxWireMinSize() {
    if constexpr (std::is_same_v<T, VxWireText> || VxIsWireList<T>::value)
        return 2;
    else if constexpr (std::is_arithmetic_v<T>)
        return sizeof(T);
    else
        return T::kMinWireSize;
}

// Whether every value of T takes the same number of bytes (no string or list inside).
template <class T>
constexpr bool VxWireFixedSize() {
    if constexpr (std::is_same_v<T, VxWireText> || VxIsWireList<T>::value)
        return false;
    else if constexpr (std::is_arithmetic_v<T>)
        return true;
    else
        return T::kFixedWireSize;
}

// VxHostBody<VxHostMsgId::X>::type is the body class of X (specialised by bodies.h).
template <VxHostMsgId Id>
struct VxHostBody;

// ---- Field expansion helpers ---------------------------------------------------------------------
#define VX_GEN_MEMBER_(c, f) VX_GEN_MEMBER_I_ f
#define VX_GEN_MEMBER_I_(type, name) type name{};
#define VX_GEN_PARAM_(c, f) VX_GEN_PARAM_I_ f
#define VX_GEN_PARAM_I_(type, name) , type name##_
#define VX_GEN_ASSIGN_(c, f) VX_GEN_ASSIGN_I_ f
#define VX_GEN_ASSIGN_I_(type, name) name = std::move(name##_);
#define VX_GEN_VISIT_(c, f) VX_GEN_VISIT_I_ f
#define VX_GEN_VISIT_I_(type, name) f_(std::string_view(#name), name);
#define VX_GEN_MINSIZE_(c, f) VX_GEN_MINSIZE_I_ f
#define VX_GEN_MINSIZE_I_(type, name) +::VxWireMinSize<type>()
#define VX_GEN_FIXED_(c, f) VX_GEN_FIXED_I_ f
#define VX_GEN_FIXED_I_(type, name) &&::VxWireFixedSize<type>()
#define VX_GEN_DROP_FIRST_(...) VX_GEN_DROP_FIRST_I_(__VA_ARGS__)
#define VX_GEN_DROP_FIRST_I_(first, ...) __VA_ARGS__

// Members, field visitors and the minimum size shared by records and bodies.
#define VX_GEN_FIELDS_(Base, ...)                                               \
    ENGINE_PP_FOR_EACH(VX_GEN_MEMBER_, ~, __VA_ARGS__)                          \
    template <class F>                                                          \
    [[gnu::always_inline]] void ForEachField(F&& f_) {                          \
        Base::ForEachField(f_);                                                 \
        ENGINE_PP_FOR_EACH(VX_GEN_VISIT_, ~, __VA_ARGS__)                       \
    }                                                                           \
    template <class F>                                                          \
    [[gnu::always_inline]] void ForEachField(F&& f_) const {                    \
        Base::ForEachField(f_);                                                 \
        ENGINE_PP_FOR_EACH(VX_GEN_VISIT_, ~, __VA_ARGS__)                       \
    }                                                                           \
    static constexpr std::size_t kMinWireSize =                                 \
        Base::kMinWireSize ENGINE_PP_FOR_EACH(VX_GEN_MINSIZE_, ~, __VA_ARGS__); \
    static constexpr bool kFixedWireSize =                                      \
        Base::kFixedWireSize ENGINE_PP_FOR_EACH(VX_GEN_FIXED_, ~, __VA_ARGS__);

// Field-free base of the body classes.
struct VxWireBody : VxWireTypes {
    static constexpr std::size_t kMinWireSize = 0;
    static constexpr bool kFixedWireSize = true;
    template <class F>
    void ForEachField(F&&) {}
    template <class F>
    void ForEachField(F&&) const {}
    bool operator==(const VxWireBody&) const = default;
};

// ---- Declarations (records.h, bodies.h) ----------------------------------------------------------
#define VX_GEN_DECLARE_RECORD(Name, ...) VX_GEN_DECLARE_RECORD_DERIVED(Name, VxWireRecord, __VA_ARGS__)
#define VX_GEN_DECLARE_RECORD_DERIVED(Name, Base, ...)     \
    struct Name : Base {                                   \
        static constexpr std::string_view kName = #Name;   \
        VX_GEN_FIELDS_(Base, __VA_ARGS__)                  \
        void Write(VxPacketWriter& writer) const override; \
        void Read(VxPacketReader& reader) override;        \
        bool operator==(const Name&) const = default;      \
    };

#define VX_GEN_BODY_RESULT_NONE_(ID)
#define VX_GEN_BODY_RESULT_ENUM_(ID) ENGINE_ENUM(VxPkt_##ID##_Result, std::uint8_t, VX_RESULTS_##ID)
#define VX_GEN_BODY_RESULT_USE_NONE_(ID)
#define VX_GEN_BODY_RESULT_USE_ENUM_(ID)                     \
    using Result = VxPkt_##ID##_Result;                      \
    bool Is(Result code) const {                             \
        return m_result == static_cast<std::uint16_t>(code); \
    }

// clang-format off
#define VX_GEN_DECLARE_BODY_(ID, RESULT, ...)                                                  \
    VX_GEN_BODY_RESULT_##RESULT##_(ID)                                                         \
    struct VxPkt_##ID : VxWireBody {                                                           \
        static constexpr VxHostMsgId kId = VxHostMsgId::ID;                                    \
        static constexpr std::string_view kName = "VxPkt_" #ID;                                \
        VX_GEN_FIELDS_(VxWireBody, __VA_ARGS__)                                                \
        VX_GEN_BODY_RESULT_USE_##RESULT##_(ID)                                                 \
        VxPkt_##ID() = default;                                                                \
        __VA_OPT__(explicit VxPkt_##ID(VX_GEN_DROP_FIRST_(                                     \
            ~ ENGINE_PP_FOR_EACH(VX_GEN_PARAM_, ~, __VA_ARGS__))) {                            \
            ENGINE_PP_FOR_EACH(VX_GEN_ASSIGN_, ~, __VA_ARGS__)                                 \
        })                                                                                     \
        explicit VxPkt_##ID(VxPacketReader& reader) { Read(reader); }                          \
        void Read(VxPacketReader& reader);                                                     \
        void Write(VxPacketWriter& writer) const;                                              \
        bool operator==(const VxPkt_##ID&) const = default;                                    \
    };                                                                                         \
    template <>                                                                                \
    struct VxHostBody<VxHostMsgId::ID> {                                                       \
        using type = VxPkt_##ID;                                                               \
    };
// clang-format on

#define VX_GEN_DECLARE_BODY(ID, ...) VX_GEN_DECLARE_BODY_(ID, NONE, __VA_ARGS__)
#define VX_GEN_DECLARE_ANSWER(ID, ...) VX_GEN_DECLARE_BODY_(ID, ENUM, __VA_ARGS__)

// ---- Read/Write definitions (records.cpp, bodies.cpp; need wire_io.h) -----------------------------
#define VX_GEN_DEFINE_RECORD(Name, ...) VX_GEN_DEFINE_RECORD_DERIVED(Name, VxWireRecord, __VA_ARGS__)
#define VX_GEN_DEFINE_RECORD_DERIVED(Name, Base, ...) \
    void Name::Write(VxPacketWriter& writer) const {  \
        VxWireWriteFields(writer, *this);             \
    }                                                 \
    void Name::Read(VxPacketReader& reader) {         \
        VxWireReadFields(reader, *this);              \
    }

#define VX_GEN_DEFINE_BODY(ID, ...)                                         \
    void VxPkt_##ID::Write([[maybe_unused]] VxPacketWriter& writer) const { \
        VxWireWriteFields(writer, *this);                                   \
    }                                                                       \
    void VxPkt_##ID::Read([[maybe_unused]] VxPacketReader& reader) {        \
        VxWireReadFields(reader, *this);                                    \
    }
#define VX_GEN_SKIP(...)

// ---- Type lists (records.h, bodies.h) -------------------------------------------------------------
#define VX_GEN_VISIT_RECORD(Name, ...) v.template operator()<Name>();
#define VX_GEN_VISIT_RECORD_DERIVED(Name, Base, ...) v.template operator()<Name>();
#define VX_GEN_VISIT_BODY(ID, ...) v.template operator()<VxPkt_##ID>();
