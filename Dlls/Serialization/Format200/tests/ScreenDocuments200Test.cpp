// The format-2.00 screen documents over a record table of this test's own small records (a drawing
// figure of the line's kind and parts of the lamp's and the operations' kinds) and the document's
// group records: the header fields the request takes, the figure area's end and its skipped bytes,
// the entry table, the part dispatch and its look into a body, the group records before a part, the
// hand-over's keys, group flags and mark messages, the library screen's picture names and numbers,
// the cross-reference pass, and damaged files refused whole.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CCrossRefRegistry.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Documents/ScreenDocumentHost.h"
#include "Format200/Documents/CScreenDocument200.h"
#include "Format200/Documents/CLibraryScreenDocument200.h"
#include "Format200/Documents/PartKinds200.h"
#include "Format200/Documents/ScreenDocumentFormat200.h"
#include "Format200/Serializer200Builds.h"
#include "Format410/Records/CRecordFactory.h"
#include "MessageBoxAnswerer.h"
#include "Records/Figures/CFigureFileRecord.h"
#include "Records/LampsAndSwitches/CLampFileRecord.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Values/CPictureLibraryList.h"
#include "ScreenFile200Golden.h"
#include "SeededMutation.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "ExpectedBytes.h"

namespace ScreenDocuments200Test
{
using golden200::ScreenBytes;
using golden200::StoredPart;

// A record of the test over a record base: its stored bytes read whole.
template <class Base, uint32_t kSize> class TestBytesRecord : public Base
{
public:
    void Serialize(CArchive& ar) override
    {
        if (!ar.IsStoring())
            ar.ReadExact(m_bytes.data(), kSize);
    }
    uint32_t GetRecordSize() const override { return kSize; }

    std::array<uint8_t, kSize> m_bytes = {};
};

// A part of the test: the 24-byte part header and a 4-byte width; its object spans from its anchor to the
// anchor plus the width. Its cross references count the registry's object number it saw.
template <int32_t kCode> class TestPartRecord : public TestBytesRecord<CLampFileRecord, 28>
{
public:
    static constexpr int32_t kKindCode = kCode;

    int32_t GetKindCode() const override { return kCode; }
    void ToEditorObject(ScreenObjectRecord& editorRecord) override
    {
        auto& figure = static_cast<FigureRecord&>(editorRecord);
        int32_t anchor[2] = {};
        GetAnchorPair(anchor);
        int32_t width = 0;
        memcpy(&width, m_bytes.data() + 24, sizeof width);
        figure.m_StartPoint = CPoint(anchor[0], anchor[1]);
        figure.m_EndPoint = CPoint(anchor[0] + width, anchor[1]);
    }
    BOOL AddCrossReferences(int, CCrossRefRegistry& registry) override
    {
        s_numbersSeen.push_back(registry.GetObjectNumber());
        return TRUE;
    }

    static inline std::vector<int32_t> s_numbersSeen;
};

// A drawing figure of the test (tag 2, shape 2: the line's codes): the 20-byte figure block and the two
// end points. Its cross references answer 0 when its first style code is set.
class TestLineRecord : public TestBytesRecord<CFigureFileRecord, 28>
{
public:
    static constexpr int32_t kKindCode = TYPE_LINE;

    void ToEditorObject(ScreenObjectRecord& editorRecord) override
    {
        auto& figure = static_cast<FigureRecord&>(editorRecord);
        int16_t points[4] = {};
        memcpy(points, m_bytes.data() + 20, sizeof points);
        figure.m_StartPoint = CPoint(points[0], points[1]);
        figure.m_EndPoint = CPoint(points[2], points[3]);
    }
    void FromEditorObject(const ScreenObjectRecord&) override {}
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return 0; }
    BOOL AddCrossReferences(int, CCrossRefRegistry& registry) override
    {
        s_numbersSeen.push_back(registry.GetObjectNumber());
        return m_bytes[2] == 0 ? TRUE : FALSE;
    }

    static inline std::vector<int32_t> s_numbersSeen;
};

// A figure of the test by its type code alone, for the dispatch of the figure area.
template <int32_t kCode> class TestFigureRecord : public TestBytesRecord<CFigureFileRecord, 20>
{
public:
    static constexpr int32_t kKindCode = kCode;

    void ToEditorObject(ScreenObjectRecord&) override {}
    void FromEditorObject(const ScreenObjectRecord&) override {}
    int32_t GetKindCode() const override { return kCode; }
    UINT GetKindTextId() const override { return 0; }
};

