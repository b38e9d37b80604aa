// The shared screen-object cache through the screen documents: loads through the serializer slots,
// use counts shared by documents and the preview document, deletion on the last release, and the
// object edit with its undo bracket and the "UpdateDataEvent" signal.
#include <gtest/gtest.h>

#include <memory>

#include "Screens/CPreviewScreenDoc.h"
#include "Screens/CScreenDocBase.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Screens/ScreenObjectCache.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "WorkspaceFixture.h"

namespace
{
// The scripted serializer answers 0 for this key and adds no objects, which stands for a failed
// load.
constexpr uint32_t kFailingKey = 99;

// Only the key is set. LoadScreen needs a named record because it changes it: the loaded objects
// pass through m_Objects.
ScreenFileRequest ScreenRecord(uint32_t key)
{
    ScreenFileRequest record;
    record.m_OwnerKey = key;
    return record;
}

class ScreenObjectCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        // The cache is shared by the whole process, so a list left over from elsewhere would upset
        // the use counts and load counts checked here.
        ASSERT_EQ(ScreenObjectCache::Instance().GetCount(), 0);
        // The serializer fills two objects per screen: key * 10 + 1 and + 2, in layer 0.
        m_serializer.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_SER_LOAD_SCREEN)
                    return 0;
                auto* record = reinterpret_cast<ScreenFileRequest*>(lParam);
                if (record->m_OwnerKey == kFailingKey)
                    return 0;
                // Key 7 gives the objects 71 and 72.
                for (uint32_t i = 1; i <= 2; ++i)
                    record->m_Objects.InsertAt(new CObjectGroupItem(record->m_OwnerKey * 10 + i, 0, ""), 0,
                                               -1);
                return 1;
            });
        m_entities.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // This message passes the object list itself in lParam, while the release, draw
                // and edit messages pass a ScreenObjectRecord that contains one. The count is
                // taken at once, as the list is about to go.
                if (message == WM_SE_DELETE_OBJECTS)
                    m_deletedCounts.push_back(reinterpret_cast<CObjectGroupList*>(lParam)->GetItemCount());
                return 1;
            });
        m_host.Register(SLOT_CURRENT_SERIALIZER, m_serializer);
        m_host.Register(SLOT_SCREEN_ENTITIES, m_entities);
    }
    // Runs after the test body's local documents are destroyed, so it also checks that their
    // destructors gave back their uses.
    void TearDown() override { EXPECT_EQ(ScreenObjectCache::Instance().GetCount(), 0); }

    // Answers 0 for a screen that is not cached, so a missing list and a list without uses look
    // alike; tests that care ask IsCached as well.
    static uint32_t UseCount(uint32_t key)
    {
        CObjectGroupList* list = ScreenObjectCache::Instance().Find(key);
        return list == nullptr ? 0 : list->m_UseCount;
    }

    WorkspaceHost m_host;
    RecordingWindow m_serializer;
    RecordingWindow m_entities;
    std::vector<int> m_deletedCounts;
};

TEST_F(ScreenObjectCacheTest, TwoDocumentsShareOneListUntilTheLastReleases)
{
    // Held by pointer so that each document can be ended at a chosen point.
    auto first = std::make_unique<CScreenDocBase>();
    auto second = std::make_unique<CScreenDocBase>();
    ScreenFileRequest record = ScreenRecord(7);
    // With FALSE the document takes the cached list as its own object list. With TRUE it keeps its
    // own, as the kept-list test shows.
    ASSERT_EQ(first->LoadScreen('S', record, FALSE), 1);
    EXPECT_EQ(record.m_Objects.GetItemCount(), 0) << "the objects move into the cached list";
    // The record was emptied by the first load, which does not matter: the key is already cached,
    // so this call only adds a use.
    ASSERT_EQ(second->LoadScreen('S', record, FALSE), 1);

    EXPECT_EQ(m_serializer.Count(WM_SER_LOAD_SCREEN), 1) << "a cached screen is not loaded again";
    CObjectGroupList* cached = ScreenObjectCache::Instance().Find(7);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(first->GetObjectList(), cached);
    EXPECT_EQ(second->GetObjectList(), cached);
    EXPECT_EQ(first->GetScreenKey(), 7u);
    EXPECT_EQ(cached->GetItemCount(), 2);
    EXPECT_EQ(UseCount(7), 2u);

    // The destructor gives back one use, 2 to 1, and the list stays because the second document
    // still points at it.
    first.reset();
    EXPECT_EQ(UseCount(7), 1u);
    EXPECT_EQ(cached->GetItemCount(), 2) << "the other document still shows the objects";
    EXPECT_TRUE(m_deletedCounts.empty());

    // The count falls from 1 to 0: the entry leaves the cache and one delete message carries both
    // objects.
    second.reset();
    EXPECT_FALSE(ScreenObjectCache::Instance().IsCached(7));
    EXPECT_EQ(m_deletedCounts, std::vector<int>{2}) << "the last user deletes the objects once";
}

