// The key choice (code 33) of the installed "Seva\SevaDlg.dll" with "Seva\LexiroEn.dll" as resource
// library, the string resources and the font manager loaded, the project database and the project
// manager played by the test: the pages, the radios, the keys drawn and clicked, the record after OK
// and Cancel.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>

#include "CDialog.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaKeyPageIds.h"
#include "DialogDriver.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "ObjectPages/Key/KeyChoiceClicks.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace KeyChoiceDialogTests
{
// The check waiting for the next timer tick. A timer callback gets no pointer of the caller's, so
// the check travels through this global, and one can wait at a time: a second AfterShown before
// the tick replaces the first.
std::function<void()> g_inLoop;

// Called from the dialog's own message loop. The timer repeats until it is killed, so returning
// while the window is hidden just tries again at the next tick.
void CALLBACK RunInLoop(HWND window, UINT, UINT_PTR timer, DWORD)
{
    // The dialog loop shows the window when it first runs idle, which a timer may beat under load.
    if (!::IsWindowVisible(window))
        return;
    ::KillTimer(window, timer);
    // The check is moved out and the global emptied before the call, so a check that queues
    // another one through AfterShown does not have it wiped afterwards.
    std::function<void()> check = std::move(g_inLoop);
    g_inLoop = nullptr;
    if (check)
        check();
}

// Runs the check inside the dialog's loop once it is shown.
void AfterShown(CDialog& dialog, std::function<void()> check)
{
    // The check must be stored before the timer exists. Windows hands out WM_TIMER after the
    // messages already posted to the thread, so a ClickOn posted before this call is handled
    // before the check runs.
    g_inLoop = std::move(check);
    ::SetTimer(dialog.GetSafeHwnd(), 4712, 0, RunInLoop);
}

// Reads the window's own style bit. IsWindowVisible would also need every parent to be visible,
// and so would say no for a control on a hidden page or in a dialog not yet shown.
bool IsShown(HWND window)
{
    return window != nullptr && (::GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

// The child page of the dialog that holds the control, the visible one first.
HWND PageWith(HWND dialog, int control, bool visibleOnly = true)
{
    // Walks the direct children in Z order and takes the first match. Both character pages hold
    // IDC_KEY_FIRST_CHARACTER, so for that id visibility alone tells them apart. With visibleOnly
    // false, hidden pages count too, which gives a definite answer just for an id that a single
    // page holds.
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        if ((!visibleOnly || IsShown(child)) && ::GetDlgItem(child, control) != nullptr &&
            (::GetWindowLongA(child, GWL_STYLE) & WS_CHILD) != 0 && ::GetDlgItem(dialog, control) != ::GetDlgItem(child, control))
            return child;
    return nullptr;
}

using KeyChoiceClicks::ClickOn;
using KeyChoiceClicks::CornerOfDrawnKey;

// The libraries and the slot table process live for the whole suite; the two played windows, their
// scripts and the resource handle are set up per test.
class KeyChoiceDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_process = new SlotTableProcess;
        s_texts = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
        s_fonts = AfxLoadLibrary(InstalledFile("Seva\\SevaFontManager.dll").c_str());
        // Loaded without the MFC wrapper, so it is released with FreeLibrary; the three others
        // pair with AfxFreeLibrary.
        s_resources = ::LoadLibraryA(InstalledFile("Seva\\LexiroEn.dll").c_str());
        s_library = AfxLoadLibrary(InstalledFile("Seva\\SevaDlg.dll").c_str());
    }
    static void TearDownTestSuite()
    {
        // The dialog library goes first, before the font and text libraries loaded ahead of it. A
        // handle is null when its load failed.
        for (HINSTANCE library : {s_library, s_fonts, s_texts})
            if (library != nullptr)
                AfxFreeLibrary(library);
        if (s_resources != nullptr)
            ::FreeLibrary(s_resources);
        delete s_process;
    }
    void SetUp() override
    {
        // A failed load is reported here because a fatal failure in SetUp keeps the test body from
        // running.
        ASSERT_NE(s_texts, nullptr);
        ASSERT_NE(s_fonts, nullptr);
        ASSERT_NE(s_resources, nullptr);
        ASSERT_NE(s_library, nullptr);
        m_createDialog = reinterpret_cast<CreateVQDlgFunction>(GetProcAddress(s_library, "CreateVQDlg"));
        ASSERT_NE(m_createDialog, nullptr);
        // The resource handle is state of the whole module, so the old one is kept for TearDown to
        // put back.
        m_previous = AfxGetResourceHandle();
        AfxSetResourceHandle(s_resources);
        // The script reads m_model when the message arrives, not when it is set, so a test picks
        // the answer by assigning m_model before Run. Any other message gets 0.
        m_database.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_PDB_GET_MODEL)
                return 0;
            *reinterpret_cast<int32_t*>(lParam) = m_model;
            return 1;
        });
        m_projects.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_PM_GET_PROJECT_SETTINGS)
                return 0;
            reinterpret_cast<ProjectSettings*>(lParam)->m_ProtocolName = m_protocol;
            return 1;
        });
        s_process->Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        s_process->Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
    }
    void TearDown() override
    {
        // The windows are members and are destroyed with the fixture, so their slots are cleared
        // first and the table keeps no handle to a dead window.
        s_process->Table().RegisterSlot(SLOT_PROJECT_DB, nullptr);
        s_process->Table().RegisterSlot(SLOT_PROJECT_MANAGER, nullptr);
        AfxSetResourceHandle(m_previous);
    }

    static KeyButtonRecord Request(int32_t keyCode, const char* keyText, uint8_t fontKind)
    {
        KeyButtonRecord record;
        record.m_KeyCode = keyCode;
        record.m_KeyText = keyText;
        record.m_TextKind = fontKind;
        return record;
    }
    // Returns when the dialog has closed, with the record changed in place. What the driver should
    // do must therefore be queued before this call.
    int Run(KeyButtonRecord& record) { return m_createDialog(DLG_KEY_BUTTON_PROPERTIES, &record); }

    static SlotTableProcess* s_process;
    static HINSTANCE s_texts;
    static HINSTANCE s_fonts;
    static HINSTANCE s_resources;
    static HINSTANCE s_library;
    HINSTANCE m_previous = nullptr;
    CreateVQDlgFunction m_createDialog = nullptr;
    DialogDriver m_driver;
    RecordingWindow m_database;
    RecordingWindow m_projects;
    int32_t m_model = 0;
    CString m_protocol;
};