using TestLamp = TestPartRecord<TYPE_LAMP>;
using TestBitCommand = TestPartRecord<TYPE_BIT_COMMAND>;
using TestWordCommand = TestPartRecord<TYPE_WORD_COMMAND>;

const ser410::CRecordFactory& TestRecords()
{
    static const ser410::CRecordFactory factory = []
    {
        ser410::CRecordFactory rows;
        rows.SetRow(ser410::RecordFactoryRowOf<TestLineRecord, ColouredFigureRecord>());
        rows.SetRow(ser410::RecordFactoryRowOf<TestLamp, LampRecord>());
        rows.SetRow(ser410::RecordFactoryRowOf<TestBitCommand, LampRecord>());
        rows.SetRow(ser410::RecordFactoryRowOf<TestWordCommand, LampRecord>());
        rows.SetRow(ser410::RecordFactoryRowOf<TestFigureRecord<TYPE_POLYLINE>, ColouredFigureRecord>());
        rows.SetRow(ser410::RecordFactoryRowOf<TestFigureRecord<TYPE_OCTAGON>, ColouredFigureRecord>());
        rows.SetRow(ser410::RecordFactoryRowOf<TestFigureRecord<TYPE_RECTANGLE>, ColouredFigureRecord>());
        rows.SetRow(ser410::RecordFactoryRowOf<TestFigureRecord<TYPE_PAINT_FILL>, ColouredFigureRecord>());
        rows.SetRow(ser410::RecordFactoryRowOf<TestFigureRecord<TYPE_ELLIPSE>, ColouredFigureRecord>());
        rows.SetRow(ser410::RecordFactoryRowOf<TestFigureRecord<TYPE_PIE>, ColouredFigureRecord>());
        rows.SetRow(ser410::RecordFactoryRowOf<TestFigureRecord<TYPE_TEXT>, ColouredFigureRecord>());
        rows.SetRow(ser410::RecordFactoryRowOf<TestFigureRecord<TYPE_PICTURE>, ColouredFigureRecord>());
        return rows;
    }();
    return factory;
}

// A line record from (x1, y1) to (x2, y2): tag 2, shape 2, the figure block's other bytes 0 but the
// first style code.
std::string Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t firstStyle = 0)
{
    ExpectedBytes line;
    line.U8(2).U8(2).U8(firstStyle).Raw(std::string(17, '\0'));
    return line.I16(x1).I16(y1).I16(x2).I16(y2).Bytes();
}

StoredPart Lamp(int32_t width, int16_t x, int16_t y)
{
    return {golden200::PartHeader(2, 122, 0, 0) + ExpectedBytes().I32(width).Bytes(), 2, 12, x, y};
}

// What the documents ask of the other components: the colour of a number, the objects made from the
// loaded records, the groups marked, the pictures taken.
class RecordingHost : public ScreenDocumentHost
{
public:
    struct Created
    {
        int32_t typeCode;
        CPoint start;
        CPoint end;
        uint32_t flags;
        uint32_t owner;
        int32_t key;
        uint32_t reference;
    };

    LRESULT SendToComponent(int slot, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (slot == SLOT_PROJECT_DB && message == WM_PDB_COLOUR_TO_RGB)
        {
            colourNumbers.push_back(static_cast<int>(wParam));
            *reinterpret_cast<uint32_t*>(lParam) = ColourOf(static_cast<int>(wParam));
            return 1;
        }
        if (slot == SLOT_SCREEN_ENTITIES && message == WM_SE_CREATE_FROM_RECORD)
            return Create(*reinterpret_cast<ObjectPacket*>(wParam), *reinterpret_cast<uint32_t*>(lParam));
        if (slot == SLOT_SCREEN_ENTITIES && (message == WM_SE_MARK_OBJECTS || message == WM_SE_MARK_OBJECTS_2))
        {
            markMessages.push_back(message);
            Mark(wParam, *reinterpret_cast<ScreenObjectRecord*>(lParam));
            return 1;
        }
        if (slot == SLOT_PICTURE_MANAGER && message == WM_PIC_TAKE_SCREEN_PICTURES)
            return TakePictures(*reinterpret_cast<CPictureLibraryList*>(lParam));
        return 0;
    }

