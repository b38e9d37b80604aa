// The screen list's editor side through slot 2: screens opened in editor frames (a recording double of
// the core opens them), their neighbours, proposed numbers, object numbers and deletion.
#include <gtest/gtest.h>

#include <array>

#include <string>
#include <vector>

#include "CDC.h"
#include "CProjectManagerWnd.h"
#include "CScreenListWnd.h"
#include "CThumbnailWnd.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/MessageManager/ScreenReference.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Records/Messages/TextFontRecord.h"
#include "ScreenTitleFont.h"
#include "Contracts/ProjectManager/PictureCategoryRecord.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Contracts/UserManager/SecurityGroupTable.h"
#include "Contracts/UserManager/SecurityGroupUse.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "CDWordArray.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/ProjectManager/ProjectManagerMessageTexts.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "CDialog.h"
#include "DialogDriver.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include <commctrl.h>
#include "ProjectManagerFixture.h"
#include "RecordingWindow.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "Records/Screens/StructureDiagramRecord.h"
#include "Contracts/ProjectManager/DeviceReplacementNotice.h"
#include "Contracts/ProjectManager/CsvOptions.h"
#include "CFileDialogEx.h"
#include "ProjectManagerSeries.h"
#include "SevaProjectManagerSeries.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace ScreenListScreensTests
{
// Turns an address into the integer a window message carries. The cast drops the object's type, so
// the caller must pass the type the message's handler reads (an int32_t for a count, an HWND for a
// window, a record for a record request) and keep the object alive until the call returns.
template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

// Runs the project manager window against recording windows that take the slots of the project
// database, device manager, core and hub. A test sends a WM_PM message or calls the screen list
// directly; the list puts its own questions to those windows, whose scripts answer from the
// members below; the test then checks the answer, the list's sections and records, and the
// requests each window noted. Changing a member such as m_frameModified changes the next answer
// without installing a new script.
class ScreenListScreens : public ProjectManagerFixture
{
protected:
    // The scripts are installed before the windows go into their slots, and the slots are filled
    // before the sub-handlers are created, so a question asked during creation already finds its
    // answer. Tests that change m_baseLimit create the sub-handlers again for the same reason.
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        m_database.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Answers go out through lParam as the type each message expects, with 1 for an
                // answered question. A message without a case gets 0 and leaves lParam untouched.
                switch (message)
                {
                // Only kind 0, the base screens, takes the adjustable limit; the other kinds get
                // 3000. The limit itself is not a usable number: with a limit of 7 the highest
                // number proposed is 6.
                case WM_PDB_GET_SCREEN_NUMBER_LIMIT:
                    *reinterpret_cast<int32_t*>(lParam) = wParam == 0 ? m_baseLimit : 3000;
                    return 1;
                case WM_PDB_GET_KIND_TEXT:
                    *reinterpret_cast<CString*>(lParam) = wParam == 0 ? "B" : "R";
                    return 1;
                case WM_PDB_GET_SCREEN_EXTENSION:
                    *reinterpret_cast<CString*>(lParam) = "BSC";
                    return 1;
                case WM_PDB_GET_MODEL:
                    *reinterpret_cast<int32_t*>(lParam) = 52;
                    return 1;
                // This name decides where the zoom factor is stored: the zoom test looks for
                // MODEL52.INI in the temporary folder the hub names as configuration folder.
                case WM_PDB_GET_SETTINGS_FILE_NAME:
                    *reinterpret_cast<CString*>(lParam) = "MODEL52.INI";
                    return 1;
                // The saving test goes one over this limit with 11 parts to bring up the warning.
                case WM_PDB_GET_PART_LIMIT:
                    *reinterpret_cast<int32_t*>(lParam) = 10;
                    return 1;
                }
                return 0;
            });
        // The core opens a screen by making its frame, which it names to the screen list while it opens.
        m_core.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // Both forms of the open request are handled alike; every other request to the
                // core is simply answered 1. Tests that need another answer replace this script as
                // a whole, and must then name the frame themselves if they still open screens.
                if (message != WM_CORE_OPEN_SCREEN_EX && message != WM_CORE_OPEN_SCREEN)
                    return 1;
                // Noted before the refusal below, so a refused open leaves its key here too.
                m_openedKeys.push_back(reinterpret_cast<ScreenFileRequest*>(lParam)->m_OwnerKey);
                if (m_refuseOpen)
                    return 0;
                // Sent back into the project manager while its own open request is still waiting
                // for the answer. The list only links a frame to a screen during that time; the
                // same message outside an open sets nothing. Each screen opened this way gets the
                // same window, so counts on m_frame add up over all open screens.
                SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_OPENING_FRAME,
                           reinterpret_cast<WPARAM>(m_frame.Handle()), 0);
                return 1;
            });
        m_hub.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // Giving m_main as the main window makes the pane refreshes and view broadcasts
                // countable there.
                if (message == WM_HUB_GET_MAIN_WINDOW)
                    *reinterpret_cast<HWND*>(lParam) = m_main.Handle();
                // The configuration folder is the temporary project folder, so settings files are
                // written and read inside it and go with it.
                if (message == WM_HUB_GET_CONFIG_FOLDER)
                    *reinterpret_cast<CString*>(lParam) = m_project.Path().c_str();
                return 1;
            });
        // The editor frame reports its changes and counts, and writes the screen when asked.
        m_frame.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // One window plays the editor frame of each open screen, so the modified state and
                // the counts set in the members hold for all of them at once.
                switch (message)
                {
                case WM_CORE_FRAME_IS_MODIFIED:
                    *reinterpret_cast<int32_t*>(lParam) = m_frameModified;
                    return 1;
                case WM_CORE_FRAME_DOC_REQUEST_6030:
                    *reinterpret_cast<ScreenObjectStatistics*>(lParam) = m_frameCounts;
                    return 1;
                // This request makes the frame write its screen. An answer of 0 plays a store that
                // failed, which the renumbering test uses to see the old number come back.
                case WM_CORE_FRAME_SCREEN_REQUEST_6029:
                    return m_frameWrites;
                case WM_CORE_FRAME_SET_MODIFIED:
                    return 1;
                }
                return 0;
            });
        PutDouble(SLOT_PROJECT_DB, m_database);
        PutDouble(SLOT_DEVICE_MANAGER, m_device);
        PutDouble(SLOT_CORE, m_core);
        PutDouble(SLOT_HUB, m_hub);
        m_window.CreateSubHandlers();
        // File paths are built from this folder. A test that creates the sub-handlers again and
        // then works on screen files sets it once more.
        List().SetProjectFolder(m_project.Path().c_str());
    }
    // Looked up on each call instead of being kept, so that it still gives the current list after
    // a test has created the sub-handlers again.
    CScreenListWnd& List() { return *m_window.ScreenList(); }
    // Lists a closed screen and returns the key the list gave it. AddScreen writes that key into
    // the record passed by reference, which is why it can be read from the local record
    // afterwards. Base number 4 gets the file name B0004.BSC; popup and library kinds both get the
    // prefix R. Tests that need no size leave width and height at 0.
    uint32_t Add(int32_t kind, int32_t number, int32_t width = 0, int32_t height = 0)
    {
        ScreenFileRequest record;
        record.m_ScreenKind = kind;
        record.m_ScreenNumber = number;
        record.m_Width = width;
        record.m_Height = height;
        record.m_FileName.Format("%s%04d.BSC", kind == 0 ? "B" : "R", number);
        EXPECT_TRUE(List().AddScreen(record, FALSE));
        return record.m_OwnerKey;
    }
    // Screens as the serializer hands them over from the list file, which notes their numbers.
    LRESULT LoadListFile(int32_t kind, std::initializer_list<int32_t> numbers)
    {
        // Unlike Add, this goes through the request that takes a whole index at once. The proposal
        // tests depend on it, since the next number they expect follows from the numbers loaded
        // here. The records are created with new and passed to the index; nothing here deletes
        // them.
        CScreenIndexRecord index;
        for (int32_t number : numbers)
        {
            auto* record = new ScreenFileRequest;
            record->m_ScreenKind = kind;
            record->m_ScreenNumber = number;
            index.AddScreen(record);
        }
        return Send(WM_PM_ADD_SCREENS, 0, Ptr(&index));
    }
    // The key travels in lParam and wParam stays 0. The checks are EXPECTs, so the key comes back
    // even if the open failed, and the failure is reported at this line.
    uint32_t AddOpen(int32_t kind, int32_t number)
    {
        uint32_t key = Add(kind, number);
        EXPECT_EQ(Send(WM_PM_OPEN_SCREEN, 0, key), 1);
        return key;
    }
    // A screen sits in one section per kind and per open or closed state, so comparing two section
    // sizes shows whether a screen moved between them.
    int SectionSize(ScreenListSection section) const
    {
        return m_window.ScreenList()->ScreenOrder().GetSectionSize(section);
    }

    TempFolder m_project;
    RecordingWindow m_database;
    RecordingWindow m_core;
    RecordingWindow m_hub;
    RecordingWindow m_frame;
    RecordingWindow m_main;
    RecordingWindow m_device;
    // Read through the number limit question for base screens only. A test that lowers it must
    // create the sub-handlers again before it loads or adds screens.
    int32_t m_baseLimit = 3000;
    // Makes the core answer 0 before it names a frame, so the list sees an open that brought no
    // window.
    bool m_refuseOpen = false;
    // What the frame says when asked whether it holds changes; it applies to each open screen, as
    // they share the frame.
    int32_t m_frameModified = 0;
    LRESULT m_frameWrites = 1;
    // Copied out whole when the frame is asked for its counts. Only the error count and the part
    // count are filled by tests here.
    ScreenObjectStatistics m_frameCounts;
    std::vector<uint32_t> m_openedKeys; // the screen key of each record the core is asked to open
};

// The first open goes through the core and links the frame; the second finds the link and raises
// the frame without asking the core again. The frame can afterwards be found from the key, and the
// screen's record from the frame handle.
TEST_F(ScreenListScreens, OpeningMovesTheScreenToTheOpenListAndASecondOpenOnlyRaisesItsFrame)
{
    uint32_t key = Add(SCREEN_KIND_BASE, 4);
    EXPECT_EQ(Send(WM_PM_OPEN_SCREEN, 0, key), 1);
    EXPECT_EQ(SectionSize(OpenBaseScreens), 1);
    EXPECT_EQ(SectionSize(ClosedBaseScreens), 0);
    HWND frame = nullptr;
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_WINDOW, key, Ptr(&frame)), 1);
    EXPECT_EQ(frame, m_frame.Handle()) << "the frame named while the core opened it";
    EXPECT_TRUE(ReceivedInOrder(m_frame, {WM_CORE_FRAME_VIEW_REQUEST_6025}));
    // The main frame is recalculated once and is told the key of the screen just opened.
    EXPECT_EQ(m_core.WParamsOf(WM_CORE_RECALC_MAIN_FRAME), (std::vector<WPARAM>{key}));

    // Cleared so that the count of 0 below speaks of the second open alone; the first did send an
    // open request.
    m_core.Clear();
    EXPECT_EQ(Send(WM_PM_OPEN_SCREEN_AND_NOTIFY, key), 1);
    EXPECT_EQ(m_core.Count(WM_CORE_OPEN_SCREEN_EX), 0);
    EXPECT_EQ(m_frame.Count(WM_CORE_FRAME_BRING_TO_TOP), 1);
    // Activating hands back the frame through lParam, and the answer 1 says that there was one.
    HWND active = nullptr;
    EXPECT_EQ(Send(WM_PM_ACTIVATE_SCREEN, key, Ptr(&active)), 1);
    EXPECT_EQ(active, m_frame.Handle());
    ScreenFileRequest record;
    EXPECT_EQ(Send(WM_PM_GET_OPEN_SCREEN_RECORD, reinterpret_cast<WPARAM>(m_frame.Handle()), Ptr(&record)),
              1);
    EXPECT_EQ(record.m_ScreenNumber, 4);
}

// A refused open must leave no trace: the screen stays in the closed section and the main frame is
// not recalculated. The other requests show the same rule for a key the list never gave out and
// for a screen without a frame.
TEST_F(ScreenListScreens, AScreenTheCoreDoesNotOpenStaysClosedAndUnknownKeysAnswerZero)
{
    uint32_t key = Add(SCREEN_KIND_POPUP, 2);
    m_refuseOpen = true;
    EXPECT_EQ(Send(WM_PM_OPEN_SCREEN, 0, key), 0);
    EXPECT_EQ(SectionSize(ClosedPopupScreens), 1);
    EXPECT_EQ(m_core.Count(WM_CORE_RECALC_MAIN_FRAME), 0);
    EXPECT_EQ(Send(WM_PM_OPEN_SCREEN, 0, 999), 0);
    // A handle value that no window here has. It must still be there after the refused request,
    // which proves that a failed activation does not write to the out-pointer.
    HWND active = reinterpret_cast<HWND>(7);
    EXPECT_EQ(Send(WM_PM_ACTIVATE_SCREEN, key, Ptr(&active)), 0) << "a closed screen has no frame";
    EXPECT_EQ(active, reinterpret_cast<HWND>(7));
    EXPECT_EQ(Send(WM_PM_SET_OPENING_FRAME, 5), 1) << "no screen is opening: nothing is set";
}

// A library screen is stored in one orientation and turned to the panel's when it is opened. The
// record goes in as 320 x 480: orientations 0 and 2 swap the sides to 480 x 320, while 1 and 3
// keep them.
TEST_F(ScreenListScreens, ALibraryScreenFollowsThePanelOrientation)
{
    struct Case
    {
        int32_t orientation;
        int32_t width, height;
    };
    for (const Case& entry : {Case{0, 480, 320}, Case{1, 320, 480}, Case{2, 480, 320}, Case{3, 320, 480}})
    {
        // Set before the open, since the sides are settled while the screen is being opened.
        m_window.Settings().m_Orientation = entry.orientation;
        uint32_t key = Add(SCREEN_KIND_LIBRARY, 0, 320, 480);
        // Add gives a screen an ordinary project file name. A library screen is known by its own
        // file, so the path is put in here and checked again after the open.
        List().LookupScreen(key)->m_FilePath = "Valve.SLB";
        ASSERT_EQ(Send(WM_PM_OPEN_SCREEN, 0, key), 1);
        const ScreenFileRequest* record = List().LookupScreen(key);
        EXPECT_EQ(record->m_Width, entry.width) << entry.orientation;
        EXPECT_EQ(record->m_Height, entry.height) << entry.orientation;
        EXPECT_EQ(record->m_FilePath, "Valve.SLB") << "a library screen keeps its file name";
    }
    // All four were added with number 0. Library screens are not told apart by number, so these
    // neither clash nor replace each other.
    EXPECT_EQ(SectionSize(OpenLibraryScreens), 4);
}

// Holes in the numbering are passed over, and the popup with number 3, which lies between base
// screens 2 and 5, must not turn up among them. The keys are kept as LPARAM because the request
// uses one parameter for either a key or a kind.
TEST_F(ScreenListScreens, NeighboursAreTheNearestNumbersOfTheKind)
{
    LPARAM two = Add(SCREEN_KIND_BASE, 2);
    LPARAM five = Add(SCREEN_KIND_BASE, 5);
    LPARAM nine = Add(SCREEN_KIND_BASE, 9);
    Add(SCREEN_KIND_POPUP, 3);
    struct Case
    {
        WPARAM direction;
        LPARAM screenOrKind;
        LRESULT expected;
    };
    // Previous and next read the parameter as a screen key, first and last read it as a kind. From
    // 5 the neighbours are 2 and 9; beyond either end, for an unknown key and for the unknown
    // direction 7 the answer is 0, which no screen has as its key.
    for (const Case& entry :
         {Case{PM_NEIGHBOUR_PREVIOUS, five, two}, Case{PM_NEIGHBOUR_NEXT, five, nine},
          Case{PM_NEIGHBOUR_PREVIOUS, two, 0}, Case{PM_NEIGHBOUR_NEXT, nine, 0},
          Case{PM_NEIGHBOUR_FIRST, SCREEN_KIND_BASE, two}, Case{PM_NEIGHBOUR_LAST, SCREEN_KIND_BASE, nine},
          Case{PM_NEIGHBOUR_NEXT, 999, 0}, Case{7, five, 0}})
        EXPECT_EQ(Send(WM_PM_FIND_NEIGHBOUR_SCREEN, entry.direction, entry.screenOrKind), entry.expected)
            << entry.direction << " " << entry.screenOrKind;
    EXPECT_EQ(Send(WM_PM_OPEN_NEIGHBOUR_SCREEN, PM_NEIGHBOUR_NEXT, two), 1);
    // The record keeps a frame as a 32-bit value, so the handle is cut to that width before the
    // two are compared.
    EXPECT_EQ(List().LookupScreen(five)->m_Window,
              static_cast<uint32_t>(reinterpret_cast<uintptr_t>(m_frame.Handle())));
    EXPECT_EQ(Send(WM_PM_OPEN_NEIGHBOUR_SCREEN, PM_NEIGHBOUR_NEXT, nine), 0);
}

// The next number comes from the highest one loaded, not from the first hole: with 1, 2 and 5 in
// use and a limit of 7, the proposal is 6 although 3 and 4 are free.
TEST_F(ScreenListScreens, ProposedNumbersFollowTheHighestInUse)
{
    m_baseLimit = 7;
    m_window.CreateSubHandlers();
    ASSERT_EQ(LoadListFile(SCREEN_KIND_BASE, {1, 2, 5}), 1);
    int32_t proposal = -1;
    EXPECT_EQ(Send(WM_PM_PROPOSE_SCREEN_NUMBER, SCREEN_KIND_BASE, Ptr(&proposal)), 1);
    EXPECT_EQ(proposal, 6);
    EXPECT_EQ(Send(WM_PM_PROPOSE_SCREEN_NUMBER, SCREEN_KIND_BASE, Ptr(&proposal)), 1);
    EXPECT_EQ(proposal, 6) << "a proposal takes no number";
    // Library screens carry no number of their own, so the proposal for that kind is 0. The
    // earlier 6 still in the variable shows that the 0 was really written.
    List().ProposeScreenNumber(SCREEN_KIND_LIBRARY, proposal);
    EXPECT_EQ(proposal, 0);
    // Callers may ask without giving a place for the result; the request still answers 1.
    EXPECT_EQ(Send(WM_PM_PROPOSE_SCREEN_NUMBER, SCREEN_KIND_BASE, 0), 1)
        << "a null out-pointer is not written";
}

// With a limit of 6 the number after 5 is out of range, so the list looks for the lowest hole
// instead. Among 1, 2 and 5 that is 3. Once 3 and 4 are taken too, 1 to 5 are all in use, and the
// request answers 0 and writes 0 as the number.
TEST_F(ScreenListScreens, AnExhaustedCounterSearchesTheLowestFreeNumber)
{
    m_baseLimit = 6;
    m_window.CreateSubHandlers();
    ASSERT_EQ(LoadListFile(SCREEN_KIND_BASE, {1, 2, 5}), 1);
    int32_t proposal = -1;
    EXPECT_EQ(Send(WM_PM_PROPOSE_SCREEN_NUMBER, SCREEN_KIND_BASE, Ptr(&proposal)), 1);
    EXPECT_EQ(proposal, 3);
    Add(SCREEN_KIND_BASE, 3);
    Add(SCREEN_KIND_BASE, 4);
    EXPECT_EQ(Send(WM_PM_PROPOSE_SCREEN_NUMBER, SCREEN_KIND_BASE, Ptr(&proposal)), 0)
        << "every number is used";
    EXPECT_EQ(proposal, 0);
}

// With 3000 numbers and 15 reserved at the top, the counter stops proposing at 2985; the search may
// still give a reserved number once every lower one is taken.
TEST_F(ScreenListScreens, PopupProposalsKeepClearOfTheReservedTopNumbers)
{
    // One loaded popup is enough to bring the counter to the edge: 3000 less 15 is 2985, so the
    // following number falls into the reserved range, while 1 is still free.
    ASSERT_EQ(LoadListFile(SCREEN_KIND_POPUP, {2985}), 1);
    int32_t proposal = -1;
    EXPECT_EQ(Send(WM_PM_PROPOSE_SCREEN_NUMBER, SCREEN_KIND_POPUP, Ptr(&proposal)), 1);
    EXPECT_EQ(proposal, 1) << "2986 is reserved: the lowest free number instead";
}