SlotTableProcess* KeyChoiceDialogTest::s_process = nullptr;
HINSTANCE KeyChoiceDialogTest::s_texts = nullptr;
HINSTANCE KeyChoiceDialogTest::s_fonts = nullptr;
HINSTANCE KeyChoiceDialogTest::s_resources = nullptr;
HINSTANCE KeyChoiceDialogTest::s_library = nullptr;

// A click on a key of any page ends the dialog with OK and the key's code and label in the request.
TEST_F(KeyChoiceDialogTest, AClickedKeyWritesItsCodeAndLabel)
{
    const struct
    {
        // 0 keeps the page the dialog opens with.
        int radio;
        // An id that finds the page; for the character pages it differs from the key that is
        // clicked.
        int page;
        int key;
        int32_t code;
        const char* text;
    } cases[] = {
        {0, IDC_KEY_FIRST_CHARACTER, 1033, 65, "A"},
        {0, IDC_KEY_FIRST_CHARACTER, 1121, 13, "Enter"},
        {IDC_KEY_CHOICE_ALT_CHARACTERS, IDC_KEY_FIRST_CHARACTER, 1059, 97, "a"},
        {IDC_KEY_CHOICE_FILES, IDC_KEY_FILE_FFC4, IDC_KEY_FILE_FFC4, 0xFFC4, "File 5"},
        {IDC_KEY_CHOICE_SYSTEM, IDC_KEY_SYSTEM_FE1A, IDC_KEY_SYSTEM_FE1A, 0xFE1A, "System 10"},
    };
    // The last row needs the system radio, which is shown on model 54.
    m_model = 54;
    for (const auto& c : cases)
    {
        KeyButtonRecord record = Request(-1, "", 2);
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            if (c.radio != 0)
                ClickOn(window, c.radio);
            // The window is captured by value because this step has returned by the time the timer
            // fires; c refers to a row of cases, which outlives Run.
            AfterShown(dialog, [window, &c] {
                HWND page = PageWith(window, c.page);
                ASSERT_NE(page, nullptr) << c.key;
                // The click goes to the page, the parent of the key. In the third row the
                // alternative page is the visible one by now, so key 1059 gives code 97 and "a".
                ClickOn(page, c.key);
            });
        });
        EXPECT_EQ(IDOK, Run(record)) << c.key;
        EXPECT_EQ(c.code, record.m_KeyCode) << c.key;
        EXPECT_EQ(CString(c.text), record.m_KeyText) << c.key;
        EXPECT_EQ(2, record.m_TextKind) << "the font kind is the caller's";
    }
    // The 5 is the number of rows in cases and has to change with them.
    EXPECT_EQ(m_driver.Opened(), std::vector<UINT>(5, IDD_SEVA_KEY_CHOICE)) << "the pages are no dialogs of their own";
}

