/*
 * Sets up how the data of the selected log is copied, keeping the controls and the log's entry in
 * step. One box rules the page: OnCopySwitch enables what depends on it or resets it to defaults.
 * Each Set...Group function loads a radio group from the entry and then runs the On... function
 * that a click would run. Radio choices reach the entry at once, whereas texts, addresses and the
 * range boxes wait for Store. OnApply runs the checks, refreshes the members that Store reads and
 * stores through OnOK.
 */
#include "LogSettings/CIndividualDeviceLogSettingCopyLogDataPPage.h"

#include <commctrl.h>

#include <algorithm>

#include "LogSettings/CIndividualDeviceLogSettingGeneralPPage.h"
#include "LogSettings/CIndividualDeviceLogSettingPSheet.h"
#include "Contracts/ResourceLibrary/SevaDeviceLogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "LogSettings/DeviceLogPageSteps.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Project/LogSettingsTable.h"

IMPLEMENT_DYNCREATE(CIndividualDeviceLogSettingCopyLogDataPPage, CPropertyPage)

using Steps = GeneralPageSteps;
using LogSteps = DeviceLogPageSteps;
using Sheet = CIndividualDeviceLogSettingPSheet;
using Page = CIndividualDeviceLogSettingCopyLogDataPPage;

namespace
{
// Place i is subclassed by m_edits[i], so this array, the loop in OnInitDialog and the member
// array must keep the same size.
constexpr int kImeEdits[7] = {IDC_DLCOPY_ADDRESS,     IDC_DLCOPY_SELECTION_ADDRESS, IDC_DLCOPY_COUNT_ADDRESS,
                              IDC_DLCOPY_LAST,        IDC_DLCOPY_BIT_ADDRESS,       IDC_DLCOPY_FIRST_ADDRESS,
                              IDC_DLCOPY_LAST_ADDRESS};

// What copying on enables (and off disables, but for the last number and the two edits it hides).
constexpr int kCopyControls[] = {
    IDC_DLCOPY_ADDRESS_BROWSE,  IDC_DLCOPY_SELECTION_0,   IDC_DLCOPY_SELECTION_1,
    IDC_DLCOPY_SELECTION_2,     IDC_DLCOPY_COUNT_NUMBER,  IDC_DLCOPY_COUNT_FROM_ADDRESS,
    IDC_DLCOPY_COUNT,           IDC_DLCOPY_COUNT_SPIN,    IDC_DLCOPY_FROM_START,
    IDC_DLCOPY_RANGE,           IDC_DLCOPY_RANGE_NUMBERS, IDC_DLCOPY_RANGE_ADDRESSES,
    IDC_DLCOPY_LAST_SPIN,       IDC_DLCOPY_BIT_OFF,       IDC_DLCOPY_BIT_ON,
    IDC_DLCOPY_OPTION_0,        IDC_DLCOPY_OPTION_1,      IDC_DLCOPY_FIRST,
    IDC_DLCOPY_LABEL_ONE_BOUND, IDC_DLCOPY_LABEL_5177,    IDC_DLCOPY_LABEL_5180,
    IDC_DLCOPY_LABEL_5181,      IDC_DLCOPY_LABEL_5182,    IDC_DLCOPY_LABEL_5183,
    IDC_DLCOPY_LABEL_5184,      IDC_DLCOPY_LABEL_5185,    IDC_DLCOPY_LABEL_5186,
    IDC_DLCOPY_LABEL_5187};

// Callers cast unsigned members to long, which has 32 bits on Windows, so 0xFFFFFFFF would come
// out as "-1".
CString Number(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

void SetText(CWnd& page, int id, LPCSTR text)
{
    ::SetDlgItemTextA(page.GetSafeHwnd(), id, text);
}

// Sets every button of the group, so exactly the chosen one ends up checked. An id from outside
// the group would leave none checked.
void Choose(CWnd& page, std::initializer_list<int> group, int chosen)
{
    for (int id : group)
        Steps::Check(page, id, id == chosen);
}

// The first checked button's place in the group; -1 for none.
int ChosenOf(CWnd& page, std::initializer_list<int> group)
{
    // The place follows the order of the list and not the ids. Store writes it as the setting's
    // value, so callers must list the buttons in the order of the stored values: off then on gives
    // 0 and 1.
    int place = 0;
    for (int id : group)
    {
        if (Steps::IsChecked(page, id))
            return place;
        ++place;
    }
    return -1;
}

uint32_t Flag(bool on)
{
    return on ? 1u : 0u;
}
} // namespace

// IMPLEMENT_DYNCREATE builds the page without arguments, so this constructor has to exist.
Page::CIndividualDeviceLogSettingCopyLogDataPPage() : CPropertyPage(IDD_SEVA_DEVLOG_COPY) {}

Page::CIndividualDeviceLogSettingCopyLogDataPPage(LogSettingsTable* record)
    : CPropertyPage(IDD_SEVA_DEVLOG_COPY), m_record(record)
{
}

Page::~CIndividualDeviceLogSettingCopyLogDataPPage() = default;

// The entry is looked up on every call, so a change of the selected channel takes effect at once.
// Callers must be ready for null.
LogSettings* Page::Entry() const
{
    return m_record != nullptr ? Sheet::ChannelOf(*m_record, m_record->m_SelectedChannel) : nullptr;
}

// The highest last item depends on the entry's source option: 64 for option 1, otherwise 128,
// which also applies without an entry.
int Page::MostLast() const
{
    const LogSettings* entry = Entry();
    return entry != nullptr && entry->m_SourceOption == 1 ? 64 : 128;
}

bool Page::CopyChecked() const
{
    return ::IsDlgButtonChecked(m_hWnd, IDC_DLCOPY_ENABLE) == BST_CHECKED;
}

// Each group is set before its address or number is filled in, because the On... functions behind
// the groups empty or rewrite those edits.
BOOL Page::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // An edit missing from the template is skipped, and its m_edits member stays unattached.
    for (int i = 0; i < 7; ++i)
        if (HWND edit = ::GetDlgItem(m_hWnd, kImeEdits[i]))
            m_edits[i].SubclassWindow(edit);
    LogSettings* entry = Entry();
    // Without an entry the page opens switched off. OnCopySwitch then puts the defaults into the
    // controls and skips its writes to the entry.
    if (entry == nullptr)
    {
        Steps::Check(*this, IDC_DLCOPY_ENABLE, false);
        Steps::Enable(*this, {IDC_DLCOPY_ENABLE}, false);
        OnCopySwitch();
        return TRUE;
    }
    // The General page's in-use choice decides, as the user left it there.
    CWnd* parent = GetParent();
    // Both casts are guarded by class tests. If the parent is no property sheet, or its first page
    // is not the General page, the in-use code stored in the entry decides instead.
    CPropertySheet* sheet = parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CPropertySheet))
                                ? static_cast<CPropertySheet*>(parent)
                                : nullptr;
    CPropertyPage* first = sheet != nullptr && sheet->GetPageCount() > 0 ? sheet->GetPage(0) : nullptr;
    if (first != nullptr && first->IsKindOf(RUNTIME_CLASS(CIndividualDeviceLogSettingGeneralPPage)))
        m_allowed = static_cast<CIndividualDeviceLogSettingGeneralPPage*>(first)->IsInUseChosen();
    else
        m_allowed = entry->m_LoggingCode == 0;
    const LogSteps::Project project = LogSteps::FetchProject();
    m_tagMode = project.tagMode;
    m_protocolKind = project.protocolKind;
    ::SendDlgItemMessageA(m_hWnd, IDC_DLCOPY_COUNT, EM_LIMITTEXT, 2, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_DLCOPY_LAST, EM_LIMITTEXT, 3, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_DLCOPY_FIRST, EM_LIMITTEXT, 3, 0);
    // Start values for the case where the entry supplies none, as with a range given by addresses.
    for (int edit : {IDC_DLCOPY_COUNT, IDC_DLCOPY_LAST, IDC_DLCOPY_FIRST})
        SetText(*this, edit, "1");
    for (int spin : {IDC_DLCOPY_COUNT_SPIN, IDC_DLCOPY_FIRST_SPIN, IDC_DLCOPY_LAST_SPIN})
    {
        // The increment has to stay 1: Step counts up for a delta of exactly 1 and down for any
        // other, so a faster step of 5 would move the number the wrong way.
        UDACCEL step = {1, 1};
        ::SendDlgItemMessageA(m_hWnd, spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    }
    m_fromStart = entry->m_AuxFlag1 == 1;
    m_range = entry->m_AuxFlag2 == 1;
    Steps::Check(*this, IDC_DLCOPY_ENABLE, m_allowed && entry->m_AuxEnabled == 1);
    Steps::Enable(*this, {IDC_DLCOPY_ENABLE}, m_allowed);
    Steps::Check(*this, IDC_DLCOPY_FROM_START, m_fromStart);
    Steps::Check(*this, IDC_DLCOPY_RANGE, m_range);
    // Switching off also rewrites the entry, so the loading below then finds a count of 5, a last
    // number of 1 and choices of 0.
    if (!CopyChecked())
        OnCopySwitch();
    LogSteps::ShowField(*this, IDC_DLCOPY_ADDRESS, entry->m_AuxTag, entry->m_ExtraAddressText10, m_tagMode);
    SetSelectionGroup(entry->m_AuxMode);
    GeneralPageSteps::ApplyImeSetting(
        {&m_edits[0], &m_edits[1], &m_edits[2], &m_edits[3], &m_edits[4], &m_edits[5], &m_edits[6]});
    // Must come after SetSelectionGroup, which always empties this edit. The edit's enabled state
    // is settled by OnCopySwitch when the page becomes active.
    if (entry->m_AuxMode == 2)
        LogSteps::ShowField(*this, IDC_DLCOPY_SELECTION_ADDRESS, entry->m_AuxModeTag,
                            entry->m_ExtraAddressText11, m_tagMode);
    SetCountGroup(entry->m_AuxValue1Tagged);
    // The count's address has no tag text, so it is shown from its handle even in a tag-name
    // project. A stored count of 0xFFFFFFFF is shown as 1, where a plain cast would give -1.
    if (entry->m_AuxValue1Tagged == 1)
        LogSteps::ShowField(*this, IDC_DLCOPY_COUNT_ADDRESS, entry->m_AuxValue1Tag, CString(), false);
    else
        SetText(*this, IDC_DLCOPY_COUNT,
                entry->m_AuxValue1 == 0xFFFFFFFFu ? CString("1")
                                                  : Number(static_cast<long>(entry->m_AuxValue1)));
    Choose(*this, {IDC_DLCOPY_OPTION_0, IDC_DLCOPY_OPTION_1},
           entry->m_AuxOff == 1 ? IDC_DLCOPY_OPTION_1 : IDC_DLCOPY_OPTION_0);
    SetRangeGroup(entry->m_AuxValuesTagged);
    // Bounds are shown for a range in use only, and the first bound only when the range does not
    // begin at the start.
    if (entry->m_AuxFlag2 == 1)
    {
        if (entry->m_AuxValuesTagged == 1)
        {
            LogSteps::ShowField(*this, IDC_DLCOPY_LAST_ADDRESS, entry->m_AuxValue3Tag, CString(), false);
            if (entry->m_AuxFlag1 == 0)
                LogSteps::ShowField(*this, IDC_DLCOPY_FIRST_ADDRESS, entry->m_AuxValue2Tag, CString(), false);
        }
        else
        {
            SetText(*this, IDC_DLCOPY_LAST, Number(static_cast<long>(entry->m_AuxValue3)));
            if (entry->m_AuxFlag1 == 0)
                SetText(*this, IDC_DLCOPY_FIRST, Number(static_cast<long>(entry->m_AuxValue2)));
        }
    }
    SetBitGroup(entry->m_AuxLimitEnabled);
    if (entry->m_AuxLimitEnabled == 1)
        LogSteps::ShowField(*this, IDC_DLCOPY_BIT_ADDRESS, entry->m_AuxLimitTag, entry->m_ExtraAddressText12,
                            m_tagMode);
    if (Steps::IsChecked(*this, IDC_DLCOPY_COUNT_FROM_ADDRESS))
        Steps::Show(*this, {IDC_DLCOPY_COUNT_SPIN}, false);
    UpdateLayout();
    return TRUE;
}

