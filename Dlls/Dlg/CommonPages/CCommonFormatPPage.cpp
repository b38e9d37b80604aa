/*
 * Edits how the value of a numeric display or a calendar is drawn and, for a numeric display, its
 * message option. OnInitDialog fills the controls from the record and the font manager, and
 * OnSetActive refreshes the font list and the visible controls on each activation. The font list
 * steers the rest: FontChanged looks the selection up in the table FillFontList loaded and
 * switches between magnification and point-size controls. The font choice and the message's line
 * length go into the record during editing, while colour, weight, alignment and message number
 * wait for Save. OnApply only checks; Save runs from CommitToRecord and OnOK.
 */
#include "CommonPages/CCommonFormatPPage.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "CustomControls/CColorButton.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "CStringArray.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDataPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "SlotTable.h"
#include "CommonPages/ValueFontSteps.h"
#include "CommonPages/ViewPageLayout.h"

IMPLEMENT_DYNCREATE(CCommonFormatPPage, CPartPropertyPage)

// clang-format off
BEGIN_MESSAGE_MAP(CCommonFormatPPage, CPartPropertyPage)
    ON_COMMAND(IDC_FORMAT_COLOUR, OnColour)
    ON_COMMAND(IDC_FORMAT_MESSAGE_CHOOSE, OnChooseMessage)
    ON_COMMAND(IDC_FORMAT_MESSAGE_ON, OnMessageOn)
    ON_COMMAND(CPartsObjectPSheet::ID_EXTRA_BUTTON, OnExtraButton)
END_MESSAGE_MAP()
// clang-format on

using Steps = GeneralPageSteps;

namespace
{
constexpr int32_t kNumericDisplay = 515;
// Compared with the calendar's m_AppearanceMode; in this mode OnSetActive disables the panel font,
// weight, magnification and alignment controls.
constexpr int32_t kNoDesign = 2;
constexpr uint8_t kStandardFont = 1;

// A build without font kinds sizes every text by magnification and leaves the record's font kind,
// font number and point size as they are.
bool TakesFontKinds()
{
    return DialogLibraryState::Series().pointSizeEdits;
}
// The font code that FillFontList leaves out when the list offers two fonts.
constexpr uint8_t kLargeFont = 66;
constexpr uint8_t kLongestLineLimit = 4;

// Returns -1 (CB_ERR) when nothing is selected, so callers test for a negative position before
// they store it.
int Position(HWND page, int list)
{
    return static_cast<int>(::SendDlgItemMessageA(page, list, CB_GETCURSEL, 0, 0));
}

// A position of -1 clears the selection, which is how a record value without a matching entry ends
// up showing nothing.
void Select(HWND page, int list, int position)
{
    ::SendDlgItemMessageA(page, list, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
}

// The order left, centre, right is part of the record's format: FillLists and Save exchange the
// bare list position with Placement(), so 0 is left, 1 centre and 2 right.
void FillAlignments(HWND page, int list)
{
    for (UINT text : {TXT_UI_REGTEXT_ALIGN_LEFT, TXT_UI_REGTEXT_ALIGN_CENTRE, TXT_UI_REGTEXT_ALIGN_RIGHT})
        ::SendDlgItemMessageA(page, list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(UiText(static_cast<int>(text)))));
}

// The vertical resolution, needed to turn points into pixels; 96 stands in when no device context
// or no usable value is available.
int DpiOf(HWND window)
{
    HDC dc = ::GetDC(window);
    const int dpi = dc != nullptr ? ::GetDeviceCaps(dc, LOGPIXELSY) : 96;
    ::ReleaseDC(window, dc);
    return dpi > 0 ? dpi : 96;
}
} // namespace

// Run-time creation gives a page without a record, which is why the methods test Data() for null
// before using it.
CCommonFormatPPage::CCommonFormatPPage() : CPartPropertyPage(IDD_SEVA_FORMAT_PAGE, nullptr) {}

CCommonFormatPPage::CCommonFormatPPage(DataPartsRecord* record) : CPartPropertyPage(IDD_SEVA_FORMAT_PAGE, record)
{
    // Without a record the members keep their defaults, a point size of 8 and colour 0.
    if (record == nullptr)
        return;
    m_pointSize = record->m_TextSize;
    m_textColour = record->TextColour();
}

