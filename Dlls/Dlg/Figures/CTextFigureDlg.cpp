/*
 * Edits a text figure's record: its own text or a numbered message, the font, the colours, the
 * alignment and the frame. Opening loads the record into members and controls, and m_initialised
 * holds back command handling until that is done. The font entry decides between three kinds, a
 * Windows font, a panel font sized in points and a panel font with magnifications, and
 * ApplyFontRules shows and enables the controls to suit. Many handlers end in it or in
 * RefreshPreview, which puts font and text into the text edit. Store is the path by which OK and
 * Preview write the edited values, and it finishes its checks first.
 */
#include "Figures/CTextFigureDlg.h"

#include <commctrl.h>

#include <cmath>
#include <cstdlib>

#include "CustomControls/CColorButton.h"
#include "TextInput/CTextInputReceiver.h"
#include "CWinApp.h"
#include "TextInput/CodexaLaunch.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ResourceLibrary/SevaTextFigureIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "ObjectPages/Lamp/LampStateFonts.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessageFontTexts.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "Figures/PreviewSteps.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "SlotTable.h"
#include "CommonPages/CharacterScales.h"
#include "CommonPages/ValueFontSteps.h"
#include "Frame/DialogLibraryState.h"

namespace
{
using Steps = GeneralPageSteps;

constexpr WPARAM kPanelFontNames = 2;
// The font manager's list entries that a text figure cannot use.
constexpr int kFirstUnusableFont = 10;
constexpr int kLastUnusableFont = 12;
// A style number as the record holds it, one above its list position: shadow is position 2.
constexpr int kShadowStyle = 3;
// Alignment codes are not list positions: the spread entry has code 5 but stands at position 3.
constexpr int kSpreadHorizontal = 5;
constexpr int kFillVertical = 8;
constexpr int kFillVerticalPosition = 3;
constexpr int kSmallestFontSize = ValueFontSteps::kMinimumPointSize;
constexpr int kLargestFontSize = ValueFontSteps::kMaximumPointSize;
constexpr int kStyles = 3;
constexpr uint32_t kNoColour = 0xFF000000;
// Leaving message mode turns a text colour of exactly this value into 0.
constexpr uint32_t kMessageColour = 0xC8D0D4;
constexpr int kFieldLength = 3;
constexpr int kNumberLength = 5;
// The core's scale factor of the screen size shown in messages (a float).
constexpr UINT kCoreScaleFactor = 1033;

// Pairs a caption with the record's code for it. The code travels as the entry's item data, so
// order and code are free to differ: the bottom entry is at position 2 and has code 4.
struct CodedText
{
    int text;
    int code;
};
constexpr CodedText kHorizontal[] = {{TXT_UI_REGTEXT_ALIGN_LEFT, 0},
                                     {TXT_UI_REGTEXT_ALIGN_CENTRE, 1},
                                     {TXT_UI_REGTEXT_ALIGN_RIGHT, 2},
                                     {TXT_UI_REGTEXT_ALIGN_SPREAD, kSpreadHorizontal}};
constexpr CodedText kVertical[] = {{TXT_UI_REGTEXT_ALIGN_TOP, 3},
                                   {TXT_UI_REGTEXT_ALIGN_CENTRE, 1},
                                   {TXT_UI_REGTEXT_ALIGN_BOTTOM, 4}};

LRESULT Combo(HWND dialog, int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return ::SendDlgItemMessageA(dialog, id, message, wParam, lParam);
}

void AddCoded(HWND dialog, int id, const CodedText& item, int position = -1)
{
    // The item data goes to the index the list returns, because a sorted list may not put an added
    // string last. A negative position means add, and CB_ADDSTRING ignores that argument.
    const LRESULT index = Combo(dialog, id, position < 0 ? CB_ADDSTRING : CB_INSERTSTRING,
                                static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(item.text))));
    Combo(dialog, id, CB_SETITEMDATA, static_cast<WPARAM>(index), item.code);
}

int Selection(HWND dialog, int id)
{
    return static_cast<int>(Combo(dialog, id, CB_GETCURSEL));
}

void Select(HWND dialog, int id, int position)
{
    Combo(dialog, id, CB_SETCURSEL, static_cast<WPARAM>(position));
}

void ShowMessage(CWnd& dialog, const CString& text, UINT icon)
{
    AfxShowMessageBox(dialog.GetSafeHwnd(), text, nullptr, MB_OK | icon, 0);
}

// A style outside 1 to 3 (a damaged record) shows as the plain style.
// A magnification as the lists show it: code 0 is half size, every other code its factor.
CString FactorText(int code)
{
    CString text;
    if (code == 0)
        text = "0.5";
    else
        text.Format("%d", code);
    return text;
}

int StylePosition(int style)
{
    // Turns the record's 1-based style into a 0-based position: 3 gives 2, and both 0 and 7 give
    // 0.
    return style >= 1 && style <= kStyles ? style - 1 : 0;
}

CString Formatted(int number, int first, int second)
{
    CString text;
    // The message text is itself the format, so it may ask for two integers at most; one that asks
    // for a single number ignores the second.
    text.Format(static_cast<LPCSTR>(MessageText(number)), first, second);
    return text;
}
} // namespace

CTextFigureDlg::CTextFigureDlg(TextFigureRecord* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_TEXT_FIGURE, pParentWnd), m_record(record), m_combos(RoleCombosOfSeries())
{
}

// The older builds' template has the height magnification where the Seva one has the style, the style
// where it has the two-choice flag, and the flag where it has the height magnification.
const CTextFigureDlg::RoleCombos& CTextFigureDlg::RoleCombosOfSeries()
{
    // The choice is made once, in the constructor, and the rest of the code reaches these three
    // combos through m_combos. Using one of the ids directly would hit a control with another role
    // on the other template.
    static const RoleCombos seva = {IDC_TXFIG_VMAG, IDC_TXFIG_STYLE, IDC_TXFIG_CHOICE};
    static const RoleCombos older = {IDC_OTXFIG_VMAG, IDC_OTXFIG_STYLE, IDC_OTXFIG_CHOICE};
    return DialogLibraryState::Series().textFigureOlderCombos ? older : seva;
}

CTextFigureDlg::~CTextFigureDlg()
{
    // The text edit only borrows the font it is given, so the dialog has to free it.
    if (m_previewFont != nullptr)
        ::DeleteObject(m_previewFont);
}

void CTextFigureDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
}

