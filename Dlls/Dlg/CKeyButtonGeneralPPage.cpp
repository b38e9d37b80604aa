/*
 * Lets the user edit the general settings of a key button: the key and its font kind, the name,
 * the lamp, and an argument whose meaning depends on the key. The key code is held twice, in
 * m_keyCode and in the record, and ClearKey and ChooseKey change both together. A chosen key
 * reaches the record at once, with its text and the labels, whereas the name, the parameter and
 * the font kind wait in the controls until OnOK calls CommitToRecord. OnApply only judges the
 * input. Notices the page does not handle itself go to m_files and then to m_lamp.
 */
#include "CKeyButtonGeneralPPage.h"

#include <cstdlib>

#include "CIPAddressCtrl.h"
#include "CPartsObjectPSheet.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontInfo.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaKeyPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogTexts.h"
#include "KeyCodeConverterRegistry.h"
#include "MessageBox.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CKeyButtonGeneralPPage, CPartGeneralPage)

namespace
{
const std::vector<int> kDetailOnlyPlaces = {4, 5};
constexpr int kCommentPlace = 3;
constexpr int kNameLength = 20;
constexpr int kPathLength = 247;
constexpr int32_t kNoKey = -1;
constexpr int32_t kOptionKey = 0xFE1A;
// Keys whose argument is a repeat count from 1 to 1023, which can be edited in the detail view
// only.
constexpr int32_t kRepeatKeys[] = {0xFFB2, 0xFFB3, 0xFFF2, 0xFFF3};
constexpr int kHighestRepeatCount = 1023;
// The font list's last entries are not key fonts.
constexpr int kEntriesNotLookedAt = 4;
// The key fonts in the combo box's order: by the project's text kind 0 and by any other.
constexpr int kKindsOfTextKind0[] = {2, 1, 6, 7, 8};
constexpr int kKindsOfOtherTextKinds[] = {1, 2, 6, 7, 8};
// The font request's number that asks for the panel font of a font kind.
constexpr int32_t kKindFontRequest = 2;

constexpr ButtonLampControls kLampControls = {IDC_KEYBTN_NAME,         IDC_KEYBTN_LAMP_CAPTION, IDC_KEYBTN_LAMP_OWN,
                                              IDC_KEYBTN_LAMP_ADDRESS_MODE, IDC_KEYBTN_LAMP_NONE, IDC_KEYBTN_LAMP_ADDRESS,
                                              IDC_KEYBTN_LAMP_BROWSE,  IDC_KEYBTN_COPY_FIRST,   IDC_KEYBTN_COPY_SECOND};

CString ProjectProtocolName()
{
    ProjectSettings settings;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    return settings.m_ProtocolName;
}

// Makes a separate font from the description of another, so that the destructor can delete it
// without touching the font the control uses. Returns nullptr for a null font or one GDI cannot
// describe.
HFONT CopyOfFont(HFONT font)
{
    LOGFONTA description = {};
    if (font == nullptr || ::GetObjectA(font, sizeof description, &description) == 0)
        return nullptr;
    return ::CreateFontIndirectA(&description);
}
} // namespace

// m_codeBeforeChoice starts from m_keyCode, so the class has to declare m_keyCode first: members
// are initialised in the order of declaration, not of this list. m_files is built from a temporary
// copy of the record, or from a default one, and must not keep a reference to it.
CKeyButtonGeneralPPage::CKeyButtonGeneralPPage(KeyButtonRecord* record)
    : CPartGeneralPage(IDD_SEVA_KEY_BUTTON_PAGE, record, kDetailOnlyPlaces, kCommentPlace),
      m_lamp(kLampControls, ButtonLampGroup::NameRule::NameOnly), m_files(record != nullptr ? *record : KeyButtonRecord()),
      m_keyCode(record != nullptr ? record->m_KeyCode : kNoKey), m_codeBeforeChoice(m_keyCode)
{
    CIPAddressCtrl::RegisterControlClass();
    m_popupKeyText = MessageText(TXT_MSG_KEY_POPUP_LABEL);
    if (record == nullptr)
        return;
    m_files.AskStationRange();
    record->m_LastKeyTexts[1] = ProjectProtocolName();
    m_files.TakeProject(*record);
}