// Each pair of screen and object kind has its own counter starting at 1. Asking twice for kind 7
// on the first screen gives 1 and 2; kind 8 on that screen and kind 7 on the second screen each
// begin again at 1.
TEST_F(ScreenListScreens, ObjectNumbersCountPerScreenAndKind)
{
    uint32_t first = Add(SCREEN_KIND_BASE, 1);
    uint32_t second = Add(SCREEN_KIND_BASE, 2);
    struct Case
    {
        uint32_t screen;
        WPARAM kind;
        int32_t expected;
    };
    for (const Case& entry : {Case{first, 7, 1}, Case{first, 7, 2}, Case{first, 8, 1}, Case{second, 7, 1}})
    {
        // The same variable carries the screen key in and the object number out. It must be set to
        // the key before each request, because the previous answer has overwritten it.
        int32_t value = static_cast<int32_t>(entry.screen);
        EXPECT_EQ(Send(WM_PM_TAKE_SCREEN_OBJECT_NUMBER, entry.kind, Ptr(&value)), 1);
        EXPECT_EQ(value, entry.expected) << entry.screen << " " << entry.kind;
    }
    int32_t unknown = 999;
    EXPECT_EQ(Send(WM_PM_TAKE_SCREEN_OBJECT_NUMBER, 7, Ptr(&unknown)), 0);
    EXPECT_EQ(Send(WM_PM_TAKE_SCREEN_OBJECT_NUMBER, 7, 0), 0);
}

// The screen is opened first so that deletion has three things to clear away: the file on disk,
// the editor frame and the entry in the open section. The objects held by the core are given up
// and the panes refreshed once.
TEST_F(ScreenListScreens, DeletingTakesTheFileTheFrameAndTheListEntry)
{
    m_project.Write("B0003.BSC", "three");
    uint32_t key = Add(SCREEN_KIND_BASE, 3);
    ASSERT_EQ(Send(WM_PM_OPEN_SCREEN, 0, key), 1);
    EXPECT_TRUE(List().DeleteScreen(key));
    EXPECT_EQ(List().LookupScreen(key), nullptr);
    EXPECT_EQ(SectionSize(OpenBaseScreens), 0);
    // For a path that does not exist the system call returns this value, so the comparison says
    // that the file is gone.
    EXPECT_EQ(::GetFileAttributesA(m_project.File("B0003.BSC").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(m_frame.Count(WM_CORE_FRAME_CLOSE), 1);
    EXPECT_EQ(m_core.Count(WM_CORE_DELETE_SCREEN_OBJECTS), 1);
    EXPECT_EQ(m_main.Count(WM_CORE_MAIN_REFRESH_PANES), 1);
    EXPECT_EQ(List().IsModified(), 1) << "a stored screen went";
    // The key is no longer known after the first call, so a repeated delete returns FALSE and does
    // nothing further.
    EXPECT_FALSE(List().DeleteScreen(key));
}

// What a store writes: only a screen with changes, without editor errors, after the warnings.
TEST_F(ScreenListScreens, SavingWritesAChangedScreenThatPassesTheChecks)
{
    // One row of the table: what the frame reports, what the user answers, and what follows from
    // it. A row without queued answers either shows no box or, as with editor errors, a box whose
    // answer does not decide anything.
    struct Case
    {
        const char* name;
        int32_t modified;
        int32_t errors;
        int32_t parts;
        std::vector<int> answers;
        BOOL saved;
        int writes;
        size_t boxes;
    };
    const Case cases[] = {
        {"unchanged", 0, 0, 0, {}, TRUE, 0, 0},
        {"changed", 1, 0, 0, {}, TRUE, 1, 0},
        {"editor errors", 1, 2, 0, {}, FALSE, 0, 1},
        {"parts over the limit, OK", 1, 0, 11, {IDOK}, TRUE, 1, 1},
        {"parts over the limit, Cancel", 1, 0, 11, {IDCANCEL}, FALSE, 0, 1},
    };
    for (const Case& entry : cases)
    {
        // The row's position gives the screen number, 1 to 5, so each row works on a fresh screen.
        // This needs the loop to bind by reference, since the address of a copy would not lie
        // inside the array.
        uint32_t key = AddOpen(SCREEN_KIND_BASE, 1 + static_cast<int32_t>(&entry - cases));
        // Set after the open so that the store is visible in the record: a written screen loses
        // this flag, while an unchanged or refused one keeps it.
        List().LookupScreen(key)->m_ScreenFlags |= SCREEN_FLAG_NEW;
        m_frameModified = entry.modified;
        // Starts from empty counts so that the errors of one row do not reach the next.
        m_frameCounts = ScreenObjectStatistics();
        m_frameCounts.m_ErrorCount = entry.errors;
        m_frameCounts.m_Counts[COUNT_CP] = entry.parts;
        // Opening the screen has already sent requests to the frame; from here on only the save is
        // counted.
        m_frame.Clear();
        // A new answerer for each row makes its box count start at 0.
        MessageBoxAnswerer boxes;
        for (int answer : entry.answers)
            boxes.Queue(answer);
        EXPECT_EQ(List().SaveScreen(key), entry.saved) << entry.name;
        EXPECT_EQ(m_frame.Count(WM_CORE_FRAME_SCREEN_REQUEST_6029), entry.writes) << entry.name;
        EXPECT_EQ(boxes.Count(), entry.boxes) << entry.name;
        // The flag must be cleared exactly when a write took place. The first row shows why this
        // differs from the return value: an unchanged screen counts as saved, yet nothing was
        // written and it stays new.
        EXPECT_EQ((List().LookupScreen(key)->m_ScreenFlags & SCREEN_FLAG_NEW) == 0, entry.writes == 1)
            << entry.name;
    }
    EXPECT_FALSE(List().SaveScreen(Add(SCREEN_KIND_BASE, 50))) << "a closed screen has no frame to write it";
}

// The save sequence asks the list whether it holds changes: its own flag, or an open screen whose
// editor holds changes; a closed screen has no editor to ask.
TEST_F(ScreenListScreens, AnEditedOpenScreenCountsAsAChangeOfTheList)
{
    // Number 7 stays closed for the whole test, so any change found later must come from the
    // list's flag or from number 8.
    Add(SCREEN_KIND_BASE, 7);
    m_frameModified = 1;
    List().SetModifiedFlag(0);
    EXPECT_EQ(List().HasChanges(), 0) << "no open screen";
    AddOpen(SCREEN_KIND_BASE, 8);
    // Adding a screen can touch the list's own flag. It is cleared again so that the following
    // questions depend on the editor's answer alone.
    List().SetModifiedFlag(0);
    m_frameModified = 0;
    EXPECT_EQ(List().HasChanges(), 0);
    m_frameModified = 1;
    EXPECT_EQ(List().HasChanges(), 1) << "the open screen's editor holds changes";
    // Asking for changes only reads the state: an edited screen does not raise the list's flag.
    EXPECT_EQ(List().IsModified(), 0) << "the list's own flag stays";
    m_frameModified = 0;
    // The other way round, with no edited screen, the list's own flag is enough.
    List().SetModifiedFlag(1);
    EXPECT_EQ(List().HasChanges(), 1);
}

// Goes through the three answers to the question about unsaved changes. Cancel leaves everything
// open and answers 0, No closes without a store, Yes stores and then closes. The scope in wParam
// must match the kind of the screen whose key is in lParam.
TEST_F(ScreenListScreens, ClosingAsksAboutChangesAndACancelKeepsTheScreenOpen)
{
    uint32_t key = AddOpen(SCREEN_KIND_BASE, 1);
    m_frameModified = 1;
    MessageBoxAnswerer boxes;
    boxes.Queue(IDCANCEL);
    EXPECT_EQ(Send(WM_PM_CLOSE_SCREENS_DIALOG, PM_SCOPE_ONE_BASE_SCREEN, key), 0);
    EXPECT_EQ(SectionSize(OpenBaseScreens), 1);
    EXPECT_EQ(m_frame.Count(WM_CORE_FRAME_CLOSE), 0);
    boxes.Queue(IDNO);
    EXPECT_EQ(Send(WM_PM_CLOSE_SCREENS_DIALOG, PM_SCOPE_ONE_BASE_SCREEN, key), 1);
    EXPECT_EQ(SectionSize(ClosedBaseScreens), 1);
    // No still tells the frame something before it closes; a Cancel sends neither of the two
    // requests, so both counts are 1 here.
    EXPECT_EQ(m_frame.Count(WM_CORE_FRAME_DOC_REQUEST_6067), 1) << "the frame learns it closes unstored";
    EXPECT_EQ(m_frame.WParamsOf(WM_CORE_FRAME_CLOSE), (std::vector<WPARAM>{81}));
    EXPECT_EQ(m_frame.Count(WM_CORE_FRAME_SCREEN_REQUEST_6029), 0);
    // With the frame gone the link in the record is back to 0, so later requests treat the screen
    // as closed.
    EXPECT_EQ(List().LookupScreen(key)->m_Window, 0u);

    uint32_t saved = AddOpen(SCREEN_KIND_POPUP, 2);
    boxes.Queue(IDYES);
    EXPECT_EQ(Send(WM_PM_CLOSE_SCREENS_DIALOG, PM_SCOPE_ONE_POPUP_SCREEN, saved), 1);
    EXPECT_EQ(m_frame.Count(WM_CORE_FRAME_SCREEN_REQUEST_6029), 1);
    EXPECT_EQ(SectionSize(ClosedPopupScreens), 1);
    // One box for each of the three closes: Cancel, No and Yes.
    EXPECT_EQ(boxes.Count(), 3u);
}

TEST_F(ScreenListScreens, ClosingSeveralAsksThroughTheConfirmationAndYesToAllStoresTheRestUnasked)
{
    // With several screens the question comes as a confirmation run by the dialog loader, which
    // offers more answers than a message box. The double in that slot answers from the queue set
    // in m_Answers.
    ConfirmationAnswers confirmations;
    RecordingWindow dialogs(confirmations.OnlyConfirmations());
    PutDouble(SLOT_DIALOG_LOADER, dialogs);
    m_frameModified = 1;
    for (int32_t number : {1, 2, 3})
        AddOpen(SCREEN_KIND_BASE, number);
    // A single queued answer has to serve three changed screens. If the choice were not remembered
    // for the rest of the request, two more questions would be asked.
    confirmations.m_Answers = {CONFIRM_YES_TO_ALL};
    EXPECT_EQ(Send(WM_PM_CLOSE_ALL_SCREENS), 1);
    EXPECT_EQ(confirmations.Asked(), 1u);
    EXPECT_EQ(m_frame.Count(WM_CORE_FRAME_SCREEN_REQUEST_6029), 3) << "all three stored";
    EXPECT_EQ(SectionSize(ClosedBaseScreens), 3);

    for (int32_t number : {4, 5})
        AddOpen(SCREEN_KIND_BASE, number);
    // Yes to all ends with the request that got it. The next one asks for both screens: 1 question
    // earlier and 2 now make 3, and the number of stores stays at 3 because both answers are No.
    confirmations.m_Answers = {IDNO, IDNO};
    EXPECT_EQ(Send(WM_PM_CLOSE_ALL_SCREENS), 1);
    EXPECT_EQ(confirmations.Asked(), 3u) << "the next request asks again, screen by screen";
    EXPECT_EQ(m_frame.Count(WM_CORE_FRAME_SCREEN_REQUEST_6029), 3);
}

// A new screen that was never stored and is closed without storing disappears from the list, whether
// the close request or its frame closes it.
TEST_F(ScreenListScreens, ANeverStoredScreenClosedUnstoredLeavesTheList)
{
    // Both halves need the question answered with No; the frame reports changes throughout, so the
    // question does come up.
    MessageBoxAnswerer boxes;
    m_frameModified = 1;
    uint32_t byRequest = AddOpen(SCREEN_KIND_BASE, 1);
    List().LookupScreen(byRequest)->m_ScreenFlags |= SCREEN_FLAG_NEW;
    boxes.Queue(IDNO);
    EXPECT_EQ(Send(WM_PM_CLOSE_SCREENS_DIALOG, PM_SCOPE_ONE_BASE_SCREEN, byRequest), 1);
    EXPECT_EQ(List().LookupScreen(byRequest), nullptr);

    uint32_t byFrame = AddOpen(SCREEN_KIND_BASE, 2);
    List().LookupScreen(byFrame)->m_ScreenFlags |= SCREEN_FLAG_NEW;
    boxes.Queue(IDNO);
    // The closing frame is named by its handle. Since the open screens share one frame window
    // here, the handle finds the second screen only because the first has already left the list.
    EXPECT_EQ(Send(WM_PM_SCREEN_WINDOW_CLOSING, reinterpret_cast<WPARAM>(m_frame.Handle())), 1);
    EXPECT_EQ(List().LookupScreen(byFrame), nullptr);
    EXPECT_EQ(m_core.Count(WM_CORE_DELETE_SCREEN_OBJECTS), 1);
    EXPECT_EQ(List().GetScreenCount(), 0);
    // A handle that belongs to no listed screen is answered 0, and nothing is closed.
    EXPECT_EQ(Send(WM_PM_SCREEN_WINDOW_CLOSING, 12345), 0) << "no screen has that frame";
}

// Three screens of different kinds are open and one base screen is closed. Closing all must empty
// the three open sections, send one close for each open screen and leave the closed one alone, so
// two closed base screens remain.
TEST_F(ScreenListScreens, ClosingAllClosesEveryOpenScreenInTheDeviceManagersScope)
{
    AddOpen(SCREEN_KIND_BASE, 1);
    AddOpen(SCREEN_KIND_POPUP, 1);
    uint32_t library = Add(SCREEN_KIND_LIBRARY, 0);
    ASSERT_EQ(Send(WM_PM_OPEN_SCREEN, 0, library), 1);
    Add(SCREEN_KIND_BASE, 2);
    EXPECT_EQ(Send(WM_PM_CLOSE_ALL_SCREENS), 1);
    for (ScreenListSection open : {OpenBaseScreens, OpenPopupScreens, OpenLibraryScreens})
        EXPECT_EQ(SectionSize(open), 0) << open;
    EXPECT_EQ(SectionSize(ClosedBaseScreens), 2);
    EXPECT_EQ(m_frame.Count(WM_CORE_FRAME_CLOSE), 3);
    // The order matters: everything sent to the device manager during the closes must lie between
    // entering and leaving the scope, hence the checks on the first and last request.
    std::vector<UINT> requests = m_device.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front(), WM_DM_ENTER_SCOPE) << "the closes run inside the scope";
    EXPECT_EQ(requests.back(), WM_DM_LEAVE_SCOPE);
    EXPECT_EQ(m_device.WParamsOf(WM_DM_ENTER_SCOPE), (std::vector<WPARAM>{7}));
}

// Sizes keep a 4:3 shape at each level, and the odd orientations swap the sides: level 5 is 240 x
// 180, which orientation 1 turns into 180 x 240. A level outside the table falls back to level 0,
// so 9 gives 96 x 72 and -1 with orientation 1 gives 72 x 96.
TEST(ThumbnailWndTest, TheZoomLevelAndOrientationGiveTheSize)
{
    struct Case
    {
        int32_t level, orientation, width, height;
    };
    for (const Case& entry : {Case{0, 0, 96, 72}, Case{5, 1, 180, 240}, Case{8, 2, 384, 288},
                              Case{3, 3, 126, 168}, Case{9, 0, 96, 72}, Case{-1, 1, 72, 96}})
    {
        CThumbnailWnd window(entry.level, entry.orientation);
        EXPECT_EQ(window.m_Width, entry.width) << entry.level << " " << entry.orientation;
        EXPECT_EQ(window.m_Height, entry.height) << entry.level << " " << entry.orientation;
        EXPECT_EQ(window.m_CellWidth, entry.width);
    }
}

// Reads one pixel of a bitmap through a memory context of its own. A bitmap can be selected into
// only one context at a time, so the bitmap must not be selected elsewhere during the call, and it
// is taken out again before the context is deleted. Coordinates outside the bitmap yield
// CLR_INVALID.
COLORREF PixelOf(HBITMAP bitmap, int x, int y)
{
    HDC context = ::CreateCompatibleDC(nullptr);
    HGDIOBJ previous = ::SelectObject(context, bitmap);
    COLORREF colour = ::GetPixel(context, x, y);
    ::SelectObject(context, previous);
    ::DeleteDC(context);
    return colour;
}

// The screen-object library double paints the whole screen red; the picture keeps the screen's
// proportions, centred on white.
TEST_F(ScreenListScreens, ThumbnailsAreDrawnFromTheFileAndAFailedLoadKeepsTheOldOne)
{
    RecordingWindow serializer;
    // Each load succeeds unless a test says otherwise; an answer of 0 later plays a file that
    // cannot be read.
    serializer.SetUnscriptedAnswer(1);
    RecordingWindow entities(
        [](UINT message, WPARAM wParam, LPARAM) -> LRESULT
        {
            if (message != WM_SE_DRAW_OBJECTS_UNSCALED)
                return 1;
            // Larger than any screen used here, so the whole drawing area turns red and every
            // other colour in the picture comes from the thumbnail code itself.
            RECT all = {0, 0, 2000, 2000};
            HBRUSH red = ::CreateSolidBrush(RGB(255, 0, 0));
            ::FillRect(reinterpret_cast<CDC*>(wParam)->GetSafeHdc(), &all, red);
            ::DeleteObject(red);
            return 1;
        });
    PutDouble(SLOT_CURRENT_SERIALIZER, serializer);
    PutDouble(SLOT_SCREEN_ENTITIES, entities);
    // The portrait screen does not have the thumbnail's shape and leaves margins; the 640 x 480
    // one below has exactly that shape and fills the picture to its last corner.
    uint32_t portrait = Add(SCREEN_KIND_BASE, 1, 480, 640);
    uint32_t landscape = Add(SCREEN_KIND_POPUP, 1, 640, 480);
    EXPECT_EQ(Send(WM_PM_REFRESH_SCREEN_LIST_2), 1);
    HBITMAP picture = nullptr;
    ASSERT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, portrait, Ptr(&picture)), 1);
    BITMAP size = {};
    ::GetObjectA(picture, sizeof(size), &size);
    EXPECT_EQ(size.bmWidth, 96);
    EXPECT_EQ(size.bmHeight, 72);
    // The height decides the scale: 480 x 72 / 640 is 54 columns. The other 42 are split into 21
    // on each side, so red runs from column 21 to 21 + 54 - 1 = 74, and the four checks sit on
    // both sides of the two edges.
    EXPECT_EQ(PixelOf(picture, 20, 36), RGB(255, 255, 255)) << "54 wide, 21 white on each side";
    EXPECT_EQ(PixelOf(picture, 21, 36), RGB(255, 0, 0));
    EXPECT_EQ(PixelOf(picture, 74, 36), RGB(255, 0, 0));
    EXPECT_EQ(PixelOf(picture, 75, 36), RGB(255, 255, 255));
    HBITMAP filled = nullptr;
    ASSERT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, landscape, Ptr(&filled)), 1);
    EXPECT_EQ(PixelOf(filled, 95, 71), RGB(255, 0, 0));
    EXPECT_EQ(PixelOf(filled, 48, 0), ::GetSysColor(COLOR_ACTIVECAPTION))
        << "the popup's title bar between its icons";
    // A title bar of 20 rows shrinks to 20 x 72 / 480 = 3, which are rows 0 to 2. Row 4 already
    // shows the screen's content.
    EXPECT_EQ(PixelOf(filled, 0, 4), RGB(255, 0, 0)) << "20 of 480 rows: 3 of the thumbnail's 72";
    EXPECT_EQ(serializer.WParamsOf(WM_SER_LOAD_SCREEN_QUIET), (std::vector<WPARAM>{1, 1}));
    EXPECT_EQ(entities.Count(WM_SE_DELETE_OBJECTS), 2) << "the loaded objects go again";

    // From here the file counts as unreadable. A failed build answers 0 but must not throw away
    // the picture made before, so the same bitmap handle comes back.
    serializer.SetUnscriptedAnswer(0);
    EXPECT_EQ(List().BuildThumbnail(portrait), 0);
    HBITMAP kept = nullptr;
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, portrait, Ptr(&kept)), 1);
    EXPECT_EQ(kept, picture);
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, 999, Ptr(&kept)), 0);
    // Without a place for the handle the request answers 0, unlike the number proposal, which
    // accepts a null pointer.
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, portrait, 0), 0);
    uint32_t neverStored = Add(SCREEN_KIND_BASE, 2, 480, 640);
    List().LookupScreen(neverStored)->m_ScreenFlags |= SCREEN_FLAG_NEW;
    serializer.SetUnscriptedAnswer(1);
    Send(WM_PM_REFRESH_SCREEN_LIST_2);
    // Taken after the full build and before the question, so the comparison below sees just the
    // loads caused by asking for the picture.
    const size_t loads = serializer.WParamsOf(WM_SER_LOAD_SCREEN_QUIET).size();
    HBITMAP unstored = nullptr;
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, neverStored, Ptr(&unstored)), 1)
        << "a never-stored screen is shown by its background until its first store";
    EXPECT_NE(unstored, nullptr);
    EXPECT_EQ(serializer.WParamsOf(WM_SER_LOAD_SCREEN_QUIET).size(), loads) << "it has no file to read";
}