// The main window answers for the active screen; a size it leaves 0 keeps 320 by 240. The core's
// scale, where it answers, only changes the limits the messages name.
void CTextFigureDlg::ReadScreenSize()
{
    int32_t size[2] = {0, 0};
    CWnd* main = AfxGetMainWnd();
    if (main != nullptr && main->GetSafeHwnd() != nullptr)
        ::SendMessageA(main->GetSafeHwnd(), WM_CORE_MAIN_GET_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(size));
    if (size[0] != 0 && size[1] != 0)
    {
        m_screenWidth = size[0];
        m_screenHeight = size[1];
    }
    SendToSlot(SLOT_CORE, kCoreScaleFactor, 0, reinterpret_cast<LPARAM>(&m_scale));
}

BOOL CTextFigureDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_record == nullptr)
        return TRUE;
    // A version left at 0, as when no answer comes, keeps the button visible.
    int32_t version = 0;
    SendToSlot(SLOT_HUB, WM_HUB_GET_OS_VERSION, 0, reinterpret_cast<LPARAM>(&version));
    if (version >= 2 && version <= 4) // the systems without the text-conversion program
        Steps::Show(*this, {IDC_TXFIG_TEXT_INPUT}, false);

    // With a fixed frame the end point is the last pixel inside, so the size is one more than the
    // difference: x from 10 to 59 is 50 wide. Store takes the same 1 off again.
    const int extra = m_record->m_FixedFrame != 0 ? 1 : 0;
    m_x = m_record->m_StartPoint.x;
    m_y = m_record->m_StartPoint.y;
    m_width = m_record->m_EndPoint.x - m_record->m_StartPoint.x + extra;
    m_height = m_record->m_EndPoint.y - m_record->m_StartPoint.y + extra;
    m_colours = {m_record->m_TextColour, m_record->m_BackgroundColour, m_record->m_ShadowColour};
    // The Windows font is edited on working copies: the LOGFONT in one member, the spacings and
    // the pending mark in the other. The record gets them back in Store.
    m_windowsLogFont = m_record->m_TextFont.m_LogFont;
    m_windowsText.CopyFrom(m_record->m_TextFont);
    // The order must match m_colours: text, background, shadow. ChooseColour uses the same
    // indexes.
    const int ids[] = {IDC_TXFIG_COLOUR1, IDC_TXFIG_COLOUR2, IDC_TXFIG_COLOUR3};
    for (size_t i = 0; i < m_colourButtons.size(); ++i)
    {
        m_colourButtons[i] = std::make_unique<CColorButton>(m_colours[i], 0);
        m_colourButtons[i]->SubclassWindow(::GetDlgItem(m_hWnd, ids[i]));
        m_colourButtons[i]->SetColor(m_colours[i], TRUE);
    }
    Steps::Show(*this, {IDC_TXFIG_HIDDEN_COMBO, IDC_TXFIG_HIDDEN_CONTROL}, false);

    // The fonts go in first because ApplyFontRules reads the selected entry. The Windows flag has
    // to be set before FillCombos, whose style rule depends on it; ApplyFontRules later works it
    // out anew from the entry's name.
    FillFonts();
    m_windowsFont = m_record->m_WindowsFontFlag != 0 ? 1 : 0;
    FillCombos();
    Steps::SetSpinRange(*this, IDC_TXFIG_SIZE_SPIN, kSmallestFontSize, kLargestFontSize);
    m_fontSize = m_record->m_CellSize;
    m_checkedFontSize = m_record->m_CellSize;
    Steps::SetNumber(*this, IDC_TXFIG_SIZE, m_record->m_CellSize);
    ApplyFontRules();

    ::SendDlgItemMessageA(m_hWnd, IDC_TXFIG_TEXT, EM_LIMITTEXT, kLongestText + 1, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_TXFIG_MESSAGE, EM_LIMITTEXT, kNumberLength, 0);
    Steps::SetSpinRange(*this, IDC_TXFIG_MESSAGE_SPIN, MessagePreview::kFirstNumber, MessagePreview::kLastNumber);
    for (int edit : {IDC_TXFIG_X, IDC_TXFIG_Y, IDC_TXFIG_WIDTH, IDC_TXFIG_HEIGHT, IDC_TXFIG_SIZE})
        ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, kFieldLength, 0);
    // Any flag other than 1 counts as the figure's own text.
    m_messageMode = m_record->m_MessageFlag == 1 ? 1 : 0;
    if (MessageMode())
        Steps::Check(*this, IDC_TXFIG_MESSAGE_MODE, true);
    else
        m_text = m_record->m_FigureText;
    // The figure's text must already be in m_text, since this call reaches RefreshPreview, which
    // writes that member into the edit.
    ApplyMessageMode();
    // a font sized in points keeps the option off, whatever the record holds
    Steps::Check(*this, IDC_TXFIG_OPTION, m_record->m_VerticalWriting != 0 && !m_sizedFont);
    // the stored alignment stands: only a click on the box sets the fixed one
    EnableVerticalAlignment();

    // Must precede the spin ranges: a width of 320 gives x the range 0 to 319, while the frame's
    // width may reach 320.
    ReadScreenSize();
    Steps::SetSpinRange(*this, IDC_TXFIG_X_SPIN, 0, m_screenWidth - 1);
    Steps::SetSpinRange(*this, IDC_TXFIG_Y_SPIN, 0, m_screenHeight - 1);
    Steps::SetSpinRange(*this, IDC_TXFIG_WIDTH_SPIN, kSmallestSize, m_screenWidth);
    Steps::SetSpinRange(*this, IDC_TXFIG_HEIGHT_SPIN, kSmallestSize, m_screenHeight);
    Steps::Check(*this, IDC_TXFIG_FIXED_SIZE, m_record->m_FixedFrame != 0);
    // Done directly and not through ApplyFixedSize, which would replace the record's size with the
    // preset one.
    Steps::Enable(*this, {IDC_TXFIG_WIDTH, IDC_TXFIG_WIDTH_SPIN, IDC_TXFIG_HEIGHT, IDC_TXFIG_HEIGHT_SPIN},
                  m_record->m_FixedFrame != 0);
    UpdateOk();
    ShowGeometry();
    // Follows the filling of the lists and the option box, as it reads both: a spread record gets
    // its fill entry selected and the vertical list locked.
    ApplyHorizontalAlignment();
    if (m_record->m_field7 == 0 || m_record->m_field7 == 3)
    {
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_TXFIG_TEXT));
        m_record->m_field7 = -1;
    }
    // From here on OnCommand acts on notifications. Those raised by filling the controls went to
    // the base class, so they could not pass for the user's changes.
    m_initialised = true;
    return TRUE;
}