TEST_F(KeyChoiceDialogTest, CancelLeavesTheRequestAsTheCallerSetIt)
{
    KeyButtonRecord record = Request(48, "0", 8);
    m_driver.Queue(DialogDriver::Press(IDCANCEL));
    EXPECT_EQ(IDCANCEL, Run(record));
    EXPECT_EQ(48, record.m_KeyCode);
    EXPECT_EQ("0", record.m_KeyText);
}

// The radios show one page at a time; the fourth radio is there only on the model with system keys.
TEST_F(KeyChoiceDialogTest, RadiosShowOnePageAndTheSystemRadioFollowsTheModel)
{
    for (int32_t model : {54, 53, 0})
    {
        m_model = model;
        KeyButtonRecord record = Request(-1, "", 2);
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            EXPECT_EQ(model == 54, IsShown(::GetDlgItem(window, IDC_KEY_CHOICE_SYSTEM))) << model;
            EXPECT_EQ(BST_CHECKED, ::SendDlgItemMessageA(window, IDC_KEY_CHOICE_CHARACTERS, BM_GETCHECK, 0, 0));
            // Taken before the radio click is handled, so that the check can compare it with the
            // page shown afterwards.
            HWND first = PageWith(window, IDC_KEY_FIRST_CHARACTER);
            ASSERT_NE(first, nullptr);
            ClickOn(window, IDC_KEY_CHOICE_ALT_CHARACTERS);
            AfterShown(dialog, [window, first] {
                HWND second = PageWith(window, IDC_KEY_FIRST_CHARACTER);
                EXPECT_NE(second, nullptr);
                EXPECT_NE(second, first);
                EXPECT_FALSE(IsShown(first));
                EXPECT_EQ(BST_CHECKED, ::SendDlgItemMessageA(window, IDC_KEY_CHOICE_ALT_CHARACTERS, BM_GETCHECK, 0, 0));
                EXPECT_EQ(BST_UNCHECKED, ::SendDlgItemMessageA(window, IDC_KEY_CHOICE_CHARACTERS, BM_GETCHECK, 0, 0));
                EXPECT_NE(0, ::GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
                // Without this click the dialog would stay open and Run would not return.
                ClickOn(window, IDCANCEL);
            });
        });
        EXPECT_EQ(IDCANCEL, Run(record));
    }
}

