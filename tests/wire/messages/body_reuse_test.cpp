// Bodies read over in place: a kind read again keeps its storage and holds only the new message, the
// body store's kept bodies, and reads and writes that stop part-way (a cut message, a full buffer) at
// exactly the value where value-by-value calls stopped.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "wire/messages/bodies.h"
#include "wire/messages/body_store.h"
#include "wire_test_util.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using MailList = VxPkt_HS2C_MAIL_INFOS;
using wiretest::ReaderOf;
using wiretest::ToBytes;

// One mail, written out by hand: its value boundaries are 0, 2, 10, 14, 22, 28, 34, 36, 40 and 44.
const Bytes kOneMail{
    0x01, 0x00,                                      // one mail
    0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,  // id 0x0102030405060708
    0x03, 0x00, 0x00, 0x00,                          // 3
    0x11, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 0x11
    0x04, 0x00, 0xB4, 0xC6, 0x01, 0xC6,              // U+C6B4 U+C601
    0x04, 0x00, 0x48, 0x00, 0x69, 0x00,              // "Hi"
    0x01, 0x00,                                      // one item
    0x04, 0x87, 0x01, 0x00,                          // 100100
    0x2C, 0x01, 0x00, 0x00,                          // 300
};

// The value that kOneMail encodes, used both as the expected result of reads and as the source of
// writes. Change the two together, along with the boundary tables of the cut tests below.
MailList OneMail() {
    VxMailNetInfo mail;
    mail.m_mailId = 0x0102030405060708ull;
    mail.m_value2 = 3;
    mail.m_value3 = 0x11;
    // The member holds UTF-8: EC 9A B4 is U+C6B4 and EC 98 81 is U+C601. On the wire these six
    // bytes become four bytes of UTF-16LE, hence the length 4 in kOneMail.
    mail.m_text1 = "\xEC\x9A\xB4\xEC\x98\x81";
    mail.m_text2 = "Hi";
    VxItemCountInfo item;
    item.m_itemCode = 100100;
    item.m_count = 300;
    mail.m_items = {item};
    MailList body;
    body.m_mailInfos = {mail};
    return body;
}

// Mails with texts past the short-string size, so their storage is on the heap.
MailList LongMails(int mails, int items, const std::string& text) {
    MailList body;
    for (int i = 0; i < mails; ++i) {
        VxMailNetInfo mail;
        mail.m_mailId = 1000 + static_cast<std::uint64_t>(i);
        // The index in the text and in the ids makes each mail differ, so an element left over
        // from another position would show in a comparison.
        mail.m_text1 = text + " from " + std::to_string(i);
        mail.m_text2 = text + " " + text;
        for (int k = 0; k < items; ++k) {
            VxItemCountInfo item;
            // Codes stay distinct across mails as long as a mail has at most 100 items: item 3 of
            // mail 2 gets 203.
            item.m_itemCode = static_cast<std::uint32_t>(100 * i + k);
            item.m_count = k + 1;
            mail.m_items.push_back(item);
        }
        body.m_mailInfos.push_back(mail);
    }
    return body;
}

TEST(BodyReuse, TheHandWrittenMailReadsAndWrites) {
    VxPacketReader reader = ReaderOf(kOneMail);
    // Reads through the constructor, without a store, so the byte layout is checked apart from any
    // reuse.
    const MailList body(reader);
    EXPECT_EQ(reader.Remaining(), 0);
    EXPECT_EQ(body, OneMail());
    EXPECT_EQ(ToBytes(OneMail()), kOneMail);
}

