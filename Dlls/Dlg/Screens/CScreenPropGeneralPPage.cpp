/*
 * Runs the general page of the screen properties sheet: number, name, kind, size and, for popups,
 * a title with its font. The record's create mode decides in OnInitDialog which controls are
 * usable and where the first values come from. Later changes pass through OnCommand and OnNotify
 * to small handlers that keep number, limits, font and name in step. OnApply validates what the
 * controls show and then calls OnOK, which copies it into the record. Limits, fonts and messages
 * are fetched by messages to other modules, with results written through pointers.
 */
#include "Screens/CScreenPropGeneralPPage.h"

#include <commctrl.h>

#include "CPropertySheet.h"
#include "CStringArray.h"
#include "TextInput/CTextInputReceiver.h"
#include "DataExchangeNumbers.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLibrary/ScreenPropertiesMode.h"
#include "CommonPages/DisplayFontList.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaScreenPropertyIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Screens/ScreenListRows.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNAMIC(CScreenPropGeneralPPage, CPropertyPage)

namespace
{
using Steps = GeneralPageSteps;

// The two values double as positions in the kind box: they are passed to CB_SETCURSEL as they are,
// so the order in which OnInitDialog adds the kinds must match.
constexpr int32_t kBaseKind = 0;
constexpr int32_t kPopupKind = 1;
constexpr LPCSTR kWidthKey = "NEW_SCREENS";
constexpr int kHeadings[3] = {TXT_UI_SCREEN_COLUMN_NUMBER, TXT_UI_SCREEN_COLUMN_NAME, TXT_UI_SCREEN_COLUMN_KIND};
constexpr WPARAM kPanelFontNames = 2;
// The font manager's list ends with four fonts a popup title may not use.
constexpr int kFontsLeftOut = 4;
constexpr uint32_t kRenumberedFlag = 1u << 1;
// The 9x family, where the converter does not run.
constexpr int32_t kOsWindows95 = 2;
constexpr int32_t kOsWindowsMe = 4;
// Character limits of the edits, not value ranges: three characters allow sizes up to 999, while
// the real bounds are checked in OnApply.
constexpr int kNumberLength = 4;
constexpr int kSizeLength = 3;
constexpr int kMessageNumberLength = 5;

// Empty or unreadable text comes back as 0, because the translated flag is not passed on. Where
// empty must be told apart from 0, the caller looks at the text itself.
int32_t SignedValue(HWND page, int id)
{
    BOOL translated = FALSE;
    return static_cast<int32_t>(::GetDlgItemInt(page, id, &translated, TRUE));
}

void SetSignedValue(HWND page, int id, int32_t value)
{
    ::SetDlgItemInt(page, id, static_cast<UINT>(value), TRUE);
}
} // namespace

// No window exists yet, so only members are set here; the spin ranges wait for LoadLimits or
// OnInitDialog. The size arrays start at zero, which is what the limits become if the database
// does not answer.
CScreenPropGeneralPPage::CScreenPropGeneralPPage(ScreenFileRequest* record)
    : CPropertyPage(IDD_SEVA_SCREEN_PROP_GENERAL), m_record(record)
{
    if (m_record == nullptr)
        return;
    m_number = m_record->m_ScreenNumber;
    m_name = m_record->m_Title;
    m_kind = m_record->m_ScreenKind;
    m_width = m_record->m_Width;
    m_height = m_record->m_Height;
    int32_t smallest[2] = {0, 0};
    int32_t panel[2] = {0, 0};
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LIBRARY_PICTURE_SIZE, static_cast<WPARAM>(m_kind),
               reinterpret_cast<LPARAM>(smallest));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, static_cast<WPARAM>(m_kind), reinterpret_cast<LPARAM>(panel));
    m_minimumWidth = smallest[0];
    m_minimumHeight = smallest[1];
    m_width = m_maximumWidth = panel[0];
    m_height = m_maximumHeight = panel[1];
}

// The page owns the title font, since a control given a font by WM_SETFONT does not delete it.
CScreenPropGeneralPPage::~CScreenPropGeneralPPage()
{
    if (m_titleFont != nullptr)
        ::DeleteObject(m_titleFont);
}

// Cuts the text first and then turns each line break into a visible backslash and n. Both are two
// characters long, so the replacement cannot push the title over the limit: a six-character text
// of AB, a break and CD stays six characters long.
CString CScreenPropGeneralPPage::TitleOfMessage(const CString& text)
{
    CString title = text.GetLength() > kNameLength ? text.Left(kNameLength) : text;
    title.Replace("\r\n", "\\n");
    return title;
}

