/*
 * Drives the key controls of a dialog window over one key record, from showing the stored values
 * to writing the edited ones back. Attach comes first, because the other steps use its window and
 * view callback; Open then fills the controls, OnControl and OnSpin follow the user, and Write
 * stores the outcome. The current key is held twice, in m_keyCode and in the record, and the tests
 * for stepping and counted keys read the record. The key code converters are shared, so their kind
 * is set before each lookup.
 */
#include "ObjectPages/Key/KeyChoiceSteps.h"

#include <cstdlib>

#include "CWnd.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontInfo.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaKeyPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "ObjectPages/Key/KeyCodeConverterRegistry.h"
#include "MessageBox.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr int kPathLength = 247;
constexpr int32_t kSteppingKeys[] = {0xFFB2, 0xFFB3, 0xFFF2, 0xFFF3};
// Also the starting value of the screen number limit in SetParameterRange, so it stays the upper
// limit when the project database writes no other.
constexpr int kHighestRepeatCount = 1023;
// The font list's last entries are not keypad fonts.
constexpr int kEntriesNotLookedAt = 4;
// The keypad fonts in the combo box's order: by the project's font order 0 and by any other.
constexpr int kCodesOfOrder0[] = {2, 1, 6, 7, 8};
constexpr int kCodesOfOtherOrders[] = {1, 2, 6, 7, 8};
// The font request's number that asks for the panel font of a keypad font code.
constexpr int32_t kPanelFontRequest = 2;

CString ProjectProtocolName()
{
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    return settings.m_ProtocolName;
}

// Makes a font that the caller owns and must delete, so the copy outlives whatever becomes of the
// source. A null font or one that cannot be described gives null, which ShowKeyText takes as
// leaving the control's font alone.
HFONT CopyOfFont(HFONT font)
{
    LOGFONTA description = {};
    if (font == nullptr || ::GetObjectA(font, sizeof description, &description) == 0)
        return nullptr;
    return ::CreateFontIndirectA(&description);
}
} // namespace

// A null record is allowed: the file settings then start from a default record, the key is kNoKey
// and the requests for station range and project are skipped. Open and the other steps that call
// Key() do need a record. m_codeBeforeChoice is initialised from m_keyCode, so it must stay
// declared after it.
KeyChoiceSteps::KeyChoiceSteps(KeyButtonRecord* record, const KeyChoiceRules& rules)
    : m_record(record), m_rules(rules), m_files(record != nullptr ? *record : KeyButtonRecord(), rules.protocolIgnoresCase),
      m_keyCode(record != nullptr ? record->m_KeyCode : kNoKey), m_codeBeforeChoice(m_keyCode)
{
    m_countedKeyText = MessageText(TXT_MSG_KEY_POPUP_LABEL);
    if (record == nullptr)
        return;
    m_files.AskStationRange();
    // The protocol name is stored before TakeProject receives the record, so that the record it
    // sees already carries the current project's name.
    record->m_LastKeyTexts[1] = ProjectProtocolName();
    m_files.TakeProject(*record);
}

// Both fonts were created here with CreateFontIndirectA, so they are released here; copying is
// disabled in the class, which keeps them from being deleted twice.
KeyChoiceSteps::~KeyChoiceSteps()
{
    for (HFONT font : {m_dialogFont, m_panelFont})
        if (font != nullptr)
            ::DeleteObject(font);
}

void KeyChoiceSteps::Attach(CWnd& window, std::function<bool()> extendedShown)
{
    m_window = &window;
    m_extendedShown = std::move(extendedShown);
}

HWND KeyChoiceSteps::Window() const
{
    return m_window != nullptr ? m_window->GetSafeHwnd() : nullptr;
}

