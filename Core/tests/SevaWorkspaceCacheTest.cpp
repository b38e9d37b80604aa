// The workspace's screen-object cache requests as the serializers and the print manager send them:
// loads and releases counted through the preview document, objects moved between two screens with
// the grid's snapping off, and the screen rectangle handed to a screen's objects.
#include <gtest/gtest.h>

#include "CSevaWorkspace.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Screens/ScreenObjectCache.h"
#include "WorkspaceFixture.h"

namespace
{
// Drives one workspace whose serializer, screen entities and grid are scripted windows. The
// screen-object cache is a single instance shared by the tests, so each test has to leave it empty
// for the next.
class SevaWorkspaceCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, while TearDown still runs.
        ASSERT_TRUE(m_host.IsReady());
        // Each loaded screen holds one object: its key times 10.
        m_serializer.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_SER_LOAD_SCREEN)
                    return 0;
                auto* record = reinterpret_cast<ScreenFileRequest*>(lParam);
                record->m_Objects.InsertAt(new CObjectGroupItem(record->m_OwnerKey * 10, 0, ""), 0, -1);
                return 1;
            });
        m_entities.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                             { return AnswerEntities(message, wParam, lParam); });
        m_grid.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // The flag is the answer to the snap query, so its starting value 1 reads as
                // snapping on, and one toggle makes it 0.
                if (message == WM_GRID_IS_SNAP_ON)
                    *reinterpret_cast<int32_t*>(lParam) = m_gridSuspended;
                if (message == WM_GRID_TOGGLE_SNAP)
                    m_gridSuspended = !m_gridSuspended;
                // Queries and toggles share one string, which lets a test compare their order as
                // well as their number.
                if (message == WM_GRID_TOGGLE_SNAP || message == WM_GRID_IS_SNAP_ON)
                    m_gridLog.push_back(message == WM_GRID_TOGGLE_SNAP ? 'T' : '?');
                return 1;
            });
        m_host.Register(SLOT_CURRENT_SERIALIZER, m_serializer);
        m_host.Register(SLOT_SCREEN_ENTITIES, m_entities);
        m_host.Register(SLOT_GRID_FRAME, m_grid);
        // Loads are held through this document; without it the cache requests answer 0, as the
        // last test shows.
        ASSERT_EQ(m_workspace.CreatePreviewDocument(), 1);
    }
    void TearDown() override
    {
        // Tests may end with screens still loaded, and deleting the document has to give up those
        // uses. The last test has already deleted it, so this call must also work a second time.
        m_workspace.DeletePreviewDocument();
        EXPECT_EQ(ScreenObjectCache::Instance().GetCount(), 0);
    }

    // Plays the screen entities. Releases, copies and notifications are recorded as they arrive,
    // and any other message, including the deletion of objects, is answered with 1.
    LRESULT AnswerEntities(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_SE_RELEASE_OBJECTS)
        {
            auto* release = reinterpret_cast<ScreenObjectRecord*>(lParam);
            m_released.push_back(release->m_OwnerKey);
            // Only the first object is noted, and an entry is added even for an empty list, so
            // m_released and m_releasedObjects stay in step.
            CObjectGroupItem first;
            release->m_Objects.GetAt(0, first);
            m_releasedObjects.push_back(first.m_Reference);
            return m_releaseAnswer;
        }
        if (message == WM_SE_ATTACH_DESIGN)
        {
            // Copies of the source's objects for the target's screen, numbered + 1.
            auto* source = reinterpret_cast<ScreenObjectRecord*>(wParam);
            auto* target = reinterpret_cast<ScreenObjectRecord*>(lParam);
            // Must be sampled here, during the copy: by the end of a successful move the flag is
            // back at 1 and would show nothing.
            m_gridWhileAttaching = m_gridSuspended;
            for (int i = 0; i < source->m_Objects.GetItemCount(); ++i)
            {
                CObjectGroupItem item;
                source->m_Objects.GetAt(i, item);
                // The + 1 tells copies from originals: object 10 of screen 1 becomes 11, which
                // cannot be confused with screen 2's own object 20.
                target->m_Objects.InsertAt(new CObjectGroupItem(item.m_Reference + 1, 0, ""), 0, -1);
            }
            // The copies are already in the target record when a failing answer is returned, so
            // the failure tests also show that the workspace clears them out again.
            return m_attachAnswer;
        }
        if (message == WM_SE_NOTIFY_OBJECT)
        {
            // The objects check themselves in the library's own record; two lie outside.
            auto* record = reinterpret_cast<ScreenFileRequest*>(wParam);
            auto* check = reinterpret_cast<ObjectListsRecord*>(lParam);
            m_notifiedObjects = record->m_Objects.GetItemCount();
            m_notifiedCode = record->m_Operation;
            m_notifiedSize = {static_cast<int32_t>(check->ScreenWidth()),
                              static_cast<int32_t>(check->ScreenHeight())};
            // Adds to the count instead of setting it, so a count left from an earlier check would
            // show up in the result.
            check->OutsideCount() += 2;
            return 5;
        }
        return 1;
    }

    // Sends a request the way a component would and returns its answer. The EXPECT_TRUE separates
    // a handled request that answers 0 from one the workspace does not handle at all.
    LRESULT Ask(UINT message, WPARAM wParam, void* lParam)
    {
        LRESULT result = 0;
        EXPECT_TRUE(
            m_workspace.HandleComponentMessage(message, wParam, reinterpret_cast<LPARAM>(lParam), &result));
        return result;
    }

    static ScreenFileRequest Screen(uint32_t key)
    {
        ScreenFileRequest record;
        record.m_OwnerKey = key;
        return record;
    }

    // Returns 0 both for a screen that is not cached and for an empty list; the object numbers
    // used here are never 0.
    static uint32_t FirstObject(uint32_t key)
    {
        CObjectGroupList* list = ScreenObjectCache::Instance().Find(key);
        CObjectGroupItem item;
        return list != nullptr && list->GetAt(0, item) ? item.m_Reference : 0;
    }

    // Members are destroyed in reverse order, so the workspace goes before the windows and the
    // host it talks to.
    WorkspaceHost m_host;
    RecordingWindow m_serializer;
    RecordingWindow m_entities;
    RecordingWindow m_grid;
    CSevaWorkspace m_workspace;
    int32_t m_gridSuspended = 1;
    // Stays -1 until a copy is requested, which keeps "never asked" apart from the flag values 0
    // and 1.
    int32_t m_gridWhileAttaching = -1;
    std::string m_gridLog;
    LRESULT m_attachAnswer = 1;
    LRESULT m_releaseAnswer = 1;
    std::vector<uint32_t> m_released;
    std::vector<uint32_t> m_releasedObjects; // the first listed object of each release
    // Starts at -1 so that a notification with an empty list differs from none at all.
    int m_notifiedObjects = -1;
    uint32_t m_notifiedCode = 0;
    std::vector<int32_t> m_notifiedSize;
};

