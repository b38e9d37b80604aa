// The undo/redo manager as the core reaches it: each series' library loaded from the installation
// folder, driven through SLOT_UNDO_REDO, with recording windows for the screen-object service (a small
// object store: a type code and an x position per reference), the core, the string resources and the
// representation manager.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Designs/CPartLayout.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace UndoRedoManagerTests
{
// The two type codes other than kLine pick special paths in the manager: 505 gets a record with
// layout state, and 15 has no record kind, so its element in an entry is null.
constexpr uint32_t kKey = 7;
constexpr int32_t kLine = 0;
constexpr int32_t kSelectorSwitch = 505;
constexpr int32_t kGroupMarker = 15;

// Inserting with -1 appends, so the list keeps the order of the arguments. Several tests depend on
// that order when they compare lists or split them into halves.
CObjectGroupList ListOf(std::initializer_list<uint32_t> references)
{
    CObjectGroupList list;
    for (uint32_t reference : references)
        list.InsertAt(new CObjectGroupItem(reference, 0, ""), 0, -1);
    return list;
}

// Flattens a list into plain numbers, so that the order and the content can be compared with a
// single ==.
std::vector<uint32_t> ReferencesOf(const CObjectGroupList& list)
{
    std::vector<uint32_t> references;
    for (int index = 0; index < list.GetItemCount(); ++index)
    {
        CObjectGroupItem item;
        list.GetAt(index, item);
        references.push_back(item.GetReference());
    }
    return references;
}

struct StoredObject
{
    int32_t typeCode;
    int32_t x;
};

class UndoRedoManagerTest : public ::testing::Test
{
protected:
    // The scripts and slots are ready before the library is loaded, because Load at once sends a
    // message to the manager, which may in turn call these services.
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_screenEntities.SetScript([this](UINT m, WPARAM w, LPARAM l)
                                   { return AnswerScreenEntities(m, w, l); });
        m_core.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerCore(m, w, l); });
        m_strings.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Each text is its own number in angle brackets, so a caption shows which strings
                // it was built from: 226 followed by 235 reads "<226><235>".
                if (message == WM_STR_GET_MESSAGE_TEXT)
                    reinterpret_cast<CString*>(lParam)->Format("<%u>", static_cast<unsigned>(wParam));
                return 1;
            });
        m_representation.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM) -> LRESULT
            {
                // The layout travels in wParam. Reading copies m_layoutWord into it and writing
                // copies it back, so that one word plays the layout of whichever object is asked
                // about. The pointer is used only for these two messages.
                auto* layout = reinterpret_cast<CPartLayout*>(wParam);
                if (message == WM_REP_GET_PART_LAYOUT)
                    layout->DesignNumber = m_layoutWord;
                else if (message == WM_REP_SET_PART_LAYOUT)
                    m_layoutWord = layout->DesignNumber;
                return 1;
            });
        Attach(SLOT_SCREEN_ENTITIES, m_screenEntities);
        Attach(SLOT_CORE, m_core);
        Attach(SLOT_STRING_RESOURCES, m_strings);
        Attach(SLOT_REPRESENTATION, m_representation);
        Load("Seva\\SevaUndoRedoManager.dll");
    }
    // The installed build of the file in slot 20 in place of the one held, with the test's stack.
    void Load(const char* file)
    {
        // The old library is freed first, since both would use the same slot. Its stack goes with
        // it, which is why creating one under the same key answers 1 again; a second stack for a
        // key in the same library would answer 0.
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
        m_library = AfxLoadLibrary(InstalledFile(file).c_str());
        ASSERT_NE(m_library, nullptr) << file;
        ASSERT_EQ(Ask(WM_UNDO_CREATE_STACK, 0, kKey), 1) << file;
    }
    void TearDown() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }

    void Attach(int slot, RecordingWindow& window) { m_process.Table().RegisterSlot(slot, window.Handle()); }
    LRESULT Ask(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return SendToSlot(SLOT_UNDO_REDO, message, wParam, lParam);
    }
    // Lets callers pass the address of a list, count, caption or record directly. A null argument
    // has to be written LPARAM(0) to reach the other overload, because no T can be deduced from
    // nullptr.
    template <class T> LRESULT Ask(UINT message, WPARAM wParam, T* lParam)
    {
        return Ask(message, wParam, reinterpret_cast<LPARAM>(lParam));
    }

    // Adds an object or overwrites it, so tests also use it to play an edit made after a push. The
    // type code is overwritten too: leaving it out turns an object of another kind into a line.
    void Store(uint32_t reference, int32_t x, int32_t typeCode = kLine)
    {
        m_objects[reference] = {typeCode, x};
    }
    // The map's [] adds a missing reference with zeros, so an x of 0 does not prove that the
    // object was ever stored.
    int32_t XOf(uint32_t reference) { return m_objects[reference].x; }

    LRESULT Push(UINT code, const CObjectGroupList& objects, uint32_t key = kKey)
    {
        ScreenObjectRecord record;
        record.m_Objects = objects;
        record.m_OwnerKey = key;
        return Ask(WM_UNDO_PUSH, code, &record);
    }
    // Starts at -1, so a count the manager never wrote cannot be mistaken for an empty side.
    int32_t Count(UINT message)
    {
        int32_t count = -1;
        Ask(message, kKey, &count);
        return count;
    }
    // These messages answer 0 even when they deliver a caption, so the answer says nothing about
    // success and only the text can be checked.
    CString Caption(UINT message)
    {
        CString caption;
        EXPECT_EQ(Ask(message, kKey, &caption), 0);
        return caption;
    }

    // Plays the screen-object service on m_objects. A push first asks for the type codes, then for
    // the records to be filled; undo and redo write records back or move objects off and onto the
    // screen. Messages without a case answer 0.
    LRESULT AnswerScreenEntities(UINT message, WPARAM, LPARAM lParam)
    {
        switch (message)
        {
        case WM_SE_GET_TYPE_CODES:
        {
            auto& request = *reinterpret_cast<SelectionListRecord*>(lParam);
            for (int index = 0; index < request.m_Objects.GetItemCount(); ++index)
            {
                uint32_t reference = request.m_Objects.GetObjectReference(index);
                auto found = m_objects.find(reference);
                // A reference that was never stored gets -1, a code for which the manager has no
                // record kind. The values are filled in even when m_typeCodesAnswer is 0, so such
                // a test checks that the manager heeds the answer.
                request.m_Values[index] =
                    found == m_objects.end() ? static_cast<DWORD>(-1) : found->second.typeCode;
            }
            return m_typeCodesAnswer;
        }
        case WM_SE_GET_RECORD_OF_ITEM:
        {
            auto& request = *reinterpret_cast<SelectionListRecord*>(lParam);
            // Null elements and records that are not figures fail the cast and are skipped, while
            // the index still pairs each record with its object.
            for (int index = 0; index < request.m_Records.GetSize(); ++index)
                if (auto* record =
                        dynamic_cast<FigureRecord*>(static_cast<DataRecord*>(request.m_Records[index])))
                {
                    uint32_t reference = request.m_Objects.GetObjectReference(index);
                    record->m_TypeCode = m_objects[reference].typeCode;
                    record->m_StartPoint.x = m_objects[reference].x;
                    // The record is given a list of just its own object. WM_SE_SET_RECORD below
                    // relies on that to find which object to write to.
                    record->m_Objects = ListOf({reference});
                }
            return m_recordsAnswer;
        }
        case WM_SE_SET_RECORD:
        {
            auto* record = reinterpret_cast<ScreenObjectRecord*>(lParam);
            auto* figure = dynamic_cast<FigureRecord*>(record);
            // Only a figure record that names exactly one object is written. A record listing
            // several objects, as a screen snapshot can, changes nothing but is still answered
            // with 1.
            if (figure != nullptr && figure->m_Objects.GetItemCount() == 1)
                m_objects[figure->m_Objects.GetObjectReference(0)].x = figure->m_StartPoint.x;
            return 1;
        }
        case WM_SE_RELEASE_OBJECTS:
        case WM_SE_REGISTER_OBJECTS:
        {
            auto* record = reinterpret_cast<ScreenObjectRecord*>(lParam);
            // Both directions go into one log in order of arrival, so a test can check which came
            // first as well as which objects moved.
            m_moved.push_back({message, record->m_OwnerKey, ReferencesOf(record->m_Objects)});
            return 1;
        }
        }
        return 0;
    }

    LRESULT AnswerCore(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_CORE_GET_SCREEN_OBJECTS:
            reinterpret_cast<ScreenObjectRecord*>(lParam)->m_Objects = m_screen;
            return 1;
        case WM_CORE_SET_MENU_TEXT:
            (wParam != 0 ? m_undoMenu : m_redoMenu) =
                static_cast<LPCSTR>(*reinterpret_cast<CString*>(lParam));
            return 1;
        case WM_CORE_SET_ACTIVE_VIEW_STATE:
            m_viewStates.push_back(*reinterpret_cast<int32_t*>(lParam));
            return 1;
        }
        return 0;
    }

    // One release or registration of objects, with the key and references it carried.
    struct Moved
    {
        UINT message;
        uint32_t key;
        std::vector<uint32_t> references;
    };

    // The slot table is declared first and therefore destroyed last, after the windows registered
    // in it.
    SlotTableProcess m_process;
    RecordingWindow m_screenEntities, m_core, m_strings, m_representation;
    HINSTANCE m_library = nullptr;
    std::map<uint32_t, StoredObject> m_objects;
    CObjectGroupList m_screen = ListOf({101, 102, 103});
    // Setting either answer to 0 makes the service refuse that step of a push, the type codes or
    // the records.
    LRESULT m_typeCodesAnswer = 1;
    LRESULT m_recordsAnswer = 1;
    uint32_t m_layoutWord = 0;
    std::vector<Moved> m_moved;
    std::vector<int32_t> m_viewStates;
    std::string m_undoMenu, m_redoMenu;
};