// The current key is drawn pushed, the others plain; a key whose byte the font kind cannot show is
// disabled when it is drawn. A record without a key pushes none.
TEST_F(KeyChoiceDialogTest, CurrentKeyIsDrawnPushedAndKeysTheFontCannotShowAreDisabled)
{
    // Key 1205 is in both columns: disabled with kind 2, enabled with kind 8. So the font kind
    // decides, not the key.
    const struct
    {
        int32_t code;
        const char* text;
        uint8_t kind;
        // 0 means that no key is expected to be pushed.
        int pushed;
        int disabled;
        int enabled;
    } cases[] = {
        {65, "A", 2, 1033, 1205, 1123}, // byte 129 not in kind 2; byte 177 is
        {65, "A", 8, 1033, 1228, 1205}, // byte 152 not in kind 8; byte 129 is
        {-1, "", 1, 0, 1237, 1033},     // byte 224 not in kind 1
        {0, "", 2, 0, 1204, 1034},
    };
    for (const auto& c : cases)
    {
        KeyButtonRecord record = Request(c.code, c.text, c.kind);
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            AfterShown(dialog, [window, &c] {
                HWND page = PageWith(window, IDC_KEY_FIRST_CHARACTER);
                ASSERT_NE(page, nullptr);
                // Key 1100 is pushed in no row and serves as the reference. Colours are compared
                // with each other, not with fixed values.
                const COLORREF plain = CornerOfDrawnKey(page, 1100);
                if (c.pushed != 0)
                {
                    EXPECT_NE(plain, CornerOfDrawnKey(page, c.pushed)) << "kind " << int(c.kind);
                }
                // A sample instead of the whole range: the multiples of 37 are 1036, 1073, 1110,
                // 1147, 1184, 1221 and 1258.
                for (int key = 1023; key <= 1268; ++key)
                    if (key != c.pushed && key != 1100 && key % 37 == 0)
                    {
                        EXPECT_EQ(plain, CornerOfDrawnKey(page, key)) << key;
                    }
                // Drawn for the side effect, as a key is disabled while it is drawn. The draw
                // message is sent, not posted, so the state can be read right after.
                CornerOfDrawnKey(page, c.disabled);
                CornerOfDrawnKey(page, c.enabled);
                EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(page, c.disabled))) << c.disabled;
                EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, c.enabled))) << c.enabled;
                ClickOn(window, IDCANCEL);
            });
        });
        EXPECT_EQ(IDCANCEL, Run(record));
    }
}

// The two keys of the controller exchange: the file page shows them on both controller lines, the
// system page on the serial one; names compare exactly.
TEST_F(KeyChoiceDialogTest, ControllerKeysFollowTheProtocolName)
{
    const struct
    {
        const char* protocol;
        bool onFilePage;
        bool onSystemPage;
    } cases[] = {
        {"Lavrin,Corvex,Dunmore Pro/Lite(RS232C/485)", true, true},
        {"Lavrin,Corvex,Dunmore Pro/Lite(Ethernet)", true, false},
        {"lavrin,corvex,dunmore pro/lite(ethernet)", false, false},
        {"Other", false, false},
    };
    m_model = 54;
    for (const auto& c : cases)
    {
        // Assigned before Run, since the project manager's script copies it into the settings when
        // asked.
        m_protocol = c.protocol;
        KeyButtonRecord record = Request(-1, "", 2);
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            // Neither page is selected at this point, so hidden pages are searched as well.
            HWND files = PageWith(window, IDC_KEY_FILE_FFC0, false);
            HWND system = PageWith(window, IDC_KEY_SYSTEM_FE11, false);
            ASSERT_NE(files, nullptr);
            ASSERT_NE(system, nullptr);
            for (int control : {IDC_KEY_FILE_FFC2, IDC_KEY_FILE_FFC3})
                EXPECT_EQ(c.onFilePage, IsShown(::GetDlgItem(files, control))) << c.protocol;
            // These three stay shown for every protocol, so the name affects just the two
            // controller keys among the file keys.
            for (int control : {IDC_KEY_FILE_FFC0, IDC_KEY_FILE_FFC1, IDC_KEY_FILE_FFC4})
                EXPECT_TRUE(IsShown(::GetDlgItem(files, control))) << c.protocol;
            for (int control : {IDC_KEY_SYSTEM_CONTROLLER_1, IDC_KEY_SYSTEM_CONTROLLER_2})
                EXPECT_EQ(c.onSystemPage, IsShown(::GetDlgItem(system, control))) << c.protocol;
            ClickOn(window, IDCANCEL);
        });
        EXPECT_EQ(IDCANCEL, Run(record));
    }
}
} // namespace KeyChoiceDialogTests
