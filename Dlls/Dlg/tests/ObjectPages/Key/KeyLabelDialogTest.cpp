// The key label dialog (code 52) of the installed "Seva\SevaDlg.dll" on a key button and on a
// keypad's key: what OK writes, the checks of the position, the size and the point size, which run
// before anything is written, and the preview on the screen. The representation manager, the font
// manager and the dialog loader are recording doubles: a design of 30 x 20, fourteen panel fonts of
// which the tenth is sized in points, and a pattern chooser that picks pattern 4.
#include "PartSheetPageFixture.h"

#include "CDialog.h"
#include "ObjectPages/Key/CLabelDlg.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaActionPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/Values/PatternChoice.h"
#include "SlotTable.h"

namespace KeyLabelDialogTests
{
constexpr uint8_t kSizedFontNumber = 9; // item 8 of the combo

class KeyLabelDialogTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_boxes.SetDefaultAnswer(IDOK);
        m_designs.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_REP_GET_DESIGN_MIN_SIZE)
                    return 0;
                auto* size = reinterpret_cast<int32_t*>(lParam);
                size[0] = 30;
                size[1] = 20;
                return 1;
            });
        RegisterSlot(SLOT_REPRESENTATION, m_designs.Handle());
        m_fonts.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_FONT_GET_FONT_LIST)
                {
                    auto* list = reinterpret_cast<CFontEntryList*>(lParam);
                    for (int i = 0; i < 14; ++i)
                    {
                        auto* entry = new FontEntry;
                        entry->m_FirstText.Format("Font %d", i);
                        entry->m_FontNumber = static_cast<uint8_t>(i);
                        list->m_Entries.Add(entry);
                    }
                    return 1;
                }
                if (message == WM_FONT_DESCRIBE_FONT_KIND)
                {
                    auto* request = reinterpret_cast<ScreenRecord*>(lParam);
                    PanelFontRequest::WriteFontType(
                        *request, PanelFontRequest::FontNumber(*request) == kSizedFontNumber ? 9 : 1);
                    return 1;
                }
                return 0;
            });
        RegisterSlot(SLOT_FONT_MANAGER, m_fonts.Handle());
        m_loader.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DLGLOADER_RUN_DIALOG || wParam != DLG_PATTERN_CHOOSER)
                    return 0;
                auto* choice = reinterpret_cast<PatternChoice*>(lParam);
                choice->m_ChosenFlag = 1;
                choice->m_PatternNumber = 4;
                return 1;
            });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        m_core.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_CORE_GET_VALUE && wParam == WSV_MINIMIZE_PROPERTIES_ON_PREVIEW)
                {
                    *reinterpret_cast<int32_t*>(lParam) = m_minimise;
                    return 1;
                }
                return 0;
            });
        RegisterSlot(SLOT_CORE, m_core.Handle());
    }

    static KeyButtonRecord KeypadKey()
    {
        KeyButtonRecord key;
        key.m_TypeCode = CLabelDlg::kKeypadKey;
        key.KeypadDesign() = 7;
        key.m_AppearanceMode = 0;
        key.KeyX() = 10;
        key.KeyY() = 12;
        key.KeyWidth() = 40;
        key.KeyHeight() = 30;
        return key;
    }

    int RunLabel(KeyButtonRecord& key, const std::function<void(HWND)>& action, int button = IDOK)
    {
        m_driver.Queue(
            [action, button](CDialog& dialog)
            {
                action(dialog.GetSafeHwnd());
                if (button != 0)
                    DialogDriver::PressButton(dialog.GetSafeHwnd(), button);
            });
        return m_createDialog(DLG_LABEL, &key);
    }

    RecordingWindow m_designs;
    RecordingWindow m_fonts;
    RecordingWindow m_loader;
    int32_t m_minimise = 0;
};

bool SameLook(const KeyButtonRecord& a, const KeyButtonRecord& b)
{
    return a.m_TypeCode == b.m_TypeCode && a.m_AppearanceMode == b.m_AppearanceMode &&
           a.m_FontNumber == b.m_FontNumber && a.m_TextSize == b.m_TextSize && a.m_field4 == b.m_field4 &&
           a.m_OnFillPattern == b.m_OnFillPattern &&
           a.m_OffFillPattern == b.m_OffFillPattern;
}

