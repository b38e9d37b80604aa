// The Seva dialog library through the program's dialog-library loader, in a new Seva project over the
// installed libraries: a code without a case answers IDCANCEL, the fill-pattern chooser, the two font
// dialogs and the part sheet's comment page open on their templates from "Seva\LexiroEn.dll".
#include <gtest/gtest.h>

#include <windows.h>

#include <dlgs.h>

#include "CDialog.h"
#include "CPropertySheet.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLibrary/PatternChoiceRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ResourceLibrary/SevaChooserIds.h"
#include "DialogDriver.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "OsmarinProjectReader.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/FontRecord.h"
#include "SlotTable.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace InstalledSevaChoosersTests
{
constexpr int kSevaModel = 48;

// Passes the record by address, so a dialog's results come back in the caller's object. The return
// value is the dialog's own result, so a handler has to be queued before this call.
LRESULT RunDialog(int code, void* record)
{
    return SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, static_cast<WPARAM>(code), reinterpret_cast<LPARAM>(record));
}

// Posts the notification a button would send its parent, so the handler returns before the dialog
// acts on it. The button itself gets no message.
void Click(HWND dialog, int control)
{
    ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(control, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, control)));
}

class InstalledSevaChoosersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here skips the test body, but TearDown still runs.
        ASSERT_TRUE(m_host.IsReady());
        ProjectOpenRecord record;
        const std::string files = m_host.Folder() + "Files";
        ::CreateDirectoryA(files.c_str(), nullptr);
        ASSERT_EQ(OsmarinProjectReader::FillNewProject(kSevaModel, "Dialogs", files.c_str(), record), 1);
        // Set after the fill, so the fill cannot replace it, and before the core is handed the
        // record.
        record.m_ProtocolName = "MODBUS TCP";
        ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &record), 1);
    }
    void TearDown() override
    {
        // Queued before the close, because the close may ask whether to save; No drops the
        // project.
        m_boxes.Queue(IDNO);
        m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0);
        m_host.FreeCore();
    }

    // Members are destroyed in reverse order, so the host goes first, while the box answerer and
    // the dialog driver still exist.
    MessageBoxAnswerer m_boxes;
    DialogDriver m_dialogs;
    InstalledProgramHost m_host;
};

TEST_F(InstalledSevaChoosersTest, TheChoosersAndTheCommentPageOpenThroughTheLoader)
{
    int record = 5;
    EXPECT_EQ(RunDialog(9999, &record), IDCANCEL) << "a code without a case";

    PatternChoice choice;
    m_dialogs.Queue([](CDialog& dialog) { Click(dialog.GetSafeHwnd(), IDC_PATTERN_SOLID); });
    // The chooser ends with IDCANCEL even after a pick, so the choice is read from the flag in the
    // record.
    EXPECT_EQ(RunDialog(DLG_PATTERN_CHOOSER, &choice), IDCANCEL);
    EXPECT_EQ(choice.m_ChosenFlag, 1u);
    EXPECT_EQ(choice.m_PatternNumber, 2);
    EXPECT_NE(choice.m_Icon, nullptr);

    FontRecord font;
    bool windowsFontTemplate = false;
    m_dialogs.Queue([&](CDialog& dialog) {
        // Looked up while the dialog is open, since its controls are gone once RunDialog returns.
        windowsFontTemplate = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_FONT_WIDTH_PERCENT) != nullptr;
        DialogDriver::FillAndPress({{IDC_FONT_WIDTH_PERCENT, "40"}, {IDC_FONT_HEIGHT_PERCENT, "60"}}, IDOK)(dialog);
    });
    EXPECT_EQ(RunDialog(77, &font), IDOK);
    EXPECT_TRUE(windowsFontTemplate);
    EXPECT_EQ(font.m_CharacterSpacing, 40);
    EXPECT_EQ(font.m_LineSpacing, 60);
    EXPECT_EQ(font.m_RegisterPending, 1);

    // Code 65 takes a bare LOGFONTA, not a FontRecord; the copy leaves the earlier record alone.
    LOGFONTA face = font.m_LogFont;
    bool faceTemplate = false;
    m_dialogs.Queue([&](CDialog& dialog) {
        // Tests the control's own WS_VISIBLE bit, which does not depend on whether its parent is
        // shown.
        faceTemplate = ::GetDlgItem(dialog.GetSafeHwnd(), stc6) != nullptr &&
                       (::GetWindowLongA(::GetDlgItem(dialog.GetSafeHwnd(), cmb3), GWL_STYLE) & WS_VISIBLE) == 0;
        Click(dialog.GetSafeHwnd(), IDOK);
    });
    EXPECT_EQ(RunDialog(65, &face), IDOK);
    EXPECT_TRUE(faceTemplate);

    MultiButtonRecord part;
    part.m_EndPoint = CPoint(49, 29); // a part of 50 x 30, as the view page asks
    part.m_SubOperations.Add(new BitCommandRecord); // its General page takes OK only with an action
    m_dialogs.QueueSheet([](CPropertySheet& sheet) {
        // A failure here leaves only the lambda, not the test. The page must be active before the
        // next call fills it.
        ASSERT_TRUE(DialogDriver::ShowPageOfClass(sheet, "CCommonCommentPPage"));
        DialogDriver::FillActivePage(sheet, IDC_COMMENT_TEXT, "through the loader");
        DialogDriver::PressSheetButton(sheet, IDOK);
    });
    EXPECT_EQ(RunDialog(22, &part), IDOK);
    EXPECT_STREQ(part.m_Comment, "through the loader");
}
} // namespace InstalledSevaChoosersTests