// The uses of screen 3 run 1, 2 with the loads and 1, 0 with the releases; only the step to 0
// deletes the objects.
TEST_F(SevaWorkspaceCacheTest, LoadsAreCountedAndTheLastReleaseDeletesTheObjects)
{
    ScreenFileRequest screen = Screen(3);
    EXPECT_EQ(Ask(WM_CORE_LOAD_SCREEN_OBJECTS, 'S', &screen), 1);
    EXPECT_EQ(Ask(WM_CORE_LOAD_SCREEN_OBJECTS, 'S', &screen), 1);
    EXPECT_EQ(m_serializer.Count(WM_SER_LOAD_SCREEN), 1) << "the second load only counts";

    // Fetching the objects into a second record does not count as a use, since two releases are
    // still enough to delete them.
    ScreenObjectRecord copy;
    copy.m_OwnerKey = 3;
    EXPECT_EQ(Ask(WM_CORE_GET_SCREEN_OBJECTS, 0, &copy), 1);
    EXPECT_EQ(copy.m_Objects.GetItemCount(), 1);

    EXPECT_EQ(Ask(WM_CORE_RELEASE_SCREEN_OBJECTS, 0, &screen), 1);
    EXPECT_EQ(m_entities.Count(WM_SE_DELETE_OBJECTS), 0);
    EXPECT_EQ(Ask(WM_CORE_RELEASE_SCREEN_OBJECTS, 0, &screen), 1);
    EXPECT_EQ(m_entities.Count(WM_SE_DELETE_OBJECTS), 1);
    EXPECT_EQ(Ask(WM_CORE_RELEASE_SCREEN_OBJECTS, 0, &screen), 0) << "no longer cached";
    EXPECT_EQ(Ask(WM_CORE_GET_SCREEN_OBJECTS, 0, &copy), 0);
}