TEST(UndoRedoManagerLibraryTest, EverySeriesBuildRegistersInSlot20AndLeavesItWhenFreed)
{
    for (const char* file : {"Seva\\SevaUndoRedoManager.dll", "Rask\\RaskUndoRedoManager.dll",
                             "Brax\\BraxUndoRedoManager.dll", "Mivo\\MivoUndoRedoManager.dll",
                             "Cimo\\CimoUndoRedoManager.dll"})
    {
        // Each build gets its own slot table, so nothing left by one can make the next one pass.
        SlotTableProcess process;
        ASSERT_TRUE(process.IsReady());
        HINSTANCE library = AfxLoadLibrary(InstalledFile(file).c_str());
        ASSERT_NE(library, nullptr) << file;
        EXPECT_NE(GetSlotWindow(SLOT_UNDO_REDO), nullptr) << file;
        EXPECT_EQ(SendToSlot(SLOT_UNDO_REDO, WM_UNDO_CREATE_STACK, 0, 3), 1) << file;
        // A stack the core never deleted goes with the library.
        AfxFreeLibrary(library);
        EXPECT_EQ(GetSlotWindow(SLOT_UNDO_REDO), nullptr) << file;
    }
}

TEST_F(UndoRedoManagerTest, KeysWithoutAStackAnswerZeroAndChangeNothing)
{
    EXPECT_EQ(Ask(WM_UNDO_CREATE_STACK, 0, kKey), 0) << "a second stack for a key";
    EXPECT_EQ(Ask(WM_UNDO_DELETE_STACK, 0, 99), 0);
    // The object is stored so that the unknown key is the only reason left for the push to fail.
    Store(101, 10);
    EXPECT_EQ(Push(UNDO_OP_MOVE, ListOf({101}), 99), 0) << "the key comes from the record";
    EXPECT_EQ(Ask(WM_UNDO_PUSH, UNDO_OP_MOVE, LPARAM(0)), 0);
    CObjectGroupList out;
    int32_t count = -1;
    CString caption = "kept";
    for (UINT message :
         {WM_UNDO_UNDO, WM_UNDO_REDO, WM_UNDO_DROP_NEWEST, WM_UNDO_CLOSE_PENDING, WM_UNDO_REFRESH_CAPTIONS})
        EXPECT_EQ(Ask(message, 99, &out), 0) << message;
    EXPECT_EQ(Ask(WM_UNDO_GET_UNDO_COUNT, 99, &count), 0);
    EXPECT_EQ(Ask(WM_UNDO_GET_UNDO_CAPTION, 99, &caption), 0);
    // The untouched -1 and "kept" show that the manager writes no result for an unknown key.
    EXPECT_EQ(count, -1);
    EXPECT_STREQ(caption, "kept");
    EXPECT_EQ(Count(WM_UNDO_GET_UNDO_COUNT), 0);
    // The push under key 99 sent nothing to the service, so the key is checked before any object
    // is asked about.
    EXPECT_TRUE(m_screenEntities.Received().empty());
    EXPECT_EQ(Ask(WM_UNDO_DELETE_STACK, 0, kKey), 1);
    EXPECT_EQ(Ask(WM_UNDO_DELETE_STACK, 0, kKey), 0);
}