// The page owns both objects. A control does not take ownership of a font set with WM_SETFONT, so
// the preview font has to be deleted here.
CCommonFormatPPage::~CCommonFormatPPage()
{
    delete m_colourButton;
    if (m_previewFont != nullptr)
        ::DeleteObject(m_previewFont);
}

// Only stores the two positions. The list itself changes when FillFontList next runs, at the
// latest on the page's next activation.
void CCommonFormatPPage::SetFontListMode(int32_t mode, int32_t second)
{
    m_fontListMode = mode;
    m_fontListSecond = second;
}

bool CCommonFormatPPage::OffersTwoFonts(int32_t mode, int32_t second)
{
    return mode == 1 || mode == 3 || (mode == 2 && second == 1);
}

// Counts the characters of each line and keeps the highest count. Both '\r' and '\n' restart the
// count, so a CR LF pair adds nothing: "AB\r\nCDE" gives 3, "HELLO" gives 5 and is cut to 4, and
// an empty text gives 1.
uint8_t CCommonFormatPPage::LineLengthOf(const CString& text)
{
    int longest = 0;
    int line = 0;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        if (text[i] == '\r' || text[i] == '\n')
            line = 0;
        else
            longest = std::max(longest, ++line);
    }
    return static_cast<uint8_t>(std::min<int>(std::max(longest, 1), kLongestLineLimit));
}

bool CCommonFormatPPage::IsNumericDisplay() const
{
    return Data() != nullptr && Data()->m_TypeCode == kNumericDisplay;
}

// The one condition for showing, checking and saving the message controls, so that OnSetActive,
// OnApply and Save agree. The kind is tested first, which also covers a page without a record.
bool CCommonFormatPPage::ShowsMessageControls() const
{
    return IsNumericDisplay() && Data()->m_CommentFlag == 1;
}

// --- the fonts ---

std::vector<PanelFontListEntry> CCommonFormatPPage::FontEntries()
{
    // The table starts empty for each request and is kept as a member, because SelectedFontCode
    // later looks the chosen name up in it. If nothing answers the request, the list stays empty
    // and the code found is 0.
    m_fontTable = CFontEntryList();
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_LIST, 0, reinterpret_cast<LPARAM>(&m_fontTable));
    std::vector<PanelFontListEntry> entries;
    for (int i = 0; i < m_fontTable.GetSize(); ++i)
        entries.push_back({std::string(m_fontTable.GetAt(i)->m_FirstText), m_fontTable.GetAt(i)->m_FontNumber});
    return entries;
}