// Collects the pixels row by row, so two pictures of one size can be compared as plain vectors. It
// copies the colours, which keeps the result valid even if the bitmap is replaced later.
std::vector<COLORREF> DotsOf(HBITMAP bitmap)
{
    BITMAP size = {};
    ::GetObjectA(bitmap, sizeof(size), &size);
    std::vector<COLORREF> dots;
    for (int y = 0; y < size.bmHeight; ++y)
        for (int x = 0; x < size.bmWidth; ++x)
            dots.push_back(PixelOf(bitmap, x, y));
    return dots;
}

// The full build draws a run of screens of one size on one context: each picture is the one the
// screen's own drawing makes, whatever the screen before it left there (its dots, a brush selected).
TEST_F(ScreenListScreens, EachPictureOfTheFullBuildIsTheScreensOwnDrawing)
{
    // The script is installed before the key exists, so it captures this variable by reference and
    // sees the value assigned after Add.
    uint32_t leaving = 0;
    // Must live until the end of the test: the script leaves it selected in the drawing context,
    // and a GDI object should not be deleted while a context still holds it.
    HBRUSH red = ::CreateSolidBrush(RGB(255, 0, 0));
    RecordingWindow serializer;
    serializer.SetUnscriptedAnswer(1);
    RecordingWindow entities(
        [&leaving, red](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_SE_DRAW_OBJECTS_UNSCALED)
                return 1;
            HDC context = reinterpret_cast<CDC*>(wParam)->GetSafeHdc();
            // The first screen paints its whole area red and leaves a red brush and a green text
            // colour behind, just the state that must not reach the next screen.
            if (reinterpret_cast<const ScreenFileRequest*>(lParam)->m_OwnerKey == leaving)
            {
                RECT all = {0, 0, 640, 480};
                ::FillRect(context, &all, red);
                ::SelectObject(context, red);
                ::SetTextColor(context, RGB(0, 255, 0));
            }
            else
                ::PatBlt(context, 0, 0, 320, 240, PATCOPY); // in the context's own brush
            return 1;
        });
    PutDouble(SLOT_CURRENT_SERIALIZER, serializer);
    PutDouble(SLOT_SCREEN_ENTITIES, entities);
    leaving = Add(SCREEN_KIND_BASE, 1, 640, 480);
    const uint32_t next = Add(SCREEN_KIND_BASE, 2, 640, 480);

    ASSERT_EQ(Send(WM_PM_REFRESH_SCREEN_LIST_2), 1);
    HBITMAP inRun = nullptr;
    ASSERT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, next, Ptr(&inRun)), 1);
    // Kept as colours rather than as a handle, because the single build below makes the picture
    // for this screen anew.
    const std::vector<COLORREF> drawnInRun = DotsOf(inRun);
    // The painted 320 x 240 of 640 x 480 is 48 x 36 in the picture. Pixel (20, 20) lies inside it
    // and shows the brush; pixel (70, 60) lies outside it and shows what is left of the previous
    // screen, if anything.
    EXPECT_EQ(PixelOf(inRun, 20, 20), RGB(255, 255, 255)) << "a fresh context's white brush";
    EXPECT_NE(PixelOf(inRun, 70, 60), RGB(255, 0, 0)) << "the screen's fill covers the last screen";
    ASSERT_EQ(List().BuildThumbnail(next), 1);
    HBITMAP alone = nullptr;
    ASSERT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, next, Ptr(&alone)), 1);
    EXPECT_EQ(DotsOf(alone), drawnInRun);
    ::DeleteObject(red);
}

// The open draws no picture: each stored screen's is drawn from its file when first asked for, once,
// and a later drawing (a save) or the screen's deletion settles it.
TEST_F(ScreenListScreens, TheOpenDrawsEachThumbnailWhenFirstAskedFor)
{
    RecordingWindow serializer;
    serializer.SetUnscriptedAnswer(1);
    RecordingWindow entities(
        [](UINT message, WPARAM wParam, LPARAM) -> LRESULT
        {
            if (message != WM_SE_DRAW_OBJECTS_UNSCALED)
                return 1;
            RECT all = {0, 0, 2000, 2000};
            HBRUSH red = ::CreateSolidBrush(RGB(255, 0, 0));
            ::FillRect(reinterpret_cast<CDC*>(wParam)->GetSafeHdc(), &all, red);
            ::DeleteObject(red);
            return 1;
        });
    PutDouble(SLOT_CURRENT_SERIALIZER, serializer);
    PutDouble(SLOT_SCREEN_ENTITIES, entities);
    // Five screens for the five ways a postponed picture can end: drawn when asked for, drawn by a
    // save, failing to load, removed with its screen, and never needing a file.
    uint32_t shown = Add(SCREEN_KIND_BASE, 1, 640, 480);
    uint32_t saved = Add(SCREEN_KIND_BASE, 2, 640, 480);
    uint32_t unreadable = Add(SCREEN_KIND_POPUP, 1, 640, 480);
    uint32_t deleted = Add(SCREEN_KIND_POPUP, 2, 640, 480);
    uint32_t neverStored = Add(SCREEN_KIND_BASE, 3, 640, 480);
    List().LookupScreen(neverStored)->m_ScreenFlags |= SCREEN_FLAG_NEW;
    // A copy, since the comparison after the load must be with the path as it was before.
    const CString neverStoredPath = List().LookupScreen(neverStored)->m_FilePath;

    EXPECT_EQ(List().FinishProjectLoad(), 1);
    EXPECT_EQ(serializer.Count(WM_SER_LOAD_SCREEN_QUIET), 0) << "the open loads no screen";
    EXPECT_EQ(entities.Count(WM_SE_DRAW_OBJECTS_UNSCALED), 0);
    for (uint32_t key : {shown, saved, unreadable, deleted})
    {
        const ScreenFileRequest& record = *List().LookupScreen(key);
        // The postponed pictures rely on this path later, so it has to be set during the open even
        // though no file is read yet.
        EXPECT_EQ(record.m_FilePath, List().GetScreenFilePath(record)) << "the path a full build leaves";
    }
    EXPECT_EQ(List().LookupScreen(neverStored)->m_FilePath, neverStoredPath);

    HBITMAP picture = nullptr;
    ASSERT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, shown, Ptr(&picture)), 1);
    EXPECT_EQ(PixelOf(picture, 48, 36), RGB(255, 0, 0));
    HBITMAP again = nullptr;
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, shown, Ptr(&again)), 1);
    // The same handle, not just an equal picture: the second question is answered from the one
    // already drawn.
    EXPECT_EQ(again, picture);
    EXPECT_EQ(serializer.Count(WM_SER_LOAD_SCREEN_QUIET), 1) << "drawn once";

    HBITMAP none = nullptr;
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, neverStored, Ptr(&none)), 1)
        << "a never-stored screen shows its background";
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, shown, 0), 0);
    EXPECT_EQ(serializer.Count(WM_SER_LOAD_SCREEN_QUIET), 1) << "without a file read";

    // A file that does not load gets no picture, and is not read again on every ask.
    serializer.SetUnscriptedAnswer(0);
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, unreadable, Ptr(&none)), 0);
    // The file would load now, but the failed attempt has settled this screen, so the answer stays
    // 0 and the load count stays at 2: one for the shown screen and one for this failure.
    serializer.SetUnscriptedAnswer(1);
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, unreadable, Ptr(&none)), 0);
    EXPECT_EQ(serializer.Count(WM_SER_LOAD_SCREEN_QUIET), 2);

    EXPECT_EQ(List().BuildThumbnail(saved), 1);
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, saved, Ptr(&again)), 1);
    // Removing the screen must also drop its postponed drawing; otherwise the question below could
    // read the file of a screen that is no longer listed.
    List().RemoveScreen(deleted);
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, deleted, Ptr(&none)), 0);
    EXPECT_EQ(serializer.Count(WM_SER_LOAD_SCREEN_QUIET), 3) << "the save's drawing only";
    // Loads that succeeded have objects to give up, the shown and the saved screen; the failed
    // load has none. Hence 2 against 3 loads.
    EXPECT_EQ(entities.Count(WM_SE_DELETE_OBJECTS), 2) << "the loaded objects go again";
}

// The open answers as the full build it leaves for later (1182) where a screen cannot be read: the
// screen is passed over and has no picture, the open and the build both answer 1, and no other
// component hears of it (the quiet load tells none).
TEST_F(ScreenListScreens, AnUnreadableScreenLeavesTheOpenAndTheFullBuildAnsweringAlike)
{
    // Filled in after the script is installed and read through the reference, as the key is known
    // only once the screen is listed.
    uint32_t unreadableKey = 0;
    RecordingWindow serializer(
        [&unreadableKey](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            const auto* record = reinterpret_cast<const ScreenFileRequest*>(lParam);
            // Only the quiet load of the one screen fails. The record is looked into only when the
            // message matches, because lParam of other messages need not point to such a record.
            return message == WM_SER_LOAD_SCREEN_QUIET && record->m_OwnerKey == unreadableKey ? 0 : 1;
        });
    RecordingWindow entities;
    entities.SetUnscriptedAnswer(1);
    PutDouble(SLOT_CURRENT_SERIALIZER, serializer);
    PutDouble(SLOT_SCREEN_ENTITIES, entities);
    const uint32_t readable = Add(SCREEN_KIND_BASE, 1, 640, 480);
    unreadableKey = Add(SCREEN_KIND_BASE, 2, 640, 480);
    // Comes after the unreadable screen in the list's order and shows whether the full build
    // carries on past it.
    const uint32_t later = Add(SCREEN_KIND_POPUP, 1, 640, 480);

    EXPECT_EQ(List().FinishProjectLoad(), 1);
    HBITMAP picture = nullptr;
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, unreadableKey, Ptr(&picture)), 0);
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, readable, Ptr(&picture)), 1);

    EXPECT_EQ(Send(WM_PM_REFRESH_SCREEN_LIST_2), 1) << "the full build answers as the open did";
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, unreadableKey, Ptr(&picture)), 0);
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, later, Ptr(&picture)), 1) << "drawing goes on after it";
}

// The one departure of the open: a screen that reads but whose drawing fails (a picture figure whose
// picture the library no longer holds) fails the full build (1182), which then draws no later screen,
// but not the open, which draws each picture on its own when it is asked for.
TEST_F(ScreenListScreens, AFailedDrawingFailsTheFullBuildButNotTheOpen)
{
    uint32_t undrawableKey = 0;
    RecordingWindow serializer;
    serializer.SetUnscriptedAnswer(1);
    RecordingWindow entities(
        [&undrawableKey](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            const auto* record = reinterpret_cast<const ScreenFileRequest*>(lParam);
            // The load succeeds and just the drawing of this screen answers 0, which separates a
            // drawing failure from a read failure.
            return message == WM_SE_DRAW_OBJECTS_UNSCALED && record->m_OwnerKey == undrawableKey ? 0 : 1;
        });
    PutDouble(SLOT_CURRENT_SERIALIZER, serializer);
    PutDouble(SLOT_SCREEN_ENTITIES, entities);
    // A base screen, so the full build reaches it before the popup that follows.
    undrawableKey = Add(SCREEN_KIND_BASE, 1, 640, 480);
    const uint32_t later = Add(SCREEN_KIND_POPUP, 1, 640, 480);

    EXPECT_EQ(List().FinishProjectLoad(), 1);
    HBITMAP picture = nullptr;
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, later, Ptr(&picture)), 1) << "drawn on its own";
    // Asking for the later screen draws that screen alone; the one that cannot be drawn is not
    // touched.
    EXPECT_EQ(entities.Count(WM_SE_DRAW_OBJECTS_UNSCALED), 1);

    // Discards the picture made above. Without this the question after the full build would be
    // answered with the old picture, and the stop would go unseen.
    List().ForgetThumbnail(later);
    EXPECT_EQ(Send(WM_PM_REFRESH_SCREEN_LIST_2), 0);
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_THUMBNAIL, later, Ptr(&picture)), 0) << "the build stops drawing";
    // One load for the picture asked for above and one for each of the two screens in the full
    // build.
    EXPECT_EQ(serializer.Count(WM_SER_LOAD_SCREEN_QUIET), 3) << "but still loads every screen";
}

// One request reaches three places: each record whether open or closed, the frames of open screens
// and the settings file. The factor is passed by address, as a float does not fit the integer
// parameter unchanged.
TEST_F(ScreenListScreens, TheZoomReachesEveryScreenItsFrameAndTheSettingsFile)
{
    uint32_t open = AddOpen(SCREEN_KIND_BASE, 1);
    uint32_t closed = Add(SCREEN_KIND_POPUP, 1);
    float zoom = 1.5f;
    EXPECT_EQ(Send(WM_PM_SET_ZOOM_FACTOR, 0, Ptr(&zoom)), 1);
    EXPECT_EQ(List().LookupScreen(open)->m_ZoomFactor, 1.5f);
    EXPECT_EQ(List().LookupScreen(closed)->m_ZoomFactor, 1.5f);
    EXPECT_EQ(m_frame.Count(WM_CORE_FRAME_SET_ZOOM), 1);
    // The factor is written with six decimals, so the text to look for is exact.
    EXPECT_NE(TempFolder::Read(m_project.File("MODEL52.INI")).find("value=1.500000"), std::string::npos);
    // Created again so that the factor cannot come from memory: the screen added afterwards gets
    // 1.5 only if loading the list read it from the settings file.
    m_window.CreateSubHandlers();
    List().LoadScreenList(m_project.Path().c_str(), 0, FALSE);
    uint32_t added = Add(SCREEN_KIND_BASE, 3);
    EXPECT_EQ(List().LookupScreen(added)->m_ZoomFactor, 1.5f) << "read back with the next list";
    EXPECT_EQ(Send(WM_PM_SET_ZOOM_FACTOR), 0);
}

// The request the pane sends: the key picks the screen, number and title are the new values. The
// other fields keep their defaults, and the tests check that the screen's record follows from
// these three alone.
ScreenFileRequest Renumbering(uint32_t key, int32_t number, const char* title)
{
    ScreenFileRequest request;
    request.m_OwnerKey = key;
    request.m_ScreenNumber = number;
    request.m_Title = title;
    return request;
}

// A renumbered screen moves to its new file; a number another screen holds, one out of range, or a
// store that fails changes nothing and keeps the old file.
TEST_F(ScreenListScreens, RenumberingAClosedScreenMovesItToItsNewFileOnly)
{
    m_baseLimit = 100;
    m_window.CreateSubHandlers();
    List().SetProjectFolder(m_project.Path().c_str());
    m_project.Write("B0003.BSC", "three");
    uint32_t key = Add(SCREEN_KIND_BASE, 3);
    Add(SCREEN_KIND_BASE, 5);
    // Number 5 is held by another base screen, 0 lies below the range, and 100 is the limit
    // itself, which is not a number a screen can have.
    for (int32_t refused : {5, 0, 100})
    {
        ScreenFileRequest request = Renumbering(key, refused, "No");
        EXPECT_EQ(Send(WM_PM_SCREEN_LIST_COMMAND, PM_RENUMBER_FROM_PANE, Ptr(&request)), 0) << refused;
    }
    // For a closed screen this core request writes the new file. Answering it with 0 plays a
    // failed write, after which number, file and lookup must all be as before.
    m_core.SetScript([](UINT message, WPARAM, LPARAM)
                     { return message == WM_CORE_PREVIEW_SCREEN_REQUEST ? 0 : 1; });
    ScreenFileRequest failing = Renumbering(key, 8, "Eight");
    EXPECT_EQ(Send(WM_PM_SCREEN_LIST_COMMAND, PM_RENUMBER_FROM_PANE, Ptr(&failing)), 0)
        << "the new file was not written";
    EXPECT_EQ(List().LookupScreen(key)->m_ScreenNumber, 3);
    EXPECT_EQ(TempFolder::Read(m_project.File("B0003.BSC")), "three");
    // The lookup by number is checked besides the record, because both have to be put back
    // together for the screen to be found.
    EXPECT_EQ(Send(WM_PM_FIND_SCREEN, 3, SCREEN_KIND_BASE), key) << "found under its old number";
    EXPECT_EQ(Send(WM_PM_FIND_SCREEN, 8, SCREEN_KIND_BASE), 0);

    // as the core's preview cache does, a move onto the same screen key is refused
    m_core.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam)
        {
            if (message != WM_CORE_MOVE_SCREEN_OBJECTS)
                return 1;
            // The two parameters are both records; the move is refused when they name the same
            // key. The renumbering keeps its key, so it must succeed without relying on this
            // request.
            return reinterpret_cast<ScreenFileRequest*>(wParam)->m_OwnerKey ==
                           reinterpret_cast<ScreenFileRequest*>(lParam)->m_OwnerKey
                       ? 0
                       : 1;
        });
    // The failed attempt has sent requests as well; the order checked below must begin with the
    // second attempt.
    m_core.Clear();
    EXPECT_EQ(Send(WM_PM_SCREEN_LIST_COMMAND, PM_RENUMBER_FROM_PANE, Ptr(&failing)), 1);
    const ScreenFileRequest* record = List().LookupScreen(key);
    EXPECT_EQ(record->m_ScreenNumber, 8);
    EXPECT_EQ(record->m_Title, "Eight");
    EXPECT_EQ(record->m_FileName, "B0008.BSC");
    EXPECT_EQ(Send(WM_PM_FIND_SCREEN, 8, SCREEN_KIND_BASE), key);
    EXPECT_EQ(Send(WM_PM_FIND_SCREEN, 3, SCREEN_KIND_BASE), 0) << "no longer found under its old number";
    EXPECT_EQ(Send(WM_PM_FIND_SCREEN, 8, SCREEN_KIND_POPUP), 0) << "nor under another kind";
    EXPECT_EQ(::GetFileAttributesA(m_project.File("B0003.BSC").c_str()), INVALID_FILE_ATTRIBUTES);
    std::vector<UINT> requests = m_core.Requests();
    // Compares the first three requests only, since those after them belong to the new thumbnail.
    // If fewer had been sent, the added zeros would make the comparison fail.
    requests.resize(3);
    EXPECT_EQ(requests, (std::vector<UINT>{WM_CORE_LOAD_SCREEN_OBJECTS, WM_CORE_PREVIEW_SCREEN_REQUEST,
                                           WM_CORE_RELEASE_SCREEN_OBJECTS}))
        << "read, written to the new file from the cache under its own key, released; then the new thumbnail";
    EXPECT_EQ(List().IsModified(), 1);
    EXPECT_EQ(Send(WM_PM_SCREEN_LIST_COMMAND, PM_RENUMBER_FROM_PANE, 0), 0);
}

