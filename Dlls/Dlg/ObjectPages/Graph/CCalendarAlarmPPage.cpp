/*
 * Lets the user choose which parts of a calendar alarm's time count, for a start and an optional
 * end, and whether their values come from constants or device addresses. A row of kControls ties
 * each component index to its controls, and the same index picks the record's flags, values and
 * addresses, so dialog and record are walked by one loop. The check boxes and source radios are
 * the live state: handlers read them back to decide which fields are enabled. OnApply checks
 * without storing; CommitToRecord, called from OnOK, writes the record.
 */
#include "ObjectPages/Graph/CCalendarAlarmPPage.h"

#include <commctrl.h>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ResourceLibrary/SevaGraphInputPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/CalendarRecord.h"

// Dynamic creation needs a constructor without arguments. Such a page has a null record, which is
// why the handlers test Calendar() before they use it.
IMPLEMENT_DYNCREATE(CCalendarAlarmPPage, CPartPropertyPage)

namespace
{
constexpr DWORD kHelpContext = 0x300AD;
constexpr int kValueLength = 2;
constexpr int kOutputKind = 4;
constexpr int kSourceKind = 6;
constexpr int kBrowseFlag = 1;
using Checks = CalendarAlarmChecks;

// Returns a reference, so the same lookup serves LoadFromRecord for reading and CommitToRecord for
// writing. The array order must match the rows of kControls, with the day of the week at index 3;
// the index is not range-checked.
uint32_t& UsedFlag(CalendarRecord& r, int component)
{
    uint32_t* flags[] = {&r.m_AlarmYearUsed, &r.m_AlarmMonthUsed, &r.m_AlarmDayUsed, &r.m_AlarmWeekdayUsed,
                         &r.m_AlarmHourUsed, &r.m_AlarmMinuteUsed, &r.m_AlarmSecondUsed};
    return *flags[component];
}

// The 8-bit start or end value of a value component (not the day of the week).
uint8_t& ValueOf(CalendarRecord& r, int component, bool end)
{
    // The null entry keeps the later indexes aligned with the components. Asking for the day of
    // the week would dereference it, so callers skip Checks::kWeekday first.
    uint8_t* start[] = {&r.m_AlarmYear, &r.m_AlarmMonth, &r.m_AlarmDay, nullptr, &r.m_AlarmHour, &r.m_AlarmMinute, &r.m_AlarmSecond};
    uint8_t* stop[] = {&r.m_AlarmEndDate[0], &r.m_AlarmEndDate[1], &r.m_AlarmEndDate[2], nullptr,
                       &r.m_AlarmEndTime[0], &r.m_AlarmEndTime[1], &r.m_AlarmEndTime[2]};
    return *(end ? stop : start)[component];
}

// An item of -1 clears the selection. CommitToRecord stores an empty selection as CB_ERR, that is
// 0xFFFFFFFF in the unsigned field; cast back to int it is -1 again, so "nothing chosen" survives
// a save and reload.
void SetList(HWND page, int list, int item)
{
    ::SendDlgItemMessageA(page, list, CB_SETCURSEL, item, 0);
}
} // namespace

// Row order is the component index: year, month, day, day of the week, hour, minute, second. The
// two plain numbers are the start and end address edits, and each one's browse button has the next
// id: the year's start address is 1537 and its button 1538. A spin id of 0 means there is none.
// The last two flags are clamps and steadySpin; the rows with clamps set also define the numbering
// in ClampSlot, so changing one shifts the slots.
const std::array<CCalendarAlarmPPage::ComponentControls, CCalendarAlarmPPage::kComponents> CCalendarAlarmPPage::kControls = {{
    {IDC_CALALARM_YEAR, IDC_CALALARM_START_YEAR, IDC_CALALARM_START_YEAR_SPIN, IDC_CALALARM_END_YEAR, IDC_CALALARM_END_YEAR_SPIN, 1537, 1551, false, true},
    {IDC_CALALARM_MONTH, IDC_CALALARM_START_MONTH, IDC_CALALARM_START_MONTH_SPIN, IDC_CALALARM_END_MONTH, IDC_CALALARM_END_MONTH_SPIN, 1539, 1553, true, false},
    {IDC_CALALARM_DAY, IDC_CALALARM_START_DAY, IDC_CALALARM_START_DAY_SPIN, IDC_CALALARM_END_DAY, IDC_CALALARM_END_DAY_SPIN, 1541, 1555, false, false},
    {IDC_CALALARM_WEEKDAY, IDC_CALALARM_START_WEEKDAY, 0, IDC_CALALARM_END_WEEKDAY, 0, 1543, 1557, false, false},
    {IDC_CALALARM_HOUR, IDC_CALALARM_START_HOUR, IDC_CALALARM_START_HOUR_SPIN, IDC_CALALARM_END_HOUR, IDC_CALALARM_END_HOUR_SPIN, 1545, 1559, true, false},
    {IDC_CALALARM_MINUTE, IDC_CALALARM_START_MINUTE, IDC_CALALARM_START_MINUTE_SPIN, IDC_CALALARM_END_MINUTE, IDC_CALALARM_END_MINUTE_SPIN, 1547, 1561, true, true},
    {IDC_CALALARM_SECOND, IDC_CALALARM_START_SECOND, IDC_CALALARM_START_SECOND_SPIN, IDC_CALALARM_END_SECOND, IDC_CALALARM_END_SECOND_SPIN, 1549, 1563, true, true},
}};

