// The text figure dialog (code 43) of the installed "Seva\SevaDlg.dll" on a TextFigureRecord, with a
// font manager double that lists the panel fonts: storing the typed text and its layout, the checks
// that refuse storing (and then write nothing), the alignment rule of the spread item, the Windows
// font entry, Preview, and answers of the text-conversion program that are not this dialog's own. With
// the installed font manager ("Seva\SevaFontManager.dll"): the fonts sized in points and their point
// size, and the Windows font group.
#include "PartSheetPageFixture.h"

#include <cstdio>
#include <string>
#include <vector>

#include "CStringArray.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaTextFigureIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "SlotTable.h"
#include "WindowPicture.h"

namespace TextFigureDialogTests
{
class TextFigureDialogTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_fonts.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_FONT_LIST_NAMES)
                    return 0;
                auto* names = reinterpret_cast<CStringArray*>(lParam);
                for (const std::string& name : m_fontNames)
                    names->Add(name.c_str());
                return 1;
            });
        RegisterSlot(SLOT_FONT_MANAGER, m_fonts.Handle());
        m_boxes.SetDefaultAnswer(IDOK);
        m_record.m_StartPoint = CPoint(10, 20);
        m_record.m_EndPoint = CPoint(70, 40);
        m_record.m_FixedFrame = 0;
        m_record.m_FigureText = "Hello";
    }
    int Run(const std::function<void(HWND dialog)>& action)
    {
        m_driver.Queue([action](CDialog& dialog) { action(dialog.GetSafeHwnd()); });
        return m_createDialog(DLG_TEXT_FIGURE, &m_record);
    }
    static void Press(HWND dialog, int button)
    {
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog, button)));
    }
    static void Choose(HWND dialog, int combo, int position)
    {
        ::SendDlgItemMessageA(dialog, combo, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog, combo)));
    }
    static void Type(HWND dialog, int edit, const std::string& text)
    {
        ::SetDlgItemTextA(dialog, edit, text.c_str());
    }
    // The control's own visibility, whether or not the dialog is on the screen yet.
    static bool Shown(HWND dialog, int id)
    {
        return (::GetWindowLongA(::GetDlgItem(dialog, id), GWL_STYLE) & WS_VISIBLE) != 0;
    }
    static int Count(HWND dialog, int combo)
    {
        return static_cast<int>(::SendDlgItemMessageA(dialog, combo, CB_GETCOUNT, 0, 0));
    }

    std::vector<std::string> m_fontNames = {"Standard", "Gothic", "Windows"};
    TextFigureRecord m_record;
    RecordingWindow m_fonts;
};

// The same dialog with the installed font manager in its slot. Its list in the dialog: position 8 is
// the Windows font, 9 a font of type 9, 10 one of type 10 (the manager's position 13, after the three
// it leaves out), 11 the inputs' large value font, of type 11, which the text figure magnifies, and 12
// one of type 9 again.
class TextFigureFontTest : public TextFigureDialogTest
{
protected:
    static constexpr int kWindowsPosition = 8;
    static constexpr int kPointsPosition = 9;

    static void SetUpTestSuite()
    {
        TextFigureDialogTest::SetUpTestSuite();
        s_fontManager = AfxLoadLibrary(InstalledFile("Seva\\SevaFontManager.dll").c_str());
        s_fontWindow = GetSlotWindow(SLOT_FONT_MANAGER);
    }
    static void TearDownTestSuite()
    {
        if (s_fontManager != nullptr)
            AfxFreeLibrary(s_fontManager);
        s_fontManager = nullptr;
        TextFigureDialogTest::TearDownTestSuite();
    }
    void SetUp() override
    {
        TextFigureDialogTest::SetUp();
        ASSERT_NE(s_fontManager, nullptr);
        ASSERT_NE(s_fontWindow, nullptr);
        RegisterSlot(SLOT_FONT_MANAGER, s_fontWindow);
    }
    static std::string Range(int low, int high)
    {
        char text[128];
        std::snprintf(text, sizeof(text), MessageTextOf(TXT_MSG_VALUE_RANGE_FORMAT).c_str(), low, high);
        return text;
    }