void KeyChoiceSteps::Open()
{
    KeyButtonRecord& key = Key();
    // Copied before FillFontCodes, because that ends in OnFontChange, which puts the panel font on
    // this same control; a later WM_GETFONT would return the panel font instead of the dialog's.
    m_dialogFont = CopyOfFont(
        reinterpret_cast<HFONT>(::SendDlgItemMessageA(Window(), IDC_KEYBTN_KEY_TEXT, WM_GETFONT, 0, 0)));
    // This can clear the key: if the selected font's layout lacks the record's code, m_keyCode is
    // kNoKey afterwards and the branch below hides the key mark.
    FillFontCodes();
    if (m_keyCode == kNoKey)
        GeneralPageSteps::Show(*m_window, {IDC_KEYBTN_KEY_MARK}, false);
    else
    {
        KeyCodeConverterRegistry& keys = KeyCodeConverterRegistry::Library();
        keys.SetKind(key.m_TextKind);
        key.m_KeyText = keys.FormatKeyCode(static_cast<uint32_t>(key.m_KeyCode));
        ShowKeyText(key.m_KeyText, keys.IsWordKey(static_cast<uint32_t>(key.m_KeyCode)));
        GeneralPageSteps::Show(*m_window, {IDC_KEYBTN_KEY_MARK}, true);
    }
    // A stored 0 means that no parameter was set and is shown as the lower limit 1; a stored 5 is
    // shown as 5.
    m_parameter = key.KeyArgument() == 0 ? 1 : key.KeyArgument();
    ShowParameter(false);
    m_files.Attach(*m_window);
    m_files.SetUp(*m_window, SettingsKey(), m_codeBeforeChoice);
    ShowChoice();
    // These two lines must follow ShowChoice, which checks option 0 whenever the choice is shown.
    // With a stored argument of 1 they move the check to option 1; with 5 they leave both options
    // unchecked.
    GeneralPageSteps::Check(*m_window, IDC_KEYBTN_OPTION_0, key.KeyArgument() == 0);
    GeneralPageSteps::Check(*m_window, IDC_KEYBTN_OPTION_1, key.KeyArgument() == 1);
    ::SendDlgItemMessageA(Window(), IDC_KEYBTN_FILE_NAME, EM_LIMITTEXT, kPathLength, 0);
    ::SendDlgItemMessageA(Window(), IDC_KEYBTN_FOLDER, EM_LIMITTEXT, kPathLength, 0);
}

// The keypad fonts of the font manager's list, in the project's font order; the record's font code
// selected by the name of its first font.
void KeyChoiceSteps::FillFontCodes()
{
    CFontEntryList fonts;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_LIST, 0, reinterpret_cast<LPARAM>(&fonts));
    m_fontList.clear();
    for (int i = 0; i < fonts.GetSize(); ++i)
        m_fontList.push_back({fonts.GetAt(i)->m_FontNumber, fonts.GetAt(i)->m_FirstText});
    // With 12 fonts in the list the first 8 are searched for names; with 4 or fewer none are, and
    // the combo gets five empty items.
    const int lookedAt = static_cast<int>(m_fontList.size()) > kEntriesNotLookedAt
                             ? static_cast<int>(m_fontList.size()) - kEntriesNotLookedAt
                             : 0;
    // Order 0 stands if the project database does not answer.
    int32_t order = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEXT_KIND, 0, reinterpret_cast<LPARAM>(&order));
    const int* codes = order == 0 ? kCodesOfOrder0 : kCodesOfOtherOrders;
    HWND combo = ::GetDlgItem(Window(), IDC_KEYBTN_FONT_KIND);
    ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    // Each of the five codes adds an item even when no font has it, so the combo has a fixed
    // number of positions. If several fonts share a code, the name of the last one is used.
    for (int k = 0; k < 5; ++k)
    {
        CString name;
        for (int i = 0; i < lookedAt; ++i)
            if (m_fontList[i].code == codes[k])
                name = m_fontList[i].name;
        ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<const char*>(name)));
    }
    // The first font with the record's code decides the selection, and here the whole list is
    // searched, its last entries included. If no font has the code or the combo lacks its name,
    // the first item is selected.
    int selected = 0;
    for (const FontName& font : m_fontList)
        if (font.code == Key().m_TextKind)
        {
            const LRESULT found =
                ::SendMessageA(combo, CB_FINDSTRING, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(static_cast<const char*>(font.name)));
            selected = found == CB_ERR ? 0 : static_cast<int>(found);
            break;
        }
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the change is handled by a direct call.
    OnFontChange();
}

