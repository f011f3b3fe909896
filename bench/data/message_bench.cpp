// Reading and writing a large host message, a mail list of about 3.5 KB (HS2C_MAIL_INFOS: twenty-two
// mails, half in Korean, half in English, each with three attachments), beside a memcpy of the same
// message bytes. Run:
//   scripts/bench.sh --benchmark_filter=MailList
//
// Pairs (subject / floor): MailListRead/read / MailListRead/floor, MailListWrite/write /
// MailListWrite/floor, MailListReadFresh/read / MailListReadFresh/floor (each floor a memcpy of the
// message bytes).
// The read goes through a body store as the host dispatcher does (the kept body of the kind read over
// in place); the fresh read builds a new body each time (its strings and lists allocated, then freed).
// A read keeps each text's wire bytes and converts a text when it is first used: MailListTexts/used
// (no floor) is the read with every text of the message then used, the cost when all are shown.
// The write encodes into one reused buffer, as a writer over a pooled buffer does.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "wire/messages/bodies.h"
#include "wire/messages/body_store.h"
#include "wire/transport/packet_reader.h"
#include "wire/transport/packet_writer.h"

namespace {

using MailList = VxPkt_HS2C_MAIL_INFOS;

MailList MakeMailList() {
    static const char* const kKoreanSenders[] = {"운영팀", "이벤트 담당자", "길드 마스터"};
    static const char* const kKoreanTexts[] = {
        "출석 보상이 도착했습니다. 7일 연속 출석을 축하드립니다!",
        "점검 보상입니다. 불편을 드려 죄송합니다. 즐거운 사냥 되세요.",
        "이벤트 던전 1위 달성 보상입니다. 앞으로도 많은 참여 부탁드립니다.",
    };
    static const char* const kEnglishSenders[] = {"Operations", "Event Team", "Guild Master"};
    static const char* const kEnglishTexts[] = {
        "Your daily attendance reward has arrived. Thank you for playing!",
        "Maintenance compensation. We apologise for the inconvenience.",
        "Reward for first place in the event dungeon. Keep hunting!",
    };
    MailList body;
    for (int i = 0; i < 22; ++i) {
        VxMailNetInfo mail;
        mail.m_mailId = 900000000000ull + static_cast<std::uint64_t>(i);
        mail.m_value2 = i % 4;
        mail.m_value3 = 1700000000000ull + static_cast<std::uint64_t>(i) * 86400000ull;
        const bool korean = i % 2 == 0;
        mail.m_text1 = korean ? kKoreanSenders[i % 3] : kEnglishSenders[i % 3];
        mail.m_text2 = korean ? kKoreanTexts[i % 3] : kEnglishTexts[i % 3];
        for (int k = 0; k < 3; ++k) {
            VxItemCountInfo item;
            item.m_itemCode = 100100u + static_cast<std::uint32_t>(i * 10 + k);
            item.m_count = (k + 1) * 100;
            mail.m_items.push_back(item);
        }
        body.m_mailInfos.push_back(mail);
    }
    return body;
}

struct Message {
    MailList body;
    std::vector<std::uint8_t> bytes;
};

const Message& TheMessage() {
    static const Message message = [] {
        Message m;
        m.body = MakeMailList();
        VxPacketWriter writer(std::make_unique<VxPacketBuffer>());
        m.body.Write(writer);
        const auto written = writer.Written();
        m.bytes.assign(written.begin(), written.end());
        return m;
    }();
    return message;
}

void Count(benchmark::State& state, const Message& m) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(m.bytes.size()));
    state.counters["bytes"] = static_cast<double>(m.bytes.size());
}

void BM_Message_MailList_Read(benchmark::State& state) {
    const Message& m = TheMessage();
    VxBodyStore bodies;
    bool same = true;
    for (auto _ : state) {
        VxPacketReader reader(m.bytes);
        bodies.ReadAndUse<MailList>(reader, [&](const MailList& body) {
            benchmark::DoNotOptimize(body.m_mailInfos.data());
            same = same && body.m_mailInfos.size() == m.body.m_mailInfos.size();
        });
        if (reader.Remaining() != 0) state.SkipWithError("the message was not read to its end");
    }
    VxPacketReader reader(m.bytes);
    bodies.ReadAndUse<MailList>(reader, [&](const MailList& body) { same = same && body == m.body; });
    if (!same) state.SkipWithError("the kept body differs from the message");
    Count(state, m);
}
BENCHMARK(BM_Message_MailList_Read)->Name("MailListRead/read");

void BM_Message_MailList_ReadTextsUsed(benchmark::State& state) {
    const Message& m = TheMessage();
    VxBodyStore bodies;
    std::size_t bytes = 0;
    for (auto _ : state) {
        VxPacketReader reader(m.bytes);
        bodies.ReadAndUse<MailList>(reader, [&](const MailList& body) {
            for (const VxMailNetInfo& mail : body.m_mailInfos)
                bytes += mail.m_text1.size() + mail.m_text2.size();
        });
    }
    benchmark::DoNotOptimize(bytes);
    Count(state, m);
}
BENCHMARK(BM_Message_MailList_ReadTextsUsed)->Name("MailListTexts/used");

void BM_Message_MailList_ReadFresh(benchmark::State& state) {
    const Message& m = TheMessage();
    for (auto _ : state) {
        VxPacketReader reader(m.bytes);
        MailList body(reader);
        benchmark::DoNotOptimize(body.m_mailInfos.data());
        if (reader.Remaining() != 0) state.SkipWithError("the message was not read to its end");
    }
    Count(state, m);
}
BENCHMARK(BM_Message_MailList_ReadFresh)->Name("MailListReadFresh/read");

void BM_Message_MailList_Write(benchmark::State& state) {
    const Message& m = TheMessage();
    VxPacketWriter writer(std::make_unique<VxPacketBuffer>());
    for (auto _ : state) {
        writer.SetIndex(0);
        m.body.Write(writer);
        benchmark::DoNotOptimize(writer.Buffer()->Data().data());
        benchmark::ClobberMemory();
    }
    if (writer.Index() != static_cast<std::int32_t>(m.bytes.size())) state.SkipWithError("a different size");
    Count(state, m);
}
BENCHMARK(BM_Message_MailList_Write)->Name("MailListWrite/write");

// The floor of both: the message bytes copied into a send buffer.
void MailListMemcpy(benchmark::State& state) {
    const Message& m = TheMessage();
    VxPacketBuffer buffer;
    for (auto _ : state) {
        std::memcpy(buffer.Data().data(), m.bytes.data(), m.bytes.size());
        benchmark::DoNotOptimize(buffer.Data().data());
        benchmark::ClobberMemory();
    }
    Count(state, m);
}
BENCHMARK(MailListMemcpy)->Name("MailListRead/floor");
BENCHMARK(MailListMemcpy)->Name("MailListWrite/floor");
BENCHMARK(MailListMemcpy)->Name("MailListReadFresh/floor");

}  // namespace