CCalendarAlarmPPage::CCalendarAlarmPPage() : CCalendarAlarmPPage(nullptr) {}

CCalendarAlarmPPage::CCalendarAlarmPPage(CalendarRecord* record) : CPartPropertyPage(IDD_SEVA_CALENDAR_ALARM, record) {}

bool CCalendarAlarmPPage::Used(int component) const
{
    // The cast is there because the helper takes a page that is not const; the call just reads the
    // check box.
    return GeneralPageSteps::IsChecked(*const_cast<CCalendarAlarmPPage*>(this), kControls[component].check);
}

bool CCalendarAlarmPPage::EndUsed() const
{
    return GeneralPageSteps::IsChecked(*const_cast<CCalendarAlarmPPage*>(this), IDC_CALALARM_END_USED);
}

bool CCalendarAlarmPPage::FromConstants() const
{
    return GeneralPageSteps::IsChecked(*const_cast<CCalendarAlarmPPage*>(this), IDC_CALALARM_FROM_CONSTANTS);
}

BOOL CCalendarAlarmPPage::OnInitDialog()
{
    // Fills and wires up the controls in the order lists, record values, address edits, spins,
    // addresses. The weekday lists must have their names before LoadFromRecord, since a selection
    // can be set just on an item that exists. Which fields are enabled is worked out in
    // OnSetActive.
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    CalendarRecord* calendar = Calendar();
    if (calendar == nullptr)
        return TRUE;
    // the day-of-week lists from Sunday (index 0), in the system's names
    for (int list : {IDC_CALALARM_START_WEEKDAY, IDC_CALALARM_END_WEEKDAY})
        for (LCTYPE day : {LOCALE_SDAYNAME7, LOCALE_SDAYNAME1, LOCALE_SDAYNAME2, LOCALE_SDAYNAME3, LOCALE_SDAYNAME4,
                           LOCALE_SDAYNAME5, LOCALE_SDAYNAME6})
        {
            char name[80] = {};
            ::GetLocaleInfoA(LOCALE_USER_DEFAULT, day, name, sizeof name);
            ::SendDlgItemMessageA(m_hWnd, list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        }
    LoadFromRecord();
    // One running index fills the 15 edits: 0 is the output address, 1 to 7 the start addresses
    // and 8 to 14 the end addresses, both in component order.
    int address = 0;
    m_addressEdits[address++].SubclassWindow(::GetDlgItem(m_hWnd, IDC_CALALARM_OUTPUT));
    for (bool end : {false, true})
        for (const ComponentControls& c : kControls)
            m_addressEdits[address++].SubclassWindow(::GetDlgItem(m_hWnd, end ? c.endSource : c.startSource));
    GeneralPageSteps::ApplyImeSetting({&m_addressEdits[0],  &m_addressEdits[1],  &m_addressEdits[2],  &m_addressEdits[3],
                                       &m_addressEdits[4],  &m_addressEdits[5],  &m_addressEdits[6],  &m_addressEdits[7],
                                       &m_addressEdits[8],  &m_addressEdits[9],  &m_addressEdits[10], &m_addressEdits[11],
                                       &m_addressEdits[12], &m_addressEdits[13], &m_addressEdits[14]});
    GeneralPageSteps::Check(*this, IDC_CALALARM_FROM_CONSTANTS, calendar->AlarmSourceMode() == 0);
    GeneralPageSteps::Check(*this, IDC_CALALARM_FROM_ADDRESSES, calendar->AlarmSourceMode() == 1);
    // A single acceleration entry with an increment of 1 replaces the spin's default table, so
    // holding the arrow keeps stepping by 1 instead of speeding up. It is applied to year, minute
    // and second.
    static const UDACCEL kSteady = {1, 1};
    for (int c = 0; c < kComponents; ++c)
        for (int spin : {kControls[c].startSpin, kControls[c].endSpin})
            if (spin != 0)
            {
                GeneralPageSteps::SetSpinRange(*this, spin, Checks::Lowest(c), Checks::Highest(c));
                if (kControls[c].steadySpin)
                    ::SendDlgItemMessageA(m_hWnd, spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&kSteady));
            }
    // Starts with no clamp outstanding, so the first edit change after loading is not mistaken for
    // the result of a spin click.
    m_clampPending = {};
    GeneralPageSteps::ShowAddress(*this, IDC_CALALARM_OUTPUT, calendar->m_AlarmOutputAddress);
    // These addresses are shown whatever the source mode is. If the page is in constant mode,
    // OnConstantSources empties the fields again when the page becomes active.
    for (int c = 0; c < kComponents; ++c)
        GeneralPageSteps::ShowAddress(*this, kControls[c].startSource, calendar->m_AlarmStartSources[c]);
    for (int c = 0; c < kComponents; ++c)
        GeneralPageSteps::ShowAddress(*this, kControls[c].endSource, calendar->m_AlarmEndSources[c]);
    return TRUE;
}

