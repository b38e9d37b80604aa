// The multi-state lamp's state dialog (code 79) of the installed "Seva\SevaDlg.dll", and of an older
// library for the checks both builds share, run on a MultiLampRecord with the edited-state index set,
// as the State page runs it: what OK writes into the state, the checks of the look and the message
// number, the font group, and the captions it shows.
#include "PartSheetPageFixture.h"

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/Lamp/LampStateFonts.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "SlotTable.h"

namespace LampStateDialogTests
{
constexpr uint32_t kChosenDesign = 7;

class LampStateDialogTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // the design chooser (a later part of the library) is played here: it offers design 7
        m_loader.SetScript([this](UINT message, WPARAM code, LPARAM record) -> LRESULT {
            if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_DESIGN_CHOOSER)
                return 0;
            auto* request = reinterpret_cast<PartRepresentationRecord*>(record);
            request->m_DesignNumbers[0] = kChosenDesign;
            request->m_DesignName = "Round";
            request->m_StartPoint = CPoint(1, 2);
            request->m_EndPoint = CPoint(41, 42);
            return IDOK;
        });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        RegisterSlot(SLOT_REPRESENTATION, m_representation.Handle());
        m_messages.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_MSGM_EDIT_MESSAGE)
                return 0;
            m_browsedFrom = reinterpret_cast<ConditionListRecord*>(lParam)->m_MessageNumber;
            return MSGM_BROWSER_CHANGED;
        });
        RegisterSlot(SLOT_MESSAGE_MANAGER, m_messages.Handle());
        m_boxes.SetDefaultAnswer(IDOK);
    }

    int RunState(MultiLampRecord& lamp, int index, const std::function<void(HWND dialog)>& action)
    {
        lamp.m_EditStateIndex = static_cast<uint32_t>(index);
        m_driver.Queue([action](CDialog& dialog) { action(dialog.GetSafeHwnd()); });
        return m_createDialog(DLG_MULTI_STATE_LAMP_STATE, &lamp);
    }
    static void Send(HWND dialog, int button) { ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0); }
    static void Post(HWND dialog, int button) { ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0); }

    RecordingWindow m_loader;
    RecordingWindow m_representation;
    RecordingWindow m_messages;
    int32_t m_browsedFrom = -1;
};

// The default state has no flag; OK without a chosen name names it UI text 465.
TEST_F(LampStateDialogTest, TheDefaultStateHasNoFlagAndGetsTheDefaultName)
{
    MultiLampRecord lamp;
    lamp.m_AppearanceMode = 1; // picture view, so no design is looked up
    lamp.m_DefaultStateText.m_DesignNumber = 3;
    lamp.m_DefaultStateText.m_Name = "";
    lamp.m_DefaultStateText.m_StateFlag = 1;
    bool flagEnabled = true, flagChecked = true;
    EXPECT_EQ(RunState(lamp, 0,
                       [&](HWND dialog) {
                           flagEnabled = Enabled(dialog, IDC_STATEDLG_FLAG);
                           flagChecked = Checked(dialog, IDC_STATEDLG_FLAG);
                           DialogDriver::SetControlText(dialog, IDC_STATEDLG_EDIT_TEXT, "Idle");
                           Post(dialog, IDOK);
                       }),
              IDOK);
    EXPECT_FALSE(flagEnabled);
    EXPECT_FALSE(flagChecked);
    EXPECT_EQ(std::string(lamp.m_DefaultStateText.m_Name), UiTextOf(TXT_UI_MLAMP_DEFAULT_STATE_NAME));
    EXPECT_EQ(std::string(lamp.m_DefaultStateText.m_Text), "Idle");
    EXPECT_EQ(lamp.m_DefaultStateText.m_StateFlag, 0u);
}

// In each build a state still named UI text 52 cannot be confirmed until a design with another name is
// chosen; the choice goes into the record's design numbers and rectangle at once.
TEST_F(LampStateDialogTest, EachBuildsStateNeedsALookBeforeOk)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        MultiLampRecord lamp;
        lamp.m_AppearanceMode = 0;
        lamp.m_StateTexts[0].m_DesignNumber = 2;
        lamp.m_StateTexts[0].m_Name = UiTextOf(TXT_UI_LAMP_STATE).c_str();
        std::string refusal;
        EXPECT_EQ(RunState(lamp, 1,
                           [&](HWND dialog) {
                               Send(dialog, IDOK);
                               refusal = m_boxes.Last().text;
                               Send(dialog, IDC_STATEDLG_LOOK);
                               Click(dialog, IDC_STATEDLG_FLAG);
                               Post(dialog, IDOK);
                           }),
                  IDOK);
        EXPECT_EQ(refusal, MessageTextOf(TXT_MSG_MLAMP_STATE_NEEDS_LOOK)) << library;
        EXPECT_EQ(lamp.m_StateTexts[0].m_DesignNumber, kChosenDesign) << library;
        EXPECT_EQ(std::string(lamp.m_StateTexts[0].m_Name), "Round") << library;
        EXPECT_EQ(lamp.m_StateTexts[0].m_StateFlag, 1u) << library;
        EXPECT_EQ(lamp.FirstDesignNumber(), kChosenDesign) << library;
        EXPECT_EQ(lamp.SecondDesignNumber(), kChosenDesign) << library;
        EXPECT_EQ(lamp.m_EndPoint, CPoint(41, 42)) << library;
    }
}