// The in-use state is taken from the stored code here, not from the General page's control as at
// opening.
BOOL Page::OnSetActive()
{
    const LogSettings* entry = Entry();
    m_allowed = entry != nullptr && entry->m_LoggingCode == 0;
    if (GetSafeHwnd() != nullptr)
    {
        // A log that is no longer in use loses its check, and OnCopySwitch below then resets the
        // controls and the entry's copy settings.
        if (!m_allowed)
            Steps::Check(*this, IDC_DLCOPY_ENABLE, false);
        Steps::Enable(*this, {IDC_DLCOPY_ENABLE}, m_allowed);
        // Runs for a checked box as well, because loading leaves the enabled state of the
        // selection address to it.
        OnCopySwitch();
    }
    return CPropertyPage::OnSetActive();
}

void Page::OnCopySwitch()
{
    const bool on = CopyChecked();
    // The source address is not in kCopyControls, so it is switched separately in both directions.
    Steps::Enable(*this, {IDC_DLCOPY_ADDRESS}, on);
    if (on)
    {
        for (int id : kCopyControls)
            Steps::Enable(*this, {id}, true);
        Steps::Enable(*this, {IDC_DLCOPY_LAST, IDC_DLCOPY_LAST_ADDRESS, IDC_DLCOPY_COUNT_ADDRESS}, true);
        // The off branch hides this edit. UpdateLayout at the end hides it again if the range
        // choice has no place for it.
        Steps::Show(*this, {IDC_DLCOPY_LAST}, true);
        // The choices keep their own enables.
        OnSelection(
            ChosenOf(*this, {IDC_DLCOPY_SELECTION_0, IDC_DLCOPY_SELECTION_1, IDC_DLCOPY_SELECTION_2}) == 2
                ? 2
                : -1);
        // Passing the present choice leaves the radio buttons as they are, but it writes the flag
        // to the entry and empties the address when the bit is off.
        OnBitChoice(Steps::IsChecked(*this, IDC_DLCOPY_BIT_ON));
    }
    else
    {
        for (int id : kCopyControls)
            Steps::Enable(*this, {id}, false);
        // Both boxes are left checked, so switching copying on again begins with a range from the
        // start, where just the last item needs a value.
        Steps::Check(*this, IDC_DLCOPY_FROM_START, true);
        Steps::Check(*this, IDC_DLCOPY_RANGE, true);
        for (int edit : {IDC_DLCOPY_ADDRESS, IDC_DLCOPY_BIT_ADDRESS, IDC_DLCOPY_SELECTION_ADDRESS,
                         IDC_DLCOPY_COUNT_ADDRESS, IDC_DLCOPY_LAST_ADDRESS, IDC_DLCOPY_FIRST_ADDRESS})
            SetText(*this, edit, "");
        Choose(*this, {IDC_DLCOPY_SELECTION_0, IDC_DLCOPY_SELECTION_1, IDC_DLCOPY_SELECTION_2},
               IDC_DLCOPY_SELECTION_0);
        Choose(*this, {IDC_DLCOPY_COUNT_NUMBER, IDC_DLCOPY_COUNT_FROM_ADDRESS}, IDC_DLCOPY_COUNT_NUMBER);
        Choose(*this, {IDC_DLCOPY_RANGE_NUMBERS, IDC_DLCOPY_RANGE_ADDRESSES}, IDC_DLCOPY_RANGE_NUMBERS);
        Choose(*this, {IDC_DLCOPY_BIT_OFF, IDC_DLCOPY_BIT_ON}, IDC_DLCOPY_BIT_OFF);
        Choose(*this, {IDC_DLCOPY_OPTION_0, IDC_DLCOPY_OPTION_1}, IDC_DLCOPY_OPTION_0);
        Steps::Enable(*this,
                      {IDC_DLCOPY_BIT_ADDRESS, IDC_DLCOPY_BIT_BROWSE, IDC_DLCOPY_SELECTION_ADDRESS,
                       IDC_DLCOPY_SELECTION_BROWSE},
                      false);
        Steps::Show(*this, {IDC_DLCOPY_COUNT_ADDRESS, IDC_DLCOPY_COUNT_BROWSE, IDC_DLCOPY_LAST}, false);
        Steps::Show(*this, {IDC_DLCOPY_COUNT, IDC_DLCOPY_COUNT_SPIN}, true);
        SetText(*this, IDC_DLCOPY_COUNT, "5");
        SetText(*this, IDC_DLCOPY_LAST, "1");
        SetText(*this, IDC_DLCOPY_FIRST, "1");
        // The entry gets the same defaults as the controls. This matters for the count, because
        // OnCountChoice reads m_AuxValue1 when the user goes back from an address to a number.
        if (LogSettings* entry = Entry())
        {
            entry->m_AuxValue1 = 5;
            entry->m_AuxValue3 = 1;
            entry->m_AuxMode = 0;
            entry->m_AuxOff = 0;
            entry->m_AuxLimitEnabled = 0;
            entry->m_AuxValuesTagged = 0;
            entry->m_AuxValue1Tagged = 0;
        }
    }
    // Read after both branches, since the off branch has just changed the boxes, and before
    // UpdateLayout, which relies on m_range.
    m_fromStart = Steps::IsChecked(*this, IDC_DLCOPY_FROM_START);
    m_range = Steps::IsChecked(*this, IDC_DLCOPY_RANGE);
    UpdateLayout();
}