// Maps the selected item back to a code by its text, not its position, since the order of the
// items depends on the project. With nothing selected it returns 0.
int KeyChoiceSteps::SelectedFontCode() const
{
    HWND combo = ::GetDlgItem(Window(), IDC_KEYBTN_FONT_KIND);
    const LRESULT item = ::SendMessageA(combo, CB_GETCURSEL, 0, 0);
    if (item == CB_ERR)
        return 0;
    char text[256] = {};
    ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text));
    for (const FontName& font : m_fontList)
        if (font.name == text)
            return font.code;
    // An item that names no font (the font manager gave no list) keeps the record's code, so that
    // opening does not lose the key.
    return Key().m_TextKind;
}

void KeyChoiceSteps::OnFontChange()
{
    const int position =
        static_cast<int>(::SendDlgItemMessageA(Window(), IDC_KEYBTN_FONT_KIND, CB_GETCURSEL, 0, 0));
    const int code = SelectedFontCode();
    // m_comboPosition starts at -1, so the call made while opening tests the record's key against
    // the font. Picking the same item again skips the test and keeps the key.
    if (position != m_comboPosition)
    {
        KeyCodeConverterRegistry& keys = KeyCodeConverterRegistry::Library();
        keys.SetKind(code);
        if (!keys.IsKnownKeyCode(static_cast<uint32_t>(m_keyCode)))
            ClearKey();
    }
    m_comboPosition = position;
    PanelFontInfo request;
    request.m_FontNumber = kPanelFontRequest;
    request.m_CharsetNumber = static_cast<uint8_t>(code);
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CHARSET_FONT, 0, reinterpret_cast<LPARAM>(&request));
    // Set after the font manager has filled in the description, so that this width replaces the
    // one from the reply.
    request.m_LogFont.lfWidth = 6;
    if (m_panelFont != nullptr)
        ::DeleteObject(m_panelFont);
    m_panelFont = ::CreateFontIndirectA(&request.m_LogFont);
    const CString shown = GeneralPageSteps::TextOf(*m_window, IDC_KEYBTN_KEY_TEXT);
    ::SendDlgItemMessageA(Window(), IDC_KEYBTN_KEY_TEXT, WM_SETFONT, reinterpret_cast<WPARAM>(m_panelFont),
                          TRUE);
    ::SetDlgItemTextA(Window(), IDC_KEYBTN_KEY_TEXT, shown);
}

// m_keyCode becomes kNoKey while the record takes the owner's cleared code, so the two can differ
// until Write copies m_keyCode into the record. The on and off state labels keep their text.
void KeyChoiceSteps::ClearKey()
{
    Key().m_KeyText.Empty();
    m_keyCode = kNoKey;
    Key().m_KeyCode = m_rules.clearedKeyCode;
    ::SetDlgItemTextA(Window(), IDC_KEYBTN_KEY_TEXT, "");
    GeneralPageSteps::Show(*m_window, {IDC_KEYBTN_KEY_MARK}, false);
}

// A key that IsWordKey accepts is shown in the dialog's font, others in the panel font. The
// quotation marks exist only in the control: a key text of A is shown as "A", while the record
// keeps A.
void KeyChoiceSteps::ShowKeyText(const CString& text, bool symbolKey)
{
    HFONT font = symbolKey ? m_dialogFont : m_panelFont;
    if (font != nullptr)
        ::SendDlgItemMessageA(Window(), IDC_KEYBTN_KEY_TEXT, WM_SETFONT, reinterpret_cast<WPARAM>(font),
                              TRUE);
    ::SetDlgItemTextA(Window(), IDC_KEYBTN_KEY_TEXT, "\"" + text + "\"");
}