CKeyButtonGeneralPPage::~CKeyButtonGeneralPPage()
{
    for (HFONT font : {m_standardFont, m_kindFont})
        if (font != nullptr)
            ::DeleteObject(font);
}

// Refers to the record itself, so writes through it count at once. Record() must not be null;
// OnInitDialog, OnApply and CommitToRecord test that before their first use.
KeyButtonRecord& CKeyButtonGeneralPPage::Key() const
{
    return *static_cast<KeyButtonRecord*>(Record());
}

BOOL CKeyButtonGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    KeyButtonRecord& key = Key();
    m_lamp.Attach(*this);
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_KEY_BUTTON);
    ::SendDlgItemMessageA(m_hWnd, IDC_KEYBTN_NAME, EM_LIMITTEXT, kNameLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_KEYBTN_NAME, key.m_KindName);
    m_lamp.ApplyLabelRule(*this, key);
    GeneralPageSteps::ApplyImeSetting({&m_lamp.LampEdit()});
    GeneralPageSteps::ShowAddress(*this, IDC_KEYBTN_LAMP_ADDRESS, key.m_ReferenceHandle);
    m_lamp.ApplyLampMode(*this, key, key.m_CommonAddressMode);
    // The edit's font has to be copied before FillFontKinds runs, since that puts the kind font
    // into the same edit and WM_GETFONT would then return the wrong one.
    m_standardFont = CopyOfFont(reinterpret_cast<HFONT>(::SendDlgItemMessageA(m_hWnd, IDC_KEYBTN_KEY_TEXT, WM_GETFONT, 0, 0)));
    ShowInitialView(key.m_CommentFlag);
    ShowDetailControls(IsDetail());
    // Has to run before m_keyCode is tested below: it ends in OnFontKindChange, which can clear a
    // key code that the selected font kind does not know.
    FillFontKinds();
    if (m_keyCode == kNoKey)
        GeneralPageSteps::Show(*this, {IDC_KEYBTN_KEY_MARK}, false);
    else
    {
        KeyCodeConverterRegistry& keys = KeyCodeConverterRegistry::Library();
        keys.SetKind(key.m_TextKind);
        // The stored text is replaced by one formatted for the present code and kind.
        // ShowParameter has to come later, because IsPopupKey compares this text.
        key.m_KeyText = keys.FormatKeyCode(static_cast<uint32_t>(key.m_KeyCode));
        ShowKeyText(key.m_KeyText, keys.IsWordKey(static_cast<uint32_t>(key.m_KeyCode)));
        GeneralPageSteps::Show(*this, {IDC_KEYBTN_KEY_MARK}, true);
    }
    m_parameter = key.KeyArgument() == 0 ? 1 : key.KeyArgument();
    ShowParameter(false);
    m_files.Attach(*this);
    m_files.SetUp(*this, m_keyCode, m_codeBeforeChoice);
    ShowOption();
    // ShowOption marks option 0 when the option key is set, so the stored choice has to be applied
    // after it. With argument 1 the mark moves to option 1 here.
    GeneralPageSteps::Check(*this, IDC_KEYBTN_OPTION_0, key.KeyArgument() == 0);
    GeneralPageSteps::Check(*this, IDC_KEYBTN_OPTION_1, key.KeyArgument() == 1);
    ::SendDlgItemMessageA(m_hWnd, IDC_KEYBTN_FILE_NAME, EM_LIMITTEXT, kPathLength, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_KEYBTN_FOLDER, EM_LIMITTEXT, kPathLength, 0);
    return TRUE;
}