// An open screen is written by its editor frame instead of by the core. Keeping the number needs
// no file at all, so only the record changes and the frame is marked modified; a new number asks
// the frame to write.
TEST_F(ScreenListScreens, RenumberingAnOpenScreenStoresItThroughItsFrame)
{
    m_project.Write("B0003.BSC", "three");
    uint32_t key = AddOpen(SCREEN_KIND_BASE, 3);
    m_frameModified = 1;
    ScreenFileRequest same = Renumbering(key, 3, "Renamed");
    EXPECT_EQ(Send(WM_PM_SCREEN_LIST_COMMAND, PM_RENUMBER_FROM_PANE, Ptr(&same)), 1);
    EXPECT_EQ(m_frame.Count(WM_CORE_FRAME_SCREEN_REQUEST_6029), 0) << "the same number only marks the frame";
    EXPECT_EQ(m_frame.WParamsOf(WM_CORE_FRAME_SET_MODIFIED).size(), 1u);

    // The frame refuses to write. The record must already carry the new number while the frame
    // writes, so on failure number, file name and lookup are all set back and the old file is left
    // in place.
    m_frameWrites = 0;
    ScreenFileRequest request = Renumbering(key, 9, "Nine");
    EXPECT_EQ(Send(WM_PM_SCREEN_LIST_COMMAND, PM_RENUMBER_FROM_PANE, Ptr(&request)), 0);
    EXPECT_EQ(List().LookupScreen(key)->m_ScreenNumber, 3) << "the old number comes back";
    EXPECT_EQ(List().LookupScreen(key)->m_FileName, "B0003.BSC");
    EXPECT_EQ(List().FindScreen(3, SCREEN_KIND_BASE), key);
    EXPECT_EQ(List().FindScreen(9, SCREEN_KIND_BASE), 0u);
    EXPECT_EQ(TempFolder::Read(m_project.File("B0003.BSC")), "three");

    m_frameWrites = 1;
    EXPECT_EQ(Send(WM_PM_SCREEN_LIST_COMMAND, PM_RENUMBER_FROM_PANE, Ptr(&request)), 1);
    EXPECT_EQ(List().LookupScreen(key)->m_FileName, "B0009.BSC");
    EXPECT_EQ(List().FindScreen(9, SCREEN_KIND_BASE), key);
    EXPECT_EQ(List().FindScreen(3, SCREEN_KIND_BASE), 0u);
    EXPECT_EQ(::GetFileAttributesA(m_project.File("B0003.BSC").c_str()), INVALID_FILE_ATTRIBUTES);
    // One request for the refused store and one for the successful one; the change of title alone
    // added none.
    EXPECT_EQ(m_frame.Count(WM_CORE_FRAME_SCREEN_REQUEST_6029), 2);
}

// The array stores each entry's address as an integer. The reference is valid as long as the
// record that holds the entry exists.
const ScreenViewInfo& EntryOf(const CDWordArray& entries, int index)
{
    return *reinterpret_cast<const ScreenViewInfo*>(static_cast<uintptr_t>(entries.GetAt(index)));
}

// The screens are added out of order and one is open, yet the list comes sorted by kind and then
// by number. The entry copies what a dialog needs: key, file name and whether the screen is open.
TEST_F(ScreenListScreens, ListedScreensComeByKindAndNumberWithTheirFileNames)
{
    Add(SCREEN_KIND_POPUP, 3);
    uint32_t five = Add(SCREEN_KIND_BASE, 5);
    uint32_t two = AddOpen(SCREEN_KIND_BASE, 2);
    Add(SCREEN_KIND_POPUP, 1);
    List().LookupScreen(five)->m_ScreenFlags |= SCREEN_FLAG_NEW;
    ScreenListRecord list;
    EXPECT_EQ(Send(WM_PM_LIST_ALL_SCREENS, 0, Ptr(&list)), 1);
    ASSERT_EQ(list.Entries().GetSize(), 4);
    std::vector<std::pair<uint32_t, int32_t>> order;
    // Kinds show up here as 0 for base and 1 for popup, so comparing the pairs checks both sorting
    // levels at once.
    for (int i = 0; i < 4; ++i)
        order.push_back({EntryOf(list.Entries(), i).m_ScreenKind, EntryOf(list.Entries(), i).m_ScreenNumber});
    EXPECT_EQ(order, (std::vector<std::pair<uint32_t, int32_t>>{{0, 2}, {0, 5}, {1, 1}, {1, 3}}));
    const ScreenViewInfo& first = EntryOf(list.Entries(), 0);
    EXPECT_EQ(first.m_ScreenKey, two);
    EXPECT_EQ(first.m_FileName, "B0002.BSC");
    EXPECT_EQ(first.m_Open, 1u);
    EXPECT_EQ(first.m_Offered, 1);
    EXPECT_EQ(EntryOf(list.Entries(), 1).m_Listed, 0u) << "a never-stored screen is not listed in the tree";
    // The second request gives just one entry, the open base screen, although four base and popup
    // screens are listed.
    ScreenListRecord open;
    EXPECT_EQ(Send(WM_PM_LIST_BASE_AND_POPUP, 0, Ptr(&open)), 1);
    EXPECT_EQ(open.Entries().GetSize(), 1);
    EXPECT_EQ(Send(WM_PM_LIST_ALL_SCREENS), 0);
}

TEST_F(ScreenListScreens, TheOpenAndCloseDialogsActOnTheChosenScreens)
{
    // The double behaves like a user who picks the last row and confirms. With base 1 and popup 4
    // on offer, that is the popup.
    RecordingWindow dialogs(ChooseLastOfferedScreen);
    PutDouble(SLOT_DIALOG_LOADER, dialogs);
    Add(SCREEN_KIND_BASE, 1);
    uint32_t popup = Add(SCREEN_KIND_POPUP, 4);
    EXPECT_EQ(Send(WM_PM_OPEN_SCREENS_DIALOG, PM_OPEN_SCREENS), 1);
    EXPECT_EQ(dialogs.WParamsOf(WM_DLGLOADER_RUN_DIALOG), (std::vector<WPARAM>{2}));
    EXPECT_NE(List().LookupScreen(popup)->m_Window, 0u);
    EXPECT_EQ(SectionSize(ClosedBaseScreens), 1);

    EXPECT_EQ(Send(WM_PM_CLOSE_SCREENS_DIALOG, 0), 1);
    EXPECT_EQ(List().LookupScreen(popup)->m_Window, 0u);
    EXPECT_EQ(SectionSize(ClosedPopupScreens), 1);
    // No dialog confirmed anything this time, so the answer 2 is passed through unchanged, apart
    // from the 1 of a close that was carried out.
    EXPECT_EQ(Send(WM_PM_CLOSE_SCREENS_DIALOG, 0), 2) << "nothing open: the dialog's own answer";

    // The hub keeps a one-shot flag that can hold a dialog back. Writing 0 suppresses it, and the
    // request answers 2 as a cancelled dialog would.
    RecordingWindow hub(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_HUB_TAKE_ONE_SHOT_FLAG)
                *reinterpret_cast<int32_t*>(lParam) = 0;
            return 1;
        });
    PutDouble(SLOT_HUB, hub);
    dialogs.Clear();
    EXPECT_EQ(Send(WM_PM_OPEN_SCREENS_DIALOG, PM_OPEN_SCREENS), 2) << "the hub suppressed the dialog";
    EXPECT_EQ(dialogs.Count(WM_DLGLOADER_RUN_DIALOG), 0);
}

TEST_F(ScreenListScreens, TheSaveAndDeleteDialogsActOnTheConfirmedScreens)
{
    ConfirmationAnswers confirmations;
    RecordingWindow dialogs(
        [&confirmations](UINT message, WPARAM code, LPARAM lParam) -> LRESULT
        {
            LRESULT answer = 0;
            // Confirmations and choice dialogs arrive through the same slot. The confirmation gets
            // the first look, and what it does not recognise goes on to the choice of the last
            // row.
            return confirmations.Answer(code, lParam, answer)
                       ? answer
                       : ChooseLastOfferedScreen(message, code, lParam);
        });
    PutDouble(SLOT_DIALOG_LOADER, dialogs);
    m_frameModified = 1;
    AddOpen(SCREEN_KIND_BASE, 1);
    AddOpen(SCREEN_KIND_POPUP, 2);
    // Base 1 and popup 2 are both open and changed, but the popup was offered last, so just one
    // store follows.
    EXPECT_EQ(Send(WM_PM_SAVE_SCREENS_DIALOG, 0, 7), 1);
    EXPECT_EQ(m_frame.Count(WM_CORE_FRAME_SCREEN_REQUEST_6029), 1) << "only the chosen screen";
    EXPECT_EQ(dialogs.WParamsOf(WM_DLGLOADER_RUN_DIALOG), (std::vector<WPARAM>{5}));

    uint32_t three = Add(SCREEN_KIND_BASE, 3);
    uint32_t nine = Add(SCREEN_KIND_POPUP, 9);
    confirmations.m_Answers = {IDYES};
    EXPECT_EQ(Send(WM_PM_DELETE_SCREENS_DIALOG, 0), 1);
    EXPECT_EQ(List().LookupScreen(nine), nullptr) << "the highest popup was offered last";

    // Base 3 is closed and base 1 open, so these two calls collect all remaining base screens.
    // Copying the entries into the selection plays a user who marked each row.
    ScreenListRecord chosen;
    List().AddDialogEntries(chosen, ClosedBaseScreens);
    List().AddDialogEntries(chosen, OpenBaseScreens);
    chosen.Selection().Copy(chosen.Entries());
    // No skips the first screen and Cancel ends the request at the second, so nothing is deleted
    // and the answer is 0. Together with the earlier Yes, 3 questions have been asked.
    confirmations.m_Answers = {IDNO, IDCANCEL};
    EXPECT_EQ(Send(WM_PM_DELETE_SCREENS_DIALOG, PM_SCOPE_ONE_BASE_SCREEN, Ptr(&chosen)), 0) << "none deleted";
    EXPECT_NE(List().LookupScreen(three), nullptr);
    EXPECT_EQ(List().GetScreenCount(), 3);
    EXPECT_EQ(confirmations.Asked(), 3u);
    // AddDialogEntries creates the entries and this gives them back. The selection holds the same
    // addresses, so they are released once and must not be used afterwards.
    CScreenListWnd::DeleteDialogEntries(chosen);

    ScreenListRecord all;
    List().AddDialogEntries(all, ClosedBaseScreens);
    List().AddDialogEntries(all, OpenBaseScreens);
    all.Selection().Copy(all.Entries());
    // One answer for two screens. Both base screens go and the popup with number 2 is the one
    // screen left.
    confirmations.m_Answers = {CONFIRM_YES_TO_ALL};
    EXPECT_EQ(Send(WM_PM_DELETE_SCREENS_DIALOG, PM_SCOPE_ONE_BASE_SCREEN, Ptr(&all)), 1);
    EXPECT_EQ(confirmations.Asked(), 4u) << "yes to all at the first asks no more";
    EXPECT_EQ(List().GetScreenCount(), 1);
    CScreenListWnd::DeleteDialogEntries(all);
}

// The screen list pane hands over the key, number and kind of each chosen screen: the question names the
// screen as the list does.
TEST_F(ScreenListScreens, TheDeleteQuestionNamesAScreenThePaneChoseByItsKeyAlone)
{
    ConfirmationAnswers confirmations;
    RecordingWindow dialogs(confirmations.OnlyConfirmations());
    // Answers whatever text number is asked for with the same pattern, so the check below is about
    // what the list fills into the pattern.
    RecordingWindow strings(
        [](UINT, WPARAM, LPARAM lParam) -> LRESULT
        {
            *reinterpret_cast<CString*>(lParam) = "Delete %d %s?";
            return 1;
        });
    RecordingWindow hub(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_HUB_GET_COMMON_TEXT)
                *reinterpret_cast<CString*>(lParam) = "Base Screen";
            return 1;
        });
    PutDouble(SLOT_DIALOG_LOADER, dialogs);
    PutDouble(SLOT_STRING_RESOURCES, strings);
    PutDouble(SLOT_HUB, hub);
    const uint32_t key = Add(SCREEN_KIND_BASE, 2);
    List().LookupScreen(key)->m_Title = "Target";
    ScreenListRecord chosen;
    // Carries key, number and kind but no title. The word Target in the question can then only
    // come from the list's own record, looked up by the key.
    auto* entry = new ScreenViewInfo;
    entry->m_ScreenKey = key;
    entry->m_ScreenNumber = 2;
    chosen.Selection().Add(reinterpret_cast<DWORD_PTR>(entry));
    confirmations.m_Answers = {IDNO};
    EXPECT_EQ(Send(WM_PM_DELETE_SCREENS_DIALOG, PM_SCOPE_ONE_BASE_SCREEN, Ptr(&chosen)), 0);
    ASSERT_EQ(confirmations.Asked(), 1u);
    // The pattern has one place for the number and one for the name. The name is the title
    // followed by the kind text from the hub: Target and Base Screen.
    EXPECT_STREQ(confirmations.m_Questions[0], "Delete 2 Target Base Screen?");
    EXPECT_NE(List().LookupScreen(key), nullptr) << "No keeps the screen";
    // The request leaves the entries to its caller, so the one created above is released here.
    delete entry;
}

// The sections hold 1 open and 2 closed base screens, 1 open popup and 1 closed library screen.
// Each code adds up a fixed set of them.
TEST_F(ScreenListScreens, CountsAddUpTheSectionsEachSelectionCodeNames)
{
    AddOpen(SCREEN_KIND_BASE, 1);
    Add(SCREEN_KIND_BASE, 2);
    Add(SCREEN_KIND_BASE, 3);
    AddOpen(SCREEN_KIND_POPUP, 1);
    Add(SCREEN_KIND_LIBRARY, 0);
    struct Case
    {
        WPARAM code;
        int32_t expected;
    };
    // The closed count is 2 although three screens are closed, since library screens are left out
    // of the open and closed totals and have codes of their own. Base and popup together give 1 +
    // 2 + 1 = 4.
    for (const Case& entry :
         {Case{PM_COUNT_BASE_SCREENS, 3}, Case{PM_COUNT_OPEN_SCREENS, 2}, Case{PM_COUNT_CLOSED_SCREENS, 2},
          Case{PM_COUNT_OPEN_LIBRARY, 0}, Case{PM_COUNT_CLOSED_LIBRARY, 1}, Case{PM_COUNT_BASE_AND_POPUP, 4},
          Case{PM_COUNT_OPEN_BASE, 1}, Case{PM_COUNT_OPEN_POPUP, 1}, Case{PM_COUNT_CLOSED_BASE, 2},
          Case{PM_COUNT_CLOSED_POPUP, 0}})
    {
        int32_t count = -1;
        EXPECT_EQ(Send(WM_PM_GET_SCREEN_COUNT, entry.code, Ptr(&count)), 1) << entry.code;
        EXPECT_EQ(count, entry.expected) << entry.code;
    }
    int32_t untouched = -1;
    // The -1 must survive: an unknown code answers 0 and writes nothing.
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_COUNT, 'X', Ptr(&untouched)), 0);
    EXPECT_EQ(untouched, -1) << "an unknown code leaves the count alone";
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_COUNT, PM_COUNT_BASE_SCREENS, 0), 1) << "a null count is never written";
}

// Kind comes before number: popup 3 is the start screen only while there is no base screen, and
// base 2 then wins over it and over base 5, although 5 was added first.
TEST_F(ScreenListScreens, TheFallbackStartScreenIsTheLowestBaseScreenElseTheLowestPopup)
{
    ScreenFileRequest start;
    EXPECT_EQ(Send(WM_PM_GET_START_SCREEN, 0, Ptr(&start)), 0) << "no base or popup screen";
    Add(SCREEN_KIND_POPUP, 7);
    Add(SCREEN_KIND_POPUP, 3);
    EXPECT_EQ(Send(WM_PM_GET_START_SCREEN, 0, Ptr(&start)), 1);
    EXPECT_EQ(start.m_ScreenKind, SCREEN_KIND_POPUP);
    EXPECT_EQ(start.m_ScreenNumber, 3);
    Add(SCREEN_KIND_BASE, 5);
    AddOpen(SCREEN_KIND_BASE, 2);
    EXPECT_EQ(Send(WM_PM_GET_START_SCREEN, 0, Ptr(&start)), 1);
    EXPECT_EQ(start.m_ScreenKind, SCREEN_KIND_BASE);
    EXPECT_EQ(start.m_ScreenNumber, 2) << "open and closed base screens both count";
}

// The name is made from kind and number, here the popup prefix R and 12 filled up to four digits;
// the title plays no part in it. A new title goes into the record, to the open frame and to the
// panes.
TEST_F(ScreenListScreens, ScreenNamesAreThePrefixAndFourDigitsAndATitleReachesTheOpenFrame)
{
    uint32_t key = AddOpen(SCREEN_KIND_POPUP, 12);
    CString name;
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_NAME, key, Ptr(&name)), 1);
    EXPECT_EQ(name, "R0012");
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_NAME, key, 0), 0);
    // Opening the screen has already sent this frame a view request; clearing leaves just the one
    // caused by the title.
    m_frame.Clear();
    CString title = "Pumps";
    EXPECT_EQ(Send(WM_PM_SET_SCREEN_NAME, key, Ptr(&title)), 1);
    EXPECT_EQ(List().LookupScreen(key)->m_Title, "Pumps");
    EXPECT_EQ(m_frame.Count(WM_CORE_FRAME_VIEW_REQUEST_6025), 1);
    EXPECT_EQ(m_main.Count(WM_CORE_MAIN_REFRESH_PANES), 1);
    EXPECT_EQ(Send(WM_PM_SET_SCREEN_NAME, 999, Ptr(&title)), 1) << "always 1";
}

TEST_F(ScreenListScreens, ObjectNumbersGivenBackLowerTheirKindsCount)
{
    uint32_t key = Add(SCREEN_KIND_BASE, 1);
    int32_t value = static_cast<int32_t>(key);
    ASSERT_EQ(Send(WM_PM_TAKE_SCREEN_OBJECT_NUMBER, 4, Ptr(&value)), 1);
    value = static_cast<int32_t>(key);
    ASSERT_EQ(Send(WM_PM_TAKE_SCREEN_OBJECT_NUMBER, 4, Ptr(&value)), 1);
    EXPECT_EQ(value, 2);
    // Giving back takes the address of the key and leaves the key as it is, so the variable need
    // not be refilled. Taking writes the number over the key, which is why value is set again each
    // time.
    EXPECT_EQ(Send(WM_PM_RELEASE_SCREEN_OBJECT_NUMBER, 4, Ptr(&key)), 1);
    value = static_cast<int32_t>(key);
    Send(WM_PM_TAKE_SCREEN_OBJECT_NUMBER, 4, Ptr(&value));
    // Two were taken and one given back, which lowers the count to 1, so the next number is 2
    // again. Only the count is kept, not which number was returned.
    EXPECT_EQ(value, 2) << "the given-back number is handed out again";
    // Nothing of kind 9 was ever taken. The give-back still succeeds and creates an entry for the
    // kind instead of counting below its start.
    EXPECT_EQ(Send(WM_PM_RELEASE_SCREEN_OBJECT_NUMBER, 9, Ptr(&key)), 1);
    uint16_t stored = 0;
    EXPECT_TRUE(List().LookupScreen(key)->m_ValueMap.Lookup(9, stored));
    EXPECT_EQ(stored, 1) << "a kind without an entry starts at 1";
    uint32_t unknown = 999;
    EXPECT_EQ(Send(WM_PM_RELEASE_SCREEN_OBJECT_NUMBER, 4, Ptr(&unknown)), 0);
    EXPECT_EQ(Send(WM_PM_RELEASE_SCREEN_OBJECT_NUMBER, 4, 0), 0);
}

TEST_F(ScreenListScreens, TheActiveScreenTakesInputFormatTwoMarkedModifiedOnlyOnAChange)
{
    uint32_t key = AddOpen(SCREEN_KIND_BASE, 1);
    HWND active = nullptr;
    // Captured by reference, so the same script first reports no active screen and later the frame
    // assigned below.
    m_main.SetScript(
        [&active](UINT message, WPARAM, LPARAM) -> LRESULT
        { return message == WM_CORE_MAIN_GET_ACTIVE_SCREEN ? reinterpret_cast<LRESULT>(active) : 1; });
    EXPECT_EQ(Send(WM_PM_SET_ACTIVE_INPUT_FORMAT), 0) << "no active editor child";
    active = m_frame.Handle();
    m_frame.Clear();
    EXPECT_EQ(Send(WM_PM_SET_ACTIVE_INPUT_FORMAT), 1);
    EXPECT_EQ(List().LookupScreen(key)->m_InputFormat, 2u);
    EXPECT_EQ(m_frame.Count(WM_CORE_FRAME_SET_MODIFIED), 1);
    EXPECT_EQ(Send(WM_PM_SET_ACTIVE_INPUT_FORMAT), 1);
    // The first request changed the format and marked the frame. The second finds 2 already there
    // and answers 1 as well, but a frame without a real change is not marked.
    EXPECT_EQ(m_frame.Count(WM_CORE_FRAME_SET_MODIFIED), 1) << "already 2: not marked again";
}