// The standard, the second and (unless the calendar asks for two) the large font; a record on the
// large font in a list of two takes the first.
void CCommonFormatPPage::FillFontList()
{
    const std::vector<PanelFontListEntry> entries = FontEntries();
    std::vector<std::string> names = InputFontChoice::NumericalNames(entries);
    const bool two = OffersTwoFonts(m_fontListMode, m_fontListSecond);
    if (two)
    {
        // The names are built again from the entries without the large font, so the list positions
        // match what the user sees. The full table stays in m_fontTable.
        std::vector<PanelFontListEntry> offered;
        for (const PanelFontListEntry& entry : entries)
            if (entry.id != kLargeFont)
                offered.push_back(entry);
        names = InputFontChoice::NumericalNames(offered);
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_FORMAT_FONT, CB_RESETCONTENT, 0, 0);
    for (const std::string& name : names)
        ::SendDlgItemMessageA(m_hWnd, IDC_FORMAT_FONT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    if (Data() == nullptr)
        return;
    // The record's font is no longer on offer here, so the first one is selected in its place.
    // CB_SETCURSEL sends no CBN_SELCHANGE, hence the direct call of FontChanged to bring the
    // record and the size controls into line.
    if (two && Data()->FontCode() == kLargeFont)
    {
        Select(m_hWnd, IDC_FORMAT_FONT, 0);
        FontChanged();
        return;
    }
    Select(m_hWnd, IDC_FORMAT_FONT, InputFontChoice::NumericalSelection(entries, names, Data()->FontCode()));
}

// The code of the selected font by its exact name in the table; 0 when none matches.
uint8_t CCommonFormatPPage::SelectedFontCode()
{
    // The list entries carry only their text, no item data, so the name is the sole link back to
    // the font table. With two equal names the first entry in the table wins.
    const int position = Position(m_hWnd, IDC_FORMAT_FONT);
    if (position < 0)
        return 0;
    char name[128] = {};
    ::SendDlgItemMessageA(m_hWnd, IDC_FORMAT_FONT, CB_GETLBTEXT, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(name));
    for (int i = 0; i < m_fontTable.GetSize(); ++i)
        if (m_fontTable.GetAt(i)->m_FirstText == name)
            return m_fontTable.GetAt(i)->m_FontNumber;
    return 0;
}

// The standard font is sized by magnification and weight, the others in points.
void CCommonFormatPPage::FontChanged()
{
    if (Data() == nullptr)
        return;
    const int position = Position(m_hWnd, IDC_FORMAT_FONT);
    // The record's m_FontNumber takes the position in the list, whereas FontCode() takes the
    // number the font table gives for the name. The two must not be exchanged.
    if (position >= 0 && TakesFontKinds())
        Data()->m_FontNumber = static_cast<uint32_t>(position);
    // Without font kinds everything counts as the standard font: the font list is hidden and the
    // magnification controls stay in use.
    const bool standard = !TakesFontKinds() || SelectedFontCode() == kStandardFont;
    Steps::Show(*this, {IDC_FORMAT_FONT}, TakesFontKinds());
    if (!standard)
    {
        // Panel font and weight do not apply to the other fonts, so both go back to their first
        // entry. Save reads these lists whatever the font, and so stores a panel font of 0 and a
        // weight word of 1.
        Select(m_hWnd, IDC_FORMAT_PANEL_FONT, 0);
        Select(m_hWnd, IDC_FORMAT_WEIGHT, 0);
    }
    Steps::Show(*this, {IDC_FORMAT_PANEL_FONT, IDC_FORMAT_MAGNIFY_X, IDC_FORMAT_MAGNIFY_Y, IDC_FORMAT_MAGNIFY_Y_LABEL,
                        IDC_FORMAT_MAGNIFY_X_LABEL},
                standard);
    Steps::Enable(*this, {IDC_FORMAT_PANEL_FONT, IDC_FORMAT_WEIGHT, IDC_FORMAT_WEIGHT_LABEL}, standard);
    Steps::Show(*this, {IDC_FORMAT_POINT_SIZE, IDC_FORMAT_POINT_SIZE_SPIN}, !standard);
    Steps::Enable(*this, {IDC_FORMAT_SIZE_LABEL}, true);
    ::SetDlgItemTextA(m_hWnd, IDC_FORMAT_SIZE_LABEL,
                      UiText(standard ? TXT_UI_VALUE_SIZE_MAGNIFICATION : TXT_UI_VALUE_SIZE_POINTS));
}

// --- opening and activation ---

BOOL CCommonFormatPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (Data() == nullptr)
        return TRUE;
    // FillLists has to come before FontChanged, which may set the panel font and weight to their
    // first entries; filled later, the lists would show the record's values again for a font that
    // does not use them.
    FillLists();
    FillFontList();
    // Needs the list and table that FillFontList has just loaded, since the selected name decides
    // which size controls appear.
    FontChanged();
    Steps::SetSpinRange(*this, IDC_FORMAT_POINT_SIZE_SPIN, kMinimumPointSize, kMaximumPointSize);
    ::SendDlgItemMessageA(m_hWnd, IDC_FORMAT_POINT_SIZE, EM_LIMITTEXT, 3, 0);
    // Setting the number raises EN_CHANGE just as typing does; while m_loading is set, OnCommand
    // does not pass that on to PointSizeChanged.
    m_loading = true; // the record's size is no typing
    Steps::SetNumber(*this, IDC_FORMAT_POINT_SIZE, m_pointSize);
    m_loading = false;
    m_colourButton = new CColorButton(m_textColour, 0);
    m_colourButton->SubclassWindow(::GetDlgItem(m_hWnd, IDC_FORMAT_COLOUR));
    m_keys.Load(IDR_SEVA_FORMAT_PAGE_KEYS);
    // The five characters allowed in the edit are enough for the highest number, 32000.
    // EM_LIMITTEXT restricts the length only, so OnApply still has to check the range.
    Steps::SetSpinRange(*this, IDC_FORMAT_MESSAGE_SPIN, 1, kMaximumMessageNumber);
    ::SendDlgItemMessageA(m_hWnd, IDC_FORMAT_MESSAGE_NUMBER, EM_LIMITTEXT, 5, 0);
    Steps::Check(*this, IDC_FORMAT_MESSAGE_ON, Data()->m_LabelFlag == 1);
    CString number;
    number.Format("%u", Data()->m_LabelMessageNumber);
    ::SetDlgItemTextA(m_hWnd, IDC_FORMAT_MESSAGE_NUMBER, number);
    // Brings the number, preview and choose controls into line with the check box set above,
    // because checking a box from code sends no click.
    OnMessageOn();
    return TRUE;
}

