#pragma once
// Shared helpers of the body tests. Each body class is described at run time from its generated
// ForEachField, random bodies are encoded by a small wire encoder written from the protocol's rules (not
// from wire_io.h), and the checks below run over a family of bodies behind plain function pointers. Each
// test file compiles the classes of one family only (body_family.h, body_families.h), so that no file has
// to compile the code for all 282 classes at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "body_families.h"
#include "engine/enum_names.h"
#include "wire/messages/msg_generator.h"
#include "wire/messages/msg_ids.h"
#include "wire/messages/records.h"
#include "wire/transport/packet_reader.h"
#include "wire/transport/packet_writer.h"

namespace bodytest {

using Bytes = std::vector<std::uint8_t>;

// A writer of the given capacity (tests may write bodies larger than a send frame) whose buffer is freed
// with it instead of going to the shared send-buffer pool.
class TestWriter {
public:
    explicit TestWriter(std::size_t capacity)
        : m_writer(
              std::make_unique<VxPacketBuffer>(Bytes(capacity), 0, static_cast<std::int32_t>(capacity))) {}
    ~TestWriter() { m_writer.TakeBuffer(); }
    TestWriter(const TestWriter&) = delete;
    TestWriter& operator=(const TestWriter&) = delete;

    VxPacketWriter& operator*() { return m_writer; }
    Bytes Written() {
        auto written = m_writer.Written();
        return Bytes(written.begin(), written.end());
    }

private:
    VxPacketWriter m_writer;
};

template <class T>
Bytes WriteBody(const T& body) {
    TestWriter writer(1 << 16);
    body.Write(*writer);
    return writer.Written();
}

inline std::string Hex(std::span<const std::uint8_t> bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t b : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

template <class T>
constexpr bool kHasResultEnum = requires {
    typename T::Result;
};

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

// ---- A runtime picture of the description -------------------------------------------------------

enum class WireKind { U8, Bool, I16, U16, I32, U32, I64, U64, F64, Str, List, Record };

struct WireNode {
    std::string name;
    WireKind kind = WireKind::U8;
    std::size_t width = 0;                          // bytes of a scalar; 0 for strings, lists and records
    const std::vector<WireNode>* fields = nullptr;  // a record's fields
    std::shared_ptr<const WireNode> element;        // a list's element
};

template <class F>
WireNode Describe(std::string name);

// Appends the picture of each field it is called with. One type serves every record and body, so that
// each field type's Describe is compiled once per file and not once per class.
struct FieldCollector {
    std::vector<WireNode>* out;
    template <class F>
    void operator()(std::string_view name, const F&) const {
        out->push_back(Describe<F>(std::string(name)));
    }
};

template <class R>
const std::vector<WireNode>& RecordFields() {
    static const std::vector<WireNode> fields = [] {
        std::vector<WireNode> out;
        const R record{};
        record.ForEachField(FieldCollector{&out});
        return out;
    }();
    return fields;
}

template <class F>
WireNode Describe(std::string name) {
    WireNode node;
    node.name = std::move(name);
    if constexpr (std::is_same_v<F, bool>) {
        node.kind = WireKind::Bool;
    } else if constexpr (std::is_same_v<F, std::uint8_t>) {
        node.kind = WireKind::U8;
    } else if constexpr (std::is_same_v<F, std::int16_t>) {
        node.kind = WireKind::I16;
    } else if constexpr (std::is_same_v<F, std::uint16_t>) {
        node.kind = WireKind::U16;
    } else if constexpr (std::is_same_v<F, std::int32_t>) {
        node.kind = WireKind::I32;
    } else if constexpr (std::is_same_v<F, std::uint32_t>) {
        node.kind = WireKind::U32;
    } else if constexpr (std::is_same_v<F, std::int64_t>) {
        node.kind = WireKind::I64;
    } else if constexpr (std::is_same_v<F, std::uint64_t>) {
        node.kind = WireKind::U64;
    } else if constexpr (std::is_same_v<F, double>) {
        node.kind = WireKind::F64;
    } else if constexpr (std::is_same_v<F, VxWireText>) {
        node.kind = WireKind::Str;
    } else if constexpr (IsList<F>::value) {
        node.kind = WireKind::List;
        node.element = std::make_shared<const WireNode>(Describe<typename F::value_type>(""));
    } else {
        static_assert(std::is_base_of_v<VxWireRecord, F>,
                      "a field is a scalar, a string, a list or a record");
        node.kind = WireKind::Record;
        node.fields = &RecordFields<F>();
    }
    if constexpr (std::is_arithmetic_v<F>) node.width = sizeof(F);
    return node;
}

// Random bodies straight to bytes. Small and Long modes use text with Korean syllables and characters
// outside the basic plane (surrogate pairs); Empty leaves every list and string empty.
class RandomEncoder {
public:
    enum class Mode { Empty, Small, Long };

    RandomEncoder(std::uint32_t seed, Mode mode) : m_rng(seed), m_mode(mode) {}

    Bytes Encode(const std::vector<WireNode>& fields) {
        Bytes out;
        Fields(fields, 0, out);
        return out;
    }

private:
    void Fields(const std::vector<WireNode>& fields, int depth, Bytes& out) {
        for (const WireNode& f : fields) Value(f, depth, out);
    }

    void Value(const WireNode& node, int depth, Bytes& out) {
        switch (node.kind) {
            case WireKind::Bool:
                out.push_back(static_cast<std::uint8_t>(m_rng() & 1));
                return;
            case WireKind::F64: {
                const double v =
                    (m_rng() % 8 == 0) ? 0.0 : std::uniform_real_distribution<double>(-1e15, 1e15)(m_rng);
                std::uint64_t bits = 0;
                std::memcpy(&bits, &v, sizeof bits);
                Little(bits, 8, out);
                return;
            }
            case WireKind::Str:
                Text(Count(depth, false), out);
                return;
            case WireKind::List: {
                const std::size_t n = Count(depth, node.element->kind != WireKind::Record);
                Little(n, 2, out);
                for (std::size_t i = 0; i < n; ++i) Value(*node.element, depth + 1, out);
                return;
            }
            case WireKind::Record:
                Fields(*node.fields, depth + 1, out);
                return;
            default:
                Little((static_cast<std::uint64_t>(m_rng()) << 32) | m_rng(), node.width, out);
                return;
        }
    }

    static void Little(std::uint64_t v, std::size_t width, Bytes& out) {
        for (std::size_t i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }

    std::size_t Count(int depth, bool scalarElements) {
        switch (m_mode) {
            case Mode::Empty:
                return 0;
            case Mode::Small:
                return 1 + m_rng() % 3;
            case Mode::Long:
                if (depth > 0) return 2 + m_rng() % 4;
                return scalarElements ? 1500 : 70;
        }
        return 0;
    }

    // The u16 byte count, then UTF-16LE.
    void Text(std::size_t codePoints, Bytes& out) {
        std::vector<std::uint16_t> units;
        for (std::size_t i = 0; i < codePoints; ++i) {
            std::uint32_t cp = 0;
            switch (m_rng() % 4) {
                case 0:
                    cp = 0x20 + m_rng() % 0x5F;  // ASCII
                    break;
                case 1:
                    cp = 0xAC00 + m_rng() % (0xD7A4 - 0xAC00);  // Hangul syllables
                    break;
                case 2:
                    cp = 0x1F600 + m_rng() % 0x50;  // outside the basic plane
                    break;
                default:
                    cp = 0x20000 + m_rng() % 0x1000;
                    break;
            }
            if (cp >= 0x10000) {
                units.push_back(static_cast<std::uint16_t>(0xD800 + ((cp - 0x10000) >> 10)));
                units.push_back(static_cast<std::uint16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
            } else {
                units.push_back(static_cast<std::uint16_t>(cp));
            }
        }
        Little(units.size() * 2, 2, out);
        for (std::uint16_t u : units) Little(u, 2, out);
    }

    std::mt19937 m_rng;
    Mode m_mode;
};

// ---- What the tests need of one body class, behind plain functions ------------------------------

// What reading gave: the failure text ("" when it read), the bytes consumed by the last read, the body
// written back, and the capacity of a named list member.
struct ReadOutcome {
    std::string failure;
    std::int32_t consumed = 0;
    Bytes rewritten;
    std::size_t listCapacity = 0;
};

// One body class behind plain function pointers, so that the checks below are compiled once per file and
// not once per class.
struct BodyOps {
    VxHostMsgId id{};
    std::string typeName;
    std::size_t minWireSize = 0;
    bool hasResult = false;
    std::vector<std::pair<std::string, int>> results;  // the Result members in declaration order
    std::vector<WireNode> fields;

    void* (*create)() = nullptr;
    void (*destroy)(void*) = nullptr;
    void (*readInto)(void*, VxPacketReader&) = nullptr;
    void (*writeFrom)(const void*, VxPacketWriter&) = nullptr;
    std::size_t (*listCapacity)(const void*, std::string_view member) = nullptr;

    // Reads each input in turn into one instance; stops at the first failure.
    ReadOutcome Read(const std::vector<std::span<const std::uint8_t>>& inputs,
                     std::string_view listMember = {}) const {
        ReadOutcome out;
        std::unique_ptr<void, void (*)(void*)> body(create(), destroy);
        for (std::span<const std::uint8_t> bytes : inputs) {
            VxPacketReader reader(bytes);
            try {
                readInto(body.get(), reader);
            } catch (const VxPacketError& e) {
                out.failure = e.what();
                break;
            }
            out.consumed = reader.Position();
        }
        out.listCapacity = listCapacity(body.get(), listMember);
        if (out.failure.empty()) {
            // Room for what was read and a little more: a body that writes back longer shows as a failure.
            TestWriter writer(static_cast<std::size_t>(out.consumed) + 64);
            try {
                writeFrom(body.get(), *writer);
                out.rewritten = writer.Written();
            } catch (const VxPacketError& e) {
                out.failure = std::string("writing back: ") + e.what();
            }
        }
        return out;
    }
    ReadOutcome ReadOne(std::span<const std::uint8_t> bytes, std::string_view listMember = {}) const {
        return Read({bytes}, listMember);
    }
    Bytes Random(std::uint32_t seed, RandomEncoder::Mode mode) const {
        return RandomEncoder(seed, mode).Encode(fields);
    }
};

// Finds the capacity of the list member of the given name.
struct ListCapacityFinder {
    std::string_view member;
    std::size_t* capacity;
    template <class F>
    void operator()(std::string_view name, const F& field) const {
        if constexpr (IsList<F>::value) {
            if (name == member) *capacity = field.capacity();
        }
    }
};

template <class T>
std::size_t ListCapacity(const void* p, std::string_view member) {
    std::size_t capacity = 0;
    static_cast<const T*>(p)->ForEachField(ListCapacityFinder{member, &capacity});
    return capacity;
}

// One body class as constants and plain function pointers. Each class contributes only this table and
// a few one-line functions; everything else is compiled once per file.
struct BodyClass {
    VxHostMsgId id;
    std::string_view typeName;
    std::size_t minWireSize;
    void (*results)(std::vector<std::pair<std::string, int>>&);  // nullptr: no named result codes
    void (*describe)(std::vector<WireNode>&);
    void* (*create)();
    void (*destroy)(void*);
    void (*readInto)(void*, VxPacketReader&);
    void (*writeFrom)(const void*, VxPacketWriter&);
    std::size_t (*listCapacity)(const void*, std::string_view member);
};

template <class T>
void ResultsOf(std::vector<std::pair<std::string, int>>& out) {
    for (auto v : engine::EnumValues<typename T::Result>())
        out.emplace_back(ToString(v), static_cast<int>(v));
}

template <class T>
constexpr void (*ResultsFunction())(std::vector<std::pair<std::string, int>>&) {
    if constexpr (kHasResultEnum<T>)
        return &ResultsOf<T>;
    else
        return nullptr;
}

template <class T>
void DescribeFields(std::vector<WireNode>& out) {
    const T body{};
    body.ForEachField(FieldCollector{&out});
}

template <class T>
void* Create() {
    return new T();
}

template <class T>
void Destroy(void* p) {
    delete static_cast<T*>(p);
}

template <class T>
void ReadInto(void* p, VxPacketReader& r) {
    static_cast<T*>(p)->Read(r);
}

template <class T>
void WriteFrom(const void* p, VxPacketWriter& w) {
    static_cast<const T*>(p)->Write(w);
}

template <class T>
inline constexpr BodyClass kBodyClass = {
    T::kId,     T::kName,    T::kMinWireSize, ResultsFunction<T>(), &DescribeFields<T>,
    &Create<T>, &Destroy<T>, &ReadInto<T>,    &WriteFrom<T>,        &ListCapacity<T>};

inline BodyOps MakeOps(const BodyClass& c) {
    BodyOps ops;
    ops.id = c.id;
    ops.typeName = std::string(c.typeName);
    ops.minWireSize = c.minWireSize;
    ops.hasResult = c.results != nullptr;
    if (c.results) c.results(ops.results);
    c.describe(ops.fields);
    ops.create = c.create;
    ops.destroy = c.destroy;
    ops.readInto = c.readInto;
    ops.writeFrom = c.writeFrom;
    ops.listCapacity = c.listCapacity;
    return ops;
}

inline std::vector<BodyOps> MakeAll(const std::vector<const BodyClass*>& classes) {
    std::vector<BodyOps> out;
    for (const BodyClass* c : classes) out.push_back(MakeOps(*c));
    return out;
}

// The bodies of family F among those that `forEach` (a function template over the classes of one
// description file, called as forEach(visitor)) visits, in description order. The others are not
// instantiated at all.
template <std::size_t F, class ForEach>
std::vector<BodyOps> CollectBodies(ForEach&& forEach) {
    std::vector<const BodyClass*> classes;
    forEach([&]<class T>() {
        if constexpr (kFamilies[F].Contains(static_cast<int>(T::kId))) classes.push_back(&kBodyClass<T>);
    });
    return MakeAll(classes);
}

inline std::string MessageName(const BodyOps& b) {
    return std::string(VxHostMsgIds::Name(b.id));
}

inline const BodyOps& Body(const std::vector<BodyOps>& bodies, std::string_view messageName) {
    for (const BodyOps& b : bodies)
        if (VxHostMsgIds::Name(b.id) == messageName) return b;
    throw std::runtime_error("no body " + std::string(messageName));
}

inline std::string ReadFailure(const std::function<void()>& read) {
    try {
        read();
    } catch (const VxPacketError& e) {
        return e.what();
    }
    return "no failure";
}

// ---- Checks over a family of bodies --------------------------------------------------------------
// A check collects one line per problem and reports them all in one assertion, so that a failure names
// every body concerned while each check stays cheap to compile.

class Problems {
public:
    void Add(std::string_view where, std::string_view what) {
        m_lines.push_back(std::string(where) + ": " + std::string(what));
    }
    template <class A, class B>
    void ExpectEq(std::string_view where, std::string_view what, const A& actual, const B& expected) {
        if (!(actual == expected))
            Add(where, std::string(what) + " is " + ::testing::PrintToString(actual) + ", expected " +
                           ::testing::PrintToString(expected));
    }
    void Expect(std::string_view where, std::string_view what, bool holds) {
        if (!holds) Add(where, what);
    }
    ::testing::AssertionResult Result() const {
        if (m_lines.empty()) return ::testing::AssertionSuccess();
        std::string text;
        for (const std::string& line : m_lines) text += "\n  " + line;
        return ::testing::AssertionFailure() << m_lines.size() << " problem(s):" << text;
    }

private:
    std::vector<std::string> m_lines;
};

// The family's bodies are exactly those of its ids, one each.
inline ::testing::AssertionResult CoversExactly(const std::vector<BodyOps>& bodies,
                                                const BodyFamily& family) {
    Problems problems;
    std::set<int> expected;
    for (const IdRange& r : family.ranges)
        for (int id = r.first; id <= r.last; ++id) expected.insert(id);
    std::set<int> seen;
    for (const BodyOps& b : bodies) {
        const std::string name = MessageName(b);
        problems.ExpectEq(name, "the class name", b.typeName, "VxPkt_" + name);
        const int id = static_cast<int>(b.id);
        problems.Expect(name, "has a second body", seen.insert(id).second);
        problems.Expect(name, "is not an id of this family", expected.contains(id));
    }
    for (int id : expected)
        if (!seen.contains(id)) problems.Add(std::to_string(id), "has no body");
    return problems.Result();
}

// First fields: requests begin with the u32 transaction id except the six sent without a transaction,
// answers with the u16 result except HS2C_HUNTER_SELECT, pushes with neither; the result enumeration is
// there exactly for the answers with named codes; the family has the counts it should. The dungeon kind
// is a u16 wherever a body carries it, except in two requests that send it as an i32.
inline ::testing::AssertionResult FirstFieldsFollowTheConventions(const std::vector<BodyOps>& bodies,
                                                                  const DirectionCounts& expected) {
    // The requests sent without a transaction, with the width of their first field.
    static const std::map<std::string, std::size_t> withoutTransaction = {
        {"C2HS_KEEP_ALIVE", 1},         {"C2HS_CHECK_VERSION", 1},           {"C2HS_EXCUTE_COMMAND", 1},
        {"C2HS_COMMUNITY_CHAT_MSG", 2}, {"C2HS_COMMUNITY_CHAT_MSG_ITEM", 2}, {"C2HS_HUNTER_LOGIN_RETRY", 8},
    };
    static const std::set<std::string> emptyPushes = {"HS2C_KEEP_ALIVE", "HS2C_TASK_ERROR",
                                                      "HS2C_TASK_PROCESSING"};
    // Answers whose u16 result has no named codes (the one answer without any result is HS2C_HUNTER_SELECT).
    static const std::set<std::string> unnamedResults = {
        "HS2C_ITEM_MOUNT", "HS2C_ITEM_LOCK", "HS2C_MAIL_READ", "HS2C_RANK_GET", "HS2C_SHOP_ENTER"};
    static const std::set<std::string> i32DungeonKinds = {"C2HS_DUNGEON_ARENA_RESULT_GET",
                                                          "C2HS_DUNGEON_MONSTER_KILL_UPDATE"};
    Problems problems;
    DirectionCounts counts;
    for (const BodyOps& b : bodies) {
        const std::string name = MessageName(b);
        const WireNode first = b.fields.empty() ? WireNode{} : b.fields.front();
        counts.resultEnums += b.hasResult ? 1 : 0;
        for (std::size_t i = 1; i < b.fields.size(); ++i) {
            problems.Expect(name, "m_transactionId after the first field",
                            b.fields[i].name != "m_transactionId");
            problems.Expect(name, "m_result after the first field", b.fields[i].name != "m_result");
        }
        for (const WireNode& f : b.fields)
            if (f.name == "m_dungeonType")
                problems.ExpectEq(name, "the dungeon kind's width", f.width,
                                  i32DungeonKinds.contains(name) ? 4u : 2u);
        switch (VxHostMsgIds::Direction(b.id)) {
            case VxHostMsgDirection::REQUEST:
                ++counts.requests;
                problems.Expect(name, "a request not named C2HS_", name.starts_with("C2HS_"));
                problems.Expect(name, "a request with result codes", !b.hasResult);
                if (auto it = withoutTransaction.find(name); it != withoutTransaction.end()) {
                    problems.Expect(name, "has a transaction id", first.name != "m_transactionId");
                    problems.ExpectEq(name, "the first field's width", first.width, it->second);
                } else {
                    problems.ExpectEq(name, "the first field", first.name, "m_transactionId");
                    problems.Expect(name, "the transaction id is not a u32", first.kind == WireKind::U32);
                }
                break;
            case VxHostMsgDirection::ANSWER:
                ++counts.answers;
                problems.Expect(name, "an answer not named HS2C_", name.starts_with("HS2C_"));
                if (name == "HS2C_HUNTER_SELECT") {
                    problems.ExpectEq(name, "the first field", first.name, "m_hunterId");
                    problems.ExpectEq(name, "the minimum size", b.minWireSize, 8u);
                    problems.ExpectEq(name, "the number of fields", b.fields.size(), 1u);
                    problems.Expect(name, "has result codes", !b.hasResult);
                } else {
                    problems.ExpectEq(name, "the first field", first.name, "m_result");
                    problems.Expect(name, "the result is not a u16", first.kind == WireKind::U16);
                    problems.ExpectEq(name, "having named result codes", b.hasResult,
                                      !unnamedResults.contains(name));
                }
                break;
            case VxHostMsgDirection::PUSH:
                ++counts.pushes;
                problems.Expect(name, "a push not named HS2C_", name.starts_with("HS2C_"));
                problems.Expect(name, "a push with result codes", !b.hasResult);
                problems.Expect(name, "a push with a transaction id", first.name != "m_transactionId");
                problems.ExpectEq(name, "being empty", b.fields.empty(), emptyPushes.contains(name));
                break;
            default:
                problems.Add(name, "a marker has a body");
                break;
        }
    }
    problems.ExpectEq("the family", "the counts", counts, expected);
    return problems.Result();
}

inline ::testing::AssertionResult ResultCodesCountFromSuccess(const std::vector<BodyOps>& bodies) {
    Problems problems;
    for (const BodyOps& b : bodies) {
        if (!b.hasResult) continue;
        if (b.results.empty()) {
            problems.Add(b.typeName, "no result members");
            continue;
        }
        problems.Expect(b.typeName, "more than ten result members", b.results.size() <= 10);
        problems.ExpectEq(b.typeName, "the first member", b.results.front().first, "SUCCESS");
        for (std::size_t i = 0; i < b.results.size(); ++i)
            problems.ExpectEq(b.typeName, b.results[i].first, b.results[i].second, static_cast<int>(i));
    }
    return problems.Result();
}

inline ::testing::AssertionResult EveryBodyRoundTripsRandomValues(const std::vector<BodyOps>& bodies) {
    Problems problems;
    for (const BodyOps& b : bodies) {
        for (RandomEncoder::Mode mode :
             {RandomEncoder::Mode::Empty, RandomEncoder::Mode::Small, RandomEncoder::Mode::Long}) {
            for (std::uint32_t seed : {1u, 2u, 3u}) {
                const std::string where = b.typeName + " mode " + std::to_string(static_cast<int>(mode)) +
                                          " seed " + std::to_string(seed);
                const Bytes bytes = b.Random(seed + static_cast<std::uint32_t>(b.id), mode);
                if (mode == RandomEncoder::Mode::Empty)
                    problems.ExpectEq(where, "the size of an empty body", bytes.size(), b.minWireSize);
                const ReadOutcome read = b.ReadOne(bytes);
                problems.ExpectEq(where, "the failure", read.failure, "");
                problems.ExpectEq(where, "the bytes read", read.consumed,
                                  static_cast<std::int32_t>(bytes.size()));
                problems.Expect(where, "read back differs", read.rewritten == bytes);
            }
        }
    }
    return problems.Result();
}

inline ::testing::AssertionResult EveryBodyCutAtEveryByteFailsOutOfBounds(
    const std::vector<BodyOps>& bodies) {
    Problems problems;
    for (const BodyOps& b : bodies) {
        const Bytes bytes = b.Random(static_cast<std::uint32_t>(b.id), RandomEncoder::Mode::Small);
        for (std::size_t cut = 0; cut < bytes.size(); ++cut)
            problems.ExpectEq(
                b.typeName + " cut at " + std::to_string(cut) + " of " + std::to_string(bytes.size()),
                "the failure", b.ReadOne(std::span<const std::uint8_t>(bytes.data(), cut)).failure,
                VxPacketReader::kOutOfBounds);
    }
    return problems.Result();
}

inline ::testing::AssertionResult RandomBytesEitherReadOrFailCleanly(const std::vector<BodyOps>& bodies) {
    Problems problems;
    std::mt19937 rng(12345);
    for (const BodyOps& b : bodies) {
        for (int i = 0; i < 48; ++i) {
            Bytes bytes(rng() % 160);
            // Small counts now and then, so lists of records get read deeply.
            for (std::uint8_t& byte : bytes)
                byte = static_cast<std::uint8_t>(rng() % 4 == 0 ? rng() % 3 : rng());
            const ReadOutcome read = b.ReadOne(bytes);
            const std::string where = b.typeName + " random " + Hex(bytes);
            if (read.failure.empty())
                problems.Expect(where, "read past the end",
                                read.consumed <= static_cast<std::int32_t>(bytes.size()));
            else
                problems.ExpectEq(where, "the failure", read.failure, VxPacketReader::kOutOfBounds);
        }
    }
    return problems.Result();
}

inline ::testing::AssertionResult ReadingTwiceReplacesTheLists(const std::vector<BodyOps>& bodies) {
    Problems problems;
    for (const BodyOps& b : bodies) {
        const Bytes first = b.Random(7, RandomEncoder::Mode::Long);
        const Bytes second = b.Random(8, RandomEncoder::Mode::Small);
        const ReadOutcome read = b.Read({first, second});
        problems.ExpectEq(b.typeName, "the failure", read.failure, "");
        problems.Expect(b.typeName, "the second read kept something of the first", read.rewritten == second);
    }
    return problems.Result();
}

// A list count of 65535 in a 20-byte body fails before the list is allocated.
struct OversizedCase {
    const char* message;
    const char* member;
    Bytes prefix;  // the fields before the list
};

inline ::testing::AssertionResult OversizedListCountsFailBeforeAllocating(
    const std::vector<BodyOps>& bodies, const std::vector<OversizedCase>& cases) {
    Problems problems;
    for (const OversizedCase& c : cases) {
        Bytes bytes = c.prefix;
        bytes.push_back(0xFF);
        bytes.push_back(0xFF);
        bytes.resize(20, 0x00);
        const ReadOutcome read = Body(bodies, c.message).ReadOne(bytes, c.member);
        problems.ExpectEq(c.message, "the failure", read.failure, VxPacketReader::kOutOfBounds);
        problems.Expect(c.message, std::string("allocated ") + c.member, read.listCapacity < 65535u);
    }
    return problems.Result();
}

// A named result code member with its value, and how many members its enumeration has.
struct ResultMemberCase {
    const char* message;
    const char* member;
    int value;
    std::size_t members;
};

inline ::testing::AssertionResult ResultMembers(const std::vector<BodyOps>& bodies,
                                                const std::vector<ResultMemberCase>& cases) {
    Problems problems;
    for (const ResultMemberCase& c : cases) {
        const BodyOps& b = Body(bodies, c.message);
        problems.ExpectEq(c.message, "the number of result members", b.results.size(), c.members);
        const auto it = std::find_if(b.results.begin(), b.results.end(),
                                     [&](const auto& r) { return r.first == c.member; });
        if (it == b.results.end())
            problems.Add(c.message, std::string("no member ") + c.member);
        else
            problems.ExpectEq(c.message, c.member, it->second, c.value);
    }
    return problems.Result();
}

// ---- Golden bytes --------------------------------------------------------------------------------

struct GoldenCase {
    const char* name;
    std::function<Bytes()> write;
    std::function<bool(const Bytes&)> readsBack;
    const char* hex;
};

template <class T>
GoldenCase Golden(const char* name, T body, const char* hex) {
    return GoldenCase{name, [body] { return WriteBody(body); },
                      [body](const Bytes& bytes) {
                          VxPacketReader reader{std::span<const std::uint8_t>(bytes)};
                          T read(reader);
                          return read == body && reader.Remaining() == 0;
                      },
                      hex};
}

inline ::testing::AssertionResult GoldenBytes(const std::vector<GoldenCase>& cases) {
    Problems problems;
    for (const GoldenCase& c : cases) {
        const Bytes bytes = c.write();
        problems.ExpectEq(c.name, "the bytes", Hex(bytes), std::string(c.hex));
        problems.Expect(c.name, "does not read back to the same body, to the end", c.readsBack(bytes));
    }
    return problems.Result();
}

}  // namespace bodytest

// The tests that every family must pass, as tests of the suite `Suite`: `bodies` is a function returning
// the family's const std::vector<bodytest::BodyOps>&, `family` its index in kFamilies.
#define BODYTEST_FAMILY_TESTS(Suite, bodies, family)                                                  \
    TEST(Suite, CoverTheirIdsOnce) {                                                                  \
        EXPECT_TRUE(bodytest::CoversExactly(bodies(), bodytest::kFamilies[family]));                  \
    }                                                                                                 \
    TEST(Suite, FirstFieldsFollowTheConventions) {                                                    \
        EXPECT_TRUE(                                                                                  \
            bodytest::FirstFieldsFollowTheConventions(bodies(), bodytest::kFamilies[family].counts)); \
    }                                                                                                 \
    TEST(Suite, ResultCodesCountFromSuccess) {                                                        \
        EXPECT_TRUE(bodytest::ResultCodesCountFromSuccess(bodies()));                                 \
    }                                                                                                 \
    TEST(Suite, EveryBodyRoundTripsRandomValues) {                                                    \
        EXPECT_TRUE(bodytest::EveryBodyRoundTripsRandomValues(bodies()));                             \
    }                                                                                                 \
    TEST(Suite, EveryBodyCutAtEveryByteFailsOutOfBounds) {                                            \
        EXPECT_TRUE(bodytest::EveryBodyCutAtEveryByteFailsOutOfBounds(bodies()));                     \
    }                                                                                                 \
    TEST(Suite, RandomBytesEitherReadOrFailCleanly) {                                                 \
        EXPECT_TRUE(bodytest::RandomBytesEitherReadOrFailCleanly(bodies()));                          \
    }                                                                                                 \
    TEST(Suite, ReadingTwiceIntoOneInstanceReplacesTheLists) {                                        \
        EXPECT_TRUE(bodytest::ReadingTwiceReplacesTheLists(bodies()));                                \
    }
