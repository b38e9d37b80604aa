// The objects file written and read through the serializer's window (1083, 1084) and as a block inside
// another file: a grouped selection is stored flat, relative to its enclosing rectangle, byte for byte
// as the file's layout and the line record's layout give it; the file comes back as new objects in
// the first section; selections that are not all drawing figures, a full disk and damaged files
// write or create nothing.
#include <gtest/gtest.h>

#include "CFile.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/ObjectFileRequest.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "ExpectedBytes.h"
#include "FigureLibraryDouble.h"
#include "ObjectsFileBytes.h"
#include "Format470/Serializer470Builds.h"
#include "MessageBoxAnswerer.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Service/CSerializerWnd.h"
#include "ServiceDoubles.h"
#include "SideFiles/CObjectsFile.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace ObjectsFileExchangeTests
{
// The owner key the import test puts in its request; the test then expects it on each figure made
// from the file, which shows that the key comes from the request.
constexpr uint32_t kScreenKey = 0x00420007;

// Gives the same number of free bytes whatever path is asked about, so a test can set the disk's
// room to the byte.
class FreeSpaceDouble : public IFreeSpaceQuery
{
public:
    explicit FreeSpaceDouble(uint64_t bytes) : m_bytes(bytes) {}
    uint64_t FreeBytesAt(const CString&) const override { return m_bytes; }

private:
    uint64_t m_bytes;
};

// Stands a real serializer window in its slot among doubles of the services around it. Tests reach
// it by message through Export and Import, or build a CObjectsFile directly when they need its
// free-space query or its embedded form. What the library was asked for is then read from
// m_library, and what the user was told from m_boxes.
class ObjectsFileExchange : public ::testing::Test
{
protected:
    ObjectsFileExchange()
    {
        // The window must exist before the next line takes its handle, as GetSafeHwnd gives null
        // without one. EXPECT is used because the ASSERT macros return from the function and so
        // cannot stand in a constructor.
        EXPECT_EQ(m_window.Initialize(), 1);
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, m_window.GetSafeHwnd());
        m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, m_representation.Handle());
        m_services.m_process.Table().RegisterSlot(SLOT_GRID_FRAME, m_grid.Handle());
    }
    ~ObjectsFileExchange() override
    {
        // The slot is emptied before the window goes, so that it does not keep the handle of a
        // destroyed window.
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
        m_window.DestroyWindow();
    }

    LRESULT Export(const std::string& path, ObjectFileRequest& request)
    {
        // The message carries the address of this CString, so the path needs a named local that
        // lives until the send returns.
        CString text = path.c_str();
        return SendToSlot(SLOT_SERIALIZER, WM_SER_EXPORT_OBJECTS_FILE, reinterpret_cast<WPARAM>(&text),
                          reinterpret_cast<LPARAM>(&request));
    }
    // The request works both ways: its owner key goes in, and the objects made from the file come
    // back in m_Objects.
    LRESULT Import(const std::string& path, ObjectFileRequest& request)
    {
        CString text = path.c_str();
        return SendToSlot(SLOT_SERIALIZER, WM_SER_IMPORT_OBJECTS_FILE, reinterpret_cast<WPARAM>(&text),
                          reinterpret_cast<LPARAM>(&request));
    }
    // The two lines of the golden file, grouped in the request's list.
    ObjectFileRequest GroupedLines()
    {
        // Each line is added to the library once, but gets two list items with the same reference:
        // one in the request's list and one in the list that tells Group what to enclose. Grouping
        // adds a begin and an end marker, so two lines make four items.
        ObjectFileRequest request;
        request.m_Objects.SetLayout({1, 0, 100, 1, 100, 99}); // one section that takes groups
        CObjectGroupList members;
        request.m_Objects.CopyLayout(members);
        for (const ColouredFigureRecord& line : {Line(10, 20, 30, 20), Line(15, 25, 15, 40)})
        {
            const uint32_t reference = m_library.Add(line);
            request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
            members.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
        }
        request.m_Objects.Group(members);
        return request;
    }
    static std::string GoldenLines(const std::string& name)
    {
        // The lines (10,20)-(30,20) and (15,25)-(15,40) span x 10 to 30 and y 20 to 40, which with
        // both edges counted is 21 by 21. Each attribute block keeps the line's own absolute
        // corner, while its points are relative to the common corner (10,20): the second line's
        // become 15-10=5, 25-20=5 and 5, 40-20=20.
        const std::string records =
            LineRecord(10, 20, 21, 1, 0, 0, 20, 0) + LineRecord(15, 25, 1, 16, 5, 5, 5, 20);
        return StandAlone(Block(records, 2, 21, 21), name);
    }

    // Members are built in this order: m_library takes the process out of m_services, so it must
    // come after it. The window comes last and is therefore destroyed before the doubles.
    ServiceDoubles m_services;
    FigureLibraryDouble m_library{m_services.m_process};
    RecordingWindow m_representation;
    RecordingWindow m_grid;
    MessageBoxAnswerer m_boxes;
    TempFolder m_folder;
    CSerializerWnd m_window{Seva470Build()};
};