// The key choice on a new record of the key; the labels follow a new key (after the question, where
// the rules ask it and the labels were the user's own).
void KeyChoiceSteps::ChooseKey()
{
    KeyButtonRecord& key = Key();
    m_codeBeforeChoice = m_keyCode;
    // The choice works on a separate record, so the edited key changes only once the result is
    // taken. It starts with the current key, its text and the font code selected in the combo.
    KeyButtonRecord request;
    request.m_KeyCode = m_keyCode;
    request.m_KeyText = key.m_KeyText;
    request.m_TextKind = static_cast<uint8_t>(SelectedFontCode());
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_KEY_BUTTON_PROPERTIES,
               reinterpret_cast<LPARAM>(&request));
    if (request.m_KeyCode == kNoKey)
        return;
    // A result without text is never taken. Where the rules ask, the question comes up if either
    // label differs from the old key text: with key text A, the labels A and A are replaced
    // silently, but A and B bring up the question.
    bool take = !request.m_KeyText.IsEmpty();
    if (take && m_rules.askBeforeReplacingLabels &&
        !(key.m_KeyText == key.m_OnStateText && key.m_KeyText == key.m_OffStateText))
        take = AfxShowMessageBox(Window(), MessageText(TXT_MSG_KEY_REPLACES_LABELS), nullptr,
                                 MB_OKCANCEL | MB_ICONSTOP, 0) == IDOK;
    if (take)
    {
        KeyCodeConverterRegistry::Library().SetKind(request.m_TextKind);
        ShowKeyText(request.m_KeyText,
                    KeyCodeConverterRegistry::Library().IsWordKey(static_cast<uint32_t>(request.m_KeyCode)));
        m_keyCode = request.m_KeyCode;
        // The record must hold the new code and text before ShowParameter runs, because
        // IsSteppingKey and IsCountedKey read them from the record.
        key.m_KeyCode = request.m_KeyCode;
        key.m_KeyText = request.m_KeyText;
        key.m_OnStateText = request.m_KeyText;
        key.m_OffStateText = request.m_KeyText;
        GeneralPageSteps::Show(*m_window, {IDC_KEYBTN_KEY_MARK}, true);
        ShowParameter(true);
    }
    // This also runs when the new key was not taken; m_codeBeforeChoice then equals m_keyCode, so
    // the file settings see no change of key.
    m_files.SetUp(*m_window, SettingsKey(), m_codeBeforeChoice);
    ShowChoice();
}

bool KeyChoiceSteps::IsSteppingKey() const
{
    for (int32_t stepping : kSteppingKeys)
        if (Key().m_KeyCode == stepping)
            return true;
    return false;
}

// A counted key is recognised by its text, not its code. The test for an empty message is needed
// because a key without text would otherwise match it.
bool KeyChoiceSteps::IsCountedKey() const
{
    if (m_countedKeyText.IsEmpty())
        return false;
    return m_rules.countedKeyIgnoresCase ? Key().m_KeyText.CompareNoCase(m_countedKeyText) == 0
                                         : Key().m_KeyText == m_countedKeyText;
}

void KeyChoiceSteps::ShowParameter(bool reset)
{
    // A stepping key's count appears only in the extended view, while a counted key's parameter
    // appears in both views. The caption follows the stepping case first.
    const bool stepping = m_extendedShown() && IsSteppingKey();
    const bool shown = stepping || IsCountedKey();
    GeneralPageSteps::Show(
        *m_window, {IDC_KEYBTN_PARAMETER_CAPTION, IDC_KEYBTN_PARAMETER, IDC_KEYBTN_PARAMETER_SPIN}, shown);
    if (shown)
    {
        ::SetDlgItemTextA(Window(), IDC_KEYBTN_PARAMETER_CAPTION,
                          UiText(stepping ? TXT_UI_KEY_REPEAT_COUNT : TXT_UI_KEY_POPUP_SCREEN));
        // Only a newly taken key resets the parameter; opening and a change of view show the
        // stored m_parameter.
        if (reset)
            m_parameter = 1;
        GeneralPageSteps::SetNumber(*m_window, IDC_KEYBTN_PARAMETER, m_parameter);
    }
    SetParameterRange();
}

