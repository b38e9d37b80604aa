// The golden screens of format 4.10 through requests 1025 and 1026 of the 4.10 window: each empty kind
// and a screen of figure groups and part group markers saves to its layout's bytes, loads back into the
// same request and object list, and saves again byte for byte; the popup's flags stand in their 4.10
// bits and its reserved bytes stay 0.
#include "ScreenDocuments410Fixture.h"

#include "ArchiveImage.h"
#include "CArchive.h"
#include "Format410/Documents/ScreenDocuments410.h"
#include "Format410/Records/CRecordFactory.h"
#include "Records/Figures/CRectangleFigureFileRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Service/IScreenArchiveDocument.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "SlotTable.h"

namespace
{
// The item kinds of a section with the names the begin markers carry.
std::string Shape(const CObjectGroupList& list, uint32_t section)
{
    std::string shape;
    const int start = list.GetSectionStart(section);
    for (int i = start; i < start + list.GetSectionSize(section); ++i)
    {
        CObjectGroupItem item;
        int kind = 0;
        list.GetItemKind(i, item, kind);
        shape += kind == ITEM_GROUP_BEGIN ? "(" + std::string(item.GetName()) : kind == ITEM_GROUP_END ? ")" : "o";
    }
    return shape;
}

// The stored bytes of a new rectangle of the screen list, as its record class stores it.
std::string StoredRectangle(const char* name, int x, int y)
{
    RectangleFigureRecord editor;
    editor.m_TypeCode = TYPE_RECTANGLE;
    editor.m_ObjectName = name;
    editor.m_StartPoint = CPoint(x, y);
    ::CRectangleFigureFileRecord record;
    record.SetScreenKind(0);
    record.FromEditorObject(editor);
    return ArchiveImage::Store([&record](CArchive& ar) { record.Serialize(ar); });
}
} // namespace