// Three screens are open, one of each kind, and one base screen is closed. The frames of the open
// ones are marked, which gives 3, and the list's own flag is raised too.
TEST_F(ScreenListScreens, MarkingAllModifiedReachesOpenBasePopupAndLibraryScreens)
{
    AddOpen(SCREEN_KIND_BASE, 1);
    AddOpen(SCREEN_KIND_POPUP, 1);
    uint32_t library = Add(SCREEN_KIND_LIBRARY, 0, 320, 240);
    List().LookupScreen(library)->m_FilePath = "Valve.SLB";
    ASSERT_EQ(Send(WM_PM_OPEN_SCREEN, 0, library), 1);
    Add(SCREEN_KIND_BASE, 2);
    m_frame.Clear();
    List().SetModifiedFlag(0);
    List().MarkAllModified();
    EXPECT_EQ(List().IsModified(), 1);
    EXPECT_EQ(m_frame.Count(WM_CORE_FRAME_SET_MODIFIED), 3);
}

// The result reads the other way round from the name: TRUE means that no listed screen is still
// provisional, and FALSE that one is, whose title is then written to the argument.
TEST_F(ScreenListScreens, APastedCopyWithoutItsNumberIsNamedToTheSave)
{
    uint32_t key = Add(SCREEN_KIND_BASE, 1);
    CString title;
    EXPECT_TRUE(List().FindUncopiedScreen(title));
    List().LookupScreen(key)->m_ScreenFlags |= SCREEN_FLAG_PROVISIONAL;
    List().LookupScreen(key)->m_Title = "Copy";
    EXPECT_FALSE(List().FindUncopiedScreen(title));
    EXPECT_EQ(title, "Copy");
}

TEST_F(ScreenListScreens, PopupTitleTextUsesMoveWithTheirTexts)
{
    // Each use as the message manager reads it: {screen, reference}.
    std::vector<std::vector<uint32_t>> users;
    // Notes the pair from lParam only; the text number travels in wParam and is read from the
    // recorded messages further down.
    RecordingWindow messages(
        [&users](UINT, WPARAM, LPARAM lParam) -> LRESULT
        {
            const auto* user = reinterpret_cast<const ScreenReference*>(lParam);
            users.push_back({user->m_Screen, user->m_Reference});
            return 1;
        });
    PutDouble(SLOT_MESSAGE_MANAGER, messages);
    // Builds a popup that differs only in the three fields the comparison depends on: its key,
    // whether its title comes from a text, and which text.
    auto popup = [](uint32_t key, uint32_t fromText, uint32_t text)
    {
        ScreenFileRequest record;
        record.m_ScreenKind = SCREEN_KIND_POPUP;
        record.m_OwnerKey = key;
        record.m_TitleFromText = fromText;
        record.m_TitleTextId = text;
        return record;
    };
    // before and after are the states around a change; expected lists the requests in order, and
    // texts the text number each of them names.
    struct Case
    {
        ScreenFileRequest before, after;
        std::vector<UINT> expected;
        std::vector<WPARAM> texts;
    };
    // A use counts only while the title comes from a text and the text number is not 0. Moving
    // from text 7 to text 9 removes the use of 7 first and then adds that of 9; switching the text
    // off only removes, switching it on only adds, and an unchanged title sends nothing.
    const Case cases[] = {
        {popup(40, 1, 7), popup(40, 1, 7), {}, {}},
        {popup(40, 1, 7),
         popup(41, 1, 9),
         {WM_MSGM_REMOVE_SCREEN_REFERENCE, WM_MSGM_ADD_SCREEN_REFERENCE},
         {7, 9}},
        {popup(40, 1, 7), popup(41, 0, 9), {WM_MSGM_REMOVE_SCREEN_REFERENCE}, {7}},
        {popup(40, 0, 7), popup(41, 1, 9), {WM_MSGM_ADD_SCREEN_REFERENCE}, {9}},
        {popup(40, 0, 0), popup(41, 1, 0), {}, {}},
    };
    for (const Case& entry : cases)
    {
        messages.Clear();
        users.clear();
        List().RegisterPopupMessages(entry.before, entry.after);
        EXPECT_TRUE(ReceivedInOrder(messages, entry.expected)) << entry.after.m_TitleTextId;
        std::vector<WPARAM> texts;
        for (const auto& received : messages.Received())
            texts.push_back(received.wParam);
        EXPECT_EQ(texts, entry.texts);
        for (size_t i = 0; i < users.size(); ++i)
        {
            // A removal must name the key the popup had before the change, an addition the key it
            // has after it. With keys 40 and 41 a mix-up would show here.
            const uint32_t screen = entry.expected[i] == WM_MSGM_REMOVE_SCREEN_REFERENCE ? entry.before.m_OwnerKey
                                                                                         : entry.after.m_OwnerKey;
            EXPECT_EQ(users[i], (std::vector<uint32_t>{screen, 5})) << "the popup's key, the title's reference";
        }
    }
    // The same data with the kind changed to base: the old state is not a popup, and nothing is
    // sent although text and key differ.
    ScreenFileRequest base = popup(40, 1, 7);
    base.m_ScreenKind = SCREEN_KIND_BASE;
    messages.Clear();
    List().RegisterPopupMessages(base, popup(41, 1, 9));
    EXPECT_EQ(messages.Received().size(), 0u) << "only popups carry title texts";
}

// The group is chosen in a dialog and then counted by the security component, which learns of each
// use given up or added. Open screens are marked in their frame and closed ones are stored at
// once.
TEST_F(ScreenListScreens, ChosenScreensTakeTheSecurityGroupAndTheComponentCountsTheirUses)
{
    RecordingWindow security, loader;
    std::vector<std::pair<UINT, WPARAM>> uses;
    LRESULT removeAnswer = 1;
    security.SetScript(
        [&](UINT message, WPARAM group, LPARAM lParam) -> LRESULT
        {
            EXPECT_EQ(reinterpret_cast<const SecurityGroupUse*>(lParam)->m_Kind, 5u);
            uses.emplace_back(message, group);
            // Lets a test refuse that an old use is given back, while adding a use always succeeds
            // here.
            return message == WM_UM_RELEASE_LIST_USE ? removeAnswer : 1;
        });
    uint32_t shown = 0, chosen = 0;
    loader.SetScript(
        [&](UINT, WPARAM code, LPARAM lParam) -> LRESULT
        {
            EXPECT_EQ(code, 109u);
            auto* record = reinterpret_cast<ScreenFileRequest*>(lParam);
            // Keeps what the dialog was shown before the answer is put into the same field.
            shown = record->m_SecurityGroup;
            record->m_SecurityGroup = chosen;
            return 1;
        });
    PutDouble(SLOT_USER_MANAGER, security);
    PutDouble(SLOT_DIALOG_LOADER, loader);
    uint32_t open = AddOpen(SCREEN_KIND_BASE, 1);
    uint32_t closed = Add(SCREEN_KIND_POPUP, 2);
    List().LookupScreen(open)->m_SecurityGroup = 3;
    List().LookupScreen(closed)->m_SecurityGroup = 4;
    CDWordArray keys;
    keys.Add(open);
    keys.Add(closed);

    // A value of -1 stands for no single group. The dialog is shown it because the two screens
    // have the groups 3 and 4, and handing it back means that the choice was left alone.
    chosen = static_cast<uint32_t>(-1);
    EXPECT_EQ(Send(WM_PM_SET_SCREEN_SECURITY_GROUP, 0, Ptr(&keys)), 1);
    EXPECT_EQ(shown, static_cast<uint32_t>(-1)) << "mixed groups";
    EXPECT_TRUE(uses.empty()) << "leaving the choice at -1 changes nothing";
    EXPECT_EQ(List().LookupScreen(closed)->m_SecurityGroup, 4u);

    chosen = 4;
    m_core.Clear();
    m_frame.Clear();
    List().SetModifiedFlag(0);
    EXPECT_EQ(Send(WM_PM_SET_SCREEN_SECURITY_GROUP, 0, Ptr(&keys)), 1);
    using Use = std::pair<UINT, WPARAM>;
    // The open screen moves from 3 to 4: the old use is released, then the new one added. The
    // closed screen has 4 already, so it adds nothing to this list, yet it is stored all the same.
    EXPECT_EQ(uses, (std::vector<Use>{{WM_UM_RELEASE_LIST_USE, 3}, {WM_UM_ADD_LIST_USE, 4}}))
        << "the screen that has the group already sends nothing";
    EXPECT_EQ(List().LookupScreen(open)->m_SecurityGroup, 4u);
    EXPECT_EQ(m_frame.Count(WM_CORE_FRAME_SET_MODIFIED), 1);
    EXPECT_EQ(m_core.Count(WM_CORE_PREVIEW_SCREEN_REQUEST), 1) << "the closed screen is stored";
    EXPECT_EQ(List().IsModified(), 1);

    uses.clear();
    removeAnswer = 0;
    // The old use is given back first, and its refusal ends the move with 0. In the other order
    // the screen could be counted in both groups.
    EXPECT_EQ(List().MoveSecurityGroup(4, open, 6), 0);
    EXPECT_EQ(uses, (std::vector<Use>{{WM_UM_RELEASE_LIST_USE, 4}}))
        << "no new use without the old one given back";
    uses.clear();
    // Group 0 means that no group is set, so there is nothing to release or to add, and both calls
    // answer 1 without a message.
    EXPECT_EQ(List().MoveSecurityGroup(0, open, 0), 1);
    EXPECT_EQ(List().AddGroupUse(0, open), 1);
    EXPECT_TRUE(uses.empty()) << "group 0 is no group";

    removeAnswer = 1;
    EXPECT_TRUE(List().DeleteScreen(closed));
    EXPECT_EQ(uses, (std::vector<Use>{{WM_UM_RELEASE_LIST_USE, 4}}))
        << "a deleted screen gives its group back";
}

// The screen properties sheet and the duplicate dialog as the dialog library runs them.
struct SheetChoice
{
    // The answer the sheet gives: 1 confirms and 2 cancels. The kind and number below are what the
    // user enters, and seen keeps what the sheet was shown.
    LRESULT answer = 1;
    int32_t kind = SCREEN_KIND_BASE;
    int32_t number = 4;
    ScreenFileRequest seen;
};

// Follows a new screen from the sheet to the list in four runs: cancelled, confirmed with a taken
// number, created empty, and created from a template. The serializer's answer to the copy request
// decides between the last two.
TEST_F(ScreenListScreens, ANewScreenIsListedOnceTheSheetConfirmsAFreeNumber)
{
    RecordingWindow loader, serializer;
    SheetChoice sheet;
    loader.SetScript(
        [&sheet](UINT, WPARAM code, LPARAM lParam) -> LRESULT
        {
            EXPECT_EQ(code, 21u);
            auto* record = reinterpret_cast<ScreenFileRequest*>(lParam);
            // The fields are copied one by one before the sheet's answer overwrites kind and
            // number in the same record.
            sheet.seen.m_ScreenKind = record->m_ScreenKind;
            sheet.seen.m_ScreenNumber = record->m_ScreenNumber;
            sheet.seen.CreateMode() = record->CreateMode();
            sheet.seen.m_ScreenFlags = record->m_ScreenFlags;
            // The key field of this copy is borrowed to hold how many existing screens the sheet
            // was offered; it is not a screen key here.
            sheet.seen.m_OwnerKey = static_cast<uint32_t>(record->Entries().GetSize());
            record->m_ScreenKind = sheet.kind;
            record->m_ScreenNumber = sheet.number;
            return sheet.answer;
        });
    LRESULT templateFound = 0;
    serializer.SetScript([&templateFound](UINT, WPARAM, LPARAM) -> LRESULT { return templateFound; });
    PutDouble(SLOT_DIALOG_LOADER, loader);
    PutDouble(SLOT_CURRENT_SERIALIZER, serializer);
    Add(SCREEN_KIND_BASE, 1);

    // Cancelling hands the 2 through and lists nothing. The panes are refreshed even so, which is
    // why later checks compare with the count taken just before.
    sheet.answer = 2;
    EXPECT_EQ(Send(WM_PM_NEW_SCREEN, SCREEN_KIND_POPUP), 2);
    EXPECT_EQ(sheet.seen.m_ScreenKind, SCREEN_KIND_POPUP);
    EXPECT_EQ(sheet.seen.m_OwnerKey, 1u) << "the sheet is offered the existing screens";
    EXPECT_NE(sheet.seen.m_ScreenFlags & SCREEN_FLAG_NEW, 0u);
    EXPECT_EQ(List().GetScreenCount(), 1);
    EXPECT_EQ(m_main.Count(WM_CORE_MAIN_REFRESH_PANES), 1);

    sheet.answer = 1;
    sheet.number = 1;
    // The number is checked again after the sheet confirmed it. Base 1 exists, so the request ends
    // with 0 before the serializer is asked for a template.
    EXPECT_EQ(Send(WM_PM_NEW_SCREEN, SCREEN_KIND_BASE), 0) << "a number another screen holds";
    EXPECT_EQ(serializer.Received().size(), 0u);
    EXPECT_EQ(List().GetScreenCount(), 1);

    // With no template found the screen opens empty. It keeps its new flag, because no file of it
    // has been written yet.
    sheet.number = 4;
    m_frame.Clear();
    int refreshes = m_main.Count(WM_CORE_MAIN_REFRESH_PANES);
    EXPECT_EQ(Send(WM_PM_NEW_SCREEN, SCREEN_KIND_BASE), 1);
    uint32_t empty = List().FindScreen(4, SCREEN_KIND_BASE);
    ASSERT_NE(empty, 0u);
    EXPECT_EQ(m_main.Count(WM_CORE_MAIN_REFRESH_PANES), refreshes + 1) << "the panes show the new screen";
    EXPECT_EQ(SectionSize(OpenBaseScreens), 1) << "opened empty in the editor";
    EXPECT_EQ(List().LookupScreen(empty)->m_FileName, "B0004.BSC");
    EXPECT_NE(List().LookupScreen(empty)->m_ScreenFlags & SCREEN_FLAG_NEW, 0u) << "new until first stored";
    EXPECT_EQ(List().LookupScreen(empty)->Entries().GetSize(), 0) << "the sheet's entries stay the sheet's";
    EXPECT_EQ(m_frame.WParamsOf(WM_CORE_FRAME_VIEW_REQUEST_6025), (std::vector<WPARAM>{1}));
    EXPECT_EQ(m_core.WParamsOf(WM_CORE_RECALC_MAIN_FRAME).back(), empty);
    EXPECT_EQ(m_openedKeys.back(), empty) << "the editor opens the screen under the key the list gives it";

    // With a template the copied file already exists, so the screen is no longer new. The sheet
    // starts from a base screen with the proposed number 12, but the kind entered in it decides,
    // and the screen ends up as a popup.
    templateFound = 1;
    sheet.kind = SCREEN_KIND_POPUP;
    sheet.number = 12;
    refreshes = m_main.Count(WM_CORE_MAIN_REFRESH_PANES);
    EXPECT_EQ(Send(WM_PM_NEW_SCREEN, 5, 12), 1);
    EXPECT_EQ(m_main.Count(WM_CORE_MAIN_REFRESH_PANES), refreshes + 1) << "also for a screen from a template";
    EXPECT_EQ(sheet.seen.m_ScreenKind, SCREEN_KIND_BASE) << "mode 5 asks for a base screen";
    EXPECT_EQ(sheet.seen.m_ScreenNumber, 12);
    EXPECT_EQ(sheet.seen.CreateMode(), 5u);
    uint32_t fromTemplate = List().FindScreen(12, SCREEN_KIND_POPUP);
    ASSERT_NE(fromTemplate, 0u);
    EXPECT_EQ(List().LookupScreen(fromTemplate)->m_ScreenFlags & SCREEN_FLAG_NEW, 0u)
        << "stored by the template copy";
    EXPECT_EQ(List().LookupScreen(fromTemplate)->CreateMode(), 2u);
    EXPECT_EQ(SectionSize(OpenPopupScreens), 1);
    // One copy request for each of the two screens created; the cancelled and the refused run sent
    // none.
    ASSERT_EQ(serializer.Count(WM_SER_COPY_SCREEN_FILE), 2);

    m_hub.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_HUB_TAKE_ONE_SHOT_FLAG)
                *reinterpret_cast<int32_t*>(lParam) = 0;
            return 1;
        });
    loader.Clear();
    EXPECT_EQ(Send(WM_PM_NEW_SCREEN, SCREEN_KIND_BASE), 2) << "the hub holds the sheet back once";
    EXPECT_EQ(loader.Received().size(), 0u);
}

// Two chosen screens and two copies of each, starting at 10, fill 10 to 13. The copies go round by
// round: One, Two, then One, Two again, so a round keeps the order of the choice.
TEST_F(ScreenListScreens, DuplicatesFillConsecutiveFreeNumbersAskingAboutOccupiedOnes)
{
    RecordingWindow loader;
    int32_t first = 10;
    ConfirmationAnswers confirmations;
    loader.SetScript(
        [&first, &confirmations](UINT, WPARAM code, LPARAM lParam) -> LRESULT
        {
            LRESULT answer = 0;
            // Questions about taken numbers come through the same slot as the duplicate dialog, so
            // they are recognised first.
            if (confirmations.Answer(code, lParam, answer))
                return answer;
            EXPECT_EQ(code, 7u);
            auto* dialog = reinterpret_cast<ScreenListRecord*>(lParam);
            EXPECT_EQ(dialog->m_DialogParams[2], -1) << "no default number below 1";
            // Marks base screens 1 and 2. In the later runs the copies are on offer too, and the
            // condition on the number keeps them out of the choice.
            for (int i = 0; i < dialog->Entries().GetSize(); ++i)
            {
                auto* entry = reinterpret_cast<ScreenViewInfo*>(dialog->Entries().GetAt(i));
                if (entry->m_ScreenKind == SCREEN_KIND_BASE && entry->m_ScreenNumber <= 2)
                    dialog->Selection().Add(dialog->Entries().GetAt(i));
            }
            // The dialog's result: the first number to fill and how many copies to make of each
            // chosen screen.
            dialog->m_DialogParams[0] = first;
            dialog->m_DialogParams[1] = 2;
            return 1;
        });
    PutDouble(SLOT_DIALOG_LOADER, loader);
    uint32_t one = Add(SCREEN_KIND_BASE, 1);
    uint32_t two = Add(SCREEN_KIND_BASE, 2);
    List().LookupScreen(one)->m_Title = "One";
    List().LookupScreen(two)->m_Title = "Two";

    EXPECT_EQ(Send(WM_PM_DUPLICATE_SCREENS_DIALOG, 0, 0), 1);
    // Indexed by number - 10, so 10 and 12 are copies of the first screen, 11 and 13 of the
    // second.
    const char* expected[] = {"One", "Two", "One", "Two"};
    for (int32_t number = 10; number <= 13; ++number)
    {
        uint32_t key = List().FindScreen(number, SCREEN_KIND_BASE);
        ASSERT_NE(key, 0u) << number;
        EXPECT_EQ(List().LookupScreen(key)->m_Title, expected[number - 10]) << number;
        CString fileName;
        fileName.Format("B%04d.BSC", number);
        EXPECT_EQ(List().LookupScreen(key)->m_FileName, fileName) << number;
    }
    EXPECT_EQ(List().IsModified(), 1);
    // Source and copies are all held by the core while copying; 4 copies and 2 sources have to be
    // released or they would remain loaded.
    EXPECT_EQ(m_core.Count(WM_CORE_RELEASE_SCREEN_OBJECTS), 4 + 2)
        << "every copy and both sources leave the cache";

    confirmations.m_Answers = {IDNO};
    // The start number is taken by a screen added just below. Answering No leaves that screen
    // alone and shifts the run by one, so the four copies land on 21 to 24.
    first = 20;
    Add(SCREEN_KIND_BASE, 20);
    EXPECT_EQ(Send(WM_PM_DUPLICATE_SCREENS_DIALOG, 0, 0), 1);
    EXPECT_EQ(confirmations.Asked(), 1u) << "an occupied number is asked about";
    for (int32_t number : {21, 22, 23, 24})
        EXPECT_NE(List().FindScreen(number, SCREEN_KIND_BASE), 0u) << "no moves on to " << number;

    // The copies are made from the stored file, so a source with unsaved changes in its editor
    // stops the request before anything is created.
    m_frameModified = 1;
    ASSERT_EQ(Send(WM_PM_OPEN_SCREEN, 0, one), 1);
    MessageBoxAnswerer boxes; // the error naming the unsaved screen
    first = 30;
    EXPECT_EQ(Send(WM_PM_DUPLICATE_SCREENS_DIALOG, 0, 0), 0) << "a chosen screen holds unsaved changes";
    EXPECT_EQ(List().FindScreen(30, SCREEN_KIND_BASE), 0u);
}

