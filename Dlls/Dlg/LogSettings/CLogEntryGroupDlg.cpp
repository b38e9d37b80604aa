/*
 * Turns one group of words of a log entry into dialog controls and back. Load fills the controls
 * from the entry, the click handlers keep the level rows consistent with the boxes and source
 * buttons, and SaveEntry checks every field in use before it writes the words. The steps build on
 * each other: LevelsStep picks the constant or the address step, and that one runs LevelStep for
 * levels 2 and 3. They read the boxes back from the window, so a box has to be set before its step
 * is called. Switching the levels off clears their words in the entry at once, without waiting for
 * a save.
 */
#include "LogSettings/CLogEntryGroupDlg.h"

#include <commctrl.h>

#include <cstdio>

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/OptionsSetting.h"

namespace
{
constexpr int kLevels = 3;

// A level value as the edits show it: unsigned decimal, a value never set reading 1.
CString ValueText(uint32_t value)
{
    CString text;
    text.Format("%lu", static_cast<unsigned long>(value == 0 ? 1 : value));
    return text;
}

// The decimal number of a text of digits, held at 2^32 (past every limit); 0 for an empty text or one
// with anything but digits, which every check refuses.
uint64_t NumberOf(const CString& text)
{
    const char* p = text;
    if (*p == '\0')
        return 0;
    uint64_t value = 0;
    for (; *p != '\0'; ++p)
    {
        // A sign, a blank or a letter makes the whole text 0, so "12a" is refused and not taken as
        // 12.
        if (*p < '0' || *p > '9')
            return 0;
        value = value * 10 + static_cast<uint64_t>(*p - '0');
        // Stopping here keeps the sum from overflowing however many digits follow: "4294967296"
        // and any longer number both give 2^32, one above the 32-bit maximum.
        if (value > 0xFFFFFFFFull)
            return 0x100000000ull;
    }
    return value;
}

// A spin's start: the text as a signed decimal, what the user typed held within 64 bits.
long long SignedOf(const CString& text)
{
    // A text without leading digits gives 0, so the first step up from an empty edit lands on 1.
    return std::strtoll(text, nullptr, 10);
}
} // namespace

CLogEntryGroupDlg::CLogEntryGroupDlg(UINT templateId, int group, const LogEntryGroupControls& controls,
                                     CWnd* pParentWnd)
    : CBaseDlg(templateId, pParentWnd), m_group(group), m_ids(controls)
{
}

// Without an entry each word reads 0, which shows the group as disabled with empty addresses.
uint32_t CLogEntryGroupDlg::Word(int word) const
{
    return m_entry != nullptr ? m_entry->LogGroupWord(m_group, word) : 0;
}

void CLogEntryGroupDlg::SetWord(int word, uint32_t value)
{
    if (m_entry != nullptr)
        m_entry->LogGroupWord(m_group, word) = value;
}

// With direction 0 the entry is only remembered, and the controls take it over when OnInitDialog
// runs Load. So the entry has to be set before the window is created, or be given with a step of
// +1 or -1 afterwards. The direction is stored before Load because LevelBoxesFromEntry reads it.
void CLogEntryGroupDlg::SetEntry(OptionsSetting* entry, int direction)
{
    m_entry = entry;
    m_Direction = direction;
    if (direction != 0 && m_hWnd != nullptr)
        Load();
}