TEST_F(ScreenDocuments410, EachEmptyKindSavesItsLayoutAndLoadsBackToTheSameBytes)
{
    struct Case
    {
        const char* name;
        int32_t kind;
        std::string bytes;
    };
    const Case cases[] = {{"base", 0, golden410::BaseScreen()},
                          {"popup", 1, golden410::PopupScreen(0x1F)},
                          {"library", 2, golden410::LibraryScreen()}};
    for (const Case& c : cases)
    {
        ScreenFileRequest request;
        Prepare(request, c.kind, std::string(c.name) + ".scr");
        if (c.kind == 0)
            FillBase(request);
        else if (c.kind == 1)
            FillPopup(request);
        else
            FillLibrary(request);
        ASSERT_EQ(Save(&request), 1) << c.name << (m_boxes.Count() ? m_boxes.Last().text : "");
        EXPECT_EQ(TempFolder::Read(m_folder.File(std::string(c.name) + ".scr")), c.bytes) << c.name;

        ScreenFileRequest loaded;
        Prepare(loaded, c.kind, "unused");
        loaded.m_FilePath = m_folder.Write(std::string(c.name) + "-golden.scr", c.bytes).c_str();
        if (c.kind == 2)
            FillLibrary(loaded); // a library screen gives its name to no request
        ASSERT_EQ(Load(&loaded), 1) << c.name;
        EXPECT_EQ(loaded.m_Objects.GetItemCount(), 0) << c.name;
        EXPECT_EQ(loaded.m_ScreenNumber, request.m_ScreenNumber) << c.name;
        EXPECT_EQ(loaded.m_Width, request.m_Width) << c.name;
        EXPECT_EQ(loaded.m_BackgroundColor, request.m_BackgroundColor) << c.name;
        EXPECT_STREQ(loaded.ScreenName(), request.ScreenName()) << c.name;
        loaded.m_FilePath = m_folder.File(std::string(c.name) + "-again.scr").c_str();
        ASSERT_EQ(Save(&loaded), 1) << c.name;
        EXPECT_EQ(TempFolder::Read(m_folder.File(std::string(c.name) + "-again.scr")), c.bytes) << c.name;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// In the figure area a group of a rectangle and a nested group of two rectangles: each group record
// stands before its members with their rectangle, counting a nested group once, and a loaded group is
// marked inner first.
TEST_F(ScreenDocuments410, FigureGroupsAndPartGroupMarkersComeBackAsTheSameGroups)
{
    m_window.SetDocumentFactory(&NewRectangleDocument);
    constexpr uint32_t kBegin = 100, kEnd = 99; // the marker references of the screen layout
    ScreenFileRequest request;
    Prepare(request, 0, "grouped.scr");
    FillBase(request);
    CObjectGroupList& list = request.m_Objects;
    auto add = [&list](uint32_t reference, const char* name, uint32_t section)
    { list.InsertAt(new CObjectGroupItem(reference, 0, name), section, -1); };
    add(kBegin, "", 0);
    add(m_entities.AddObject(TYPE_RECTANGLE, "A", 10, 20), "", 0);
    add(kBegin, "", 0);
    add(m_entities.AddObject(TYPE_RECTANGLE, "B", 30, 40), "", 0);
    add(m_entities.AddObject(TYPE_RECTANGLE, "C", 50, 25), "", 0);
    add(kEnd, "", 0);
    add(kEnd, "", 0);
    ASSERT_EQ(Save(&request), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");

    const std::string a = StoredRectangle("A", 10, 20), b = StoredRectangle("B", 30, 40),
                      c = StoredRectangle("C", 50, 25);
    const std::string figures = golden410::FigureGroup(10, 20, 40, 20, 2) + a +
                                golden410::FigureGroup(30, 25, 20, 15, 2) + b + c;
    const std::string golden = golden410::BaseScreen(figures);
    EXPECT_EQ(TempFolder::Read(m_folder.File("grouped.scr")), golden);

    ScreenFileRequest loaded;
    Prepare(loaded, 0, "unused");
    loaded.m_FilePath = m_folder.Write("grouped-golden.scr", golden).c_str();
    ASSERT_EQ(Load(&loaded), 1);
    EXPECT_EQ(Shape(loaded.m_Objects, 0), "(o(oo))");
    EXPECT_EQ(m_entities.m_markedGroups, (std::vector<int>{2, 3}));
    loaded.m_FilePath = m_folder.File("grouped-again.scr").c_str();
    ASSERT_EQ(Save(&loaded), 1);
    EXPECT_EQ(TempFolder::Read(m_folder.File("grouped-again.scr")), golden);
}

TEST_F(ScreenDocuments410, APopupStoresItsFiveFlagsInTheirOwnBitsAndKeepsNoModeOrPercentage)
{
    // Flag 1 bit 0, flag 2 bit 3, flag 3 bit 2, flag 4 bit 1, flag 5 bit 4, whatever the popup mode.
    const struct
    {
        int flag;
        uint8_t bits;
    } cases[] = {{0, 0x01}, {1, 0x08}, {2, 0x04}, {3, 0x02}, {4, 0x10}};
    for (const auto& c : cases)
    {
        ScreenFileRequest request;
        Prepare(request, 1, "popup.scr");
        FillPopup(request);
        for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
            request.PopupOptionFlag(flag) = flag == c.flag ? 1 : 0;
        request.PopupMode() = 1;
        request.PercentageText() = "75%";
        ASSERT_EQ(Save(&request), 1) << c.flag;
        EXPECT_EQ(TempFolder::Read(m_folder.File("popup.scr")), golden410::PopupScreen(c.bits)) << c.flag;

        ScreenFileRequest loaded;
        Prepare(loaded, 1, "popup.scr");
        ASSERT_EQ(Load(&loaded), 1) << c.flag;
        for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
            EXPECT_EQ(loaded.PopupOptionFlag(flag), flag == c.flag ? 1u : 0u) << c.flag << " " << flag;
    }
}

// A part group marker stands in the part area with its name; without members it makes no editor group.
TEST_F(ScreenDocuments410, APartGroupMarkerIsStoredWithItsNameAndAnEmptyOneMakesNoEditorGroup)
{
    ScreenFileRequest request;
    Prepare(request, 0, "marker.scr");
    FillBase(request);
    request.m_Objects.InsertAt(new CObjectGroupItem(100, 0, "G1"), 1, -1);
    request.m_Objects.InsertAt(new CObjectGroupItem(99, 0, "G1"), 1, -1);
    ASSERT_EQ(Save(&request), 1);
    const std::string golden = golden410::BaseScreen(std::string(), golden410::PartGroup(0, "G1"));
    EXPECT_EQ(TempFolder::Read(m_folder.File("marker.scr")), golden);

    ScreenFileRequest loaded;
    Prepare(loaded, 0, "marker.scr");
    ASSERT_EQ(Load(&loaded), 1);
    EXPECT_EQ(Shape(loaded.m_Objects, 1), "");
    EXPECT_TRUE(m_entities.m_markedGroups.empty());
}

// Request 1058 reads the version of a library screen file: bytes 22, 20 and 21 (04, 10, 00) show as
// "4.1000"; another screen kind answers 0.
TEST_F(ScreenDocuments410, TheLibraryScreenVersionReadsAsItsThreeBytes)
{
    ScreenFileRequest request;
    Prepare(request, 2, "unused");
    request.m_FilePath = m_folder.Write("library.scr", golden410::LibraryScreen()).c_str();
    CString version;
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_CHECK_LIBRARY_SCREEN_VERSION, reinterpret_cast<WPARAM>(&version),
                         reinterpret_cast<LPARAM>(&request)),
              1);
    EXPECT_STREQ(version, "4.1000");
    request.m_ScreenKind = 0;
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_CHECK_LIBRARY_SCREEN_VERSION, reinterpret_cast<WPARAM>(&version),
                         reinterpret_cast<LPARAM>(&request)),
              0);
}

// The placement table holds six entries: a base screen's own and five more, a library screen's six. A
// request with more is refused with a message and the file that stood there stays as it was.
TEST_F(ScreenDocuments410, APlacementTableAboveSixEntriesIsRefusedAndTheFileStays)
{
    const struct
    {
        int32_t kind;
        int fitting;
    } cases[] = {{0, 5}, {2, 6}};
    for (const auto& c : cases)
    {
        for (int extra = 0; extra <= 1; ++extra)
        {
            ScreenFileRequest request;
            Prepare(request, c.kind, "placed.scr");
            c.kind == 0 ? FillBase(request) : FillLibrary(request);
            for (int i = 0; i < c.fitting + extra; ++i)
            {
                auto* linked = new SmallFlagsRecord;
                linked->m_field2 = {static_cast<uint16_t>(10 + i), 0, 0};
                request.LinkedScreens().Add(TakeOwnership(linked));
            }
            m_folder.Write("placed.scr", "old");
            const size_t boxes = m_boxes.Count();
            EXPECT_EQ(Save(&request), extra == 0 ? 1 : 0) << c.kind << " " << extra;
            EXPECT_EQ(m_boxes.Count(), boxes + static_cast<size_t>(extra)) << c.kind;
            if (extra != 0)
            {
                EXPECT_EQ(TempFolder::Read(m_folder.File("placed.scr")), "old") << c.kind;
            }
        }
    }
}
