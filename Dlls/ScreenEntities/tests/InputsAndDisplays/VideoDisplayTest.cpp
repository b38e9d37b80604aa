// The video display: placed or rebuilt it takes its design's size (and keeps its own when the
// representation manager does not answer); its display group is its only registration; the check
// counts it apart; the library makes it by type.
#include <gtest/gtest.h>

#include "Window/CScreenEntitiesWnd.h"
#include "InputsAndDisplays/CVideoDisplay.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "PartOwnersTest.h"
#include "ProjectManagerDouble.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "SevaScreenEntitiesSeries.h"

namespace
{
using namespace VideoDisplayFields;

// Follows CVideoDisplay from a record made by Video through sizing, registration, checking,
// queries and creation by the library window. Sizing is tried with different creation modes and
// manager answers, and registration is read from the display group's use count while the address
// counts must stay empty. The last test sends the same creation request to two windows whose
// series differ, and accepts it only where the record is kept and the group registered.
VideoDisplayRecord Video(int32_t group)
{
    VideoDisplayRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    PartFields::ListNumber1(record) = group;
    record.m_StartPoint = CPoint(10, 12);
    record.m_EndPoint = CPoint(50, 40);
    return record;
}

class VideoDisplayTest : public PartOwnersTest
{
};

TEST_F(VideoDisplayTest, APlacedOrRebuiltDisplayTakesItsDesignsSizeOnlyWhenTheManagerAnswers)
{
    struct Case
    {
        const char* what;
        int mode;
        LRESULT answer;
        CPoint end;
        bool sized;
    };
    // Both conditions are needed: a placed part without an answer keeps its end at (50, 40), and
    // so does a loaded one although the manager would answer.
    const Case cases[] = {
        {"placed", CREATION_PLACED, 1, CPoint(110, 62), true},
        {"rebuilt", CREATION_NAMED, 1, CPoint(110, 62), true},
        {"placed without an answer", CREATION_PLACED, 0, CPoint(50, 40), false},
        {"loaded", CREATION_LOADED, 1, CPoint(50, 40), false},
    };
    for (const Case& c : cases)
    {
        SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION, [&c](UINT m, WPARAM, LPARAM l) {
            if (m != WM_REP_GET_DESIGN_METRICS)
                return LRESULT(0);
            auto* metrics = reinterpret_cast<int32_t*>(l);
            if (c.answer == 1)
            {
                // The extent is 100 by 50, so a start at (10, 12) gives an end at (110, 62). Its
                // corner is not at zero, so adding 104 and 56 directly would give a wrong end and
                // fail.
                const int32_t extent[4] = {4, 6, 104, 56};
                std::copy(extent, extent + 4, metrics);
            }
            return c.answer;
        });
        CVideoDisplay part(c.mode, Video(0));
        EXPECT_EQ(part.Record().m_StartPoint, CPoint(10, 12)) << c.what;
        EXPECT_EQ(part.Record().m_EndPoint, c.end) << c.what;
        EXPECT_EQ((part.Record().m_Flags & PART_FLAG_SIZED_TO_DESIGN) != 0, c.sized) << c.what;
    }
}

TEST_F(VideoDisplayTest, TheDisplayGroupIsTheOnlyRegistrationAndFollowsEditsAndUndo)
{
    CVideoDisplay part(CREATION_LOADED, Video(4));
    EXPECT_EQ(Holdings({}, {4}), "l4=1 ");
    EXPECT_TRUE(m_addresses.uses.empty()) << "no device address is registered";
    // Must come before the edit, since it is what RestoreState goes back to.
    part.SaveState();
    VideoDisplayRecord edited = Video(5);
    edited.m_SourceChoice1 = 7;
    ASSERT_EQ(part.SetRecord(&edited), 1);
    EXPECT_EQ(Holdings({}, {4, 5}), "l4=0 l5=1 ");
    EXPECT_EQ(part.Record().m_SourceChoice1, 7u) << "the own settings pass through";
    // Undo has to move the registration along with the record: group 4 regains its use and 5 loses
    // it.
    ASSERT_EQ(part.RestoreState(), 1);
    EXPECT_EQ(Holdings({}, {4, 5}), "l4=1 l5=0 ");
    part.ReleaseReferences();
    EXPECT_EQ(Holdings({}, {4}), "l4=0 ");
    EXPECT_TRUE(m_addresses.uses.empty());
}