// Dereferences the record without a test; OnInitDialog calls it after its own null check.
void CCalendarAlarmPPage::LoadFromRecord()
{
    CalendarRecord& calendar = *Calendar();
    for (int c = 0; c < kComponents; ++c)
    {
        GeneralPageSteps::Check(*this, kControls[c].check, UsedFlag(calendar, c) != 0);
        if (c == Checks::kWeekday)
            continue;
        for (bool end : {false, true})
        {
            // The length limit restrains typing, not text set by the program, so it does not cut a
            // longer number from the record.
            const int edit = end ? kControls[c].endValue : kControls[c].startValue;
            ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, kValueLength, 0);
            GeneralPageSteps::SetNumber(*this, edit, ValueOf(calendar, c, end));
        }
    }
    GeneralPageSteps::Check(*this, IDC_CALALARM_END_USED, calendar.m_AlarmEndUsed != 0);
    // an index the lists do not hold selects nothing
    SetList(m_hWnd, IDC_CALALARM_START_WEEKDAY, static_cast<int>(calendar.m_AlarmWeekday));
    SetList(m_hWnd, IDC_CALALARM_END_WEEKDAY, static_cast<int>(calendar.m_AlarmEndWeekday));
}

// Recomputes the whole page on each activation, so it follows an m_CalendarKind that has changed
// since the last visit. With kind 0 the checks are cleared as well as disabled, and a later commit
// therefore writes every used flag as 0.
BOOL CCalendarAlarmPPage::OnSetActive()
{
    CalendarRecord* calendar = Calendar();
    if (calendar != nullptr && m_hWnd != nullptr)
    {
        if (calendar->m_CalendarKind == 0)
        {
            for (const ComponentControls& c : kControls)
                GeneralPageSteps::Check(*this, c.check, false);
            GeneralPageSteps::Check(*this, IDC_CALALARM_END_USED, false);
            EnablePage(false);
        }
        else
        {
            EnablePage(true);
            ApplyWeekdayRule();
        }
    }
    return CPartPropertyPage::OnSetActive();
}

void CCalendarAlarmPPage::ValueField(int component, bool end, bool enable)
{
    const ComponentControls& c = kControls[component];
    GeneralPageSteps::Enable(*this, {end ? c.endValue : c.startValue}, enable);
    // The day of the week has a list and no spin; its id of 0 skips this step.
    if (const int spin = end ? c.endSpin : c.startSpin)
        GeneralPageSteps::Enable(*this, {spin}, enable);
}