TEST_F(ObjectsFileExchange, AGroupIsWrittenAsItsFiguresRelativeToTheirCorner)
{
    ObjectFileRequest request = GroupedLines();
    ASSERT_EQ(request.m_Objects.GetItemCount(), 4) << "two lines between two markers";
    const std::string path = m_folder.File("Pump.NMF");
    ASSERT_EQ(Export(path, request), 1);
    EXPECT_EQ(TempFolder::Read(path), GoldenLines(path));
    EXPECT_EQ(m_library.m_rectModes, std::vector<WPARAM>({92}));
    // The plural request marks a stand-alone file. The embedded block below is expected to use the
    // single WM_SE_GET_TYPE_CODE instead, so these two counts tell the paths apart.
    EXPECT_EQ(m_library.m_window.Count(WM_SE_GET_TYPE_CODES), 1) << "a file's objects are the screen's";
    EXPECT_EQ(m_library.m_window.Count(WM_SE_GET_TYPE_CODE), 0);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(ObjectsFileExchange, ALineAloneGivesTheExtentOfItsOwnPoints)
{
    ObjectFileRequest request;
    request.m_Objects.InsertAt(new CObjectGroupItem(m_library.Add(Line(10, 20, 30, 20)), 0, CString()), 0, -1);
    const std::string path = m_folder.File("Line.NMF");
    ASSERT_EQ(Export(path, request), 1);
    // With both edges counted, the width is 30-10+1=21 and the height of a level line is 1, not 0.
    EXPECT_EQ(TempFolder::Read(path), StandAlone(Block(LineRecord(10, 20, 21, 1, 0, 0, 20, 0), 1, 21, 1), path));
}

TEST_F(ObjectsFileExchange, ASelectionThatIsNotAllFiguresWritesNothing)
{
    // The first object is a valid line in each case, so the second object or the library's answer
    // decides alone. The last two cases add another line, leaving the answer as the only cause: 0
    // ends the export, and 7 comes back to the caller unchanged.
    const struct
    {
        const char* what;
        int32_t type;
        LRESULT typeAnswer;
        LRESULT answer;
    } cases[] = {
        {"a part", TYPE_BIT_BUTTON, 1, 0},
        {"a picture", TYPE_PICTURE, 1, 0},
        {"an object the library does not know", -1, 1, 0},
        {"types not given", TYPE_LINE, 0, 0},
        {"the library's own answer", TYPE_LINE, 7, 7},
    };
    for (const auto& c : cases)
    {
        const std::string path = m_folder.Write("Kept.NMF", "old");
        m_library.m_typeAnswer = c.typeAnswer;
        ObjectFileRequest request;
        request.m_Objects.InsertAt(new CObjectGroupItem(m_library.Add(Line(1, 1, 5, 5)), 0, CString()), 0, -1);
        // 0xDEAD is a reference that was never added to the library.
        const uint32_t other = c.type == -1 ? 0xDEAD : m_library.AddOfType(c.type);
        request.m_Objects.InsertAt(new CObjectGroupItem(other, 0, CString()), 0, -1);
        EXPECT_EQ(Export(path, request), c.answer) << c.what;
        EXPECT_EQ(TempFolder::Read(path), "old") << c.what;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(ObjectsFileExchange, AFullDiskIsToldBeforeAnythingIsWritten)
{
    ObjectFileRequest request = GroupedLines();
    const std::string path = m_folder.Write("Kept.NMF", "old");
    // The size is computed, not written as a constant, because the file contains its own path as
    // text and so grows with the temporary folder's name.
    const uint64_t needed = GoldenLines(path).size();
    // The free bytes and the old file's three bytes together must hold the whole file.
    const struct
    {
        uint64_t free;
        LRESULT answer;
    } cases[] = {{0, 0}, {needed - 4, 0}, {needed - 3, 1}};
    // The old file's bytes count as room because it is overwritten. With needed-4 free, the 3 old
    // bytes leave the file one byte short; with needed-3 it fits exactly.
    for (const auto& c : cases)
    {
        m_folder.Write("Kept.NMF", "old");
        // The hub reports 3 bytes, the length of "old", as the size of the existing file.
        m_services.m_hub.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_HUB_GET_FILE_SIZE)
                    return 0;
                *reinterpret_cast<uint32_t*>(lParam) = 3;
                return 1;
            });
        FreeSpaceDouble freeSpace(c.free);
        ObjectFileRequest copy = request;
        // This bypasses the window, since the free-space double can only be handed to the
        // constructor.
        EXPECT_EQ(CObjectsFile(freeSpace).Export(path.c_str(), copy), c.answer) << c.free;
        EXPECT_EQ(TempFolder::Read(path), c.answer == 1 ? GoldenLines(path) : "old") << c.free;
    }
    // One message for each of the two refused cases, and none for the export that fits.
    ASSERT_EQ(m_boxes.Count(), 2u);
    EXPECT_EQ(m_boxes.Last().text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_DISK_FULL)));
}