void CTextFigureDlg::FillFonts()
{
    CStringArray names;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_LIST_NAMES, kPanelFontNames, reinterpret_cast<LPARAM>(&names));
    // Leaving out entries 10 to 12 moves the later ones up, so without sorting entry 13 lands at
    // position 10. The record's font number is a position in this shortened list, and Store writes
    // the selection back in the same terms.
    for (int i = 0; i < names.GetSize(); ++i)
        if (i < kFirstUnusableFont || i > kLastUnusableFont)
            Combo(m_hWnd, IDC_TXFIG_FONT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(names[i])));
    Select(m_hWnd, IDC_TXFIG_FONT, m_record->m_PanelFontNumber);
}

void CTextFigureDlg::FillCombos()
{
    // Store asks for the same scale list to turn a position back into a code, so the entries must
    // be added in exactly this order.
    const CharacterScales::List scales = CharacterScales::ObjectPageScales(DialogLibraryState::Series());
    for (int combo : {IDC_TXFIG_HMAG, m_combos.heightScale})
        for (int place = 0; place < scales.count; ++place)
            Combo(m_hWnd, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(FactorText(scales.codes[place]))));
    Select(m_hWnd, IDC_TXFIG_HMAG, CharacterScales::PlaceOf(scales, m_record->m_WidthMagnification));
    Select(m_hWnd, m_combos.heightScale, CharacterScales::PlaceOf(scales, m_record->m_HeightMagnification));
    for (int text : {TXT_UI_STATE_STYLE_REGULAR, TXT_UI_STATE_STYLE_BOLD, TXT_UI_TXFIG_STYLE_SHADOW})
        Combo(m_hWnd, m_combos.style, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    Select(m_hWnd, m_combos.style, StylePosition(m_record->m_TextStyle));
    ApplyStyleRule();
    for (int text : {TXT_UI_TXFIG_CHOICE_PLAIN, TXT_UI_MLAMP_COLUMN_FLAG})
        Combo(m_hWnd, m_combos.choice, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    Select(m_hWnd, m_combos.choice, m_record->m_DisplayOption != 0 ? 1 : 0);
    for (const CodedText& item : kHorizontal)
        AddCoded(m_hWnd, IDC_TXFIG_HALIGN, item);
    for (const CodedText& item : kVertical)
        AddCoded(m_hWnd, IDC_TXFIG_VALIGN, item);
    // The fill entry is in the list only while the horizontal alignment is spread. It has to be
    // added before the code is looked up, or code 8 would not be found.
    if (m_record->m_HorizontalAlignment == kSpreadHorizontal)
        AddCoded(m_hWnd, IDC_TXFIG_VALIGN, {TXT_UI_REGTEXT_ALIGN_FILL, kFillVertical});
    SelectCode(IDC_TXFIG_HALIGN, m_record->m_HorizontalAlignment);
    SelectCode(IDC_TXFIG_VALIGN, m_record->m_VerticalAlignment);
}

int CTextFigureDlg::SelectedCode(int comboId) const
{
    // Gives -1 when nothing is selected, a value that matches none of the alignment codes.
    const int index = Selection(m_hWnd, comboId);
    return index < 0 ? -1 : static_cast<int>(Combo(m_hWnd, comboId, CB_GETITEMDATA, static_cast<WPARAM>(index)));
}

void CTextFigureDlg::SelectCode(int comboId, int code)
{
    // Looks the entry up by its item data. A code that the list lacks leaves the selection as it
    // was.
    const int count = static_cast<int>(Combo(m_hWnd, comboId, CB_GETCOUNT));
    for (int i = 0; i < count; ++i)
        if (Combo(m_hWnd, comboId, CB_GETITEMDATA, static_cast<WPARAM>(i)) == code)
        {
            Select(m_hWnd, comboId, i);
            return;
        }
}

void CTextFigureDlg::ApplyStyleRule()
{
    // No selection gives -1 + 1 = 0, which is not the shadow style. The third colour also needs a
    // font that is not the Windows one.
    const bool shadow = Selection(m_hWnd, m_combos.style) + 1 == kShadowStyle;
    Steps::Enable(*this, {IDC_TXFIG_COLOUR3, IDC_TXFIG_COLOUR3_LABEL}, shadow && m_windowsFont == 0);
}

// The entry "Windows" stands for the Windows font of the record; every other entry is a panel font,
// which the font manager's list names with its font number: its type tells a font sized in points.
void CTextFigureDlg::ApplyFontRules()
{
    // Without a selection the preview falls back to panel font 0, and the empty name makes the
    // font neither Windows nor sized.
    const int index = Selection(m_hWnd, IDC_TXFIG_FONT);
    m_panelFont = MessagePreview::PanelFont(index < 0 ? 0 : index);
    CString name;
    if (index >= 0)
    {
        char buffer[256] = {};
        Combo(m_hWnd, IDC_TXFIG_FONT, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
        name = buffer;
    }
    // The Windows entry is known by its name, without regard to case, so its place in the list
    // does not matter.
    m_windowsFont = name.CompareNoCase(FONT_TYPE_NAME_WINDOWS) == 0 ? 1 : 0;
    m_sizedFont = m_windowsFont == 0 && index >= 0 &&
                  IsPointSizedFontType(ValueFontSteps::FontTypeOfListedName(m_fontList, name));
    if (m_windowsFont != 0)
    {
        // A Windows font gives up the shadow colour. Going back to a panel font does not restore
        // it, and Store writes whatever this member holds.
        m_colours[2] = kNoColour;
        if (m_colourButtons[2] != nullptr)
            m_colourButtons[2]->SetColor(kNoColour, TRUE);
    }
    else
        ShowSizedFont(m_sizedFont);
    RefreshPreview();
    // Comes last because it overrides states that ShowSizedFont has just set, and needs both font
    // flags worked out above.
    UpdateWindowsFontGroup();
}

void CTextFigureDlg::ShowSizedFont(bool sized)
{
    // The magnification lists and the point size edit take turns, and the label follows them.
    Steps::Show(*this, {IDC_TXFIG_HMAG, m_combos.heightScale}, !sized);
    Steps::Show(*this, {IDC_TXFIG_SIZE, IDC_TXFIG_SIZE_SPIN}, sized);
    Steps::Enable(*this, {m_combos.style}, !sized);
    // A font sized in points is held at the regular style. Otherwise the record's style is shown,
    // so a style picked in the dialog but not yet stored is dropped when the font changes.
    Select(m_hWnd, m_combos.style, sized ? 0 : StylePosition(m_record->m_TextStyle));
    ::SetDlgItemTextA(m_hWnd, IDC_TXFIG_FONT_LABEL,
                      UiText(sized ? TXT_UI_VALUE_SIZE_POINTS : TXT_UI_VALUE_SIZE_MAGNIFICATION));
    if (sized)
    {
        // the option box off frees the vertical alignment again, as a click would
        Steps::Check(*this, IDC_TXFIG_OPTION, false);
        // With the box just cleared this only works out again whether the vertical list is
        // enabled.
        ApplyOption();
    }
    Steps::Enable(*this, {IDC_TXFIG_OPTION}, !sized);
}

void CTextFigureDlg::UpdateWindowsFontGroup()
{
    const bool windows = m_windowsFont != 0;
    if (windows)
    {
        // ShowSizedFont does not run for a Windows font, so what an earlier sized font hid or
        // showed has to be turned round here.
        Steps::Show(*this, {IDC_TXFIG_HMAG, m_combos.heightScale}, true);
        Steps::Enable(*this,
                      {m_combos.style, IDC_TXFIG_HMAG, m_combos.heightScale, IDC_TXFIG_COLOUR3, IDC_TXFIG_COLOUR3_LABEL},
                      false);
        ::SetDlgItemTextA(m_hWnd, IDC_TXFIG_FONT_LABEL, UiText(TXT_UI_VALUE_SIZE_MAGNIFICATION));
        Steps::Show(*this, {IDC_TXFIG_SIZE, IDC_TXFIG_SIZE_SPIN}, false);
        // as at the start, whichever font was chosen before: only a font sized in points locks it
        Steps::Enable(*this, {IDC_TXFIG_OPTION}, true);
        ShowWindowsFont();
    }
    else if (m_sizedFont)
        Steps::Show(*this, {IDC_TXFIG_HMAG, m_combos.heightScale}, false);
    else
    {
        // A Windows font chosen before had these disabled. The style rule then decides about the
        // third colour, which depends on the selected style.
        Steps::Enable(*this, {m_combos.style, IDC_TXFIG_HMAG, m_combos.heightScale}, true);
        ApplyStyleRule();
    }
    // The Windows font group needs both a Windows font and the figure's own text; in message mode
    // it stays disabled.
    Steps::Enable(*this,
                  {IDC_TXFIG_WF_FACE, IDC_TXFIG_WF_FACE_CAPTION, IDC_TXFIG_WF_SIZE_CAPTION, IDC_TXFIG_WF_SIZE,
                   IDC_TXFIG_WF_SCRIPT_CAPTION, IDC_TXFIG_WF_SCRIPT, IDC_TXFIG_WF_STYLE_CAPTION, IDC_TXFIG_WF_STYLE,
                   IDC_TXFIG_WINDOWS_FONT, IDC_TXFIG_WF_GROUP, IDC_TXFIG_WF_LINE_SPACING,
                   IDC_TXFIG_WF_LINE_SPACING_CAPTION, IDC_TXFIG_WF_CHAR_SPACING, IDC_TXFIG_WF_CHAR_SPACING_CAPTION},
                  windows && !MessageMode());
}

void CTextFigureDlg::ShowWindowsFont()
{
    ::SetDlgItemTextA(m_hWnd, IDC_TXFIG_WF_FACE, m_windowsLogFont.lfFaceName);
    // The size is worked out from the LOGFONT with this window as reference, while face, script
    // and style are turned into text.
    Steps::SetNumber(*this, IDC_TXFIG_WF_SIZE, LampStateFonts::PointSizeOf(m_windowsLogFont, m_hWnd));
    ::SetDlgItemTextA(m_hWnd, IDC_TXFIG_WF_SCRIPT, MessageFontTexts::CharSetText(m_windowsLogFont.lfCharSet));
    ::SetDlgItemTextA(m_hWnd, IDC_TXFIG_WF_STYLE,
                      MessageFontTexts::StyleText(m_windowsLogFont, MessageFontTexts::StyleSet::Display));
    Steps::SetNumber(*this, IDC_TXFIG_WF_LINE_SPACING, m_windowsText.m_LineSpacing);
    Steps::SetNumber(*this, IDC_TXFIG_WF_CHAR_SPACING, m_windowsText.m_CharacterSpacing);
}

// Every Windows font previews at the font manager's one preview size; the stored height stays. Without
// an answer the font shows at its own height.
LOGFONTA CTextFigureDlg::WindowsPreviewFont() const
{
    // Works on a copy, so the preview height never reaches m_windowsLogFont or the record.
    LOGFONTA font = m_windowsLogFont;
    int32_t points = 0;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CELL_FONT_SIZE, 0, reinterpret_cast<LPARAM>(&points));
    if (points <= 0)
        return font;
    HDC dc = ::GetDC(m_hWnd);
    // 96 dots per inch stand in when there is no device context or it reports nothing usable.
    const int dpi = dc != nullptr ? ::GetDeviceCaps(dc, LOGPIXELSY) : 96;
    ::ReleaseDC(m_hWnd, dc);
    // Points become pixels at 72 points to the inch: 12 points at 96 dpi give 16. The minus sign
    // asks for a character height and not a cell height.
    font.lfHeight = -::MulDiv(points, dpi > 0 ? dpi : 96, 72);
    return font;
}

void CTextFigureDlg::ChooseWindowsFont()
{
    // The font dialog edits a copy, so any answer other than IDOK leaves the working font as it
    // was.
    FontRecord edited;
    edited.CopyFrom(m_windowsText);
    // Must follow CopyFrom: the current LOGFONT is kept apart from m_windowsText, whose own one is
    // not updated by a choice.
    edited.m_LogFont = m_windowsLogFont;
    // Cleared for this run and merged with OR afterwards, so a mark from an earlier choice
    // outlives a later one that sets none.
    edited.m_RegisterPending = 0;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_WINDOWS_FONT, reinterpret_cast<LPARAM>(&edited)) != IDOK)
        return;
    m_windowsLogFont = edited.m_LogFont;
    m_windowsText.m_CharacterSpacing = edited.m_CharacterSpacing;
    m_windowsText.m_LineSpacing = edited.m_LineSpacing;
    m_windowsText.m_RegisterPending |= edited.m_RegisterPending;
    ApplyFontRules();
}