// Edit and browse button are switched together. ValidateAddress depends on this, as it takes the
// button's state to tell whether the address is in use.
void CCalendarAlarmPPage::SourceField(int component, bool end, bool enable)
{
    const int source = end ? kControls[component].endSource : kControls[component].startSource;
    GeneralPageSteps::Enable(*this, {source, source + 1}, enable);
}

void CCalendarAlarmPPage::EmptySource(int component, bool end)
{
    ::SetDlgItemTextA(m_hWnd, end ? kControls[component].endSource : kControls[component].startSource, "");
}

// Turning the page on goes through the handler of the chosen radio, which rebuilds the component
// fields from the check boxes. Turning it off disables both kinds of field and drops the address
// texts, but leaves the constants in their edits. The controls common to both modes follow at the
// end.
void CCalendarAlarmPPage::EnablePage(bool active)
{
    if (active)
    {
        if (FromConstants())
            OnConstantSources();
        else
            OnAddressSources();
    }
    else
    {
        for (int c = 0; c < kComponents; ++c)
            for (bool end : {false, true})
            {
                ValueField(c, end, false);
                SourceField(c, end, false);
                EmptySource(c, end);
            }
        for (const ComponentControls& c : kControls)
            GeneralPageSteps::Enable(*this, {c.check}, false);
        GeneralPageSteps::Enable(*this, {IDC_CALALARM_END_USED}, false);
    }
    GeneralPageSteps::Enable(*this,
                             {IDC_CALALARM_OUTPUT, IDC_CALALARM_OUTPUT_BROWSE, IDC_CALALARM_FROM_CONSTANTS,
                              IDC_CALALARM_FROM_ADDRESSES, IDC_CALALARM_OUTPUT_LABEL, IDC_CALALARM_SOURCE_FRAME},
                             active);
}

// Switches to constants: used components get their value fields, and the address fields are
// disabled and emptied. Addresses typed before are lost from the page, so going back to address
// mode shows empty fields.
void CCalendarAlarmPPage::OnConstantSources()
{
    for (int c = 0; c < kComponents; ++c)
    {
        ValueField(c, false, Used(c));
        GeneralPageSteps::Enable(*this, {kControls[c].check}, true);
        SourceField(c, false, false);
        EmptySource(c, false);
    }
    GeneralPageSteps::Enable(*this, {IDC_CALALARM_END_USED}, true);
    UpdateEndValueFields();
    // Must come last: the loop above enables every check box, the day of the week included, and
    // this takes it back where the other choices rule it out.
    ApplyWeekdayRule();
}

void CCalendarAlarmPPage::UpdateEndValueFields()
{
    if (!EndUsed())
    {
        DisableEndFields();
        return;
    }
    for (int c = 0; c < kComponents; ++c)
    {
        ValueField(c, true, Used(c));
        SourceField(c, true, false);
        EmptySource(c, true);
    }
}

// Closes both kinds of end field whichever source is chosen, and empties the end addresses.
// Checking the end time again enables them empty, while end constants keep their text.
void CCalendarAlarmPPage::DisableEndFields()
{
    for (int c = 0; c < kComponents; ++c)
    {
        ValueField(c, true, false);
        SourceField(c, true, false);
        EmptySource(c, true);
    }
}

// Mirror of OnConstantSources. The value fields are disabled but keep their numbers, so a switch
// back to constants finds them unchanged.
void CCalendarAlarmPPage::OnAddressSources()
{
    for (int c = 0; c < kComponents; ++c)
    {
        ValueField(c, false, false);
        ValueField(c, true, false);
        GeneralPageSteps::Enable(*this, {kControls[c].check}, true);
        SourceField(c, false, Used(c));
    }
    GeneralPageSteps::Enable(*this, {IDC_CALALARM_END_USED}, true);
    UpdateEndSourceFields();
    ApplyWeekdayRule();
}

void CCalendarAlarmPPage::UpdateEndSourceFields()
{
    if (!EndUsed())
    {
        DisableEndFields();
        return;
    }
    for (int c = 0; c < kComponents; ++c)
    {
        ValueField(c, true, false);
        SourceField(c, true, Used(c));
    }
}

// Reopens just the end fields of the chosen source, for used components. The weekday rule is run
// again because it depends on the end time: with month checked, the day of the week is allowed
// until the end time is switched on.
void CCalendarAlarmPPage::OnEndTimeClicked()
{
    if (!EndUsed())
        DisableEndFields();
    else if (FromConstants())
        for (int c = 0; c < kComponents; ++c)
            ValueField(c, true, Used(c));
    else
        UpdateEndSourceFields();
    ApplyWeekdayRule();
}