// Without a record the page counts as editing an existing screen.
uint32_t CScreenPropGeneralPPage::Mode() const
{
    return m_record != nullptr ? m_record->m_CreateMode : SCREEN_PROP_EDIT;
}

// Reads the kind from the box rather than from m_kind, so it is right even before a handler has
// updated the member. No selection counts as a base screen.
bool CScreenPropGeneralPPage::IsPopupShown() const
{
    return ::SendDlgItemMessageA(m_hWnd, IDC_SCREEN_KIND, CB_GETCURSEL, 0, 0) == 1;
}

// Only the name takes part in the data exchange; number and sizes are moved by SignedValue and
// SetSignedValue. The length check has to follow directly on the exchange of its field, and its
// failure makes UpdateData return FALSE.
void CScreenPropGeneralPPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SCREEN_NAME, m_name);
    DDV_MaxChars(pDX, m_name, kNameLength);
}

BOOL CScreenPropGeneralPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (m_record == nullptr)
        return TRUE;
    m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SCREEN_LIST));
    m_list.PreSubclassWindow();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // Needed before OnKindChange runs further down, because ShowTitleControls decides by it
    // whether the converter button appears.
    SendToSlot(SLOT_HUB, WM_HUB_GET_OS_VERSION, 0, reinterpret_cast<LPARAM>(&m_osVersion));
    const uint32_t mode = Mode();
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetTitle(UiText(mode == SCREEN_PROP_RENUMBER_IMPORTED ? TXT_UI_SCREEN_RENUMBER_TITLE
                                                                     : TXT_UI_SCREEN_PROPERTIES_TITLE));
    ::SendDlgItemMessageA(m_hWnd, IDC_SCREEN_NUMBER, EM_LIMITTEXT, kNumberLength, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_SCREEN_WIDTH, EM_LIMITTEXT, kSizeLength, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_SCREEN_HEIGHT, EM_LIMITTEXT, kSizeLength, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_SCREEN_TITLE_MESSAGE, EM_LIMITTEXT, kMessageNumberLength, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_SCREEN_NAME, EM_LIMITTEXT, kNameLength, 0);

    for (int text : {TXT_UI_KIND_BASE_SCREEN, TXT_UI_KIND_POPUP_SCREEN})
        ::SendDlgItemMessageA(m_hWnd, IDC_SCREEN_KIND, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(UiText(text))));
    ::SendDlgItemMessageA(m_hWnd, IDC_SCREEN_KIND, CB_SETCURSEL, 0, 0);
    CStringArray names;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_LIST_NAMES, kPanelFontNames, reinterpret_cast<LPARAM>(&names));
    // The signed count keeps a short list harmless: ten names add items 0 to 5, while three names
    // give a bound of -1 and add nothing.
    for (int i = 0; i < static_cast<int>(names.GetSize()) - kFontsLeftOut; ++i)
        ::SendDlgItemMessageA(m_hWnd, IDC_SCREEN_TITLE_FONT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(names[i])));
    // The record keeps the font manager's number of the title font, which the screen file and the
    // title bar take it for, never its place in the list.
    DisplayFontList::SelectNumber(*this, IDC_SCREEN_TITLE_FONT, m_record->m_Font, 0);

    Steps::Enable(*this, {IDC_SCREEN_KIND}, mode == SCREEN_PROP_NEW);
    // Editing shows no list, so it gets no columns either. OnOK follows the same split and saves
    // column widths only in the other modes.
    if (mode == SCREEN_PROP_EDIT)
        Steps::Show(*this, {IDC_SCREEN_LIST, IDC_SCREEN_LIST_LABEL}, false);
    else
        ScreenListRows::SetUpColumns(m_list, kWidthKey, kHeadings);

    // Any kind other than popup is treated as base, so the value is always a valid position in the
    // kind box.
    const int32_t recordKind = m_record->m_ScreenKind == kPopupKind ? kPopupKind : kBaseKind;
    // An imported screen may change only its number and name. The second page goes, and size and
    // title controls are locked with the record's values. LoadLimits is not called, so the size
    // limits stay those from the constructor; OnApply skips the size check in this mode.
    if (mode == SCREEN_PROP_RENUMBER_IMPORTED)
    {
        if (CPropertySheet* sheet = GetSheet())
            if (sheet->GetPageCount() > 1)
                sheet->RemovePage(1);
        Steps::Enable(*this, {IDC_SCREEN_NUMBER, IDC_SCREEN_NUMBER_SPIN, IDC_SCREEN_NAME}, true);
        Steps::Enable(*this, {IDC_SCREEN_WIDTH, IDC_SCREEN_WIDTH_SPIN, IDC_SCREEN_HEIGHT, IDC_SCREEN_HEIGHT_SPIN}, false);
        m_number = m_record->m_ScreenNumber;
        m_name = m_record->m_Title;
        m_kind = recordKind;
        ::SendDlgItemMessageA(m_hWnd, IDC_SCREEN_KIND, CB_SETCURSEL, m_kind, 0);
        m_largestNumber = kPresetLargestNumber;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, static_cast<WPARAM>(m_kind),
                   reinterpret_cast<LPARAM>(&m_largestNumber));
        Steps::SetSpinRange(*this, IDC_SCREEN_NUMBER_SPIN, 1, m_largestNumber);
        Steps::Enable(*this, {IDC_SCREEN_TITLE_FONT, IDC_SCREEN_TITLE_FROM_MESSAGE, IDC_SCREEN_TITLE_MESSAGE,
                              IDC_SCREEN_TITLE_MESSAGE_SPIN, IDC_SCREEN_TITLE_MESSAGE_CHOOSE},
                      false);
        m_width = m_record->m_Width;
        m_height = m_record->m_Height;
    }
    else if (mode == SCREEN_PROP_NEW)
    {
        m_kind = recordKind;
        // The limits come first, since the starting size is the largest size just loaded. The
        // number set here is proposed once more by OnKindChange below, which also holds it within
        // the limit.
        LoadLimits(m_kind);
        m_name.Empty();
        m_number = ProposedNumber(m_kind);
        m_width = m_maximumWidth;
        m_height = m_maximumHeight;
        ::SendDlgItemMessageA(m_hWnd, IDC_SCREEN_KIND, CB_SETCURSEL, m_kind, 0);
        Steps::Enable(*this, {IDC_SCREEN_WIDTH, IDC_SCREEN_WIDTH_SPIN, IDC_SCREEN_HEIGHT, IDC_SCREEN_HEIGHT_SPIN},
                      m_kind == kPopupKind);
    }
    else
    {
        m_kind = recordKind;
        ::SendDlgItemMessageA(m_hWnd, IDC_SCREEN_KIND, CB_SETCURSEL, m_kind, 0);
        m_name = m_record->m_Title;
        m_number = m_record->m_ScreenNumber;
        LoadLimits(m_kind);
        // This compares by the order of the mode values: the input popup mode and those numbered
        // after it start at the largest size of their kind. The record is filled first because the
        // size members are read from it a few lines below.
        if (mode >= SCREEN_PROP_NEW_INPUT_POPUP)
        {
            m_record->m_Width = m_maximumWidth;
            m_record->m_Height = m_maximumHeight;
        }
        // For a referenced screen the kind and number are already given, so neither can be altered
        // here.
        if (mode == SCREEN_PROP_NEW_REFERENCED_POPUP || mode == SCREEN_PROP_NEW_REFERENCED_BASE)
            Steps::Enable(*this, {IDC_SCREEN_KIND, IDC_SCREEN_NUMBER, IDC_SCREEN_NUMBER_SPIN}, false);
        m_width = m_record->m_Width;
        m_height = m_record->m_Height;
        Steps::Enable(*this, {IDC_SCREEN_WIDTH, IDC_SCREEN_WIDTH_SPIN, IDC_SCREEN_HEIGHT, IDC_SCREEN_HEIGHT_SPIN},
                      m_kind == kPopupKind);
    }
    Steps::SetSpinRange(*this, IDC_SCREEN_TITLE_MESSAGE_SPIN, 1, kLastMessageNumber);
    ::SetDlgItemTextA(m_hWnd, IDC_SCREEN_TITLE_MESSAGE, "1");

    // Fills the list for the shown kind and sets the visibility of the title controls. It has to
    // come before the popup block, which ticks the box from the record and needs the controls in
    // their basic state.
    OnKindChange();
    if (m_kind == kPopupKind)
    {
        // The message number must be in its edit before OnTitleFromMessage runs, as that handler
        // reads it from there and fetches the title's text and font by it.
        Steps::Check(*this, IDC_SCREEN_TITLE_FROM_MESSAGE, m_record->m_TitleFromText == 1);
        if (m_record->m_TitleFromText == 1)
            SetSignedValue(m_hWnd, IDC_SCREEN_TITLE_MESSAGE, static_cast<int32_t>(m_record->m_TitleTextId));
        else
            ApplyFontOfBox();
        OnTitleFromMessage();
    }
    // Comes after the title handling, which may have replaced m_name with a message's text. The
    // numbers are outside the data exchange and are written one by one.
    UpdateData(FALSE);
    SetSignedValue(m_hWnd, IDC_SCREEN_NUMBER, m_number);
    SetSignedValue(m_hWnd, IDC_SCREEN_WIDTH, m_width);
    SetSignedValue(m_hWnd, IDC_SCREEN_HEIGHT, m_height);
    return TRUE;
}