void KeyChoiceSteps::OnViewChanged()
{
    ShowParameter(false);
}

void KeyChoiceSteps::SetParameterRange()
{
    m_lowerLimit = 1;
    if (m_extendedShown() && IsSteppingKey())
        m_upperLimit = kHighestRepeatCount;
    else
    {
        int32_t highest = kHighestRepeatCount;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, 1, reinterpret_cast<LPARAM>(&highest));
        m_upperLimit = highest;
    }
    GeneralPageSteps::SetSpinRange(*m_window, IDC_KEYBTN_PARAMETER_SPIN, m_lowerLimit, m_upperLimit);
    // Limits the typed length to the digits of the upper limit: 1023 is divided down to 102, 10
    // and 1, which gives 4 digits.
    int digits = 1;
    for (int value = m_upperLimit; value >= 10; value /= 10)
        ++digits;
    ::SendDlgItemMessageA(Window(), IDC_KEYBTN_PARAMETER, EM_LIMITTEXT, static_cast<WPARAM>(digits), 0);
}

// The spin moves the typed number towards its arrow, within the limits, and suppresses its own step.
bool KeyChoiceSteps::StepParameter(LRESULT& result, int delta)
{
    int value = GeneralPageSteps::NumberOf(*m_window, IDC_KEYBTN_PARAMETER);
    const int direction = delta > 0 ? 1 : -1;
    if (!(direction > 0 && value >= m_upperLimit) && !(direction < 0 && value <= m_lowerLimit))
        value += direction;
    // Brings a typed number outside the limits back in: with limits 1 and 1023, a typed 5000
    // becomes 1023 whichever arrow is pressed.
    value = value < m_lowerLimit ? m_lowerLimit : value > m_upperLimit ? m_upperLimit : value;
    GeneralPageSteps::SetNumber(*m_window, IDC_KEYBTN_PARAMETER, value);
    result = 1;
    return true;
}

bool KeyChoiceSteps::OnSpin(const NMUPDOWN& step, LRESULT& result)
{
    if (step.hdr.idFrom == IDC_KEYBTN_PARAMETER_SPIN)
        return StepParameter(result, step.iDelta);
    return m_files.OnSpin(*m_window, step, result);
}

bool KeyChoiceSteps::CheckParameter()
{
    // shown by the steps' own rule, whether or not the window is on the screen
    if ((::GetWindowLongA(::GetDlgItem(Window(), IDC_KEYBTN_PARAMETER), GWL_STYLE) & WS_VISIBLE) == 0)
        return true;
    const CString typed = GeneralPageSteps::TextOf(*m_window, IDC_KEYBTN_PARAMETER);
    // Text that does not begin with a number reads as 0, which is below the lower limit 1 and so
    // is refused.
    const long value = std::strtol(typed, nullptr, 10);
    if (!typed.IsEmpty() && value >= m_lowerLimit && value <= m_upperLimit)
        return true;
    CString range;
    range.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), m_lowerLimit, m_upperLimit);
    // A stepping key gets the bare range; in other cases a line saying that the value is invalid
    // comes before it.
    const bool stepping = IsSteppingKey() && (!m_rules.rangeMessageFollowsView || m_extendedShown());
    const CString text = stepping ? range : MessageText(TXT_MSG_ENTERED_VALUE_INVALID) + "\n" + range;
    AfxShowMessageBox(Window(), text, nullptr, MB_OK, 0);
    GeneralPageSteps::FocusAndSelect(*m_window, IDC_KEYBTN_PARAMETER);
    return false;
}

