// The potentiometer: its value address and the common address follow record changes, the check
// enters the value both ways in the words of its data type, the knob lies along the edge its
// direction names, a named copy lies the way its design does, and the library makes it by type.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "InputsAndDisplays/CPotentioMeter.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "PartOwnersTest.h"
#include "ProjectManagerDouble.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SevaScreenEntitiesSeries.h"

namespace
{
using namespace PotentioMeterFields;

// Takes CPotentioMeter through placing, editing, checking, copying and creation by the library
// window, with slot doubles answering for the managers it asks. Records come from Meter, where a
// value address of 0 means none. Results are read from the use counts, from the words and problems
// gathered in an ObjectListsRecord, and from the messages the doubles received, whose order
// matters for the layout. Doubles are set up before the part, because its constructor already
// sends requests.
PotentioMeterRecord Meter(uint32_t address, uint32_t common = 0, int32_t dataType = 0)
{
    PotentioMeterRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    PartFields::Name(record) = "Potentiometer1";
    record.m_StartPoint = CPoint(10, 10);
    record.m_EndPoint = CPoint(40, 110);
    ValueAddress(record) = address;
    CommonAddress(record) = common;
    DataType(record) = dataType;
    return record;
}

class PotentioMeterTest : public PartOwnersTest
{
};

TEST_F(PotentioMeterTest, TheValueAndTheCommonAddressFollowRecordChangesWithoutASerialNumber)
{
    int serials = 0;
    SlotDouble projects(m_process.Table(), SLOT_PROJECT_MANAGER,
                        [&serials](UINT m, WPARAM, LPARAM)
                        {
                            // Either request for a number adds one, so the total stays 0 only if
                            // the part asks for neither.
                            serials += m == WM_PM_TAKE_OBJECT_ID || m == WM_PM_TAKE_SECOND_ID ? 1 : 0;
                            return LRESULT(1);
                        });
    CPotentioMeter part(CREATION_PLACED, Meter(0));
    EXPECT_EQ(serials, 0) << "a potentiometer holds no serial number";
    PotentioMeterRecord edited = Meter(31, 5);
    ASSERT_EQ(part.SetRecord(&edited), 1);
    EXPECT_EQ(Holdings({31, 5}, {}), "a31=1 a5=1 ");
    // Opens a point edit before the next record arrives, so that the later check can show the
    // record change did not end it.
    part.BeginPointEdit();
    PotentioMeterRecord again = Meter(32, 5);
    ASSERT_EQ(part.SetRecord(&again), 1);
    // The value address moves its use from 31 to 32, while the common address 5, the same in both
    // records, stays at one use.
    EXPECT_EQ(Holdings({31, 32, 5}, {}), "a31=0 a32=1 a5=1 ");
    EXPECT_TRUE(part.IsEditingAreas());
    part.ReleaseReferences();
    EXPECT_EQ(Holdings({32, 5}, {}), "a32=0 a5=0 ");
}

TEST_F(PotentioMeterTest, TheCheckEntersTheValueReadAndWrittenInItsDataTypesWords)
{
    SlotDouble devices(m_process.Table(), SLOT_DEVICE_MANAGER,
                       [this](UINT m, WPARAM w, LPARAM l)
                       {
                           auto* address = reinterpret_cast<DeviceAddress*>(l);
                           // Address 3 becomes number 300 on device 1, and the next-address
                           // request then steps it to 301, so a two-word value has two distinct
                           // words to enter. Address 0 leaves the caller's record untouched.
                           if (m == WM_DM_GET_ADDRESS && w != 0)
                           {
                               address->m_DeviceNumber = 1;
                               address->m_AddressNumber = static_cast<uint32_t>(w) * 100;
                           }
                           else if (m == WM_DM_NEXT_ADDRESS)
                               address->m_AddressNumber += 1;
                           if (m == WM_DM_IS_FOREIGN_ADDRESS)
                               return LRESULT(m_foreign[static_cast<uint32_t>(w)] ? 1 : 0);
                           return LRESULT(1);
                       });
    // Marks address 9 as foreign, which the last case expects to be reported as a problem.
    m_foreign[9] = true;
    // The word count holds for the word list and the exact list alike. An unknown data type enters
    // no words but is no problem, whereas a missing or foreign address enters none and counts as
    // one.
    const struct
    {
        const char* what;
        uint32_t address;
        int32_t dataType;
        int words;
        uint32_t problems;
    } cases[] = {
        {"one word", 3, 0, 1, 0},   {"two words", 3, 2, 2, 0},          {"an unknown type: none", 3, 9, 0, 0},
        {"no address", 0, 0, 0, 1}, {"a reported address", 9, 0, 0, 1},
    };
    for (const auto& c : cases)
    {
        CPotentioMeter part(CREATION_SERIALIZER_COPY, Meter(c.address, 0, c.dataType));
        ObjectListsRecord check;
        // The meter ends at (40, 110), well inside this screen, so a mark on the part can only
        // come from its address.
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        ASSERT_EQ(part.Notify(NOTIFY_CHECK_OBJECT, &check), 1);
        // The meter is counted in the faulty cases too, so a problem does not drop it from the
        // totals.
        EXPECT_EQ(check.PotentioMeterCount(), 1u) << c.what;
        EXPECT_EQ(check.WordAddresses().GetCount(), c.words) << c.what;
        EXPECT_EQ(check.ExactAddresses().GetCount(), c.words) << c.what;
        EXPECT_EQ(check.AddressProblemCount(), c.problems) << c.what;
        EXPECT_EQ(part.HasProblem(), c.problems != 0) << c.what;
    }
}

TEST_F(PotentioMeterTest, ASerializersCopyIsCheckedAsItIsBuilt)
{
    ProjectManagerDouble projects{m_process.Table()};
    // The screen's key must match the owner key given to the record below, which is how the part's
    // screen can be found.
    projects.AddScreen(3, {640, 480, 1.0f});
    for (uint32_t address : {3u, 0u})
    {
        PotentioMeterRecord record = Meter(address);
        record.m_OwnerKey = 3;
        CPotentioMeter part(CREATION_SERIALIZER_COPY, record);
        // No check is requested here, so the mark must already have been set by the constructor.
        EXPECT_EQ(part.HasProblem(), address == 0) << address;
        EXPECT_EQ(Holdings({address}, {}), "a" + std::to_string(address) + "=0 ") << "nothing is registered";
    }
}

TEST(PotentioMeterKnobTest, TheKnobLiesAlongTheEdgeItsDirectionNames)
{
    // The area is 40 wide and 100 high. Direction 0 gives a knob 7 wide down the left edge, from x
    // 21 to 28, and direction 1 one 7 high along the top, from y 31 to 38, each one pixel inside
    // the area. Other directions give an empty rectangle.
    const RECT area = {20, 30, 60, 130};
    const struct
    {
        int32_t direction;
        RECT knob;
    } cases[] = {{0, {21, 31, 28, 129}}, {1, {21, 31, 59, 38}}, {2, {0, 0, 0, 0}}, {-1, {0, 0, 0, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(CRect(CPotentioMeter::KnobRect(area, c.direction)), CRect(c.knob)) << c.direction;
}

TEST_F(PotentioMeterTest, ANamedCopyLiesTheWayItsDesignDoesWhenTheManagerCanSay)
{
    for (LRESULT answer : {LRESULT(1), LRESULT(0)})
    {
        SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION,
                           [answer](UINT m, WPARAM, LPARAM l)
                           {
                               // The direction is written even when the answer is 0, so the second
                               // round shows that the part goes by the answer and not by what it
                               // finds in the buffer.
                               if (m == WM_REP_GET_POTENTIOMETER_ORIENTATION)
                                   *reinterpret_cast<int32_t*>(l) = 1;
                               return m == WM_REP_GET_POTENTIOMETER_ORIENTATION ? answer : LRESULT(1);
                           });
        PotentioMeterRecord source = Meter(0);
        // Starts at 0 so that a direction of 1 can only have come from the manager.
        Direction(source) = 0;
        CPotentioMeter part(CREATION_NAMED, source);
        EXPECT_EQ(Direction(part.Record()), answer == 1 ? 1 : 0) << "manager answers " << answer;
        const std::vector<UINT> requests = designs.Window().Requests();
        const auto made = std::find(requests.begin(), requests.end(), WM_REP_BUILD_PART_LAYOUT);
        ASSERT_NE(made, requests.end());
        // The search starts at the build request, so a scaling sent only before it would not
        // count. Both answers must lead to a layout that is built and then scaled.
        EXPECT_NE(std::find(made, requests.end(), WM_REP_SCALE_LAYOUT), requests.end());
    }
}

// A part placed at a point has its layout made but not scaled to that point, from which no later size
// could scale it again; the first size it takes scales the layout from its design's.
TEST_F(PotentioMeterTest, APartPlacedAtAPointScalesItsLayoutOnlyOnceItHasASize)
{
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION,
                       [](UINT, WPARAM, LPARAM) { return LRESULT(1); });
    PotentioMeterRecord atAPoint = Meter(0);
    // Start and end coincide, which gives the part no extent to scale to.
    atAPoint.m_EndPoint = atAPoint.m_StartPoint;
    CPotentioMeter part(CREATION_PLACED, atAPoint);
    EXPECT_EQ(designs.Window().Count(WM_REP_BUILD_PART_LAYOUT), 1);
    EXPECT_EQ(designs.Window().Count(WM_REP_SCALE_LAYOUT), 0);
    FigureRecord sized;
    sized.m_StartPoint = CPoint(10, 10);
    sized.m_EndPoint = CPoint(130, 50);
    ASSERT_EQ(part.UpdateFromRecord(8, &sized), 1);
    EXPECT_EQ(designs.Window().Count(WM_REP_SCALE_LAYOUT), 1);

    // The double outlives the first part's steps and its count carries on: one scaling from the
    // update above and one from this constructor make 2.
    CPotentioMeter withSize(CREATION_PLACED, Meter(0));
    EXPECT_EQ(designs.Window().Count(WM_REP_SCALE_LAYOUT), 2)
        << "a part placed with a size is scaled at once";
}

// A named copy takes only its kind's knob colour, has its design words aligned with its kind's
// default before it asks its design's direction, and is laid out last.
TEST_F(PotentioMeterTest, ANamedCopyAlignsItsDesignWordsBeforeItAsksItsDirectionAndIsLaidOut)
{
    // Both doubles write into this one log, which makes the order of messages to different slots
    // comparable.
    std::vector<UINT> log;
    SlotDouble kinds(m_process.Table(), SLOT_SCREEN_ENTITIES,
                     [&log](UINT m, WPARAM, LPARAM l)
                     {
                         log.push_back(m);
                         auto* defaults =
                             dynamic_cast<PotentioMeterRecord*>(reinterpret_cast<DataRecord*>(l));
                         if (m == WM_SE_GET_KIND_DEFAULTS && defaults != nullptr)
                         {
                             // Two fields are changed on purpose: the colour should reach the
                             // copy, while the data type 5 should not replace the 2 the copy
                             // starts with.
                             KnobColour(*defaults) = RGB(1, 2, 3);
                             DataType(*defaults) = 5;
                         }
                         return LRESULT(1);
                     });
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION,
                       [&log](UINT m, WPARAM, LPARAM l)
                       {
                           log.push_back(m);
                           if (m == WM_REP_GET_POTENTIOMETER_ORIENTATION)
                               *reinterpret_cast<int32_t*>(l) = 1;
                           return LRESULT(1);
                       });
    CPotentioMeter part(CREATION_NAMED, Meter(0, 0, 2));
    EXPECT_EQ(KnobColour(part.Record()), RGB(1, 2, 3));
    EXPECT_NE(DataType(part.Record()), 5) << "of the kind defaults only the knob colour";
    EXPECT_EQ(Direction(part.Record()), 1);
    // Gives the position of a message's first occurrence, or the size of the log if it was never
    // sent.
    auto at = [&log](UINT message) { return std::find(log.begin(), log.end(), message) - log.begin(); };
    const auto synced = at(WM_SE_SYNC_KIND_DEFAULTS);
    ASSERT_LT(synced, static_cast<ptrdiff_t>(log.size()));
    EXPECT_LT(synced, at(WM_REP_GET_POTENTIOMETER_ORIENTATION));
    EXPECT_LT(at(WM_REP_GET_POTENTIOMETER_ORIENTATION), at(WM_REP_BUILD_PART_LAYOUT));
    EXPECT_LT(at(WM_REP_BUILD_PART_LAYOUT), at(WM_REP_SCALE_LAYOUT));
    // A missing message sits at the log's size and could pass as the later side of a comparison.
    // Bounding the last position closes the chain, so all four messages must be present and in
    // order.
    EXPECT_LT(at(WM_REP_SCALE_LAYOUT), static_cast<ptrdiff_t>(log.size()));
}

TEST_F(PotentioMeterTest, TheSevaLibraryMakesAPotentiometerFromItsRecord)
{
    ProjectManagerDouble projects{m_process.Table()};
    projects.AddScreen(3, {640, 480, 1.0f});
    SlotDouble core{m_process.Table(), SLOT_CORE, nullptr};
    CScreenEntitiesWnd window{SevaScreenEntitiesSeries()};
    PotentioMeterRecord record = Meter(44);
    record.m_OwnerKey = 3;
    CObjectGroupItem item;
    ObjectPacket packet(&record, &item);
    // The window fills this in on creation, and the same value then names the object when its
    // record is read back.
    uint32_t reference = 0;
    ASSERT_EQ(window.SendMessage(WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                                 reinterpret_cast<LPARAM>(&reference)),
              1);
    PotentioMeterRecord back;
    ASSERT_EQ(window.SendMessage(WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(&back)), 1);
    EXPECT_EQ(ValueAddress(back), 44u);
    // Creation registers the address once, and reading the record back adds no further use.
    EXPECT_EQ(Holdings({44}, {}), "a44=1 ");
}
} // namespace