// Both texts are 37 bytes of UTF-8, so the second message needs exactly the room the first one
// took, at all three levels: mail list, item list and string. With a longer second text, a new
// allocation would be legitimate and the address checks would fail.
TEST(BodyReuse, AKindReadAgainKeepsItsStorageAndOnlyTheNewMessage) {
    const Bytes first = ToBytes(LongMails(3, 4, "\xEC\xB6\x9C\xEC\x84\x9D reward for the attendance week"));
    const Bytes same = ToBytes(LongMails(3, 4, "\xEC\xA0\x90\xEA\xB2\x80 reward for the maintenance day"));
    VxBodyStore store;
    // Addresses seen during the first read. They are compared later but not dereferenced, so
    // untyped pointers are enough.
    const void* mails = nullptr;
    const void* items = nullptr;
    const void* text = nullptr;
    VxPacketReader r1 = ReaderOf(first);
    store.ReadAndUse<MailList>(r1, [&](const MailList& body) {
        // A failed ASSERT returns from this lambda and not from the test. It guards the indexing
        // with [2] below, and the pointers would then stay null.
        ASSERT_EQ(body.m_mailInfos.size(), 3u);
        mails = body.m_mailInfos.data();
        items = body.m_mailInfos[2].m_items.data();
        text = body.m_mailInfos[2].m_text2.data();
    });
    VxPacketReader r2 = ReaderOf(same);
    // The expectations on the second message sit inside the callback, so a callback that did not
    // run would pass unnoticed without this count.
    int calls = 0;
    store.ReadAndUse<MailList>(r2, [&](const MailList& body) {
        ++calls;
        EXPECT_EQ(body, LongMails(3, 4, "\xEC\xA0\x90\xEA\xB2\x80 reward for the maintenance day"));
        ASSERT_EQ(body.m_mailInfos.size(), 3u);
        EXPECT_EQ(body.m_mailInfos.data(), mails) << "the list was allocated again";
        EXPECT_EQ(body.m_mailInfos[2].m_items.data(), items) << "the nested list was allocated again";
        EXPECT_EQ(body.m_mailInfos[2].m_text2.data(), text) << "the text was allocated again";
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r2.Remaining(), 0);
    // Fewer mails and items, shorter texts: nothing of the longer message stays.
    VxPacketReader r3 = ReaderOf(kOneMail);
    store.ReadAndUse<MailList>(r3, [&](const MailList& body) { EXPECT_EQ(body, OneMail()); });
    // Growing again after the short message: the mails and items dropped by the previous read must
    // come back with the new values. Addresses are not compared here, just contents.
    VxPacketReader r4 = ReaderOf(same);
    store.ReadAndUse<MailList>(r4, [&](const MailList& body) {
        EXPECT_EQ(body, LongMails(3, 4, "\xEC\xA0\x90\xEA\xB2\x80 reward for the maintenance day"));
    });
    // Four reads of one kind leave a single kept body.
    EXPECT_EQ(store.KeptKinds(), 1u);
}

TEST(BodyReuse, AKindArrivingWhileItsBodyIsInUseGetsABodyOfItsOwn) {
    const Bytes outer = ToBytes(LongMails(2, 1, "outer message text, long enough"));
    VxBodyStore store;
    VxPacketReader r1 = ReaderOf(outer);
    // The outer callback is still running when the same kind arrives again, as when handling one
    // message leads to another. Reusing the kept body at that point would change the message under
    // its handler.
    store.ReadAndUse<MailList>(r1, [&](const MailList& body) {
        VxPacketReader r2 = ReaderOf(kOneMail);
        store.ReadAndUse<MailList>(r2, [&](const MailList& nested) {
            EXPECT_NE(&nested, &body);
            EXPECT_EQ(nested, OneMail());
        });
        // Compared after the nested read has finished, since that is when damage to the outer body
        // would be visible.
        EXPECT_EQ(body, LongMails(2, 1, "outer message text, long enough")) << "the nested read overwrote it";
    });
    // Once handled, the kept body serves again.
    VxPacketReader r3 = ReaderOf(kOneMail);
    store.ReadAndUse<MailList>(r3, [&](const MailList& body) { EXPECT_EQ(body, OneMail()); });
}

TEST(BodyReuse, AReadCutAtEveryByteFailsWhereValueByValueReadsStopped) {
    // Where the position stays: at the value that did not fit; a list fails right after its count
    // when the count times its elements' fewest bytes (26 for a mail, 8 for an item) exceeds the rest.
    auto expectedPosition = [](std::size_t cut) -> std::int32_t {
        if (cut < 2) return 0;
        // A mail needs at least 8 + 4 + 8 + 2 + 2 + 2 = 26 bytes. A cut at 27 leaves 25 after the
        // count, so reading stops at 2 before any mail value; a cut at 28 leaves exactly 26 and
        // the mail is begun.
        if (cut < 28) return 2;
        // From 28 bytes on, the fixed values and the first text fit. A cut at 30 still holds the
        // second text's length but not its characters, and the position stays at the start of that
        // string, 28.
        if (cut < 34) return 28;
        if (cut < 36) return 34;
        // The item count is read, but fewer than the 8 bytes of one item remain, so the position
        // rests just after the count.
        return 36;
    };
    VxBodyStore store;
    for (std::size_t cut = 0; cut < kOneMail.size(); ++cut) {
        SCOPED_TRACE(cut);
        // A copy of the first `cut` bytes; cut 0 gives an empty message, and the full length is
        // left out because it would read successfully.
        const Bytes bytes(kOneMail.begin(), kOneMail.begin() + static_cast<std::ptrdiff_t>(cut));
        VxPacketReader reader = ReaderOf(bytes);
        bool used = false;
        try {
            store.ReadAndUse<MailList>(reader, [&](const MailList&) { used = true; });
            ADD_FAILURE() << "a cut message was read";
        } catch (const VxPacketError& e) {
            EXPECT_STREQ(e.what(), VxPacketReader::kOutOfBounds);
        }
        // The callback must not see a body whose read failed part-way.
        EXPECT_FALSE(used);
        EXPECT_EQ(reader.Position(), expectedPosition(cut));
        // The half-read kept body is whole again after the next read.
        VxPacketReader whole = ReaderOf(kOneMail);
        // The same store serves every cut, so each kind of half-filled body goes through a
        // complete read afterwards.
        store.ReadAndUse<MailList>(whole, [&](const MailList& body) { EXPECT_EQ(body, OneMail()); });
    }
}

TEST(BodyReuse, AListCountLargerThanTheBytesFailsBeforeAllocatingAndEmptiesTheList) {
    // Two items announced, one item's eight bytes there; then the same count with both.
    const Bytes tooMany{0x02, 0x00, 0x04, 0x87, 0x01, 0x00, 0x2C, 0x01, 0x00, 0x00};
    const Bytes exact{0x02, 0x00, 0x04, 0x87, 0x01, 0x00, 0x2C, 0x01, 0x00,
                      0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
    // Starts with five items so that the emptying can be seen: a read that left the list alone on
    // failure would keep them.
    std::vector<VxItemCountInfo> items(5);
    VxPacketReader r1 = ReaderOf(tooMany);
    try {
        // Calls the list reader directly, with no body or store around it. Two items need 2 * 8 =
        // 16 bytes and 8 are left after the count.
        VxWireRead(r1, items);
        ADD_FAILURE() << "read past the bytes";
    } catch (const VxPacketError& e) {
        EXPECT_STREQ(e.what(), VxPacketReader::kOutOfBounds);
    }
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(r1.Position(), 2);
    // Reads into the vector that the failed read emptied. Here exactly 16 bytes follow the count,
    // the smallest rest that a count of 2 accepts.
    VxPacketReader r2 = ReaderOf(exact);
    VxWireRead(r2, items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].m_itemCode, 100100u);
    EXPECT_EQ(items[0].m_count, 300);
    EXPECT_EQ(items[1].m_itemCode, 1u);
    // The count is signed, so FF FF FF FF reads as -1.
    EXPECT_EQ(items[1].m_count, -1);
    EXPECT_EQ(r2.Remaining(), 0);
}

TEST(BodyReuse, AWriteCutAtEveryByteStopsAfterTheLastValueThatFitted) {
    // A string goes whole or not at all; the written length follows the index.
    auto expectedIndex = [](std::int32_t capacity) -> std::int32_t {
        std::int32_t last = 0;
        for (std::int32_t boundary : {0, 2, 10, 14, 22, 28, 34, 36, 40, 44})
            if (boundary <= capacity) last = boundary;
        return last;
    };
    const MailList body = OneMail();
    for (std::int32_t capacity = 0; capacity < static_cast<std::int32_t>(kOneMail.size()); ++capacity) {
        SCOPED_TRACE(capacity);
        // The packet starts at offset 1 of a 48-byte block, which leaves at least four bytes
        // behind it at each capacity tried. 0xEE occurs nowhere in kOneMail, so a stray write into
        // the filler shows.
        VxPacketWriter writer(std::make_unique<VxPacketBuffer>(Bytes(48, 0xEE), 1, capacity));
        try {
            body.Write(writer);
            ADD_FAILURE() << "written past the capacity";
        } catch (const VxPacketError& e) {
            // rfind with position 0 is a starts-with test. The rest of the text is left out of the
            // comparison because it carries sizes and indexes that vary with the capacity.
            EXPECT_EQ(std::string(e.what()).rfind("Write Packet: Out Of Bounds.", 0), 0u) << e.what();
        }
        const std::int32_t index = expectedIndex(capacity);
        EXPECT_EQ(writer.Index(), index);
        EXPECT_EQ(writer.Buffer()->Length(), index);
        const Bytes& data = writer.Buffer()->Data();
        EXPECT_EQ(Bytes(data.begin() + 1, data.begin() + 1 + index),
                  Bytes(kOneMail.begin(), kOneMail.begin() + index));
        // Of the 48 bytes, 1 + capacity come before this point, so 47 - capacity must still be
        // filler. Bytes between the index and the capacity are not compared: at capacity 27 those
        // are bytes 22 to 26 of the packet.
        EXPECT_EQ(Bytes(data.begin() + 1 + capacity, data.end()),
                  Bytes(static_cast<std::size_t>(47 - capacity), 0xEE))
            << "written past the capacity";
    }
    // At the exact size it fits.
    VxPacketWriter writer(std::make_unique<VxPacketBuffer>(Bytes(44, 0xEE), 0, 44));
    body.Write(writer);
    EXPECT_EQ(writer.Index(), 44);
    EXPECT_EQ(writer.Buffer()->Length(), 44);
    EXPECT_EQ(writer.Buffer()->Data(), kOneMail);
}

// Two mails, the first with three items, written out by hand: the leading fixed-size values of a
// mail and a list of fixed-size items each go in one bounds check, so a cut inside them is where
// value-by-value writes stop. Value boundaries: 0, 2, then 10, 14, 22, 24, 28, 30, 34, ..., 54 for the
// first mail and 62, 66, 74, 76, 78, 80 for the second.
const Bytes kTwoMails{
    0x02, 0x00,                                      // two mails
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // id 1
    0x02, 0x00, 0x00, 0x00,                          // 2
    0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 3
    0x00, 0x00,                                      // ""
    0x02, 0x00, 0x41, 0x00,                          // "A"
    0x03, 0x00,                                      // three items
    0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,  // 1 x2
    0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,  // 3 x4
    0x05, 0x00, 0x00, 0x00, 0xFC, 0xFF, 0xFF, 0xFF,  // 5 x-4
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // id 2^64-1
    0xFF, 0xFF, 0xFF, 0x7F,                          // 2^31-1
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80,  // 2^63
    0x00, 0x00,                                      // ""
    0x00, 0x00,                                      // ""
    0x00, 0x00,                                      // no items
};

// The value that kTwoMails encodes. Texts and items not set here stay empty and account for the
// zero lengths in the bytes.
MailList TwoMails() {
    VxMailNetInfo first;
    first.m_mailId = 1;
    first.m_value2 = 2;
    first.m_value3 = 3;
    first.m_text2 = "A";
    // The list's element type is deduced from the first entry alone, and the other braces convert
    // to it, so that entry has to keep its std::pair.
    for (auto [code, count] : {std::pair{1u, 2}, {3u, 4}, {5u, -4}}) {
        VxItemCountInfo item;
        item.m_itemCode = code;
        item.m_count = count;
        first.m_items.push_back(item);
    }
    VxMailNetInfo second;
    // The second mail uses extreme values, so a fixed value narrowed or written at the wrong width
    // changes the bytes.
    second.m_mailId = ~0ull;
    second.m_value2 = 0x7FFFFFFF;
    second.m_value3 = 1ull << 63;
    MailList body;
    body.m_mailInfos = {first, second};
    return body;
}

TEST(BodyReuse, AWriteCutInsideFixedValuesAndItemListsStopsAfterTheLastValueThatFitted) {
    // An item's code and count are separate boundaries, four bytes apart: capacity 37 stops at 34,
    // with the first item's code written and its count not.
    const std::vector<std::int32_t> boundaries{0,  2,  10, 14, 22, 24, 28, 30, 34, 38,
                                               42, 46, 50, 54, 62, 66, 74, 76, 78, 80};
    const MailList body = TwoMails();
    // The loop bound, the boundary table and the iterators into kTwoMails below all rely on this
    // size, so a mismatch ends the test here.
    ASSERT_EQ(kTwoMails.size(), 80u);
    for (std::int32_t capacity = 0; capacity < 80; ++capacity) {
        SCOPED_TRACE(capacity);
        std::int32_t index = 0;
        for (std::int32_t boundary : boundaries)
            if (boundary <= capacity) index = boundary;
        VxPacketWriter writer(std::make_unique<VxPacketBuffer>(Bytes(84, 0xEE), 3, capacity));
        try {
            body.Write(writer);
            ADD_FAILURE() << "written past the capacity";
        } catch (const VxPacketError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Write Packet: Out Of Bounds.", 0), 0u) << e.what();
        }
        EXPECT_EQ(writer.Index(), index);
        EXPECT_EQ(writer.Buffer()->Length(), index);
        const Bytes& data = writer.Buffer()->Data();
        EXPECT_EQ(Bytes(data.begin() + 3, data.begin() + 3 + index),
                  Bytes(kTwoMails.begin(), kTwoMails.begin() + index));
        // 84 bytes less the offset of 3 leave 81, so 81 - capacity filler bytes follow the packet,
        // at least two even at capacity 79.
        EXPECT_EQ(Bytes(data.begin() + 3 + capacity, data.end()),
                  Bytes(static_cast<std::size_t>(81 - capacity), 0xEE))
            << "written past the capacity";
    }
    VxPacketWriter writer(std::make_unique<VxPacketBuffer>(Bytes(80, 0xEE), 0, 80));
    body.Write(writer);
    EXPECT_EQ(writer.Index(), 80);
    EXPECT_EQ(writer.Buffer()->Data(), kTwoMails);
    VxPacketReader reader(kTwoMails);
    EXPECT_EQ(MailList(reader), body);
}

TEST(BodyReuse, AWriterWithoutFreeBytesFailsAsBefore) {
    const MailList body = OneMail();
    VxPacketWriter negative(std::make_unique<VxPacketBuffer>(Bytes(64, 0xEE), 0, 64));
    // Puts the index before the start of the buffer. The room left computed from it would be 67,
    // more than the buffer has, so a check of the remaining room alone would let the write
    // through.
    negative.SetIndex(-3);
    try {
        body.Write(negative);
        ADD_FAILURE() << "written before the buffer";
    } catch (const VxPacketError& e) {
        // The whole text is compared here. The length 2 is that of the mail count, the first value
        // written, so the failure comes at the very first write.
        EXPECT_STREQ(e.what(), "Write Packet: Out Of Bounds. m_buffer.Size(64), m_index(-3), src length(2)");
    }
    EXPECT_EQ(negative.Index(), -3);
    EXPECT_EQ(negative.Buffer()->Data(), Bytes(64, 0xEE));
    VxPacketWriter none(std::make_unique<VxPacketBuffer>());
    // Moves the buffer out and holds it, leaving the writer with none; the write must then report
    // that instead of a bounds failure.
    auto taken = none.TakeBuffer();
    try {
        body.Write(none);
        ADD_FAILURE() << "written without a buffer";
    } catch (const VxPacketError& e) {
        EXPECT_STREQ(e.what(), VxPacketWriter::kBufferNull);
    }
}

}  // namespace