void CTextFigureDlg::UsePreviewFont(const LOGFONTA& font)
{
    if (m_previewFont != nullptr)
        ::DeleteObject(m_previewFont);
    // The handle is kept because the edit does not take it over; the next change or the destructor
    // frees it.
    m_previewFont = ::CreateFontIndirectA(&font);
    ::SendDlgItemMessageA(m_hWnd, IDC_TXFIG_TEXT, WM_SETFONT, reinterpret_cast<WPARAM>(m_previewFont), TRUE);
}

void CTextFigureDlg::RefreshPreview()
{
    if (MessageMode())
    {
        const int number = Steps::NumberOf(*this, IDC_TXFIG_MESSAGE);
        // Number 0 names no message, so the former preview stays.
        if (number == 0)
            return;
        TextFontRecord message;
        MessagePreview::Fetch(number, message);
        UsePreviewFont(MessagePreview::FontOf(message));
        // In message mode m_text holds the message's text and not the figure's. That is why
        // switching the mode off empties it first.
        m_text = message.m_Text;
        ::SetDlgItemTextA(m_hWnd, IDC_TXFIG_TEXT, m_text);
        return;
    }
    UsePreviewFont(m_windowsFont != 0 ? WindowsPreviewFont() : m_panelFont);
    ::SetDlgItemTextA(m_hWnd, IDC_TXFIG_TEXT, m_text);
}

