// The registered-text page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll", on its
// template of "Seva\LexiroEn.dll": typed ON and OFF texts (the OFF one mirroring the ON one unless it is
// set apart), message numbers with their range check at Apply, and a stray text answer refused by the
// one text-input receiver.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "CPartsObjectPSheet.h"
#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "CTextInputReceiver.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogDriver.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "UiText.h"

namespace
{

std::string MessageTextOf(UINT number)
{
    CString text;
    FetchMessageText(number, text);
    return std::string(text);
}

std::string TextOf(HWND page, int id)
{
    return DialogDriver::WindowText(::GetDlgItem(page, id));
}

bool Enabled(HWND page, int id)
{
    return ::IsWindowEnabled(::GetDlgItem(page, id)) != FALSE;
}

void Click(HWND page, int box)
{
    ::SendMessageA(::GetDlgItem(page, box), BM_CLICK, 0, 0);
}

class RegisteredTextPageTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_process = new SlotTableProcess;
        s_texts = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
        s_resources = ::LoadLibraryA(InstalledFile("Seva\\LexiroEn.dll").c_str());
        s_library = AfxLoadLibrary(InstalledFile("Seva\\SevaDlg.dll").c_str());
    }
    static void TearDownTestSuite()
    {
        for (HINSTANCE library : {s_library, s_texts})
            if (library != nullptr)
                AfxFreeLibrary(library);
        if (s_resources != nullptr)
            ::FreeLibrary(s_resources);
        delete s_process;
    }
    void SetUp() override
    {
        ASSERT_NE(s_texts, nullptr);
        ASSERT_NE(s_resources, nullptr);
        ASSERT_NE(s_library, nullptr);
        m_createDialog = reinterpret_cast<CreateVQDlgFunction>(GetProcAddress(s_library, "CreateVQDlg"));
        ASSERT_NE(m_createDialog, nullptr);
        m_previous = AfxGetResourceHandle();
        AfxSetResourceHandle(s_resources);
        s_process->Table().RegisterSlot(SLOT_SCREEN_ENTITIES, m_screenObjects.Handle());
    }
    void TearDown() override
    {
        s_process->Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
        AfxSetResourceHandle(m_previous);
    }

    // Runs the sheet on the registered-text page with the action, then presses the button.
    int RunOnText(MultiButtonRecord& record, const std::function<void(CPropertySheet& sheet, HWND page)>& action,
                  int button)
    {
        // A part in the editor always has a size; the view page refuses one without.
        if (record.m_StartPoint == record.m_EndPoint)
            record.m_EndPoint = CPoint(record.m_StartPoint.x + 49, record.m_StartPoint.y + 29);
        m_driver.QueueSheet([&, action, button](CPropertySheet& sheet) {
            ASSERT_TRUE(DialogDriver::ShowPageWith(sheet, IDC_REGTEXT_ON_TEXT));
            action(sheet, sheet.GetActivePage()->GetSafeHwnd());
            DialogDriver::PressSheetButton(sheet, button);
            if (button != IDCANCEL)
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        return m_createDialog(DLG_PARTS_OBJECT_PSHEET, &record);
    }

    static SlotTableProcess* s_process;
    static HINSTANCE s_texts;
    static HINSTANCE s_resources;
    static HINSTANCE s_library;
    HINSTANCE m_previous = nullptr;
    CreateVQDlgFunction m_createDialog = nullptr;
    RecordingWindow m_screenObjects;
    DialogDriver m_driver;
    MessageBoxAnswerer m_boxes;
};

SlotTableProcess* RegisteredTextPageTest::s_process = nullptr;
HINSTANCE RegisteredTextPageTest::s_texts = nullptr;
HINSTANCE RegisteredTextPageTest::s_resources = nullptr;
HINSTANCE RegisteredTextPageTest::s_library = nullptr;
} // namespace

