// The selector switch: its notches' addresses and messages follow every record change (a list that
// grows or shrinks with the switch mode, imported messages renumbered first), a design the
// representation manager cannot lay out is refused before anything moves, the check enters each
// notch as the panel uses it, the knob and labels lie where the design's areas say, and the design
// areas are edited one by one through the representation manager.
#include <gtest/gtest.h>

#include <vector>

#include "Window/CScreenEntitiesWnd.h"
#include "LampsAndSwitches/CSelectorSwitch.h"
#include "Canvas.h"
#include "DialogLoaderDouble.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "PartOwnersTest.h"
#include "ProjectManagerDouble.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SevaScreenEntitiesSeries.h"

namespace
{
using namespace SelectorSwitchFields;

// The position in the list is the notch's number on the switch. In the cases below a zero address
// means the notch has no address, and zero messages are used where messages play no part.
struct Notch
{
    uint32_t address;
    int32_t message;
};

// Writes mode and notch list independently, so a caller can pass a list that doesn't suit the
// mode. Nothing is registered here; the use counts move only when a part takes the record.
SelectorSwitchRecord Switch(uint32_t mode, std::vector<Notch> notches, uint32_t common = 0)
{
    SelectorSwitchRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    PartFields::Name(record) = "Selector1";
    SwitchMode(record) = mode;
    // A 60 by 60 rectangle at (100, 50). The area editing test adds this start point to each
    // design area to get the place on the screen.
    record.m_StartPoint = CPoint(100, 50);
    record.m_EndPoint = CPoint(160, 110);
    CommonAddress(record) = common;
    // The list gets its size before the loop, because ElementAt needs an element that already
    // exists.
    record.m_Positions.SetSize(static_cast<int>(notches.size()));
    for (size_t i = 0; i < notches.size(); ++i)
    {
        StateTextRecord& notch = record.m_Positions.ElementAt(static_cast<int>(i));
        NotchAddress(notch) = notches[i].address;
        NotchMessage(notch) = notches[i].message;
    }
    return SelectorSwitchRecord(record);
}

class SelectorSwitchTest : public PartOwnersTest
{
protected:
    // The message manager: object references counted by number, imported number 70 renumbered 71.
    UseCounts m_messages;
    // The handler reaches m_messages through this, so the counts are declared first and outlive
    // the double. A translation is answered with 1 for every number, and the reply 0 leaves a
    // number as it is: 21 stays registered as 21, while 70 becomes 71.
    SlotDouble m_messageManager{m_process.Table(), SLOT_MESSAGE_MANAGER,
                                [this](UINT m, WPARAM w, LPARAM l)
                                {
                                    if (m == WM_MSGM_TRANSLATE_NUMBER)
                                    {
                                        *reinterpret_cast<int32_t*>(l) = w == 70 ? 71 : 0;
                                        return LRESULT(1);
                                    }
                                    // Adding and removing go into the same count per number, so a
                                    // reference that is added twice or not released shows up as a
                                    // wrong figure in Messages.
                                    return m_messages.Count(m, w, WM_MSGM_ADD_OBJECT_REFERENCE,
                                                            WM_MSGM_REMOVE_OBJECT_REFERENCE);
                                }};
    // The representation manager: the part's design areas, the answers the test sets, and what it
    // was sent.
    DesignRectList m_areas;
    // The list last sent by the part. It is kept apart from m_areas, so a test can tell what was
    // stored from what the manager hands out.
    DesignRectList m_stored;
    // Answer to a layout rebuild: 0 makes the manager refuse the design.
    LRESULT m_rebuildAnswer = 1;
    SIZE m_minimum = {0, 0};
    // Starts at a point no test sends, so a hit test that never reached the manager can't be
    // mistaken for one that did.
    POINT m_hitPoint = {-1, -1};
    // Declared after the fields its handler uses, so they are built before it and destroyed after
    // it.
    SlotDouble m_designs{m_process.Table(), SLOT_REPRESENTATION,
                         [this](UINT m, WPARAM w, LPARAM l)
                         {
                             switch (m)
                             {
                             case WM_REP_GET_DESIGN_RECTS:
                                 *reinterpret_cast<DesignRectList*>(l) = m_areas;
                                 return LRESULT(1);
                             // The list arrives in the first message parameter, whereas the
                             // request for the areas is answered through the second. The stored
                             // list doesn't flow back into m_areas: after a move or resize the
                             // part still reads the old areas, and later steps of a test count on
                             // that.
                             case WM_REP_SET_DESIGN_RECTS:
                                 m_stored = *reinterpret_cast<DesignRectList*>(w);
                                 return LRESULT(1);
                             case WM_REP_REBUILD_LAYOUT:
                                 return m_rebuildAnswer;
                             // Reports a hit for any point; a test learns from m_hitPoint which
                             // point the part passed on.
                             case WM_REP_HIT_TEST_DESIGN:
                                 m_hitPoint = *reinterpret_cast<POINT*>(w);
                                 return LRESULT(1);
                             // The reply is two consecutive 32-bit values, width first and then
                             // height.
                             case WM_REP_GET_DESIGN_MIN_SIZE:
                             {
                                 auto* size = reinterpret_cast<int32_t*>(l);
                                 size[0] = m_minimum.cx;
                                 size[1] = m_minimum.cy;
                                 return LRESULT(1);
                             }
                             case WM_REP_EXCHANGE_DRAW_SETTINGS:
                                 return LRESULT(1);
                             default:
                                 return LRESULT(1);
                             }
                         }};