    static HINSTANCE s_fontManager;
    static HWND s_fontWindow;
};

HINSTANCE TextFigureFontTest::s_fontManager = nullptr;
HWND TextFigureFontTest::s_fontWindow = nullptr;

// OK stores the typed text and the layout; a magnification code outside 0 to 8 shows "1" and goes back
// as 1; on the default 320 x 240 screen the rectangle follows the position and size.
TEST_F(TextFigureDialogTest, OkStoresTextLayoutAndRectangle)
{
    m_record.m_WidthMagnification = 9;
    m_record.m_HeightMagnification = 0;
    m_record.m_TextStyle = 2;
    std::string shownFactor;
    std::string shownText;
    EXPECT_EQ(Run(
                  [&](HWND dialog)
                  {
                      shownFactor = SelectedText(dialog, IDC_TXFIG_HMAG);
                      shownText = ControlText(dialog, IDC_TXFIG_TEXT);
                      Type(dialog, IDC_TXFIG_TEXT, "New text");
                      Type(dialog, IDC_TXFIG_X, "5");
                      Type(dialog, IDC_TXFIG_Y, "6");
                      Choose(dialog, IDC_TXFIG_STYLE, 2);
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    EXPECT_EQ(shownFactor, "1");
    EXPECT_EQ(shownText, "Hello");
    EXPECT_EQ(std::string(m_record.m_FigureText), "New text");
    EXPECT_EQ(m_record.m_WidthMagnification, 1);
    EXPECT_EQ(m_record.m_HeightMagnification, 0) << "code 0 is one half and stays";
    EXPECT_EQ(m_record.m_TextStyle, 3);
    EXPECT_EQ(m_record.m_StartPoint, CPoint(5, 6));
    EXPECT_EQ(m_record.m_EndPoint, CPoint(65, 26)) << "the size 60 x 20 is kept";
    EXPECT_EQ(m_record.m_MessageFlag, 0);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// Each build lists its own magnifications: the Seva build every factor from one half to 8, the older
// builds one half, 1 to 4 and 8, where a stored 6 shows and goes back as 1. The older builds' template
// has the height magnification, the style and the two-choice flag each in another combo box.
TEST_F(TextFigureDialogTest, EachBuildListsItsOwnMagnificationsInItsOwnCombos)
{
    const struct
    {
        const char* library;
        int heightScale, style, choice;
        const char* listed;
        const char* shownForSix;
        int storedForSix;
    } cases[] = {{"Seva\\SevaDlg.dll", IDC_TXFIG_VMAG, IDC_TXFIG_STYLE, IDC_TXFIG_CHOICE, "0.5 1 2 3 4 5 6 7 8", "6", 6},
                 {"Lobi\\LobiDlg.dll", IDC_OTXFIG_VMAG, IDC_OTXFIG_STYLE, IDC_OTXFIG_CHOICE, "0.5 1 2 3 4 8", "1", 1}};
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        m_record.m_WidthMagnification = 8;
        m_record.m_HeightMagnification = 6;
        m_record.m_TextStyle = 2;
        m_record.m_DisplayOption = 1;
        std::string listed, shownWidth, shownHeight, shownStyle, shownChoice;
        EXPECT_EQ(Run(
                      [&](HWND dialog)
                      {
                          for (int i = 0; i < Count(dialog, c.heightScale); ++i)
                          {
                              char text[16] = {};
                              ::SendDlgItemMessageA(dialog, c.heightScale, CB_GETLBTEXT, static_cast<WPARAM>(i),
                                                    reinterpret_cast<LPARAM>(text));
                              listed += (i > 0 ? " " : "") + std::string(text);
                          }
                          shownWidth = SelectedText(dialog, IDC_TXFIG_HMAG);
                          shownHeight = SelectedText(dialog, c.heightScale);
                          shownStyle = SelectedText(dialog, c.style);
                          shownChoice = SelectedText(dialog, c.choice);
                          Choose(dialog, c.style, 0);
                          Choose(dialog, c.choice, 0);
                          ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                      }),
                  IDOK)
            << c.library;
        EXPECT_EQ(listed, c.listed) << c.library;
        EXPECT_EQ(shownWidth, "8") << c.library;
        EXPECT_EQ(shownHeight, c.shownForSix) << c.library;
        EXPECT_EQ(shownStyle, UiTextOf(TXT_UI_STATE_STYLE_BOLD)) << c.library;
        EXPECT_EQ(shownChoice, UiTextOf(TXT_UI_MLAMP_COLUMN_FLAG)) << c.library;
        EXPECT_EQ(m_record.m_WidthMagnification, 8) << c.library;
        EXPECT_EQ(m_record.m_HeightMagnification, c.storedForSix) << c.library;
        EXPECT_EQ(m_record.m_TextStyle, 1) << c.library;
        EXPECT_EQ(m_record.m_DisplayOption, 0) << c.library;
    }
}

// Each refusal names its reason and writes nothing: the record keeps its text and rectangle.
TEST_F(TextFigureDialogTest, RefusedStoringWritesNothing)
{
    struct Case
    {
        const char* what;
        std::function<void(HWND)> fill;
        std::string message;
        int focus;
        size_t boxes = 1; // the typed 3751st character is warned about before OK refuses it
    };
    char range[128];
    std::snprintf(range, sizeof(range), MessageTextOf(TXT_MSG_VALUE_OUT_OF_RANGE).c_str(), 0, 320);
    char tooLong[128];
    std::snprintf(tooLong, sizeof(tooLong), MessageTextOf(TXT_MSG_MSGSWITCH_TEXT_TOO_LONG).c_str(), 3750);
    const Case cases[] = {
        {"an empty X", [](HWND d) { Type(d, IDC_TXFIG_X, ""); }, range, IDC_TXFIG_X},
        {"X beyond the screen", [](HWND d) { Type(d, IDC_TXFIG_X, "320"); }, MessageTextOf(TXT_MSG_POINT_OUT_OF_SCREEN), IDC_TXFIG_X},
        {"a fixed frame past the right edge",
         [](HWND d)
         {
             ::SendDlgItemMessageA(d, IDC_TXFIG_FIXED_SIZE, BM_SETCHECK, BST_CHECKED, 0);
             Press(d, IDC_TXFIG_FIXED_SIZE);
             Type(d, IDC_TXFIG_X, "300");
             Type(d, IDC_TXFIG_WIDTH, "30");
         },
         MessageTextOf(TXT_MSG_POSITION_OUT_OF_SCREEN), IDC_TXFIG_WIDTH},
        {"message number 0",
         [](HWND d)
         {
             ::SendDlgItemMessageA(d, IDC_TXFIG_MESSAGE_MODE, BM_SETCHECK, BST_CHECKED, 0);
             Press(d, IDC_TXFIG_MESSAGE_MODE);
             Type(d, IDC_TXFIG_MESSAGE, "0");
         },
         MessageTextOf(TXT_MSG_MESSAGE_NUMBER_RANGE), IDC_TXFIG_MESSAGE},
        {"a text of 3751 characters",
         [](HWND d)
         {
             Type(d, IDC_TXFIG_TEXT, std::string(3750, 'a'));
             ::SendDlgItemMessageA(d, IDC_TXFIG_TEXT, EM_SETSEL, 3750, 3750);
             ::SendDlgItemMessageA(d, IDC_TXFIG_TEXT, WM_CHAR, 'b', 0);
         },
         tooLong, IDC_TXFIG_TEXT, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const size_t boxesBefore = m_boxes.Count();
        int focus = 0;
        std::string width;
        EXPECT_EQ(Run(
                      [&](HWND dialog)
                      {
                          c.fill(dialog);
                          Press(dialog, IDOK);
                          focus = ::GetDlgCtrlID(::GetFocus());
                          width = ControlText(dialog, IDC_TXFIG_WIDTH);
                          ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                      }),
                  IDCANCEL);
        ASSERT_EQ(m_boxes.Count(), boxesBefore + c.boxes);
        EXPECT_EQ(m_boxes.Last().text, c.message);
        EXPECT_EQ(focus, c.focus);
        if (c.focus == IDC_TXFIG_WIDTH)
        {
            EXPECT_EQ(width, "60") << "the width goes back to the record's";
        }
        EXPECT_EQ(std::string(m_record.m_FigureText), "Hello");
        EXPECT_EQ(m_record.m_StartPoint, CPoint(10, 20));
        EXPECT_EQ(m_record.m_MessageFlag, 0);
        EXPECT_EQ(m_record.m_FixedFrame, 0);
    }
}

// The spread horizontal item adds the fill item to the vertical list, selects it and locks the list;
// another horizontal item takes it away again.
TEST_F(TextFigureDialogTest, SpreadAlignmentForcesTheFillItem)
{
    std::vector<int> counts;
    bool lockedWithSpread = false;
    bool lockedAfter = true;
    EXPECT_EQ(Run(
                  [&](HWND dialog)
                  {
                      counts.push_back(Count(dialog, IDC_TXFIG_VALIGN));
                      Choose(dialog, IDC_TXFIG_HALIGN, 3);
                      counts.push_back(Count(dialog, IDC_TXFIG_VALIGN));
                      lockedWithSpread = !Enabled(dialog, IDC_TXFIG_VALIGN);
                      Press(dialog, IDC_TXFIG_PREVIEW);
                      Choose(dialog, IDC_TXFIG_HALIGN, 1);
                      counts.push_back(Count(dialog, IDC_TXFIG_VALIGN));
                      lockedAfter = !Enabled(dialog, IDC_TXFIG_VALIGN);
                      ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                  }),
              IDCANCEL);
    EXPECT_EQ(counts, (std::vector<int>{3, 4, 3}));
    EXPECT_TRUE(lockedWithSpread);
    EXPECT_FALSE(lockedAfter);
    EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 1) << "Preview applies the stored record";
    EXPECT_EQ(m_record.m_HorizontalAlignment, 5);
    EXPECT_EQ(m_record.m_VerticalAlignment, 8);
}


// A click on the option box fixes the alignment at top and centre; a figure that opens with it ticked
// shows and keeps the horizontal alignment it stored (chosen after the click), the vertical list locked.
TEST_F(TextFigureDialogTest, TheOptionBoxFixesTheAlignmentOnlyWhenClicked)
{
    m_record.m_VerticalWriting = 1;
    m_record.m_VerticalAlignment = 3;
    m_record.m_HorizontalAlignment = 2;
    std::string shownAtStart;
    bool lockedAtStart = false;
    EXPECT_EQ(Run(
                  [&](HWND dialog)
                  {
                      shownAtStart = SelectedText(dialog, IDC_TXFIG_HALIGN);
                      lockedAtStart = !Enabled(dialog, IDC_TXFIG_VALIGN);
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    EXPECT_EQ(shownAtStart, UiTextOf(TXT_UI_REGTEXT_ALIGN_RIGHT));
    EXPECT_TRUE(lockedAtStart);
    EXPECT_EQ(m_record.m_HorizontalAlignment, 2);
    EXPECT_EQ(m_record.m_VerticalAlignment, 3);

    m_record.m_VerticalWriting = 0;
    m_record.m_VerticalAlignment = 4;
    EXPECT_EQ(Run(
                  [&](HWND dialog)
                  {
                      Click(dialog, IDC_TXFIG_OPTION);
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    EXPECT_EQ(m_record.m_VerticalWriting, 1);
    EXPECT_EQ(m_record.m_HorizontalAlignment, 1);
    EXPECT_EQ(m_record.m_VerticalAlignment, 3);
}
// The font list leaves out positions 10 to 12; the entry "Windows" stores the Windows font flag,
// another entry clears it and stores its position.
TEST_F(TextFigureDialogTest, FontListAndWindowsEntry)
{
    m_fontNames.clear();
    for (int i = 0; i < 13; ++i)
        m_fontNames.push_back("Font" + std::to_string(i));
    m_fontNames.push_back("windows");
    int entries = 0;
    EXPECT_EQ(Run(
                  [&](HWND dialog)
                  {
                      entries = Count(dialog, IDC_TXFIG_FONT);
                      Choose(dialog, IDC_TXFIG_FONT, 10);
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    EXPECT_EQ(entries, 11);
    EXPECT_EQ(m_record.m_WindowsFontFlag, 1);
    EXPECT_EQ(m_record.m_ShadowColour, 0xFF000000u) << "a Windows font draws no shadow";
    EXPECT_EQ(Run(
                  [&](HWND dialog)
                  {
                      Choose(dialog, IDC_TXFIG_FONT, 2);
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    EXPECT_EQ(m_record.m_WindowsFontFlag, 0);
    EXPECT_EQ(m_record.m_PanelFontNumber, 2);
}

// A damaged record's style outside 1 to 3 opens as the plain style and goes back as 1, not as the 0 of
// an empty selection.
TEST_F(TextFigureDialogTest, AStyleOutsideOneToThreeOpensAsPlain)
{
    for (int style : {0, 7})
    {
        SCOPED_TRACE(style);
        m_record.m_TextStyle = style;
        std::string shown;
        EXPECT_EQ(Run([&](HWND dialog) {
                      shown = SelectedText(dialog, IDC_TXFIG_STYLE);
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
                  IDOK);
        EXPECT_EQ(shown, UiTextOf(TXT_UI_STATE_STYLE_REGULAR));
        EXPECT_EQ(m_record.m_TextStyle, 1);
    }
}

// Without a running launch of its own the dialog takes no converted text, whatever the kind.
TEST_F(TextFigureDialogTest, ForeignConverterAnswersLeaveTheText)
{
    std::string after;
    EXPECT_EQ(Run(
                  [&](HWND dialog)
                  {
                      char text[] = "converted";
                      for (ULONG_PTR kind : {ULONG_PTR(1), ULONG_PTR(2)})
                      {
                          COPYDATASTRUCT data = {kind, sizeof(text), text};
                          EXPECT_EQ(::SendMessageA(dialog, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), TRUE);
                      }
                      after = ControlText(dialog, IDC_TXFIG_TEXT);
                      ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                  }),
              IDCANCEL);
    EXPECT_EQ(after, "Hello");
}

// The Windows font button runs the Windows font dialog (code 77) on the figure's Windows font: its choice,
// spacing values and changed flag reach the record at OK; a dialog left with Cancel changes nothing.
TEST_F(TextFigureDialogTest, TheWindowsFontButtonTakesTheFontDialogsChoiceAtOk)
{
    RecordingWindow loader;
    LRESULT answer = IDOK;
    std::string shownFace;
    loader.SetScript([&](UINT message, WPARAM code, LPARAM lParam) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_WINDOWS_FONT)
            return 0;
        auto* font = reinterpret_cast<FontRecord*>(lParam);
        shownFace = font->m_LogFont.lfFaceName;
        if (answer == IDOK)
        {
            lstrcpynA(font->m_LogFont.lfFaceName, "Courier New", LF_FACESIZE);
            font->m_LogFont.lfHeight = -20;
            font->m_CharacterSpacing = 30;
            font->m_LineSpacing = 40;
            font->m_RegisterPending = 1;
        }
        else
            lstrcpynA(font->m_LogFont.lfFaceName, "Not Taken", LF_FACESIZE);
        return answer;
    });
    RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    m_record.m_WindowsFontFlag = 1;
    m_record.m_PanelFontNumber = 2;
    lstrcpynA(m_record.m_TextFont.m_LogFont.lfFaceName, "Arial", LF_FACESIZE);
    bool enabled = false;
    EXPECT_EQ(Run([&](HWND dialog) {
                  Choose(dialog, IDC_TXFIG_FONT, 2);
                  enabled = ::IsWindowEnabled(::GetDlgItem(dialog, IDC_TXFIG_WINDOWS_FONT)) != FALSE;
                  Press(dialog, IDC_TXFIG_WINDOWS_FONT);
                  ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
              }),
              IDOK);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(shownFace, "Arial");
    EXPECT_EQ(std::string(m_record.m_TextFont.m_LogFont.lfFaceName), "Courier New");
    EXPECT_EQ(m_record.m_TextFont.m_LogFont.lfHeight, -20);
    EXPECT_EQ(m_record.m_TextFont.m_CharacterSpacing, 30);
    EXPECT_EQ(m_record.m_TextFont.m_LineSpacing, 40);
    EXPECT_EQ(m_record.m_TextFont.m_RegisterPending, 1);

    answer = IDCANCEL;
    EXPECT_EQ(Run([&](HWND dialog) {
                  Choose(dialog, IDC_TXFIG_FONT, 2);
                  Press(dialog, IDC_TXFIG_WINDOWS_FONT);
                  ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
              }),
              IDOK);
    EXPECT_EQ(shownFace, "Courier New");
    EXPECT_EQ(std::string(m_record.m_TextFont.m_LogFont.lfFaceName), "Courier New");
    EXPECT_EQ(m_record.m_TextFont.m_CharacterSpacing, 30);
}

// The font manager's type of the chosen font, looked up by its listed name, decides: types 9 and 10
// show the point size in place of the magnifications, lock the style at plain and take the option box
// off (which frees the vertical alignment again). OK stores the point size and leaves the
// magnifications; a record that opens on such a font keeps its option off.
TEST_F(TextFigureFontTest, FontsSizedInPointsTakeAPointSize)
{
    struct Controls
    {
        int position;
        bool size, magnification, style, option;
        std::string label;
    };
    const std::string points = UiTextOf(TXT_UI_VALUE_SIZE_POINTS);
    const std::string magnified = UiTextOf(TXT_UI_VALUE_SIZE_MAGNIFICATION);
    const std::vector<Controls> expected = {
        {kPointsPosition, true, false, false, false, points}, {10, true, false, false, false, points},
        {11, false, true, true, true, magnified},             {12, true, false, false, false, points},
        {0, false, true, true, true, magnified},
    };
    m_record.m_TextStyle = 2;
    m_record.m_VerticalWriting = 1;
    m_record.m_WidthMagnification = 3;
    m_record.m_HeightMagnification = 4;
    std::vector<Controls> seen;
    bool optionCheckedAtStart = false;
    bool alignmentFreed = false;
    std::string styleWhenSized;
    EXPECT_EQ(Run([&](HWND dialog) {
                  optionCheckedAtStart = Checked(dialog, IDC_TXFIG_OPTION);
                  for (const Controls& row : expected)
                  {
                      Choose(dialog, IDC_TXFIG_FONT, row.position);
                      seen.push_back({row.position, Shown(dialog, IDC_TXFIG_SIZE), Shown(dialog, IDC_TXFIG_HMAG),
                                      Enabled(dialog, IDC_TXFIG_STYLE), Enabled(dialog, IDC_TXFIG_OPTION),
                                      ControlText(dialog, IDC_TXFIG_FONT_LABEL)});
                      if (row.position == kPointsPosition)
                      {
                          alignmentFreed = !Checked(dialog, IDC_TXFIG_OPTION) && Enabled(dialog, IDC_TXFIG_VALIGN);
                          styleWhenSized = SelectedText(dialog, IDC_TXFIG_STYLE);
                      }
                  }
                  Choose(dialog, IDC_TXFIG_FONT, kPointsPosition);
                  Type(dialog, IDC_TXFIG_SIZE, "36");
                  WindowPicture::Save(dialog, "text-figure-point-size");
                  ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
              }),
              IDOK);
    EXPECT_TRUE(optionCheckedAtStart);
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i)
    {
        SCOPED_TRACE("position " + std::to_string(expected[i].position));
        EXPECT_EQ(seen[i].size, expected[i].size);
        EXPECT_EQ(seen[i].magnification, expected[i].magnification);
        EXPECT_EQ(seen[i].style, expected[i].style);
        EXPECT_EQ(seen[i].option, expected[i].option);
        EXPECT_EQ(seen[i].label, expected[i].label);
    }
    EXPECT_TRUE(alignmentFreed);
    EXPECT_EQ(styleWhenSized, UiTextOf(TXT_UI_STATE_STYLE_REGULAR));
    EXPECT_EQ(m_boxes.Count(), 0u);
    EXPECT_EQ(m_record.m_PanelFontNumber, kPointsPosition);
    EXPECT_EQ(m_record.m_CellSize, 36);
    EXPECT_EQ(m_record.m_TextStyle, 1);
    EXPECT_EQ(m_record.m_VerticalWriting, 0);
    EXPECT_EQ(m_record.m_WidthMagnification, 3);
    EXPECT_EQ(m_record.m_HeightMagnification, 4);

    m_record.m_PanelFontNumber = 10;
    m_record.m_CellSize = 20;
    m_record.m_VerticalWriting = 1;
    std::string shownSize;
    bool optionChecked = true;
    EXPECT_EQ(Run([&](HWND dialog) {
                  shownSize = ControlText(dialog, IDC_TXFIG_SIZE);
                  optionChecked = Checked(dialog, IDC_TXFIG_OPTION);
                  ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
              }),
              IDOK);
    EXPECT_EQ(shownSize, "20");
    EXPECT_FALSE(optionChecked);
    EXPECT_EQ(m_record.m_CellSize, 20);
    EXPECT_EQ(m_record.m_VerticalWriting, 0);
}

// A point size outside 8 to 128 is refused with message 48 and the focus in the field, by OK and by
// Preview alike (a three-digit size would wrap in the record's byte); a size above 128 is already
// refused while it is typed. Nothing is stored.
TEST_F(TextFigureFontTest, APointSizeOutside8To128IsRefusedOnStoring)
{
    struct Case
    {
        const char* size;
        int button;
        size_t boxes;
    };
    const Case cases[] = {
        {"5", IDOK, 1}, {"", IDOK, 1}, {"200", IDOK, 2}, {"999", IDC_TXFIG_PREVIEW, 2}, {"7", IDC_TXFIG_PREVIEW, 1},
    };
    m_record.m_PanelFontNumber = kPointsPosition;
    m_record.m_CellSize = 20;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("size \"") + c.size + "\"");
        const size_t boxesBefore = m_boxes.Count();
        int focus = 0;
        EXPECT_EQ(Run([&](HWND dialog) {
                      Type(dialog, IDC_TXFIG_SIZE, c.size);
                      Press(dialog, c.button);
                      focus = ::GetDlgCtrlID(::GetFocus());
                      ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                  }),
                  IDCANCEL);
        ASSERT_EQ(m_boxes.Count(), boxesBefore + c.boxes);
        EXPECT_EQ(m_boxes.Last().text, Range(8, 128));
        EXPECT_EQ(focus, IDC_TXFIG_SIZE);
        EXPECT_EQ(m_record.m_CellSize, 20);
        EXPECT_EQ(std::string(m_record.m_FigureText), "Hello");
    }
    EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 0);
}

// The Windows font group shows the figure's Windows font (face, points, script, style, line and
// character spacing) and is enabled only while the Windows entry is chosen; the text edit previews
// the font at the manager's preview size. OK stores the style text and the character set's answer.
TEST_F(TextFigureFontTest, TheWindowsFontGroupShowsTheFiguresWindowsFont)
{
    m_record.m_PanelFontNumber = kWindowsPosition;
    m_record.m_WindowsFontFlag = 1;
    LOGFONTA& font = m_record.m_TextFont.m_LogFont;
    lstrcpynA(font.lfFaceName, "Tahoma", LF_FACESIZE);
    font.lfHeight = -16;
    font.lfWeight = FW_BOLD;
    font.lfItalic = 1;
    font.lfCharSet = EASTEUROPE_CHARSET;
    m_record.m_TextFont.m_CharacterSpacing = 30;
    m_record.m_TextFont.m_LineSpacing = 40;
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);

    std::vector<std::string> labels;
    bool groupOn = false, groupOffForPanel = true, styleLocked = false, magnificationShown = false;
    LOGFONTA preview = {};
    EXPECT_EQ(Run([&](HWND dialog) {
                  for (int id : {IDC_TXFIG_WF_FACE, IDC_TXFIG_WF_SIZE, IDC_TXFIG_WF_SCRIPT, IDC_TXFIG_WF_STYLE,
                                 IDC_TXFIG_WF_LINE_SPACING, IDC_TXFIG_WF_CHAR_SPACING})
                      labels.push_back(ControlText(dialog, id));
                  groupOn = Enabled(dialog, IDC_TXFIG_WF_FACE) && Enabled(dialog, IDC_TXFIG_WF_CHAR_SPACING_CAPTION) &&
                            Enabled(dialog, IDC_TXFIG_WINDOWS_FONT);
                  styleLocked = !Enabled(dialog, IDC_TXFIG_STYLE) && !Enabled(dialog, IDC_TXFIG_HMAG);
                  magnificationShown = Shown(dialog, IDC_TXFIG_HMAG) && !Shown(dialog, IDC_TXFIG_SIZE);
                  auto* shown =
                      reinterpret_cast<HFONT>(::SendDlgItemMessageA(dialog, IDC_TXFIG_TEXT, WM_GETFONT, 0, 0));
                  ::GetObjectA(shown, sizeof preview, &preview);
                  WindowPicture::Save(dialog, "text-figure-windows-font");
                  Choose(dialog, IDC_TXFIG_FONT, 0);
                  groupOffForPanel = Enabled(dialog, IDC_TXFIG_WF_FACE) || Enabled(dialog, IDC_TXFIG_WINDOWS_FONT);
                  Choose(dialog, IDC_TXFIG_FONT, kWindowsPosition);
                  ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
              }),
              IDOK);
    const std::vector<std::string> expected = {"Tahoma",
                                               std::to_string(-::MulDiv(-16, 72, dpi)),
                                               UiTextOf(TXT_UI_REGTEXT_SCRIPT_CENTRAL_EUROPEAN),
                                               UiTextOf(TXT_UI_STATE_STYLE_BOLD_ITALIC),
                                               "40",
                                               "30"};
    EXPECT_EQ(labels, expected);
    EXPECT_TRUE(groupOn);
    EXPECT_FALSE(groupOffForPanel);
    EXPECT_TRUE(styleLocked);
    EXPECT_TRUE(magnificationShown);
    EXPECT_STREQ(preview.lfFaceName, "Tahoma");
    EXPECT_EQ(preview.lfHeight, -::MulDiv(9, dpi, 72)) << "the manager's preview size";
    EXPECT_EQ(m_record.m_WindowsFontFlag, 1);
    EXPECT_EQ(m_record.m_TextFont.m_LogFont.lfHeight, -16) << "the preview size is not stored";
    EXPECT_EQ(std::string(m_record.m_TextFont.m_StyleName), UiTextOf(TXT_UI_STATE_STYLE_BOLD_ITALIC));
    EXPECT_EQ(m_record.m_TextFont.m_CodePage, 1250);
}
} // namespace TextFigureDialogTests