TEST_F(ScreenObjectCacheTest, TheLetterChoosesTheSerializer)
{
    struct Case
    {
        char letter;
        int slot;
    } cases[] = {{'.', SLOT_CURRENT_OWNER}, {'V', SLOT_SERIALIZER}, {'S', SLOT_CURRENT_SERIALIZER}};
    for (const Case& c : cases)
    {
        // Answering 0 makes the load fail, so key 3 is never cached. Otherwise the next letter
        // would find it there and ask no serializer.
        RecordingWindow target([](UINT, WPARAM, LPARAM) -> LRESULT { return 0; });
        m_host.Register(c.slot, target);
        CScreenDocBase document;
        ScreenFileRequest record = ScreenRecord(3);
        EXPECT_EQ(document.LoadScreen(c.letter, record, TRUE), 0) << c.letter;
        EXPECT_EQ(target.Count(WM_SER_LOAD_SCREEN), 1) << c.letter;
        // In the 'S' case the local window took over this slot, so the fixture's window goes back
        // in before the local one is destroyed.
        m_host.Register(SLOT_CURRENT_SERIALIZER, m_serializer);
    }
}

TEST_F(ScreenObjectCacheTest, AFailedLoadLeavesTheCacheAndTheDocumentAlone)
{
    CScreenDocBase document;
    // Remembered to show that a failed load does not swap the document's list, even though FALSE
    // asks for the cached one.
    CObjectGroupList* own = document.GetObjectList();
    ScreenFileRequest record = ScreenRecord(kFailingKey);
    EXPECT_EQ(document.LoadScreen('S', record, FALSE), 0);
    EXPECT_EQ(ScreenObjectCache::Instance().GetCount(), 0);
    EXPECT_EQ(document.GetObjectList(), own);
}

TEST_F(ScreenObjectCacheTest, RequestsForAScreenThatIsNotCachedAnswerZero)
{
    CScreenDocBase document;
    CObjectGroupList list;
    ScreenObjectRecord request;
    request.m_OwnerKey = 5;
    EXPECT_EQ(document.ReleaseScreen(5), 0);
    EXPECT_EQ(CScreenDocBase::CopyCachedList(5, list), 0);
    EXPECT_EQ(document.SaveScreen(request), 0);
    EXPECT_EQ(document.RegisterAddresses(request), 0);
    // The missing key is noticed first, so the serializer is not asked to save an empty list.
    EXPECT_EQ(m_serializer.Count(WM_SER_SAVE_SCREEN), 0);
}

TEST_F(ScreenObjectCacheTest, ANewScreenKeyIsRegisteredOnce)
{
    CScreenDocBase first;
    CScreenDocBase second;
    EXPECT_EQ(first.RegisterOwnList(ScreenRecord(4)), 1);
    // Registering does not share: a key already cached is refused, the count stays at 1 and the
    // second document keeps its own list. Only LoadScreen adds a use to an existing entry.
    EXPECT_EQ(second.RegisterOwnList(ScreenRecord(4)), 0);
    EXPECT_EQ(ScreenObjectCache::Instance().Find(4), first.GetObjectList());
    EXPECT_EQ(UseCount(4), 1u);
    EXPECT_NE(second.GetObjectList(), first.GetObjectList());
}