    static uint32_t ColourOf(int number) { return 0x010000u * number + 0xAB; }

    std::vector<int> colourNumbers;
    std::vector<Created> created;
    std::vector<UINT> markMessages;
    std::vector<std::vector<uint32_t>> markedGroups;
    std::vector<std::vector<std::pair<CString, int32_t>>> picturesTaken;

private:
    LRESULT Create(ObjectPacket& packet, uint32_t& reference)
    {
        const auto& figure = *static_cast<const FigureRecord*>(packet.m_Record);
        reference = 0x500 + static_cast<uint32_t>(created.size());
        created.push_back({figure.m_TypeCode, figure.m_StartPoint, figure.m_EndPoint, figure.m_Flags,
                           figure.m_OwnerKey, packet.m_Item->m_Value, reference});
        return 1;
    }
    void Mark(WPARAM bit, const ScreenObjectRecord& members)
    {
        EXPECT_EQ(bit, 1u);
        std::vector<uint32_t> references;
        for (int i = 0; i < members.m_Objects.GetItemCount(); ++i)
            if (members.m_Objects.GetObjectReference(i) != 0)
                references.push_back(members.m_Objects.GetObjectReference(i));
        markedGroups.push_back(references);
    }
    LRESULT TakePictures(CPictureLibraryList& libraries)
    {
        std::vector<std::pair<CString, int32_t>> taken;
        CPictureLibrary* library = libraries.GetLibrary(0);
        for (int i = 0; library != nullptr && i < library->m_Pictures.GetSize(); ++i)
        {
            auto* picture = static_cast<CPictureEntry*>(library->m_Pictures.GetAt(i));
            taken.push_back({picture->m_PictureName, picture->m_PictureNumber});
            picture->m_PictureNumber = 41 + i;
        }
        picturesTaken.push_back(taken);
        return 1;
    }
};

class ScreenDocuments200 : public ::testing::Test
{
protected:
    static constexpr uint32_t kScreenKey = 0x0042;

    BOOL Load(const std::string& bytes, int kind = 0)
    {
        m_request.m_ScreenKind = kind;
        m_request.m_FilePath = m_folder.Write("B0007.scr", bytes).c_str();
        m_request.OwnerScreenKey() = kScreenKey;
        m_request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        m_document.reset(ser200::NewScreenDocument200(m_format, m_host, kind));
        return m_document->Load(&m_request);
    }
    // The head alone, as the screen list reads it, into a request of its own.
    BOOL LoadHead(const std::string& bytes, int kind, ScreenFileRequest& request)
    {
        request.m_ScreenKind = kind;
        request.m_FilePath = m_folder.Write("B0007.scr", bytes).c_str();
        m_document.reset(ser200::NewScreenDocument200(m_format, m_host, kind));
        return static_cast<ser200::CScreenDocument200&>(*m_document).LoadHead(&request);
    }
    CScreenArchiveDocument& Document() { return static_cast<CScreenArchiveDocument&>(*m_document); }
    const ser200::CScreenDocument200& Document200() const
    {
        return static_cast<const ser200::CScreenDocument200&>(*m_document);
    }
    static std::vector<int32_t> KindsOf(const std::vector<CFileRecord*>& records)
    {
        std::vector<int32_t> kinds;
        for (const CFileRecord* record : records)
            kinds.push_back(record != nullptr ? record->GetKindCode() : -2);
        return kinds;
    }
    static int32_t Key(int objectNumber) { return static_cast<int32_t>((objectNumber << 16) | kScreenKey); }

    // A base screen of three lines, the first two a group, and two lamps, the first behind two groups.
    // A popup of a line and a lamp, titled "Pop", its flag bits 0x12.
    static ScreenBytes PopupScreen()
    {
        ScreenBytes screen;
        screen.kind = 1;
        screen.title = "Pop";
        screen.popupBits = 0x12;
        screen.figures = Line(1, 2, 3, 4);
        screen.parts = {Lamp(4, 1, 1)};
        return screen;
    }
    static ScreenBytes GroupedScreen()
    {
        ScreenBytes screen;
        screen.figures = golden200::FigureGroup(2) + Line(1, 2, 3, 4) + Line(5, 6, 7, 8) + Line(9, 9, 9, 9);
        screen.table = {{7, 0, 0}, {9, 10, 20}};
        StoredPart first = Lamp(30, 100, -5);
        first.groupsBefore = {golden200::PartGroup(1), golden200::PartGroup(1)};
        screen.parts = {first, Lamp(8, 40, 50)};
        return screen;
    }