// A keypad's key opens without the state and view-kind radios under its own title, and leaves OK as
// a key button on its keypad design with each pattern choice in both states.
TEST_F(KeyLabelDialogTest, AKeypadKeyLeavesAsAKeyButtonWithBothStatesAlike)
{
    KeyButtonRecord key = KeypadKey();
    std::string title;
    bool radiosShown = true;
    EXPECT_EQ(RunLabel(key,
                       [&](HWND dialog)
                       {
                           title = DialogDriver::WindowText(dialog);
                           radiosShown =
                               (::GetWindowLongA(::GetDlgItem(dialog, IDC_LABEL_STATE_0), GWL_STYLE) &
                                WS_VISIBLE) != 0 ||
                               (::GetWindowLongA(::GetDlgItem(dialog, IDC_LABEL_BY_DESIGN), GWL_STYLE) &
                                WS_VISIBLE) != 0;
                           Click(dialog, IDC_LABEL_PATTERN);
                           DialogDriver::SetControlText(dialog, IDC_LABEL_X, "15");
                       }),
              IDOK);
    EXPECT_EQ(title, UiTextOf(TXT_UI_SHEET_TITLE_PREFIX) + UiTextOf(TXT_UI_PALETTE_KEYPAD_DESIGN));
    EXPECT_FALSE(radiosShown);
    EXPECT_EQ(key.m_TypeCode, CLabelDlg::kKeyButton);
    EXPECT_EQ(key.m_AppearanceMode, 0);
    EXPECT_EQ(key.FirstDesignNumber(), 7u);
    EXPECT_EQ(key.SecondDesignNumber(), 7u);
    EXPECT_EQ(key.m_OffFillPattern, 4u);
    EXPECT_EQ(key.m_OnFillPattern, 4u);
    EXPECT_EQ(key.KeyX(), 15);
    EXPECT_EQ(key.KeyHeight(), 30);
}

// Each refusal names its edit and range; nothing is written, so a keypad's key keeps its type.
TEST_F(KeyLabelDialogTest, PositionSizeAndPointSizeAreCheckedBeforeAnythingIsWritten)
{
    struct Case
    {
        int edit;
        const char* text;
        std::string shown;
    } cases[] = {
        {IDC_LABEL_X, "", UiTextOf(TXT_UI_VIEW_X_POSITION) + "\nEnter a value of 0 to 319."},
        {IDC_LABEL_Y, "240", UiTextOf(TXT_UI_VIEW_Y_POSITION) + "\nEnter a value of 0 to 239."},
        {IDC_LABEL_WIDTH, "29", UiTextOf(TXT_UI_VIEW_WIDTH) + "\nEnter a value of 30 to 320."},
        {IDC_LABEL_HEIGHT, "241", UiTextOf(TXT_UI_VIEW_HEIGHT) + "\nEnter a value of 20 to 240."},
        {IDC_LABEL_POINT_SIZE, "5", "Enter a value of 8 to 128."},
    };
    for (const Case& c : cases)
    {
        KeyButtonRecord key = KeypadKey();
        const KeyButtonRecord before(key);
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(RunLabel(key,
                           [&](HWND dialog)
                           {
                               ::SendDlgItemMessageA(dialog, IDC_LABEL_FONT, CB_SETCURSEL, 2, 0);
                               DialogDriver::SetControlText(dialog, c.edit, c.text);
                           }),
                  IDCANCEL)
            << c.text;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.text;
        EXPECT_EQ(m_boxes.Last().text, c.shown);
        EXPECT_TRUE(SameLook(key, before)) << c.text;
        EXPECT_EQ(key.m_TypeCode, CLabelDlg::kKeypadKey);
    }
}

// A size font at item 8 is stored as font 9 with its point size; the record opens on item 8 again.
TEST_F(KeyLabelDialogTest, ASizeFontIsStoredOneAboveItsItem)
{
    KeyButtonRecord key = KeypadKey();
    bool sizeShown = false;
    EXPECT_EQ(RunLabel(key,
                       [&](HWND dialog)
                       {
                           ::SendDlgItemMessageA(dialog, IDC_LABEL_FONT, CB_SETCURSEL, 8, 0);
                           ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_LABEL_FONT, CBN_SELCHANGE),
                                          reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDC_LABEL_FONT)));
                           // the edit's own style: the dialog may not be shown yet
                           sizeShown =
                               (::GetWindowLongA(::GetDlgItem(dialog, IDC_LABEL_POINT_SIZE), GWL_STYLE) &
                                WS_VISIBLE) != 0;
                           DialogDriver::SetControlText(dialog, IDC_LABEL_POINT_SIZE, "24");
                       }),
              IDOK);
    EXPECT_TRUE(sizeShown);
    EXPECT_EQ(key.m_FontNumber, 9u);
    EXPECT_EQ(key.m_TextSize, 24u);
    std::string selected;
    RunLabel(
        key, [&](HWND dialog) { selected = SelectedText(dialog, IDC_LABEL_FONT); }, IDCANCEL);
    EXPECT_EQ(selected, "Font 9");
}