// The file for the new number is written before the old one is removed. The runs stop at different
// points, at a failed write, a taken number and a cancelled sheet, and in each of them the old
// file and record remain.
TEST_F(ScreenListScreens, ThePropertiesSheetRenumbersAClosedScreenRemovingTheOldFileOnceTheNewIsWritten)
{
    RecordingWindow loader;
    int32_t chosenNumber = 7;
    LRESULT sheetAnswer = 1;
    loader.SetScript(
        [&](UINT, WPARAM code, LPARAM lParam) -> LRESULT
        {
            EXPECT_EQ(code, 21u);
            auto* record = reinterpret_cast<ScreenFileRequest*>(lParam);
            EXPECT_EQ(record->CreateMode(), 0u);
            record->m_ScreenNumber = chosenNumber;
            record->m_Title = "Renamed";
            return sheetAnswer;
        });
    PutDouble(SLOT_DIALOG_LOADER, loader);
    LRESULT writes = 0;
    // Only the request that writes the screen follows this variable; loading and releasing always
    // succeed.
    m_core.SetScript([&writes](UINT message, WPARAM, LPARAM) -> LRESULT
                     { return message == WM_CORE_PREVIEW_SCREEN_REQUEST ? writes : 1; });
    uint32_t key = Add(SCREEN_KIND_BASE, 3);
    Add(SCREEN_KIND_BASE, 5);
    m_project.Write("B0003.BSC", "screen");

    // The closed screen is named by its key in lParam with wParam 0. For an open one the frame
    // handle goes into wParam instead.
    EXPECT_EQ(Send(WM_PM_SCREEN_LIST_COMMAND, 0, key), 0) << "the new file is not written";
    EXPECT_EQ(TempFolder::Read(m_project.File("B0003.BSC")), "screen") << "the old file stays";
    EXPECT_EQ(List().LookupScreen(key)->m_ScreenNumber, 3) << "and the record with it";
    EXPECT_EQ(List().LookupScreen(key)->m_FileName, "B0003.BSC");

    chosenNumber = 5;
    writes = 1;
    m_core.Clear();
    EXPECT_EQ(Send(WM_PM_SCREEN_LIST_COMMAND, 0, key), 0) << "a number another screen holds";
    // The taken number is found before anything is written, but the screen was already loaded for
    // the sheet, so it still has to be released once.
    EXPECT_EQ(m_core.Count(WM_CORE_PREVIEW_SCREEN_REQUEST), 0);
    EXPECT_EQ(m_core.Count(WM_CORE_RELEASE_SCREEN_OBJECTS), 1) << "the loaded screen leaves the cache";

    sheetAnswer = 2;
    EXPECT_EQ(Send(WM_PM_SCREEN_LIST_COMMAND, 0, key), 1) << "cancelled: the release's answer";

    sheetAnswer = 1;
    chosenNumber = 8;
    EXPECT_EQ(Send(WM_PM_SCREEN_LIST_COMMAND, 0, key), 1);
    // Found by its new number and not by the old key, so the check holds whichever key the moved
    // screen has.
    uint32_t moved = List().FindScreen(8, SCREEN_KIND_BASE);
    ASSERT_NE(moved, 0u);
    EXPECT_EQ(List().LookupScreen(moved)->m_FileName, "B0008.BSC");
    EXPECT_EQ(List().LookupScreen(moved)->m_Title, "Renamed");
    EXPECT_EQ(::GetFileAttributesA(m_project.File("B0003.BSC").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(Send(WM_PM_SCREEN_LIST_COMMAND, 0, 999), 0);
}

// The number stays the same, so no file has to be written: the title goes into the record and to
// the frame, which is then marked as modified so that a later save stores it.
TEST_F(ScreenListScreens, ThePropertiesOfAnOpenScreenWithItsNumberOnlyMarkItsFrame)
{
    RecordingWindow loader;
    loader.SetScript(
        [](UINT, WPARAM, LPARAM lParam) -> LRESULT
        {
            reinterpret_cast<ScreenFileRequest*>(lParam)->m_Title = "Pumps";
            return 1;
        });
    PutDouble(SLOT_DIALOG_LOADER, loader);
    uint32_t key = AddOpen(SCREEN_KIND_POPUP, 2);
    m_frame.Clear();
    EXPECT_EQ(Send(WM_PM_SCREEN_LIST_COMMAND, reinterpret_cast<WPARAM>(m_frame.Handle()), 0), 1);
    EXPECT_EQ(List().LookupScreen(key)->m_Title, "Pumps");
    EXPECT_TRUE(ReceivedInOrder(m_frame, {WM_CORE_FRAME_VIEW_REQUEST_6025, WM_CORE_FRAME_SET_MODIFIED}));
    EXPECT_EQ(m_core.WParamsOf(WM_CORE_RECALC_MAIN_FRAME).back(), key);
}

// Another project's folder with its screen files and a serializer that hands over its screen list.
struct OtherProject
{
    // What the other project's screen list says about one screen. The file name is given on its
    // own, because import tests use names that do not follow from kind and number.
    struct Screen
    {
        int32_t kind, number;
        const char* fileName;
        int32_t width, height;
        uint32_t group;
    };
    TempFolder folder;
    std::vector<Screen> screens;
    // Any value other than 1 is returned as it is, without screens being handed over, as for a
    // list that cannot be read.
    LRESULT listAnswer = 1;
    SecurityGroupTable groups;

    // The script keeps a pointer to this object, so the object must stay in place for as long as
    // the serializer can be asked.
    void Install(RecordingWindow& serializer)
    {
        serializer.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // Gives out the other project's group table, from which an imported screen's group
                // number is turned into a name.
                if (message == WM_SER_LOAD_SECURITY_FILE)
                    reinterpret_cast<SecurityGroupTable*>(lParam)->m_Slots.Copy(groups.m_Slots);
                if (message != WM_SER_LOAD_SCREENS_FILE)
                    return 1;
                EXPECT_EQ(*reinterpret_cast<CString*>(lParam), folder.Path().c_str());
                if (listAnswer != 1)
                    return listAnswer;
                CScreenIndexRecord index;
                for (const Screen& screen : screens)
                {
                    // The records belong to the index once they are added; nothing is deleted
                    // here.
                    auto* record = new ScreenFileRequest;
                    record->m_ScreenKind = screen.kind;
                    record->m_ScreenNumber = screen.number;
                    record->m_FileName = screen.fileName;
                    record->m_Width = screen.width;
                    record->m_Height = screen.height;
                    record->m_SecurityGroup = screen.group;
                    record->m_Title = "Other";
                    index.AddScreen(record);
                }
                // The screens reach the list by a message sent from inside the load request, so
                // the list receives them while it is still waiting for the serializer's answer.
                // The index is a local and has to be used up before this call returns.
                return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_ADD_SCREENS, 0,
                                  reinterpret_cast<LPARAM>(&index));
            });
    }
};

SecurityGroupSlot Slot(uint32_t group, const char* name)
{
    SecurityGroupSlot slot;
    slot.m_Group = group;
    slot.m_Name = name;
    return slot;
}

// Adds a second project to the fixture. Import asks the serializer for the other list, offers its
// screens in a dialog, and copies the chosen files into this project; the security window holds
// this project's group table so that written changes can be read back.
class ScreenListImport : public ScreenListScreens
{
protected:
    void SetUp() override
    {
        // The base class comes first, since the database script installed below replaces the one
        // set there.
        ScreenListScreens::SetUp();
        m_other.Install(m_serializer);
        m_loader.SetScript(
            [this](UINT, WPARAM code, LPARAM lParam) -> LRESULT
            {
                LRESULT answer = 0;
                // Questions about taken numbers are answered from the queue; dialog 2 then marks
                // each offered screen, and any other dialog is answered 0.
                if (m_confirmations.Answer(code, lParam, answer))
                    return answer;
                if (code != 2)
                    return 0;
                auto* dialog = reinterpret_cast<ScreenListRecord*>(lParam);
                for (int i = 0; i < dialog->Entries().GetSize(); ++i)
                    dialog->Selection().Add(dialog->Entries().GetAt(i));
                return 1;
            });
        // Replaces the base fixture's script to add a panel size of 800 x 480, to which imported
        // screens are fitted. Questions without a case are answered 1 here instead of 0.
        m_database.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                switch (message)
                {
                case WM_PDB_GET_KIND_TEXT:
                    *reinterpret_cast<CString*>(lParam) = wParam == 0 ? "B" : "R";
                    return 1;
                case WM_PDB_GET_SCREEN_EXTENSION:
                    *reinterpret_cast<CString*>(lParam) = "BSC";
                    return 1;
                case WM_PDB_GET_SCREEN_SIZE:
                    reinterpret_cast<int32_t*>(lParam)[0] = 800;
                    reinterpret_cast<int32_t*>(lParam)[1] = 480;
                    return 1;
                case WM_PDB_GET_SCREEN_NUMBER_LIMIT:
                    *reinterpret_cast<int32_t*>(lParam) = 3000;
                    return 1;
                }
                return 1;
            });
        m_security.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // Getting copies the table out and setting copies it back, so a test can see in
                // m_groups whether a changed table was really sent.
                if (message == WM_SEC_GET_GROUP_TABLE)
                    reinterpret_cast<SecurityGroupTable*>(lParam)->m_Slots.Copy(m_groups.m_Slots);
                if (message == WM_SEC_SET_GROUP_TABLE)
                    m_groups.m_Slots.Copy(reinterpret_cast<SecurityGroupTable*>(lParam)->m_Slots);
                return 1;
            });
        PutDouble(SLOT_CURRENT_SERIALIZER, m_serializer);
        PutDouble(SLOT_DIALOG_LOADER, m_loader);
        PutDouble(SLOT_USER_MANAGER, m_security);
        // The two model codes differ so that a switch to the other project's model and back can be
        // told apart.
        m_otherSettings.m_ProjectFolder = m_other.folder.Path().c_str();
        m_otherSettings.m_ModelCode = 40;
        m_current.m_ModelCode = 52;
    }
    LRESULT Import() { return List().ImportScreensFromProject(m_otherSettings, m_current); }
    ConfirmationAnswers m_confirmations;
    // Lists a screen of the other project and writes its file with a text that names the source. A
    // name with a backslash is listed only, so that no file is written outside the temporary
    // folder.
    void OtherScreen(int32_t kind, int32_t number, const char* fileName, int32_t width = 100,
                     int32_t height = 50, uint32_t group = 0)
    {
        m_other.screens.push_back({kind, number, fileName, width, height, group});
        if (std::string(fileName).find('\\') == std::string::npos)
            m_other.folder.Write(fileName, std::string("from ") + fileName);
    }

    OtherProject m_other;
    RecordingWindow m_serializer, m_loader, m_security;
    SecurityGroupTable m_groups;
    ProjectSettings m_otherSettings, m_current;
};

// Imports a base screen, a popup wider than the panel and a popup whose file name leads out of the
// other folder. The first two get names made from kind and number, the third is passed over, and
// with the screen already present the count is 3.
TEST_F(ScreenListImport, ChosenScreensArriveUnderThisProjectsFileNamesAndNewKeys)
{
    uint32_t own = Add(SCREEN_KIND_BASE, 1);
    OtherScreen(SCREEN_KIND_BASE, 7, "X0007.OLD");
    OtherScreen(SCREEN_KIND_POPUP, 2, "Y0002.OLD", 1000, 300);
    OtherScreen(SCREEN_KIND_POPUP, 3, "..\\outside.OLD");
    EXPECT_EQ(Import(), 1);
    uint32_t base = List().FindScreen(7, SCREEN_KIND_BASE);
    uint32_t popup = List().FindScreen(2, SCREEN_KIND_POPUP);
    ASSERT_NE(base, 0u);
    ASSERT_NE(popup, 0u);
    // Keys from the other project are not taken over, since they could equal one already in use
    // here.
    EXPECT_GT(base, own) << "the key counter goes on from this project's keys";
    EXPECT_EQ(TempFolder::Read(m_project.File("B0007.BSC")), "from X0007.OLD");
    // Width 100 becomes 800 for a base screen, because it has to fill the panel. The popup is only
    // reduced: 1000 is cut to 800, while its height of 300 already fits into 480.
    EXPECT_EQ(List().LookupScreen(base)->m_Width, 800) << "a base screen takes the panel size";
    EXPECT_EQ(List().LookupScreen(popup)->m_Width, 800) << "a popup is cut down to the panel";
    EXPECT_EQ(List().LookupScreen(popup)->m_Height, 300);
    EXPECT_EQ(List().FindScreen(3, SCREEN_KIND_POPUP), 0u) << "a file name leaving the other folder";
    EXPECT_EQ(List().GetScreenCount(), 3);
    EXPECT_EQ(SectionSize(OpenBaseScreens), 1);
    // The database works with model 40 while the other project is read and must be back at 52
    // afterwards.
    EXPECT_EQ(m_database.WParamsOf(WM_PDB_SET_DEFAULT_MODEL), (std::vector<WPARAM>{40, 52}));
    EXPECT_EQ(List().GetChangeFlags() & 0x14u, 0x14u);
}

// The list is empty of the other project's screens when the read fails, so the own screen must be
// back with its old key and in its closed section. No dialog is shown, as there is nothing to
// choose from.
TEST_F(ScreenListImport, AnUnreadableListLeavesThisProjectsScreensAsTheyWere)
{
    uint32_t own = Add(SCREEN_KIND_BASE, 1);
    OtherScreen(SCREEN_KIND_BASE, 7, "X0007.OLD");
    m_other.listAnswer = 0;
    EXPECT_EQ(Import(), 0);
    EXPECT_EQ(List().GetScreenCount(), 1);
    EXPECT_EQ(List().FindScreen(1, SCREEN_KIND_BASE), own);
    EXPECT_EQ(SectionSize(ClosedBaseScreens), 1);
    EXPECT_EQ(m_loader.Received().size(), 0u);
    EXPECT_EQ(List().GetChangeFlags() & 0x14u, 0x14u);
}

// The clash question is the shared number-clash text of three texts: the kind, the number, the question.
TEST_F(ScreenListImport, ATakenNumberIsReplacedOnYesAndKeptOnCancel)
{
    RecordingWindow strings(
        [](UINT message, WPARAM number, LPARAM lParam) -> LRESULT
        {
            // The pattern joins three parts, so the question shows which texts were put together:
            // the kind, the number 7 and the closing words. Other text numbers are answered 0.
            const char* text = message != WM_STR_GET_MESSAGE_TEXT          ? nullptr
                               : number == TXT_MSG_IMPORT_NUMBER_TAKEN ? "%s%s%s"
                               : number == TXT_MSG_IMPORT_BASE_KIND    ? "base "
                               : number == TXT_MSG_IMPORT_REPLACE      ? " taken?"
                                                                       : nullptr;
            if (text == nullptr)
                return 0;
            *reinterpret_cast<CString*>(lParam) = text;
            return 1;
        });
    PutDouble(SLOT_STRING_RESOURCES, strings);
    uint32_t own = Add(SCREEN_KIND_BASE, 7);
    OtherScreen(SCREEN_KIND_BASE, 7, "X0007.OLD");
    m_confirmations.m_Answers = {IDCANCEL};
    // The import as a whole still answers 1 when the question is cancelled; only the copying ends,
    // and the own screen keeps its key.
    EXPECT_EQ(Import(), 1);
    ASSERT_EQ(m_confirmations.Asked(), 1u);
    EXPECT_EQ(m_confirmations.m_Questions[0], CString("base 7 taken?"));
    EXPECT_EQ(List().FindScreen(7, SCREEN_KIND_BASE), own) << "cancel stops the copying";
    m_confirmations.m_Answers = {IDYES};
    EXPECT_EQ(Import(), 1);
    EXPECT_EQ(m_confirmations.Asked(), 2u);
    uint32_t replaced = List().FindScreen(7, SCREEN_KIND_BASE);
    EXPECT_NE(replaced, 0u);
    // Replacing removes the old screen and lists the imported one under a new key, so the count
    // stays at 1 while the key changes.
    EXPECT_NE(replaced, own);
    EXPECT_EQ(List().GetScreenCount(), 1);
}

// Group numbers differ between projects, so the name decides. Group 4 of the other project is
// Operators, and the record is given the number that name has in this project's table.
TEST_F(ScreenListImport, SecurityGroupsAreMatchedByName)
{
    struct Case
    {
        std::vector<SecurityGroupSlot> table;
        uint32_t expectedGroup;
        uint8_t reset;
        const char* label;
    };
    m_other.groups.m_Slots.Add(Slot(4, "Operators"));
    // With the name in the table the record takes its number 2. Without it the first slot with
    // group 0 takes the name and the number 2, its place in the table. With no such slot left the
    // record loses its group and the reset mark is set.
    const Case cases[] = {
        {{Slot(1, "Admins"), Slot(2, "Operators"), Slot(0, "")}, 2, 0, "the name exists"},
        {{Slot(1, "Admins"), Slot(0, ""), Slot(0, "")}, 2, 0, "the first free slot takes the name"},
        {{Slot(1, "Admins"), Slot(2, "Guests")}, 0, 1, "a full table without the name"},
    };
    for (const Case& entry : cases)
    {
        m_groups.m_Slots.RemoveAll();
        for (const SecurityGroupSlot& slot : entry.table)
            m_groups.m_Slots.Add(slot);
        ScreenFileRequest record;
        record.m_SecurityGroup = 4;
        List().MatchImportedGroup(record);
        EXPECT_EQ(record.m_SecurityGroup, entry.expectedGroup) << entry.label;
        EXPECT_EQ(record.m_SecurityGroupReset, entry.reset) << entry.label;
    }
    // The last row had a full table, and nothing in it may be overwritten.
    EXPECT_EQ(m_groups.m_Slots[1].m_Name, "Guests");
    m_groups.m_Slots.RemoveAll();
    m_groups.m_Slots.Add(Slot(1, "Admins"));
    m_groups.m_Slots.Add(Slot(0, ""));
    ScreenFileRequest record;
    record.m_SecurityGroup = 4;
    List().MatchImportedGroup(record);
    EXPECT_EQ(m_groups.m_Slots[1].m_Name, "Operators") << "the table is written back";
}

