// The registered-text page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll", on its
// template of "Seva\LexiroEn.dll": typed ON and OFF texts (the OFF one mirroring the ON one unless it is
// set apart), message numbers with their range check at Apply, and a stray text answer refused by the
// one text-input receiver.
#include "PartSheetPageFixture.h"

#include <cstdlib>
#include <string>

#include "CTextInputReceiver.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/BitButtonRecord.h"

namespace
{
class RegisteredTextPageTest : public PartSheetPageFixture
{
protected:
    // Runs the sheet on the registered-text page with the action, then presses the button.
    int RunOnText(PartsRecord& record, const PageAction& action, int button)
    {
        return RunOnPage(record, "CCommonRegTextPPage", action, button);
    }
};
} // namespace

// The record's texts open in the edits; with the OFF text not set apart typing the ON text copies it
// into the OFF edit, which stays disabled, and OK writes both; set apart, each keeps its own.
TEST_F(RegisteredTextPageTest, TheOffTextMirrorsTheOnTextUnlessSetApart)
{
    BitButtonRecord part;
    part.m_OnStateText = "Run";
    part.m_OffStateText = "Stop";
    std::string shownOn, shownOff;
    bool offEnabled = true;
    EXPECT_EQ(RunOnText(
                  part,
                  [&](CPropertySheet&, HWND page) {
                      shownOn = ControlText(page, IDC_REGTEXT_ON_TEXT);
                      shownOff = ControlText(page, IDC_REGTEXT_OFF_TEXT);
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
        BitButtonRecord part;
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
    BitButtonRecord part;
    part.m_OnStateText = "Before";
    std::string afterStray;
    LRESULT answer = 0;
    EXPECT_EQ(RunOnText(
                  part,
                  [&](CPropertySheet&, HWND page) {
                      char stray[] = "Injected";
                      COPYDATASTRUCT data = {CTextInputReceiver::kTextAnswer, sizeof stray, stray};
                      answer = ::SendMessageA(page, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
                      afterStray = ControlText(page, IDC_REGTEXT_ON_TEXT);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(afterStray, "Before");
    EXPECT_EQ(std::string(part.m_OnStateText), "Before");
    EXPECT_EQ(std::string(part.m_OffStateText), "Before");
}