TEST_F(UndoRedoManagerTest, CaptionsNameTheNewestOperationWithItsShortcut)
{
    // An empty side shows only the bare word, with no operation and no shortcut.
    EXPECT_STREQ(Caption(WM_UNDO_GET_UNDO_CAPTION), "<226>");
    EXPECT_STREQ(Caption(WM_UNDO_GET_REDO_CAPTION), "<227>");
    Store(101, 10);
    struct Case
    {
        UINT code;
        const char* undoCaption;
    };
    // Different codes can share a name: the three property and rename cases all use string 232.
    // Code 20 has no name of its own and shows string 0, but it is still recorded.
    const Case cases[] = {{UNDO_OP_MOVE, "<226><235>\tCtrl+Z"},
                          {UNDO_OP_PROPERTIES, "<226><232>\tCtrl+Z"},
                          {UNDO_OP_KEYPAD_PROPERTIES, "<226><232>\tCtrl+Z"},
                          {UNDO_OP_RENAME_GROUP, "<226><232>\tCtrl+Z"},
                          {UNDO_OP_EDIT_POINTS, "<226><263>\tCtrl+Z"},
                          {UNDO_OP_REPLACE_OBJECTS, "<226><419>\tCtrl+Z"},
                          {20, "<226><0>\tCtrl+Z"}};
    for (const Case& c : cases)
    {
        ASSERT_EQ(Push(c.code, ListOf({101})), 1) << c.code;
        EXPECT_STREQ(Caption(WM_UNDO_GET_UNDO_CAPTION), c.undoCaption) << c.code;
        EXPECT_EQ(m_undoMenu, c.undoCaption) << "sent to the core after the push of " << c.code;
        EXPECT_EQ(m_redoMenu, "<227>");
    }
    CObjectGroupList out;
    // The newest entry is the one with code 20. It moves to the redo side and takes its caption
    // along, which leaves the replacement, string 419, as the newest on the undo side.
    EXPECT_EQ(Ask(WM_UNDO_UNDO, kKey, &out), UNDO_RECORDS_RESTORED);
    EXPECT_EQ(m_redoMenu, "<227><0>\tCtrl+Y");
    // Cleared so that the text can only reappear if the refresh sends it again.
    m_undoMenu.clear();
    EXPECT_EQ(Ask(WM_UNDO_REFRESH_CAPTIONS, kKey, LPARAM(0)), 1);
    EXPECT_EQ(m_undoMenu, "<226><419>\tCtrl+Z");
}