// Either a code or a key text is enough to pass. After ClearKey both are gone, so the check fails
// until a key is chosen again.
bool KeyChoiceSteps::CheckKeyChosen()
{
    if (m_keyCode != kNoKey || !Key().m_KeyText.IsEmpty())
        return true;
    AfxShowMessageBox(Window(), MessageText(TXT_MSG_NO_KEY_CHOSEN), nullptr, MB_OK | MB_ICONSTOP, 0);
    // the button that chooses the key, so that the user sees where to set it
    ::SetFocus(::GetDlgItem(Window(), IDC_KEYBTN_CHOOSE_KEY));
    return false;
}

bool KeyChoiceSteps::CheckFiles()
{
    return m_files.Check(*m_window, SettingsKey());
}

// Returning kNoKey turns off the two-way choice and hands the file settings no key in SetUp, Check
// and Write alike, so the series is tested in this one place.
int32_t KeyChoiceSteps::SettingsKey() const
{
    return DialogLibraryState::Series().keyFileSettings ? m_keyCode : kNoKey;
}

void KeyChoiceSteps::ShowChoice()
{
    m_choiceShown = SettingsKey() == kTwoWayKey;
    GeneralPageSteps::Show(*m_window, {IDC_KEYBTN_OPTION_FRAME, IDC_KEYBTN_OPTION_0, IDC_KEYBTN_OPTION_1},
                           m_choiceShown);
    if (m_choiceShown)
    {
        // Starts from option 0 each time the choice is shown, so a newly chosen key does not
        // inherit the previous selection.
        GeneralPageSteps::Check(*m_window, IDC_KEYBTN_OPTION_0, true);
        GeneralPageSteps::Check(*m_window, IDC_KEYBTN_OPTION_1, false);
    }
}

bool KeyChoiceSteps::OnControl(int id, int code)
{
    if (id == IDC_KEYBTN_CHOOSE_KEY && code == BN_CLICKED)
        ChooseKey();
    else if (id == IDC_KEYBTN_FONT_KIND && code == CBN_SELCHANGE)
        OnFontChange();
    else if ((id == IDC_KEYBTN_OPTION_0 || id == IDC_KEYBTN_OPTION_1) && code == BN_CLICKED)
    {
        // Both buttons are set on a click, so that exactly one of them is checked afterwards.
        GeneralPageSteps::Check(*m_window, IDC_KEYBTN_OPTION_0, id == IDC_KEYBTN_OPTION_0);
        GeneralPageSteps::Check(*m_window, IDC_KEYBTN_OPTION_1, id == IDC_KEYBTN_OPTION_1);
    }
    else
        return m_files.OnControl(*m_window, id, code);
    return true;
}

void KeyChoiceSteps::Write()
{
    KeyButtonRecord& key = Key();
    m_parameter = GeneralPageSteps::NumberOf(*m_window, IDC_KEYBTN_PARAMETER);
    // The kind of key is judged before m_keyCode is written to the record below. The counted test
    // comes first, so a key that meets both tests keeps its number in either view; a stepping key
    // outside the extended view gets 1, and other keys get 0.
    if (IsCountedKey())
        key.KeyArgument() = m_parameter;
    else if (IsSteppingKey())
        key.KeyArgument() = m_extendedShown() ? m_parameter : 1;
    else
        key.KeyArgument() = 0;
    key.m_KeyCode = m_keyCode;
    key.m_TextKind = static_cast<uint8_t>(SelectedFontCode());
    m_files.Write(key, SettingsKey());
    // Comes last so that the two-way choice replaces the argument set above: option 1 stores 1 and
    // option 0 stores 0. With neither checked, the earlier value stays.
    if (m_choiceShown && (GeneralPageSteps::IsChecked(*m_window, IDC_KEYBTN_OPTION_0) ||
                          GeneralPageSteps::IsChecked(*m_window, IDC_KEYBTN_OPTION_1)))
        key.KeyArgument() = GeneralPageSteps::IsChecked(*m_window, IDC_KEYBTN_OPTION_1) ? 1 : 0;
}