void CTextFigureDlg::ApplyMessageMode()
{
    if (MessageMode())
    {
        // Selected in code, which sends no CBN_SELCHANGE; the call of ApplyFontRules below acts on
        // the new entry.
        Select(m_hWnd, IDC_TXFIG_FONT, 0);
        Steps::Show(*this, {IDC_TXFIG_MESSAGE, IDC_TXFIG_MESSAGE_SPIN, IDC_TXFIG_CHOOSE_MESSAGE}, true);
        // A record without a message starts at number 1. The number has to stand in the edit
        // before ApplyFontRules, because the preview fetches the message by it.
        Steps::SetNumber(*this, IDC_TXFIG_MESSAGE, m_record->m_MessageNumber == 0 ? 1 : m_record->m_MessageNumber);
    }
    else
        Steps::Show(*this, {IDC_TXFIG_MESSAGE, IDC_TXFIG_MESSAGE_SPIN, IDC_TXFIG_CHOOSE_MESSAGE}, false);
    Steps::Enable(*this, {IDC_TXFIG_FONT, IDC_TXFIG_TEXT, IDC_TXFIG_TEXT_INPUT}, !MessageMode());
    ::SetDlgItemTextA(m_hWnd, IDC_TXFIG_TEXT_LABEL,
                      UiText(MessageMode() ? TXT_UI_TEXT_FIGURE_MESSAGE_CAPTION : TXT_UI_TEXT_FIGURE_TEXT_CAPTION));
    ApplyFontRules();
    // Runs after the font rules, since they have just replaced the text whose length it measures.
    UpdateOk();
    // Has to come after ApplyFontRules, which may have disabled these lists; a message figure
    // keeps them in use.
    if (MessageMode())
        Steps::Enable(*this, {m_combos.style, IDC_TXFIG_HMAG, m_combos.heightScale}, true);
}

void CTextFigureDlg::ApplyHorizontalAlignment()
{
    // The count tells whether the fill entry is there: three entries without it, four with it.
    const int count = static_cast<int>(Combo(m_hWnd, IDC_TXFIG_VALIGN, CB_GETCOUNT));
    if (SelectedCode(IDC_TXFIG_HALIGN) == kSpreadHorizontal)
    {
        // The count test keeps the entry from being added twice when spread is selected again.
        if (count <= kFillVerticalPosition)
            AddCoded(m_hWnd, IDC_TXFIG_VALIGN, {TXT_UI_REGTEXT_ALIGN_FILL, kFillVertical}, kFillVerticalPosition);
        Select(m_hWnd, IDC_TXFIG_VALIGN, kFillVerticalPosition);
        Steps::Enable(*this, {IDC_TXFIG_VALIGN}, false);
        return;
    }
    if (count == kFillVerticalPosition + 1)
    {
        // The fill entry leaves with the spread alignment. Deleting the selected entry leaves the
        // list without a selection, so centre at position 1 is chosen.
        Combo(m_hWnd, IDC_TXFIG_VALIGN, CB_DELETESTRING, kFillVerticalPosition);
        Select(m_hWnd, IDC_TXFIG_VALIGN, 1);
    }
    Steps::Enable(*this, {IDC_TXFIG_VALIGN}, !Steps::IsChecked(*this, IDC_TXFIG_OPTION));
}

void CTextFigureDlg::ApplyOption()
{
    if (Steps::IsChecked(*this, IDC_TXFIG_OPTION))
    {
        Select(m_hWnd, IDC_TXFIG_VALIGN, 0);
        Select(m_hWnd, IDC_TXFIG_HALIGN, 1);
        // CB_SETCURSEL sends no CBN_SELCHANGE, so the rule that goes with a new horizontal
        // alignment has to be called by hand.
        ApplyHorizontalAlignment();
    }
    EnableVerticalAlignment();
}

void CTextFigureDlg::EnableVerticalAlignment()
{
    // Two things lock the vertical list, the option box and the spread alignment, so both have to
    // be tested here.
    Steps::Enable(*this, {IDC_TXFIG_VALIGN},
                  !Steps::IsChecked(*this, IDC_TXFIG_OPTION) && SelectedCode(IDC_TXFIG_HALIGN) != kSpreadHorizontal);
}

void CTextFigureDlg::ApplyFixedSize()
{
    // Ticking the box replaces the shown size with the preset one. Clearing it leaves the numbers
    // and only locks the four controls.
    const bool fixed = Steps::IsChecked(*this, IDC_TXFIG_FIXED_SIZE);
    if (fixed)
    {
        m_width = kFixedWidth;
        m_height = kFixedHeight;
        ShowGeometry();
    }
    Steps::Enable(*this, {IDC_TXFIG_WIDTH, IDC_TXFIG_WIDTH_SPIN, IDC_TXFIG_HEIGHT, IDC_TXFIG_HEIGHT_SPIN}, fixed);
}

void CTextFigureDlg::ShowGeometry()
{
    // Overwrites all four edits from the members, so a number typed but not yet checked gives way
    // to the last accepted one.
    Steps::SetNumber(*this, IDC_TXFIG_X, m_x);
    Steps::SetNumber(*this, IDC_TXFIG_Y, m_y);
    Steps::SetNumber(*this, IDC_TXFIG_WIDTH, m_width);
    Steps::SetNumber(*this, IDC_TXFIG_HEIGHT, m_height);
}

