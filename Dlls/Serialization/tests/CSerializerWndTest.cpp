// The serializer's service window in its slot: the screen requests' order of messages to the other
// components, the current document, the grid-frame toggle, the library-screen bracket and scope, and
// the version requests; a worker's language exception answers 0 and leaves the window in its slot.
#include "ServiceWindowFixture.h"

#include <cstring>
#include <iterator>
#include <new>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Format470/Serializer470Builds.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/FileFormatQuery.h"
#include "MessageBoxAnswerer.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/TextBitmapRequest.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

namespace CSerializerWndTests
{
// The slots the fixtures below fill with logging components. A message to a slot missing here
// would find no component to log it.
const int kComponentSlots[] = {SLOT_SCREEN_ENTITIES, SLOT_REPRESENTATION, SLOT_PICTURE_MANAGER,
                               SLOT_MESSAGE_MANAGER, SLOT_DEVICE_MANAGER, SLOT_GRID_FRAME,
                               SLOT_SCRIPT_MANAGER,  SLOT_USER_MANAGER};

// The messages a library-screen bracket opens and closes with.
const std::vector<LoggedRequest> kBracketOpen = {{SLOT_DEVICE_MANAGER, WM_DM_ENTER_SCOPE, 1},
                                                 {SLOT_PICTURE_MANAGER, WM_PIC_BEGIN_BATCH, 1},
                                                 {SLOT_USER_MANAGER, WM_UM_BEGIN_LIBRARY_SCREEN, 1}};
// The close goes to the components in the same order as the open, not in reverse.
const std::vector<LoggedRequest> kBracketClose = {{SLOT_DEVICE_MANAGER, WM_DM_LEAVE_SCOPE, 1},
                                                  {SLOT_PICTURE_MANAGER, WM_PIC_END_BATCH, 1},
                                                  {SLOT_USER_MANAGER, WM_UM_END_LIBRARY_SCREEN, 1}};

// What a load sends before the document hands its objects over. The components are held one after
// another, with the device manager both first and last.
const std::vector<LoggedRequest> kHandOverOpen = {
    {SLOT_DEVICE_MANAGER, WM_DM_ENTER_SCOPE, 7},        {SLOT_SCRIPT_MANAGER, WM_SCRIPT_SUSPEND_MODIFIED, 0},
    {SLOT_MESSAGE_MANAGER, WM_MSGM_FREEZE_MODIFIED, 0}, {SLOT_REPRESENTATION, WM_REP_FREEZE_MODIFIED, 0},
    {SLOT_PICTURE_MANAGER, WM_PIC_BEGIN_HAND_OVER, 0},  {SLOT_DEVICE_MANAGER, WM_DM_SUSPEND_UPDATES, 0}};
// The exact mirror of the opening list: what was held last is released first, and the device
// manager leaves the scope number it entered with.
const std::vector<LoggedRequest> kHandOverClose = {
    {SLOT_DEVICE_MANAGER, WM_DM_RESUME_UPDATES, 0},      {SLOT_PICTURE_MANAGER, WM_PIC_END_HAND_OVER, 0},
    {SLOT_REPRESENTATION, WM_REP_UNFREEZE_MODIFIED, 0},  {SLOT_MESSAGE_MANAGER, WM_MSGM_UNFREEZE_MODIFIED, 0},
    {SLOT_SCRIPT_MANAGER, WM_SCRIPT_RESUME_MODIFIED, 0}, {SLOT_DEVICE_MANAGER, WM_DM_LEAVE_SCOPE, 7}};

// Each load begins with this query, whatever its kind. The toggle follows only when the answer
// says the grid is suspended.
const LoggedRequest kGridQuery = {SLOT_GRID_FRAME, WM_GRID_IS_SNAP_ON, 0};
const LoggedRequest kGridToggle = {SLOT_GRID_FRAME, WM_GRID_TOGGLE_SNAP, 0};

// Puts the expected parts one behind another. A single message is written as a list of one row, as
// in {kGridQuery}.
std::vector<LoggedRequest> Join(std::initializer_list<std::vector<LoggedRequest>> parts)
{
    std::vector<LoggedRequest> joined;
    for (const auto& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

class SerializerWindowTest : public ServiceWindowFixture
{
protected:
    // Every component is present at the start; a test that needs an empty slot removes it itself.
    SerializerWindowTest()
    {
        for (int slot : kComponentSlots)
            AddComponent(slot);
    }
};

TEST_F(SerializerWindowTest, ScreenKindWithoutADocumentAnswersZeroAndSendsNothing)
{
    ScreenFileRequest request;
    // Three kinds with two loads each make the six grid queries expected below. The saves leave no
    // row in the log.
    for (int kind : {-1, 3, 8})
    {
        Prepare(request, kind);
        EXPECT_EQ(Send(WM_SER_SAVE_SCREEN, 0, &request), 0) << "kind " << kind;
        EXPECT_EQ(Send(WM_SER_LOAD_SCREEN, 1, &request), 0) << "kind " << kind;
        EXPECT_EQ(Send(WM_SER_LOAD_SCREEN_QUIET, 1, &request), 0) << "kind " << kind;
        EXPECT_EQ(m_window->CurrentDocument(), nullptr) << "kind " << kind;
    }
    // The loads only asked the grid-frame manager.
    EXPECT_EQ(m_log, std::vector<LoggedRequest>(6, kGridQuery));
    // Still the value from before any document was made, so none was even tried for these kinds.
    EXPECT_EQ(s_document.createdKind, -1);
}

TEST_F(SerializerWindowTest, SaveTellsTheComponentsInOrderAndAnswersTheScriptManager)
{
    // The two components answer differently, so the 5 expected from the save can only be the
    // script manager's answer, not that of the screen entities.
    Answer(SLOT_SCREEN_ENTITIES, WM_SE_SAVE_STATE, 1);
    Answer(SLOT_SCRIPT_MANAGER, WM_SCRIPT_UPDATE_OBJECT_USES, 5);
    KeepRecordsOf(SLOT_SCREEN_ENTITIES, WM_SE_SAVE_STATE);
    KeepRecordsOf(SLOT_SCRIPT_MANAGER, WM_SCRIPT_UPDATE_OBJECT_USES);
    ScreenFileRequest request;
    Prepare(request, 0);

    EXPECT_EQ(Send(WM_SER_SAVE_SCREEN, 0, &request), 5);

    // The first message goes out before the document is saved, and the others wait for its
    // success: a failed save stops after the first.
    const std::vector<LoggedRequest> expected = {{SLOT_PICTURE_MANAGER, WM_PIC_SCREEN_SAVING, 0x1234},
                                                 {SLOT_SCREEN_ENTITIES, WM_SE_SAVE_STATE, 0},
                                                 {SLOT_DEVICE_MANAGER, WM_DM_SET_OBJECT_NUMBERS, 0},
                                                 {SLOT_MESSAGE_MANAGER, WM_MSGM_REBIND_REFERENCES, 0},
                                                 {SLOT_PICTURE_MANAGER, WM_PIC_SCREEN_SAVED, 0},
                                                 {SLOT_USER_MANAGER, WM_UM_SCREEN_SAVED, 0},
                                                 {SLOT_SCRIPT_MANAGER, WM_SCRIPT_UPDATE_OBJECT_USES, 0}};
    EXPECT_EQ(m_log, expected);
    ASSERT_EQ(m_savedRecords.size(), 2u);
    // Both components get a record with the same owner key the picture manager was told and one
    // object reference.
    for (ScreenObjectRecord& saved : m_savedRecords)
    {
        EXPECT_EQ(saved.m_OwnerKey, 0x1234u);
        ASSERT_EQ(saved.m_Objects.GetItemCount(), 1);
        EXPECT_EQ(saved.m_Objects.GetObjectReference(0), 77u);
    }
    EXPECT_EQ(s_document.createdKind, 0);
    EXPECT_NE(m_window->CurrentDocument(), nullptr) << "the document stays until the next screen request";
}

// The conversion's store is the current serializer's own request: it tells the components what the
// save tells them and answers as it does, its document writing in place; a version serializer does not
// take it.
class CurrentSerializerWindowTest : public ServiceWindowFixture
{
protected:
    // The same components as for the version serializer, so only the build the window is made with
    // differs.
    CurrentSerializerWindowTest() : ServiceWindowFixture(SevaCurrentBuild())
    {
        for (int slot : kComponentSlots)
            AddComponent(slot);
    }
};

TEST_F(CurrentSerializerWindowTest, TheConversionsStoreIsTheSaveWrittenInPlace)
{
    Answer(SLOT_SCRIPT_MANAGER, WM_SCRIPT_UPDATE_OBJECT_USES, 5);
    ScreenFileRequest request;
    Prepare(request, 0);
    EXPECT_EQ(Send(WM_SER_SAVE_SCREEN, 0, &request), 5);
    EXPECT_EQ(s_document.storeInPlace, 0);
    // Keeps the messages of the plain save as the measure; the log is then emptied so that it
    // holds those of the store alone.
    const std::vector<LoggedRequest> saved = m_log;
    ASSERT_FALSE(saved.empty());
    m_log.clear();
    EXPECT_EQ(Send(WM_SER_STORE_CONVERTED_SCREEN, 0, &request), 5);
    EXPECT_EQ(s_document.storeInPlace, 1);
    EXPECT_EQ(m_log, saved);
    EXPECT_EQ(Send(WM_SER_SAVE_SCREEN, 0, &request), 5);
    EXPECT_EQ(s_document.storeInPlace, 0) << "each request's document is its own";
}

TEST_F(SerializerWindowTest, AVersionSerializerDoesNotTakeTheConversionsStore)
{
    ScreenFileRequest request;
    Prepare(request, 0);
    EXPECT_EQ(Send(WM_SER_STORE_CONVERTED_SCREEN, 0, &request), 0);
    // The refusal comes before a document is made and before a component hears of it.
    EXPECT_EQ(s_document.createdKind, -1);
    EXPECT_TRUE(m_log.empty());
}

// A written screen stays a success when a component to be told is not loaded: the answer is the last
// present component's, or the save's own when none is.
TEST_F(SerializerWindowTest, WrittenSaveIsNotFailedByAnEmptySlot)
{
    ScreenFileRequest request;
    Prepare(request, 1);
    // With the script manager gone, the user manager is the last one told, so this is the answer
    // the save passes on.
    Answer(SLOT_USER_MANAGER, WM_UM_SCREEN_SAVED, 1);
    RemoveComponent(SLOT_SCRIPT_MANAGER);
    EXPECT_EQ(Send(WM_SER_SAVE_SCREEN, 0, &request), 1);

    // The script manager's slot is already empty, hence the check before each removal.
    for (int slot : kComponentSlots)
        if (m_components.count(slot) != 0)
            RemoveComponent(slot);
    EXPECT_EQ(Send(WM_SER_SAVE_SCREEN, 0, &request), 1);
}

// The closing messages must follow a failure as well, or the three components would stay in the
// library-screen state the opening put them in.
TEST_F(SerializerWindowTest, FailedLibraryScreenSaveStillClosesItsBracketAndTellsNoOne)
{
    s_document.saveAnswer = 0;
    ScreenFileRequest request;
    Prepare(request, 2);
    EXPECT_EQ(Send(WM_SER_SAVE_SCREEN, 0, &request), 0);
    // Between open and close stands only the notice sent ahead of the save; nothing that reports a
    // saved screen follows.
    EXPECT_EQ(m_log,
              Join({kBracketOpen, {{SLOT_PICTURE_MANAGER, WM_PIC_SCREEN_SAVING, 0x1234}}, kBracketClose}));
}

// The order matters: batch mode surrounds the whole hand-over, the locks lie inside it, and the
// user manager hears of the parts only after everything is released.
TEST_F(SerializerWindowTest, LoadHandsOverBetweenTheLocksInOrder)
{
    s_document.handOverAnswer = 1;
    ScreenFileRequest request;
    Prepare(request, 0);
    EXPECT_EQ(Send(WM_SER_LOAD_SCREEN, 1, &request), 1);
    EXPECT_EQ(m_log, Join({{kGridQuery, {SLOT_REPRESENTATION, WM_REP_SET_BATCH_MODE, 1}},
                           kHandOverOpen,
                           kHandOverClose,
                           {{SLOT_REPRESENTATION, WM_REP_CLEAR_BATCH_MODE, 1}},
                           // the parts now on the screen, whose uses replace those of an earlier load
                           {{SLOT_USER_MANAGER, WM_UM_SCREEN_SAVED, 0}}}));
    // Load comes first and must answer 1; batch mode and locks start only after that, since a load
    // with another answer sends none of them.
    EXPECT_EQ(s_document.calls, (std::vector<std::string>{"Load", "HandOverObjects"}));
}

// Differs from the plain load in three ways: the bracket replaces batch mode, the groups are
// remapped, and the user manager is not told of a new screen at the end.
TEST_F(SerializerWindowTest, LibraryScreenLoadFromALibraryRemapsGroupsAndLeavesTheRepresentationAlone)
{
    s_document.remapAnswer = 1;
    ScreenFileRequest request;
    Prepare(request, 2, 2);
    EXPECT_EQ(Send(WM_SER_LOAD_SCREEN, 1, &request), 1);
    // The document's remap answer reaches the caller in the request itself, while the return value
    // still tells only of the load.
    EXPECT_EQ(request.m_SecurityGroupReset, 1);
    // The hand-over lies wholly inside the bracket, so the device manager enters scope 1, then 7,
    // and leaves 7, then 1.
    EXPECT_EQ(m_log, Join({{kGridQuery}, kBracketOpen, kHandOverOpen, kHandOverClose, kBracketClose}));
    // The groups are remapped between reading and handing over, so the objects are passed on after
    // their numbers have been changed.
    EXPECT_EQ(s_document.calls, (std::vector<std::string>{"Load", "RemapSecurityGroups", "HandOverObjects"}));
}

TEST_F(SerializerWindowTest, LoadThatIsNotExactlyOneHandsNothingOver)
{
    ScreenFileRequest request;
    Prepare(request, 1);
    // 0 is a failure and 2 an answer other than plain success. Both are returned unchanged, and
    // neither starts a hand-over.
    for (int answer : {0, 2})
    {
        m_log.clear();
        s_document.loadAnswer = answer;
        EXPECT_EQ(Send(WM_SER_LOAD_SCREEN, 1, &request), answer);
        EXPECT_EQ(Send(WM_SER_LOAD_SCREEN_QUIET, 1, &request), answer);
        EXPECT_EQ(m_log, std::vector<LoggedRequest>(2, kGridQuery)) << "load answer " << answer;
    }
}

// The mode is seen at two moments, during the document's Load and after the request has answered,
// because the two kinds of load differ only in the second.
TEST_F(SerializerWindowTest, CreationModeSevenIsClearedAfterALoadAndKeptAfterAQuietLoad)
{
    ScreenFileRequest request;
    Prepare(request, 0);
    EXPECT_EQ(Send(WM_SER_LOAD_SCREEN, 7, &request), 1);
    EXPECT_EQ(s_document.createMode7DuringLoad, 1);
    EXPECT_EQ(s_document.createMode7, 0);

    m_log.clear();
    // Sent with 0, not 7, after the first load has cleared the mode: the quiet load sets it by
    // itself and does not clear it again.
    EXPECT_EQ(Send(WM_SER_LOAD_SCREEN_QUIET, 0, &request), 1);
    EXPECT_EQ(s_document.createMode7DuringLoad, 1);
    EXPECT_EQ(s_document.createMode7, 1);
    EXPECT_EQ(m_log, std::vector<LoggedRequest>{kGridQuery}) << "a quiet load tells no one";
}

// One toggle before the load and one after bring the grid back to its earlier state. The second
// must come on every way out, or a failed load would leave the grid switched.
TEST_F(SerializerWindowTest, SuspendedGridIsToggledExactlyTwiceAlsoWithoutADocument)
{
    SetGridSuspended(1);
    ScreenFileRequest request;
    // No document exists for kind 5, so the request ends early, yet between the same two toggles.
    Prepare(request, 5);
    EXPECT_EQ(Send(WM_SER_LOAD_SCREEN, 0, &request), 0);
    EXPECT_EQ(m_log, (std::vector<LoggedRequest>{kGridQuery, kGridToggle, kGridToggle}));

    m_log.clear();
    Prepare(request, 0);
    // The second way out: a document is made, but its load fails.
    s_document.loadAnswer = 0;
    EXPECT_EQ(Send(WM_SER_LOAD_SCREEN_QUIET, 0, &request), 0);
    EXPECT_EQ(m_log, (std::vector<LoggedRequest>{kGridQuery, kGridToggle, kGridToggle}));
}

TEST_F(SerializerWindowTest, EveryScreenRequestReplacesTheDocument)
{
    ScreenFileRequest request;
    Prepare(request, 0);
    Send(WM_SER_SAVE_SCREEN, 0, &request);
    Send(WM_SER_LOAD_SCREEN, 0, &request);
    // Two requests have run and one document is alive, so the save's document was destroyed when
    // the load made its own.
    EXPECT_EQ(s_document.documentsAlive, 1);
    Prepare(request, 4);
    Send(WM_SER_SAVE_SCREEN, 0, &request);
    EXPECT_EQ(s_document.documentsAlive, 0) << "a request without a document leaves none";
}

// A component that sends a screen request of its own while one runs (while the picture manager hears
// of a save, the screen-object library takes a loaded screen's objects over) gets 0: the document and
// the request in use stay until the running request answers.
TEST_F(SerializerWindowTest, AScreenRequestDuringAnotherIsRefusedAndLeavesTheDocumentInUse)
{
    ScreenFileRequest running;
    Prepare(running, 0);
    // Given another kind than the running request, so a document made for it by mistake would show
    // in createdKind.
    ScreenFileRequest nested;
    Prepare(nested, 1);
    CString version;
    std::vector<LRESULT> nestedAnswers;
    const IScreenArchiveDocument* inUse = nullptr;
    // Runs inside the running request's Send. It captures by reference, which holds because both
    // outer requests are sent while these locals are alive.
    auto askAgain = [&]
    {
        // Set anew in each round: first the saving document, then the loading one.
        inUse = m_window->CurrentDocument();
        nestedAnswers.push_back(Send(WM_SER_SAVE_SCREEN, 0, &nested));
        nestedAnswers.push_back(Send(WM_SER_LOAD_SCREEN, 1, &nested));
        nestedAnswers.push_back(Send(WM_SER_LOAD_SCREEN_QUIET, 1, &nested));
        nestedAnswers.push_back(Send(WM_SER_CHECK_LIBRARY_SCREEN_VERSION, reinterpret_cast<WPARAM>(&version), &nested));
        EXPECT_EQ(m_window->CurrentDocument(), inUse);
        EXPECT_EQ(s_document.documentsAlive, 1);
    };
    During(SLOT_PICTURE_MANAGER, WM_PIC_SCREEN_SAVING, askAgain);
    // A save answers what the script manager answers, so the 1 expected of the outer save comes
    // from here.
    Answer(SLOT_SCRIPT_MANAGER, WM_SCRIPT_UPDATE_OBJECT_USES, 1);
    EXPECT_EQ(Send(WM_SER_SAVE_SCREEN, 0, &running), 1);
    // This message goes out only after a load has answered 1, so the second round meets the
    // document in the middle of its hand-over.
    During(SLOT_PICTURE_MANAGER, WM_PIC_BEGIN_HAND_OVER, askAgain);
    EXPECT_EQ(Send(WM_SER_LOAD_SCREEN, 1, &running), 1);

    // Four nested requests in each of two rounds, every one answered with 0.
    EXPECT_EQ(nestedAnswers, std::vector<LRESULT>(8, 0));
    EXPECT_EQ(s_document.createdKind, 0) << "no document of the nested requests' kind was made";
    EXPECT_NE(inUse, nullptr);
    EXPECT_EQ(m_window->CurrentDocument(), inUse);
    // Once the running request has answered, the next one replaces the document as before.
    EXPECT_EQ(Send(WM_SER_LOAD_SCREEN_QUIET, 1, &nested), 1);
    EXPECT_EQ(s_document.createdKind, 1);
}

TEST_F(SerializerWindowTest, LibraryScreenVersionNeedsALibraryScreen)
{
    ScreenFileRequest library;
    Prepare(library, 2);
    CString version;
    EXPECT_EQ(Send(WM_SER_CHECK_LIBRARY_SCREEN_VERSION, reinterpret_cast<WPARAM>(&version), &library), 1);
    EXPECT_STREQ(version, "4.70");
    // Kept to show below that the refused requests, one of another kind and one null, neither
    // replace nor drop the document made for the version check.
    IScreenArchiveDocument* current = m_window->CurrentDocument();
    ASSERT_NE(current, nullptr);

    ScreenFileRequest popup;
    Prepare(popup, 1);
    EXPECT_EQ(Send(WM_SER_CHECK_LIBRARY_SCREEN_VERSION, reinterpret_cast<WPARAM>(&version), &popup), 0);
    EXPECT_EQ(Send(WM_SER_CHECK_LIBRARY_SCREEN_VERSION, reinterpret_cast<WPARAM>(&version), nullptr), 0);
    EXPECT_EQ(m_window->CurrentDocument(), current) << "a refused request keeps the current document";
}

TEST_F(SerializerWindowTest, FileVersionReadsLibraryScreensAndLeavesKindsWithoutAVersionAlone)
{
    // Declared ahead of the loop so that it lives through all the cases; an unanswered box would
    // stop the test.
    MessageBoxAnswerer boxes; // kinds 1, 3 and 4 show their missing file
    EXPECT_EQ(Send(WM_SER_READ_FILE_VERSION, 0, nullptr), 0);
    struct Case
    {
        int32_t kind;
        LRESULT answer;
        const char* version;
    };
    // Only kind 2 changes the text. The others answer 1 as well, so the answer alone does not tell
    // a caller whether a version was read.
    const Case cases[] = {{2, 1, "4.70"}, {0, 1, "old"}, {5, 1, "old"},
                          {1, 1, "old"},  {3, 1, "old"}, {4, 1, "old"}};
    for (const Case& c : cases)
    {
        FileFormatQuery query;
        query.m_Kind = c.kind;
        query.m_Path = "C:\\Library\\Screen.LIB";
        query.m_VersionText = "old";
        EXPECT_EQ(Send(WM_SER_READ_FILE_VERSION, 0, &query), c.answer) << "kind " << c.kind;
        EXPECT_STREQ(query.m_VersionText, c.version) << "kind " << c.kind;
    }
    // Kind 2 is the first case, so this also shows that the later kinds made no screen document.
    EXPECT_EQ(s_document.createdKind, 2);
}

TEST_F(SerializerWindowTest, LibraryScreenScopeCountsAndKeepsTheNameAfterItCloses)
{
    ProjectSettings library;
    library.m_ProjectFolder = "C:\\Library\\";
    library.m_ProjectName = "Parts";

    // With 1 as parameter the request is refused and neither count, folder nor name changes; 2 is
    // the value that opens and closes a scope.
    EXPECT_EQ(Send(WM_SER_ENTER_LIBRARY_SCREEN, 1, &library), 0);
    EXPECT_EQ(m_window->LibraryNesting(), 0);
    EXPECT_STREQ(m_window->LibraryFolder(), "");
    EXPECT_STREQ(m_window->LibraryProjectName(), "");

    EXPECT_EQ(Send(WM_SER_ENTER_LIBRARY_SCREEN, 2, &library), 1);
    EXPECT_EQ(m_window->LibraryNesting(), 1);
    // While a scope is open the library's folder takes the place of the one passed in; with none
    // open, the argument comes back unchanged.
    EXPECT_STREQ(m_window->FolderToRead("C:\\Project\\"), "C:\\Library\\");
    EXPECT_STREQ(m_window->LibraryProjectName(), "Parts");

    // A close with the wrong parameter must not count down, or the scope would end while its
    // opener still relies on it.
    EXPECT_EQ(Send(WM_SER_LEAVE_LIBRARY_SCREEN, 1, nullptr), 0);
    EXPECT_EQ(m_window->LibraryNesting(), 1);
    EXPECT_EQ(Send(WM_SER_LEAVE_LIBRARY_SCREEN, 2, nullptr), 1);
    EXPECT_EQ(m_window->LibraryNesting(), 0);
    EXPECT_STREQ(m_window->LibraryFolder(), "");
    EXPECT_STREQ(m_window->LibraryProjectName(), "Parts");

    // A close without an open stays at zero, so the next open redirects again.
    EXPECT_EQ(Send(WM_SER_LEAVE_LIBRARY_SCREEN, 2, nullptr), 1);
    // If the count fell to -1, the next open would bring it only to 0 and reads would stay in the
    // project folder.
    EXPECT_EQ(m_window->LibraryNesting(), 0);
    EXPECT_STREQ(m_window->FolderToRead("C:\\Project\\"), "C:\\Project\\");
    EXPECT_EQ(Send(WM_SER_ENTER_LIBRARY_SCREEN, 2, &library), 1);
    EXPECT_EQ(m_window->LibraryNesting(), 1);
    EXPECT_STREQ(m_window->FolderToRead("C:\\Project\\"), "C:\\Library\\");
}

// The count goes 1, 2, 1, 0, and the folder is dropped only at 0. Clearing it at the first close
// would send the outer scope's reads to the project folder.
TEST_F(SerializerWindowTest, AnInnerCloseKeepsTheLibraryFolderOfTheOuterScope)
{
    ProjectSettings library;
    library.m_ProjectFolder = "C:\\Library\\";
    library.m_ProjectName = "Parts";
    ASSERT_EQ(Send(WM_SER_ENTER_LIBRARY_SCREEN, 2, &library), 1);
    ASSERT_EQ(Send(WM_SER_ENTER_LIBRARY_SCREEN, 2, &library), 1);

    EXPECT_EQ(Send(WM_SER_LEAVE_LIBRARY_SCREEN, 2, nullptr), 1);
    EXPECT_EQ(m_window->LibraryNesting(), 1);
    EXPECT_STREQ(m_window->FolderToRead("C:\\Project\\"), "C:\\Library\\");
    EXPECT_EQ(Send(WM_SER_LEAVE_LIBRARY_SCREEN, 2, nullptr), 1);
    EXPECT_EQ(m_window->LibraryNesting(), 0);
    EXPECT_STREQ(m_window->LibraryFolder(), "");
    EXPECT_STREQ(m_window->FolderToRead("C:\\Project\\"), "C:\\Project\\");
}

TEST_F(SerializerWindowTest, ClaimsOnlyTheCurrentOwnerSlot)
{
    // The slot number travels in the last parameter, which Send takes as a pointer, hence the
    // cast.
    for (LPARAM slot : {30, 32})
        EXPECT_EQ(Send(WM_COMPONENT_CLAIM_CURRENT_SLOT, 0, reinterpret_cast<void*>(slot)), 0) << slot;
    // Checked before the valid claim, to show that the refused ones did not put the window there
    // either.
    EXPECT_EQ(GetSlotWindow(SLOT_CURRENT_OWNER), nullptr);
    EXPECT_NE(Send(WM_COMPONENT_CLAIM_CURRENT_SLOT, 0, reinterpret_cast<void*>(SLOT_CURRENT_OWNER)), 0);
    EXPECT_EQ(GetSlotWindow(SLOT_CURRENT_OWNER), m_window->GetSafeHwnd());
}

// The fixture has already initialised the window; the refusal must leave its place in the slot as
// it was.
TEST_F(SerializerWindowTest, SecondInitializeIsRefused)
{
    EXPECT_EQ(m_window->Initialize(), 0);
    EXPECT_EQ(GetSlotWindow(SLOT_SERIALIZER), m_window->GetSafeHwnd());
}

TEST_F(SerializerWindowTest, FontBitmapRequestIsRenderedThroughTheWindow)
{
    TextBitmapRequest request;
    request.m_Text = "Mm";
    // A negative lfHeight asks Windows for a character height of 16 units, where a positive one
    // would mean the height of the whole cell.
    request.m_Font.m_Font.lfHeight = -16;
    request.m_Font.m_Font.lfCharSet = ANSI_CHARSET;
    strcpy(request.m_Font.m_Font.lfFaceName, "Tahoma");
    request.m_Font.m_CodePage = 1252;
    EXPECT_EQ(Send(WM_SER_BUILD_FONT_BITMAPS, 0, &request), 1);
    EXPECT_GT(request.m_Font.m_BitmapWidth, 0);
    EXPECT_GT(request.m_Font.m_BitmapSize, 0);
    EXPECT_EQ(Send(WM_SER_BUILD_FONT_BITMAPS, 0, nullptr), 0);
}
// A request whose worker runs out of memory answers 0; the window stays in its slot and answers the next
// request as before.
LRESULT RunsOutOfMemory(CSerializerWnd&, WPARAM, LPARAM)
{
    // Takes the place of a worker whose allocation fails; it is thrown on every call, so the
    // request can be repeated.
    throw std::bad_alloc();
}

// Answers a value that is neither the 0 of a failure nor the 1 of a plain success, so a 7 can only
// come from this worker.
LRESULT AnswersSeven(CSerializerWnd&, WPARAM, LPARAM)
{
    return 7;
}

// Two known messages are given test workers: one fails and the other answers, so both outcomes run
// through the same window.
const SerializerRequest kMemoryRows[] = {{WM_SER_SAVE_SCREEN, nullptr, &RunsOutOfMemory},
                                         {WM_SER_LOAD_SCREEN, nullptr, &AnswersSeven}};
// The window keeps the build it is made with: it lives as long as the test program.
const SerializerBuild kMemoryShortBuild = {"memory short", SLOT_SERIALIZER, kMemoryRows,
                                           static_cast<int32_t>(std::size(kMemoryRows))};

// Adds no components, because neither worker sends them a message.
class MemoryShortWindowTest : public ServiceWindowFixture
{
protected:
    MemoryShortWindowTest() : ServiceWindowFixture(kMemoryShortBuild) {}
};

// The failing request is sent before and after a working one, so the test covers both the recovery
// and a repeated failure.
TEST_F(MemoryShortWindowTest, ALanguageExceptionOfAWorkerAnswersZeroAndTheWindowGoesOn)
{
    EXPECT_EQ(Send(WM_SER_SAVE_SCREEN, 0, nullptr), 0);
    EXPECT_EQ(GetSlotWindow(SLOT_SERIALIZER), m_window->GetSafeHwnd());
    EXPECT_TRUE(::IsWindow(m_window->GetSafeHwnd()));
    // The 7 shows that the window still passes requests to its workers after the exception, not
    // merely that its handle is valid.
    EXPECT_EQ(Send(WM_SER_LOAD_SCREEN, 0, nullptr), 7);
    EXPECT_EQ(Send(WM_SER_SAVE_SCREEN, 0, nullptr), 0) << "a second time alike";
}
} // namespace CSerializerWndTests