    SlotTableProcess m_process;
    MessageBoxAnswerer m_boxes;
    TempFolder m_folder;
    RecordingHost m_host;
    ser200::ScreenDocumentFormat200 m_format{TestRecords(), ser200::kBrax200Profile};
    ScreenFileRequest m_request;
    std::unique_ptr<IScreenArchiveDocument> m_document;
};

TEST_F(ScreenDocuments200, TheBaseScreenGivesItsColourNumberModeTitleAndLinkedScreens)
{
    ScreenBytes screen;
    screen.table = {{9, 10, 20}, {7, 0, 0}, {12, -30, 40}};
    m_request.m_Width = 123;
    ASSERT_EQ(Load(screen.Build()), TRUE);
    EXPECT_EQ(m_host.colourNumbers, std::vector<int>{3});
    EXPECT_EQ(m_request.m_BackgroundColor, RecordingHost::ColourOf(3));
    EXPECT_EQ(m_request.m_ScreenNumber, 7);
    EXPECT_EQ(m_request.InputOrder(), 1u);
    EXPECT_EQ(m_request.ScreenName(), "Main");
    EXPECT_EQ(m_request.m_Width, 123); // the header's width is a library screen's only
    EXPECT_EQ(m_request.OwnIndex(), 1u);
    OwnedPtrArray<SmallFlagsRecord>& linked = m_request.LinkedScreens();
    ASSERT_EQ(linked.GetSize(), 2);
    const auto* first = static_cast<const SmallFlagsRecord*>(linked[0]);
    const auto* second = static_cast<const SmallFlagsRecord*>(linked[1]);
    EXPECT_EQ(first->ScreenNumber(), 9);
    EXPECT_EQ(first->X(), 10);
    EXPECT_EQ(second->ScreenNumber(), 12);
    EXPECT_EQ(second->X(), -30);
    EXPECT_EQ(second->Y(), 40);
    EXPECT_EQ(Document200().TableEntries().size(), 3u);
}

TEST_F(ScreenDocuments200, TitlesTakeTheirPaddingAndTheModeTakesOnlyZeroOrOne)
{
    for (const std::string title : {"", "Abc", "Main", "Screen1"})
    {
        ScreenBytes screen;
        screen.title = title;
        ASSERT_EQ(Load(screen.Build()), TRUE) << title;
        EXPECT_EQ(m_request.ScreenName(), title.c_str());
    }
    const std::pair<int16_t, uint32_t> modes[] = {{0, 0}, {1, 1}, {2, 5}, {-1, 5}};
    for (const auto& [stored, expected] : modes)
    {
        ScreenBytes screen;
        screen.mode = stored;
        m_request.InputOrder() = 5;
        ASSERT_EQ(Load(screen.Build()), TRUE) << stored;
        EXPECT_EQ(m_request.InputOrder(), expected) << stored;
    }
}

TEST_F(ScreenDocuments200, RecordsLoadInSectionOrderWithTheGroupRecordsBeforeTheirPart)
{
    ASSERT_EQ(Load(GroupedScreen().Build()), TRUE);
    EXPECT_EQ(KindsOf(Document().GetFigureRecords()),
              (std::vector<int32_t>{TYPE_GROUP_MARKER, TYPE_LINE, TYPE_LINE, TYPE_LINE}));
    EXPECT_EQ(KindsOf(Document().GetPartRecords()),
              (std::vector<int32_t>{TYPE_GROUP_MARKER, TYPE_GROUP_MARKER, TYPE_LAMP, TYPE_LAMP}));
    EXPECT_EQ(Document200().FigureEndValue(), 0xFFFFFFFFu);
}