TEST_F(ScreenObjectCacheTest, AKeptListAddsTheDocumentsOwnObjectsToTheLoadedOnes)
{
    CScreenDocBase document;
    // Placed in layer 1, while the serializer fills layer 0, so that a lost layer would show.
    document.GetObjectList()->InsertAt(new CObjectGroupItem(500, 0, ""), 1, -1);
    ScreenFileRequest record = ScreenRecord(6);
    ASSERT_EQ(document.LoadScreen('S', record, TRUE), 1);
    CObjectGroupList* cached = ScreenObjectCache::Instance().Find(6);
    ASSERT_NE(cached, nullptr);
    EXPECT_NE(cached, document.GetObjectList());
    CObjectGroupItem item;
    // The cached list reads 61, 62 in layer 0 and 500 in layer 1, which puts the document's object
    // at position 2.
    ASSERT_EQ(cached->GetItemCount(), 3);
    ASSERT_TRUE(cached->GetAt(2, item));
    EXPECT_EQ(item.GetReference(), 500u);
    EXPECT_EQ(cached->GetSectionSize(1), 1) << "the document's object keeps its layer";
    // The cached list is not the document's own here, so its use is given back by key before
    // TearDown expects an empty cache.
    EXPECT_EQ(document.ReleaseScreen(6), 1);
}

// The preview document used to delete every cached list when it closed, leaving open documents
// with freed lists; it now gives back only the uses its own requests took.
TEST_F(ScreenObjectCacheTest, ThePreviewDocumentReleasesOnlyItsOwnUses)
{
    auto open = std::make_unique<CScreenDocBase>();
    auto preview = std::make_unique<CPreviewScreenDoc>();
    ScreenFileRequest shown = ScreenRecord(7);
    ScreenFileRequest printed = ScreenRecord(8);
    ASSERT_EQ(open->LoadScreen('S', shown, FALSE), 1);
    ASSERT_EQ(preview->LoadScreen('S', shown, TRUE), 1);
    ASSERT_EQ(preview->LoadScreen('S', printed, TRUE), 1);
    // Loading the same screen again takes a second use: key 8 stands at 2 and the release below
    // brings it to 1.
    ASSERT_EQ(preview->LoadScreen('S', printed, TRUE), 1);
    ASSERT_EQ(preview->ReleaseScreen(8), 1);
    EXPECT_EQ(UseCount(7), 2u);
    EXPECT_EQ(preview->GetHeldUses(8), 1u);

    // The preview holds one use of each key. Key 7 falls from 2 to 1 and stays for the open
    // document; key 8 falls from 1 to 0, so its two objects are deleted.
    preview.reset();
    ASSERT_TRUE(ScreenObjectCache::Instance().IsCached(7));
    EXPECT_EQ(UseCount(7), 1u);
    EXPECT_EQ(open->GetObjectList(), ScreenObjectCache::Instance().Find(7));
    EXPECT_EQ(open->GetObjectList()->GetItemCount(), 2);
    EXPECT_FALSE(ScreenObjectCache::Instance().IsCached(8));
    EXPECT_EQ(m_deletedCounts, std::vector<int>{2});

    open.reset();
    EXPECT_EQ(m_deletedCounts, (std::vector<int>{2, 2}));
}

TEST_F(ScreenObjectCacheTest, SavingUnderANewPathTakesTheSerializersListBack)
{
    // The saved list replaces the cached one only when both names are given and differ by more
    // than letter case: "A.prj" and "a.PRJ" count as the same path, and an empty second name
    // counts as no new path.
    struct Case
    {
        const char* first;
        const char* second;
        bool takesBack;
    } cases[] = {{"A.prj", "B.prj", true}, {"A.prj", "a.PRJ", false}, {"A.prj", "", false}};
    for (const Case& c : cases)
    {
        RecordingWindow manager(
            [&c](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PM_GET_PROTOCOL_NAMES)
                    return 0;
                // Both parameters are places to write to: the first name goes through WPARAM, the
                // second through LPARAM.
                TextAt(wParam) = c.first;
                TextAt(static_cast<WPARAM>(lParam)) = c.second;
                return 1;
            });
        m_host.Register(SLOT_PROJECT_MANAGER, manager);
        m_serializer.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // The load succeeds without adding objects, so the cached list starts empty. The
                // save then adds object 77, and a count of 1 or 0 afterwards tells whether the
                // serializer's list was taken back.
                if (message == WM_SER_LOAD_SCREEN)
                    return 1;
                auto* record = reinterpret_cast<ScreenObjectRecord*>(lParam);
                record->m_Objects.InsertAt(new CObjectGroupItem(77, 0, ""), 0, -1);
                return 1;
            });
        // Lives inside the loop, so its destructor frees key 2 and the next case loads afresh.
        CScreenDocBase document;
        ScreenFileRequest record = ScreenRecord(2);
        ASSERT_EQ(document.LoadScreen('S', record, FALSE), 1);
        ScreenObjectRecord request;
        request.m_OwnerKey = 2;
        EXPECT_EQ(document.SaveScreen(request), 1);
        // The request comes back empty in all three cases, whether or not the cached list took the
        // objects.
        EXPECT_EQ(request.m_Objects.GetItemCount(), 0);
        EXPECT_EQ(document.GetObjectList()->GetItemCount(), c.takesBack ? 1 : 0) << c.second;
    }
}