// Updates one component's fields. The end field opens only if the end time is on as well. In
// address mode, unchecking also clears both addresses; in constant mode the numbers stay.
void CCalendarAlarmPPage::OnComponentClicked(int component)
{
    const bool used = Used(component);
    if (FromConstants())
    {
        ValueField(component, false, used);
        if (EndUsed())
            ValueField(component, true, used);
    }
    else
    {
        if (!used)
        {
            EmptySource(component, false);
            EmptySource(component, true);
        }
        SourceField(component, false, used);
        if (EndUsed())
            SourceField(component, true, used);
    }
    // Year, month and day are the components the weekday rule reads; the others cannot change its
    // outcome.
    if (component == Checks::kYear || component == Checks::kMonth || component == Checks::kDay)
        ApplyWeekdayRule();
}

// A day of the week with a year, or with an end time and a month or day, names no repeating time.
void CCalendarAlarmPPage::ApplyWeekdayRule()
{
    // Traced: year checked gives false at once. Month checked without an end time gives true; add
    // the end time and the month makes it false. Hour, minute and second have no influence.
    const bool allowed = !Used(Checks::kYear) && (!EndUsed() || (!Used(Checks::kMonth) && !Used(Checks::kDay)));
    const ComponentControls& weekday = kControls[Checks::kWeekday];
    if (allowed)
    {
        // Gives back just the check box. It was cleared when the rule forbade it, so the day's
        // fields stay disabled until the user checks it again.
        GeneralPageSteps::Enable(*this, {weekday.check}, true);
        return;
    }
    // Clearing the check does not close the fields that an earlier check opened, so the lists,
    // addresses and browse buttons are disabled here directly.
    GeneralPageSteps::Enable(*this, {weekday.check}, false);
    GeneralPageSteps::Check(*this, weekday.check, false);
    GeneralPageSteps::Enable(*this,
                             {weekday.startValue, weekday.endValue, weekday.startSource, weekday.startSource + 1,
                              weekday.endSource, weekday.endSource + 1},
                             false);
}

namespace
{
// The clamp slot of a value edit: month, hour, minute and second of the start (0 to 3) and end (4 to 7).
int ClampSlot(int edit)
{
    // Counts clamping rows, start before end: start minute is slot 2 and end minute slot 6. Rows
    // without the flag, such as year and day, take no slot and give -1.
    int slot = 0;
    for (bool end : {false, true})
        for (const auto& c : CCalendarAlarmPPage::kControls)
            if (c.clamps)
            {
                if ((end ? c.endValue : c.startValue) == edit)
                    return slot;
                ++slot;
            }
    return -1;
}

// The component and time of a value edit or spin; false for another control.
bool FindValueControl(int id, bool spin, int& component, bool& end)
{
    for (int c = 0; c < CCalendarAlarmPPage::kComponents; ++c)
    {
        const auto& controls = CCalendarAlarmPPage::kControls[c];
        // Besides having no value edit, the day of the week has spin ids of 0; without this skip a
        // control id of 0 would match it.
        if (c == CalendarAlarmChecks::kWeekday)
            continue;
        for (bool isEnd : {false, true})
            if ((spin ? (isEnd ? controls.endSpin : controls.startSpin) : (isEnd ? controls.endValue : controls.startValue)) == id)
            {
                component = c;
                end = isEnd;
                return true;
            }
    }
    return false;
}
} // namespace

// Corrects an edit after its text changed. An edit emptied by the user gets the lowest value at
// once, so it does not stay blank.
void CCalendarAlarmPPage::OnValueEditChanged(int edit)
{
    int component = 0;
    bool end = false;
    if (!FindValueControl(edit, false, component, end))
        return;
    const CString text = GeneralPageSteps::TextOf(*this, edit);
    const int slot = ClampSlot(edit);
    if (slot >= 0 && m_clampPending[slot])
    {
        // Cleared before the number is set, since changing an edit's text raises EN_CHANGE again
        // and a flag still set would repeat the correction from within itself.
        m_clampPending[slot] = false;
        GeneralPageSteps::SetNumber(*this, edit, Checks::Highest(component));
    }
    else if (text.IsEmpty())
        GeneralPageSteps::SetNumber(*this, edit, Checks::Lowest(component));
}