// Everything in the range part is hidden first and the parts that fit the present choice are shown
// afterwards, so nothing is left over from an earlier choice. Numbers with a free start show both
// number edits and their spins; addresses from the start show the one-bound label and the last
// address.
void Page::UpdateLayout()
{
    Steps::Show(*this,
                {IDC_DLCOPY_LABEL_ONE_BOUND, IDC_DLCOPY_FIRST, IDC_DLCOPY_LAST, IDC_DLCOPY_LAST_ADDRESS,
                 IDC_DLCOPY_FIRST_ADDRESS, IDC_DLCOPY_FIRST_SPIN, IDC_DLCOPY_LAST_SPIN,
                 IDC_DLCOPY_RANGE_NUMBERS, IDC_DLCOPY_RANGE_ADDRESSES, IDC_DLCOPY_LABEL_5185,
                 IDC_DLCOPY_LABEL_5186, IDC_DLCOPY_LABEL_5187, IDC_DLCOPY_LAST_BROWSE,
                 IDC_DLCOPY_FIRST_BROWSE},
                false);
    if (!CopyChecked() || !m_range)
        return;
    Steps::Show(*this,
                {IDC_DLCOPY_RANGE_NUMBERS, IDC_DLCOPY_RANGE_ADDRESSES, IDC_DLCOPY_LABEL_5185,
                 IDC_DLCOPY_LABEL_5186, IDC_DLCOPY_LABEL_5187},
                true);
    const bool byAddresses = Steps::IsChecked(*this, IDC_DLCOPY_RANGE_ADDRESSES);
    if (Steps::IsChecked(*this, IDC_DLCOPY_FROM_START))
        Steps::Show(*this, {IDC_DLCOPY_LABEL_ONE_BOUND}, true);
    else if (byAddresses)
        Steps::Show(*this, {IDC_DLCOPY_FIRST_ADDRESS, IDC_DLCOPY_FIRST_BROWSE}, true);
    else
        Steps::Show(*this, {IDC_DLCOPY_FIRST, IDC_DLCOPY_FIRST_SPIN}, true);
    if (byAddresses)
        Steps::Show(*this, {IDC_DLCOPY_LAST_ADDRESS, IDC_DLCOPY_LAST_BROWSE}, true);
    else
        Steps::Show(*this, {IDC_DLCOPY_LAST, IDC_DLCOPY_LAST_SPIN}, true);
}