void CTextFigureDlg::UpdateOk()
{
    // A message figure needs no text of its own, so OK stays available even if the message is
    // empty.
    const bool enable = MessageMode() || ::GetWindowTextLengthA(::GetDlgItem(m_hWnd, IDC_TXFIG_TEXT)) > 0;
    Steps::Enable(*this, {IDOK}, enable);
}

void CTextFigureDlg::OnTextChanged()
{
    // In message mode the edit shows the message's text, and RefreshPreview looks after m_text.
    if (!MessageMode())
        m_text = Steps::TextOf(*this, IDC_TXFIG_TEXT);
    // The edit takes one character more than the limit, so an overlong text can occur and be
    // reported here. It is not cut; Store refuses it while it stays too long.
    if (::GetWindowTextLengthA(::GetDlgItem(m_hWnd, IDC_TXFIG_TEXT)) > kLongestText)
    {
        ShowMessage(*this, Formatted(TXT_MSG_MSGSWITCH_TEXT_TOO_LONG, kLongestText, 0), MB_ICONSTOP);
        ::SendDlgItemMessageA(m_hWnd, IDC_TXFIG_TEXT, EM_EMPTYUNDOBUFFER, 0, 0);
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_TXFIG_TEXT));
    }
    UpdateOk();
}

void CTextFigureDlg::ChooseMessage()
{
    // An empty field starts the chooser at message 1.
    int number = Steps::TextOf(*this, IDC_TXFIG_MESSAGE).IsEmpty() ? 1 : Steps::NumberOf(*this, IDC_TXFIG_MESSAGE);
    if (!MessagePreview::Choose(number))
        return;
    Steps::SetNumber(*this, IDC_TXFIG_MESSAGE, number);
    RefreshPreview();
}

void CTextFigureDlg::ChooseColour(int index)
{
    static const int kIds[] = {IDC_TXFIG_COLOUR1, IDC_TXFIG_COLOUR2, IDC_TXFIG_COLOUR3};
    HWND button = ::GetDlgItem(m_hWnd, kIds[index]);
    CColorButton* colour = m_colourButtons[static_cast<size_t>(index)].get();
    // Disabled and hidden buttons are ignored, so the third colour cannot be changed while the
    // style or the font rules it out.
    if (colour == nullptr || !::IsWindowEnabled(button) || !::IsWindowVisible(button))
        return;
    if (index == 0)
        colour->ChooseColor(0, 0, MessageMode() ? 1 : 0, 0);
    else
        colour->ChooseColor(0, index == 1 ? 1 : 0, 0, 0);
    // The swatch is asked for its colour afterwards, and the member follows it, since Store reads
    // the member and not the button.
    m_colours[static_cast<size_t>(index)] = colour->GetColor();
    colour->SetColor(m_colours[static_cast<size_t>(index)], TRUE);
}

void CTextFigureDlg::StartTextInput()
{
    // The text and the font in use must be in these members before the launch, which is handed the
    // dialog itself.
    m_ExchangeText = Steps::TextOf(*this, IDC_TXFIG_TEXT);
    m_ExchangeFont = m_windowsFont != 0 ? m_windowsLogFont : m_panelFont;
    StartCodexaInput(*this, m_windowsFont);
}

// Only the answer of this dialog's own launch is taken; the receiver checks the window, the kind
// and the length.
LRESULT CTextFigureDlg::OnTextInputAnswer(const COPYDATASTRUCT* data)
{
    // The answer is copied into a string of our own within the call, because the data of
    // WM_COPYDATA is valid only while the message is handled.
    CString text;
    if (m_record == nullptr || !CTextInputReceiver::Take(m_hWnd, data, text))
        return TRUE;
    ::SetDlgItemTextA(m_hWnd, IDC_TXFIG_TEXT, text);
    UpdateOk();
    return TRUE;
}

LRESULT CTextFigureDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Taken here because it is neither a command nor a notification; the base class does not see
    // it.
    if (message == WM_COPYDATA)
        return OnTextInputAnswer(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    return CBaseDlg::WindowProc(message, wParam, lParam);
}

BOOL CTextFigureDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Also covers the time before OnInitDialog has finished, when swatches and lists may not exist
    // yet.
    if (m_record == nullptr || !m_initialised)
        return CBaseDlg::OnCommand(wParam, lParam);
    // Tested outside the switch because this id depends on the template and is known only at run
    // time.
    if (id == m_combos.style && code == CBN_SELCHANGE)
    {
        ApplyStyleRule();
        return TRUE;
    }
    switch (id)
    {
    case IDC_TXFIG_TEXT:
        if (code != EN_CHANGE)
            return CBaseDlg::OnCommand(wParam, lParam);
        OnTextChanged();
        return TRUE;
    case IDC_TXFIG_SIZE:
        if (code != EN_CHANGE)
            return CBaseDlg::OnCommand(wParam, lParam);
        // Receives both the size as typed and the last accepted one, which are kept apart so that
        // a half-typed number need not become the stored size.
        ValueFontSteps::PointSizeChanged(*this, IDC_TXFIG_SIZE, m_fontSize, m_checkedFontSize);
        return TRUE;
    case IDC_TXFIG_MESSAGE:
        if (code != EN_KILLFOCUS)
            return CBaseDlg::OnCommand(wParam, lParam);
        // Waits until the field loses the focus, so typing 123 does not fetch messages 1 and 12 on
        // the way.
        RefreshPreview();
        return TRUE;
    case IDC_TXFIG_FONT:
    case IDC_TXFIG_HALIGN:
        if (code != CBN_SELCHANGE)
            return CBaseDlg::OnCommand(wParam, lParam);
        if (id == IDC_TXFIG_FONT)
            ApplyFontRules();
        else
            ApplyHorizontalAlignment();
        return TRUE;
    default:
        break;
    }
    // The controls left to handle are buttons and check boxes, so other notifications go to the
    // base class.
    if (code != BN_CLICKED)
        return CBaseDlg::OnCommand(wParam, lParam);
    switch (id)
    {
    case IDC_TXFIG_MESSAGE_MODE:
        m_messageMode = Steps::IsChecked(*this, IDC_TXFIG_MESSAGE_MODE) ? 1 : 0;
        if (!MessageMode())
        {
            // Otherwise the message's text that RefreshPreview left in m_text would become the
            // figure's own.
            m_text.Empty();
            if (m_colours[0] == kMessageColour)
            {
                m_colours[0] = 0;
                m_colourButtons[0]->SetColor(0, TRUE);
            }
        }
        ApplyMessageMode();
        break;
    case IDC_TXFIG_CHOOSE_MESSAGE: ChooseMessage(); break;
    case IDC_TXFIG_WINDOWS_FONT: ChooseWindowsFont(); break;
    case IDC_TXFIG_COLOUR1: ChooseColour(0); break;
    case IDC_TXFIG_COLOUR2: ChooseColour(1); break;
    case IDC_TXFIG_COLOUR3: ChooseColour(2); break;
    case IDC_TXFIG_OPTION: ApplyOption(); break;
    case IDC_TXFIG_FIXED_SIZE: ApplyFixedSize(); break;
    case IDC_TXFIG_TEXT_INPUT: StartTextInput(); break;
    case IDC_TXFIG_PREVIEW: Preview(); break;
    default: return CBaseDlg::OnCommand(wParam, lParam);
    }
    return TRUE;
}