// Reloads the size and number limits for a kind and passes them to the spin controls, so it can
// run only once the page has its window. The members are kept too, because typed values bypass the
// spins and are checked against them in OnApply.
void CScreenPropGeneralPPage::LoadLimits(int32_t kind)
{
    int32_t smallest[2] = {0, 0};
    int32_t panel[2] = {0, 0};
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, static_cast<WPARAM>(kind), reinterpret_cast<LPARAM>(panel));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LIBRARY_PICTURE_SIZE, static_cast<WPARAM>(kind),
               reinterpret_cast<LPARAM>(smallest));
    m_maximumWidth = panel[0];
    m_maximumHeight = panel[1];
    m_minimumWidth = smallest[0];
    m_minimumHeight = smallest[1];
    Steps::SetSpinRange(*this, IDC_SCREEN_HEIGHT_SPIN, m_minimumHeight, m_maximumHeight);
    Steps::SetSpinRange(*this, IDC_SCREEN_WIDTH_SPIN, m_minimumWidth, m_maximumWidth);
    // The preset remains in force if the database writes no limit.
    m_largestNumber = kPresetLargestNumber;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, static_cast<WPARAM>(kind),
               reinterpret_cast<LPARAM>(&m_largestNumber));
    Steps::SetSpinRange(*this, IDC_SCREEN_NUMBER_SPIN, 1, m_largestNumber);
}