// choice -1 keeps the group's radio state and only sets the address's enables.
void Page::OnSelection(int choice)
{
    const bool byAddress = choice == 2;
    // A real choice is written to the entry at once, while -1 leaves the stored mode alone.
    if (choice >= 0)
        if (LogSettings* entry = Entry())
            entry->m_AuxMode = static_cast<uint32_t>(choice);
    // This applies to -1 as well, so a caller that wants to keep the address must pass 2.
    if (!byAddress)
        SetText(*this, IDC_DLCOPY_SELECTION_ADDRESS, "");
    Steps::Enable(*this, {IDC_DLCOPY_SELECTION_ADDRESS, IDC_DLCOPY_SELECTION_BROWSE},
                  byAddress && CopyChecked());
}

// Going to an address empties the number edit but leaves m_AuxValue1 in the entry. A stored 7
// therefore comes back when the user returns to a number, while a number typed but not yet stored
// is lost. Without an entry the number shown is 5.
void Page::OnCountChoice(bool fromAddress)
{
    LogSettings* entry = Entry();
    if (entry != nullptr)
        entry->m_AuxValue1Tagged = Flag(fromAddress);
    if (fromAddress)
        SetText(*this, IDC_DLCOPY_COUNT, "");
    else
    {
        SetText(*this, IDC_DLCOPY_COUNT,
                entry != nullptr ? Number(static_cast<long>(entry->m_AuxValue1)) : CString("5"));
        SetText(*this, IDC_DLCOPY_COUNT_ADDRESS, "");
    }
    Steps::Enable(*this, {IDC_DLCOPY_COUNT_ADDRESS, IDC_DLCOPY_COUNT_BROWSE}, fromAddress);
    Steps::Show(*this, {IDC_DLCOPY_COUNT_ADDRESS, IDC_DLCOPY_COUNT_BROWSE}, fromAddress);
    Steps::Enable(*this, {IDC_DLCOPY_COUNT, IDC_DLCOPY_COUNT_SPIN}, !fromAddress);
    Steps::Show(*this, {IDC_DLCOPY_COUNT, IDC_DLCOPY_COUNT_SPIN}, !fromAddress);
}