// The record's texts open in the edits; with the OFF text not set apart typing the ON text copies it
// into the OFF edit, which stays disabled, and OK writes both; set apart, each keeps its own.
TEST_F(RegisteredTextPageTest, TheOffTextMirrorsTheOnTextUnlessSetApart)
{
    MultiButtonRecord part;
    part.m_OnStateText = "Run";
    part.m_OffStateText = "Stop";
    std::string shownOn, shownOff;
    bool offEnabled = true;
    EXPECT_EQ(RunOnText(
                  part,
                  [&](CPropertySheet&, HWND page) {
                      shownOn = TextOf(page, IDC_REGTEXT_ON_TEXT);
                      shownOff = TextOf(page, IDC_REGTEXT_OFF_TEXT);
                      DialogDriver::SetControlText(page, IDC_REGTEXT_ON_TEXT, "Pump on");
                      offEnabled = Enabled(page, IDC_REGTEXT_OFF_TEXT);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(shownOn, "Run");
    EXPECT_EQ(shownOff, "Run") << "not set apart, the OFF edit shows the ON text";
    EXPECT_FALSE(offEnabled);
    EXPECT_EQ(std::string(part.m_OnStateText), "Pump on");
    EXPECT_EQ(std::string(part.m_OffStateText), "Pump on");
    EXPECT_EQ(part.m_SeparateOffTextFlag, 0u);

    EXPECT_EQ(RunOnText(
                  part,
                  [&](CPropertySheet&, HWND page) {
                      Click(page, IDC_REGTEXT_SEPARATE_OFF);
                      offEnabled = Enabled(page, IDC_REGTEXT_OFF_TEXT);
                      DialogDriver::SetControlText(page, IDC_REGTEXT_OFF_TEXT, "Pump off");
                      DialogDriver::SetControlText(page, IDC_REGTEXT_ON_TEXT, "Pump running");
                  },
                  IDOK),
              IDOK);
    EXPECT_TRUE(offEnabled);
    EXPECT_EQ(std::string(part.m_OnStateText), "Pump running");
    EXPECT_EQ(std::string(part.m_OffStateText), "Pump off");
    EXPECT_EQ(part.m_SeparateOffTextFlag, 1u);
}

// In the message-number source both numbers must lie within 1 to 32000 (the ON one checked first, an
// empty edit read as 0): a refused OK shows message text 262 and keeps the sheet open; valid numbers
// reach the record with both texts emptied.
TEST_F(RegisteredTextPageTest, MessageNumbersOutsideTheRangeRefuseOk)
{
    const struct
    {
        const char* on;
        const char* off;
        bool accepted;
    } cases[] = {{"0", "5", false}, {"", "5", false}, {"32001", "5", false}, {"5", "0", false},
                 {"1", "32000", true}, {"32000", "1", true}};
    for (const auto& c : cases)
    {
        MultiButtonRecord part;
        part.m_OnStateText = "typed";
        m_boxes.SetDefaultAnswer(IDOK);
        const size_t boxesBefore = m_boxes.Count();
        const int result = RunOnText(
            part,
            [&](CPropertySheet&, HWND page) {
                Click(page, IDC_REGTEXT_MESSAGE_SOURCE);
                Click(page, IDC_REGTEXT_SEPARATE_OFF);
                DialogDriver::SetControlText(page, IDC_REGTEXT_ON_NUMBER, c.on);
                DialogDriver::SetControlText(page, IDC_REGTEXT_OFF_NUMBER, c.off);
            },
            IDOK);
        EXPECT_EQ(m_boxes.Count() - boxesBefore, c.accepted ? 0u : 1u) << c.on << "/" << c.off;
        if (!c.accepted)
        {
            EXPECT_EQ(result, IDCANCEL) << c.on << "/" << c.off;
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_MESSAGE_NUMBER_RANGE));
            continue;
        }
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(part.m_OnStateMessageNumber, static_cast<uint32_t>(std::atoi(c.on)));
        EXPECT_EQ(part.m_OffStateMessageNumber, static_cast<uint32_t>(std::atoi(c.off)));
        EXPECT_TRUE(part.m_OnStateText.IsEmpty());
    }
}

// A WM_COPYDATA of the answer's kind that no launch of the page awaits changes nothing.
TEST_F(RegisteredTextPageTest, AStrayTextAnswerChangesNothing)
{
    MultiButtonRecord part;
    part.m_OnStateText = "Before";
    std::string afterStray;
    LRESULT answer = 0;
    EXPECT_EQ(RunOnText(
                  part,
                  [&](CPropertySheet&, HWND page) {
                      char stray[] = "Injected";
                      COPYDATASTRUCT data = {CTextInputReceiver::kTextAnswer, sizeof stray, stray};
                      answer = ::SendMessageA(page, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
                      afterStray = TextOf(page, IDC_REGTEXT_ON_TEXT);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(afterStray, "Before");
    EXPECT_EQ(std::string(part.m_OnStateText), "Before");
    EXPECT_EQ(std::string(part.m_OffStateText), "Before");
}