void CCommonFormatPPage::FillLists()
{
    CStringArray names;
    // the faces of the standard font, whose position the file keeps beside the font number
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FACE_NAMES, 0, reinterpret_cast<LPARAM>(&names));
    for (int i = 0; i < static_cast<int>(names.GetSize()); ++i)
        ::SendDlgItemMessageA(m_hWnd, IDC_FORMAT_PANEL_FONT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(names[i])));
    Select(m_hWnd, IDC_FORMAT_PANEL_FONT, static_cast<int>(Data()->PanelFontChoice()));
    ValueFontSteps::FillWeights(*this, IDC_FORMAT_WEIGHT);
    // The record keeps the weight one above its list position: a word of 1 selects position 0. A
    // word of 0 gives -1 and selects nothing, and Save leaves the word alone while that is so.
    Select(m_hWnd, IDC_FORMAT_WEIGHT, static_cast<int>(Data()->m_StyleWord) - 1);
    for (int list : {IDC_FORMAT_MAGNIFY_X, IDC_FORMAT_MAGNIFY_Y})
        ValueFontSteps::FillMagnifications(*this, list);
    // The magnification lists do not store bare positions; CodeToComboIndex here and
    // ComboIndexToCode in Save must stay each other's counterpart.
    Select(m_hWnd, IDC_FORMAT_MAGNIFY_X, CPartsObjectPSheet::CodeToComboIndex(static_cast<int>(Data()->m_HorizontalMagnification)));
    Select(m_hWnd, IDC_FORMAT_MAGNIFY_Y, CPartsObjectPSheet::CodeToComboIndex(static_cast<int>(Data()->m_VerticalMagnification)));
    FillAlignments(m_hWnd, IDC_FORMAT_ALIGNMENT);
    Select(m_hWnd, IDC_FORMAT_ALIGNMENT, static_cast<int>(Data()->Placement()));
}

BOOL CCommonFormatPPage::OnSetActive()
{
    if (Data() == nullptr)
        return CPartPropertyPage::OnSetActive();
    // A calendar without a design has no use for these text settings, so its controls are
    // disabled.
    const bool noDesign = Data()->m_TypeCode == kCalendarKind && Data()->m_AppearanceMode == kNoDesign;
    Steps::Enable(*this, {IDC_FORMAT_PANEL_FONT, IDC_FORMAT_WEIGHT, IDC_FORMAT_MAGNIFY_X, IDC_FORMAT_MAGNIFY_Y,
                          IDC_FORMAT_ALIGNMENT},
                  !noDesign);
    Steps::Show(*this, {IDC_FORMAT_MESSAGE_LABEL, IDC_FORMAT_MESSAGE_ON, IDC_FORMAT_MESSAGE_PREVIEW,
                        IDC_FORMAT_MESSAGE_PREVIEW_LABEL, IDC_FORMAT_MESSAGE_NUMBER_LABEL, IDC_FORMAT_MESSAGE_NUMBER,
                        IDC_FORMAT_MESSAGE_SPIN, IDC_FORMAT_MESSAGE_CHOOSE},
                ShowsMessageControls());
    FontChanged();
    // Refilled on every activation because SetFontListMode may have changed the number of fonts on
    // offer while another page was in front.
    FillFontList();
    // Read back from the list, since the refill may have replaced the large font with the first
    // one.
    if (TakesFontKinds())
        Data()->FontCode() = SelectedFontCode();
    // FontChanged enables the panel font and weight again for the standard font, so the disabling
    // above has to be repeated for these two after the last call of it.
    if (noDesign)
        Steps::Enable(*this, {IDC_FORMAT_PANEL_FONT, IDC_FORMAT_WEIGHT}, false);
    return CPartPropertyPage::OnSetActive();
}