// Going to numbers empties both address edits, whereas going to addresses keeps the numbers. What
// is visible is left to UpdateLayout, since that also depends on the two range boxes.
void Page::OnRangeChoice(bool byAddresses)
{
    if (LogSettings* entry = Entry())
        entry->m_AuxValuesTagged = Flag(byAddresses);
    if (!byAddresses)
    {
        SetText(*this, IDC_DLCOPY_LAST_ADDRESS, "");
        SetText(*this, IDC_DLCOPY_FIRST_ADDRESS, "");
    }
    Steps::Enable(*this, {IDC_DLCOPY_LAST, IDC_DLCOPY_LAST_SPIN}, !byAddresses);
    Steps::Enable(*this, {IDC_DLCOPY_LAST_ADDRESS, IDC_DLCOPY_LAST_BROWSE}, byAddresses);
    UpdateLayout();
}

void Page::OnBitChoice(bool used)
{
    if (LogSettings* entry = Entry())
        entry->m_AuxLimitEnabled = Flag(used);
    if (!used)
        SetText(*this, IDC_DLCOPY_BIT_ADDRESS, "");
    // The copy box is tested too, so restoring a used bit cannot enable its address while copying
    // is off.
    Steps::Enable(*this, {IDC_DLCOPY_BIT_ADDRESS, IDC_DLCOPY_BIT_BROWSE}, used && CopyChecked());
}

void Page::SetSelectionGroup(uint32_t value)
{
    // A stored value above 2 is shown as choice 0; the entry keeps, say, 5 until the choice is
    // stored. Adding the choice to the first id needs the three button ids to be consecutive, as
    // does the subtraction in OnCommand.
    const int choice = value <= 2 ? static_cast<int>(value) : 0;
    Choose(*this, {IDC_DLCOPY_SELECTION_0, IDC_DLCOPY_SELECTION_1, IDC_DLCOPY_SELECTION_2},
           IDC_DLCOPY_SELECTION_0 + choice);
    LogSettings* entry = Entry();
    // The handle is dropped when the selection does not use an address, so no old address stays
    // behind it.
    if (choice != 2 && entry != nullptr)
        entry->m_AuxModeTag = 0;
    OnSelection(-1);
}

void Page::SetCountGroup(uint32_t value)
{
    // Only 1 means an address. Any other stored value counts as a number, and OnCountChoice writes
    // the flag back as a clean 0 or 1.
    const bool fromAddress = value == 1;
    Choose(*this, {IDC_DLCOPY_COUNT_NUMBER, IDC_DLCOPY_COUNT_FROM_ADDRESS},
           fromAddress ? IDC_DLCOPY_COUNT_FROM_ADDRESS : IDC_DLCOPY_COUNT_NUMBER);
    LogSettings* entry = Entry();
    if (!fromAddress && entry != nullptr)
        entry->m_AuxValue1Tag = 0;
    OnCountChoice(fromAddress);
}

void Page::SetRangeGroup(uint32_t value)
{
    // As with the count, any stored value but 1 means numbers and is written back as 0.
    const bool byAddresses = value == 1;
    Choose(*this, {IDC_DLCOPY_RANGE_NUMBERS, IDC_DLCOPY_RANGE_ADDRESSES},
           byAddresses ? IDC_DLCOPY_RANGE_ADDRESSES : IDC_DLCOPY_RANGE_NUMBERS);
    LogSettings* entry = Entry();
    if (!byAddresses && entry != nullptr)
        entry->m_AuxValue3Tag = 0;
    // Comes last because it also redraws the range part, which reads the radio buttons set above.
    OnRangeChoice(byAddresses);
}