// The key fonts of the font manager's list, in the order of the project's text kind; the record's
// kind selected by the name of its first font.
void CKeyButtonGeneralPPage::FillFontKinds()
{
    CFontEntryList fonts;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_LIST, 0, reinterpret_cast<LPARAM>(&fonts));
    m_fontList.clear();
    for (int i = 0; i < fonts.GetSize(); ++i)
        m_fontList.push_back({fonts.GetAt(i)->m_FontNumber, fonts.GetAt(i)->m_FirstText});
    // A list of 9 fonts gives 5 entries to look at. A list of 4 or fewer gives 0, and the combo
    // box then gets five items with empty names.
    const int lookedAt = static_cast<int>(m_fontList.size()) > kEntriesNotLookedAt
                             ? static_cast<int>(m_fontList.size()) - kEntriesNotLookedAt
                             : 0;
    int32_t textKind = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEXT_KIND, 0, reinterpret_cast<LPARAM>(&textKind));
    const int* order = textKind == 0 ? kKindsOfTextKind0 : kKindsOfOtherTextKinds;
    HWND combo = ::GetDlgItem(m_hWnd, IDC_KEYBTN_FONT_KIND);
    ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    // Each of the five kinds gets an item even if no font has it, so the count stays at five. If
    // several fonts share a kind, the last one looked at gives the name.
    for (int k = 0; k < 5; ++k)
    {
        CString name;
        for (int i = 0; i < lookedAt; ++i)
            if (m_fontList[i].kind == order[k])
                name = m_fontList[i].name;
        ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<const char*>(name)));
    }
    int selected = 0;
    // Takes the first font of the record's kind and selects the item that begins with its name,
    // ignoring case. If there is no such font or item, item 0 is selected.
    for (const KindName& font : m_fontList)
        if (font.kind == Key().m_TextKind)
        {
            const LRESULT found = ::SendMessageA(combo, CB_FINDSTRING, static_cast<WPARAM>(-1),
                                                 reinterpret_cast<LPARAM>(static_cast<const char*>(font.name)));
            selected = found == CB_ERR ? 0 : static_cast<int>(found);
            break;
        }
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    OnFontKindChange();
}

// Goes by the item's text, because a position alone does not tell the kind: position 0 is kind 2
// if the project's text kind is 0, and kind 1 otherwise. Returns 0 when no item is selected.
int CKeyButtonGeneralPPage::SelectedKind() const
{
    HWND combo = ::GetDlgItem(m_hWnd, IDC_KEYBTN_FONT_KIND);
    const LRESULT item = ::SendMessageA(combo, CB_GETCURSEL, 0, 0);
    if (item == CB_ERR)
        return 0;
    char text[256] = {};
    ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text));
    for (const KindName& font : m_fontList)
        if (font.name == text)
            return font.kind;
    // An item that names no font (the font manager gave no list) keeps the record's kind, so that
    // opening the page does not lose the key.
    return Key().m_TextKind;
}

void CKeyButtonGeneralPPage::OnFontKindChange()
{
    const int position = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_KEYBTN_FONT_KIND, CB_GETCURSEL, 0, 0));
    const int kind = SelectedKind();
    // The key is judged only when the selection has moved, so picking the same item again cannot
    // clear it. IsKnownKeyCode is not told a kind, which is why SetKind has to come first.
    if (position != m_comboPosition)
    {
        KeyCodeConverterRegistry& keys = KeyCodeConverterRegistry::Library();
        keys.SetKind(kind);
        if (!keys.IsKnownKeyCode(static_cast<uint32_t>(m_keyCode)))
            ClearKey();
    }
    m_comboPosition = position;
    PanelFontInfo request;
    request.m_FontNumber = kKindFontRequest;
    request.m_CharsetNumber = static_cast<uint8_t>(kind);
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CHARSET_FONT, 0, reinterpret_cast<LPARAM>(&request));
    // Set after the request, so that the font manager's answer cannot overwrite the width.
    request.m_LogFont.lfWidth = 6;
    if (m_kindFont != nullptr)
        ::DeleteObject(m_kindFont);
    m_kindFont = ::CreateFontIndirectA(&request.m_LogFont);
    const CString shown = GeneralPageSteps::TextOf(*this, IDC_KEYBTN_KEY_TEXT);
    ::SendDlgItemMessageA(m_hWnd, IDC_KEYBTN_KEY_TEXT, WM_SETFONT, reinterpret_cast<WPARAM>(m_kindFont), TRUE);
    ::SetDlgItemTextA(m_hWnd, IDC_KEYBTN_KEY_TEXT, shown);
}