// The older libraries have no point size edit: a font the Seva build sizes in points is sized by
// magnification there, stored at its item, and the record's size stays as it came, unchecked.
TEST_F(KeyLabelDialogTest, AnOlderBuildKeepsTheRecordsSizeAndHasNoSizeEdit)
{
    for (const char* library : {"Lobi\\LobiDlg.dll", "Cimo\\CimoDlg.dll"})
    {
        UseSeriesLibrary(library);
        KeyButtonRecord key = KeypadKey();
        key.m_TextSize = 3; // outside the Seva build's 8 to 128
        bool sizeShown = true, magnificationShown = false;
        EXPECT_EQ(RunLabel(key,
                           [&](HWND dialog)
                           {
                               ::SendDlgItemMessageA(dialog, IDC_LABEL_FONT, CB_SETCURSEL, 8, 0);
                               ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_LABEL_FONT, CBN_SELCHANGE),
                                              reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDC_LABEL_FONT)));
                               const auto visible = [dialog](int id) {
                                   return (::GetWindowLongA(::GetDlgItem(dialog, id), GWL_STYLE) & WS_VISIBLE) != 0;
                               };
                               sizeShown = visible(IDC_LABEL_POINT_SIZE) || visible(IDC_LABEL_POINT_SIZE_SPIN);
                               magnificationShown = visible(IDC_LABEL_WIDTH_CODE);
                               DialogDriver::SetControlText(dialog, IDC_LABEL_POINT_SIZE, "999");
                           }),
                  IDOK)
            << library;
        EXPECT_FALSE(sizeShown) << library;
        EXPECT_TRUE(magnificationShown) << library;
        EXPECT_EQ(key.m_FontNumber, 8u) << library;
        EXPECT_EQ(key.m_TextSize, 3u) << library;
    }
}

// Typing a size above 128 is refused at once; the preview then refuses it too and sends nothing to the
// screen. A good preview without the minimise setting shows the settings and gives the record its
// earlier values back, type included.
TEST_F(KeyLabelDialogTest, ThePreviewChecksThePointSizeAndRestoresTheRecord)
{
    KeyButtonRecord key = KeypadKey();
    size_t boxesWhileTyping = 0;
    int applied = -1;
    const size_t before = m_boxes.Count();
    RunLabel(
        key,
        [&](HWND dialog)
        {
            DialogDriver::SetControlText(dialog, IDC_LABEL_POINT_SIZE, "200");
            boxesWhileTyping = m_boxes.Count() - before;
            Click(dialog, IDC_LABEL_SHOW_PREVIEW);
            Pump();
            applied = m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES);
        },
        IDCANCEL);
    EXPECT_EQ(boxesWhileTyping, 1u);
    EXPECT_EQ(applied, 0) << "a refused preview sends nothing";
    EXPECT_EQ(m_boxes.Last().text, "Enter a value of 8 to 128.");
    EXPECT_EQ(key.m_TypeCode, CLabelDlg::kKeypadKey);

    KeyButtonRecord second = KeypadKey();
    int32_t typeAtScreen = 0;
    m_screenObjects.SetScript(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_SE_APPLY_DIALOG_CHANGES)
                typeAtScreen = reinterpret_cast<KeyButtonRecord*>(lParam)->m_TypeCode;
            return 1;
        });
    RunLabel(
        second,
        [&](HWND dialog)
        {
            DialogDriver::SetControlText(dialog, IDC_LABEL_X, "20");
            Click(dialog, IDC_LABEL_SHOW_PREVIEW);
            Pump();
        },
        IDCANCEL);
    ASSERT_GE(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 1);
    EXPECT_EQ(m_screenObjects.WParamsOf(WM_SE_APPLY_DIALOG_CHANGES).back(), 169u);
    EXPECT_EQ(typeAtScreen, CLabelDlg::kKeyButton);
    EXPECT_EQ(second.m_TypeCode, CLabelDlg::kKeypadKey) << "the record has its earlier values back";
    EXPECT_EQ(second.KeyX(), 10);
}

// The magnification lists' places and codes are the series' table's (DialogSeriesRows).
TEST(KeyLabelSteps, TheOfferedFonts)
{
    EXPECT_EQ(CLabelDlg::OfferedEntries(15), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 13, 14}));
    EXPECT_EQ(CLabelDlg::OfferedEntries(9), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(CLabelDlg::OfferedEntries(0).empty());
}
} // namespace KeyLabelDialogTests