TEST_F(UndoRedoManagerTest, UndoAndRedoOfAMoveWriteTheRecordsBack)
{
    Store(101, 10);
    Store(102, 20);
    ASSERT_EQ(Push(UNDO_OP_MOVE, ListOf({101, 102})), 1);
    // The entry holds 10 and 20. Undo first keeps the present 50 and 60 for the redo side and then
    // writes the old values back; without that order redo would have nothing different to restore.
    Store(101, 50);
    Store(102, 60);
    CObjectGroupList out;
    EXPECT_EQ(Ask(WM_UNDO_UNDO, kKey, &out), UNDO_RECORDS_RESTORED);
    EXPECT_EQ(XOf(101), 10);
    EXPECT_EQ(XOf(102), 20);
    EXPECT_EQ(ReferencesOf(out), (std::vector<uint32_t>{101, 102}));
    EXPECT_EQ(Count(WM_UNDO_GET_UNDO_COUNT), 0);
    EXPECT_EQ(Count(WM_UNDO_GET_REDO_COUNT), 1);
    EXPECT_EQ(Ask(WM_UNDO_REDO, kKey, &out), UNDO_RECORDS_RESTORED);
    EXPECT_EQ(XOf(101), 50);
    EXPECT_EQ(XOf(102), 60);
    EXPECT_EQ(Ask(WM_UNDO_REDO, kKey, &out), UNDO_NOTHING) << "an empty side";
    // A push after an undo leaves no redo entries.
    EXPECT_EQ(Ask(WM_UNDO_UNDO, kKey, &out), UNDO_RECORDS_RESTORED);
    ASSERT_EQ(Push(UNDO_OP_RESIZE, ListOf({101})), 1);
    EXPECT_EQ(Count(WM_UNDO_GET_REDO_COUNT), 0);
}