// Figures first, then parts; each object numbered in turn into its key, the members of a group flagged
// and marked with message 1050, a nested group marked inside its outer one.
TEST_F(ScreenDocuments200, TheHandOverKeysFlagsAndMarksTheGroups)
{
    ASSERT_EQ(Load(GroupedScreen().Build()), TRUE);
    ASSERT_EQ(m_document->HandOverObjects(), TRUE);
    const std::vector<RecordingHost::Created>& created = m_host.created;
    ASSERT_EQ(created.size(), 5u);
    const int32_t types[] = {TYPE_LINE, TYPE_LINE, TYPE_LINE, TYPE_LAMP, TYPE_LAMP};
    const bool members[] = {true, true, false, true, false};
    for (size_t i = 0; i < created.size(); ++i)
    {
        EXPECT_EQ(created[i].typeCode, types[i]) << i;
        EXPECT_EQ(created[i].owner, kScreenKey) << i;
        EXPECT_EQ(created[i].key, Key(static_cast<int>(i) + 1)) << i;
        EXPECT_EQ((created[i].flags & 2u) != 0, members[i]) << i;
    }
    EXPECT_EQ(created[1].start, CPoint(5, 6));
    EXPECT_EQ(created[1].end, CPoint(7, 8));
    EXPECT_EQ(created[3].start, CPoint(100, -5)); // the anchor from the index entry, sign-extended
    EXPECT_EQ(created[3].end, CPoint(130, -5));
    EXPECT_EQ(m_host.markMessages, (std::vector<UINT>(3, WM_SE_MARK_OBJECTS)));
    const uint32_t lineA = created[0].reference, lineB = created[1].reference, lamp = created[3].reference;
    EXPECT_EQ(m_host.markedGroups,
              (std::vector<std::vector<uint32_t>>{{lineA, lineB}, {lamp}, {lamp}}));
    EXPECT_EQ(m_request.m_Objects.GetObjectCountInSection(0), 3);
    EXPECT_EQ(m_request.m_Objects.GetObjectCountInSection(1), 2);
}

TEST_F(ScreenDocuments200, TheFigureAreaEndsAtItsEndByteStepsOverStrayBytesAndStopsAtAnUnknownShape)
{
    struct Case
    {
        const char* label;
        std::string figures;
        std::vector<int32_t> kinds;
    };
    std::string unknownShape = Line(1, 1, 2, 2);
    unknownShape[1] = 9;
    const Case cases[] = {
        {"no figures", "", {}},
        {"stray bytes", std::string("\x09", 1) + Line(1, 1, 2, 2) + std::string("\x00\x07", 2) + Line(3, 3, 4, 4),
         {TYPE_LINE, TYPE_LINE}},
        {"unknown shape", Line(1, 1, 2, 2) + unknownShape + std::string(6, '\x55'), {TYPE_LINE}},
    };
    for (const Case& c : cases)
    {
        ScreenBytes screen;
        screen.figures = c.figures;
        screen.parts = {Lamp(4, 1, 1)};
        ASSERT_EQ(Load(screen.Build()), TRUE) << c.label;
        EXPECT_EQ(KindsOf(Document().GetFigureRecords()), c.kinds) << c.label;
        EXPECT_EQ(Document200().FigureEndValue(), 0xFFFFFFFFu) << c.label;
        EXPECT_EQ(Document().GetPartRecords().size(), 1u) << c.label; // the later sections still read
    }
}

// The stored kind byte, the shape byte and byte 20 give the figure's class: the point lists store shape 3
// (or 5) and the ellipse family 6, as the polyline's and polygon's records store kind byte 3; tag 4 is the
// group, not 2.30's passive record.
TEST_F(ScreenDocuments200, TheFigureKindBytesChooseTheRecord)
{
    struct Case
    {
        uint8_t tag;
        uint8_t shape;
        uint8_t byte20;
        int32_t kind;
    };
    const Case cases[] = {
        {1, 0, 0, TYPE_PICTURE},   {3, 0, 0, TYPE_TEXT},      {4, 0, 0, TYPE_GROUP_MARKER},
        {2, 2, 0, TYPE_LINE},      {2, 4, 0, TYPE_RECTANGLE}, {2, 7, 0, TYPE_PAINT_FILL},
        {2, 3, 1, TYPE_POLYLINE},  {2, 5, 8, TYPE_OCTAGON},   {2, 6, 1, TYPE_ELLIPSE},
        {2, 6, 3, TYPE_PIE},       {2, 6, 7, -1},             {2, 9, 0, -1},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CFileRecord> record(m_format.CreateFigureRecord(c.tag, c.shape, c.byte20, 0));
        EXPECT_EQ(record != nullptr ? record->GetKindCode() : -1, c.kind)
            << int(c.tag) << "/" << int(c.shape) << "/" << int(c.byte20);
    }
}