void Page::SetBitGroup(uint32_t value)
{
    const bool used = value == 1;
    Choose(*this, {IDC_DLCOPY_BIT_OFF, IDC_DLCOPY_BIT_ON}, used ? IDC_DLCOPY_BIT_ON : IDC_DLCOPY_BIT_OFF);
    LogSettings* entry = Entry();
    if (!used && entry != nullptr)
        entry->m_AuxLimitTag = 0;
    OnBitChoice(used);
}

// The number is moved by one and then held within the limits. At a highest value of 64 a step up
// stays at 64, and a typed 200 falls to 64 on the first step in either direction.
void Page::Step(int edit, int lowest, int highest, int delta)
{
    int value = LogSteps::NumberAt(*this, edit) + (delta == 1 ? 1 : -1);
    value = std::max(lowest, std::min(highest, value));
    SetText(*this, edit, Number(value));
}

BOOL Page::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == UDN_DELTAPOS)
    {
        // The cast is valid just for this notification code, which is why the code is tested
        // first.
        const int delta = reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
        if (header->idFrom == IDC_DLCOPY_COUNT_SPIN)
            Step(IDC_DLCOPY_COUNT, 1, kMostCount, delta);
        else if (header->idFrom == IDC_DLCOPY_FIRST_SPIN)
            Step(IDC_DLCOPY_FIRST, 1, kMostFirst, delta);
        else if (header->idFrom == IDC_DLCOPY_LAST_SPIN)
            Step(IDC_DLCOPY_LAST, 1, MostLast(), delta);
        else
            return CPropertyPage::OnNotify(wParam, lParam, pResult);
        *pResult = 1;
        // A nonzero result keeps the up-down control from changing its own position; the edit's
        // text is the one place where the number lives.
        return TRUE;
    }
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

BOOL Page::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Everything but clicks goes to the base class, so typing in an edit has no effect on the
    // entry until Store reads the text.
    if (HIWORD(wParam) != BN_CLICKED)
        return CPropertyPage::OnCommand(wParam, lParam);
    struct Browse
    {
        int button;
        int edit;
        int kind;
    };
    // Pairs each browse button with the edit it fills and the address kind to offer; the bit
    // address is the one entry that is not a word.
    const Browse browses[] = {{IDC_DLCOPY_ADDRESS_BROWSE, IDC_DLCOPY_ADDRESS, kWordKind},
                              {IDC_DLCOPY_SELECTION_BROWSE, IDC_DLCOPY_SELECTION_ADDRESS, kWordKind},
                              {IDC_DLCOPY_COUNT_BROWSE, IDC_DLCOPY_COUNT_ADDRESS, kWordKind},
                              {IDC_DLCOPY_LAST_BROWSE, IDC_DLCOPY_LAST_ADDRESS, kWordKind},
                              {IDC_DLCOPY_FIRST_BROWSE, IDC_DLCOPY_FIRST_ADDRESS, kWordKind},
                              {IDC_DLCOPY_BIT_BROWSE, IDC_DLCOPY_BIT_ADDRESS, kBitKind}};
    const int id = LOWORD(wParam);
    for (const Browse& browse : browses)
        if (browse.button == id)
        {
            const AddressField field = {browse.edit, browse.button, browse.kind, 0};
            // The returned protocol kind is kept because CheckAddress passes it on with each
            // address.
            m_protocolKind = Steps::Browse(*this, nullptr, field);
            return TRUE;
        }
    switch (id)
    {
    case IDC_DLCOPY_ENABLE:
        OnCopySwitch();
        break;
    // Which range controls are visible depends on both boxes, so a click on either reads both
    // again.
    case IDC_DLCOPY_FROM_START:
    case IDC_DLCOPY_RANGE:
        m_fromStart = Steps::IsChecked(*this, IDC_DLCOPY_FROM_START);
        m_range = Steps::IsChecked(*this, IDC_DLCOPY_RANGE);
        UpdateLayout();
        break;
    case IDC_DLCOPY_SELECTION_0:
    case IDC_DLCOPY_SELECTION_1:
    case IDC_DLCOPY_SELECTION_2:
        OnSelection(id - IDC_DLCOPY_SELECTION_0);
        break;
    case IDC_DLCOPY_COUNT_NUMBER:
    case IDC_DLCOPY_COUNT_FROM_ADDRESS:
        OnCountChoice(id == IDC_DLCOPY_COUNT_FROM_ADDRESS);
        break;
    case IDC_DLCOPY_OPTION_0:
    case IDC_DLCOPY_OPTION_1:
        // No other control depends on this choice, so the entry is all that changes.
        if (LogSettings* entry = Entry())
            entry->m_AuxOff = Flag(id == IDC_DLCOPY_OPTION_1);
        break;
    case IDC_DLCOPY_RANGE_NUMBERS:
    case IDC_DLCOPY_RANGE_ADDRESSES:
        OnRangeChoice(id == IDC_DLCOPY_RANGE_ADDRESSES);
        break;
    case IDC_DLCOPY_BIT_OFF:
    case IDC_DLCOPY_BIT_ON:
        OnBitChoice(id == IDC_DLCOPY_BIT_ON);
        break;
    default:
        return CPropertyPage::OnCommand(wParam, lParam);
    }
    return TRUE;
}