TEST_F(ScreenListScreens, TheStructureDiagramListsReferringBaseThenPopupScreensAndTheOverlays)
{
    RecordingWindow serializer, entities;
    // The question whether a screen is linked is answered by what was loaded last, so the
    // serializer's script notes kind and number for the other script.
    ScreenFileRequest lastLoaded;
    serializer.SetScript(
        [&lastLoaded](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_SER_LOAD_SCREEN_QUIET)
            {
                const auto* record = reinterpret_cast<const ScreenFileRequest*>(lParam);
                lastLoaded.m_ScreenKind = record->m_ScreenKind;
                lastLoaded.m_ScreenNumber = record->m_ScreenNumber;
            }
            return 1;
        });
    entities.SetScript(
        [&lastLoaded](UINT message, WPARAM, LPARAM) -> LRESULT
        {
            if (message != WM_SE_IS_SCREEN_LINKED)
                return 1;
            // Popup 1 and each base screen other than 5 count as referring to the target. Base 5
            // is there to show that a screen without a reference is left out.
            bool linking = lastLoaded.m_ScreenKind == SCREEN_KIND_POPUP ? lastLoaded.m_ScreenNumber == 1
                                                                        : lastLoaded.m_ScreenNumber != 5;
            return linking ? 1 : 0;
        });
    PutDouble(SLOT_CURRENT_SERIALIZER, serializer);
    PutDouble(SLOT_SCREEN_ENTITIES, entities);
    uint32_t seven = Add(SCREEN_KIND_BASE, 7);
    List().LookupScreen(seven)->m_Title = "Seven";
    Add(SCREEN_KIND_POPUP, 1);
    Add(SCREEN_KIND_BASE, 5);
    Add(SCREEN_KIND_BASE, 2);
    uint32_t target = Add(SCREEN_KIND_BASE, 9);
    Add(SCREEN_KIND_LIBRARY, 0);

    StructureDiagramRecord request;
    request.m_Current = new StructureDiagramEntry;
    // The request starts from a copy of the target's record. The target is base 9, which the rule
    // above would also report, yet it does not appear among its own callers.
    request.m_Current->ScreenFileRequest::CopyFrom(*List().LookupScreen(target));
    // Two overlay numbers: 2 belongs to a listed base screen, 44 to none.
    for (int16_t number : {2, 44})
    {
        auto* link = new SmallFlagsRecord;
        link->m_field2[0] = static_cast<uint16_t>(number);
        request.m_Current->m_Flags.Add(TakeOwnership(link));
    }
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_LINKS, 0, Ptr(&request)), 1);
    std::vector<std::string> callers;
    for (int i = 0; i < request.m_Callers.GetSize(); ++i)
        callers.push_back(static_cast<const char*>(
            static_cast<StructureDiagramEntry*>(request.m_Callers[i])->m_DisplayText));
    // A caller is shown by its number, followed by its title if it has one, so base 7 reads 7
    // Seven and the untitled ones are plain numbers.
    EXPECT_EQ(callers, (std::vector<std::string>{"2", "7 Seven", "1"}))
        << "base screens by number, then popups";
    ASSERT_EQ(request.m_Overlays.GetSize(), 1) << "an overlay number without a base screen is left out";
    EXPECT_EQ(static_cast<ScreenFileRequest*>(request.m_Overlays[0])->m_Title, "2");
    EXPECT_EQ(entities.Count(WM_SE_LIST_SCREEN_LINKS), 1);
    EXPECT_EQ(entities.Count(WM_SE_DELETE_OBJECTS), 5) << "the objects loaded for the search go again";
    EXPECT_EQ(m_hub.Count(WM_HUB_CLOSE_NOTICE), 1);
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_LINKS, 0, 0), 0);
}

// Three sources are tried: the screen's own font number if the title is typed in, the message's
// own font if it has one, and otherwise the font with the number the message names.
TEST_F(ScreenListScreens, TheTitleFontIsTheMessagesOwnElseTheFontManagersOfItsNumber)
{
    RecordingWindow messages, fonts;
    MessageFont ownFont;
    strcpy(ownFont.m_LogFont.lfFaceName, "Own");
    messages.SetScript(
        [&ownFont](UINT message, WPARAM number, LPARAM lParam) -> LRESULT
        {
            if (message != WM_MSGM_GET_MESSAGE)
                return 0;
            auto* text = reinterpret_cast<TextFontRecord*>(lParam);
            text->m_Text = "First line\r\nsecond";
            text->m_FontNumber = 6;
            // Only message 1 brings its own font. Message 2 has the same text and font number
            // without one, so its font has to come from the font manager.
            if (number == 1)
            {
                text->m_OwnFontFlag = 1;
                text->m_OwnFont = new MessageFont(ownFont);
            }
            return 1;
        });
    fonts.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            auto* request = reinterpret_cast<ScreenRecord*>(lParam);
            LOGFONTA font = {};
            // Writes the requested font number into the height. A height of 3 then shows that the
            // screen's font was asked for, and 6 that the message's was.
            font.lfHeight = PanelFontRequest::FontNumber(*request);
            PanelFontRequest::WriteLogFont(*request, font);
            return message == WM_FONT_GET_LOGFONT ? 1 : 0;
        });
    PutDouble(SLOT_MESSAGE_MANAGER, messages);
    PutDouble(SLOT_FONT_MANAGER, fonts);
    uint32_t key = Add(SCREEN_KIND_POPUP, 1);
    ScreenFileRequest* record = List().LookupScreen(key);
    record->m_Font = 3;
    struct Case
    {
        uint32_t fromText, text;
        const char* face;
        LONG height;
    };
    for (const Case& entry : {Case{0, 0, "", 3}, Case{1, 1, "Own", 0}, Case{1, 2, "", 6}})
    {
        record->m_TitleFromText = entry.fromText;
        record->m_TitleTextId = entry.text;
        LOGFONTA font;
        // Filled with a pattern first, so a field the request leaves unwritten would not pass for
        // a correct zero.
        memset(&font, 0x55, sizeof(font));
        EXPECT_EQ(Send(WM_PM_GET_SCREEN_TITLE_FONT, key, Ptr(&font)), 1) << entry.text;
        EXPECT_STREQ(font.lfFaceName, entry.face) << entry.text;
        EXPECT_EQ(font.lfHeight, entry.height) << entry.text;
    }
    ScreenTitleFont title(*record);
    // The message text has two lines; the title ends at the line break.
    EXPECT_EQ(title.m_Text, "First line") << "a message title shows its first line";
    LOGFONTA untouched = {};
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_TITLE_FONT, 999, Ptr(&untouched)), 0);
}

// Each file is loaded, measured and drawn into a cell of one shared image list. Cells and paths
// are built side by side, so a file that is left out must be missing from both, or a picture would
// be shown under the wrong path.
TEST_F(ScreenListScreens, FavouritesGetOnePictureCellPerDrawableLibraryFile)
{
    RecordingWindow serializer, entities;
    serializer.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_SER_LOAD_SCREEN_QUIET)
                return 0; // no format check answer: every file is of the current format
            auto* record = reinterpret_cast<ScreenFileRequest*>(lParam);
            record->m_Width = 100;
            record->m_Height = 80;
            // The file name decides: one of the three files plays a file that cannot be read.
            return record->m_FilePath.Find("Broken") >= 0 ? 0 : 1;
        });
    entities.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_SE_GET_LIST_RECT)
            {
                EXPECT_EQ(wParam, 92u);
                auto* packet = reinterpret_cast<FigureRecord*>(lParam);
                // The rectangle of the objects runs from (10, 10) to (50, 30), which makes them 40
                // x 20. That, and not the 100 x 80 of the screen, becomes the cell size.
                packet->m_StartPoint = CPoint(10, 10);
                packet->m_EndPoint = CPoint(50, 30);
            }
            return 1;
        });
    m_database.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PDB_GET_LIBRARY_PICTURE_SIZE)
            {
                reinterpret_cast<int32_t*>(lParam)[0] = 100;
                reinterpret_cast<int32_t*>(lParam)[1] = 80;
            }
            return 1;
        });
    PutDouble(SLOT_CURRENT_SERIALIZER, serializer);
    PutDouble(SLOT_SCREEN_ENTITIES, entities);
    PictureCategoryRecord category;
    category.m_SubFolder = "Favorites";
    for (const char* name : {"Valve.SLB", "Broken.SLB", "Pump.SLB"})
        category.m_FileNames.Add(name);
    CString base = "C:\\Lib\\";
    EXPECT_EQ(Send(WM_PM_LOAD_FAVORITES, reinterpret_cast<WPARAM>(&base), Ptr(&category)), 1);
    ASSERT_NE(category.m_ImageList, nullptr);
    EXPECT_EQ(::ImageList_GetImageCount(category.m_ImageList), 2) << "the file that does not load gets none";
    int width = 0, height = 0;
    ::ImageList_GetIconSize(category.m_ImageList, &width, &height);
    EXPECT_EQ(width, 40) << "the cell fits the widest objects";
    EXPECT_EQ(height, 20);
    ASSERT_EQ(category.m_Paths.GetSize(), 2);
    // Base folder, subfolder and file name put together. Pump takes index 1 because Broken has no
    // entry.
    EXPECT_EQ(category.m_Paths[0], "C:\\Lib\\Favorites\\Valve.SLB");
    EXPECT_EQ(category.m_Paths[1], "C:\\Lib\\Favorites\\Pump.SLB");
    ::ImageList_Destroy(category.m_ImageList);

    // A category without files still gets an image list, so the caller has one to show and to
    // destroy in either case.
    PictureCategoryRecord empty;
    EXPECT_EQ(Send(WM_PM_LOAD_FAVORITES, reinterpret_cast<WPARAM>(&base), Ptr(&empty)), 1);
    ::ImageList_GetIconSize(empty.m_ImageList, &width, &height);
    EXPECT_EQ(width, 32) << "an empty category has 32 x 32 cells";
    EXPECT_EQ(::ImageList_GetImageCount(empty.m_ImageList), 0);
    ::ImageList_Destroy(empty.m_ImageList);
    EXPECT_EQ(Send(WM_PM_LOAD_FAVORITES, 0, Ptr(&empty)), 0);
}

// The two icons of a popup's title bar are drawn independently of each other. One pixel inside
// each place is compared with the caption colour: it equals the caption exactly when that icon's
// flag is 0.
TEST(ThumbnailWndTest, APopupTitleBarShowsTheIconsItsFlagsAskFor)
{
    CThumbnailWnd window(96, 72, 96, 72, 0);
    ScreenFileRequest record;
    record.m_ScreenKind = SCREEN_KIND_POPUP;
    record.m_Width = 200;
    record.m_Height = 40;
    HDC screen = ::GetDC(nullptr);
    HDC context = ::CreateCompatibleDC(screen);
    // Made compatible with the screen and not with the memory context, whose initial bitmap is
    // monochrome; colours could not be compared on such a bitmap.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, record.m_Width, record.m_Height);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ previous = ::SelectObject(context, bitmap);
    const COLORREF caption = ::GetSysColor(COLOR_ACTIVECAPTION);
    struct Case
    {
        uint32_t left, right;
    };
    // The rows share one bitmap, and the second one draws the left icon that the third must not
    // show. Each drawing therefore has to paint the title bar afresh.
    for (const Case& entry : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}})
    {
        record.m_LeftIconFlag = entry.left;
        record.m_RightIconFlag = entry.right;
        window.DrawPopupTitle(record, context);
        const COLORREF atLeft = ::GetPixel(context, 10, 10);  // the small window's white body
        const COLORREF atRight = ::GetPixel(context, 183, 3); // the button face beside the cross
        EXPECT_EQ(atLeft == caption, entry.left == 0) << entry.left << entry.right;
        EXPECT_EQ(atRight == caption, entry.right == 0) << entry.left << entry.right;
        if (entry.left == 1)
        {
            EXPECT_EQ(atLeft, RGB(255, 255, 255));
        }
        if (entry.right == 1)
        {
            EXPECT_EQ(atRight, RGB(192, 192, 192));
        }
    }
    ::SelectObject(context, previous);
    ::DeleteObject(bitmap);
    ::DeleteDC(context);
}

// Turns a rectangle in screen coordinates into one in the thumbnail. It has to scale as the
// picture does, or a frame drawn around an object would not lie on it.
TEST(ThumbnailWndTest, FittingScalesTheRectangleAsThePictureAndSurvivesHugeScreens)
{
    CThumbnailWnd window(96, 72, 96, 72, 0);
    ScreenFileRequest record;
    record.m_Width = 640;
    record.m_Height = 480;
    RECT rect = {64, 48, 320, 240};
    window.FitRect(record, rect);
    // 64 x 96 / 640 is 9.6 and is cut down to 9; 320 gives 48 and 240 gives 36 without a rest.
    EXPECT_EQ(rect.left, 9) << "640 wide into 96: step 15, scale 96/640";
    EXPECT_EQ(rect.right, 48);
    EXPECT_EQ(rect.bottom, 36);
    // So wide that the whole-number step for the scale becomes 0. The rectangle keeps its right
    // edge of 200.
    record.m_Width = 20000;
    RECT huge = {100, 100, 200, 200};
    window.FitRect(record, huge);
    EXPECT_EQ(huge.right, 200) << "no division by a zero step";
}

// The number entered in the dialog decides between a copy and a store in place. The value behind
// lParam tells the caller which it was: 1 after saving under another number, 0 after storing over
// itself.
TEST_F(ScreenListScreens, SavingAsAnotherNumberCopiesTheScreenAndOverItselfStoresItUnderTheNewTitle)
{
    RecordingWindow loader;
    int32_t chosen = 5;
    loader.SetScript(
        [&chosen](UINT, WPARAM code, LPARAM lParam) -> LRESULT
        {
            EXPECT_EQ(code, 6u);
            auto* dialog = reinterpret_cast<ScreenFileRequest*>(lParam);
            dialog->m_ScreenNumber = chosen;
            dialog->m_Title = "Saved";
            return 1;
        });
    PutDouble(SLOT_DIALOG_LOADER, loader);
    uint32_t source = AddOpen(SCREEN_KIND_BASE, 1);
    List().LookupScreen(source)->m_Title = "First";
    int32_t elsewhere = -1;
    EXPECT_EQ(Send(WM_PM_SAVE_SCREEN_AS_DIALOG, source, Ptr(&elsewhere)), 1);
    EXPECT_EQ(elsewhere, 1);
    uint32_t copy = List().FindScreen(5, SCREEN_KIND_BASE);
    ASSERT_NE(copy, 0u);
    EXPECT_EQ(List().LookupScreen(copy)->m_Title, "Saved");
    // The title from the dialog belongs to the copy alone.
    EXPECT_EQ(List().LookupScreen(source)->m_Title, "First") << "the source keeps its title";
    EXPECT_EQ(List().IsModified(), 1);

    MessageBoxAnswerer boxes;
    boxes.Queue(IDNO);
    // Number 5 now holds the copy made above, so the user is asked first. No leaves it as it is,
    // and the request answers 0.
    EXPECT_EQ(Send(WM_PM_SAVE_SCREEN_AS_DIALOG, source, Ptr(&elsewhere)), 0) << "the occupant is kept";
    EXPECT_EQ(boxes.Count(), 1u);

    // The screen's own number also brings up the question, hence the queued Yes. The screen then
    // takes the new title, and its frame is told to show it.
    chosen = 1;
    boxes.Queue(IDYES);
    m_frame.Clear();
    EXPECT_EQ(Send(WM_PM_SAVE_SCREEN_AS_DIALOG, source, Ptr(&elsewhere)), 1);
    EXPECT_EQ(elsewhere, 0) << "stored over itself";
    EXPECT_EQ(List().LookupScreen(source)->m_Title, "Saved");
    EXPECT_EQ(m_frame.WParamsOf(WM_CORE_FRAME_VIEW_REQUEST_6025), (std::vector<WPARAM>{1}));

    // Library screens have no number to save under, so the request is refused.
    uint32_t library = Add(SCREEN_KIND_LIBRARY, 0);
    EXPECT_EQ(Send(WM_PM_SAVE_SCREEN_AS_DIALOG, library, Ptr(&elsewhere)), 0);
}

// The request asks about each offered library screen in turn. What was deleted is handed back in
// the selection, which lets the caller tell which screens went.
TEST_F(ScreenListScreens, LibraryScreensAreOfferedAndDeletedOneByOneAfterConfirmation)
{
    uint32_t valve = Add(SCREEN_KIND_LIBRARY, 0);
    uint32_t pump = Add(SCREEN_KIND_LIBRARY, 0);
    List().LookupScreen(valve)->m_Title = "Valve";
    List().LookupScreen(pump)->m_Title = "Pump";
    ScreenListRecord offered;
    List().AddDialogEntries(offered, ClosedLibraryScreens);
    ConfirmationAnswers confirmations;
    RecordingWindow dialogs(confirmations.OnlyConfirmations());
    PutDouble(SLOT_DIALOG_LOADER, dialogs);
    confirmations.m_Answers = {IDYES, IDNO};
    EXPECT_EQ(Send(WM_PM_DELETE_LIBRARY_SCREENS, 0, Ptr(&offered)), 1);
    // Both questions use the form for several items, as two screens were offered at the start.
    EXPECT_EQ(confirmations.m_SingleItems, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(List().LookupScreen(valve), nullptr);
    EXPECT_NE(List().LookupScreen(pump), nullptr) << "answered no";
    ASSERT_EQ(offered.Selection().GetSize(), 1);
    // The entry can still be read after its screen is gone, because it is a copy made when the
    // screens were offered.
    EXPECT_EQ(reinterpret_cast<ScreenViewInfo*>(offered.Selection()[0])->m_ScreenKey, valve);
    CScreenListWnd::DeleteDialogEntries(offered);
    ScreenListRecord single;
    List().AddDialogEntries(single, ClosedLibraryScreens);
    confirmations.m_Answers = {IDNO};
    // Answering No for the only screen still gives 1: the answer says that the request was carried
    // out, not that something was deleted.
    EXPECT_EQ(Send(WM_PM_DELETE_LIBRARY_SCREENS, 0, Ptr(&single)), 1);
    EXPECT_EQ(confirmations.m_SingleItems.back(), 1) << "one offered entry: the single-item form";
    CScreenListWnd::DeleteDialogEntries(single);

    ScreenListRecord library;
    ASSERT_EQ(Send(WM_PM_OPEN_SCREEN, 0, pump), 1);
    EXPECT_EQ(Send(WM_PM_OFFER_OPEN_LIBRARY_SCREENS, 0, Ptr(&library)), 1);
    ASSERT_EQ(library.Selection().GetSize(), 1);
    EXPECT_EQ(reinterpret_cast<ScreenViewInfo*>(library.Selection()[0])->m_ScreenKey, pump);
    // This request puts its entry into the selection and the caller releases it; here that is done
    // for the one entry directly.
    delete reinterpret_cast<ScreenViewInfo*>(library.Selection()[0]);

    m_hub.Clear();
    Send(WM_PM_REFRESH_SCREEN_LIST);
    EXPECT_TRUE(ReceivedInOrder(m_hub, {WM_HUB_BEGIN_WAIT_CURSOR, WM_HUB_END_WAIT_CURSOR}));
}

// Unlike the dialog that opens screens, this request leaves them alone and offers open screens as
// well. Popup 3 was added first but comes last, after closed base 1 and open base 2.
TEST_F(ScreenListScreens, ChoosingScreensToOpenOffersEveryBaseAndPopupScreen)
{
    RecordingWindow loader;
    loader.SetScript([](UINT, WPARAM code, LPARAM) -> LRESULT { return code == 2 ? 1 : 0; });
    PutDouble(SLOT_DIALOG_LOADER, loader);
    Add(SCREEN_KIND_POPUP, 3);
    AddOpen(SCREEN_KIND_BASE, 2);
    Add(SCREEN_KIND_BASE, 1);
    ScreenListRecord dialog;
    EXPECT_EQ(Send(WM_PM_CHOOSE_SCREENS_TO_OPEN, 0, Ptr(&dialog)), 1);
    std::vector<int32_t> numbers;
    for (int i = 0; i < dialog.Entries().GetSize(); ++i)
        numbers.push_back(reinterpret_cast<ScreenViewInfo*>(dialog.Entries()[i])->m_ScreenNumber);
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 3})) << "by kind and number";
    CScreenListWnd::DeleteDialogEntries(dialog);
}