BOOL CCommonFormatPPage::OnKillActive()
{
    // Without font kinds the point size is not in use, so nothing is checked and the record's font
    // code stays as it is.
    if (!TakesFontKinds())
        return TRUE;
    if (Data() != nullptr && m_hWnd != nullptr)
        Data()->FontCode() = SelectedFontCode();
    // the page is left only with an integer point size
    const CString size = Steps::TextOf(*this, IDC_FORMAT_POINT_SIZE);
    // Looks at the characters only, not at the range: "300" passes here, while an empty text or
    // "12a" keeps the user on the page. The range is OnApply's concern.
    if (!size.IsEmpty() && size.SpanIncluding("-0123456789").GetLength() == size.GetLength())
        return TRUE;
    RefusePointSize();
    return FALSE;
}

void CCommonFormatPPage::OnExtraButton()
{
    // The activation step reads m_CommentFlag afresh, so the message controls appear or disappear
    // with the view.
    OnSetActive();
}

BOOL CCommonFormatPPage::PreTranslateMessage(MSG* pMsg)
{
    // The keys are loaded only in OnInitDialog and only for a page with a record, hence the test
    // before they are used.
    if (m_keys.IsLoaded() && m_keys.Translate(m_hWnd, pMsg))
        return TRUE;
    return CPartPropertyPage::PreTranslateMessage(pMsg);
}

// --- the controls ---

BOOL CCommonFormatPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // List and edit notifications are taken here because they need their notification code; button
    // clicks go on to the base class and its message map.
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == CBN_SELCHANGE && id == IDC_FORMAT_FONT)
    {
        FontChanged();
        return TRUE;
    }
    if (code == EN_CHANGE && id == IDC_FORMAT_POINT_SIZE && !m_loading)
    {
        PointSizeChanged();
        return TRUE;
    }
    if (code == EN_CHANGE && id == IDC_FORMAT_MESSAGE_NUMBER)
    {
        MessageNumberChanged();
        return TRUE;
    }
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

BOOL CCommonFormatPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == UDN_DELTAPOS &&
        (header->idFrom == IDC_FORMAT_POINT_SIZE_SPIN || header->idFrom == IDC_FORMAT_MESSAGE_SPIN))
    {
        const int delta = reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
        if (header->idFrom == IDC_FORMAT_POINT_SIZE_SPIN)
            PointSizeSpin(delta);
        else
            MessageSpin(delta);
        // A nonzero result for UDN_DELTAPOS stops the up-down control from making its own change.
        // The step has already been made above, and the control would otherwise move a second
        // time.
        if (pResult != nullptr)
            *pResult = 1;
        return TRUE;
    }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

void CCommonFormatPPage::PointSizeSpin(int delta)
{
    if (Data() != nullptr)
        ValueFontSteps::StepPointSize(*this, IDC_FORMAT_POINT_SIZE, delta, Data()->m_TextSize);
}

void CCommonFormatPPage::PointSizeChanged()
{
    if (Data() != nullptr)
        ValueFontSteps::PointSizeChanged(*this, IDC_FORMAT_POINT_SIZE, m_pointSize, Data()->m_TextSize);
}

void CCommonFormatPPage::RefusePointSize()
{
    ValueFontSteps::RefuseRange(*this, IDC_FORMAT_POINT_SIZE, kMinimumPointSize, kMaximumPointSize);
}

void CCommonFormatPPage::MessageSpin(int delta)
{
    const int number =
        ValueFontSteps::StepWithin(Steps::NumberOf(*this, IDC_FORMAT_MESSAGE_NUMBER), delta, 1, kMaximumMessageNumber);
    // A negative result means there is no step to take, so the number stays as it is.
    if (number < 0)
        return;
    // The EN_CHANGE this raises leads to MessageNumberChanged, so the preview follows the spin
    // buttons too.
    Steps::SetNumber(*this, IDC_FORMAT_MESSAGE_NUMBER, number);
}