BOOL CLogEntryGroupDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    HWND length = ::GetDlgItem(m_hWnd, m_ids.dataLength);
    // The adding order counts: the rest of the class takes index 1 as 32-bit and anything else as
    // 16-bit.
    for (int text : {TXT_UI_DATA_TYPE_BIN16, TXT_UI_DATA_TYPE_BIN32})
        ::SendMessageA(length, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    ::SendMessageA(length, CB_SETCURSEL, Word(kDataLength) == 2 ? 1 : 0, 0);
    m_Is32Bit = 0;

    const int addressIds[7] = {m_ids.address,         m_ids.valueAddress[0], m_ids.valueAddress[1],
                               m_ids.valueAddress[2], m_ids.levelAddress[0], m_ids.levelAddress[1],
                               m_ids.levelAddress[2]};
    for (int i = 0; i < 7; ++i)
        m_addressEdits[i].SubclassWindow(::GetDlgItem(m_hWnd, addressIds[i]));
    GeneralPageSteps::ApplyImeSetting({&m_addressEdits[0], &m_addressEdits[1], &m_addressEdits[2],
                                       &m_addressEdits[3], &m_addressEdits[4], &m_addressEdits[5],
                                       &m_addressEdits[6]});
    for (int i = 0; i < kLevels; ++i)
    {
        m_valueEdits[i].SubclassWindow(::GetDlgItem(m_hWnd, m_ids.value[i]));
        m_valueEdits[i].SetImeAllowed(TRUE);
        // The control's own range stops at the 16-bit maximum, since 4294967295 does not fit the
        // int passed here. Spin applies the real limit and OnNotify keeps the control from
        // stepping by itself.
        GeneralPageSteps::SetSpinRange(*this, m_ids.spin[i], 1, static_cast<int>(k16BitMaximum));
        // One unit per step, however long the arrow is held down.
        UDACCEL acceleration = {1, 1};
        ::SendDlgItemMessageA(m_hWnd, m_ids.spin[i], UDM_SETACCEL, 1,
                              reinterpret_cast<LPARAM>(&acceleration));
    }
    ::SetDlgItemTextA(m_hWnd, m_ids.value[0], "1");
    ::SetDlgItemTextA(m_hWnd, m_ids.value[1], "");
    ::SetDlgItemTextA(m_hWnd, m_ids.value[2], "");

    Load();
    ShowHandle(m_ids.address, Word(kAddress));
    // Load has already cleared the level words if the levels are off, so the source can only read
    // 1 here while they are on.
    if (Word(kLevelSource) == 1)
        for (int i = 0; i < kLevels; ++i)
            ShowHandle(m_ids.valueAddress[i], Word(kValueAddress1 + i));
    for (int i = 0; i < kLevels; ++i)
        ShowHandle(m_ids.levelAddress[i], Word(kLevelAddress1 + i));
    return TRUE;
}

// The box follows the entry: a disabled entry stepped to must not be saved as enabled because the
// entry left before it was.
void CLogEntryGroupDlg::Load()
{
    // The order matters. LevelsStep needs the levels box already set and, with the levels off,
    // zeroes words 5 to 16, so the level words read after it are 0 as well.
    const bool enabled = Word(kEnabled) == 1;
    GeneralPageSteps::Check(*this, m_ids.enable, enabled);
    EnableGroup(enabled);
    if (enabled)
    {
        // Word 3 holds 0 for 16-bit and 2 for 32-bit. Any other value, or a disabled group, leaves
        // the selection and m_Is32Bit as they were.
        const uint32_t length = Word(kDataLength);
        if (length == 0 || length == 2)
        {
            ::SendDlgItemMessageA(m_hWnd, m_ids.dataLength, CB_SETCURSEL, length == 2 ? 1 : 0, 0);
            m_Is32Bit = length == 2 ? 1 : 0;
        }
    }
    ShowHandle(m_ids.address, Word(kAddress));
    GeneralPageSteps::Check(*this, m_ids.levels, Word(kUseLevels) == 1);
    LevelsStep();
    // The boxes are set from the entry again, overriding any that LevelBoxesFromEntry kept. Level
    // 3 comes before level 2 because LevelStep(1) drops level 3 when level 2 is off: with word 9
    // at 0 and word 10 at 1, box 3 is checked first and then cleared again.
    GeneralPageSteps::Check(*this, m_ids.useLevel[2], Word(kUseLevel3) == 1);
    LevelStep(2);
    GeneralPageSteps::Check(*this, m_ids.useLevel[1], Word(kUseLevel2) == 1);
    LevelStep(1);
    // LevelStep only blanks these edits and never fills them, so the stored addresses go in last.
    for (int i = 0; i < kLevels; ++i)
        ShowHandle(m_ids.levelAddress[i], Word(kLevelAddress1 + i));
}

void CLogEntryGroupDlg::EnableGroup(bool enable)
{
    GeneralPageSteps::Enable(*this, {m_ids.address, m_ids.addressBrowse, m_ids.dataLength, m_ids.levels},
                             enable);
    // An id of 0 is an unused place in the table.
    for (int id : m_ids.further)
        if (id != 0)
            GeneralPageSteps::Enable(*this, {id}, enable);
}