TEST_F(VideoDisplayTest, CheckCountsVideoDisplaysApartAndMarksOnlyPlacement)
{
    struct Case
    {
        const char* what;
        CPoint end;
        bool problem;
    };
    // The second end lies past the screen width of 640 set below, and nothing else differs between
    // the cases.
    const Case cases[] = {{"inside the screen", CPoint(50, 40), false}, {"beyond the screen", CPoint(700, 40), true}};
    for (const Case& c : cases)
    {
        VideoDisplayRecord record = Video(0);
        record.m_EndPoint = c.end;
        CVideoDisplay part(CREATION_SERIALIZER_COPY, record);
        ObjectListsRecord check;
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        ASSERT_EQ(part.Notify(NOTIFY_CHECK_OBJECT, &check), 1);
        EXPECT_EQ(check.ObjectCount(), 1u) << c.what;
        EXPECT_EQ(check.VideoDisplayCount(), 1u) << c.what;
        EXPECT_EQ(check.ButtonCount(), 0u) << c.what;
        // Both counts stay at 0 even for the marked part, so its mark comes from the placement
        // alone.
        EXPECT_EQ(check.AddressProblemCount() + check.ConditionProblemCount(), 0u) << c.what;
        EXPECT_EQ(part.HasProblem(), c.problem) << c.what;
    }
}

TEST_F(VideoDisplayTest, StartPagesAndQueries)
{
    CVideoDisplay part;
    // Rows are item, extended settings and expected page. Item 9 leads to page 4 only with the
    // extended settings on, and item 8 has no page here and gives 0.
    const int pages[][3] = {{5, 0, 1}, {1, 0, 0}, {9, 0, 0}, {9, 1, 4}, {10, 0, 5}, {8, 1, 0}};
    for (const auto& page : pages)
    {
        ExtendedSettings(part.Record()) = static_cast<uint32_t>(page[1]);
        part.SelectStartPage(page[0]);
        EXPECT_EQ(StartPage(part.Record()), page[2]) << "item " << page[0] << " extended " << page[1];
    }
    // The last row left the extended settings at 1, so the 9 must be overwritten for the
    // comparison to hold.
    uint32_t extended = 9;
    ASSERT_EQ(part.Query(kQueryExtended, &extended), 1);
    EXPECT_EQ(extended, ExtendedSettings(part.Record()));

    VideoDisplayRecord selection;
    // The selection holds group 3 and the part group 4, so the combined record must report them as
    // mixed.
    PartFields::ListNumber1(selection) = 3;
    PartFields::ListNumber1(part.Record()) = 4;
    ASSERT_EQ(part.Query(kQueryListNumbers, &selection), 1);
    EXPECT_EQ(PartFields::ListNumber1(selection), kMixed);
}

TEST_F(VideoDisplayTest, TheSevaLibraryMakesAVideoDisplayFromItsRecordAndASeriesWithoutItDoesNot)
{
    ProjectManagerDouble projects{m_process.Table()};
    projects.AddScreen(3, {640, 480, 1.0f});
    SlotDouble core{m_process.Table(), SLOT_CORE, nullptr};
    const ScreenEntitiesSeries& seva = SevaScreenEntitiesSeries();
    // Takes over just the figure kinds. The members not listed are value-initialised, so this
    // series names no video display.
    const ScreenEntitiesSeries withoutVideo = {"Other", seva.figureKinds, seva.figureKindCount};
    // Whether the library made it, kept its record and registered its display group.
    auto create = [this](const ScreenEntitiesSeries& series, uint32_t& reference) {
        // Taken before the window exists, so the test below looks for one additional use whatever
        // an earlier run left behind.
        const int groupUses = m_lists.Of(6);
        CScreenEntitiesWnd window{series};
        VideoDisplayRecord record = Video(6);
        record.m_OwnerKey = 3;
        CObjectGroupItem item;
        ObjectPacket packet(&record, &item);
        const LRESULT made = window.SendMessage(WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                                                reinterpret_cast<LPARAM>(&reference));
        VideoDisplayRecord back;
        const LRESULT kept = window.SendMessage(WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(&back));
        // The end point shows that the stored record came back, and the group count that creation
        // also registered it. A failure of one condition is enough for false.
        return made == 1 && kept == 1 && back.m_EndPoint == CPoint(50, 40) && m_lists.Of(6) == groupUses + 1;
    };
    uint32_t reference = 0;
    EXPECT_TRUE(create(seva, reference));
    // Reset so that the second run cannot start from the first object's reference.
    reference = 0;
    EXPECT_FALSE(create(withoutVideo, reference)) << "another series' library leaves the video display out";
}
} // namespace