// Leaves the button without a key. Code and text are both empty afterwards, so OnApply refuses the
// page until another key is chosen. The two state labels are not touched.
void CKeyButtonGeneralPPage::ClearKey()
{
    Key().m_KeyText.Empty();
    m_keyCode = kNoKey;
    Key().m_KeyCode = kNoKey;
    ::SetDlgItemTextA(m_hWnd, IDC_KEYBTN_KEY_TEXT, "");
    GeneralPageSteps::Show(*this, {IDC_KEYBTN_KEY_MARK}, false);
}

void CKeyButtonGeneralPPage::ShowKeyText(const CString& text, bool wordKey)
{
    // A word key is shown in the font the edit had at the start, other keys in the font of their
    // kind. If that font is null, the edit keeps the one it has.
    HFONT font = wordKey ? m_standardFont : m_kindFont;
    if (font != nullptr)
        ::SendDlgItemMessageA(m_hWnd, IDC_KEYBTN_KEY_TEXT, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    ::SetDlgItemTextA(m_hWnd, IDC_KEYBTN_KEY_TEXT, "\"" + text + "\"");
}

// The key choice on a copy of the key; the labels follow a new key unless the user keeps them.
void CKeyButtonGeneralPPage::ChooseKey()
{
    KeyButtonRecord& key = Key();
    m_codeBeforeChoice = m_keyCode;
    KeyButtonRecord request;
    request.m_KeyCode = m_keyCode;
    request.m_KeyText = key.m_KeyText;
    request.m_TextKind = static_cast<uint8_t>(SelectedKind());
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_KEY_BUTTON_PROPERTIES, reinterpret_cast<LPARAM>(&request));
    if (request.m_KeyCode == kNoKey)
        return;
    bool take = !request.m_KeyText.IsEmpty();
    // The question is skipped when both labels already equal the present key text, since no
    // differing label would be lost. Cancel keeps the old key as well as the labels, because the
    // whole block below depends on take.
    if (take && !(key.m_KeyText == key.m_OnStateText && key.m_KeyText == key.m_OffStateText))
        take = AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_KEY_REPLACES_LABELS), nullptr, MB_OKCANCEL | MB_ICONSTOP, 0) == IDOK;
    if (take)
    {
        KeyCodeConverterRegistry::Library().SetKind(request.m_TextKind);
        ShowKeyText(request.m_KeyText, KeyCodeConverterRegistry::Library().IsWordKey(static_cast<uint32_t>(request.m_KeyCode)));
        m_keyCode = request.m_KeyCode;
        key.m_KeyCode = request.m_KeyCode;
        key.m_KeyText = request.m_KeyText;
        key.m_OnStateText = request.m_KeyText;
        key.m_OffStateText = request.m_KeyText;
        GeneralPageSteps::Show(*this, {IDC_KEYBTN_KEY_MARK}, true);
        // Has to follow the writes to the record, because IsRepeatKey and IsPopupKey read the code
        // and the text from there. The parameter starts again at 1, as the former number belonged
        // to the former key.
        ShowParameter(true);
    }
    m_files.SetUp(*this, m_keyCode, m_codeBeforeChoice);
    ShowOption();
}

bool CKeyButtonGeneralPPage::IsRepeatKey() const
{
    for (int32_t repeat : kRepeatKeys)
        if (Key().m_KeyCode == repeat)
            return true;
    return false;
}