TEST_F(ScreenObjectCacheTest, RegisteringAddressesSuspendsTheGridOnlyForAScreenWithOtherUsers)
{
    // A single user causes no toggle even when snap is on. With two users and snap on, the grid is
    // toggled twice and so ends as it began; with snap off it is left alone, since a toggle would
    // turn it on.
    struct Case
    {
        int users;
        int suspended;
        int toggles;
    } cases[] = {{1, 1, 0}, {2, 1, 2}, {2, 0, 0}};
    for (const Case& c : cases)
    {
        RecordingWindow grid(
            [&c](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_GRID_IS_SNAP_ON)
                    *reinterpret_cast<int*>(lParam) = c.suspended;
                return 1;
            });
        m_host.Register(SLOT_GRID_FRAME, grid);
        // Stays -1 when no registration arrives; -2 marks one that came with the wrong key.
        int registeredItems = -1;
        m_entities.SetScript(
            [&registeredItems](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_SE_REGISTER_ADDRESSES)
                    return 1;
                auto* request = reinterpret_cast<ScreenObjectRecord*>(lParam);
                registeredItems = request->m_OwnerKey == 7 ? request->m_Objects.GetItemCount() : -2;
                // An unusual answer, so the check below shows that RegisterAddresses passes on the
                // library's result rather than a fixed 1.
                return 5;
            });
        std::vector<std::unique_ptr<CScreenDocBase>> documents;
        for (int i = 0; i < c.users; ++i)
        {
            // Every document loads the same key, so the number of documents is the use count of
            // screen 7.
            documents.push_back(std::make_unique<CScreenDocBase>());
            ScreenFileRequest record = ScreenRecord(7);
            ASSERT_EQ(documents.back()->LoadScreen('S', record, FALSE), 1);
        }
        ScreenObjectRecord request;
        request.m_OwnerKey = 7;
        // Set beforehand so that its clearing by RegisterAddresses can be seen.
        documents[0]->SetModifiedFlag(TRUE);
        EXPECT_EQ(documents[0]->RegisterAddresses(request), 5);
        // The request was sent without objects; the two cached ones are put into it for the
        // message.
        EXPECT_EQ(registeredItems, 2);
        EXPECT_FALSE(documents[0]->IsModified());
        EXPECT_EQ(grid.Count(WM_GRID_TOGGLE_SNAP), c.toggles) << c.users << " " << c.suspended;
        // Whatever the call does with the list meanwhile, it must leave the number of uses as it
        // was.
        EXPECT_EQ(UseCount(7), static_cast<uint32_t>(c.users));
    }
}

TEST_F(ScreenObjectCacheTest, ReleasingAllHandsTheObjectsOverUnlessKept)
{
    for (BOOL keep : {FALSE, TRUE})
    {
        // -1 means that no release message came, which an empty list, counted as 0, would not
        // show.
        int releasedItems = -1;
        m_entities.SetScript(
            [&releasedItems](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_SE_RELEASE_OBJECTS && wParam == SE_RELEASE_MODE)
                    releasedItems = reinterpret_cast<ScreenObjectRecord*>(lParam)->m_Objects.GetItemCount();
                return 1;
            });
        CScreenDocBase document;
        ScreenFileRequest record = ScreenRecord(7);
        ASSERT_EQ(document.LoadScreen('S', record, FALSE), 1);
        // The selection needs an entry, or its emptying would prove nothing.
        document.GetSelection().InsertAt(new CObjectGroupItem(71, 0, ""), 0, -1);
        document.ReleaseAll(keep);
        // With keep the library gets no release message; without it the two loaded objects are
        // handed over. Both ways leave the document's list and selection empty.
        EXPECT_EQ(releasedItems, keep ? -1 : 2);
        EXPECT_EQ(document.GetObjectList()->GetItemCount(), 0);
        EXPECT_EQ(document.GetSelection().GetItemCount(), 0);
    }
}