// Switching the group on only makes its controls usable. Switching it off also blanks the address
// and unchecks the levels, and LevelsStep then clears words 5 to 16; words 1 to 4 wait for
// SaveEntry.
void CLogEntryGroupDlg::OnEnableClicked()
{
    if (Checked(m_ids.enable))
    {
        EnableGroup(true);
        return;
    }
    ::SetDlgItemTextA(m_hWnd, m_ids.address, "");
    EnableGroup(false);
    GeneralPageSteps::Check(*this, m_ids.levels, false);
    LevelsStep();
}

// Shows or hides all level controls after the levels box. When they are shown, word 5 chooses the
// source: 1 means addresses, anything else constants. The source buttons are set before the
// matching step runs because LevelStep looks at them to know which edits to fill.
void CLogEntryGroupDlg::LevelsStep()
{
    const bool on = Checked(m_ids.levels);
    GeneralPageSteps::Show(
        *this,
        {m_ids.constants, m_ids.valueAddresses, m_ids.levelsLabel, m_ids.useLevel[1], m_ids.useLevel[2]}, on);
    for (int i = 0; i < kLevels; ++i)
        GeneralPageSteps::Show(
            *this,
            {m_ids.value[i], m_ids.spin[i], m_ids.levelLabel[i], m_ids.levelAddress[i], m_ids.levelBrowse[i]},
            on);
    if (on)
    {
        const bool fromAddresses = Word(kLevelSource) == 1;
        GeneralPageSteps::Check(*this, m_ids.valueAddresses, fromAddresses);
        GeneralPageSteps::Check(*this, m_ids.constants, !fromAddresses);
        if (fromAddresses)
            ValueAddressesStep();
        else
            ConstantsStep();
    }
    else
    {
        for (int i = 0; i < kLevels; ++i)
            GeneralPageSteps::Show(*this, {m_ids.valueAddress[i], m_ids.valueBrowse[i]}, false);
        // Hidden boxes still answer Checked, and SaveEntry takes words 9 and 10 from the level
        // boxes alone, so they must not stay checked.
        for (int id : {m_ids.useLevel[1], m_ids.useLevel[2], m_ids.constants, m_ids.valueAddresses})
            GeneralPageSteps::Check(*this, id, false);
    }
    // Level 1 has no box of its own and LevelStep is not called for it, so its address edit is
    // blanked here.
    if (Word(kLevelAddress1) == 0)
        ::SetDlgItemTextA(m_hWnd, m_ids.levelAddress[0], "");
    // The loss is immediate: if word 6 held 500, unchecking the box and checking it again shows 1,
    // which is how ValueText displays the cleared word.
    if (!on)
        for (int word = kLevelSource; word <= kLastWord; ++word)
            SetWord(word, 0);
}

// Puts the constant edits in the place of the value addresses. The texts come from the entry, so a
// number typed but not yet saved is replaced by the stored one.
void CLogEntryGroupDlg::ConstantsStep()
{
    const bool on = Checked(m_ids.levels);
    for (int i = 0; i < kLevels; ++i)
    {
        GeneralPageSteps::Show(*this, {m_ids.value[i], m_ids.spin[i]}, on);
        GeneralPageSteps::Show(*this, {m_ids.valueAddress[i], m_ids.valueBrowse[i]}, false);
    }
    ::SetDlgItemTextA(m_hWnd, m_ids.value[0], ValueText(Word(kLevelValue1)));
    LevelBoxesFromEntry();
}

// The counterpart of ConstantsStep: the constant edits give way to the value addresses, again
// filled from the entry.
void CLogEntryGroupDlg::ValueAddressesStep()
{
    for (int i = 0; i < kLevels; ++i)
    {
        GeneralPageSteps::Show(*this, {m_ids.value[i], m_ids.spin[i]}, false);
        GeneralPageSteps::Show(*this, {m_ids.valueAddress[i], m_ids.valueBrowse[i]}, true);
    }
    GeneralPageSteps::Show(*this, {m_ids.levelLabel[0], m_ids.levelAddress[0], m_ids.levelBrowse[0]}, true);
    ShowHandle(m_ids.valueAddress[0], Word(kValueAddress1));
    LevelBoxesFromEntry();
}