bool CKeyButtonGeneralPPage::IsPopupKey() const
{
    // The popup key is recognised by its text and not by a code. The first test matters if the
    // label is empty: without it, a button without key text would count as a popup key.
    return !m_popupKeyText.IsEmpty() && Key().m_KeyText == m_popupKeyText;
}

void CKeyButtonGeneralPPage::ShowParameter(bool reset)
{
    // A repeat count is offered in the detail view only, the popup key's screen number in both
    // views. For other keys the controls are hidden, but the limits are still set.
    const bool repeat = IsDetail() && IsRepeatKey();
    const bool shown = repeat || IsPopupKey();
    GeneralPageSteps::Show(*this, {IDC_KEYBTN_PARAMETER_CAPTION, IDC_KEYBTN_PARAMETER, IDC_KEYBTN_PARAMETER_SPIN}, shown);
    if (shown)
    {
        ::SetDlgItemTextA(m_hWnd, IDC_KEYBTN_PARAMETER_CAPTION, UiText(repeat ? TXT_UI_KEY_REPEAT_COUNT : TXT_UI_KEY_POPUP_SCREEN));
        if (reset)
            m_parameter = 1;
        GeneralPageSteps::SetNumber(*this, IDC_KEYBTN_PARAMETER, m_parameter);
    }
    SetParameterLimits();
}

void CKeyButtonGeneralPPage::SetParameterLimits()
{
    m_lowerLimit = 1;
    if (IsDetail() && IsRepeatKey())
        m_upperLimit = kHighestRepeatCount;
    else
    {
        int32_t highest = kHighestRepeatCount;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, 1, reinterpret_cast<LPARAM>(&highest));
        m_upperLimit = highest;
    }
    GeneralPageSteps::SetSpinRange(*this, IDC_KEYBTN_PARAMETER_SPIN, m_lowerLimit, m_upperLimit);
    int digits = 1;
    // Counts the digits of the upper limit: 1023 goes to 102, 10 and 1, which makes 4. The edit
    // then takes no fifth digit, but 9999 still fits and is left to CheckParameter.
    for (int value = m_upperLimit; value >= 10; value /= 10)
        ++digits;
    ::SendDlgItemMessageA(m_hWnd, IDC_KEYBTN_PARAMETER, EM_LIMITTEXT, static_cast<WPARAM>(digits), 0);
}

// The spin moves the typed number towards its arrow, within the limits, and suppresses its own step.
bool CKeyButtonGeneralPPage::StepParameter(const NMUPDOWN& step, LRESULT& result)
{
    // With limits 1 to 1023, a typed 5000 becomes 1023 and a typed 0 becomes 1, whichever arrow is
    // pressed.
    int value = GeneralPageSteps::NumberOf(*this, IDC_KEYBTN_PARAMETER);
    const int direction = step.iDelta > 0 ? 1 : -1;
    if (!(direction > 0 && value >= m_upperLimit) && !(direction < 0 && value <= m_lowerLimit))
        value += direction;
    value = value < m_lowerLimit ? m_lowerLimit : value > m_upperLimit ? m_upperLimit : value;
    GeneralPageSteps::SetNumber(*this, IDC_KEYBTN_PARAMETER, value);
    result = 1;
    return true;
}

bool CKeyButtonGeneralPPage::CheckParameter()
{
    // shown by the page's own rule, whether or not the sheet is on the screen
    if ((::GetWindowLongA(::GetDlgItem(m_hWnd, IDC_KEYBTN_PARAMETER), GWL_STYLE) & WS_VISIBLE) == 0)
        return true;
    const CString typed = GeneralPageSteps::TextOf(*this, IDC_KEYBTN_PARAMETER);
    // strtol stops at the first character that does not belong to a number, so 12x counts as 12.
    // Letters alone give 0, which is below the lower limit of 1.
    const long value = std::strtol(typed, nullptr, 10);
    if (!typed.IsEmpty() && value >= m_lowerLimit && value <= m_upperLimit)
        return true;
    CString range;
    range.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), m_lowerLimit, m_upperLimit);
    const CString text = IsRepeatKey() ? range : MessageText(TXT_MSG_ENTERED_VALUE_INVALID) + "\n" + range;
    AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK, 0);
    GeneralPageSteps::FocusAndSelect(*this, IDC_KEYBTN_PARAMETER);
    return false;
}