TEST_F(ObjectsFileExchange, AnImportedFileBecomesNewObjectsOfTheScreenInItsFirstSection)
{
    // The name text stored in the file differs from the path it is read from, and the import still
    // succeeds.
    const std::string path = m_folder.Write("Pump.NMF", GoldenLines("C:\\Pump.NMF"));
    ObjectFileRequest request;
    request.m_OwnerKey = kScreenKey;
    ASSERT_EQ(Import(path, request), 1);
    const std::vector<const FigureRecord*> created = m_library.Created();
    ASSERT_EQ(created.size(), 2u);
    const struct
    {
        CPoint start, end;
    } expected[] = {{{0, 0}, {20, 0}}, {{5, 5}, {5, 20}}};
    // The points stay as stored, relative to the corner, and are not moved back to (10,20). Colour
    // number 4 arrives as the colour 0x040404.
    for (size_t i = 0; i < created.size(); ++i)
    {
        EXPECT_EQ(created[i]->m_TypeCode, TYPE_LINE) << i;
        EXPECT_EQ(created[i]->m_StartPoint, expected[i].start) << i;
        EXPECT_EQ(created[i]->m_EndPoint, expected[i].end) << i;
        EXPECT_EQ(created[i]->m_OwnerKey, kScreenKey) << i;
        EXPECT_EQ(static_cast<const ColouredFigureRecord*>(created[i])->m_LineColour, 4u * 0x010101u) << i;
    }
    // The two objects arrive as one group: its begin marker, the objects, its end marker.
    EXPECT_EQ(request.m_Objects.GetSectionCount(), 2u);
    ASSERT_EQ(request.m_Objects.GetSectionSize(0), 4);
    EXPECT_EQ(request.m_Objects.GetSectionSize(1), 0);
    const int kinds[] = {2, 0, 0, 3};
    for (int i = 0; i < 4; ++i)
    {
        CObjectGroupItem item;
        int kind = -1;
        ASSERT_TRUE(request.m_Objects.GetItemKind(i, item, kind)) << i;
        // An object may be reported as kind 0 or 1 and both are accepted here; 2 and 3 are the
        // begin and end markers. Starting kind at -1 makes a value that was never set fail.
        EXPECT_EQ(kind == 1 ? 0 : kind, kinds[i]) << i;
    }
    // Item 0 is the begin marker, so the objects start at index 1.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(request.m_Objects.GetObjectReference(i + 1), m_library.CreatedReferences()[i]) << i;
    EXPECT_EQ(m_library.m_window.Count(WM_SE_CREATE_FROM_RECORD), 2);
    EXPECT_TRUE(ReceivedInOrder(m_representation, {WM_REP_SET_BATCH_MODE, WM_REP_CLEAR_BATCH_MODE}));
}

TEST_F(ObjectsFileExchange, AnObjectTheLibraryRefusesIsLeftOutAndTheOthersAreMade)
{
    const std::string path = m_folder.Write("Pump.NMF", GoldenLines("C:\\Pump.NMF"));
    // Refuses the first creation, counted from 0.
    m_library.m_refusedCreations = {0};
    ObjectFileRequest request;
    EXPECT_EQ(Import(path, request), 1);
    ASSERT_EQ(m_library.Created().size(), 1u);
    EXPECT_EQ(m_library.Created()[0]->m_StartPoint, CPoint(5, 5)) << "the second line";
    // A single remaining object arrives without group markers, where two would have made four
    // items.
    ASSERT_EQ(request.m_Objects.GetItemCount(), 1);
    EXPECT_EQ(request.m_Objects.GetObjectReference(0), m_library.CreatedReferences()[0]);
}