void CScreenPropGeneralPPage::SetSize(int32_t width, int32_t height)
{
    m_width = width;
    m_height = height;
    SetSignedValue(m_hWnd, IDC_SCREEN_WIDTH, width);
    SetSignedValue(m_hWnd, IDC_SCREEN_HEIGHT, height);
}

// Returns 0 when the project manager writes nothing; OnApply refuses that number until the user
// enters another.
int32_t CScreenPropGeneralPPage::ProposedNumber(int32_t kind) const
{
    int32_t number = 0;
    SendToProjectManager(WM_PM_PROPOSE_SCREEN_NUMBER, static_cast<WPARAM>(kind),
               reinterpret_cast<LPARAM>(&number));
    return number;
}

// A switch of kind in a new screen proposes a free number of the kind: a popup keeps the size, a base
// screen takes the panel's.
void CScreenPropGeneralPPage::OnKindChange()
{
    if (m_record == nullptr)
        return;
    const bool popup = IsPopupShown();
    // The list is filtered by the kind's display text, so it shows the numbers already used within
    // the chosen kind.
    ScreenListRows::Fill(m_list, *m_record, UiText(popup ? TXT_UI_KIND_POPUP_SCREEN : TXT_UI_KIND_BASE_SCREEN),
                         ScreenListRows::Offer::NotProvisional);
    if (Mode() == SCREEN_PROP_NEW)
    {
        m_kind = m_record->m_ScreenKind = popup ? kPopupKind : kBaseKind;
        LoadLimits(m_kind);
        m_number = ProposedNumber(m_kind);
        // A proposal beyond the limit is pulled back to it: with a limit of 500, a proposed 501
        // becomes 500. That number may be in use, which OnApply finds out through NumberTaken.
        if (m_number > m_largestNumber)
            m_number = m_largestNumber;
        SetSignedValue(m_hWnd, IDC_SCREEN_NUMBER, m_number);
        Steps::Enable(*this, {IDC_SCREEN_WIDTH, IDC_SCREEN_WIDTH_SPIN, IDC_SCREEN_HEIGHT, IDC_SCREEN_HEIGHT_SPIN}, popup);
        if (!popup)
        {
            SetSize(m_maximumWidth, m_maximumHeight);
            m_record->m_Width = m_maximumWidth;
            m_record->m_Height = m_maximumHeight;
        }
    }
    // A base screen has no title taken from a message. The box is cleared before
    // OnTitleFromMessage, which would otherwise fetch the message and overwrite the name.
    if (!popup)
        Steps::Check(*this, IDC_SCREEN_TITLE_FROM_MESSAGE, false);
    ShowTitleControls();
    OnTitleFromMessage();
}