void CKeyButtonGeneralPPage::ShowOption()
{
    const bool option = m_keyCode == kOptionKey;
    GeneralPageSteps::Show(*this, {IDC_KEYBTN_OPTION_FRAME, IDC_KEYBTN_OPTION_0, IDC_KEYBTN_OPTION_1}, option);
    if (option)
    {
        GeneralPageSteps::Check(*this, IDC_KEYBTN_OPTION_0, true);
        GeneralPageSteps::Check(*this, IDC_KEYBTN_OPTION_1, false);
    }
}

void CKeyButtonGeneralPPage::ShowDetailControls(bool detail)
{
    m_lamp.EnableLamp(*this, detail);
    m_lamp.ShowLamp(*this, detail);
    m_lamp.ApplyLampMode(*this, Key(), Key().m_CommonAddressMode);
}

bool CKeyButtonGeneralPPage::OnControl(int id, int code)
{
    KeyButtonRecord& key = Key();
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
    {
        // The view is switched first, because the two calls after it arrange the controls by what
        // IsDetail returns.
        ToggleView();
        ShowDetailControls(IsDetail());
        ShowParameter(false);
    }
    else if (id == IDC_KEYBTN_CHOOSE_KEY && code == BN_CLICKED)
        ChooseKey();
    else if (id == IDC_KEYBTN_FONT_KIND && code == CBN_SELCHANGE)
        OnFontKindChange();
    else if ((id == IDC_KEYBTN_OPTION_0 || id == IDC_KEYBTN_OPTION_1) && code == BN_CLICKED)
    {
        GeneralPageSteps::Check(*this, IDC_KEYBTN_OPTION_0, id == IDC_KEYBTN_OPTION_0);
        GeneralPageSteps::Check(*this, IDC_KEYBTN_OPTION_1, id == IDC_KEYBTN_OPTION_1);
    }
    else if (m_files.OnControl(*this, id, code))
        return true;
    else
    {
        // Reached only when m_files has declined the notice. The lamp's answer is passed on, so
        // the caller learns whether anything handled it.
        int32_t protocolKind = TagProtocolKind();
        return m_lamp.HandleCommand(*this, m_sheet, key, id, code, protocolKind);
    }
    return true;
}

BOOL CKeyButtonGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* notice = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() != nullptr && notice != nullptr && notice->code == UDN_DELTAPOS)
    {
        const NMUPDOWN& step = *reinterpret_cast<const NMUPDOWN*>(lParam);
        LRESULT result = 0;
        const bool handled = notice->idFrom == IDC_KEYBTN_PARAMETER_SPIN ? StepParameter(step, result)
                                                                        : m_files.OnSpin(*this, step, result);
        if (handled)
        {
            if (pResult != nullptr)
                *pResult = result;
            return TRUE;
        }
    }
    return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
}

BOOL CKeyButtonGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    m_lamp.ApplyLabelRule(*this, Key());
    m_lamp.EnableRadios(*this, IsDetail());
    return CPartGeneralPage::OnSetActive();
}

BOOL CKeyButtonGeneralPPage::OnKillActive()
{
    // Keeps the present view in the record; OnInitDialog passes this flag to ShowInitialView.
    // Leaving the page is not refused here, since the checks are in OnApply.
    Key().m_CommentFlag = IsDetail() ? 1 : 0;
    RefreshExtraButton();
    return TRUE;
}