void CCommonFormatPPage::OnMessageOn()
{
    Steps::Enable(*this, {IDC_FORMAT_MESSAGE_NUMBER_LABEL, IDC_FORMAT_MESSAGE_PREVIEW_LABEL, IDC_FORMAT_MESSAGE_NUMBER,
                          IDC_FORMAT_MESSAGE_SPIN, IDC_FORMAT_MESSAGE_CHOOSE},
                  Steps::IsChecked(*this, IDC_FORMAT_MESSAGE_ON));
}

// The line length follows the message typed; the preview shows its text in its panel font.
void CCommonFormatPPage::MessageNumberChanged()
{
    if (Data() == nullptr)
        return;
    const CString text = Steps::TextOf(*this, IDC_FORMAT_MESSAGE_NUMBER);
    const int32_t number = std::atoi(text);
    TextFontRecord message;
    // An empty edit counts as not found without asking the message manager, as atoi would turn it
    // into message 0.
    const bool found =
        !text.IsEmpty() && SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(number),
                                      reinterpret_cast<LPARAM>(&message)) == 1;
    // Written to the record at once, not in Save. A message that does not exist counts as a line
    // length of 1.
    Data()->m_LabelByte = found ? LineLengthOf(message.m_Text) : 1;
    // A message with its own font flag set leaves the preview in the font it had; only its text
    // changes.
    if (found && message.m_OwnFontFlag == 0)
    {
        LOGFONTA font = {};
        font.lfOutPrecision = 2;
        font.lfClipPrecision = 0;
        font.lfQuality = 1;
        font.lfPitchAndFamily = 1;
        const int kind = 2;
        const int fontNumber = message.m_FontNumber;
        int32_t points = 0;
        SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CELL_FONT_SIZE, 0, reinterpret_cast<LPARAM>(&points));
        // The negative height asks GDI for the character height instead of the cell height. Points
        // become pixels by points * dpi / 72, so 12 points at 96 dpi give -16.
        CPartsObjectPSheet::GetPanelFont(font, &kind, &fontNumber, -::MulDiv(points, DpiOf(m_hWnd), 72));
        if (m_previewFont != nullptr)
            ::DeleteObject(m_previewFont);
        // The static control only borrows the font, so the page keeps the handle until the next
        // message replaces it or the page is destroyed.
        m_previewFont = ::CreateFontIndirectA(&font);
        ::SendDlgItemMessageA(m_hWnd, IDC_FORMAT_MESSAGE_PREVIEW, WM_SETFONT, reinterpret_cast<WPARAM>(m_previewFont), TRUE);
    }
    ::SetDlgItemTextA(m_hWnd, IDC_FORMAT_MESSAGE_PREVIEW, message.m_Text);
}

void CCommonFormatPPage::OnChooseMessage()
{
    int number = Steps::NumberOf(*this, IDC_FORMAT_MESSAGE_NUMBER);
    // The current number goes in as the starting point, and the edit is written only when Choose
    // reports success.
    if (MessagePreview::Choose(number))
        Steps::SetNumber(*this, IDC_FORMAT_MESSAGE_NUMBER, number);
}

void CCommonFormatPPage::OnColour()
{
    // The button object exists only after OnInitDialog has run with a record.
    if (m_colourButton == nullptr || !Steps::IsEnabled(*this, IDC_FORMAT_COLOUR))
        return;
    CPartsObjectPSheet* sheet = PartSheet();
    m_colourButton->ChooseColor(0, 0, sheet != nullptr && sheet->m_MessageSource == 1 ? 1 : 0, 0);
    // The colour is held in the page until Save, so a dialog closed without saving leaves the
    // record's colour alone.
    m_textColour = m_colourButton->GetColor();
    m_colourButton->Refresh(m_textColour, TRUE);
}

// --- the checks and the save ---