// Shows the title controls for popups only. The message number edit is shown here whether or not
// the title comes from a message, so OnTitleFromMessage has to follow and settle it.
void CScreenPropGeneralPPage::ShowTitleControls()
{
    const bool popup = IsPopupShown();
    Steps::Show(*this, {IDC_SCREEN_TITLE_FONT_LABEL, IDC_SCREEN_TITLE_FONT, IDC_SCREEN_TITLE_FROM_MESSAGE,
                        IDC_SCREEN_TITLE_MESSAGE},
                popup);
    // System values 2, 3 and 4 hide the converter button; 1 or 5, for example, leaves it visible
    // for a popup.
    Steps::Show(*this, {IDC_SCREEN_NAME_CONVERTER},
                popup && (m_osVersion < kOsWindows95 || m_osVersion > kOsWindowsMe));
}

// Switches between a typed name with its own font and a title taken from a message; the controls
// of the side not in use are disabled or hidden. When imported screens are renumbered the enabling
// is left alone, so that the locks set in OnInitDialog hold and the name stays editable.
void CScreenPropGeneralPPage::OnTitleFromMessage()
{
    const bool fromMessage = Steps::IsChecked(*this, IDC_SCREEN_TITLE_FROM_MESSAGE);
    if (Mode() != SCREEN_PROP_RENUMBER_IMPORTED)
        Steps::Enable(*this, {IDC_SCREEN_TITLE_FONT, IDC_SCREEN_TITLE_FONT_LABEL, IDC_SCREEN_NAME_CONVERTER,
                              IDC_SCREEN_NAME},
                      !fromMessage);
    Steps::Show(*this, {IDC_SCREEN_TITLE_MESSAGE_LABEL, IDC_SCREEN_TITLE_MESSAGE, IDC_SCREEN_TITLE_MESSAGE_SPIN,
                        IDC_SCREEN_TITLE_MESSAGE_CHOOSE},
                fromMessage);
    if (fromMessage)
        ApplyMessage(SignedValue(m_hWnd, IDC_SCREEN_TITLE_MESSAGE));
    else
        ApplyFontOfBox();
}

// The request record carries the question out and the answer back: the font manager writes into
// it, and ReadLogFont then takes the font from the same record.
LOGFONTA CScreenPropGeneralPPage::PanelFont(int32_t fontNumber) const
{
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kMessageTexts, fontNumber, 0);
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LOGFONT, 0, reinterpret_cast<LPARAM>(&request));
    return PanelFontRequest::ReadLogFont(request);
}

// Shows the name edit in the given font. The handle is kept in m_titleFont for as long as the edit
// uses it, and is released by the next call or the destructor.
void CScreenPropGeneralPPage::UseTitleFont(const LOGFONTA& font)
{
    if (m_titleFont != nullptr)
        ::DeleteObject(m_titleFont);
    m_titleFont = ::CreateFontIndirectA(&font);
    ::SendDlgItemMessageA(m_hWnd, IDC_SCREEN_NAME, WM_SETFONT, reinterpret_cast<WPARAM>(m_titleFont), TRUE);
}

// Without a selection both the record's font and the edit's font stay as they are. Otherwise the
// chosen font number goes into the record at once, not just on OK.
void CScreenPropGeneralPPage::ApplyFontOfBox()
{
    const int selected = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_SCREEN_TITLE_FONT, CB_GETCURSEL, 0, 0));
    if (m_record == nullptr || selected < 0)
        return;
    m_record->m_Font = DisplayFontList::ChosenNumber(*this, IDC_SCREEN_TITLE_FONT);
    UseTitleFont(PanelFont(static_cast<int32_t>(m_record->m_Font)));
}

// Makes a message the source of the title. A message with its own font uses that one, any other
// the panel font of its font number. The text, shortened to a title, replaces both m_name and the
// name edit, so a typed name is lost.
void CScreenPropGeneralPPage::ApplyMessage(int32_t number)
{
    SetSignedValue(m_hWnd, IDC_SCREEN_TITLE_MESSAGE, number);
    TextFontRecord message;
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(number), reinterpret_cast<LPARAM>(&message));
    if (message.m_OwnFontFlag == 1 && message.m_OwnFont != nullptr)
        UseTitleFont(message.m_OwnFont->m_LogFont);
    else
        UseTitleFont(PanelFont(message.m_FontNumber));
    m_name = TitleOfMessage(message.m_Text);
    ::SetDlgItemTextA(m_hWnd, IDC_SCREEN_NAME, m_name);
}