TEST_F(ScreenListScreens, ScreenFilesAreListedSizedAndNotedWhenWritten)
{
    uint32_t one = Add(SCREEN_KIND_BASE, 1);
    uint32_t pasted = Add(SCREEN_KIND_POPUP, 2);
    // Marks the popup as a pasted copy without a final number. It is left out of the file names
    // but still counted in the total size, as the sum below shows.
    List().LookupScreen(pasted)->m_ScreenFlags |= SCREEN_FLAG_PROVISIONAL;
    m_project.Write("B0001.BSC", std::string(100, 'x'));
    m_project.Write("R0002.BSC", std::string(20, 'y'));
    CStringArray names;
    List().GetScreenFileNames(names);
    ASSERT_EQ(names.GetSize(), 1) << "no provisional copy";
    EXPECT_EQ(names[0], "B0001.BSC");
    // Each file adds its own length and 8 bytes more: 100 + 8 + 20 + 8 = 136.
    EXPECT_EQ(List().TotalScreenFileSize(), 100u + 8 + 20 + 8);

    DeviceReplacementNotice notice;
    notice.m_ScreenKeys.Add(one);
    // No screen has this key. The request must pass over it and still answer 1.
    notice.m_ScreenKeys.Add(999);
    // First the core does not hold the screen, so it is loaded, rewritten and released. Set to 1
    // later, the objects already in the core are handed to the entities library.
    LRESULT cached = 0;
    m_core.SetScript([&cached](UINT message, WPARAM, LPARAM) -> LRESULT
                     { return message == WM_CORE_GET_SCREEN_OBJECTS ? cached : 1; });
    EXPECT_EQ(List().RemapScreenObjects(notice), 1);
    EXPECT_TRUE(ReceivedInOrder(m_core, {WM_CORE_GET_SCREEN_OBJECTS, WM_CORE_LOAD_SCREEN_OBJECTS,
                                         WM_CORE_PREVIEW_SCREEN_REQUEST, WM_CORE_RELEASE_SCREEN_OBJECTS}))
        << "a screen not in the cache is rewritten";
    RecordingWindow entities;
    entities.SetUnscriptedAnswer(1);
    PutDouble(SLOT_SCREEN_ENTITIES, entities);
    cached = 1;
    EXPECT_EQ(List().RemapScreenObjects(notice), 1);
    EXPECT_EQ(entities.WParamsOf(WM_SE_COLLECT_REFERENCES),
              (std::vector<WPARAM>{reinterpret_cast<WPARAM>(&notice.m_Handles)}))
        << "the library takes the handle map, not the notice";
    CStringArray written;
    List().GetWrittenFiles(written);
    // Two passes over the same screen leave one name in the list of written files, so a file is
    // not reported twice.
    ASSERT_EQ(written.GetSize(), 1);
    EXPECT_EQ(written[0], "B0001.BSC");
    List().ClearWrittenFiles();
    written.RemoveAll();
    List().GetWrittenFiles(written);
    EXPECT_EQ(written.GetSize(), 0);
}

TEST_F(ScreenListScreens, ALinkedScreenBringsItsOutOfScreenAndScriptCountsFromThePreview)
{
    // Replaces the fixture's script, so it must name the frame itself for the open to succeed. The
    // preview answer carries three counts, of which the last check expects one to be ignored.
    m_core.SetScript(
        [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_CORE_PREVIEW_FRAME_REQUEST)
            {
                auto* counts = reinterpret_cast<ScreenObjectStatistics*>(lParam);
                counts->m_Counts[COUNT_COOS] = 2;
                counts->m_Counts[COUNT_CP] = 9;
                counts->m_ScriptUseCount = 1;
                return 1;
            }
            if (message == WM_CORE_OPEN_SCREEN_EX)
                SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_OPENING_FRAME,
                           reinterpret_cast<WPARAM>(m_frame.Handle()), 0);
            return 1;
        });
    uint32_t linked = Add(SCREEN_KIND_BASE, 3);
    uint32_t key = Add(SCREEN_KIND_BASE, 1);
    auto* link = new SmallFlagsRecord;
    // Makes base 1 refer to base 3 before it is opened. Base 3 itself stays closed, so its counts
    // can come only from the preview.
    link->m_field2[0] = 3;
    List().LookupScreen(key)->m_Flags.Add(TakeOwnership(link));
    ASSERT_EQ(Send(WM_PM_OPEN_SCREEN, 0, key), 1);
    EXPECT_EQ(List().Statistics(linked).Count(COUNT_COOS), 2);
    EXPECT_EQ(List().Statistics(linked).m_ScriptUseCount, 1);
    EXPECT_EQ(List().Statistics(linked).Count(COUNT_CP), 0) << "only the two counts are taken";
}

// Answers the table file dialogs as the user would and notes what each one offered.
struct TableDialogs
{
    struct Shown
    {
        BOOL open, nameField;
        std::string proposal, initialFolder, filter;
    };
    std::vector<Shown> shown;
    INT_PTR answer = IDOK;
    std::string path = "C:\\Tables\\chosen.csv";
    DWORD filterIndex = 1;

    TableDialogs()
    {
        // The answerer holds for the whole class of dialogs, not for one object. It points to this
        // object, so a second one alive at the same time would replace it, and the destructor has
        // to remove it before the object goes.
        CFileDialogEx::SetAnswerer(
            [this](CFileDialogEx& dialog) -> INT_PTR
            {
                // Noted before the path is overwritten, so shown keeps the name the list proposed
                // and not the user's choice.
                shown.push_back({dialog.m_Open, dialog.m_NameField,
                                 static_cast<const char*>(dialog.m_PathName),
                                 static_cast<const char*>(dialog.m_InitialFolder),
                                 static_cast<const char*>(dialog.m_Filter)});
                dialog.m_PathName = path.c_str();
                dialog.m_FilterIndex = filterIndex;
                return answer;
            });
    }
    ~TableDialogs() { CFileDialogEx::SetAnswerer(nullptr); }
};

TEST_F(ScreenListScreens, SeveralScreensExportIntoOneChosenFolderEachUnderItsOwnName)
{
    RecordingWindow serializer;
    std::vector<std::pair<std::string, std::string>> exported;
    serializer.SetScript(
        [&exported](UINT message, WPARAM wParam, LPARAM) -> LRESULT
        {
            const auto* request = reinterpret_cast<const CsvOptions*>(wParam);
            if (message == WM_SER_EXPORT_TEXT_FILE)
                exported.emplace_back(static_cast<const char*>(request->m_Path),
                                      static_cast<const char*>(request->m_Separator));
            return 1;
        });
    PutDouble(SLOT_CURRENT_SERIALIZER, serializer);
    // One more than the seven names the proposal shows, to prove that the shortened proposal does
    // not shorten the export.
    for (int32_t number = 1; number <= 8; ++number)
        Add(SCREEN_KIND_BASE, number);
    ScreenListRecord chosen;
    List().AddDialogEntries(chosen, ClosedBaseScreens);
    chosen.Selection().Append(chosen.Entries());
    TableDialogs dialogs;
    // The filter entry chosen in the dialog decides the separator; the third one stands for tabs.
    dialogs.filterIndex = 3;
    EXPECT_EQ(Send(WM_PM_EXPORT_SCREEN_LIST, 0, Ptr(&chosen)), 1);
    ASSERT_EQ(dialogs.shown.size(), 1u) << "one dialog for the folder";
    EXPECT_EQ(dialogs.shown[0].proposal, "B0001;B0002;B0003;B0004;B0005;B0006;B0007;")
        << "the first seven names";
    EXPECT_FALSE(dialogs.shown[0].nameField);
    ASSERT_EQ(exported.size(), 8u);
    // From the chosen C:\Tables\chosen.csv only the folder is used for several screens; each file
    // gets the screen's own name.
    EXPECT_EQ(exported[7].first, "C:\\Tables\\B0008.csv");
    EXPECT_EQ(exported[7].second, "\t") << "the third filter entry separates by tabs";

    dialogs.answer = IDCANCEL;
    exported.clear();
    EXPECT_EQ(Send(WM_PM_EXPORT_SCREEN_LIST, 0, Ptr(&chosen)), 0);
    EXPECT_TRUE(exported.empty()) << "cancelling the folder writes nothing";
    CScreenListWnd::DeleteDialogEntries(chosen);
}

TEST_F(ScreenListScreens, ATableImportChangesAnOpenScreensDocumentOrStoresAClosedOne)
{
    RecordingWindow serializer;
    LRESULT importAnswer = 1;
    serializer.SetScript([&importAnswer](UINT message, WPARAM, LPARAM) -> LRESULT
                         { return message == WM_SER_IMPORT_TEXT_FILE ? importAnswer : 1; });
    PutDouble(SLOT_CURRENT_SERIALIZER, serializer);
    uint32_t closed = Add(SCREEN_KIND_BASE, 1);
    uint32_t open = AddOpen(SCREEN_KIND_POPUP, 2);
    // An unusual answer for the main window, so that a 5 coming back from the import can be
    // recognised as the result of the pane refresh at its end.
    m_main.SetUnscriptedAnswer(5);
    TableDialogs dialogs;
    dialogs.filterIndex = 2;
    dialogs.path = "D:\\In\\table.csv";

    m_core.Clear();
    EXPECT_EQ(Send(WM_PM_IMPORT_SCREEN_LIST, closed, 0), 5) << "the pane refresh's answer";
    EXPECT_TRUE(dialogs.shown[0].open);
    EXPECT_EQ(dialogs.shown[0].proposal, "B0001");
    // A closed screen has no editor that could save it later, so the imported texts are written at
    // once.
    EXPECT_EQ(m_core.Count(WM_CORE_PREVIEW_SCREEN_REQUEST), 1) << "the closed screen is stored";

    m_frame.Clear();
    m_core.Clear();
    // For the open screen nothing is written. Its frame updates its title, is marked as modified
    // and is redrawn, in this order, and the user decides about storing it.
    EXPECT_EQ(Send(WM_PM_IMPORT_SCREEN_LIST, open, 1), 5);
    EXPECT_EQ(dialogs.shown[1].initialFolder, "D:\\In\\") << "the folder of the last table file";
    EXPECT_EQ(m_core.Count(WM_CORE_PREVIEW_SCREEN_REQUEST), 0);
    EXPECT_TRUE(ReceivedInOrder(
        m_frame, {WM_CORE_FRAME_VIEW_REQUEST_6025, WM_CORE_FRAME_SET_MODIFIED, WM_CORE_FRAME_INVALIDATE}));

    // When the serializer refuses the table, the closed screen must not be stored with half the
    // texts. It was loaded for the import, so it is released all the same.
    importAnswer = 0;
    m_core.Clear();
    EXPECT_EQ(Send(WM_PM_IMPORT_SCREEN_LIST, closed, 0), 0) << "a refused table";
    EXPECT_EQ(m_core.Count(WM_CORE_PREVIEW_SCREEN_REQUEST), 0);
    EXPECT_EQ(m_core.Count(WM_CORE_RELEASE_SCREEN_OBJECTS), 1) << "the loaded objects are released";
    dialogs.answer = IDCANCEL;
    EXPECT_EQ(Send(WM_PM_IMPORT_SCREEN_LIST, closed, 0), 0);
}

TEST_F(ScreenListScreens, ADeletedScreenLeavesTheStructureDiagramsRecord)
{
    uint32_t shown = Add(SCREEN_KIND_BASE, 1);
    // Starts with a value that is none of the expected kinds, so the -1 found later must have been
    // sent by the list.
    int32_t handedBackKind = 5;
    m_core.SetScript(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            auto* record = reinterpret_cast<ScreenFileRequest*>(lParam);
            if (message == WM_CORE_DIAGRAM_SCREEN_TO_PROJECT)
            {
                // The core reports the deleted screen as the one the structure diagram shows,
                // which is the case in which the list has to hand back a record without a screen.
                record->m_ScreenKind = SCREEN_KIND_BASE;
                record->m_OwnerKey = shown;
            }
            if (message == WM_CORE_STRUCTURE_DIAGRAM_REQUEST)
                handedBackKind = record->m_ScreenKind;
            return 1;
        });
    // Same number, other kind: deleting base 1 must free number 1 for base screens without
    // touching popup 1.
    uint32_t popup = Add(SCREEN_KIND_POPUP, 1);
    EXPECT_EQ(List().FindScreen(1, SCREEN_KIND_BASE), shown);
    EXPECT_TRUE(List().DeleteScreen(shown));
    EXPECT_EQ(handedBackKind, -1) << "the diagram's screen is gone";
    EXPECT_EQ(List().FindScreen(1, SCREEN_KIND_BASE), 0u) << "its number is free";
    EXPECT_EQ(List().FindScreen(1, SCREEN_KIND_POPUP), popup) << "the other kind's screen stays";
    // The number can be used again at once, but the key is new, so an old key kept somewhere does
    // not lead to the new screen.
    uint32_t again = Add(SCREEN_KIND_BASE, 1);
    EXPECT_NE(again, shown);
    EXPECT_EQ(List().FindScreen(1, SCREEN_KIND_BASE), again);
    EXPECT_EQ(m_main.WParamsOf(WM_CORE_MAIN_BROADCAST_TO_VIEWS), (std::vector<WPARAM>{1}));
}

// Tavo's screen list answers its 1187 with the width and height of every popup screen, open or closed,
// by screen number; the Seva build does not answer the request at all.
TEST_F(ScreenListScreens, TavoListsThePopupSizesByNumberUnderItsOwnNumber)
{
    CProjectManagerWnd tavo{TavoProjectManagerSeries()}; // no window handle: its map answers directly
    tavo.CreateSubHandlers();
    // Both lists get the same screens in the same order, so the different answers come from the
    // series and not from the data.
    for (CScreenListWnd* list : {&List(), tavo.ScreenList()})
        for (const auto& screen : std::vector<std::array<int32_t, 4>>{
                 {SCREEN_KIND_POPUP, 5, 40, 30}, {SCREEN_KIND_BASE, 1, 800, 600}, {SCREEN_KIND_POPUP, 2, 20, 10}})
        {
            ScreenFileRequest record;
            record.m_ScreenKind = screen[0];
            record.m_ScreenNumber = screen[1];
            record.m_Width = screen[2];
            record.m_Height = screen[3];
            record.m_FileName.Format("%s%04d.BSC", screen[0] == SCREEN_KIND_BASE ? "B" : "R", screen[1]);
            EXPECT_TRUE(list->AddScreen(record, FALSE));
        }
    CDWordArray sizes;
    // The array goes in wParam and receives two values per popup, width then height. Popup 2 with
    // 20 x 10 comes before popup 5 with 40 x 30 although it was added later, and the base screen
    // does not appear.
    EXPECT_EQ(tavo.SendMessage(1187, reinterpret_cast<WPARAM>(&sizes), 0), 1);
    std::vector<DWORD> listed;
    for (INT_PTR i = 0; i < sizes.GetSize(); ++i)
        listed.push_back(sizes[i]);
    EXPECT_EQ(listed, (std::vector<DWORD>{20, 10, 40, 30}));
    CDWordArray none;
    EXPECT_EQ(Send(WM_PM_LIST_POPUP_SIZES, reinterpret_cast<WPARAM>(&none), 0), 0);
    EXPECT_EQ(none.GetSize(), 0);
}

// The screen list's records in the installed dialog library: the close dialog lists the open screens
// the screen list offers and closes the row chosen; the delete dialog's chosen screen is asked about
// in the library's confirmation, which shows the screen list's question.
TEST_F(ScreenListScreens, TheLibrarysScreenDialogsAndQuestionWorkOnTheScreenListsRecords)
{
    // Both files come from an installed program, and the test cannot run without them. The checks
    // that follow stop it before the resource handle is changed.
    HINSTANCE resources = ::LoadLibraryA(InstalledFile("Seva\\LexiroEn.dll").c_str());
    HINSTANCE library = AfxLoadLibrary(InstalledFile("Seva\\SevaDlg.dll").c_str());
    ASSERT_NE(resources, nullptr);
    ASSERT_NE(library, nullptr);
    auto createDialog = reinterpret_cast<int (*)(int, void*)>(GetProcAddress(library, "CreateVQDlg"));
    ASSERT_NE(createDialog, nullptr);
    // The resource handle is shared by the whole module, so the previous one is kept and set back
    // at the end.
    HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(resources);
    m_hub.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        const char* kinds[] = {"Base", "Popup"};
        if (message == WM_HUB_GET_MAIN_WINDOW)
            *reinterpret_cast<HWND*>(lParam) = m_main.Handle();
        if (message == WM_HUB_GET_COMMON_TEXT && wParam < 2)
            *reinterpret_cast<CString*>(lParam) = kinds[wParam];
        // The reverse of the text question above: the dialog library hands over a kind's text and
        // gets its number back.
        if (message == WM_HUB_MATCH_COMMON_TEXT)
            for (int32_t kind = 0; kind < 2; ++kind)
                if (*reinterpret_cast<CString*>(wParam) == kinds[kind])
                    *reinterpret_cast<int32_t*>(lParam) = kind;
        return 1;
    });
    // Forwards each dialog request to the loaded library, so the real dialogs work on the records
    // the screen list prepares.
    RecordingWindow dialogs([createDialog](UINT, WPARAM code, LPARAM lParam) -> LRESULT {
        return createDialog(static_cast<int>(code), reinterpret_cast<void*>(lParam));
    });
    PutDouble(SLOT_DIALOG_LOADER, dialogs);
    RecordingWindow texts([](UINT message, WPARAM number, LPARAM lParam) -> LRESULT {
        if (message != WM_STR_GET_MESSAGE_TEXT || number != 5065)
            return 0;
        *reinterpret_cast<CString*>(lParam) = "Delete screen %d %s?";
        return 1;
    });
    PutDouble(SLOT_STRING_RESOURCES, texts);
    DialogDriver driver;
    MessageBoxAnswerer boxes;
    uint32_t one = AddOpen(SCREEN_KIND_BASE, 1);
    uint32_t two = AddOpen(SCREEN_KIND_BASE, 2);
    uint32_t popup = AddOpen(SCREEN_KIND_POPUP, 4);
    // Selects a row by the number shown in its first column. Rows are found by text, since their
    // order is up to the dialog.
    auto selectRowOf = [](CDialog& dialog, int listId, const char* number) {
        HWND list = ::GetDlgItem(dialog.GetSafeHwnd(), listId);
        for (int row = 0; row < ListView_GetItemCount(list); ++row)
        {
            char text[16] = {};
            ListView_GetItemText(list, row, 0, text, sizeof text);
            if (lstrcmpA(text, number) == 0)
                ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
        }
    };
    std::vector<int> offered;
    // Queued before the request is sent, because the dialog runs modally inside Send and control
    // does not come back before it is closed. The button press is posted instead of sent, so this
    // function finishes before the dialog begins to close.
    driver.Queue([&](CDialog& dialog) {
        offered.push_back(ListView_GetItemCount(::GetDlgItem(dialog.GetSafeHwnd(), IDC_CLOSE_SCREENS_LIST)));
        selectRowOf(dialog, IDC_CLOSE_SCREENS_LIST, "2");
        dialog.PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(Send(WM_PM_CLOSE_SCREENS_DIALOG, 0), 1);
    // All three open screens were on offer; just the one with number 2 lost its frame.
    EXPECT_EQ(offered, (std::vector<int>{3}));
    EXPECT_EQ(List().LookupScreen(two)->m_Window, 0u);
    EXPECT_NE(List().LookupScreen(one)->m_Window, 0u);
    EXPECT_NE(List().LookupScreen(popup)->m_Window, 0u);

    std::string question;
    driver.Queue([&](CDialog& dialog) {
        // request 0: every kind; choose the popup
        selectRowOf(dialog, IDC_DELETE_SCREENS_LIST, "4");
        dialog.PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    // The second function waits for the confirmation, which opens during the same request after
    // the delete dialog is confirmed. It reads the question while the dialog still exists.
    driver.Queue([&](CDialog& dialog) {
        question = DialogDriver::TextOf(dialog, IDC_CONFIRM_MESSAGE);
        dialog.PostMessage(WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
    });
    EXPECT_EQ(Send(WM_PM_DELETE_SCREENS_DIALOG, 0), 1);
    EXPECT_EQ(driver.Opened(), (std::vector<UINT>{IDD_SEVA_CLOSE_SCREENS, IDD_SEVA_DELETE_SCREENS, IDD_SEVA_CONFIRMATION}));
    EXPECT_EQ(List().LookupScreen(popup), nullptr);
    EXPECT_NE(List().LookupScreen(two), nullptr);
    // A result of 0 from this search means that the question begins with the given words; what
    // follows them is not checked.
    EXPECT_EQ(question.rfind("Delete screen 4 ", 0), 0u) << question;
    AfxSetResourceHandle(previous);
    // The forwarding double calls into the library, so the slot is emptied before the library is
    // unloaded, and no later request can reach code that is gone.
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, nullptr);
    AfxFreeLibrary(library);
    ::FreeLibrary(resources);
}
} // namespace ScreenListScreensTests
