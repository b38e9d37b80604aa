// The comment page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll", on its template of
// "Seva\LexiroEn.dll": the comment and the extra button's state reach the record, Apply hands the
// record to the screen-object library (a recording window in slot 1) with its update code.
#include "PartSheetPageFixture.h"

#include <string>
#include <vector>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "TextInput/CTextInputReceiver.h"
#include "TextInput/CodexaLaunch.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaChooserIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace CommentPageTests
{
constexpr int kExtraButton = 100;

class CommentPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_screenObjects.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message == WM_SE_APPLY_DIALOG_CHANGES)
                m_appliedComments.push_back(std::string(reinterpret_cast<PartsRecord*>(lParam)->m_Comment));
            return 0;
        });
    }
    int Run(PartsRecord* record) { return PartSheetPageFixture::Run(*record); }
    // The sheet's action, run on the comment page.
    void QueueOnCommentPage(const DialogDriver::SheetAction& action)
    {
        m_driver.QueueSheet([action](CPropertySheet& sheet) {
            ASSERT_TRUE(ShowPageOfClass(sheet, "CCommonCommentPPage"));
            action(sheet);
        });
    }

    std::vector<std::string> m_appliedComments;
};

// OK keeps the typed comment; Cancel leaves the record as it came; the edit takes at most 80
// characters, while a longer stored comment is shown as stored.
TEST_F(CommentPageTest, OkKeepsTheCommentAndCancelLeavesIt)
{
    MultiButtonRecord part;
    part.m_Comment = "old";
    std::string shown;
    UINT limit = 0;
    QueueOnCommentPage([&](CPropertySheet& sheet) {
        HWND page = sheet.GetActivePage()->GetSafeHwnd();
        shown = ControlText(page, IDC_COMMENT_TEXT);
        limit = static_cast<UINT>(::SendDlgItemMessageA(page, IDC_COMMENT_TEXT, EM_GETLIMITTEXT, 0, 0));
        DialogDriver::FillActivePage(sheet, IDC_COMMENT_TEXT, "the new comment");
        DialogDriver::PressSheetButton(sheet, IDOK);
    });
    EXPECT_EQ(Run(&part), IDOK);
    EXPECT_EQ(shown, "old");
    EXPECT_EQ(limit, 80u);
    EXPECT_STREQ(part.m_Comment, "the new comment");
    EXPECT_TRUE(m_appliedComments.empty()) << "OK previews nothing";

    const std::string longComment(95, 'c');
    part.m_Comment = longComment.c_str();
    QueueOnCommentPage([&](CPropertySheet& sheet) {
        shown = ControlText(sheet.GetActivePage()->GetSafeHwnd(), IDC_COMMENT_TEXT);
        DialogDriver::FillActivePage(sheet, IDC_COMMENT_TEXT, "dropped");
        DialogDriver::PressSheetButton(sheet, IDCANCEL);
    });
    EXPECT_EQ(Run(&part), IDCANCEL);
    EXPECT_EQ(shown, longComment);
    EXPECT_EQ(std::string(part.m_Comment), longComment);
}