void CScreenPropGeneralPPage::ChooseMessage()
{
    const CString text = Steps::TextOf(*this, IDC_SCREEN_TITLE_MESSAGE);
    // An empty edit starts the choice at 0. The page changes only when the choice is confirmed.
    int number = text.IsEmpty() ? 0 : SignedValue(m_hWnd, IDC_SCREEN_TITLE_MESSAGE);
    if (MessagePreview::Choose(number))
        ApplyMessage(number);
}

// The converter's answer comes back only through the receiver, which takes it for this window's own
// running launch.
void CScreenPropGeneralPPage::StartConverter()
{
    const LOGFONTA font = PanelFont(DisplayFontList::ChosenNumber(*this, IDC_SCREEN_TITLE_FONT));
    CTextInputReceiver::Start(m_hWnd, 0, Steps::TextOf(*this, IDC_SCREEN_NAME), font);
}

BOOL CScreenPropGeneralPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // The message number is applied when its edit loses the focus, not at each key: typing 120
    // looks up message 120 and not 1 and 12 on the way. Commands handled here do not go on to the
    // base class.
    if (id == IDC_SCREEN_KIND && code == CBN_SELCHANGE)
        OnKindChange();
    else if (id == IDC_SCREEN_TITLE_FONT && code == CBN_SELCHANGE)
        ApplyFontOfBox();
    else if (id == IDC_SCREEN_TITLE_FROM_MESSAGE && code == BN_CLICKED)
        OnTitleFromMessage();
    else if (id == IDC_SCREEN_TITLE_MESSAGE_CHOOSE && code == BN_CLICKED)
        ChooseMessage();
    else if (id == IDC_SCREEN_NAME_CONVERTER && code == BN_CLICKED)
        StartConverter();
    else if (id == IDC_SCREEN_TITLE_MESSAGE && code == EN_KILLFOCUS)
        ApplyMessage(SignedValue(m_hWnd, IDC_SCREEN_TITLE_MESSAGE));
    else
        return CPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CScreenPropGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* notice = reinterpret_cast<const NMHDR*>(lParam);
    if (notice != nullptr && notice->idFrom == IDC_SCREEN_TITLE_MESSAGE_SPIN && notice->code == UDN_DELTAPOS)
    {
        // The notice arrives before the spin moves, so the new number is position plus step: 5 and
        // 1 apply message 6. From 1 a step down gives 0, which is no message number and is
        // skipped. The base class still gets the notice.
        const auto* delta = reinterpret_cast<const NMUPDOWN*>(lParam);
        if (delta->iPos + delta->iDelta != 0)
            ApplyMessage(delta->iPos + delta->iDelta);
    }
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

BOOL CScreenPropGeneralPPage::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_COPYDATA)
        return CPropertyPage::OnWndMsg(message, wParam, lParam, pResult);
    // The name changes only if the receiver accepts the data. The sender is answered TRUE in
    // either case, and the message goes no further.
    CString text;
    if (CTextInputReceiver::Take(m_hWnd, reinterpret_cast<const COPYDATASTRUCT*>(lParam), text))
        ::SetDlgItemTextA(m_hWnd, IDC_SCREEN_NAME, text);
    *pResult = TRUE;
    return TRUE;
}

bool CScreenPropGeneralPPage::NumberTaken(int32_t kind, int32_t number) const
{
    return SendToProjectManager(WM_PM_SCREEN_NUMBER_EXISTS, static_cast<WPARAM>(kind),
                      reinterpret_cast<LPARAM>(&number)) != 0;
}

// True only if the frame answers the query with 1 and also reports changes. The window handle is a
// number in the record and may be stale, hence the IsWindow test. The caller must have checked the
// record for null.
bool CScreenPropGeneralPPage::IsOpenWithChanges() const
{
    HWND frame = reinterpret_cast<HWND>(static_cast<uintptr_t>(m_record->m_Window));
    if (frame == nullptr || !::IsWindow(frame))
        return false;
    int32_t modified = 0;
    return ::SendMessageA(frame, WM_CORE_FRAME_IS_MODIFIED, 0, reinterpret_cast<LPARAM>(&modified)) == 1 &&
           modified != 0;
}

