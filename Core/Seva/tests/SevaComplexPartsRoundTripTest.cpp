// A screen with the parts drawn from complex designs (a potentiometer and a selector switch) and a trend
// chart, placed through the installed screen-object library as the editor places them, stored through the
// installed serializer and opened again with its project: every part comes back with the areas the
// representation manager laid out for it, and the screen list draws the screen's thumbnail.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "CDC.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/ScreenObjects/DesignRectList.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "SevaProjectSequenceFixture.h"

namespace SevaComplexPartsRoundTripTests
{
using namespace SevaProjectTest;

// Builds a saved project with one empty base screen, places one part of each kind on it, saves the
// screen, deletes the objects, closes the project and opens it again. The areas read right after
// placing are the expected values after the load, so no area is written out here. The steps depend
// on their order: the screen must be in the project's screen list before parts can be owned by its
// key, and the old objects must be gone before the loaded ones are compared.
constexpr int32_t kBaseScreen = 0;
constexpr int32_t kScreenNumber = 1;
constexpr const char* kScreenFile = "B0001.scr";
constexpr int32_t kScreenNumberLimit = 100;
constexpr uint32_t kPartSection = 1;
// Two sections, references 0 to 100 reserved, groups marked by 100 and 99.
constexpr ObjectGroupLayout kScreenLayout = {2, 0, 100, 1, 100, 99};

// One row for each part to place. The test uses the row's address as a map key and its index to
// match the loaded objects, so the rows must stay in one array and in the order in which they are
// inserted.
struct Kind
{
    const char* name;
    int32_t typeCode;
    bool laidOut; // drawn from a complex design whose areas the representation manager lays out
    std::unique_ptr<PartsRecord> (*make)();
    RECT rect;
};

// Gives the table a plain function pointer for each record class, so that the same code can create
// records of different types.
template <class Record> std::unique_ptr<PartsRecord> Make()
{
    return std::make_unique<Record>();
}

// The selector switch is placed at its design's size: a placed switch keeps its design's layout until it
// is resized.
const Kind kKinds[] = {
    {"PotentioMeter", 506, true, &Make<PotentioMeterRecord>, {20, 20, 139, 99}},
    {"SelectorSwitch", 505, true, &Make<SelectorSwitchRecord>, {200, 20, 259, 59}},
    {"TrendChart", 517, false, &Make<TrendChartRecord>, {20, 200, 259, 359}},
};

// An area as its number and rectangle.
using Area = std::array<int32_t, 5>;

// Turns the list into plain values that compare with ==; the order of the areas counts as well as
// their numbers and rectangles.
std::vector<Area> Areas(const DesignRectList& list)
{
    std::vector<Area> areas;
    for (int i = 0; i < list.m_Items.GetSize(); ++i)
    {
        const DesignRectItem& item = list.m_Items[i];
        areas.push_back({item.m_ElementNumber, item.m_Left, item.m_Top, item.m_Right, item.m_Bottom});
    }
    return areas;
}

class SevaComplexPartsRoundTrip : public SevaProjectSequence
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in the base's SetUp returns only from that function, so this one has to
        // check for it before it goes on.
        SevaProjectSequence::SetUp();
        if (HasFatalFailure())
            return;
        m_database.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_SCREEN_NUMBER_LIMIT)
                    return ProjectDatabase(m_userProtocols.Path(), message, wParam, lParam);
                *reinterpret_cast<int32_t*>(lParam) = kScreenNumberLimit;
                return 1;
            });
        // The core's start: the installed part designs, then each kind's standard design as its default.
        CString designs = InstalledFile("Lib\\Parts").c_str();
        ASSERT_EQ(
            SendToSlot(SLOT_REPRESENTATION, WM_REP_LOAD_LIBRARIES, reinterpret_cast<WPARAM>(&designs), 0), 1);
        ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RESET_KIND_DESIGNS, 0, 0), 1);
    }

    // The saved project with one base screen in its screen list, opened again: the screen's key.
    uint32_t OpenProjectWithOneScreen()
    {
        SaveNewProject();
        if (HasFatalFailure())
            return 0;
        auto* screen = new ScreenFileRequest;
        screen->m_ScreenKind = kBaseScreen;
        screen->m_ScreenNumber = kScreenNumber;
        screen->m_Title = "Dials";
        screen->m_FileName = kScreenFile;
        screen->m_Width = 640;
        screen->m_Height = 480;
        // The copy given to the serializer carries the full path and an object layout, while the
        // record that goes into the screen list names only the file.
        ScreenFileRequest empty = *screen;
        empty.m_FilePath = (WithSlash(m_old.m_ProjectFolder) + kScreenFile).c_str();
        empty.m_Objects.SetLayout(kScreenLayout);
        SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&empty));
        CScreenIndexRecord screens;
        screens.m_GroupStarts.Add(0);
        screens.m_Total = 1;
        screens.AddScreen(screen);
        // The screens file is written while the project is closed, and the open that follows
        // brings the new screen into the project manager's list.
        EXPECT_EQ(Send(WM_PM_CLOSE_PROJECT), 1);
        CString folder = WithSlash(m_old.m_ProjectFolder).c_str();
        EXPECT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREENS_FILE,
                             reinterpret_cast<WPARAM>(&folder), reinterpret_cast<LPARAM>(&screens)),
                  1);
        EXPECT_EQ(ApplyAndShow(26, m_old), 1) << "an empty screen";
        return static_cast<uint32_t>(Send(WM_PM_FIND_SCREEN, kScreenNumber, kBaseScreen));
    }

    // The editor's placement of a part of the kind on the screen: its reference.
    uint32_t Place(const Kind& kind, uint32_t screen)
    {
        // The record and the item live only for this call. The reference is read from the item, to
        // which the packet points, and 0 stands for a refusal.
        std::unique_ptr<PartsRecord> record = kind.make();
        record->m_OwnerKey = screen;
        record->m_StartPoint = CPoint(kind.rect.left, kind.rect.top);
        record->m_EndPoint = CPoint(kind.rect.right, kind.rect.bottom);
        CObjectGroupItem item(0, 0, CString());
        ObjectPacket packet(record.get(), &item);
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_RECORD, static_cast<WPARAM>(kind.typeCode),
                       reinterpret_cast<LPARAM>(&packet)) != 1)
            return 0;
        return item.GetReference();
    }

    // The library fills a record supplied by the caller, so it must be of the kind's own class;
    // the result is null when the library does not answer 1.
    std::unique_ptr<PartsRecord> RecordOf(const Kind& kind, uint32_t reference)
    {
        std::unique_ptr<PartsRecord> record = kind.make();
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference,
                       reinterpret_cast<LPARAM>(record.get())) != 1)
            return nullptr;
        return record;
    }

    // The areas the representation manager keeps for the object; empty when it keeps none.
    std::vector<Area> AreasOf(const Kind& kind, uint32_t reference)
    {
        // The representation manager is asked with the object's whole record, not its reference,
        // so the record is fetched from the library first.
        std::unique_ptr<PartsRecord> record = RecordOf(kind, reference);
        DesignRectList areas;
        if (record == nullptr ||
            SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_ALL_DESIGN_RECTS,
                       reinterpret_cast<WPARAM>(record.get()), reinterpret_cast<LPARAM>(&areas)) != 1)
            return {};
        return Areas(areas);
    }

    // The project manager's record of the screen, with its object list set to the two-section
    // layout so that parts can be inserted or loaded into it.
    ScreenFileRequest StoredScreen(uint32_t screen)
    {
        ScreenFileRequest request;
        EXPECT_EQ(Send(WM_PM_GET_SCREEN_RECORD, screen, reinterpret_cast<LPARAM>(&request)), 1);
        request.m_Objects.SetLayout(kScreenLayout);
        return request;
    }

    // The screen list's drawing of one object of a loaded screen.
    LRESULT DrawAlone(const ScreenFileRequest& screen, uint32_t reference)
    {
        // The copy keeps the screen's properties but lists a single object, so the answer to the
        // drawing concerns that object alone.
        ScreenFileRequest one = screen;
        one.m_Objects.RemoveAll();
        one.m_Objects.SetLayout(kScreenLayout);
        one.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), kPartSection, -1);
        CDC canvas;
        canvas.CreateCompatibleDC(nullptr);
        HDC desktop = ::GetDC(nullptr);
        // A new memory device context holds a monochrome bitmap of one pixel, so a bitmap of the
        // screen's size is made from the desktop's context, which gives it the display's colours.
        HBITMAP bitmap = ::CreateCompatibleBitmap(desktop, 640, 480);
        ::ReleaseDC(nullptr, desktop);
        // The earlier bitmap is kept so that it can be selected back, since a bitmap must not be
        // deleted while a device context holds it.
        HGDIOBJ previous = ::SelectObject(canvas, bitmap);
        const LRESULT drawn = SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_OBJECTS_UNSCALED,
                                         reinterpret_cast<WPARAM>(&canvas), reinterpret_cast<LPARAM>(&one));
        ::SelectObject(canvas, previous);
        ::DeleteObject(bitmap);
        return drawn;
    }
};