// The Rask build keeps the Seva build's depth.
TEST_F(UndoRedoManagerTest, TwentyOnePushesKeepTheNewestTwenty)
{
    for (const char* file : {"Seva\\SevaUndoRedoManager.dll", "Rask\\RaskUndoRedoManager.dll"})
    {
        SCOPED_TRACE(file);
        // The first round reloads the build that SetUp already loaded, so both rounds start with a
        // new, empty stack.
        Load(file);
        Store(101, 0);
        // Each push saves the x just stored, so the entries hold 1 to 21. With room for 20, the
        // entry with 1 is dropped and those with 2 to 21 remain.
        for (int32_t x = 1; x <= 21; ++x)
        {
            Store(101, x);
            ASSERT_EQ(Push(UNDO_OP_MOVE, ListOf({101})), 1);
        }
        EXPECT_EQ(Count(WM_UNDO_GET_UNDO_COUNT), 20);
        CObjectGroupList out;
        // The first undo writes 21, the next 20, and so on down to 2, each adding a redo entry.
        // The loop ends when the undo side is empty.
        while (Ask(WM_UNDO_UNDO, kKey, &out) != UNDO_NOTHING)
            ;
        EXPECT_EQ(XOf(101), 2) << "the first push is gone";
        EXPECT_EQ(Count(WM_UNDO_GET_REDO_COUNT), 20);
    }
}

TEST_F(UndoRedoManagerTest, AdditionsLeaveAndReturnWithoutTakingRecords)
{
    Store(101, 10);
    ASSERT_EQ(Push(UNDO_OP_ADD_OBJECTS, ListOf({101})), 1);
    // Counted after the push, so the comparison at the end covers what undo and redo do.
    int taken = m_screenEntities.Count(WM_SE_GET_RECORD_OF_ITEM);

    // Without a list to hand the objects back in, nothing moves.
    EXPECT_EQ(Ask(WM_UNDO_UNDO, kKey, LPARAM(0)), UNDO_NOTHING);
    EXPECT_EQ(Count(WM_UNDO_GET_UNDO_COUNT), 1);
    EXPECT_EQ(Count(WM_UNDO_GET_REDO_COUNT), 0);
    EXPECT_TRUE(m_moved.empty());

    CObjectGroupList out;
    EXPECT_EQ(Ask(WM_UNDO_UNDO, kKey, &out), UNDO_OBJECTS_LEFT);
    EXPECT_EQ(Ask(WM_UNDO_REDO, kKey, LPARAM(0)), UNDO_NOTHING);
    EXPECT_EQ(Count(WM_UNDO_GET_REDO_COUNT), 1);
    EXPECT_EQ(Ask(WM_UNDO_REDO, kKey, &out), UNDO_OBJECTS_RETURNED);
    EXPECT_EQ(ReferencesOf(out), (std::vector<uint32_t>{101}));
    // Four steps were requested but only two moved anything: the release on undo and the
    // registration on redo. The two calls without a list left no trace in the log.
    ASSERT_EQ(m_moved.size(), 2u);
    EXPECT_EQ(m_moved[0].message, WM_SE_RELEASE_OBJECTS);
    EXPECT_EQ(m_moved[1].message, WM_SE_REGISTER_OBJECTS);
    EXPECT_EQ(m_moved[1].key, kKey);
    EXPECT_EQ(m_moved[1].references, (std::vector<uint32_t>{101}));
    EXPECT_EQ(m_screenEntities.Count(WM_SE_GET_RECORD_OF_ITEM), taken) << "no record was copied";
    EXPECT_EQ(m_screenEntities.Count(WM_SE_SET_RECORD), 0);
}

TEST_F(UndoRedoManagerTest, DeletionsPendUntilTheSnapshotIsTaken)
{
    Store(101, 10);
    ASSERT_EQ(Push(UNDO_OP_DELETE_OBJECTS, ListOf({101})), 1);
    // The screen changes after the push, so the two snapshots differ: the undo entry holds 101,
    // 102 and 103, while the redo entry made by the coming undo holds only 102.
    m_screen = ListOf({102});
    CObjectGroupList out;
    EXPECT_EQ(Ask(WM_UNDO_UNDO, kKey, &out), UNDO_PENDING);
    // A pending undo has already built the opposite entry but keeps its own, so both sides count 1
    // until the close takes the snapshot and removes the entry.
    EXPECT_EQ(Count(WM_UNDO_GET_UNDO_COUNT), 1) << "still counted until closed";
    EXPECT_EQ(Count(WM_UNDO_GET_REDO_COUNT), 1);
    EXPECT_EQ(m_moved.back().message, WM_SE_REGISTER_OBJECTS);

    ScreenObjectRecord snapshot;
    EXPECT_EQ(Ask(WM_UNDO_CLOSE_PENDING, kKey, &snapshot), 1);
    EXPECT_EQ(ReferencesOf(snapshot.m_Objects), (std::vector<uint32_t>{101, 102, 103}))
        << "the screen at the push";
    EXPECT_EQ(Count(WM_UNDO_GET_UNDO_COUNT), 0);
    EXPECT_EQ(Ask(WM_UNDO_CLOSE_PENDING, kKey, &snapshot), 0) << "nothing pending";

    // A redo of the deletion pends too and leaves the caller's list as it was.
    CObjectGroupList mine = ListOf({555});
    EXPECT_EQ(Ask(WM_UNDO_REDO, kKey, &mine), UNDO_PENDING);
    EXPECT_EQ(ReferencesOf(mine), (std::vector<uint32_t>{555}));
    EXPECT_EQ(m_moved.back().message, WM_SE_RELEASE_OBJECTS);
    EXPECT_EQ(Ask(WM_UNDO_CLOSE_PENDING, kKey, &snapshot), 1);
    // This is the screen as it was during the undo, which shows that the opposite entry takes its
    // own snapshot and does not reuse the first.
    EXPECT_EQ(ReferencesOf(snapshot.m_Objects), (std::vector<uint32_t>{102}));
    EXPECT_EQ(Count(WM_UNDO_GET_UNDO_COUNT), 1);
}