TEST_F(ObjectsFileExchange, DamagedFilesCreateNoObject)
{
    const std::string good = GoldenLines("C:\\Pump.NMF");
    std::string unknownKind = good;
    // 32 bytes of head and block information, then the first record of 28 bytes, then the second
    // byte of the next record. The first record stays valid, so creating nothing shows that one
    // bad record holds back the whole block.
    unknownKind[32 + 28 + 1] = 42; // the second record's figure kind
    std::string countPastEnd = good;
    // Offset 28 is the low byte of the record count: it claims 9 records, or 252 bytes of lines,
    // where 56 are present.
    countPastEnd[12 + 16] = 9;
    const struct
    {
        const char* what;
        std::string bytes;
        // Files cut short answer 0. Files of full length with wrong contents answer 1, yet they
        // too leave the list empty, so the answer alone does not mean that objects were made.
        LRESULT answer;
    } cases[] = {
        {"head cut short", good.substr(0, 10), 0},
        {"block information cut short", good.substr(0, 24), 0},
        {"records cut short", good.substr(0, 32 + 40), 0},
        {"no version bytes", good.substr(0, 32 + 56), 0},
        {"an unknown figure kind", unknownKind, 1},
        {"more records than the block holds", countPastEnd, 1},
    };
    for (const auto& c : cases)
    {
        ObjectFileRequest request;
        EXPECT_EQ(Import(m_folder.Write("Damaged.NMF", c.bytes), request), c.answer) << c.what;
        EXPECT_EQ(request.m_Objects.GetItemCount(), 0) << c.what;
    }
    ObjectFileRequest request;
    EXPECT_EQ(Import(m_folder.File("Missing.NMF"), request), 0);
    EXPECT_TRUE(m_library.Created().empty());
    EXPECT_EQ(m_library.m_window.Count(WM_SE_CREATE_FROM_RECORD), 0);
}

TEST_F(ObjectsFileExchange, AnEmbeddedBlockIsTheFilesFirstPartAndReadsBackInTheFigureCopyTable)
{
    const std::string path = m_folder.File("Container.bin");
    const std::string lead = "LEAD";
    uint32_t size = 0;
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        file.Write(lead.data(), static_cast<UINT>(lead.size()));
        ObjectFileRequest request = GroupedLines();
        CObjectsFile block;
        ASSERT_TRUE(block.WriteEmbedded(request, file));
        EXPECT_EQ(ObjectFileKind(request), OBJECT_FILE_EMBEDDED);
        size = block.EmbeddedSize();
        file.Write("TAIL", 4);
    }
    const std::string golden = GoldenLines("unused");
    // Takes off what only a stand-alone file has: 4 version bytes, the name "unused" padded to 8,
    // and the 4-byte trailer. The remaining 88 bytes are 32 of head and block information and two
    // records of 28.
    const std::string blockBytes = golden.substr(0, golden.size() - 4 - 8 - 4);
    EXPECT_EQ(size, blockBytes.size());
    EXPECT_EQ(TempFolder::Read(path), lead + blockBytes + "TAIL");
    EXPECT_EQ(m_library.m_window.Count(WM_SE_GET_TYPE_CODE), 1) << "the block's figures are copies";
    EXPECT_EQ(m_library.m_window.Count(WM_SE_GET_OBJECT_RECT), 1);

    CFile file(path.c_str(), CFile::modeRead | CFile::typeBinary);
    // ReadEmbedded expects the file to stand just behind the 12-byte head, here at 4+12=16.
    file.Seek(static_cast<LONG>(lead.size() + 12), CFile::begin); // the caller reads the head
    ObjectFileRequest request;
    DWORD after = 0;
    ASSERT_TRUE(CObjectsFile().ReadEmbedded(request, file, after));
    // The position handed back is the first byte behind the block, 4+88=92, where "TAIL" begins
    // and a caller can go on reading.
    EXPECT_EQ(after, lead.size() + blockBytes.size());
    EXPECT_EQ(m_library.m_window.Count(WM_SE_CREATE_FIGURE_FROM_RECORD), 2);
    // Just the two figures, with no group markers around them, unlike the four items of a
    // stand-alone import.
    EXPECT_EQ(request.m_Objects.GetSectionSize(0), 2);
}

TEST_F(ObjectsFileExchange, AnEmbeddedBlockPastTheEndOfItsFileIsRefused)
{
    const std::string golden = GoldenLines("unused");
    std::string block = golden.substr(0, 32 + 56);
    // The size field at offset 12 holds 72, or 0x48, in little-endian order. Setting its second
    // byte makes it 0x1048, or 4168 bytes, though only 72 follow the field.
    block[12 + 1] = 0x10; // a block of 4 KB
    const std::string path = m_folder.Write("Cut.bin", block);
    CFile file(path.c_str(), CFile::modeRead | CFile::typeBinary);
    file.Seek(12, CFile::begin);
    ObjectFileRequest request;
    DWORD after = 0;
    EXPECT_FALSE(CObjectsFile().ReadEmbedded(request, file, after));
    // The size is checked against the file before any figure is made, although both records are
    // present and whole. The caller learns of it from the false result alone, as no message is
    // shown.
    EXPECT_EQ(m_library.m_window.Count(WM_SE_CREATE_FIGURE_FROM_RECORD), 0);
    EXPECT_EQ(m_boxes.Count(), 0u);
}
} // namespace ObjectsFileExchangeTests