// Apply previews the record: update code 169 for one object, 0 for a record merged from several;
// without the screen-object library the comment is written and the sheet still counts it applied.
TEST_F(CommentPageTest, ApplyHandsTheRecordOnWithItsUpdateCode)
{
    const struct
    {
        uint32_t multiObject;
        WPARAM code;
    } cases[] = {{0, 169}, {1, 0}, {2, 169}};
    for (const auto& c : cases)
    {
        NumDisplayRecord part;
        part.m_MultiObjectFlag = c.multiObject;
        m_screenObjects.Clear();
        m_appliedComments.clear();
        QueueOnCommentPage([&](CPropertySheet& sheet) {
            DialogDriver::FillActivePage(sheet, IDC_COMMENT_TEXT, "previewed");
            DialogDriver::PressSheetButton(sheet, kSheetApplyNow);
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        EXPECT_EQ(Run(&part), IDCANCEL);
        EXPECT_EQ(m_screenObjects.WParamsOf(WM_SE_APPLY_DIALOG_CHANGES), std::vector<WPARAM>{c.code})
            << "multi-object flag " << c.multiObject;
        EXPECT_EQ(m_appliedComments, std::vector<std::string>{"previewed"});
        EXPECT_STREQ(part.m_Comment, "previewed") << "Apply wrote the record before Cancel";
    }

    RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
    MultiButtonRecord alone;
    QueueOnCommentPage([&](CPropertySheet& sheet) {
        DialogDriver::FillActivePage(sheet, IDC_COMMENT_TEXT, "no screen objects");
        DialogDriver::PressSheetButton(sheet, kSheetApplyNow);
        DialogDriver::PressSheetButton(sheet, IDCANCEL);
    });
    EXPECT_EQ(Run(&alone), IDCANCEL);
    EXPECT_STREQ(alone.m_Comment, "no screen objects");
}

// The extra button toggles the state, captions it with UI text 37 while on and 38 while off, and the
// state reaches the record when the page is left; two presses leave it as it was.
TEST_F(CommentPageTest, TheExtraButtonsStateReachesTheRecord)
{
    const struct
    {
        uint32_t before;
        int presses;
        uint32_t after;
        UINT caption;
    } cases[] = {{0, 1, 1, TXT_UI_SHOW_SIMPLE_VIEW}, {1, 1, 0, TXT_UI_SHOW_DETAIL_VIEW},
                 {0, 2, 0, TXT_UI_SHOW_DETAIL_VIEW}, {1, 2, 1, TXT_UI_SHOW_SIMPLE_VIEW},
                 {1, 0, 1, TXT_UI_SHOW_SIMPLE_VIEW}, {7, 0, 0, TXT_UI_SHOW_DETAIL_VIEW}};
    // (the button's General page opens a record in the detail view with the simple view's caption)
    for (const auto& c : cases)
    {
        MultiButtonRecord part;
        part.m_CommentFlag = c.before;
        HWND extra = nullptr;
        std::string caption;
        QueueOnCommentPage([&](CPropertySheet& sheet) {
            // Made as a part kind's first page makes it; the comment page only captions it.
            auto& partSheet = static_cast<CPartsObjectPSheet&>(sheet);
            ASSERT_TRUE(partSheet.CreateExtraButton());
            extra = ::GetDlgItem(sheet.GetSafeHwnd(), kExtraButton);
            for (int i = 0; i < c.presses; ++i)
                ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kExtraButton, BN_CLICKED),
                               reinterpret_cast<LPARAM>(extra));
            caption = DialogDriver::WindowText(extra);
            DialogDriver::PressSheetButton(sheet, IDOK);
        });
        EXPECT_EQ(Run(&part), IDOK);
        EXPECT_EQ(part.m_CommentFlag, c.after) << "from " << c.before << ", " << c.presses << " presses";
        EXPECT_EQ(caption, UiTextOf(c.caption)) << "from " << c.before << ", " << c.presses << " presses";
    }
}

// The part sheet's launch names its active page's window and its Windows-font flag; the program
// answers that window while the sheet runs.
TEST_F(CommentPageTest, TheSheetLaunchesTheConverterForItsActivePage)
{
    TempFolder folder;
    RecordingWindow project([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_PM_GET_PROJECT_FOLDER)
            *reinterpret_cast<CString*>(lParam) = folder.Path().c_str();
        return 1;
    });
    RegisterSlot(SLOT_PROJECT_MANAGER, project.Handle());
    ASSERT_TRUE(::SetEnvironmentVariableA("CODEXA_UNATTENDED", folder.File("NoAnswer.txt").c_str()));
    CTextInputReceiver::SetProgramFolder(InstallationFolder().c_str());
    HWND pageWindow = nullptr;
    bool ended = false;
    MultiButtonRecord part;
    QueueOnCommentPage([&](CPropertySheet& sheet) {
        auto& partSheet = static_cast<CPartsObjectPSheet&>(sheet);
        pageWindow = sheet.GetActivePage()->GetSafeHwnd();
        partSheet.m_WindowsFontFlag = 1;
        partSheet.m_ExchangeText = "label text";
        lstrcpyA(partSheet.m_ExchangeFont.lfFaceName, "Tahoma");
        ASSERT_NE(StartCodexaInput(partSheet), nullptr);
        const DWORD start = ::GetTickCount();
        while (CTextInputReceiver::IsRunning(pageWindow) && ::GetTickCount() - start < 60000)
        {
            MSG message;
            while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
                ::DispatchMessageA(&message);
            ::Sleep(10);
        }
        ended = !CTextInputReceiver::IsRunning(pageWindow);
        DialogDriver::PressSheetButton(sheet, IDOK);
    });
    EXPECT_EQ(Run(&part), IDOK);
    ::SetEnvironmentVariableA("CODEXA_UNATTENDED", nullptr);
    CTextInputReceiver::SetProgramFolder("");
    s_process->Table().RegisterSlot(SLOT_PROJECT_MANAGER, nullptr);
    ASSERT_TRUE(ended);
    const std::string seen = TempFolder::Read(folder.File("CodexaSeen.txt"));
    const std::string window = std::to_string(static_cast<long>(reinterpret_cast<LONG_PTR>(pageWindow)));
    EXPECT_EQ(seen.rfind("WINHANDLE:" + window + "\r\nISWINFONT:1\r\nFACE:Tahoma\r\n", 0), 0u) << seen;
    EXPECT_EQ(TempFolder::Read(folder.File("MBCS.txt")), "label text");
}
} // namespace CommentPageTests