// UDN_DELTAPOS arrives before the spin moves, so the edit still holds the typed text. If that is
// above the highest value, a flag is left for the EN_CHANGE that follows, where OnValueEditChanged
// puts in the highest value. With a highest of 59, typing 75 and clicking the arrow ends at 59.
BOOL CCalendarAlarmPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    int component = 0;
    bool end = false;
    if (header != nullptr && header->code == UDN_DELTAPOS && Calendar() != nullptr &&
        FindValueControl(static_cast<int>(header->idFrom), true, component, end) && kControls[component].clamps)
    {
        const int edit = end ? kControls[component].endValue : kControls[component].startValue;
        if (Checks::ValueOf(GeneralPageSteps::TextOf(*this, edit)) > Checks::Highest(component))
            m_clampPending[ClampSlot(edit)] = true;
    }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

void CCalendarAlarmPPage::Browse(int edit, int kind)
{
    AddressField field = {edit, edit + 1, kind, kBrowseFlag};
    GeneralPageSteps::Browse(*this, PartSheet(), field);
}

BOOL CCalendarAlarmPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (Calendar() == nullptr || m_hWnd == nullptr)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    // EN_CHANGE comes from address edits too; OnValueEditChanged ignores ids that FindValueControl
    // does not know.
    if (code == EN_CHANGE)
    {
        OnValueEditChanged(id);
        return CPartPropertyPage::OnCommand(wParam, lParam);
    }
    if (code != BN_CLICKED)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    if (id == IDC_CALALARM_FROM_CONSTANTS)
        OnConstantSources();
    else if (id == IDC_CALALARM_FROM_ADDRESSES)
        OnAddressSources();
    else if (id == IDC_CALALARM_END_USED)
        OnEndTimeClicked();
    else if (id == IDC_CALALARM_OUTPUT_BROWSE)
        Browse(IDC_CALALARM_OUTPUT, kOutputKind);
    else
    {
        for (int c = 0; c < kComponents; ++c)
        {
            if (id == kControls[c].check)
            {
                OnComponentClicked(c);
                return TRUE;
            }
            // The button's id less 1 is its address edit: button 1552 browses for edit 1551, the
            // end year.
            if (id == kControls[c].startSource + 1 || id == kControls[c].endSource + 1)
            {
                Browse(id - 1, kSourceKind);
                return TRUE;
            }
        }
        return CPartPropertyPage::OnCommand(wParam, lParam);
    }
    return TRUE;
}

bool CCalendarAlarmPPage::ValidateValues()
{
    Checks::Input input;
    for (int c = 0; c < kComponents; ++c)
        input.used[c] = Used(c);
    input.endUsed = EndUsed();
    for (int i = 0; i < Checks::kValueCount; ++i)
    {
        // Texts are handed over for all values, used or not, along with the used flags, so Check
        // can decide which of them matter.
        input.start[i] = GeneralPageSteps::TextOf(*this, kControls[Checks::kValueComponents[i]].startValue);
        input.end[i] = GeneralPageSteps::TextOf(*this, kControls[Checks::kValueComponents[i]].endValue);
    }
    const Checks::Refusal refusal = Checks::Check(input);
    if (refusal.Passed())
        return true;
    // refusal.value counts values, not components, so it must go through kValueComponents before
    // it can index kControls. A refusal.time of 0 means the start.
    const ComponentControls& c = kControls[Checks::kValueComponents[refusal.value]];
    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_CALENDAR_VALUE_INVALID), nullptr, MB_OK | MB_ICONHAND, 0);
    GeneralPageSteps::FocusAndSelect(*this, refusal.time == 0 ? c.startValue : c.endValue);
    return false;
}

bool CCalendarAlarmPPage::ValidateAddress(int edit, int browse, int kind)
{
    // A disabled button marks an address not in use, which passes unchecked. In constant mode this
    // skips all the component addresses, but not the output address.
    if (!GeneralPageSteps::IsEnabled(*this, browse))
        return true;
    int32_t protocolKind = 1;
    const AddressField field = {edit, browse, kind, kBrowseFlag};
    return GeneralPageSteps::CheckAddress(*this, field, false, protocolKind) != FALSE;
}