    // Takes edges relative to the part's start point, not to the screen: {10, 10, 30, 20} on a
    // part at (100, 50) lies at (110, 60) to (130, 70).
    void AddArea(int32_t number, RECT r)
    {
        DesignRectItem item;
        item.m_ElementNumber = number;
        item.m_Left = r.left;
        item.m_Top = r.top;
        item.m_Right = r.right;
        item.m_Bottom = r.bottom;
        m_areas.m_Items.Add(item);
    }
    // Gives one text for several counts, so a failed comparison shows all of them together. Each
    // entry ends with a space, the last one too, and the expected strings must have it as well.
    std::string Messages(std::initializer_list<uint32_t> numbers) const
    {
        std::string text;
        for (uint32_t n : numbers)
            text += "m" + std::to_string(n) + "=" + std::to_string(m_messages.Of(n)) + " ";
        return text;
    }
};

TEST_F(SelectorSwitchTest, RecordChangesMoveTheNotchAddressesTheCommonAddressAndTheMessages)
{
    CSelectorSwitch part(CREATION_LOADED, Switch(0, {{11, 21}, {12, 22}}, 5));
    EXPECT_EQ(Holdings({11, 12, 5}, {}), "a11=1 a12=1 a5=1 ");
    EXPECT_EQ(Messages({21, 22}), "m21=1 m22=1 ");
    // The saved state has to be taken before SetRecord, since RestoreState below is expected to
    // bring back the two notches and the common address 5.
    part.SaveState();
    part.BeginPointEdit();

    // Each kind of change occurs once: 11 stays, 12 leaves, 13 and 14 arrive, and the common
    // address goes from 5 to 6. Message 70 is the number the message manager translates.
    SelectorSwitchRecord three = Switch(3, {{11, 21}, {13, 23}, {14, 70}}, 6);
    ASSERT_EQ(part.SetRecord(&three), 1);
    EXPECT_EQ(Holdings({11, 12, 13, 14, 5, 6}, {}), "a11=1 a12=0 a13=1 a14=1 a5=0 a6=1 ");
    EXPECT_EQ(Messages({21, 22, 23, 70, 71}), "m21=1 m22=0 m23=1 m70=0 m71=1 ")
        << "the imported message is registered under the number it now has";
    // The part's own record must carry 71 too. A later release works from that record; with 70 in
    // it, the count of 71 would stay at 1 after RestoreState.
    EXPECT_EQ(NotchMessage(part.Record().m_Positions.ElementAt(2)), 71);
    EXPECT_TRUE(part.IsEditingAreas()) << "a record change keeps the area editing";

    ASSERT_EQ(part.RestoreState(), 1);
    EXPECT_EQ(part.Record().m_Positions.GetSize(), 2);
    EXPECT_EQ(Holdings({11, 12, 13, 14, 5, 6}, {}), "a11=1 a12=1 a13=0 a14=0 a5=1 a6=0 ");
    EXPECT_EQ(Messages({21, 22, 23, 71}), "m21=1 m22=1 m23=0 m71=0 ");

    // Refreshing releases and registers again: the counts stay as they are.
    ASSERT_EQ(part.Recalculate(0, 0), 1);
    ASSERT_EQ(part.Validate(0, 0), 1);
    EXPECT_EQ(Holdings({11, 12, 5}, {}), "a11=1 a12=1 a5=1 ");
    EXPECT_EQ(Messages({21, 22}), "m21=1 m22=1 ");

    // Every count drops to exactly 0, the common address included, so neither the restore nor the
    // refresh left a second reference behind.
    part.ReleaseReferences();
    EXPECT_EQ(Holdings({11, 12, 5}, {}), "a11=0 a12=0 a5=0 ");
    EXPECT_EQ(Messages({21, 22}), "m21=0 m22=0 ");
}

TEST_F(SelectorSwitchTest, AShortNotchListOfAThreeNotchModeIsPaddedAndALongOneCut)
{
    // One notch under mode 4, which needs three: the part has to add two, and the added ones carry
    // address 0.
    SelectorSwitchRecord damaged = Switch(0, {{11, 0}});
    SwitchMode(damaged) = 4;
    damaged.m_Positions.SetSize(1);
    CSelectorSwitch padded(CREATION_LOADED, damaged);
    EXPECT_EQ(padded.Record().m_Positions.GetSize(), 3);
    EXPECT_EQ(NotchAddress(padded.Record().m_Positions.ElementAt(2)), 0u);

    // The opposite case: three notches under mode 1, which has two. The third must go before the
    // addresses are registered, or 13 would be counted.
    SelectorSwitchRecord tooLong = Switch(4, {{11, 0}, {12, 0}, {13, 0}});
    SwitchMode(tooLong) = 1;
    CSelectorSwitch cut(CREATION_LOADED, tooLong);
    EXPECT_EQ(cut.Record().m_Positions.GetSize(), 2);
    // The padded part is still alive and holds 11 as well, hence 2. Only the cut part holds 12.
    EXPECT_EQ(Holdings({11, 12, 13}, {}), "a11=2 a12=1 a13=0 ") << "each part holds the notches it kept";
}

TEST_F(SelectorSwitchTest, ADesignTheManagerCannotLayOutIsRefusedBeforeAnythingMoves)
{
    SelectorSwitchRecord shown = Switch(0, {{11, 0}, {12, 0}});
    // The two records differ in the second design number, 3 against 4, and in the first notch's
    // address. The design number is what makes SetRecord ask for a new layout.
    shown.SecondDesignNumber() = 3;
    CSelectorSwitch part(CREATION_LOADED, shown);
    SelectorSwitchRecord other = Switch(0, {{15, 0}, {12, 0}});
    other.SecondDesignNumber() = 4;

    m_rebuildAnswer = 0;
    // On refusal the part keeps its record and its references: 15 isn't registered and 11 isn't
    // released. Moving the addresses before asking for the layout would break this.
    EXPECT_EQ(part.SetRecord(&other), 0);
    EXPECT_EQ(Holdings({11, 15}, {}), "a11=1 a15=0 ");
    EXPECT_EQ(part.Record().SecondDesignNumber(), 3u);

    m_rebuildAnswer = 1;
    // Empties the list of received requests, so the count below covers just the next SetRecord and
    // not the refused attempt.
    m_designs.Window().Clear();
    ASSERT_EQ(part.SetRecord(&other), 1);
    EXPECT_EQ(m_designs.Window().Count(WM_REP_REBUILD_LAYOUT), 1);
    EXPECT_EQ(Holdings({11, 15}, {}), "a11=0 a15=1 ");
    SelectorSwitchRecord sameDesign = other;
    m_designs.Window().Clear();
    ASSERT_EQ(part.SetRecord(&sameDesign), 1);
    EXPECT_EQ(m_designs.Window().Count(WM_REP_REBUILD_LAYOUT), 0) << "the same design keeps its layout";
}

// Handles below 100 lie on device 1, handles from 100 on device 150, a unit the collection enters.
TEST_F(SelectorSwitchTest, TheCheckEntersEachNotchAsWrittenAndReadsBackOnlyFromThePanelsOwnDevices)
{
    // The handle doubles as the address number, so handle 11 is address 11 on device 1 and handle
    // 150 lies on device 150. Handle 0 leaves the caller's address untouched.
    SlotDouble devices(m_process.Table(), SLOT_DEVICE_MANAGER,
                       [this](UINT m, WPARAM w, LPARAM l)
                       {
                           if (m == WM_DM_GET_ADDRESS && w != 0)
                           {
                               auto* address = reinterpret_cast<DeviceAddress*>(l);
                               address->m_DeviceNumber = w < 100 ? 1 : 150;
                               address->m_AddressNumber = static_cast<uint32_t>(w);
                           }
                           if (m == WM_DM_GET_DEVICE_UNIT && w == 150)
                               *reinterpret_cast<int32_t*>(l) = 2;
                           if (m == WM_DM_IS_FOREIGN_ADDRESS)
                               return LRESULT(m_foreign[static_cast<uint32_t>(w)] ? 1 : 0);
                           return LRESULT(1);
                       });
    m_foreign[13] = true;
    // The expected read count is compared with the word addresses and the written count with the
    // exact addresses. For handles 11 and 150 both notches are written but only 11 is read back,
    // giving 1 and 2. A missing or reported address is in neither list and adds one problem.
    const struct
    {
        const char* what;
        uint8_t selection;
        std::vector<Notch> notches;
        int read, written;
        uint32_t problems;
    } cases[] = {
        {"read back from the panel's device", 0, {{11, 0}, {12, 0}}, 2, 2, 0},
        {"a device beyond 111 is written only", 0, {{11, 0}, {150, 0}}, 1, 2, 0},
        {"another selection writes only", 1, {{11, 0}, {12, 0}}, 0, 2, 0},
        {"a notch without an address", 0, {{11, 0}, {0, 0}}, 1, 1, 1},
        {"a notch the device manager reports", 0, {{13, 0}, {12, 0}}, 1, 1, 1},
    };
    for (const auto& c : cases)
    {
        SelectorSwitchRecord record = Switch(0, c.notches);
        SelectionByte(record) = c.selection;
        // Part and check lists are new for each case, so counts and the problem flag can't carry
        // over from the case before.
        CSelectorSwitch part(CREATION_SERIALIZER_COPY, record);
        ObjectListsRecord check;
        // The part's rectangle, (100, 50) to (160, 110), lies wholly within this screen.
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        ASSERT_EQ(part.Notify(NOTIFY_CHECK_OBJECT, &check), 1);
        EXPECT_EQ(check.SelectorSwitchCount(), 1u) << c.what;
        EXPECT_EQ(check.WordAddresses().GetCount(), c.read) << c.what;
        EXPECT_EQ(check.ExactAddresses().GetCount(), c.written) << c.what;
        EXPECT_EQ(check.AddressProblemCount(), c.problems) << c.what;
        EXPECT_EQ(part.HasProblem(), c.problems != 0) << c.what;
    }
}

TEST(SelectorSwitchShapesTest, TheKnobLeansOnlyInModeTwoAndTheLabelsKeepToTheirNotches)
{
    // In this 40 by 40 area the lever runs from x 15 to 25, five either side of the centre at 20,
    // and from y 1 to 39, one in from the top and bottom edges.
    const RECT area = {0, 0, 40, 40};
    const struct
    {
        uint32_t mode;
        POINT from, to;
    } knobs[] = {{0, {20, 3}, {20, 20}}, {2, {21, 3}, {20, 19}}, {5, {20, 3}, {20, 20}}};
    for (const auto& k : knobs)
    {
        // Corners 0 and 2 are diagonally opposite, so checking these two fixes the lever's whole
        // extent.
        POINT lever[4];
        POINT indicator[2];
        CSelectorSwitch::KnobGeometry(area, {0, 0}, k.mode, lever, indicator);
        EXPECT_EQ(lever[0].x, 15) << k.mode;
        EXPECT_EQ(lever[2].x, 25) << k.mode;
        EXPECT_EQ(lever[0].y, 1) << k.mode;
        EXPECT_EQ(lever[2].y, 39) << k.mode;
        EXPECT_EQ(indicator[0].x, k.from.x) << k.mode;
        EXPECT_EQ(indicator[0].y, k.from.y) << k.mode;
        EXPECT_EQ(indicator[1].x, k.to.x) << k.mode;
        EXPECT_EQ(indicator[1].y, k.to.y) << k.mode;
    }
    // With a width of 100 and a label width of 20, the first notch's label may run from 3 to 97.
    // The last one ends at 97 and starts at 97 - 20 = 77, and the middle one of three starts at
    // (100 - 20) / 2 = 40. Notch 1 is therefore last of two but middle of three, which is why the
    // count is passed.
    const struct
    {
        int notch, count, left, right;
    } spans[] = {{0, 2, 3, 97}, {1, 2, 77, 97}, {0, 3, 3, 97}, {1, 3, 40, 60}, {2, 3, 77, 97}};
    for (const auto& s : spans)
    {
        int left = 0;
        int right = 0;
        CSelectorSwitch::NotchLabelSpan(s.notch, s.count, 100, 20, &left, &right);
        EXPECT_EQ(left, s.left) << "notch " << s.notch << " of " << s.count;
        EXPECT_EQ(right, s.right) << "notch " << s.notch << " of " << s.count;
    }
}

TEST_F(SelectorSwitchTest, TheKnobIsDrawnInTheDesignsKnobAreaInTheKnobColour)
{
    // Stands in the same slot as the fixture's double for the rest of this test, because the
    // fixture's handler answers 1 to a layout request without filling in any rectangle.
    SlotDouble items(m_process.Table(), SLOT_REPRESENTATION,
                     [](UINT m, WPARAM, LPARAM l)
                     {
                         if (m != WM_REP_LAYOUT_DESIGN_ITEMS)
                             return LRESULT(0);
                         // The first four values are the knob area, (10, 10) to (50, 50). It is 40
                         // by 40 like the area in the shapes test, so the same figures apply,
                         // shifted by 10.
                         const int32_t reply[8] = {10, 10, 50, 50, 0, 0, 0, 0};
                         std::copy(reply, reply + 8, reinterpret_cast<int32_t*>(l));
                         return LRESULT(1);
                     });
    SelectorSwitchRecord record = Switch(0, {{0, 0}, {0, 0}});
    // With the part at the origin, design coordinates and canvas coordinates are the same.
    record.m_StartPoint = CPoint(0, 0);
    record.m_EndPoint = CPoint(60, 60);
    KnobColour(record) = RGB(0, 0, 255);
    CSelectorSwitch part(CREATION_SERIALIZER_COPY, record);
    Canvas canvas;
    EditorViewOptions view;
    view.m_ViewKind = 1;
    part.Draw(&canvas.dc, &view);
    // The lever covers x 25 to 35 and y 11 to 49, and the indicator runs down x 30 from y 13 to
    // 30. So (28, 40) is lever without indicator, (30, 15) is on the indicator, and (12, 40) is in
    // the knob area but left of the lever.
    EXPECT_EQ(canvas.At(28, 40), RGB(0, 0, 255)) << "inside the lever";
    EXPECT_EQ(canvas.At(30, 15), RGB(0, 0, 0)) << "the indicator on the centre line";
    EXPECT_EQ(canvas.At(12, 40), RGB(255, 255, 255)) << "outside the lever";
    EXPECT_TRUE(canvas.Restored());
}

TEST_F(SelectorSwitchTest, TheDesignAreasAreEditedOneByOneThroughTheRepresentationManager)
{
    CSelectorSwitch part(CREATION_SERIALIZER_COPY, Switch(0, {{0, 0}, {0, 0}}));
    EXPECT_EQ(part.CanBeginPointEdit(), 1);
    ASSERT_EQ(part.BeginPointEdit(), 1);
    EXPECT_EQ(m_designs.Window().Count(WM_REP_ENABLE_DESIGN_AREAS), 1);
    // Editing can't be begun a second time while it is on; EndPointEdit at the end makes it
    // possible again.
    EXPECT_EQ(part.CanBeginPointEdit(), 0);
    EXPECT_EQ(part.AreaHandleCount(), 4);

    AddArea(7, {10, 10, 30, 20});
    AddArea(8, {40, 10, 50, 30});
    // Exactly the bottom right corner of the first area on the screen: (100, 50) plus (30, 20). It
    // would hit a handle if that area were the only one.
    POINT corner = {130, 70};
    EXPECT_EQ(part.HitTestHandle(&corner, 8), -1) << "no handle while several areas are edited";
    POINT inside = {112, 62};
    EXPECT_EQ(part.HitTest(&inside, 0, nullptr), 1);
    EXPECT_EQ(m_hitPoint.x, 112);
    RECT bounds;
    // Code 79 asks for the edited areas. Their union is (10, 10) to (50, 30), which at the part's
    // start point gives (110, 60) to (150, 80).
    ASSERT_EQ(part.GetBoundingRect(&bounds, 79), 1);
    EXPECT_EQ(CRect(bounds), CRect(110, 60, 150, 80)) << "the areas' union at the part's place";
    ASSERT_EQ(part.GetBoundingRect(&bounds, 0), 1);
    EXPECT_EQ(CRect(bounds), CRect(100, 50, 160, 110)) << "any other code: the rectangle";

    // For Move the figure is a displacement from start to end, here 5 across and 3 down. The
    // second area's left edge goes from 40 to 45 and its top from 10 to 13.
    FigureRecord drag;
    drag.m_StartPoint = CPoint(0, 0);
    drag.m_EndPoint = CPoint(5, 3);
    ASSERT_EQ(part.Move(&drag), 1);
    ASSERT_EQ(m_stored.m_Items.GetSize(), 2);
    EXPECT_EQ(m_stored.m_Items[1].m_Left, 45);
    EXPECT_EQ(m_stored.m_Items[1].m_Top, 13);
    EXPECT_EQ(part.Record().m_StartPoint, CPoint(100, 50)) << "the part stays where it is";

    // With one area left, handles and resizing apply to it. It still has its old place, since the
    // moved list went to m_stored only.
    m_areas.m_Items.RemoveAt(1);
    FigureRecord single;
    single.m_StartPoint = CPoint(110, 60);
    single.m_EndPoint = CPoint(130, 70);
    EXPECT_EQ(part.HitTestHandle(&corner, 8), CFigureEntity::HitTestHandles(corner, single, 8))
        << "one area's handles are those of its rectangle";
    EXPECT_NE(part.HitTestHandle(&corner, 8), 0);

    // Emptied so that anything the next Resize sends would show.
    m_stored.m_Items.RemoveAll();
    FigureRecord point;
    // Start and end coincide, so the figure has no extent. Resize still answers 1 but sends no
    // areas, and the area can't collapse to nothing.
    point.m_StartPoint = point.m_EndPoint = CPoint(120, 65);
    EXPECT_EQ(part.Resize(&point, 1), 1);
    EXPECT_EQ(m_stored.m_Items.GetSize(), 0) << "a point changes nothing";

    m_minimum = {30, 30};
    FigureRecord smaller;
    // Asks for 15 by 6, below the minimum of 30 by 30 in both directions, so each side has to be
    // widened on its own account.
    smaller.m_StartPoint = CPoint(110, 60);
    smaller.m_EndPoint = CPoint(125, 66);
    ASSERT_EQ(part.Resize(&smaller, 1), 1);
    ASSERT_EQ(m_stored.m_Items.GetSize(), 1);
    const DesignRectItem& resized = m_stored.m_Items[0];
    EXPECT_GE(resized.m_Right - resized.m_Left, 30) << "not below the design's minimum width";
    EXPECT_GE(resized.m_Bottom - resized.m_Top, 30) << "nor its minimum height";

    ASSERT_EQ(part.EndPointEdit(), 1);
    EXPECT_EQ(m_designs.Window().Count(WM_REP_DISABLE_DESIGN_AREAS), 1);
    EXPECT_EQ(part.CanBeginPointEdit(), 1);
    // Once editing has ended, the handles are again those of the part's own rectangle, although
    // the manager still has an area.
    EXPECT_EQ(part.HitTestHandle(&corner, 8), CFigureEntity::HitTestHandles(corner, part.Record(), 8));
}

TEST_F(SelectorSwitchTest, ACopyTakesTheSecondCountersNumberAndLaysItsDesignOut)
{
    // An address increment of 0 lets the copy keep 11 and 12; with any other step the holdings
    // expected below would lie at other addresses.
    SlotDouble core(m_process.Table(), SLOT_CORE,
                    [](UINT m, WPARAM id, LPARAM l)
                    {
                        if (m != WM_CORE_GET_VALUE || id != WSV_INCREMENTS)
                            return LRESULT(0);
                        reinterpret_cast<IncrementSettings*>(l)->m_AddressIncrement = 0;
                        return LRESULT(1);
                    });
    // The second counter hands out 501 first, while the object counter gives 9, so the serial in
    // the copy tells which counter was asked.
    int secondIds = 0;
    SlotDouble projects(m_process.Table(), SLOT_PROJECT_MANAGER,
                        [&secondIds](UINT m, WPARAM, LPARAM l)
                        {
                            if (m == WM_PM_TAKE_SECOND_ID)
                                *reinterpret_cast<int32_t*>(l) = 500 + ++secondIds;
                            if (m == WM_PM_TAKE_OBJECT_ID)
                                *reinterpret_cast<int32_t*>(l) = 9;
                            return LRESULT(1);
                        });
    SelectorSwitchRecord source = Switch(0, {{11, 21}, {12, 22}});
    CSelectorSwitch copy;
    ASSERT_EQ(copy.RefreshFromRecord(3, &source), 1);
    EXPECT_EQ(PartFields::ObjectSerial(copy.Record()), 501);
    EXPECT_EQ(Holdings({11, 12}, {}), "a11=1 a12=1 ");
    EXPECT_EQ(Messages({21, 22}), "m21=1 m22=1 ");
    const std::vector<UINT> requests = m_designs.Window().Requests();
    // The second search starts at the build request, so a rescale sent before the layout was made
    // would not satisfy the test.
    const auto created = std::find(requests.begin(), requests.end(), WM_REP_BUILD_PART_LAYOUT);
    ASSERT_NE(created, requests.end());
    EXPECT_NE(std::find(created, requests.end(), WM_REP_RESCALE_LAYOUT), requests.end())
        << "the new layout is scaled after it is made";

    // Cancelling must return the number to the counter it came from: one release on the second
    // counter and none on the object counter.
    ASSERT_EQ(copy.OnPropertiesCancelled(), 1);
    EXPECT_EQ(projects.Window().Count(WM_PM_RELEASE_SECOND_ID), 1);
    EXPECT_EQ(projects.Window().Count(WM_PM_RELEASE_OBJECT_ID), 0);
}

TEST_F(SelectorSwitchTest, TheSevaLibraryMakesASelectorSwitchFromItsRecord)
{
    ProjectManagerDouble projects{m_process.Table()};
    // The record's owner key below names this screen, number 3.
    projects.AddScreen(3, {640, 480, 1.0f});
    SlotDouble core{m_process.Table(), SLOT_CORE, nullptr};
    CScreenEntitiesWnd window{SevaScreenEntitiesSeries()};
    SelectorSwitchRecord record = Switch(3, {{11, 0}, {12, 0}, {13, 0}});
    record.m_OwnerKey = 3;
    CObjectGroupItem item;
    // The packet is built on pointers to the record and the item, so both are declared before it
    // and stay alive during the message.
    ObjectPacket packet(&record, &item);
    // Filled by the create message, then passed back to name the part whose record is read.
    uint32_t reference = 0;
    ASSERT_EQ(window.SendMessage(WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                                 reinterpret_cast<LPARAM>(&reference)),
              1);
    SelectorSwitchRecord back;
    ASSERT_EQ(window.SendMessage(WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(&back)), 1);
    EXPECT_EQ(back.m_Positions.GetSize(), 3);
    // Each address is counted once: the part holds it, and neither the caller's record nor the
    // copy read back adds a reference.
    EXPECT_EQ(Holdings({11, 12, 13}, {}), "a11=1 a12=1 a13=1 ");
}
// The layout follows the record the part ends with, and a taken sheet stays taken (with its undo
// step) where no layout is kept; a cancelled sheet moves back what its pages registered.
TEST_F(SelectorSwitchTest, ATakenSheetStaysTakenAndACancelledOnePutsTheNotchesBack)
{
    CSelectorSwitch part(CREATION_LOADED, Switch(0, {{11, 21}, {12, 22}}));
    bool pagesRegister = false;
    // Plays the user's work in the sheet by changing the first notch: 11 becomes 15 on the first
    // run, and 15 becomes 16 on the next. The result, IDOK at first, decides whether the part
    // takes the edited record.
    DialogLoaderDouble dialogs(m_process.Table(), IDOK,
                               [this, &pagesRegister](int, DataRecord* record)
                               {
                                   auto* edited = static_cast<SelectorSwitchRecord*>(record);
                                   uint32_t& first = NotchAddress(edited->m_Positions.ElementAt(0));
                                   const uint32_t next = first == 11 ? 15 : 16;
                                   // The reference is moved while first still holds the old
                                   // address. After the assignment below, old and new would be the
                                   // same number and the swap would move nothing.
                                   if (pagesRegister)
                                       CPartsObject::SwapAddressReference(first, *edited, next, *edited);
                                   first = next;
                               });
    // Answers 0 to every request, so the part gets no layout at all; EditProperties must succeed
    // all the same.
    SlotDouble noLayout(m_process.Table(), SLOT_REPRESENTATION,
                        [](UINT, WPARAM, LPARAM) { return LRESULT(0); });
    EXPECT_EQ(part.EditProperties(), 1);
    EXPECT_EQ(NotchAddress(part.Record().m_Positions.ElementAt(0)), 15u);
    EXPECT_EQ(noLayout.Window().Count(WM_REP_SCALE_LAYOUT), 1);
    // The page registered nothing on this run, so the move from 11 to 15 was made by the part when
    // it took the record.
    EXPECT_EQ(Holdings({11, 15}, {}), "a11=0 a15=1 ");

    pagesRegister = true;
    // The page still writes 16 and moves the reference from 15 to 16 before the cancel arrives.
    // The part must keep its record and undo that move, or 16 would stay counted with no notch
    // using it.
    dialogs.SetResult(IDCANCEL);
    EXPECT_EQ(part.EditProperties(), 0);
    EXPECT_EQ(NotchAddress(part.Record().m_Positions.ElementAt(0)), 15u);
    EXPECT_EQ(Holdings({15, 16}, {}), "a15=1 a16=0 ") << "the page's registration is moved back";
}
} // namespace
