// The project body as one stream over its format's column: for each layout (widths and offsets from
// the layout table, not from the columns the stream uses) and each series' tail, a body of two list
// entries is stored with every block where the table puts it, the length words of its entries and the
// tail's rules, and reads back to the same blocks; a count beyond the list's room, a body not of its
// count's length and a worker whose blocks are not of the column's widths are refused.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "ExpectedBytes.h"
#include "Format470/ProjectBodyStream.h"
#include "Format470/ProjectFileArchive.h"
#include "TempFolder.h"

namespace
{
enum class TailKind
{
    None,
    Counted,   // Seva 4.20: the length of the count, zeros after the count byte, the count's zero entries
    Whole,     // Rask 4.20: the worker's 8 bytes as they stand
    FlagOnly,  // Seva 4.50 and 4.70: length 48, the flag byte, zeros, the 40 data bytes
    WholeOf48, // Rask 4.50 and 4.70: the worker's 48 bytes, length 48
};

struct BodyCase
{
    const char* name;
    int32_t format;
    uint32_t stationAt;
    uint32_t station;
    uint32_t trigger;
    uint32_t listAt;
    uint32_t tail;
    uint32_t length; // without entries
    TailKind tailKind;
};

void PrintTo(const BodyCase& c, std::ostream* out)
{
    *out << c.name;
}

ProjectBodyTail TailRowOf(TailKind kind)
{
    switch (kind)
    {
    case TailKind::Counted:
        return {false, true, true};
    case TailKind::FlagOnly:
        return {true, true, false};
    case TailKind::WholeOf48:
        return {true, false, false};
    default:
        return {false, false, false};
    }
}

template <typename Block> void Fill(Block& block, uint8_t mark)
{
    memset(static_cast<void*>(&block), mark, sizeof block);
}

template <typename Block> std::string Raw(const Block& block)
{
    return std::string(reinterpret_cast<const char*>(&block), sizeof block);
}

// The blocks a worker keeps, each of the widths the case gives, filled with its own byte.
struct HeldBody
{
    HeldBody(const BodyCase& c, bool filled)
        : system(c.stationAt - 24, Mark(filled, 0x11)), station(c.station, Mark(filled, 0x22)),
          trigger(c.trigger, Mark(filled, 0x33)), tail(c.tail, Mark(filled, 0x44))
    {
        if (!filled)
            return;
        Fill(texts, 0x55);
        Fill(format, 0x66);
        Fill(word, 0x77);
        list.flags = 0x0A;
        list.listValue1 = 9;
        entries.assign(2, AccountBlock());
        Fill(entries[0], 0x81);
        Fill(entries[1], 0x82);
        for (GroupNameSlot& slot : names)
            Fill(slot, 0x99);
        if (tail.size() >= 8)
        {
            const uint8_t head[8] = {7, 0, 0, 0, 2, 0xEE, 0xEE, 0xEE}; // a length no tail has, count 2
            memcpy(tail.data(), head, sizeof head);
        }
    }
    static uint8_t Mark(bool filled, uint8_t mark) { return filled ? mark : 0; }

    ProjectBodyBlocks Blocks()
    {
        // the system blocks in two pieces, as a worker of several blocks gives them
        const uint32_t half = static_cast<uint32_t>(system.size() / 2);
        std::vector<BodyBytes> tailPieces;
        if (!tail.empty())
            tailPieces.push_back({tail.data(), static_cast<uint32_t>(tail.size())});
        return {header,
                {{system.data(), half}, {system.data() + half, static_cast<uint32_t>(system.size()) - half}},
                {{station.data(), static_cast<uint32_t>(station.size())}},
                texts,
                format,
                BytesOf(word),
                {trigger.data(), static_cast<uint32_t>(trigger.size())},
                list,
                entries,
                names,
                tailPieces};
    }