// Every check passes while copying is off.
BOOL Page::CheckAddress(int edit, int kind)
{
    return !CopyChecked() || LogSteps::CheckField(*this, edit, kind, m_protocolKind);
}

BOOL Page::CheckNumber(int edit, int highest, int message)
{
    // The lowest number allowed is 1 for the count as well as for both bounds.
    return !CopyChecked() || LogSteps::CheckNumber(*this, edit, 1, highest, message, false);
}

BOOL Page::OnApply()
{
    LogSettings* entry = Entry();
    // A page that was never opened has no controls to read, so there is nothing to check or store.
    if (GetSafeHwnd() == nullptr || entry == nullptr)
        return CPropertyPage::OnApply();
    // Fetched again so that the checks do not rest on a value from the opening of the page or from
    // the last browse.
    m_protocolKind = LogSteps::FetchProject().protocolKind;
    const bool fromStart = Steps::IsChecked(*this, IDC_DLCOPY_FROM_START);
    const bool range = Steps::IsChecked(*this, IDC_DLCOPY_RANGE);
    const bool byAddresses = Steps::IsChecked(*this, IDC_DLCOPY_RANGE_ADDRESSES);
    if (!CheckAddress(IDC_DLCOPY_ADDRESS, kWordKind))
        return FALSE;
    if (Steps::IsChecked(*this, IDC_DLCOPY_SELECTION_2) &&
        !CheckAddress(IDC_DLCOPY_SELECTION_ADDRESS, kWordKind))
        return FALSE;
    // The count is checked in the form chosen, an address or a number from 1 to kMostCount, so the
    // hidden edit cannot cause a refusal.
    if (Steps::IsChecked(*this, IDC_DLCOPY_COUNT_FROM_ADDRESS)
            ? !CheckAddress(IDC_DLCOPY_COUNT_ADDRESS, kWordKind)
            : !CheckNumber(IDC_DLCOPY_COUNT, kMostCount, TXT_MSG_DEVLOG_COPY_COUNT_RANGE))
        return FALSE;
    if (CopyChecked() && range)
    {
        if (byAddresses)
        {
            if (!fromStart && !CheckAddress(IDC_DLCOPY_FIRST_ADDRESS, kWordKind))
                return FALSE;
            if (!CheckAddress(IDC_DLCOPY_LAST_ADDRESS, kWordKind))
                return FALSE;
        }
        else
        {
            // Each number is held to its own limits before the two are compared below. A first of
            // 10 with a last of 5 is refused, while 5 and 5 pass as a range of one item.
            if (!fromStart && (!CheckNumber(IDC_DLCOPY_FIRST, kMostFirst, TXT_MSG_DEVLOG_COPY_FIRST_RANGE) ||
                               !CheckNumber(IDC_DLCOPY_LAST, MostLast(), TXT_MSG_DEVLOG_COPY_LAST_RANGE)))
                return FALSE;
            if (!fromStart &&
                LogSteps::NumberAt(*this, IDC_DLCOPY_FIRST) > LogSteps::NumberAt(*this, IDC_DLCOPY_LAST))
            {
                LogSteps::Refuse(*this, 0, MessageText(TXT_MSG_DEVLOG_COPY_FIRST_ABOVE_LAST));
                return FALSE;
            }
            // The last item must also exist in the log: with 20 items, 21 is refused although
            // MostLast may allow 128. The item count is widened to a signed 64-bit value so that
            // no signed number is compared with an unsigned one.
            if (LogSteps::NumberAt(*this, IDC_DLCOPY_LAST) > static_cast<int64_t>(entry->m_ItemCount))
            {
                LogSteps::Refuse(*this, IDC_DLCOPY_LAST, MessageText(TXT_MSG_DEVLOG_COPY_LAST_RANGE));
                return FALSE;
            }
            // A range from the start has no first number, so the combined check above skips it and
            // the last number is held to its limits here.
            if (fromStart && !CheckNumber(IDC_DLCOPY_LAST, MostLast(), TXT_MSG_DEVLOG_COPY_LAST_RANGE))
                return FALSE;
        }
    }
    if (Steps::IsChecked(*this, IDC_DLCOPY_BIT_ON) && !CheckAddress(IDC_DLCOPY_BIT_ADDRESS, kBitKind))
        return FALSE;
    // Store takes these two from the members and not from the boxes, so they must be set before
    // OnOK is called.
    m_fromStart = fromStart;
    m_range = range;
    // With copying on, at least one of the two boxes has to be checked, or there would be nothing
    // to tell which items to copy.
    if (CopyChecked() && !fromStart && !range)
    {
        LogSteps::Refuse(*this, 0, MessageText(TXT_MSG_DEVLOG_COPY_NO_RANGE));
        return FALSE;
    }
    // Stores the controls as the last step, so a refusal above leaves this work undone.
    OnOK();
    return TRUE;
}