TEST_F(SevaWorkspaceCacheTest, MovingOntoACachedScreenReleasesItsEarlierObjectsOnceCopiedWithSnappingOff)
{
    ScreenFileRequest source = Screen(1);
    ScreenFileRequest target = Screen(2);
    Ask(WM_CORE_LOAD_SCREEN_OBJECTS, 'S', &source);
    Ask(WM_CORE_LOAD_SCREEN_OBJECTS, 'S', &target);
    // Drops what the two loads recorded, so the checks below see the move alone.
    m_gridLog.clear();
    m_entities.Clear();

    EXPECT_EQ(Ask(WM_CORE_MOVE_SCREEN_OBJECTS, reinterpret_cast<WPARAM>(&source), &target), 1);
    EXPECT_TRUE(ReceivedInOrder(m_entities, {WM_SE_ATTACH_DESIGN, WM_SE_RELEASE_OBJECTS}))
        << "the copies are made before the target's earlier objects leave";
    EXPECT_EQ(m_released, std::vector<uint32_t>{2});
    EXPECT_EQ(m_releasedObjects, std::vector<uint32_t>{20});
    // Screen 1 holds object 10 and its copy is 11; the count of 1 below shows that it replaced
    // object 20 and did not join it.
    EXPECT_EQ(FirstObject(2), 11u) << "the target holds the copies of the source's objects";
    EXPECT_EQ(ScreenObjectCache::Instance().Find(2)->GetItemCount(), 1);
    EXPECT_EQ(m_gridWhileAttaching, 0);
    // One query, then a toggle off before the copy and a toggle back on after it.
    EXPECT_EQ(m_gridLog, "?TT");
    EXPECT_EQ(m_gridSuspended, 1);
    // The caller's records only name the screens; no object lists are left in them after the move.
    EXPECT_EQ(source.m_Objects.GetItemCount(), 0);
    EXPECT_EQ(target.m_Objects.GetItemCount(), 0);
}

TEST_F(SevaWorkspaceCacheTest, AMoveIsRefusedForTheSameScreenAnUncachedSourceOrAFailedCopy)
{
    ScreenFileRequest source = Screen(1);
    ScreenFileRequest target = Screen(2);
    EXPECT_EQ(Ask(WM_CORE_MOVE_SCREEN_OBJECTS, reinterpret_cast<WPARAM>(&source), &source), 0);
    EXPECT_EQ(Ask(WM_CORE_MOVE_SCREEN_OBJECTS, reinterpret_cast<WPARAM>(&source), nullptr), 0);
    EXPECT_EQ(Ask(WM_CORE_MOVE_SCREEN_OBJECTS, reinterpret_cast<WPARAM>(&source), &target), 0);

    Ask(WM_CORE_LOAD_SCREEN_OBJECTS, 'S', &source);
    // 7 is neither the usual success nor a plain refusal, so getting it back shows that the
    // entities' own answer is passed on.
    m_attachAnswer = 7;
    EXPECT_EQ(Ask(WM_CORE_MOVE_SCREEN_OBJECTS, reinterpret_cast<WPARAM>(&source), &target), 7);
    EXPECT_FALSE(ScreenObjectCache::Instance().IsCached(2));
    EXPECT_EQ(target.m_Objects.GetItemCount(), 0);
}