// A box checked by hand stays checked when the page moves on, but not when it moves back.
void CLogEntryGroupDlg::LevelBoxesFromEntry()
{
    // Index 1 reads word 9 and index 2 reads word 10. If level 2 ends up off, LevelStep(1) has
    // unchecked box 3 before its turn comes, so only word 10 can check it again. The direction is
    // the last one SetEntry received, so it also applies when a source button is clicked later.
    for (int index = 1; index < kLevels; ++index)
    {
        const bool used =
            Word(kUseLevel2 + index - 1) == 1 || (m_Direction != -1 && Checked(m_ids.useLevel[index]));
        GeneralPageSteps::Check(*this, m_ids.useLevel[index], used);
        LevelStep(index);
    }
}

// Brings the controls of level 2 (index 1) or level 3 (index 2) in line with its box. Level 3
// depends on level 2: its box is enabled only while level 2 is on, and switching level 2 off
// unchecks level 3 and runs this step for it too. The nesting ends there, as index 2 calls nothing
// further.
void CLogEntryGroupDlg::LevelStep(int index)
{
    const bool on = Checked(m_ids.useLevel[index]);
    GeneralPageSteps::Enable(
        *this, {m_ids.levelLabel[index], m_ids.levelAddress[index], m_ids.levelBrowse[index]}, on);
    if (index == 1)
        GeneralPageSteps::Enable(*this, {m_ids.useLevel[2]}, on);
    if (Checked(m_ids.constants))
    {
        ::SetDlgItemTextA(m_hWnd, m_ids.value[index], on ? ValueText(Word(kLevelValue1 + index)) : CString());
        GeneralPageSteps::Enable(*this, {m_ids.value[index], m_ids.spin[index]}, on);
    }
    else if (Checked(m_ids.valueAddresses))
    {
        GeneralPageSteps::Enable(*this, {m_ids.valueAddress[index], m_ids.valueBrowse[index]}, on);
        ShowHandle(m_ids.valueAddress[index], on ? Word(kValueAddress1 + index) : 0);
    }
    // A level in use keeps the text of its level address; only the value part is refilled from the
    // entry.
    if (on)
        return;
    ::SetDlgItemTextA(m_hWnd, m_ids.levelAddress[index], "");
    if (index == 1)
    {
        GeneralPageSteps::Check(*this, m_ids.useLevel[2], false);
        LevelStep(2);
    }
}

// Runs for the user's choice only, as CB_SETCURSEL sends no CBN_SELCHANGE; Load therefore sets
// m_Is32Bit itself. The values restart at 1 because a 32-bit value such as 70000 would be out of
// range in 16 bits. With several levels in use, CheckValues then refuses the equal 1s until they
// are raised apart.
void CLogEntryGroupDlg::OnDataLengthChanged()
{
    for (int i = 0; i < kLevels; ++i)
        if (GeneralPageSteps::IsEnabled(*this, m_ids.value[i]))
            ::SetDlgItemTextA(m_hWnd, m_ids.value[i], "1");
    m_Is32Bit = ::SendDlgItemMessageA(m_hWnd, m_ids.dataLength, CB_GETCURSEL, 0, 0) == 1 ? 1 : 0;
}

// The value stays within 1 and the data length's maximum whatever was typed: a step down from 0 or
// below gives 1, never the maximum's wrap.
void CLogEntryGroupDlg::Spin(int index, int delta)
{
    const long long most =
        m_Is32Bit == 1 ? static_cast<long long>(k32BitMaximum) : static_cast<long long>(k16BitMaximum);
    long long v = SignedOf(GeneralPageSteps::TextOf(*this, m_ids.value[index]));
    // An out-of-range text is pulled back by the step itself. In 16-bit mode 70000 goes up to
    // 65535 and down to 65534. Comparing before adding also keeps the sum within 64 bits.
    if (delta > 0)
        v = v < 1 ? 1 : (v < most ? v + 1 : most);
    else
        v = v <= 1 ? 1 : (v > most ? most - 1 : v - 1);
    CString text;
    text.Format("%lu", static_cast<unsigned long>(static_cast<uint32_t>(v)));
    ::SetDlgItemTextA(m_hWnd, m_ids.value[index], text);
}

// The kind that comes back is kept in one member for all address fields, and CheckAddressField
// passes it on with whichever field it checks.
void CLogEntryGroupDlg::BrowseField(const AddressField& field)
{
    m_TagProtocolKind = GeneralPageSteps::Browse(*this, nullptr, field);
}

bool CLogEntryGroupDlg::Checked(int id) const
{
    return ::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED;
}