TEST_F(SevaComplexPartsRoundTrip, PlacedPartsComeBackWithTheirAreasAndTheScreenListDrawsThem)
{
    const uint32_t screen = OpenProjectWithOneScreen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(screen, 0u);

    ScreenFileRequest saved = StoredScreen(screen);
    std::map<const Kind*, std::vector<Area>> placedAreas;
    for (const Kind& kind : kKinds)
    {
        const uint32_t reference = Place(kind, screen);
        ASSERT_NE(reference, 0u) << kind.name << " placed";
        placedAreas[&kind] = AreasOf(kind, reference);
        // The potentiometer has laidOut true, so its list must not be empty (false == !true); the
        // trend chart has laidOut false, so its list must be empty (true == !false).
        EXPECT_EQ(placedAreas[&kind].empty(), !kind.laidOut) << kind.name << " laid out when placed";
        saved.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), kPartSection, -1);
    }
    SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&saved));
    ASSERT_TRUE(Exists(WithSlash(m_old.m_ProjectFolder) + kScreenFile));
    // The placed objects leave the library once the file is written, so what is compared later
    // comes from the file and not from these objects.
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DELETE_OBJECTS, 0, reinterpret_cast<LPARAM>(&saved.m_Objects));
    ASSERT_EQ(Send(WM_PM_CLOSE_PROJECT), 1);

    EXPECT_EQ(ApplyAndShow(26, m_old), 1) << "the open draws every screen's thumbnail";
    const auto reopened = static_cast<uint32_t>(Send(WM_PM_FIND_SCREEN, kScreenNumber, kBaseScreen));
    HBITMAP thumbnail = nullptr;
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, reopened, reinterpret_cast<LPARAM>(&thumbnail)), 1);
    EXPECT_NE(thumbnail, nullptr);

    ScreenFileRequest loaded = StoredScreen(reopened);
    ASSERT_EQ(
        SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREEN_QUIET, 1, reinterpret_cast<LPARAM>(&loaded)),
        1);
    // This has to stop the test on a mismatch, because the loop uses the item's index to pick a
    // row of kKinds.
    ASSERT_EQ(loaded.m_Objects.GetItemCount(), static_cast<int>(std::size(kKinds)));
    for (int i = 0; i < loaded.m_Objects.GetItemCount(); ++i)
    {
        const Kind& kind = kKinds[i];
        // The index counts through the whole list, so the start of the part section is added to
        // the part's position within it.
        const uint32_t reference =
            loaded.m_Objects.GetObjectReference(loaded.m_Objects.GetSectionStart(kPartSection) + i);
        std::unique_ptr<PartsRecord> record = RecordOf(kind, reference);
        ASSERT_NE(record, nullptr) << kind.name;
        EXPECT_EQ(record->m_TypeCode, kind.typeCode) << kind.name;
        // The start and end points must come back exactly as placed: for the potentiometer (20,
        // 20) and (139, 99), with nothing added to the right or bottom edge.
        EXPECT_EQ(
            CRect(record->m_StartPoint.x, record->m_StartPoint.y, record->m_EndPoint.x, record->m_EndPoint.y),
            CRect(kind.rect))
            << kind.name;
        EXPECT_EQ(AreasOf(kind, reference), placedAreas[&kind]) << kind.name << " keeps its areas";
        EXPECT_EQ(DrawAlone(loaded, reference), 1) << kind.name << " drawn";
    }
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DELETE_OBJECTS, 0, reinterpret_cast<LPARAM>(&loaded.m_Objects));
    // Checked last, so that it also covers the reopening, the load and the drawing.
    ExpectNoMessageBox();
}
} // namespace SevaComplexPartsRoundTripTests