// A close with a null record hands nothing to the core, but the wait is over: the next close answers 0
// and the entry stays on its side.
TEST_F(UndoRedoManagerTest, AClosedWaitWithoutARecordEndsThePending)
{
    Store(101, 10);
    ASSERT_EQ(Push(UNDO_OP_DELETE_OBJECTS, ListOf({101})), 1);
    CObjectGroupList out;
    ASSERT_EQ(Ask(WM_UNDO_UNDO, kKey, &out), UNDO_PENDING);
    // The 0 looks the same as the answer when nothing is pending; only the next close, made with a
    // valid record, shows that the wait has ended.
    EXPECT_EQ(Ask(WM_UNDO_CLOSE_PENDING, kKey, LPARAM(0)), 0);
    ScreenObjectRecord snapshot;
    EXPECT_EQ(Ask(WM_UNDO_CLOSE_PENDING, kKey, &snapshot), 0) << "nothing is pending any more";
    EXPECT_EQ(snapshot.m_Objects.GetItemCount(), 0);
    EXPECT_EQ(Count(WM_UNDO_GET_UNDO_COUNT), 1) << "the entry was not removed";
    EXPECT_EQ(Count(WM_UNDO_GET_REDO_COUNT), 1);

    // A grouping's entry hands its records over to the other side: it leaves with the wait rather than
    // share them, and the stack's deletion still finds sound entries.
    ASSERT_EQ(Push(UNDO_OP_GROUP, ListOf({101, 102})), 1);
    ASSERT_EQ(Ask(WM_UNDO_UNDO, kKey, &out), UNDO_PENDING);
    EXPECT_EQ(Ask(WM_UNDO_CLOSE_PENDING, kKey, LPARAM(0)), 0);
    EXPECT_EQ(Ask(WM_UNDO_CLOSE_PENDING, kKey, &snapshot), 0);
    EXPECT_EQ(Count(WM_UNDO_GET_UNDO_COUNT), 1) << "the deletion's entry is left";
    EXPECT_EQ(Count(WM_UNDO_GET_REDO_COUNT), 1) << "the grouping's, now on the redo side";
    EXPECT_EQ(Ask(WM_UNDO_DELETE_STACK, 0, kKey), 1);
}

TEST_F(UndoRedoManagerTest, PushesThatTakeNoRecordsAreNotRecorded)
{
    Store(101, 10);
    ASSERT_EQ(Push(UNDO_OP_MOVE, ListOf({101})), 1);
    CObjectGroupList out;
    // Leaves the undo side empty and one entry on the redo side, to show that a refused push does
    // not clear the redo entries as a successful one would.
    ASSERT_EQ(Ask(WM_UNDO_UNDO, kKey, &out), UNDO_RECORDS_RESTORED);
    EXPECT_EQ(Push(UNDO_OP_MOVE, ListOf({})), 0);
    m_typeCodesAnswer = 0;
    EXPECT_EQ(Push(UNDO_OP_MOVE, ListOf({101})), 0);
    // Restored before the next refusal, so that the type codes succeed and only the filling of the
    // records fails.
    m_typeCodesAnswer = 1;
    m_recordsAnswer = 0;
    EXPECT_EQ(Push(UNDO_OP_PROPERTIES, ListOf({101})), 0) << "records the service could not fill";
    EXPECT_EQ(Count(WM_UNDO_GET_UNDO_COUNT), 0);
    EXPECT_EQ(Count(WM_UNDO_GET_REDO_COUNT), 1) << "the redo side stays";
    // A deletion keeps its snapshot even when the records could not be taken.
    EXPECT_EQ(Push(UNDO_OP_DELETE_OBJECTS, ListOf({101})), 1);
}