BOOL CCommonFormatPPage::OnApply()
{
    if (Data() == nullptr || m_hWnd == nullptr)
        return TRUE;
    // The number matters only while the message controls are shown and the option is on; otherwise
    // whatever stands in the edit is accepted. Accepted numbers are 1 to 32000, and an empty edit
    // is refused.
    if (ShowsMessageControls() && Steps::IsChecked(*this, IDC_FORMAT_MESSAGE_ON))
    {
        const CString text = Steps::TextOf(*this, IDC_FORMAT_MESSAGE_NUMBER);
        const int number = std::atoi(text);
        if (text.IsEmpty() || number < 1 || number > kMaximumMessageNumber)
        {
            AfxShowMessageBox(m_hWnd, UiText(TXT_UI_VALUE_MESSAGE_NUMBER_RANGE), nullptr, MB_OK | MB_ICONEXCLAMATION, 0);
            Steps::FocusAndSelect(*this, IDC_FORMAT_MESSAGE_NUMBER);
            return FALSE;
        }
    }
    if (TakesFontKinds() && (m_pointSize < kMinimumPointSize || m_pointSize > kMaximumPointSize))
    {
        RefusePointSize();
        return FALSE;
    }
    return TRUE;
}

void CCommonFormatPPage::Save()
{
    DataPartsRecord* record = Data();
    // A property page has no window until it is first shown. The lists could not be read then, and
    // the record must keep its values.
    if (record == nullptr || m_hWnd == nullptr)
        return;
    // The reverse of FillLists: position 0 is stored as 1. With nothing selected the record keeps
    // its weight.
    if (Position(m_hWnd, IDC_FORMAT_WEIGHT) >= 0)
        record->m_StyleWord = static_cast<uint32_t>(Position(m_hWnd, IDC_FORMAT_WEIGHT) + 1);
    if (Position(m_hWnd, IDC_FORMAT_PANEL_FONT) >= 0)
        record->PanelFontChoice() = static_cast<uint32_t>(Position(m_hWnd, IDC_FORMAT_PANEL_FONT));
    // Only the size in use is written, so the magnifications survive a switch to a point-sized
    // font and the point size survives a switch back. The range of 8 to 128 fits the single byte.
    if (!TakesFontKinds() || SelectedFontCode() == kStandardFont)
    {
        record->m_VerticalMagnification =
            static_cast<uint32_t>(CPartsObjectPSheet::ComboIndexToCode(Position(m_hWnd, IDC_FORMAT_MAGNIFY_Y)));
        record->m_HorizontalMagnification =
            static_cast<uint32_t>(CPartsObjectPSheet::ComboIndexToCode(Position(m_hWnd, IDC_FORMAT_MAGNIFY_X)));
    }
    else
        record->m_TextSize = static_cast<uint8_t>(Steps::NumberOf(*this, IDC_FORMAT_POINT_SIZE));
    if (TakesFontKinds())
    {
        if (Position(m_hWnd, IDC_FORMAT_FONT) >= 0)
            record->m_FontNumber = static_cast<uint32_t>(Position(m_hWnd, IDC_FORMAT_FONT));
        record->FontCode() = SelectedFontCode();
    }
    if (Position(m_hWnd, IDC_FORMAT_ALIGNMENT) >= 0)
        record->Placement() = static_cast<uint32_t>(Position(m_hWnd, IDC_FORMAT_ALIGNMENT));
    record->TextColour() = m_textColour;
    if (!ShowsMessageControls())
        return;
    const bool on = Steps::IsChecked(*this, IDC_FORMAT_MESSAGE_ON);
    record->m_LabelFlag = on ? 1 : 0;
    // With the option off only the flag is cleared; the number stays in the record and is shown
    // again when the page is next opened.
    if (on)
        record->m_LabelMessageNumber = static_cast<uint32_t>(Steps::NumberOf(*this, IDC_FORMAT_MESSAGE_NUMBER));
}

void CCommonFormatPPage::CommitToRecord()
{
    Save();
}

void CCommonFormatPPage::OnOK()
{
    Save();
    CPartPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreateCommonFormatPage(void* record)
{
    // The cast from void* is unchecked, so the caller must pass a DataPartsRecord pointer or null.
    return new CCommonFormatPPage(static_cast<DataPartsRecord*>(record));
}