BOOL CTextFigureDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // The size spin has its step worked out here and then still goes on to the base class, unlike
    // the message spin below.
    if (m_record != nullptr && header != nullptr && header->code == UDN_DELTAPOS &&
        header->idFrom == IDC_TXFIG_SIZE_SPIN)
        ValueFontSteps::StepPointSize(*this, IDC_TXFIG_SIZE, reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta,
                                      m_checkedFontSize);
    if (m_record != nullptr && header != nullptr && header->code == UDN_DELTAPOS &&
        header->idFrom == IDC_TXFIG_MESSAGE_SPIN)
    {
        const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
        // UDN_DELTAPOS arrives before the spin moves, so the new number is position plus step: 5
        // and -1 give 4.
        const int value = change->iPos + change->iDelta;
        // A step out of the range changes neither the number nor the preview.
        if (value != 0 && value >= MessagePreview::kFirstNumber && value <= MessagePreview::kLastNumber)
        {
            Steps::SetNumber(*this, IDC_TXFIG_MESSAGE, value);
            RefreshPreview();
        }
        *pResult = 0;
        return TRUE;
    }
    return CBaseDlg::OnNotify(wParam, lParam, pResult);
}

bool CTextFigureDlg::EmptyField(int editId, int highest, int textNumber, UINT icon)
{
    // True means that the field was empty and the user has been told, so callers give up on true.
    if (!Steps::TextOf(*this, editId).IsEmpty())
        return false;
    // The lowest value named depends on the message: the smallest frame size for the coordinate
    // text, 0 for the others.
    ShowMessage(*this, Formatted(textNumber, textNumber == TXT_MSG_COORDINATE_EMPTY ? kSmallestSize : 0, highest), icon);
    Steps::FocusAndSelect(*this, editId);
    return true;
}

bool CTextFigureDlg::CheckPosition()
{
    // The scale goes into the message only, and the test below uses the plain size: 320 at a scale
    // of 2 is named as 640, yet x still ends at 319.
    const int scaledWidth = static_cast<int>(std::lround(m_screenWidth * m_scale));
    const int scaledHeight = static_cast<int>(std::lround(m_screenHeight * m_scale));
    if (EmptyField(IDC_TXFIG_X, scaledWidth, TXT_MSG_VALUE_OUT_OF_RANGE, 0) ||
        EmptyField(IDC_TXFIG_Y, scaledHeight, TXT_MSG_VALUE_OUT_OF_RANGE, 0))
        return false;
    const int x = Steps::NumberOf(*this, IDC_TXFIG_X);
    const int y = Steps::NumberOf(*this, IDC_TXFIG_Y);
    // X is tested before Y, and 0 stands for no failure, so one message and one focus change cover
    // both fields.
    const int failing = x < 0 || x > m_screenWidth - 1 ? IDC_TXFIG_X : (y < 0 || y > m_screenHeight - 1 ? IDC_TXFIG_Y : 0);
    if (failing != 0)
    {
        ShowMessage(*this, MessageText(TXT_MSG_POINT_OUT_OF_SCREEN), 0);
        Steps::FocusAndSelect(*this, failing);
        return false;
    }
    // Written after both have passed. CheckSize adds the frame's size to these members, so this
    // check has to run first.
    m_x = x;
    m_y = y;
    return true;
}

// Only the first failing condition acts: its value goes back to the record's and the edit is selected.
bool CTextFigureDlg::CheckSize()
{
    if (EmptyField(IDC_TXFIG_WIDTH, m_screenWidth, TXT_MSG_COORDINATE_EMPTY, MB_ICONSTOP) ||
        EmptyField(IDC_TXFIG_HEIGHT, m_screenHeight, TXT_MSG_COORDINATE_EMPTY, MB_ICONSTOP))
        return false;
    m_width = Steps::NumberOf(*this, IDC_TXFIG_WIDTH);
    m_height = Steps::NumberOf(*this, IDC_TXFIG_HEIGHT);
    int failing = 0;
    // The sizes themselves are tested first, then how far the frame reaches from the accepted
    // position. The else chain keeps a second fault for the next attempt.
    if (m_width < kSmallestSize || m_width > m_screenWidth)
        failing = IDC_TXFIG_WIDTH;
    else if (m_height < kSmallestSize || m_height > m_screenHeight)
        failing = IDC_TXFIG_HEIGHT;
    else if (m_x + m_width - 1 > m_screenWidth)
        failing = IDC_TXFIG_WIDTH;
    else if (m_y + m_height - 1 > m_screenHeight)
        failing = IDC_TXFIG_HEIGHT;
    if (failing == IDC_TXFIG_WIDTH)
        m_width = m_record->m_EndPoint.x - m_record->m_StartPoint.x;
    else if (failing == IDC_TXFIG_HEIGHT)
        m_height = m_record->m_EndPoint.y - m_record->m_StartPoint.y;
    // Both edits are written again, so a value taken back from the record is seen before the
    // message appears.
    Steps::SetNumber(*this, IDC_TXFIG_WIDTH, m_width);
    Steps::SetNumber(*this, IDC_TXFIG_HEIGHT, m_height);
    if (failing == 0)
        return true;
    Steps::FocusAndSelect(*this, failing);
    ShowMessage(*this, MessageText(TXT_MSG_POSITION_OUT_OF_SCREEN), 0);
    return false;
}