TEST_F(ScreenObjectCacheTest, ThePreviewDeletesObjectsOfAScreenItLoadsForTheRequestOnly)
{
    // Declared ahead of the documents because the script refers to it, and the open document's
    // destructor still sends a delete message at the end of the test.
    std::vector<int> releasedCounts;
    m_entities.SetScript(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_SE_RELEASE_OBJECTS)
                releasedCounts.push_back(
                    reinterpret_cast<ScreenObjectRecord*>(lParam)->m_Objects.GetItemCount());
            if (message == WM_SE_DELETE_OBJECTS)
                m_deletedCounts.push_back(reinterpret_cast<CObjectGroupList*>(lParam)->GetItemCount());
            // Answered to every message, so the 3 returned by DeleteScreenObjects is seen to be
            // the library's own answer.
            return 3;
        });
    CPreviewScreenDoc preview;
    ScreenFileRequest closed = ScreenRecord(8);
    // Screen 8 is not cached, so it is loaded, its two objects go out in the release message, and
    // the use taken for the request is given back. That was the only use, so the list is deleted
    // as well.
    EXPECT_EQ(preview.DeleteScreenObjects(closed), 3);
    EXPECT_FALSE(ScreenObjectCache::Instance().IsCached(8)) << "loaded for the request, released after it";
    EXPECT_EQ(m_deletedCounts, std::vector<int>{2});

    CScreenDocBase open;
    ScreenFileRequest shown = ScreenRecord(7);
    ASSERT_EQ(open.LoadScreen('S', shown, FALSE), 1);
    EXPECT_EQ(preview.DeleteScreenObjects(shown), 3);
    // The open document's use is left standing: the request worked on the cached list and returned
    // whatever use it took.
    EXPECT_EQ(UseCount(7), 1u);
    // One load for screen 8 and one by the open document; the preview's request for screen 7 read
    // from the cache.
    EXPECT_EQ(m_serializer.Count(WM_SER_LOAD_SCREEN), 2);
    EXPECT_EQ(releasedCounts, (std::vector<int>{2, 2}));

    ScreenFileRequest failing = ScreenRecord(kFailingKey);
    EXPECT_EQ(preview.DeleteScreenObjects(failing), 0);
    // A failed load ends the request before any release message, so the two earlier counts remain
    // the only ones.
    EXPECT_EQ(releasedCounts.size(), 2u);
}

TEST_F(ScreenObjectCacheTest, ThePreviewDrawsOnlyCachedScreens)
{
    // These starting values show whether the draw message arrived at all.
    WPARAM drawnOn = 0;
    int drawnItems = -1;
    m_entities.SetScript(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_SE_DRAW_OBJECTS)
                return 1;
            drawnOn = wParam;
            drawnItems = reinterpret_cast<ScreenObjectRecord*>(lParam)->m_Objects.GetItemCount();
            return 4;
        });
    CPreviewScreenDoc preview;
    ScreenObjectRecord request;
    request.m_OwnerKey = 7;
    // Nothing is loaded on demand here, unlike DeleteScreenObjects: an uncached key answers 0 and
    // no draw message is sent.
    EXPECT_EQ(preview.RenderScreenObjects(0x1234, request), 0);
    EXPECT_EQ(drawnItems, -1);

    ScreenFileRequest record = ScreenRecord(7);
    ASSERT_EQ(preview.LoadScreen('S', record, TRUE), 1);
    EXPECT_EQ(preview.RenderScreenObjects(0x1234, request), 4);
    // The first argument only travels through as WPARAM, so any number will do in place of a
    // device context.
    EXPECT_EQ(drawnOn, 0x1234u);
    EXPECT_EQ(drawnItems, 2);
    // The objects are in the request only while the message is handled. Afterwards the request is
    // empty again and the cached list still holds both.
    EXPECT_EQ(request.m_Objects.GetItemCount(), 0);
    EXPECT_EQ(ScreenObjectCache::Instance().Find(7)->GetItemCount(), 2);
}