// Always returns FALSE, so that OnApply can return it directly and the sheet stays open. The
// faulty edit gets the focus once the message box is closed.
BOOL CScreenPropGeneralPPage::Refuse(const CString& text, UINT icon, int editId)
{
    AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | icon, 0);
    Steps::FocusAndSelect(*this, editId);
    return FALSE;
}

// Every check runs before anything is written; the record changes only in the commit step.
BOOL CScreenPropGeneralPPage::OnApply()
{
    if (m_record == nullptr)
        return TRUE;
    const uint32_t mode = Mode();
    const bool popup = IsPopupShown();
    const int32_t kind = popup ? kPopupKind : kBaseKind;
    // Taken from the control, not from m_number, so that a refusal leaves the members unchanged.
    // An empty edit reads as 0 and is refused next.
    const int32_t number = SignedValue(m_hWnd, IDC_SCREEN_NUMBER);
    if (number < 1)
        return Refuse(MessageText(TXT_MSG_TREE_NUMBER_BELOW_ONE), 0, IDC_SCREEN_NUMBER);
    if (number > m_largestNumber)
    {
        CString text = MessageText(popup ? TXT_MSG_TREE_POPUP_NUMBER_ABOVE : TXT_MSG_TREE_BASE_NUMBER_ABOVE);
        CString largest;
        largest.Format("%d", m_largestNumber);
        return Refuse(text + largest, 0, IDC_SCREEN_NUMBER);
    }
    if (Steps::IsChecked(*this, IDC_SCREEN_TITLE_FROM_MESSAGE))
    {
        const int32_t message = SignedValue(m_hWnd, IDC_SCREEN_TITLE_MESSAGE);
        if (message < 1 || message > kLastMessageNumber)
            return Refuse(MessageText(TXT_MSG_MESSAGE_NUMBER_RANGE), 0, IDC_SCREEN_TITLE_MESSAGE);
    }
    if (mode == SCREEN_PROP_RENUMBER_IMPORTED || mode == SCREEN_PROP_NEW)
    {
        // A new screen may have had its kind switched, so the shown kind counts; an imported one
        // is looked up under the kind in its record. In these two modes the number is checked even
        // if it was not changed.
        const int32_t checkedKind = mode == SCREEN_PROP_NEW ? kind : m_record->m_ScreenKind;
        if (NumberTaken(checkedKind, number))
            return Refuse(UiText(TXT_UI_TREE_NUMBER_TAKEN), 0, IDC_SCREEN_NUMBER);
    }
    else if (number != m_record->m_ScreenNumber)
    {
        // Reached only when the number differs from the record's, since an existing screen may
        // keep the number it already holds.
        if (NumberTaken(m_record->m_ScreenKind, number))
            return Refuse(UiText(TXT_UI_TREE_NUMBER_TAKEN), 0, IDC_SCREEN_NUMBER);
        // A screen open with unsaved changes cannot be renumbered. The message names it by number,
        // title and kind, leaving the number out if it is not positive, and the old number is put
        // back before the edit is selected.
        if (IsOpenWithChanges())
        {
            CString kindName;
            SendToSlot(SLOT_HUB, WM_HUB_GET_COMMON_TEXT, static_cast<WPARAM>(m_record->m_ScreenKind),
                       reinterpret_cast<LPARAM>(&kindName));
            CString label;
            if (m_record->m_ScreenNumber > 0)
                label.Format("%d %s %s", m_record->m_ScreenNumber, LPCSTR(m_record->m_Title), LPCSTR(kindName));
            else
                label.Format("%s %s", LPCSTR(m_record->m_Title), LPCSTR(kindName));
            CString text;
            text.Format(MessageText(TXT_MSG_SCREEN_UNSAVED_RENUMBER), LPCSTR(label));
            SetSignedValue(m_hWnd, IDC_SCREEN_NUMBER, m_record->m_ScreenNumber);
            return Refuse(text, MB_ICONSTOP, IDC_SCREEN_NUMBER);
        }
    }
    if (popup && mode != SCREEN_PROP_RENUMBER_IMPORTED)
    {
        // Emptiness is tested on the text, because an empty edit reads as 0 and would pass
        // wherever the minimum is 0.
        const bool widthEmpty = Steps::TextOf(*this, IDC_SCREEN_WIDTH).IsEmpty();
        const bool heightEmpty = Steps::TextOf(*this, IDC_SCREEN_HEIGHT).IsEmpty();
        const int32_t width = SignedValue(m_hWnd, IDC_SCREEN_WIDTH);
        const int32_t height = SignedValue(m_hWnd, IDC_SCREEN_HEIGHT);
        CString widthRange, heightRange;
        widthRange.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), m_minimumWidth, m_maximumWidth);
        heightRange.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), m_minimumHeight, m_maximumHeight);
        if (widthEmpty)
            return Refuse(widthRange, MB_ICONSTOP, IDC_SCREEN_WIDTH);
        if (heightEmpty)
            return Refuse(heightRange, MB_ICONSTOP, IDC_SCREEN_HEIGHT);
        if (width < m_minimumWidth || width > m_maximumWidth)
            return Refuse(widthRange, MB_ICONSTOP, IDC_SCREEN_WIDTH);
        if (height < m_minimumHeight || height > m_maximumHeight)
            return Refuse(heightRange, MB_ICONSTOP, IDC_SCREEN_HEIGHT);
        // A step of 0 or 1 means no grid, which also keeps 0 out of the remainder. With a step of
        // 8, a width of 324 leaves 4 and is refused at the width edit; 320 by 100 passes on width
        // and is refused at the height edit.
        const int32_t step = DialogLibraryState::Series().popupSizeStep;
        if (step > 1 && (width % step != 0 || height % step != 0))
            return Refuse(MessageText(TXT_MSG_POPUP_SIZE_OFF_GRID), MB_ICONSTOP,
                          width % step != 0 ? IDC_SCREEN_WIDTH : IDC_SCREEN_HEIGHT);
    }
    // The name's length is checked last, through the data exchange. Only after that does OnOK
    // write the values to the record.
    if (!UpdateData(TRUE))
        return FALSE;
    OnOK();
    return TRUE;
}