void CKeyButtonGeneralPPage::ResetDetailSettings()
{
    KeyButtonRecord& key = Key();
    m_lamp.ApplyLampMode(*this, key, 0);
    GeneralPageSteps::ResetDetailTrigger(key.m_Trigger);
    key.m_CheckOption = 0;
    // The popup key keeps its argument, because its screen number can be edited in the simple view
    // too.
    if (key.m_KeyText.CompareNoCase(m_popupKeyText) != 0)
        key.KeyArgument() = 1;
    int32_t protocolKind = TagProtocolKind();
    m_lamp.HandleCommand(*this, m_sheet, key, IDC_KEYBTN_LAMP_OWN, BN_CLICKED, protocolKind);
    key.FirstSecurityNumber() = 0;
    key.SecondSecurityNumber() = 0;
}

BOOL CKeyButtonGeneralPPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    // Comes before the other checks because its callback can change the lamp mode and the argument
    // in the record. The lamp address is then judged in the state that will be stored.
    if (!ConfirmSimpleView([this] { ResetDetailSettings(); }))
        return FALSE;
    if (GeneralPageSteps::IsChecked(*this, IDC_KEYBTN_LAMP_ADDRESS_MODE) && !CheckAddress(m_lamp.LampField()))
        return FALSE;
    if (!CheckParameter())
        return FALSE;
    if (m_keyCode == kNoKey && Key().m_KeyText.IsEmpty())
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_NO_KEY_CHOSEN), nullptr, MB_OK | MB_ICONSTOP, 0);
        return FALSE;
    }
    return m_files.Check(*this, m_keyCode) ? TRUE : FALSE;
}

void CKeyButtonGeneralPPage::CommitToRecord()
{
    if (Record() == nullptr)
        return;
    KeyButtonRecord& key = Key();
    m_parameter = GeneralPageSteps::NumberOf(*this, IDC_KEYBTN_PARAMETER);
    key.m_KindName = GeneralPageSteps::TextOf(*this, IDC_KEYBTN_NAME);
    // The number in the edit counts for the popup key in both views and for a repeat key in the
    // detail view. A repeat key in the simple view gets 1, and other keys get 0.
    if (key.m_KeyText.CompareNoCase(m_popupKeyText) == 0 && !m_popupKeyText.IsEmpty())
        key.KeyArgument() = m_parameter;
    else if (IsRepeatKey())
        key.KeyArgument() = IsDetail() ? m_parameter : 1;
    else
        key.KeyArgument() = 0;
    key.m_KeyCode = m_keyCode;
    const int mode = m_lamp.CheckedMode(*this);
    key.m_CommonAddressMode = mode < 0 ? 0 : mode;
    // Only mode 2 uses a lamp address. Any other mode stores handle 0, so an address left in the
    // edit is not kept.
    key.m_ReferenceHandle = mode == 2 ? StoreAddress(m_lamp.LampField()) : 0;
    key.m_TextKind = static_cast<uint8_t>(SelectedKind());
    key.m_CommentFlag = IsDetail() ? 1 : 0;
    m_files.Write(key, m_keyCode);
    // Has to stay behind the branches above, which give the option key argument 0. With option 1
    // marked, the argument goes from 0 to 1 here.
    if (m_keyCode == kOptionKey)
        key.KeyArgument() = GeneralPageSteps::IsChecked(*this, IDC_KEYBTN_OPTION_1) ? 1 : 0;
}

void CKeyButtonGeneralPPage::OnOK()
{
    CommitToRecord();
    CPartGeneralPage::OnOK();
}

CPropertyPage* __cdecl CreateKeyButtonGeneralPage(void* record)
{
    // Null is accepted: the constructor then starts without a key and OnInitDialog stops early.
    // Otherwise the pointer must lead to a KeyButtonRecord that outlives the page, as the cast is
    // unchecked and the page edits that record in place.
    return new CKeyButtonGeneralPPage(static_cast<KeyButtonRecord*>(record));
}