// In each build's message mode the number must lie from 1 to 32000; an empty field starts the browser
// with 1.
TEST_F(LampStateDialogTest, EachBuildChecksTheMessageNumber)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        m_browsedFrom = -1;
        MultiLampRecord lamp;
        lamp.m_AppearanceMode = 1;
        lamp.m_TextSource = 1;
        lamp.m_StateTexts[0].m_DesignNumber = 4;
        lamp.m_StateTexts[0].m_Name = "Pic";
        std::vector<std::string> refusals;
        bool textEnabled = true;
        EXPECT_EQ(RunState(lamp, 1,
                           [&](HWND dialog) {
                               textEnabled = Enabled(dialog, IDC_STATEDLG_EDIT_TEXT);
                               DialogDriver::SetControlText(dialog, IDC_STATEDLG_MESSAGE, "");
                               Send(dialog, IDC_STATEDLG_CHOOSE_MESSAGE);
                               for (const char* number : {"0", "32001"})
                               {
                                   DialogDriver::SetControlText(dialog, IDC_STATEDLG_MESSAGE, number);
                                   Send(dialog, IDOK);
                                   refusals.push_back(m_boxes.Last().text);
                               }
                               DialogDriver::SetControlText(dialog, IDC_STATEDLG_MESSAGE, "32000");
                               Post(dialog, IDOK);
                           }),
                  IDOK);
        EXPECT_FALSE(textEnabled) << library;
        EXPECT_EQ(m_browsedFrom, 1) << library;
        EXPECT_EQ(refusals, std::vector<std::string>(2, MessageTextOf(TXT_MSG_MESSAGE_NUMBER_RANGE))) << library;
        EXPECT_EQ(lamp.m_StateTexts[0].m_MessageNumber, 32000u) << library;
    }
}

// A record whose font is not a Windows font disables the whole font group; an edited-state index
// past the state list edits nothing and ends without OK.
TEST_F(LampStateDialogTest, APanelFontDisablesTheFontGroupAndADamagedIndexEditsNothing)
{
    MultiLampRecord lamp;
    lamp.m_AppearanceMode = 1;
    lamp.m_StateTexts[0].m_DesignNumber = 4;
    lamp.m_StateTexts[0].m_Name = "Pic";
    bool anyEnabled = true;
    EXPECT_EQ(RunState(lamp, 1,
                       [&](HWND dialog) {
                           anyEnabled = Enabled(dialog, IDC_STATEDLG_FONT) || Enabled(dialog, IDC_STATEDLG_FACE) ||
                                        Enabled(dialog, IDC_STATEDLG_FONT_CAPTION_FIRST);
                           Post(dialog, IDCANCEL);
                       }),
              IDCANCEL);
    EXPECT_FALSE(anyEnabled);

    MultiLampRecord damaged;
    damaged.m_StateTexts[0].m_Text = "kept";
    EXPECT_EQ(RunState(damaged, 5, [](HWND dialog) { Post(dialog, IDOK); }), IDCANCEL);
    EXPECT_EQ(std::string(damaged.m_StateTexts[0].m_Text), "kept");
}

// The dialog's style captions by weight and italic flag, and the script captions by character set.
TEST_F(LampStateDialogTest, TheFontCaptionsFollowWeightItalicAndCharacterSet)
{
    struct Style
    {
        LONG weight;
        BYTE italic;
        int text; // 0: empty
    };
    for (const Style& s : {Style{700, 1, TXT_UI_STATE_STYLE_BOLD_ITALIC}, Style{600, 1, TXT_UI_STATE_STYLE_BOLD_ITALIC},
                           Style{400, 1, TXT_UI_STATE_STYLE_ITALIC}, Style{0, 0, TXT_UI_STATE_STYLE_REGULAR},
                           Style{300, 0, TXT_UI_STATE_STYLE_REGULAR}, Style{700, 0, TXT_UI_STATE_STYLE_BOLD},
                           Style{500, 0, 0}})
        EXPECT_EQ(std::string(LampStateFonts::DialogStyleText(s.weight, s.italic)), s.text == 0 ? "" : UiTextOf(s.text))
            << s.weight << " " << int(s.italic);
    EXPECT_EQ(std::string(LampStateFonts::ScriptText(163)), UiTextOf(5367));
    EXPECT_EQ(std::string(LampStateFonts::ScriptText(77)), UiTextOf(TXT_UI_REGTEXT_SCRIPT_WESTERN));
    EXPECT_EQ(std::string(LampStateFonts::PageStyleText(300, 0)), UiTextOf(TXT_UI_FONT_STYLE_REGULAR));
    LOGFONTA font = {};
    font.lfWeight = 300;
    LampStateFonts::ReadStyleBack("none of them", font);
    EXPECT_EQ(font.lfWeight, 300);
    LampStateFonts::ReadStyleBack(UiTextOf(TXT_UI_FONT_STYLE_BOLD_ITALIC).c_str(), font);
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(font.lfItalic, 1);
}

// A text-input answer that no launch of the dialog asked for changes neither the edit nor the state.
TEST_F(LampStateDialogTest, AForeignTextInputAnswerIsIgnored)
{
    MultiLampRecord lamp;
    lamp.m_AppearanceMode = 1;
    lamp.m_StateTexts[0].m_DesignNumber = 4;
    lamp.m_StateTexts[0].m_Name = "Pic";
    lamp.m_StateTexts[0].m_Text = "mine";
    std::string shown;
    EXPECT_EQ(RunState(lamp, 1,
                       [&](HWND dialog) {
                           const char text[] = "foreign";
                           COPYDATASTRUCT data = {1, sizeof text, const_cast<char*>(text)};
                           ::SendMessageA(dialog, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
                           shown = DialogDriver::WindowText(::GetDlgItem(dialog, IDC_STATEDLG_EDIT_TEXT));
                           Post(dialog, IDCANCEL);
                       }),
              IDCANCEL);
    EXPECT_EQ(shown, "mine");
    EXPECT_EQ(std::string(lamp.m_StateTexts[0].m_Text), "mine");
}
} // namespace LampStateDialogTests