// The typed point size of a sized font: a number of 8 to 128, or message 48 with the focus there.
bool CTextFigureDlg::CheckFontSize()
{
    const CString text = Steps::TextOf(*this, IDC_TXFIG_SIZE);
    char* end = nullptr;
    const long size = std::strtol(text, &end, 10);
    // The end pointer catches what strtol would let through: with no digits it stays at the start,
    // and for 12x it stops at the x. Only a whole number within the range goes on.
    if (text.IsEmpty() || end == static_cast<LPCSTR>(text) || *end != '\0' ||
        !ValueFontSteps::InRange(static_cast<int>(size)))
    {
        ValueFontSteps::RefuseRange(*this, IDC_TXFIG_SIZE, kSmallestFontSize, kLargestFontSize);
        return false;
    }
    // The range test above keeps the value within a byte, so the cast loses nothing.
    m_checkedFontSize = static_cast<uint8_t>(size);
    return true;
}

// Every check runs before the first write, so a refused store leaves the record as it was. The point
// size is checked here, not only at OK, so that Preview cannot store a size the byte would wrap.
bool CTextFigureDlg::Store()
{
    // With other fonts the size field is hidden and its content does not count.
    if (m_sizedFont && !CheckFontSize())
        return false;
    const int number = Steps::NumberOf(*this, IDC_TXFIG_MESSAGE);
    // Tested in message mode only, as the field is otherwise hidden and may hold anything.
    if (MessageMode() && (number < MessagePreview::kFirstNumber || number > MessagePreview::kLastNumber))
    {
        ShowMessage(*this, MessageText(TXT_MSG_MESSAGE_NUMBER_RANGE), 0);
        Steps::FocusAndSelect(*this, IDC_TXFIG_MESSAGE);
        return false;
    }
    const CString text = Steps::TextOf(*this, IDC_TXFIG_TEXT);
    if (!MessageMode() && text.GetLength() > kLongestText)
    {
        ShowMessage(*this, Formatted(TXT_MSG_MSGSWITCH_TEXT_TOO_LONG, kLongestText, 0), MB_ICONSTOP);
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_TXFIG_TEXT));
        return false;
    }
    const bool fixed = Steps::IsChecked(*this, IDC_TXFIG_FIXED_SIZE);
    // Without a fixed frame the size fields are locked and not checked, and the width and height
    // members are used as they are.
    if (!CheckPosition() || (fixed && !CheckSize()))
        return false;

    m_record->m_FixedFrame = fixed ? 1 : 0;
    if (MessageMode())
    {
        m_record->m_MessageFlag = 1;
        m_record->m_MessageNumber = number;
        // A message figure keeps no text of its own, and its Windows font flag is cleared as well.
        // The font number in the record is left alone.
        m_record->m_FigureText.Empty();
        m_record->m_WindowsFontFlag = 0;
    }
    else
    {
        m_record->m_MessageFlag = 0;
        m_record->m_MessageNumber = 0;
        m_record->m_WindowsFontFlag = m_windowsFont;
        // With a panel font the record's Windows font is not touched, so it is there again if the
        // Windows entry is chosen after reopening.
        if (m_windowsFont != 0)
        {
            m_record->m_TextFont.m_LogFont = m_windowsLogFont;
            m_record->m_TextFont.m_CharacterSpacing = m_windowsText.m_CharacterSpacing;
            m_record->m_TextFont.m_LineSpacing = m_windowsText.m_LineSpacing;
            // Merged with OR, so a mark already waiting in the record is not lost.
            m_record->m_TextFont.m_RegisterPending |= m_windowsText.m_RegisterPending;
            // The code page follows from the font's character set and stays 0 if the font manager
            // gives no answer.
            int32_t codePage = 0;
            SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CODE_PAGE, m_windowsLogFont.lfCharSet,
                       reinterpret_cast<LPARAM>(&codePage));
            m_record->m_TextFont.m_CodePage = codePage;
            m_record->m_TextFont.m_StyleName =
                MessageFontTexts::StyleText(m_windowsLogFont, MessageFontTexts::StyleSet::Display);
        }
        m_record->m_FigureText = text;
        m_record->m_PanelFontNumber = Selection(m_hWnd, IDC_TXFIG_FONT);
    }
    m_record->m_DisplayOption = Selection(m_hWnd, m_combos.choice) == 1 ? 1 : 0;
    const CharacterScales::List scales = CharacterScales::ObjectPageScales(DialogLibraryState::Series());
    const auto magnification = [&scales](int place) { return CharacterScales::CodeAt(scales, place); };
    // Only the size that belongs to the font kind is written, so the record keeps its former value
    // for the other kind.
    if (m_sizedFont)
        m_record->m_CellSize = m_checkedFontSize;
    else
    {
        m_record->m_WidthMagnification = magnification(Selection(m_hWnd, IDC_TXFIG_HMAG));
        m_record->m_HeightMagnification = magnification(Selection(m_hWnd, m_combos.heightScale));
    }
    // Position 0 is stored as style 1. Without a selection this gives 0, which StylePosition shows
    // as the regular style.
    m_record->m_TextStyle = Selection(m_hWnd, m_combos.style) + 1;
    // Reverses the step at opening: x 10 with width 50 ends at 59 in a fixed frame and at 60 in a
    // free one.
    const int less = fixed ? 1 : 0;
    m_record->m_StartPoint = CPoint(m_x, m_y);
    m_record->m_EndPoint = CPoint(m_x + m_width - less, m_y + m_height - less);
    m_record->m_TextColour = m_colours[0];
    m_record->m_BackgroundColour = m_colours[1];
    m_record->m_ShadowColour = m_colours[2];
    // Codes are stored here, not positions: right at position 2 happens to be 2, but bottom at
    // position 2 is 4.
    m_record->m_HorizontalAlignment = SelectedCode(IDC_TXFIG_HALIGN);
    m_record->m_VerticalAlignment = SelectedCode(IDC_TXFIG_VALIGN);
    m_record->m_VerticalWriting = Steps::IsChecked(*this, IDC_TXFIG_OPTION) ? 1 : 0;
    return true;
}

void CTextFigureDlg::Preview()
{
    if (!Store())
        return;
    // The record already holds the new values here, so closing by another way than OK does not
    // take the preview back.
    PreviewSteps::ApplyToScreen(m_record);
    // When the dialog is closed from the preview, OnOK runs the whole store once more.
    if (PreviewSteps::MinimiseOnPreview() && PreviewSteps::MinimiseAndAskToClose(*this, SW_SHOWNORMAL))
        OnOK();
}

void CTextFigureDlg::OnOK()
{
    // Without a record there is nothing to check, and Store would dereference it.
    if (m_record == nullptr)
    {
        EndDialog(IDOK);
        return;
    }
    if (Store())
        EndDialog(IDOK);
}