    ProjectFileHeader header;
    std::vector<uint8_t> system;
    std::vector<uint8_t> station;
    ProjectTextBlock texts;
    MessageFormatBlock format;
    TriggerWordPair word;
    std::vector<uint8_t> trigger;
    EntryListBlock list;
    std::vector<AccountBlock> entries;
    std::array<GroupNameSlot, 16> names;
    std::vector<uint8_t> tail;
};

std::string Bytes(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The stored tail of the held one: 2 entries counted, the head's 7 and 0xEE bytes as the series keeps them.
std::string ExpectedTail(const BodyCase& c, const HeldBody& held)
{
    ExpectedBytes b;
    const std::string data = Bytes(held.tail).substr(8 < held.tail.size() ? 8 : held.tail.size());
    switch (c.tailKind)
    {
    case TailKind::None:
        break;
    case TailKind::Counted:
        b.I32(8 + 2 * 8).U8(2).U8(0).U16(0).Raw(std::string(16, '\0'));
        break;
    case TailKind::Whole:
        b.I32(7).U8(2).U8(0xEE).U16(0xEEEE);
        break;
    case TailKind::FlagOnly:
        b.I32(48).U8(2).U8(0).U16(0).Raw(data);
        break;
    case TailKind::WholeOf48:
        b.I32(48).U8(2).U8(0xEE).U16(0xEEEE).Raw(data);
        break;
    }
    return b.Bytes();
}

std::string ExpectedBody(const BodyCase& c, const HeldBody& held)
{
    const uint32_t length = c.length + 2 * 28;
    ExpectedBytes b;
    b.U16(static_cast<uint16_t>(length)).Raw(Raw(held.header).substr(2));
    b.Raw(Bytes(held.system)).Raw(Bytes(held.station)).Raw(Raw(held.texts)).Raw(Raw(held.format));
    b.Raw(Raw(held.word)).Raw(Bytes(held.trigger));
    b.I32(280 + 2 * 28).U8(0x0A).U8(2).Raw(Raw(held.list).substr(6));
    b.Raw(Raw(held.entries[0])).Raw(Raw(held.entries[1]));
    for (const GroupNameSlot& slot : held.names)
        b.Raw(Raw(slot));
    return b.Raw(ExpectedTail(c, held)).Bytes();
}

class ProjectBodyStreamTest : public ::testing::TestWithParam<BodyCase>
{
protected:
    const BodyCase& Case() const { return GetParam(); }
    ProjectBodyStream Stream() const
    {
        return ProjectBodyStream(ProjectBody::ColumnOf(Case().format), TailRowOf(Case().tailKind));
    }
    int Store(HeldBody& held)
    {
        return ProjectFileArchive::Store(Path(), [&](CArchive& ar)
                                         {
                                             ProjectBodyBlocks blocks = held.Blocks();
                                             return Stream().Exchange(ar, blocks);
                                         });
    }
    int Load(HeldBody& held)
    {
        return ProjectFileArchive::Load(
            Path(),
            [&](CArchive& ar)
            {
                ProjectBodyBlocks blocks = held.Blocks();
                return Stream().Exchange(ar, blocks);
            },
            [&](ULONGLONG length) { return Stream().IsWhole(length, held.Blocks()); });
    }
    CString Path() const { return m_folder.File("Body.bin").c_str(); }

    TempFolder m_folder;
};

TEST_P(ProjectBodyStreamTest, EachBlockIsStoredWhereTheTableSaysAndReadsBackToTheSameBlocks)
{
    HeldBody held(Case(), true);
    ASSERT_EQ(Store(held), 1);
    const std::string stored = TempFolder::Read(m_folder.File("Body.bin"));
    const std::string expected = ExpectedBody(Case(), held);
    EXPECT_EQ(stored, expected);
    // where the table puts them: the station block, the list header, the tail after the names
    ASSERT_EQ(expected.size(), Case().length + 56 + (Case().tailKind == TailKind::Counted ? 16 : 0));
    EXPECT_EQ(static_cast<uint8_t>(stored[Case().stationAt]), 0x22);
    EXPECT_EQ(static_cast<uint8_t>(stored[Case().listAt + 4]), 0x0A);
    EXPECT_EQ(static_cast<uint8_t>(stored[Case().listAt + 24]), 0x81);
    EXPECT_EQ(Stream().BodyLength(2), static_cast<int32_t>(Case().length + 56));

    HeldBody loaded(Case(), false);
    ASSERT_EQ(Load(loaded), 1);
    ASSERT_EQ(loaded.entries.size(), 2u);
    EXPECT_EQ(Bytes(loaded.system), Bytes(held.system));
    EXPECT_EQ(Bytes(loaded.station), Bytes(held.station));
    EXPECT_EQ(Bytes(loaded.trigger), Bytes(held.trigger));
    EXPECT_EQ(Raw(loaded.entries[1]), Raw(held.entries[1]));
    EXPECT_EQ(Raw(loaded.names[15]), Raw(held.names[15]));
    EXPECT_EQ(Bytes(loaded.tail), ExpectedTail(Case(), held).substr(0, Case().tail));
}

// A count beyond the list's 16 places, and a body a byte longer or shorter than its count gives, are
// refused; a list of 16 is read.
TEST_P(ProjectBodyStreamTest, ABodyNotOfItsCountsLengthOrBeyondTheListsRoomIsRefused)
{
    HeldBody held(Case(), true);
    held.entries.assign(16, AccountBlock());
    ASSERT_EQ(Store(held), 1);
    const std::string sixteen = TempFolder::Read(m_folder.File("Body.bin"));
    HeldBody loaded(Case(), false);
    ASSERT_EQ(Load(loaded), 1);
    EXPECT_EQ(loaded.entries.size(), 16u);

    // seventeen entries with the length words of seventeen: only the count is beyond the room
    ExpectedBytes words;
    words.U16(static_cast<uint16_t>(Case().length + 17 * 28)).I32(280 + 17 * 28);
    std::string seventeen = sixteen;
    seventeen.replace(0, 2, words.Bytes().substr(0, 2));
    seventeen.replace(Case().listAt, 4, words.Bytes().substr(2));
    seventeen[Case().listAt + 5] = 17;
    seventeen.insert(Case().listAt + 24, std::string(28, '\0'));
    const struct
    {
        const char* label;
        std::string bytes;
    } refused[] = {{"seventeen", seventeen}, {"longer", sixteen + std::string(1, '\0')},
                   {"shorter", sixteen.substr(0, sixteen.size() - 1)}};
    for (const auto& r : refused)
    {
        m_folder.Write("Body.bin", r.bytes);
        HeldBody again(Case(), false);
        EXPECT_EQ(Load(again), 0) << r.label;
    }
}

constexpr uint32_t kNoTail = 0;
INSTANTIATE_TEST_SUITE_P(
    Layouts, ProjectBodyStreamTest,
    ::testing::Values(BodyCase{"ShortBlocks", 310, 100, 20, 12, 292, kNoTail, 572, TailKind::None},
                      BodyCase{"Format410", 410, 112, 20, 12, 304, kNoTail, 584, TailKind::None},
                      BodyCase{"Seva420", 420, 112, 28, 12, 312, 8, 600, TailKind::Counted},
                      BodyCase{"Rask420", 420, 112, 28, 12, 312, 8, 600, TailKind::Whole},
                      BodyCase{"Seva450", 450, 112, 28, 12, 312, 48, 640, TailKind::FlagOnly},
                      BodyCase{"Rask450", 450, 112, 28, 12, 312, 48, 640, TailKind::WholeOf48},
                      BodyCase{"Seva470", 470, 112, 28, 256, 556, 48, 884, TailKind::FlagOnly},
                      BodyCase{"Rask470", 470, 112, 28, 256, 556, 48, 884, TailKind::WholeOf48}),
    [](const ::testing::TestParamInfo<BodyCase>& info) { return std::string(info.param.name); });

// A worker whose station block is not of its column's width (a row naming the wrong column) stores
// nothing: the write answers 0 and the old file stays.
TEST(ProjectBodyStreamRows, BlocksNotOfTheColumnsWidthsAreNotStored)
{
    TempFolder folder;
    folder.Write("Body.bin", "old");
    const BodyCase format410 = {"Format410", 410, 112, 20, 12, 304, kNoTail, 584, TailKind::None};
    HeldBody held(format410, true);
    const ProjectBodyStream stream(ProjectBody::ColumnOf(420), {false, true, true});
    const int answer = ProjectFileArchive::Store(folder.File("Body.bin").c_str(),
                                                 [&](CArchive& ar)
                                                 {
                                                     ProjectBodyBlocks blocks = held.Blocks();
                                                     return stream.Exchange(ar, blocks);
                                                 });
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(TempFolder::Read(folder.File("Body.bin")), "old");
}
} // namespace