// Handle 0 stands for no address and shows as an empty edit.
void CLogEntryGroupDlg::ShowHandle(int editId, uint32_t handle)
{
    if (handle == 0)
        ::SetDlgItemTextA(m_hWnd, editId, "");
    else
        GeneralPageSteps::ShowAddress(*this, editId, handle);
}

// Each of these three builders ties an edit to its browse button and address kind, so browsing,
// checking and storing a field use the same description.
AddressField CLogEntryGroupDlg::GroupAddress() const
{
    return {m_ids.address, m_ids.addressBrowse, kGroupAddressKind, 0};
}

AddressField CLogEntryGroupDlg::ValueAddress(int index) const
{
    return {m_ids.valueAddress[index], m_ids.valueBrowse[index], kValueAddressKind, 0};
}

AddressField CLogEntryGroupDlg::LevelAddress(int index) const
{
    return {m_ids.levelAddress[index], m_ids.levelBrowse[index], kLevelAddressKind, 1};
}

// Returns false in each case, so that a check can show the message and fail in one statement. The
// focus is set after the box has closed, since the box takes it while open.
bool CLogEntryGroupDlg::RefuseValue(int message, int index)
{
    AfxShowMessageBox(m_hWnd, MessageText(message), nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, m_ids.value[index]);
    return false;
}

// Only constants are checked here; addresses go through CheckAddressField. The values in use must
// lie between 1 and the data length's maximum and rise strictly from level to level.
bool CLogEntryGroupDlg::CheckValues()
{
    if (!Checked(m_ids.levels) || !Checked(m_ids.constants))
        return true;
    // A disabled data length counts as 16-bit, the same rule SaveEntry applies when it writes word
    // 3.
    const bool wide = GeneralPageSteps::IsEnabled(*this, m_ids.dataLength) &&
                      ::SendDlgItemMessageA(m_hWnd, m_ids.dataLength, CB_GETCURSEL, 0, 0) == 1;
    const uint64_t most = wide ? k32BitMaximum : k16BitMaximum;
    const bool used[kLevels] = {true, Checked(m_ids.useLevel[1]), Checked(m_ids.useLevel[2])};
    const int invalid[kLevels] = {TXT_MSG_LINKTABLE_VALUE1_INVALID, TXT_MSG_LINKTABLE_VALUE2_INVALID,
                                  TXT_MSG_LINKTABLE_VALUE3_INVALID};
    uint64_t x[kLevels] = {};
    for (int i = 0; i < kLevels; ++i)
    {
        // An unused level stays at 0 and is kept out of the comparisons below by its flag.
        if (!used[i])
            continue;
        x[i] = NumberOf(GeneralPageSteps::TextOf(*this, m_ids.value[i]));
        if (x[i] == 0 || x[i] > most)
            return RefuseValue(invalid[i], i);
    }
    // Equal values are refused too: 10 and 10 fail, 10 and 11 pass. In these three comparisons the
    // focus goes to the lower level of the pair, whose value has to come down.
    if (used[1] && x[0] >= x[1])
        return RefuseValue(TXT_MSG_LINKTABLE_VALUE2_NOT_ABOVE_1, 0);
    if (used[2] && x[0] >= x[2])
        return RefuseValue(TXT_MSG_LINKTABLE_VALUE3_NOT_ABOVE_1, 0);
    if (used[2] && x[1] >= x[2])
        return RefuseValue(TXT_MSG_LINKTABLE_VALUE3_NOT_ABOVE_2, 1);
    return true;
}

// A disabled field counts as accepted, since the user could not correct it.
bool CLogEntryGroupDlg::CheckAddressField(const AddressField& field)
{
    if (!GeneralPageSteps::IsEnabled(*this, field.edit))
        return true;
    return GeneralPageSteps::CheckAddress(*this, field, false, m_TagProtocolKind) != FALSE;
}

uint32_t CLogEntryGroupDlg::HandleOf(const AddressField& field) const
{
    return GeneralPageSteps::StoreAddress(const_cast<CLogEntryGroupDlg&>(*this), nullptr, field);
}