TEST(PartKinds200, CategoryAndStoredTypeGiveTheEditorKind)
{
    struct Case
    {
        uint8_t category;
        uint8_t storedType;
        std::array<uint8_t, 3> ahead;
        int32_t kind;
    };
    const Case cases[] = {
        {2, 12, {}, TYPE_LAMP},
        {2, 14, {}, TYPE_BAR_GRAPH},
        {2, 25, {}, TYPE_SELECTOR_SWITCH},
        {2, 31, {}, TYPE_ALARM_LOG},
        {2, 58, {}, TYPE_TIMER},
        {2, 70, {}, TYPE_SCREEN_COMMAND},
        {2, 51, {0x10, 0, 0}, TYPE_BIT_COMMAND},
        {2, 51, {0x00, 0, 0}, TYPE_WORD_COMMAND},
        {2, 51, {0x00, 0, 1}, TYPE_WORD_COMMAND}, // a command reads f1 only
        {2, 56, {0x10, 0, 0}, TYPE_WORD_COMMAND},
        {7, 50, {}, TYPE_SCREEN_BUTTON},
        {7, 51, {0x10, 0, 1}, TYPE_KEY_BUTTON},
        {7, 51, {0x10, 0, 0}, TYPE_BIT_BUTTON},
        {7, 51, {0x00, 0, 0}, TYPE_WORD_BUTTON},
        {7, 52, {0x04, 0, 0}, TYPE_WORD_BUTTON},
        {2, 72, {}, -1}, // the print operations came later
        {7, 72, {}, -1},
        {2, 13, {}, -1},
        {7, 12, {}, -1},
        {3, 12, {}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ser200::PartTypeCode200(c.category, c.storedType, c.ahead.data()), c.kind)
            << int(c.category) << "/" << int(c.storedType);
}

// The index entry's body offset leads to the byte whose bit 4 tells a bit command from a word command.
TEST_F(ScreenDocuments200, AStoredType51LooksIntoItsBody)
{
    ScreenBytes screen;
    for (uint8_t flags : {uint8_t(0x10), uint8_t(0x00)})
        screen.parts.push_back({golden200::PartHeader(2, flags, 255, 0) + ExpectedBytes().I32(1).Bytes(), 2, 51});
    ASSERT_EQ(Load(screen.Build()), TRUE);
    EXPECT_EQ(KindsOf(Document().GetPartRecords()), (std::vector<int32_t>{TYPE_BIT_COMMAND, TYPE_WORD_COMMAND}));
}

TEST_F(ScreenDocuments200, APopupTakesItsTitleAndFlagsAndHasNoEntryTable)
{
    const ScreenBytes screen = PopupScreen();
    m_request.m_Width = 55;
    ASSERT_EQ(Load(screen.Build(), 1), TRUE);
    EXPECT_EQ(m_request.ScreenName(), "Pop");
    const uint32_t expected[] = {0, 0, 0, 1, 1}; // bits 0, 3, 2, 1, 4
    for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
        EXPECT_EQ(m_request.PopupOptionFlag(flag), expected[flag]) << flag;
    EXPECT_EQ(m_request.m_Width, 55);
    EXPECT_EQ(Document().GetFigureRecords().size(), 1u);
    EXPECT_EQ(Document().GetPartRecords().size(), 1u);
}

// The head gives the request what the whole load gives it (a base screen's linked screens, a popup's
// flags) and reads no record; a head that breaks the layout is refused, while a damage past it is the
// whole load's to find.
TEST_F(ScreenDocuments200, TheHeadLoadGivesTheRequestWhatTheWholeLoadGives)
{
    ScreenBytes base = GroupedScreen();
    base.table = {{9, 10, 20}, {7, 0, 0}, {12, -30, 40}};
    for (const ScreenBytes& screen : {base, PopupScreen()})
    {
        m_request = ScreenFileRequest();
        ASSERT_EQ(Load(screen.Build(), screen.kind), TRUE) << screen.kind;
        ScreenFileRequest whole = m_request;
        ScreenFileRequest head;
        ASSERT_EQ(LoadHead(screen.Build(), screen.kind, head), TRUE) << screen.kind;
        EXPECT_TRUE(Document().GetFigureRecords().empty()) << screen.kind;
        EXPECT_TRUE(Document().GetPartRecords().empty()) << screen.kind;
        EXPECT_EQ(head.ScreenName(), whole.ScreenName()) << screen.kind;
        EXPECT_EQ(head.m_ScreenNumber, whole.m_ScreenNumber) << screen.kind;
        EXPECT_EQ(head.m_BackgroundColor, whole.m_BackgroundColor) << screen.kind;
        EXPECT_EQ(head.InputOrder(), whole.InputOrder()) << screen.kind;
        EXPECT_EQ(head.OwnIndex(), whole.OwnIndex()) << screen.kind;
        for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
            EXPECT_EQ(head.PopupOptionFlag(flag), whole.PopupOptionFlag(flag)) << screen.kind << " " << flag;
        ASSERT_EQ(head.LinkedScreens().GetSize(), screen.kind == 0 ? 2 : 0);
        for (int i = 0; i < head.LinkedScreens().GetSize(); ++i)
        {
            const auto* got = static_cast<const SmallFlagsRecord*>(head.LinkedScreens()[i]);
            const auto* expected = static_cast<const SmallFlagsRecord*>(whole.LinkedScreens()[i]);
            EXPECT_EQ(got->ScreenNumber(), expected->ScreenNumber()) << i;
            EXPECT_EQ(got->X(), expected->X()) << i;
            EXPECT_EQ(got->Y(), expected->Y()) << i;
        }
    }
    std::string badOffsets = GroupedScreen().Build();
    badOffsets[24] = 0x01; // the part bodies before the entry table
    ScreenBytes sixEntries = GroupedScreen();
    sixEntries.table.assign(6, {1, 0, 0});
    const std::pair<const char*, std::string> refused[] = {
        {"offsets out of order", badOffsets},
        {"six table entries", sixEntries.Build()},
        {"cut in the title", GroupedScreen().Build().substr(0, 50)},
        {"empty file", std::string()},
    };
    for (const auto& [label, bytes] : refused)
    {
        ScreenFileRequest head;
        EXPECT_EQ(LoadHead(bytes, 0, head), FALSE) << label;
    }
}

ScreenBytes LibraryScreen(std::vector<std::string> names)
{
    ScreenBytes screen;
    screen.kind = 2;
    screen.title = "Lib";
    screen.table = {{3, 1, 2}, {4, 5, 6}};
    screen.parts = {Lamp(4, 1, 1)};
    screen.libraryPairs = {{5, 6}, {7, 8}};
    screen.pictureNames = std::move(names);
    return screen;
}

// The names go to the picture manager once, numbered 0; the numbers it gives are the screen's picture
// numbers in name order, and the next load starts without them.
TEST_F(ScreenDocuments200, ALibraryScreenHandsItsPictureNamesOverAndNumbersByItsOwnList)
{
    m_request.ScreenName() = "Kept";
    ASSERT_EQ(Load(LibraryScreen({"Pump", "Valve"}).Build(), 2), TRUE);
    ASSERT_EQ(m_host.picturesTaken.size(), 1u);
    EXPECT_EQ(m_host.picturesTaken[0],
              (std::vector<std::pair<CString, int32_t>>{{"Pump", 0}, {"Valve", 0}}));
    EXPECT_EQ(m_request.m_Width, 640);
    EXPECT_EQ(m_request.m_Height, 480);
    EXPECT_EQ(m_request.ScreenName(), "Kept");
    EXPECT_EQ(m_request.LinkedScreens().GetSize(), 0);
    EXPECT_EQ(Document200().TableEntries().size(), 2u);
    ser200::PictureRenumbering& numbers = static_cast<ser200::CLibraryScreenDocument200&>(*m_document).PictureNumbers();
    EXPECT_EQ(numbers.Next(), 41);
    EXPECT_EQ(numbers.Next(), 42);
    EXPECT_EQ(numbers.Next(), 0); // used up

    ASSERT_EQ(Load(LibraryScreen({"Tank"}).Build(), 2), TRUE);
    EXPECT_EQ(static_cast<ser200::CLibraryScreenDocument200&>(*m_document).PictureNumbers().Next(), 41)
        << "this screen's own list from its start";

    ASSERT_EQ(Load(LibraryScreen({}).Build(), 2), TRUE);
    EXPECT_EQ(m_host.picturesTaken.size(), 2u); // no names, no request
    EXPECT_EQ(static_cast<ser200::CLibraryScreenDocument200&>(*m_document).PictureNumbers().Next(), 0);
}

// Figures are numbered from 1 while they answer 1, a group record taking no number; the parts follow.
// A figure answering 0 ends the pass before the parts.
TEST_F(ScreenDocuments200, TheCrossReferencePassNumbersTheObjects)
{
    ScreenBytes screen = GroupedScreen();
    ASSERT_EQ(Load(screen.Build()), TRUE);
    TestLineRecord::s_numbersSeen.clear();
    TestLamp::s_numbersSeen.clear();
    CCrossRefRegistry registry;
    EXPECT_EQ(Document().CollectCrossReferences(registry), TRUE);
    EXPECT_EQ(TestLineRecord::s_numbersSeen, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(TestLamp::s_numbersSeen, (std::vector<int32_t>{4, 5}));

    screen.figures = Line(1, 1, 1, 1) + Line(2, 2, 2, 2, 1) + Line(3, 3, 3, 3);
    ASSERT_EQ(Load(screen.Build()), TRUE);
    TestLineRecord::s_numbersSeen.clear();
    TestLamp::s_numbersSeen.clear();
    EXPECT_EQ(Document().CollectCrossReferences(registry), FALSE);
    EXPECT_EQ(TestLineRecord::s_numbersSeen, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(TestLamp::s_numbersSeen.empty());
}

// A file that breaks its layout loads nothing: the load answers 0 and keeps no record, so the window
// hands nothing over.
TEST_F(ScreenDocuments200, ADamagedScreenLoadsNothing)
{
    const std::string golden = GroupedScreen().Build();
    ScreenBytes sixEntries = GroupedScreen();
    sixEntries.table.assign(6, {1, 0, 0});
    ScreenBytes unknownPart = GroupedScreen();
    unknownPart.parts[1].storedType = 13;
    ScreenBytes groupPastParts = GroupedScreen();
    groupPastParts.parts[1].groupsBefore = {golden200::PartGroup(3)};
    std::string badOffsets = golden;
    badOffsets[24] = 0x01; // the part bodies before the entry table
    std::string unnamedPicture = LibraryScreen({"Pump"}).Build();
    unnamedPicture.pop_back(); // the last name loses its end
    const std::pair<const char*, std::pair<std::string, int>> cases[] = {
        {"cut in the part bodies", {golden.substr(0, GroupedScreen().PartOffset() + 20), 0}},
        {"cut in the tail", {golden.substr(0, golden.size() - 3), 0}},
        {"six table entries", {sixEntries.Build(), 0}},
        {"unknown part type", {unknownPart.Build(), 0}},
        {"group past the parts", {groupPastParts.Build(), 0}},
        {"offsets out of order", {badOffsets, 0}},
        {"picture name past the file", {unnamedPicture, 2}},
        {"empty file", {std::string(), 0}},
    };
    for (const auto& [label, file] : cases)
    {
        EXPECT_EQ(Load(file.first, file.second), FALSE) << label;
        EXPECT_TRUE(Document().GetFigureRecords().empty()) << label;
        EXPECT_TRUE(Document().GetPartRecords().empty()) << label;
    }
    EXPECT_TRUE(m_host.picturesTaken.empty());
}

// Seeded damage to a screen of every section and to a library screen: each mutant loads whole or is
// refused with nothing kept.
TEST_F(ScreenDocuments200, MutantsLoadWholeOrNothing)
{
    std::mt19937 random(200);
    for (const auto& [golden, kind] : {std::pair<std::string, int>{GroupedScreen().Build(), 0},
                                       {LibraryScreen({"Pump", "Valve"}).Build(), 2}})
    {
        const int refused = RefusedMutants(golden, random, 250, std::to_string(kind) + " ",
                                           [this, kind = kind](const std::string& bytes, const std::string& label)
                                           {
                                               const BOOL answer = Load(bytes, kind);
                                               if (answer == FALSE)
                                               {
                                                   EXPECT_TRUE(Document().GetPartRecords().empty()) << label;
                                                   EXPECT_TRUE(Document().GetFigureRecords().empty()) << label;
                                               }
                                               else
                                               {
                                                   EXPECT_EQ(answer, TRUE) << label;
                                               }
                                               return answer;
                                           });
        EXPECT_GT(refused, 0);
    }
}
} // namespace ScreenDocuments200Test