// A copy or a release that fails leaves the target screen's cached objects as they were.
TEST_F(SevaWorkspaceCacheTest, AFailedMoveKeepsTheTargetsObjects)
{
    ScreenFileRequest source = Screen(1);
    ScreenFileRequest target = Screen(2);
    Ask(WM_CORE_LOAD_SCREEN_OBJECTS, 'S', &source);
    Ask(WM_CORE_LOAD_SCREEN_OBJECTS, 'S', &target);

    m_attachAnswer = 7;
    EXPECT_EQ(Ask(WM_CORE_MOVE_SCREEN_OBJECTS, reinterpret_cast<WPARAM>(&source), &target), 7);
    EXPECT_TRUE(m_released.empty()) << "nothing of the target leaves the table";
    EXPECT_EQ(FirstObject(2), 20u);
    EXPECT_EQ(target.m_Objects.GetItemCount(), 0);

    // Now the copy succeeds and the release of object 20 is refused, so the move has to be undone
    // after the copies exist: object 11 is released in turn and 20 stays cached.
    m_attachAnswer = 1;
    m_releaseAnswer = 0;
    EXPECT_EQ(Ask(WM_CORE_MOVE_SCREEN_OBJECTS, reinterpret_cast<WPARAM>(&source), &target), 0);
    EXPECT_EQ(m_releasedObjects, (std::vector<uint32_t>{20, 11}))
        << "the refused release takes the copies back";
    EXPECT_EQ(FirstObject(2), 20u);
    EXPECT_EQ(ScreenObjectCache::Instance().Find(2)->GetItemCount(), 1);
    // Still the single use from the load; neither failed move added or dropped one.
    EXPECT_EQ(ScreenObjectCache::Instance().Find(2)->m_UseCount, 1u);
    EXPECT_EQ(target.m_Objects.GetItemCount(), 0);
}

// Screen 4 is never loaded, so its one use comes from the move itself and is held by the preview
// document. TearDown's empty-cache check covers its removal.
TEST_F(SevaWorkspaceCacheTest, AMovedScreenIsNewlyCachedAndGoesWithThePreviewDocument)
{
    ScreenFileRequest source = Screen(1);
    ScreenFileRequest target = Screen(4);
    Ask(WM_CORE_LOAD_SCREEN_OBJECTS, 'S', &source);
    ASSERT_EQ(Ask(WM_CORE_MOVE_SCREEN_OBJECTS, reinterpret_cast<WPARAM>(&source), &target), 1);
    EXPECT_EQ(ScreenObjectCache::Instance().Find(4)->m_UseCount, 1u);
    EXPECT_EQ(m_workspace.GetPreviewDocument()->GetHeldUses(4), 1u);
}

TEST_F(SevaWorkspaceCacheTest, TheScreenRectangleReachesTheCachedObjects)
{
    ScreenFileRequest screen = Screen(5);
    screen.ScreenWidth() = 800;
    screen.ScreenHeight() = 480;
    Ask(WM_CORE_LOAD_SCREEN_OBJECTS, 'S', &screen);
    screen.m_ObjectLists.OutsideCount() = 7; // an earlier check's count
    int32_t output[5] = {9, 9, 9, 9, 9};     // the senders' four words, and one beyond them
    screen.m_Operation = 3;                  // the caller's own code word
    // The count restarts from 0 and the script adds 2, so the second word is 2, not 7 + 2 = 9. The
    // return value 5 is the entities' answer.
    EXPECT_EQ(Ask(WM_CORE_PREVIEW_FRAME_REQUEST, reinterpret_cast<WPARAM>(&screen), output), 5);
    EXPECT_EQ(m_notifiedObjects, 1);
    EXPECT_EQ(m_notifiedCode, 171u) << "the objects are told the check's code, under which figures check too";
    EXPECT_EQ(screen.m_Operation, 3u);
    EXPECT_EQ(m_notifiedSize, (std::vector<int32_t>{800, 480}));
    EXPECT_EQ(std::vector<int32_t>(output, output + 5), (std::vector<int32_t>{0, 2, 800, 480, 9}))
        << "the rectangle and the objects outside it; nothing beyond the four words";
    // The cached objects are lent to the record for the notification only, which saw one object,
    // and are gone from it afterwards.
    EXPECT_EQ(screen.m_Objects.GetItemCount(), 0);
    EXPECT_EQ(Ask(WM_CORE_PREVIEW_FRAME_REQUEST, 0, output), 0);
}

TEST_F(SevaWorkspaceCacheTest, WithoutAPreviewDocumentTheRequestsAnswerZero)
{
    m_workspace.DeletePreviewDocument();
    ScreenFileRequest screen = Screen(3);
    EXPECT_EQ(Ask(WM_CORE_LOAD_SCREEN_OBJECTS, 'S', &screen), 0);
    EXPECT_EQ(Ask(WM_CORE_DELETE_SCREEN_OBJECTS, 0, &screen), 0);
    // The load is turned down before the serializer is asked for anything.
    EXPECT_EQ(m_serializer.Count(WM_SER_LOAD_SCREEN), 0);
}
} // namespace