// All checks run before the first SetWord, so a refused field cannot leave the group half written.
// Null also comes back when there is no entry or no window, which the tab control treats like a
// refusal.
OptionsSetting* CLogEntryGroupDlg::SaveEntry()
{
    if (m_entry == nullptr || m_hWnd == nullptr)
        return nullptr;
    if (!CheckValues())
        return nullptr;
    // The address is checked only for an enabled group.
    if (Checked(m_ids.enable) && !CheckAddressField(GroupAddress()))
        return nullptr;
    const bool levels = Checked(m_ids.levels);
    const bool used[kLevels] = {true, Checked(m_ids.useLevel[1]), Checked(m_ids.useLevel[2])};
    if (levels && Checked(m_ids.valueAddresses))
        for (int i = 0; i < kLevels; ++i)
            if (used[i] && !CheckAddressField(ValueAddress(i)))
                return nullptr;
    if (levels)
        for (int i = 0; i < kLevels; ++i)
            if (used[i] && !CheckAddressField(LevelAddress(i)))
                return nullptr;

    SetWord(kEnabled, Checked(m_ids.enable) ? 1 : 0);
    const bool wide = GeneralPageSteps::IsEnabled(*this, m_ids.dataLength) &&
                      ::SendDlgItemMessageA(m_hWnd, m_ids.dataLength, CB_GETCURSEL, 0, 0) == 1;
    SetWord(kDataLength, wide ? 2 : 0);
    SetWord(kUseLevels, levels ? 1 : 0);
    // Only levels that are on and read from addresses give 1; levels switched off store 0, the
    // same as constants.
    const uint32_t source = (!levels || Checked(m_ids.constants)) ? 0 : 1;
    SetWord(kLevelSource, source);
    SetWord(kLevelValue1,
            levels ? static_cast<uint32_t>(NumberOf(GeneralPageSteps::TextOf(*this, m_ids.value[0]))) : 0);
    for (int i = 1; i < kLevels; ++i)
    {
        SetWord(kUseLevel2 + i - 1, used[i] ? 1 : 0);
        SetWord(kLevelValue1 + i,
                used[i] ? static_cast<uint32_t>(NumberOf(GeneralPageSteps::TextOf(*this, m_ids.value[i])))
                        : 0);
    }
    // The group address is stored under the kind it was checked with.
    SetWord(kAddress, HandleOf(GroupAddress()));
    // With constants chosen, words 11 to 13 keep what they held. With the levels off, LevelsStep
    // has already cleared them.
    if (source == 1)
        for (int i = 0; i < kLevels; ++i)
            SetWord(kValueAddress1 + i, HandleOf(ValueAddress(i)));
    for (int i = 0; i < kLevels; ++i)
        SetWord(kLevelAddress1 + i, levels ? HandleOf(LevelAddress(i)) : 0);
    return m_entry;
}

// The control ids differ between the two templates and are known only from m_ids at run time, so
// the clicks are told apart here and not in a message map.
BOOL CLogEntryGroupDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == m_ids.dataLength && code == CBN_SELCHANGE)
    {
        OnDataLengthChanged();
        return TRUE;
    }
    if (code != BN_CLICKED)
        return CBaseDlg::OnCommand(wParam, lParam);
    if (id == m_ids.enable)
        OnEnableClicked();
    else if (id == m_ids.levels)
        LevelsStep();
    else if (id == m_ids.constants)
        ConstantsStep();
    else if (id == m_ids.valueAddresses)
        ValueAddressesStep();
    else if (id == m_ids.useLevel[1])
        LevelStep(1);
    else if (id == m_ids.useLevel[2])
        LevelStep(2);
    else if (id == m_ids.addressBrowse)
        BrowseField(GroupAddress());
    else
    {
        // Looks for the id among the browse buttons of the three levels; an id that matches none
        // goes to the base class.
        for (int i = 0; i < kLevels; ++i)
        {
            if (id == m_ids.valueBrowse[i])
                BrowseField(ValueAddress(i));
            else if (id == m_ids.levelBrowse[i])
                BrowseField(LevelAddress(i));
            else
                continue;
            return TRUE;
        }
        return CBaseDlg::OnCommand(wParam, lParam);
    }
    return TRUE;
}

BOOL CLogEntryGroupDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Spin uses only the sign of the delta, so each notification moves the value by one.
    if (header != nullptr && header->code == UDN_DELTAPOS)
        for (int i = 0; i < kLevels; ++i)
            if (static_cast<int>(header->idFrom) == m_ids.spin[i])
            {
                Spin(i, reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
                *pResult = 1; // the value is written already; the spin's own step knows no 32-bit range
                return TRUE;
            }
    return CBaseDlg::OnNotify(wParam, lParam, pResult);
}