TEST_F(ScreenObjectCacheTest, ListForwardersKeepEachObjectInItsLayer)
{
    CScreenDocBase document;
    EXPECT_TRUE(document.InsertObjectCopy(CObjectGroupItem(1, 0, ""), 1));
    // Layers count from 0, so 2 is the first invalid one.
    EXPECT_FALSE(document.InsertObjectCopy(CObjectGroupItem(2, 0, ""), 2)) << "the lists have two layers";
    CObjectGroupList other;
    // A new list needs the two-layer layout before an object can go into layer 1.
    other.SetLayout(CScreenDocBase::ListLayout());
    other.InsertAt(new CObjectGroupItem(3, 0, ""), 0, -1);
    other.InsertAt(new CObjectGroupItem(4, 0, ""), 1, -1);
    document.AppendObjects(other);

    // Given no layout here; CopyObjectsTo brings the layers along with the objects.
    CObjectGroupList copy;
    document.CopyObjectsTo(copy);
    // The appended objects go to the end of their own layers, giving 3 in layer 0 and 1, 4 in
    // layer 1. Positions 0 and 2 are therefore 3 and 4.
    ASSERT_EQ(copy.GetItemCount(), 3);
    EXPECT_EQ(copy.GetSectionSize(0), 1);
    EXPECT_EQ(copy.GetSectionSize(1), 2);
    CObjectGroupItem item;
    ASSERT_TRUE(copy.GetAt(0, item));
    EXPECT_EQ(item.GetReference(), 3u);
    ASSERT_TRUE(copy.GetAt(2, item));
    EXPECT_EQ(item.GetReference(), 4u);
}

// An edit of the object at a position, with the active view reached through the hub, the main
// window and its child frame.
class ScreenObjectEditTest : public ScreenObjectCacheTest
{
protected:
    void SetUp() override
    {
        ScreenObjectCacheTest::SetUp();
        m_host.SetHubExtra(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_HUB_GET_MAIN_WINDOW)
                    return 0;
                *reinterpret_cast<HWND*>(lParam) = m_main.Handle();
                return 1;
            });
        // This window and the child answer any message as a request for a window, so whatever is
        // sent to them must carry a pointer to an HWND in lParam.
        m_main.SetScript(
            [this](UINT, WPARAM, LPARAM lParam) -> LRESULT
            {
                *reinterpret_cast<HWND*>(lParam) = m_child.Handle();
                return 1;
            });
        m_child.SetScript(
            [this](UINT, WPARAM, LPARAM lParam) -> LRESULT
            {
                *reinterpret_cast<HWND*>(lParam) = m_view.Handle();
                return 1;
            });
        m_view.SetScript(
            [this](UINT, WPARAM wParam, LPARAM) -> LRESULT
            {
                // WPARAM is 0 when the view is told that an edit starts and 1 when it ends, so a
                // complete edit leaves the pair 0, 1.
                m_viewBrackets.push_back(static_cast<int>(wParam));
                return 1;
            });
        m_undo.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_UNDO_PUSH)
                    m_pushedKeys.push_back(reinterpret_cast<ScreenObjectRecord*>(lParam)->m_OwnerKey);
                if (message == WM_UNDO_DROP_NEWEST)
                {
                    EXPECT_EQ(wParam, 9u);
                }
                return 1;
            });
        m_host.Register(SLOT_UNDO_REDO, m_undo);
        ASSERT_EQ(m_document.RegisterOwnList(ScreenRecord(9)), 1);
        CObjectGroupList* list = m_document.GetObjectList();
        // Resulting positions: 0 is a free object, 1 and 3 are the markers, 2 is the object
        // between them, and 4 is past the end.
        list->InsertAt(new CObjectGroupItem(41, 0, ""), 0, -1);
        list->InsertAt(new CObjectGroupItem(100, 1, ""), 0, -1); // group begin marker
        list->InsertAt(new CObjectGroupItem(42, 0, ""), 0, -1);
        list->InsertAt(new CObjectGroupItem(99, 1, ""), 0, -1); // group end marker
        // A named event is shared by name, so a signal that the document sends under this name
        // arrives at this handle. It is a manual-reset event and stays signalled until ResetEvent.
        m_event = CreateEventA(nullptr, TRUE, FALSE, "UpdateDataEvent");
    }
    void TearDown() override
    {
        CloseHandle(m_event);
        // The document is a member and outlives TearDown, so its use must be returned before the
        // base class checks that the cache is empty.
        m_document.ReleaseScreen(9);
        ScreenObjectCacheTest::TearDown();
    }

    // The screen-object library applies the edit with editAnswer and shows the object's texts
    // before and after it.
    void ScriptEntities(LRESULT editAnswer, const char* firstAfter, const char* secondAfter)
    {
        // The copies in the capture are of the pointers, not the texts, so callers have to pass
        // strings that outlive the script, such as literals.
        m_entities.SetScript(
            [=](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_SE_EDIT_SELECTION)
                {
                    // From here on queries show the new texts, so the same message serves for the
                    // look before the edit and the one after it. This happens for a declined edit
                    // too.
                    m_edited = true;
                    m_editedCount = reinterpret_cast<ScreenObjectRecord*>(lParam)->m_Objects.GetItemCount();
                    return editAnswer;
                }
                if (message == WM_SE_QUERY_OBJECT)
                {
                    auto* texts = reinterpret_cast<ObjectTextRecord*>(lParam);
                    texts->m_Name = m_edited ? firstAfter : "Lamp";
                    texts->m_AddressText = m_edited ? secondAfter : "X0001";
                }
                return 1;
            });
    }
    // A timeout of 0 only looks at the event and does not wait. The look does not reset it.
    bool EventSignalled() const { return WaitForSingleObject(m_event, 0) == WAIT_OBJECT_0; }

    RecordingWindow m_main;
    RecordingWindow m_child;
    RecordingWindow m_view;
    RecordingWindow m_undo;
    CScreenDocBase m_document;
    HANDLE m_event = nullptr;
    std::vector<int> m_viewBrackets;
    std::vector<uint32_t> m_pushedKeys;
    bool m_edited = false;
    int m_editedCount = 0;
};