// Copies the controls into the record without checking ranges, which OnApply has done by then. A
// page whose window does not exist has no controls to read, so the record is left alone.
void CScreenPropGeneralPPage::OnOK()
{
    if (m_record == nullptr || m_hWnd == nullptr)
        return;
    UpdateData(TRUE);
    const uint32_t mode = Mode();
    const bool popup = IsPopupShown();
    m_number = SignedValue(m_hWnd, IDC_SCREEN_NUMBER);
    m_width = SignedValue(m_hWnd, IDC_SCREEN_WIDTH);
    m_height = SignedValue(m_hWnd, IDC_SCREEN_HEIGHT);
    m_kind = popup ? kPopupKind : kBaseKind;
    m_record->m_Title = m_name;
    m_record->m_ScreenKind = m_kind;
    // Must compare before the record's number is overwritten. The flag marks an existing screen
    // that got another number; one still flagged as new is not marked.
    if (m_number != m_record->m_ScreenNumber)
    {
        if (mode == SCREEN_PROP_EDIT && (m_record->m_ScreenFlags & SCREEN_FLAG_NEW) == 0)
            m_record->m_ScreenFlags |= kRenumberedFlag;
        m_record->m_ScreenNumber = m_number;
    }
    m_record->m_Width = m_width;
    m_record->m_Height = m_height;
    if (mode != SCREEN_PROP_EDIT)
        ScreenListRows::SaveColumnWidths(m_list, kWidthKey);
    // For a base screen the font and title fields of the record are not touched.
    if (popup)
    {
        // The font from the box is provisional: when the title comes from a message, the message
        // is fetched again and its font number replaces it. Without a message the text id is
        // cleared to 0.
        m_record->m_Font = DisplayFontList::ChosenNumber(*this, IDC_SCREEN_TITLE_FONT);
        m_record->m_TitleFromText = Steps::IsChecked(*this, IDC_SCREEN_TITLE_FROM_MESSAGE) ? 1 : 0;
        if (m_record->m_TitleFromText == 1)
        {
            m_record->m_TitleTextId = static_cast<uint32_t>(SignedValue(m_hWnd, IDC_SCREEN_TITLE_MESSAGE));
            TextFontRecord message;
            SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, m_record->m_TitleTextId,
                       reinterpret_cast<LPARAM>(&message));
            m_record->m_Font = static_cast<uint32_t>(message.m_FontNumber);
        }
        else
            m_record->m_TitleTextId = 0;
    }
    CPropertyPage::OnOK();
}

// The argument must point to a ScreenFileRequest, as the cast cannot check it. The page keeps the
// pointer, so the record has to outlive it. A null record is tolerated: the constructor,
// OnInitDialog, OnApply and OnOK return early.
CPropertyPage* __cdecl CreateScreenPropGeneralPage(void* record)
{
    return new CScreenPropGeneralPPage(static_cast<ScreenFileRequest*>(record));
}