// Checks in a fixed order and stops at the first failure: values, output address, start addresses,
// end addresses, then that at least one component is used. With calendar kind 0 nothing is
// checked.
BOOL CCalendarAlarmPPage::OnApply()
{
    CalendarRecord* calendar = Calendar();
    if (calendar == nullptr || m_hWnd == nullptr || calendar->m_CalendarKind == 0)
        return TRUE;
    if (!ValidateValues())
        return FALSE;
    if (!ValidateAddress(IDC_CALALARM_OUTPUT, IDC_CALALARM_OUTPUT_BROWSE, kOutputKind))
        return FALSE;
    for (bool end : {false, true})
        for (const ComponentControls& c : kControls)
        {
            const int source = end ? c.endSource : c.startSource;
            if (!ValidateAddress(source, source + 1, kSourceKind))
                return FALSE;
        }
    for (int c = 0; c < kComponents; ++c)
        if (Used(c))
            return TRUE;
    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_CALENDAR_NO_COMPONENT), nullptr, MB_OK | MB_ICONHAND, 0);
    // the first part's check box, where a part of the alarm time is chosen
    ::SetFocus(::GetDlgItem(m_hWnd, kControls[0].check));
    return FALSE;
}

void CCalendarAlarmPPage::CommitToRecord()
{
    CalendarRecord* calendar = Calendar();
    if (calendar == nullptr || m_hWnd == nullptr)
        return;
    for (int c = 0; c < kComponents; ++c)
    {
        UsedFlag(*calendar, c) = Used(c) ? 1 : 0;
        if (c == Checks::kWeekday)
            continue;
        // The constants are stored in address mode as well, so they are kept for a later switch.
        // Two typed digits give at most 99, which fits the 8-bit fields.
        for (bool end : {false, true})
            ValueOf(*calendar, c, end) = static_cast<uint8_t>(
                Checks::ValueOf(GeneralPageSteps::TextOf(*this, end ? kControls[c].endValue : kControls[c].startValue)));
    }
    // An empty selection is stored as 0xFFFFFFFF, which LoadFromRecord turns back into no
    // selection.
    calendar->m_AlarmWeekday =
        static_cast<uint32_t>(::SendDlgItemMessageA(m_hWnd, IDC_CALALARM_START_WEEKDAY, CB_GETCURSEL, 0, 0));
    calendar->m_AlarmEndWeekday =
        static_cast<uint32_t>(::SendDlgItemMessageA(m_hWnd, IDC_CALALARM_END_WEEKDAY, CB_GETCURSEL, 0, 0));
    calendar->AlarmSourceMode() = FromConstants() ? 0 : 1;
    calendar->m_AlarmEndUsed = EndUsed() ? 1 : 0;
    // Addresses are zeroed before the early returns below, so calendar kind 0, constant mode and
    // unused components leave no old address in the record.
    calendar->m_AlarmOutputAddress = 0;
    calendar->m_AlarmStartSources = {};
    calendar->m_AlarmEndSources = {};
    if (calendar->m_CalendarKind == 0)
        return;
    CPartsObjectPSheet* sheet = PartSheet();
    const auto store = [this, sheet](int edit, int kind) {
        const AddressField field = {edit, edit + 1, kind, kBrowseFlag};
        return GeneralPageSteps::StoreAddress(*this, sheet, field);
    };
    calendar->m_AlarmOutputAddress = store(IDC_CALALARM_OUTPUT, kOutputKind);
    if (FromConstants())
        return;
    for (int c = 0; c < kComponents; ++c)
    {
        if (!Used(c))
            continue;
        // An end address is stored only if its component and the end time are both checked;
        // otherwise it keeps the 0 set above.
        calendar->m_AlarmStartSources[c] = store(kControls[c].startSource, kSourceKind);
        if (EndUsed())
            calendar->m_AlarmEndSources[c] = store(kControls[c].endSource, kSourceKind);
    }
}

void CCalendarAlarmPPage::OnOK()
{
    // The record is written before the base class handles OK, while the controls still hold the
    // user's input.
    CommitToRecord();
    CPartPropertyPage::OnOK();
}

// The pointer must really be a CalendarRecord, as the cast checks nothing. The page is allocated
// with new and passed to the caller, and nothing here deletes it.
CPropertyPage* __cdecl CreateCalendarAlarmPage(void* record)
{
    return new CCalendarAlarmPPage(static_cast<CalendarRecord*>(record));
}