TEST_F(ScreenObjectEditTest, AnAppliedEditSignalsUpdateDataOnlyWhenTheFirstTextAloneChanged)
{
    // From "Lamp" and "X0001", a new first text alone signals. When the second text changes as
    // well, or nothing changes, the event stays quiet.
    struct Case
    {
        const char* first;
        const char* second;
        bool signalled;
    } cases[] = {{"Lamp 2", "X0001", true}, {"Lamp 2", "X0002", false}, {"Lamp", "X0001", false}};
    for (const Case& c : cases)
    {
        // Without these three resets the previous case would show through: the event would stay
        // signalled, the first query would already return the new texts, and the brackets would
        // pile up.
        ResetEvent(m_event);
        m_edited = false;
        m_viewBrackets.clear();
        ScriptEntities(1, c.first, c.second);
        EXPECT_EQ(m_document.EditObject(0), 1);
        EXPECT_EQ(EventSignalled(), c.signalled) << c.first << " " << c.second;
        EXPECT_EQ(m_editedCount, 1);
        EXPECT_EQ(m_viewBrackets, (std::vector<int>{0, 1}));
    }
    EXPECT_EQ(m_pushedKeys, (std::vector<uint32_t>{9, 9, 9}));
    // An applied edit keeps its undo entry, even in the last case where both texts stay the same.
    EXPECT_EQ(m_undo.Count(WM_UNDO_DROP_NEWEST), 0);
}

TEST_F(ScreenObjectEditTest, ADeclinedEditDropsItsUndoEntry)
{
    ScriptEntities(0, "Lamp 2", "X0001");
    // Position 2 lies inside the group: a member can be edited on its own, only the markers
    // cannot.
    EXPECT_EQ(m_document.EditObject(2), 0);
    EXPECT_EQ(m_undo.Count(WM_UNDO_PUSH), 1);
    EXPECT_EQ(m_undo.Count(WM_UNDO_DROP_NEWEST), 1);
    // The scripted texts do differ after the edit, so it is the answer 0 that holds the signal
    // back.
    EXPECT_FALSE(EventSignalled());
}

TEST_F(ScreenObjectEditTest, AGroupMarkerIsNotEditedButTheViewIsStillClosed)
{
    ScriptEntities(1, "Lamp 2", "X0001");
    for (int marker : {1, 3})
        EXPECT_EQ(m_document.EditObject(marker), 0);
    EXPECT_EQ(m_document.EditObject(4), 0) << "past the end";
    EXPECT_FALSE(m_edited);
    EXPECT_EQ(m_undo.Count(WM_UNDO_PUSH), 0);
    // Three refused calls leave three complete pairs: the view is opened before the position is
    // checked, so the closing call must also be made on the refusing paths.
    EXPECT_EQ(m_viewBrackets, (std::vector<int>{0, 1, 0, 1, 0, 1}));
}
} // namespace