void Page::OnOK()
{
    LogSettings* entry = Entry();
    // Written in place: the record's assignment would take only the sampling words of the method.
    if (GetSafeHwnd() != nullptr && entry != nullptr)
        Store(*entry);
    CPropertyPage::OnOK();
}

void Page::Store(LogSettings& entry)
{
    entry.m_AuxEnabled = Flag(CopyChecked());
    // Taken from the members, which OnCopySwitch and the clicks on the boxes keep up to date, so a
    // direct call of OnOK stores the present state too.
    entry.m_AuxFlag1 = Flag(m_fromStart);
    entry.m_AuxFlag2 = Flag(m_range);
    // A group with no button checked gives -1 and leaves the stored value as it was. The same
    // holds for the three groups below.
    const int selection =
        ChosenOf(*this, {IDC_DLCOPY_SELECTION_0, IDC_DLCOPY_SELECTION_1, IDC_DLCOPY_SELECTION_2});
    if (selection >= 0)
        entry.m_AuxMode = static_cast<uint32_t>(selection);
    const int option = ChosenOf(*this, {IDC_DLCOPY_OPTION_0, IDC_DLCOPY_OPTION_1});
    if (option >= 0)
        entry.m_AuxOff = static_cast<uint32_t>(option);
    const int bit = ChosenOf(*this, {IDC_DLCOPY_BIT_OFF, IDC_DLCOPY_BIT_ON});
    if (bit >= 0)
        entry.m_AuxLimitEnabled = static_cast<uint32_t>(bit);
    const int byAddresses = ChosenOf(*this, {IDC_DLCOPY_RANGE_NUMBERS, IDC_DLCOPY_RANGE_ADDRESSES});
    if (byAddresses >= 0)
        entry.m_AuxValuesTagged = static_cast<uint32_t>(byAddresses);
    // Tests the flags written just above, so the user's new choice decides which bounds are
    // stored. With the range off, the old bounds stay in the entry.
    if (entry.m_AuxFlag2 == 1)
    {
        if (entry.m_AuxValuesTagged == 1)
        {
            entry.m_AuxValue3Tag = LogSteps::RegisterField(*this, IDC_DLCOPY_LAST_ADDRESS, kWordKind);
            if (entry.m_AuxFlag1 == 0)
                entry.m_AuxValue2Tag = LogSteps::RegisterField(*this, IDC_DLCOPY_FIRST_ADDRESS, kWordKind);
        }
        else
        {
            entry.m_AuxValue3 = static_cast<uint32_t>(LogSteps::NumberAt(*this, IDC_DLCOPY_LAST));
            // A range from the start is stored with a first item of 1, so a last item of 12 means
            // items 1 to 12. With a free start the first number comes from its edit.
            entry.m_AuxValue2 = entry.m_AuxFlag1 == 1
                                    ? 1u
                                    : static_cast<uint32_t>(LogSteps::NumberAt(*this, IDC_DLCOPY_FIRST));
        }
    }
    if (Steps::IsChecked(*this, IDC_DLCOPY_COUNT_NUMBER))
    {
        entry.m_AuxValue1Tagged = 0;
        entry.m_AuxValue1 = static_cast<uint32_t>(LogSteps::NumberAt(*this, IDC_DLCOPY_COUNT));
    }
    else if (Steps::IsChecked(*this, IDC_DLCOPY_COUNT_FROM_ADDRESS))
    {
        // The flag is written together with the address handle, and the old number in m_AuxValue1
        // is kept.
        entry.m_AuxValue1Tagged = 1;
        entry.m_AuxValue1Tag = LogSteps::RegisterField(*this, IDC_DLCOPY_COUNT_ADDRESS, kWordKind);
    }
    // A tag-name project stores these three addresses as text and leaves their handles alone; any
    // other project registers them and leaves the texts alone. The addresses of the count and the
    // bounds are stored as handles in both cases.
    if (m_tagMode)
    {
        entry.m_ExtraAddressText10 = Steps::TextOf(*this, IDC_DLCOPY_ADDRESS);
        entry.m_ExtraAddressText11 = Steps::TextOf(*this, IDC_DLCOPY_SELECTION_ADDRESS);
        entry.m_ExtraAddressText12 = Steps::TextOf(*this, IDC_DLCOPY_BIT_ADDRESS);
    }
    else
    {
        entry.m_AuxTag = LogSteps::RegisterField(*this, IDC_DLCOPY_ADDRESS, kWordKind);
        entry.m_AuxModeTag = LogSteps::RegisterField(*this, IDC_DLCOPY_SELECTION_ADDRESS, kWordKind);
        entry.m_AuxLimitTag = LogSteps::RegisterField(*this, IDC_DLCOPY_BIT_ADDRESS, kBitKind);
    }
}

// The pointer is cast without a check, so it must point to a LogSettingsTable. That record has to
// outlive the page, which keeps just the pointer; the page created with new is handed to the
// caller.
CPropertyPage* __cdecl CreateIndividualDeviceLogSettingCopyLogDataPPage(void* record)
{
    return new CIndividualDeviceLogSettingCopyLogDataPPage(static_cast<LogSettingsTable*>(record));
}
