// The group markers and the placeholder of format 4.10: the part group's 12-byte header and name and
// its begin and end rows, which read back what they write; the figure group's 16 bytes with its direct
// member count; the placeholder that stores nothing.
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "CCsvFile.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CEmptyFigureFileRecord.h"
#include "Format410/Records/CFigureGroupFileRecord.h"
#include "Format410/Records/CPartGroupFileRecord.h"
#include "Format410/Records/CRecordFactory.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace
{
// The references that the layout in FillList declares as a group's two markers. Ordinary objects
// are numbered from 200 upwards, so no letter of an item string can collide with them.
constexpr uint32_t kBegin = 100;
constexpr uint32_t kEnd = 99;

// A screen list of one section from its items: 'A'.. an object, '[' a group begin, ']' its end.
void FillList(CObjectGroupList& list, const std::string& items, const CString& groupName = "")
{
    // Static storage keeps the layout alive after the helper returns, so a list may go on
    // referring to it.
    static const ObjectGroupLayout layout = {2, 0, 100, 1, kBegin, kEnd};
    list.SetLayout(layout);
    for (char item : items)
    {
        // Letters map to consecutive references: "[AB]" becomes 100, 200, 201, 99. The subtraction
        // is unsigned, so the item strings must hold only brackets and letters from 'A' on. Only
        // the begin item carries the group name; objects and end markers get an empty string.
        const uint32_t reference = item == '[' ? kBegin : item == ']' ? kEnd : 200u + (item - 'A');
        list.InsertAt(new CObjectGroupItem(reference, 0, item == '[' ? groupName : CString()), 0, -1);
    }
}

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

TEST(PartGroupMarker410, StoresItsHeaderAndItsNameAndCountsItsDirectMembers)
{
    // Members counts what lies directly between the outer brackets, and a nested group counts as
    // one whatever it holds: "[A[BC]D]" gives A, the inner group and D, so 3, while "[[A]]" gives
    // 1. The size is the 12-byte header plus the name padded to four bytes with its terminator: an
    // empty name takes 4 (16 in all), "Pump" and "Tanks" both take 8 (20 in all).
    const struct
    {
        const char* name;
        const char* items;
        uint16_t members;
        uint32_t size;
    } cases[] = {{"", "[AB]", 2, 16}, {"Pump", "[A[BC]D]", 3, 20}, {"Tanks", "[[A]]", 1, 20}};
    for (const auto& c : cases)
    {
        FigureRecord group;
        FillList(group.m_Objects, c.items);
        group.m_Text = c.name;
        ser410::CPartGroupFileRecord record;
        record.FromEditorObject(group);
        ExpectedBytes expected;
        // The fixed header adds up to 1 + 1 + 2 + 4 + 4 = 12 bytes before the name.
        expected.U8(0).U8(100).U16(c.members).I32(0).I32(0).PaddedText(c.name);
        EXPECT_EQ(expected.Bytes(), Store(record)) << c.name;
        EXPECT_EQ(c.size, record.GetRecordSize()) << c.name;

        // Loading starts from the hand-built bytes, not from the record's own output, so an error
        // made alike in writing and reading cannot cancel itself out.
        ser410::CPartGroupFileRecord loaded;
        ArchiveImage::Load(expected.Bytes(), [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(c.members, loaded.GetGroupMemberCount());
        EXPECT_EQ(std::string(c.name), std::string(loaded.GetGroupName()));
    }
}

TEST(PartGroupMarker410, TheFactoryMakesThe410PartMarkerAndTheSharedFigureMarker)
{
    // The caller owns what CreateGroupMarker returns, so the pointers go straight into unique_ptr.
    // The second argument comes back as the marker's screen kind.
    std::unique_ptr<CFileRecord> part(ser410::CRecordFactory::CreateGroupMarker(ser410::kPartSection, 2));
    EXPECT_NE(nullptr, dynamic_cast<ser410::CPartGroupFileRecord*>(part.get()));
    EXPECT_EQ(2, part->GetScreenKind());
    std::unique_ptr<CFileRecord> figure(ser410::CRecordFactory::CreateGroupMarker(ser410::kFigureSection, 0));
    EXPECT_NE(nullptr, dynamic_cast<ser410::CFigureGroupFileRecord*>(figure.get()));
}

// Writes single marker rows to a real CSV file and reads them back. The reader is a member, not a
// local of Read, because the tests look at its error list after the import has returned.
class PartGroupRows410 : public ::testing::Test
{
protected:
    std::string Write(ser410::CPartGroupFileRecord& record, int marker, int row)
    {
        const std::string path = m_folder.File("rows.csv");
        {
            // The inner block ends the writer's life before the file is read back, so the text is
            // compared only once the writer is done with it.
            CCsvFile out;
            EXPECT_TRUE(out.OpenForWrite(path.c_str()));
            out.SetSeparator(",");
            EXPECT_TRUE(record.ExportCsvTexts(nullptr, marker, out, row));
        }
        return TempFolder::Read(path);
    }

    bool Read(ser410::CPartGroupFileRecord& record, const std::string& line, int marker, int row)
    {
        // A fresh reader for each call keeps the errors of an earlier row out of the next check.
        m_csv = std::make_unique<CCsvFile>();
        m_csv->SetSeparator(",");
        EXPECT_TRUE(m_csv->OpenForRead(m_folder.Write("in.csv", line).c_str()));
        return record.ImportCsvGeneral(nullptr, marker, *m_csv, row) != FALSE;
    }

    // Returns -1 both for no error and for several, so comparing the result with one id also
    // proves that nothing else was reported. Read must have run first, since it creates m_csv.
    int OnlyError() const
    {
        return m_csv->GetErrors().size() == 1 ? static_cast<int>(m_csv->GetErrors()[0].m_MessageId) : -1;
    }

    // Members are destroyed in reverse order, so the reader goes before the temporary folder that
    // holds its file, and the services outlive both.
    ServiceDoubles m_services;
    TempFolder m_folder;
    std::unique_ptr<CCsvFile> m_csv;
};

// A part group of one object under the given name. The rows depend on the name, so the content is
// kept minimal.
ser410::CPartGroupFileRecord Named(const CString& name)
{
    FigureRecord group;
    FillList(group.m_Objects, "[A]");
    group.m_Text = name;
    ser410::CPartGroupFileRecord record;
    record.FromEditorObject(group);
    return record;
}

TEST_F(PartGroupRows410, EveryRowReadsBackWhatItWrites)
{
    // Marker 2 is the begin row and marker 3 the end row. An unnamed group writes the texts T20057
    // or T20058, a named one its name followed by M464 or M465. With marker 5 only the row number
    // is written, and that short row must still be accepted on reading.
    const struct
    {
        const char* name;
        int marker;
        const char* row;
    } cases[] = {
        {"", 2, "4,T20012,T20057\r\n"},
        {"", 3, "4,T20012,T20058\r\n"},
        {"G1", 2, "4,T20012,G1:M464\r\n"},
        {"G1", 3, "4,T20012,G1:M465\r\n"},
        {"G1", 5, "4\r\n"},
    };
    for (const auto& c : cases)
    {
        ser410::CPartGroupFileRecord record = Named(c.name);
        const std::string written = Write(record, c.marker, 4);
        EXPECT_EQ(c.row, written) << c.name << " " << c.marker;
        EXPECT_TRUE(Read(record, written, c.marker, 4)) << c.name << " " << c.marker;
        EXPECT_TRUE(m_csv->GetErrors().empty());
    }
}

TEST_F(PartGroupRows410, ARowThatDiffersIsRefusedWithItsError)
{
    const struct
    {
        const char* line;
        int error;
    } cases[] = {
        {"5,T20012,G1:M464\r\n", 25011},        // another row number
        {"4\r\n", 25012},                       // no label: the shared reader takes it as empty
        {"4,T20013,G1:M464\r\n", 25012},        // another label
        {"4,T20012,G2:M464\r\n", 25013},        // another group
        {"4,T20012,G1:M465\r\n", 25013},        // the end row where the begin is expected
        {"4,T20012,G1:M464,x\r\n", 25018},      // a further cell
    };
    // One record serves every line, so a refused row must leave it fit to judge the next; the
    // accepted row at the end relies on it still being named G1.
    ser410::CPartGroupFileRecord record = Named("G1");
    for (const auto& c : cases)
    {
        EXPECT_FALSE(Read(record, c.line, 2, 4)) << c.line;
        EXPECT_EQ(c.error, OnlyError()) << c.line;
    }
    // Only a cell with content counts as a further one: spaces pass here, where the "x" above
    // gives 25018.
    EXPECT_TRUE(Read(record, "4,T20012,G1:M464,  \r\n", 2, 4)) << "a blank cell after the row";
}

TEST(FigureGroupMarker410, StoresTheGroupRectangleAndItsDirectMembers)
{
    FigureRecord group;
    FillList(group.m_Objects, "[A[BC]D]");
    // The end point lies left of the start point on purpose. The stored position is the start
    // point as it is, (30, 40), and the extents are absolute differences: |10 - 30| = 20 and 100 -
    // 40 = 60.
    group.m_StartPoint = CPoint(30, 40);
    group.m_EndPoint = CPoint(10, 100);
    ser410::CFigureGroupFileRecord record;
    record.FromEditorObject(group);
    ExpectedBytes expected;
    expected.U8(4).I16(0).U8(0).I16(30).I16(40).I16(20).I16(60).I16(3).I16(0);
    EXPECT_EQ(expected.Bytes(), Store(record));
    EXPECT_EQ(16u, record.GetRecordSize());
    EXPECT_EQ(15, record.GetKindCode());
    EXPECT_EQ(0u, record.GetKindTextId());

    ser410::CFigureGroupFileRecord loaded;
    ArchiveImage::Load(expected.Bytes(), [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(3, loaded.GetGroupMemberCount());
    // Storing the loaded record again also covers the fields that no getter above checks.
    EXPECT_EQ(expected.Bytes(), Store(loaded));
}

TEST_F(PartGroupRows410, TheFigureGroupRowsOfTheFigureTableReadBackAndRefuseAnotherMarker)
{
    ser410::CFigureGroupFileRecord record;
    const int kFigureTable = 2;
    const struct
    {
        int marker;
        const char* row;
    } cases[] = {{2, "7,T20041,T20057\r\n"}, {3, "7,T20041,T20058\r\n"}};
    for (const auto& c : cases)
    {
        const std::string path = m_folder.File("figures.csv");
        {
            CCsvFile out;
            ASSERT_TRUE(out.OpenForWrite(path.c_str()));
            out.SetSeparator(",");
            EXPECT_TRUE(record.ExportGroupRow(c.marker, out, 7, kFigureTable));
        }
        EXPECT_EQ(c.row, TempFolder::Read(path)) << c.marker;
        m_csv = std::make_unique<CCsvFile>();
        m_csv->SetSeparator(",");
        ASSERT_TRUE(m_csv->OpenForRead(path.c_str()));
        EXPECT_TRUE(record.ImportGroupRow(c.marker, *m_csv, 7, kFigureTable)) << c.marker;
    }
    // Row 7 is read as a begin row here. The end text in its place gives 25029, not the 25013 of
    // the part group, while a wrong label and a further cell give the same ids as there.
    const struct
    {
        const char* line;
        int error;
    } refused[] = {{"7,T20041,T20058\r\n", 25029}, {"7,T20042,T20057\r\n", 25012},
                   {"7,T20041,T20057,x\r\n", 25018}};
    for (const auto& c : refused)
    {
        m_csv = std::make_unique<CCsvFile>();
        m_csv->SetSeparator(",");
        ASSERT_TRUE(m_csv->OpenForRead(m_folder.Write("in.csv", c.line).c_str()));
        EXPECT_FALSE(record.ImportGroupRow(2, *m_csv, 7, kFigureTable)) << c.line;
        EXPECT_EQ(c.error, OnlyError()) << c.line;
    }
}

// Stored bytes and reported size must agree on nothing at all, so the placeholder shifts no
// position in a file; its kind code 16 still tells it from the figure group's 15.
TEST(Placeholder410, StoresNothingAndNamesKind16)
{
    ser410::CEmptyFigureFileRecord record;
    FigureRecord composite;
    record.FromEditorObject(composite);
    EXPECT_EQ("", Store(record));
    EXPECT_EQ(0u, record.GetRecordSize());
    EXPECT_EQ(16, record.GetKindCode());
}
} // namespace