TEST_F(UndoRedoManagerTest, UnknownCodesAndGroupMarkersKeepTheirPlaces)
{
    Store(101, 10);
    Store(900, 0, kGroupMarker);
    // Code 42 is accepted and its entry moves between the sides like the others, but undoing it
    // writes no record, so the object stays at 30.
    ASSERT_EQ(Push(42, ListOf({101, 900})), 1);
    Store(101, 30);
    CObjectGroupList out;
    EXPECT_EQ(Ask(WM_UNDO_UNDO, kKey, &out), UNDO_RECORDS_RESTORED);
    EXPECT_EQ(XOf(101), 30) << "an unknown code restores nothing";
    EXPECT_EQ(Count(WM_UNDO_GET_REDO_COUNT), 1);
    ASSERT_EQ(Push(UNDO_OP_ALIGN, ListOf({101, 900})), 1);
    Store(101, 40);
    // Cleared so that the count below covers this undo alone: two objects were pushed, but only
    // 101 has a record to write.
    m_screenEntities.Clear();
    EXPECT_EQ(Ask(WM_UNDO_UNDO, kKey, &out), UNDO_RECORDS_RESTORED);
    EXPECT_EQ(XOf(101), 30);
    EXPECT_EQ(m_screenEntities.Count(WM_SE_SET_RECORD), 1) << "the marker's place holds no record";
}

TEST_F(UndoRedoManagerTest, SelectorSwitchesCarryTheirLayoutThroughTheRepresentationManager)
{
    Store(101, 10, kSelectorSwitch);
    // The push reads this 7 into the record's layout member. The 99 set afterwards is the state
    // that redo must bring back.
    m_layoutWord = 7;
    ASSERT_EQ(Push(UNDO_OP_PROPERTIES, ListOf({101})), 1);
    m_layoutWord = 99;
    // Cleared so that the order checked below comes from the undo and not from the push, which
    // reads the layout as well.
    m_representation.Clear();
    m_screenEntities.Clear();
    CObjectGroupList out;
    EXPECT_EQ(Ask(WM_UNDO_UNDO, kKey, &out), UNDO_RECORDS_RESTORED);
    EXPECT_EQ(m_layoutWord, 7u);
    // The opposite entry took the layout as it was (99), then the entry's own went back after its record.
    EXPECT_TRUE(ReceivedInOrder(m_representation, {WM_REP_GET_PART_LAYOUT, WM_REP_SET_PART_LAYOUT}));
    EXPECT_EQ(Ask(WM_UNDO_REDO, kKey, &out), UNDO_RECORDS_RESTORED);
    EXPECT_EQ(m_layoutWord, 99u);
}

TEST_F(UndoRedoManagerTest, GroupingPendsWithTheViewStateAndSurvivesAnUnclosedUndo)
{
    ASSERT_EQ(Push(UNDO_OP_GROUP, ListOf({101, 102})), 1);
    CObjectGroupList out;
    EXPECT_EQ(Ask(WM_UNDO_UNDO, kKey, &out), UNDO_PENDING);
    // Undoing sends the state 0 to the core and redoing sends 1. Exactly one state has arrived so
    // far, so the push itself sent none.
    EXPECT_EQ(m_viewStates, (std::vector<int32_t>{0})) << "undoing a grouping dissolves it";
    ScreenObjectRecord snapshot;
    EXPECT_EQ(Ask(WM_UNDO_CLOSE_PENDING, kKey, &snapshot), 1);
    EXPECT_EQ(Count(WM_UNDO_GET_UNDO_COUNT), 0);
    EXPECT_EQ(Ask(WM_UNDO_REDO, kKey, &out), UNDO_PENDING);
    EXPECT_EQ(m_viewStates.back(), 1);

    // The redo is never closed: the next push, undo and the stack's deletion still find sound entries.
    Store(101, 10);
    ASSERT_EQ(Push(UNDO_OP_MOVE, ListOf({101})), 1);
    // The new push empties the redo side while the redo is still waiting to be closed. The entry
    // that the redo put on the undo side must not depend on the one removed here.
    EXPECT_EQ(Count(WM_UNDO_GET_REDO_COUNT), 0);
    EXPECT_EQ(Ask(WM_UNDO_UNDO, kKey, &out), UNDO_RECORDS_RESTORED);
    // The undo side held the grouping with the move on top. Once the move is undone, the grouping
    // is reached again and pends as it did the first time.
    EXPECT_EQ(Ask(WM_UNDO_UNDO, kKey, &out), UNDO_PENDING) << "the grouping's own entry stays";
    EXPECT_EQ(Ask(WM_UNDO_CLOSE_PENDING, kKey, &snapshot), 1);
    EXPECT_EQ(Ask(WM_UNDO_DELETE_STACK, 0, kKey), 1);
}

TEST_F(UndoRedoManagerTest, ReplacementSwapsTheHalves)
{
    for (uint32_t reference : {101u, 102u, 103u, 104u})
        Store(reference, 0);
    // The list is read as two halves of equal length. Undo releases the second half, 103 and 104,
    // registers the first, 101 and 102, and hands the list back with the halves exchanged.
    ASSERT_EQ(Push(UNDO_OP_REPLACE_OBJECTS, ListOf({101, 102, 103, 104})), 1);
    CObjectGroupList out;
    EXPECT_EQ(Ask(WM_UNDO_UNDO, kKey, &out), UNDO_OBJECTS_REPLACED);
    EXPECT_EQ(ReferencesOf(out), (std::vector<uint32_t>{103, 104, 101, 102}));
    ASSERT_EQ(m_moved.size(), 2u);
    EXPECT_EQ(m_moved[0].message, WM_SE_RELEASE_OBJECTS);
    EXPECT_EQ(m_moved[0].references, (std::vector<uint32_t>{103, 104}));
    EXPECT_EQ(m_moved[1].references, (std::vector<uint32_t>{101, 102}));
}

TEST_F(UndoRedoManagerTest, DropNewestRemovesTheLastRecordedEntry)
{
    Store(101, 10);
    // With nothing recorded the answer is 0, even though the stack exists.
    EXPECT_EQ(Ask(WM_UNDO_DROP_NEWEST, kKey, LPARAM(0)), 0);
    ASSERT_EQ(Push(UNDO_OP_MOVE, ListOf({101})), 1);
    ASSERT_EQ(Push(UNDO_OP_FLIP, ListOf({101})), 1);
    EXPECT_EQ(Ask(WM_UNDO_DROP_NEWEST, kKey, LPARAM(0)), 1);
    EXPECT_EQ(Count(WM_UNDO_GET_UNDO_COUNT), 1);
    // The flip was dropped, so the move, string 235, is the newest again. The core gets the new
    // caption without a separate refresh.
    EXPECT_EQ(m_undoMenu, "<226><235>\tCtrl+Z");
}

TEST_F(UndoRedoManagerTest, CompositePropertiesTakeTheWholeGroupOfTheirSecondObjectAgain)
{
    // The screen: A, then a group of C and D (markers 100 and 99).
    m_screen = CObjectGroupList(FALSE);
    m_screen.SetLayout({1, 0, 100, 1, 100, 99});
    for (uint32_t reference : {201u, 100u, 203u, 204u, 99u})
        m_screen.InsertAt(new CObjectGroupItem(reference, 0, ""), 0, -1);
    Store(201, 1);
    Store(203, 10);
    Store(204, 20);
    // Only 201 and 203 are pushed, so this entry holds an x of 10 for 203 and nothing for 204,
    // although both are in the same group on the screen.
    ASSERT_EQ(Push(UNDO_OP_COMPOSITE_PROPERTIES, ListOf({201, 203})), 1);
    Store(203, 50);
    Store(204, 60);
    CObjectGroupList out;
    ScreenObjectRecord snapshot;
    // Before writing, the undo builds the redo entry from the whole group around 203, the second
    // object pushed, and so saves 50 for 203 and 60 for 204.
    EXPECT_EQ(Ask(WM_UNDO_UNDO, kKey, &out), UNDO_PENDING);
    EXPECT_EQ(Ask(WM_UNDO_CLOSE_PENDING, kKey, &snapshot), 1);
    EXPECT_EQ(XOf(203), 10);
    EXPECT_EQ(XOf(204), 60) << "the entry kept only its own objects";
    // Moves 204 away from its saved value. The 60 found after the redo can then only come from the
    // redo entry.
    Store(204, 99);
    EXPECT_EQ(Ask(WM_UNDO_REDO, kKey, &out), UNDO_PENDING);
    EXPECT_EQ(XOf(203), 50);
    EXPECT_EQ(XOf(204), 60) << "the redo entry took the group's other member as well";
}
} // namespace UndoRedoManagerTests
