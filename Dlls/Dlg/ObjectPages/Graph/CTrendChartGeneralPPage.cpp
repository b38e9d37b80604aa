/*
 * Runs the general settings of a trend chart: its name, data source, data type, two scale bounds,
 * two counts and three control addresses, and decides which other tabs the sheet shows.
 * OnInitDialog fills the controls from the record, ApplyStates then brings them into line with the
 * view, source and type, and ArrangePages adds and removes tabs to match. Each event handler
 * changes the controls or m_sources first and then calls these two as needed, ApplyStates before
 * ArrangePages. OnApply checks what was entered and CommitToRecord writes it back, but a few
 * choices reach the record at once because other pages read them there.
 */
#include "ObjectPages/Graph/CTrendChartGeneralPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaTrendChartPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "ObjectPages/Graph/DataPartDetailReset.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CTrendChartGeneralPPage, CPartGeneralPage)

namespace
{
using Rules = BarGraphRangeRules;
using Value = CTrendChartGeneralPPage::Value;

// page list 4021 (places from 0): General, View, Pen (log), Pen (device), Comment, Data over, Scale,
// Trigger condition, Option, Label, Date and time cursor
enum Place
{
    kPenLogPlace = 2,
    kPenDevicePlace = 3,
    kCommentPlace = 4,
    kDataOverPlace = 5,
    kScalePlace = 6,
    kTriggerPlace = 7,
    kOptionPlace = 8,
    kLabelPlace = 9,
    kCursorPlace = 10,
    // One past the last place; the removal loop in ArrangePages stops here, so a new page needs a
    // place below it.
    kPlaceCount = 11,
};
// Places 0 and 1, General and View, are never moved or removed. The same number is the first tab
// position ArrangePages fills, so both of those pages must be in the sheet.
constexpr int kFirstManagedPlace = 2;
constexpr int kNameLength = 20;
constexpr int kBoundLength = 256;
// Three characters, so at most 999 can be typed. The limit holds for typing alone: the longer text
// with the unit that ShowCount sets still goes in whole.
constexpr int kCountLength = 3;
constexpr int kControlKind = 5;
constexpr int kValueKind = 6;
constexpr int kTypeCount = 7;
constexpr int kSourceCount = 3;

// The controls of one value. A value has a constant edit with a spin and an address edit with a
// browse button, and ApplyStates shows one pair or the other.
struct ValueControls
{
    int constantEdit;
    int spin;
    int addressEdit;
    int browse;
    int constantRadio;
    int addressRadio;
};
// Indexed directly by Value, so the rows must stay in the enum's order: minimum, maximum, first
// count, second count.
const ValueControls kValues[CTrendChartGeneralPPage::kValueCount] = {
    {IDC_TRENDGEN_MINIMUM, IDC_TRENDGEN_MINIMUM_SPIN, IDC_TRENDGEN_MINIMUM_ADDRESS, IDC_TRENDGEN_MINIMUM_BROWSE,
     IDC_TRENDGEN_MINIMUM_CONSTANT, IDC_TRENDGEN_MINIMUM_DEVICE},
    {IDC_TRENDGEN_MAXIMUM, IDC_TRENDGEN_MAXIMUM_SPIN, IDC_TRENDGEN_MAXIMUM_ADDRESS, IDC_TRENDGEN_MAXIMUM_BROWSE,
     IDC_TRENDGEN_MAXIMUM_CONSTANT, IDC_TRENDGEN_MAXIMUM_DEVICE},
    {IDC_TRENDGEN_FIRST_COUNT, IDC_TRENDGEN_FIRST_COUNT_SPIN, IDC_TRENDGEN_FIRST_COUNT_ADDRESS,
     IDC_TRENDGEN_FIRST_COUNT_BROWSE, IDC_TRENDGEN_FIRST_COUNT_CONSTANT, IDC_TRENDGEN_FIRST_COUNT_DEVICE},
    {IDC_TRENDGEN_SECOND_COUNT, IDC_TRENDGEN_SECOND_COUNT_SPIN, IDC_TRENDGEN_SECOND_COUNT_ADDRESS,
     IDC_TRENDGEN_SECOND_COUNT_BROWSE, IDC_TRENDGEN_SECOND_COUNT_CONSTANT, IDC_TRENDGEN_SECOND_COUNT_DEVICE},
};
constexpr Value kAllValues[] = {Value::kMinimum, Value::kMaximum, Value::kFirstCount, Value::kSecondCount};
// The two values that are scale limits; their text depends on the data type, while the counts are
// plain numbers followed by a unit.
constexpr Value kBounds[] = {Value::kMinimum, Value::kMaximum};

// the three control addresses, then the addresses of the four values (their browser marks the request)
constexpr int kControlFields = 3;
// The row number is also the index into m_addressEdits and, for the first three rows, the index of
// the record's control address. The value rows must follow in the order of Value, because FieldOf
// finds them by adding.
const AddressField kFields[kControlFields + CTrendChartGeneralPPage::kValueCount] = {
    {IDC_TRENDGEN_CONTROL_1, IDC_TRENDGEN_CONTROL_1_BROWSE, kControlKind, 0},
    {IDC_TRENDGEN_CONTROL_2, IDC_TRENDGEN_CONTROL_2_BROWSE, kControlKind, 0},
    {IDC_TRENDGEN_CONTROL_3, IDC_TRENDGEN_CONTROL_3_BROWSE, kControlKind, 0},
    {IDC_TRENDGEN_MINIMUM_ADDRESS, IDC_TRENDGEN_MINIMUM_BROWSE, kValueKind, 1},
    {IDC_TRENDGEN_MAXIMUM_ADDRESS, IDC_TRENDGEN_MAXIMUM_BROWSE, kValueKind, 1},
    {IDC_TRENDGEN_FIRST_COUNT_ADDRESS, IDC_TRENDGEN_FIRST_COUNT_BROWSE, kValueKind, 1},
    {IDC_TRENDGEN_SECOND_COUNT_ADDRESS, IDC_TRENDGEN_SECOND_COUNT_BROWSE, kValueKind, 1},
};
// The address row of a value lies behind the three control rows: the maximum, value 1, is row 3 +
// 1 = 4.
const AddressField& FieldOf(Value value)
{
    return kFields[kControlFields + value];
}

// What the control box switches on and off. The box itself is left out, since a box greyed with
// its group could not be ticked again.
const std::initializer_list<int> kControlGroup = {
    IDC_TRENDGEN_CONTROL_1,       IDC_TRENDGEN_CONTROL_1_BROWSE, IDC_TRENDGEN_CONTROL_2,
    IDC_TRENDGEN_CONTROL_2_BROWSE, IDC_TRENDGEN_CONTROL_3,       IDC_TRENDGEN_CONTROL_3_BROWSE,
    IDC_TRENDGEN_CONTROL_LABEL_1, IDC_TRENDGEN_CONTROL_LABEL_2, IDC_TRENDGEN_CURSOR};

// The position in this list is the number stored as the record's data source, so entries can't be
// reordered without changing what saved charts mean.
const int kSourceTexts[kSourceCount] = {TXT_UI_TREND_SOURCE_LOG, TXT_UI_TREND_SOURCE_LOG_FILE,
                                        TXT_UI_TREND_SOURCE_DEVICE};
// Indexed by the record's type number, not by the combo's entry: a series may offer fewer types or
// another order.
const int kTypeTexts[kTypeCount] = {TXT_UI_MONITOR_TYPE_UINT16, TXT_UI_MONITOR_TYPE_INT16, TXT_UI_MONITOR_TYPE_UINT32,
                                    TXT_UI_MONITOR_TYPE_INT32,  TXT_UI_MONITOR_TYPE_BCD4,  TXT_UI_MONITOR_TYPE_BCD8,
                                    TXT_UI_MONITOR_TYPE_REAL};

// Adds the texts in array order; the source combo relies on this, as its entry number is taken as
// the source number.
void FillCombo(HWND page, int combo, const int* texts, int count)
{
    for (int i = 0; i < count; ++i)
        ::SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(texts[i]))));
}

// Accepts digits with an optional leading minus: "-12" and "007" pass, while an empty text, a lone
// "-", "+5" and "1-2" do not. It says nothing about size; IsValidBound checks that afterwards.
bool IsWholeNumberText(const CString& text)
{
    if (text.IsEmpty() || text == "-")
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (!(text[i] >= '0' && text[i] <= '9') && !(i == 0 && text[i] == '-'))
            return false;
    return true;
}

// The text a bound's constant restarts with after a type change.
CString RestartText(Value value, int type)
{
    // Any value but the minimum gets the 100 text, so this is meant for the two bounds and not for
    // the counts.
    if (value == Value::kMinimum)
        return Rules::TakesRealLimits(type) ? "0.0" : "0";
    return Rules::TakesRealLimits(type) ? "100.0" : "100";
}

// Translates between two enums that number their values differently: the rules have a further
// value before these two. Anything but the maximum becomes the minimum, so counts must not be
// passed.
Rules::Value RulesValue(Value value)
{
    return value == Value::kMaximum ? Rules::kMaximum : Rules::kMinimum;
}
} // namespace

CTrendChartGeneralPPage::CTrendChartGeneralPPage(TrendChartRecord* record)
    : CPartGeneralPage(IDD_SEVA_TREND_CHART_GENERAL, record, {}, kCommentPlace)
{
}

// The cast does not check anything and the record must not be null. Entry points such as
// OnInitDialog, OnNotify, OnApply and CommitToRecord test Record() before they come here.
TrendChartRecord& CTrendChartGeneralPPage::Chart() const
{
    return *static_cast<TrendChartRecord*>(Record());
}

// With no selection the combo answers -1, which counts as source 0 here, as does any entry past
// the list.
int CTrendChartGeneralPPage::SelectedSource() const
{
    const LRESULT index = ::SendDlgItemMessageA(m_hWnd, IDC_TRENDGEN_SOURCE, CB_GETCURSEL, 0, 0);
    return index >= 0 && index < kSourceCount ? static_cast<int>(index) : 0;
}

// Turns the combo's entry into a type number through the series' table. If a series lists types 1
// and 3, entry 1 gives type 3. Without a selection the first type is taken, so the table needs at
// least one entry.
int CTrendChartGeneralPPage::SelectedType() const
{
    const DialogSeries& series = DialogLibraryState::Series();
    const LRESULT index = ::SendDlgItemMessageA(m_hWnd, IDC_TRENDGEN_DATA_TYPE, CB_GETCURSEL, 0, 0);
    return index >= 0 && index < series.trendDataTypeCount ? series.trendDataTypes[index] : series.trendDataTypes[0];
}

// The reverse of SelectedType. A type the series does not offer gives entry 0, so the page then
// shows the series' first type and later writes that one back.
int CTrendChartGeneralPPage::TypeEntryOf(uint32_t type)
{
    const DialogSeries& series = DialogLibraryState::Series();
    for (int i = 0; i < series.trendDataTypeCount; ++i)
        if (static_cast<uint32_t>(series.trendDataTypes[i]) == type)
            return i;
    return 0;
}

// The cast drops const just to hand the page to TextOf; the text is read and nothing on the page
// is changed.
CString CTrendChartGeneralPPage::ConstantText(Value value) const
{
    return GeneralPageSteps::TextOf(const_cast<CTrendChartGeneralPPage&>(*this), kValues[value].constantEdit);
}

// An equal text is not set again: setting it would put the caret back to the start and raise a
// change notice for nothing.
void CTrendChartGeneralPPage::SetConstantText(Value value, const CString& text)
{
    if (ConstantText(value) != text)
        ::SetDlgItemTextA(m_hWnd, kValues[value].constantEdit, text);
}

// Puts the unit behind the number. CountOf reads such a text back correctly because its conversion
// stops at the space.
void CTrendChartGeneralPPage::ShowCount(Value value, int count)
{
    CString text;
    text.Format("%d %s", count, static_cast<LPCSTR>(UiText(TXT_UI_TREND_COUNT_UNIT)));
    SetConstantText(value, text);
}

// A count set by the page is the record's at once (the other pages see it).
void CTrendChartGeneralPPage::SetCount(Value value, int count)
{
    // Keeps three places in step: m_counts, the record and the edit. Whatever is not the first
    // count lands in the second slot, so bounds must not be passed, and the count must fit 16 bits
    // to reach the record unchanged.
    const int index = value == kFirstCount ? 0 : 1;
    m_counts[index] = count;
    Chart().m_CountValues[static_cast<size_t>(index)] = static_cast<uint16_t>(count);
    ShowCount(value, count);
}

// Reads the leading digits and ignores the unit behind them; an empty text or one without leading
// digits reads as 0.
int CTrendChartGeneralPPage::CountOf(Value value) const
{
    return std::atoi(ConstantText(value));
}

// The spin's delta is subtracted, so a delta of -1 raises the count by one. With a limit of 640, a
// step up from 640 gives 641 and is cut back to 640.
void CTrendChartGeneralPPage::StepCount(Value value, int delta)
{
    int next = CountOf(value) - delta;
    if (next > m_panelLimit)
        next = m_panelLimit;
    // The lower limit is applied last and therefore wins if the screen's width is smaller than the
    // lowest count.
    if (next < CountLowest(value))
        next = CountLowest(value);
    SetCount(value, next);
}

// Steps a constant bound with whole numbers. It depends on m_range belonging to the selected type,
// which OnInitDialog and RestartBounds see to.
void CTrendChartGeneralPPage::StepBound(Value value, int delta)
{
    const CString text = ConstantText(value);
    // The hub is asked about the digits without their minus sign, while SpinText gets the full
    // text and so still knows the sign.
    CString unsignedText = text.GetLength() > 0 && text[0] == '-' ? text.Mid(1) : text;
    // Stays 0, meaning not valid, unless the hub answers through the pointer.
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_INTEGER, reinterpret_cast<WPARAM>(&unsignedText),
               reinterpret_cast<LPARAM>(&valid));
    SetConstantText(value, Rules::SpinText(text, delta, m_range, valid == 1, SelectedType(), 0));
}

// Source 0 is the constant and 1 the address. The rest of the page reads m_sources and not the
// radio buttons, so a change of source has to go through here to keep the two in step.
void CTrendChartGeneralPPage::SetSource(Value value, int source)
{
    m_sources[value] = source;
    GeneralPageSteps::Check(*this, kValues[value].constantRadio, source == 0);
    GeneralPageSteps::Check(*this, kValues[value].addressRadio, source == 1);
}

// Entries follow the series' table, since SelectedType and TypeEntryOf use the combo's entry
// number as an index into that table. The range test keeps a type number without a text from
// reading past kTypeTexts.
void CTrendChartGeneralPPage::FillTypeList()
{
    const DialogSeries& series = DialogLibraryState::Series();
    for (int i = 0; i < series.trendDataTypeCount; ++i)
        if (series.trendDataTypes[i] >= 0 && series.trendDataTypes[i] < kTypeCount)
            ::SendDlgItemMessageA(m_hWnd, IDC_TRENDGEN_DATA_TYPE, CB_ADDSTRING, 0,
                                  reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(kTypeTexts[series.trendDataTypes[i]]))));
}

// The order matters: the type has to be selected before its range is read, the range before the
// bounds are used, and the sources and boxes before ApplyStates and ArrangePages, which work from
// them.
BOOL CTrendChartGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    // Without a record the base's dialog stays as it is and none of the page's controls are
    // filled.
    if (Record() == nullptr)
        return TRUE;
    TrendChartRecord& chart = Chart();
    // The project database fills both numbers through the pointer. If it gives no answer or no
    // positive width, m_panelLimit keeps the value it had; it is the upper limit of both counts.
    int32_t panel[2] = {0, 0};
    // the base screen's width, also one too narrow for any count
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(panel)) != 0 &&
        panel[0] > 0)
        m_panelLimit = panel[0];
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_TREND_CHART);
    m_nameEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_TRENDGEN_NAME));
    ::SendDlgItemMessageA(m_hWnd, IDC_TRENDGEN_NAME, EM_LIMITTEXT, kNameLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_TRENDGEN_NAME, chart.m_KindName);
    // The counts take three typed characters, the bounds up to 256.
    for (Value value : kAllValues)
        ::SendDlgItemMessageA(m_hWnd, kValues[value].constantEdit, EM_LIMITTEXT,
                              value == kFirstCount || value == kSecondCount ? kCountLength : kBoundLength, 0);

    // a damaged source or type opens as the first one
    FillCombo(m_hWnd, IDC_TRENDGEN_SOURCE, kSourceTexts, kSourceCount);
    const uint32_t source = chart.DataSource() < static_cast<uint32_t>(kSourceCount) ? chart.DataSource() : 0;
    ::SendDlgItemMessageA(m_hWnd, IDC_TRENDGEN_SOURCE, CB_SETCURSEL, source, 0);
    FillTypeList();
    ::SendDlgItemMessageA(m_hWnd, IDC_TRENDGEN_DATA_TYPE, CB_SETCURSEL,
                          static_cast<WPARAM>(TypeEntryOf(chart.DataType())), 0);
    // the range of the type shown, which is the one written back
    const int type = SelectedType();
    Rules::RangeOf(type, m_range);
    SetConstantText(kMinimum, Rules::InitialText(Rules::kMinimum, chart.ScaleMinimum(), type, 0));
    SetConstantText(kMaximum, Rules::InitialText(Rules::kMaximum, chart.m_ScaleMaximum, type, 0));
    GeneralPageSteps::Show(*this, {IDC_TRENDGEN_HIDDEN_LABEL, IDC_TRENDGEN_HIDDEN_COMBO}, false);
    // Loaded directly and not through SetCount, which would write to the record while it is merely
    // being shown.
    m_counts[0] = chart.PrimaryCount();
    m_counts[1] = chart.SecondaryCount();
    ShowCount(kFirstCount, m_counts[0]);
    ShowCount(kSecondCount, m_counts[1]);

    // Each address edit is attached under the row number of its field, three control addresses and
    // then four values.
    for (int i = 0; i < kControlFields + kValueCount; ++i)
        m_addressEdits[i].SubclassWindow(::GetDlgItem(m_hWnd, kFields[i].edit));
    // The seven edits are listed by hand, so this list must grow with kFields.
    GeneralPageSteps::ApplyImeSetting({&m_addressEdits[0], &m_addressEdits[1], &m_addressEdits[2], &m_addressEdits[3],
                                       &m_addressEdits[4], &m_addressEdits[5], &m_addressEdits[6]});

    // Despite its name, this flag tells whether the chart was last kept in the detail view;
    // CommitToRecord writes it from IsDetail.
    const bool detail = chart.m_CommentFlag == 1;
    ShowInitialView(detail ? 1 : 0);
    // This table and the next follow the order of Value, so that the loop can index them by it.
    const uint32_t* sources[kValueCount] = {&chart.MinimumSource(), &chart.MaximumSource(), &chart.PrimaryCountSource(),
                                            &chart.SecondaryCountSource()};
    const uint32_t* addresses[kValueCount] = {&chart.MinimumAddress(), &chart.MaximumAddress(),
                                              &chart.PrimaryCountAddress(), &chart.SecondaryCountAddress()};
    for (Value value : kAllValues)
    {
        // the simple view has constants only
        SetSource(value, detail && DeviceValues() && *sources[value] == 1 ? 1 : 0);
        if (m_sources[value] == 1)
        {
            // An address is shown just for values that use one; for the others the address edit
            // stays empty.
            GeneralPageSteps::ShowAddress(*this, FieldOf(value).edit, *addresses[value]);
            GeneralPageSteps::MarkUpperCaseWhenNoTag(*this, FieldOf(value).edit,
                                                     GeneralPageSteps::TextOf(*this, FieldOf(value).edit));
        }
    }
    if (detail)
    {
        // In the simple view neither box is set, and the control addresses are left out.
        GeneralPageSteps::Check(*this, IDC_TRENDGEN_CONTROL, chart.ControlAddressesEnabled() == 1);
        GeneralPageSteps::Check(*this, IDC_TRENDGEN_CURSOR, HasCursorPage() && chart.DateTimeCursorPageShown() == 1);
        // The addresses are filled in the series' own order, the same one CommitToRecord uses to
        // store them.
        if (chart.ControlAddressesEnabled() == 1)
            for (int i : ControlOrder())
            {
                GeneralPageSteps::ShowAddress(*this, kFields[i].edit, chart.ControlAddress(i));
                GeneralPageSteps::MarkUpperCaseWhenNoTag(*this, kFields[i].edit,
                                                         GeneralPageSteps::TextOf(*this, kFields[i].edit));
            }
    }
    // No series' screen file keeps the log source flag: the box is not offered and the record keeps
    // the flag as it came.
    GeneralPageSteps::Show(*this, {IDC_TRENDGEN_LOG_SOURCE}, false);
    // One entry, an increment of 1 from the first second on, so the spin does not speed up while
    // it is held down.
    UDACCEL step = {1, 1};
    for (Value value : kAllValues)
        ::SendDlgItemMessageA(m_hWnd, kValues[value].spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    // ApplyStates goes first because it may clear the cursor box, which ArrangePages reads to
    // choose the tabs.
    ApplyStates();
    ArrangePages();
    return TRUE;
}

// The pages the sheet shows for the source, the view and the cursor box, in this order. The sheet
// opens with the list's order, which the first arrangement moves into this one; after it pages are
// only added and taken out, never moved (a page taken out loses what it shows).
void CTrendChartGeneralPPage::ArrangePages()
{
    // Moving tabs can activate this page, and OnSetActive may come back here through ApplyStates
    // and DropCursorPage. The flag turns such a nested call away, and the outer call finishes with
    // the list it began with.
    if (m_sheet == nullptr || m_arranging)
        return;
    m_arranging = true;
    const bool device = SelectedSource() == static_cast<int>(kDeviceSource);
    // A log chart in the detail view with the cursor box ticked gets places 2, 5, 6, 9, 10, 7, 8,
    // 4; a device chart in the simple view gets 3, 4. Both log sources share one pen page.
    std::vector<int> places = {device ? kPenDevicePlace : kPenLogPlace};
    if (IsDetail())
    {
        places.insert(places.end(), {kDataOverPlace, kScalePlace, kLabelPlace});
        if (GeneralPageSteps::IsChecked(*this, IDC_TRENDGEN_CURSOR))
            places.push_back(kCursorPlace);
        places.insert(places.end(), {kTriggerPlace, kOptionPlace});
    }
    places.push_back(kCommentPlace);

    // A place for which the sheet has no page is skipped, so the wanted list may be shorter than
    // the places.
    std::vector<CPropertyPage*> wanted;
    for (int place : places)
        if (CPropertyPage* page = m_sheet->GetPageAtListPlace(place))
            wanted.push_back(page);
    // First pass: takes out the pages that are in the sheet but not wanted. Doing this first
    // leaves the second pass with nothing but wanted pages behind the fixed two.
    for (int place = kFirstManagedPlace; place < kPlaceCount; ++place)
    {
        CPropertyPage* page = m_sheet->GetPageAtListPlace(place);
        if (page == nullptr || m_sheet->GetPageIndex(page) < 0)
            continue;
        bool keep = false;
        for (CPropertyPage* other : wanted)
            keep = keep || other == page;
        if (!keep)
            m_sheet->RemovePage(page);
    }
    // Second pass: next is the tab position the coming page must have. Starting with tabs 0, 1, 2,
    // 4, 5, 6, 7, 8, 9 and wanting 2, 5, 6, 9, 7, 8, 4, page 2 stays, pages 5, 6, 9, 7 and 8 are
    // each moved forward in front of 4, and 4 is then already at its position.
    int next = kFirstManagedPlace;
    for (CPropertyPage* page : wanted)
    {
        const int index = m_sheet->GetPageIndex(page);
        if (index == next)
        {
            ++next;
            continue;
        }
        // Removed before it is inserted, so that the page is never in the sheet twice; the page
        // count below is read after this removal.
        if (index >= 0)
            m_sheet->RemovePage(page);
        if (next >= m_sheet->GetPageCount())
            m_sheet->AddPage(page);
        else
            m_sheet->InsertPage(next, page);
        ++next;
    }
    m_arranging = false;
    RedrawTabs();
}

// The control box and its label are shown apart from the group, because they are not part of
// kControlGroup.
void CTrendChartGeneralPPage::ShowControlGroup(bool shown)
{
    GeneralPageSteps::Show(*this, kControlGroup, shown);
    GeneralPageSteps::Show(*this, {IDC_TRENDGEN_CONTROL_LABEL, IDC_TRENDGEN_CONTROL}, shown);
}

// The group follows the control box; a disabled group is emptied and drops the cursor page.
void CTrendChartGeneralPPage::EnableControlGroup(bool enabled)
{
    // Enabling leaves the texts alone. Disabling clears the edits and the cursor box on screen;
    // the record's control addresses become 0 later, in CommitToRecord. The cursor's tab goes when
    // ArrangePages next runs.
    GeneralPageSteps::Enable(*this, kControlGroup, enabled);
    if (enabled)
        return;
    for (int i = 0; i < kControlFields; ++i)
        ::SetDlgItemTextA(m_hWnd, kFields[i].edit, "");
    GeneralPageSteps::Check(*this, IDC_TRENDGEN_CURSOR, false);
}

// What the view, the source and the type show, enable and force.
void CTrendChartGeneralPPage::ApplyStates()
{
    // Works from the combos, the boxes and m_sources and not from the record, so it can be called
    // again after any change. Forced values are settled before the loop that shows the controls,
    // because the loop reads m_sources.
    const bool detail = IsDetail();
    const int source = SelectedSource();
    const bool device = source == static_cast<int>(kDeviceSource);
    const bool real = Rules::TakesRealLimits(SelectedType());

    // the device chart has no cursor page: the box goes off through its question
    if (detail && device && GeneralPageSteps::IsChecked(*this, IDC_TRENDGEN_CURSOR) && !DropCursorPage())
    {
        // After a No, DropCursorPage has ticked the box and set the record's flag again. A device
        // chart can keep neither, so both are taken back, but the cursor's settings stay in the
        // record, unlike after a Yes.
        GeneralPageSteps::Check(*this, IDC_TRENDGEN_CURSOR, false);
        Chart().DateTimeDisplay() = 0;
    }
    if (device)
    {
        GeneralPageSteps::Check(*this, IDC_TRENDGEN_CONTROL, false);
        EnableControlGroup(false);
    }
    ShowControlGroup(detail && !device);
    // Must follow ShowControlGroup, which shows the cursor box along with the rest of the group.
    if (!HasCursorPage())
        GeneralPageSteps::Show(*this, {IDC_TRENDGEN_CURSOR}, false);
    GeneralPageSteps::Enable(*this, {IDC_TRENDGEN_CONTROL}, detail);
    if (detail && !device)
        EnableControlGroup(GeneralPageSteps::IsChecked(*this, IDC_TRENDGEN_CONTROL));

    // the device chart samples 100 values, and a chart of another source than the first shows 40
    const bool forced[kValueCount] = {false, false, detail && device, detail && source != 0};
    // The test leaves a count alone that is already a constant at its default, so refreshing the
    // states does not write to the record each time. A first count of 60 on a device chart in the
    // detail view is set back to 100 here.
    if (forced[kFirstCount] && (m_sources[kFirstCount] != 0 || m_counts[0] != kFirstCountDefault))
    {
        SetSource(kFirstCount, 0);
        SetCount(kFirstCount, kFirstCountDefault);
    }
    if (forced[kSecondCount] && (m_sources[kSecondCount] != 0 || m_counts[1] != kSecondCountDefault))
    {
        SetSource(kSecondCount, 0);
        SetCount(kSecondCount, kSecondCountDefault);
    }
    for (Value value : kAllValues)
    {
        const ValueControls& controls = kValues[value];
        // In the simple view a value counts as a constant whatever m_sources says.
        const bool address = detail && m_sources[value] == 1;
        const bool bound = value == kMinimum || value == kMaximum;
        GeneralPageSteps::Show(*this, {controls.constantRadio, controls.addressRadio}, detail && DeviceValues());
        GeneralPageSteps::Show(*this, {controls.constantEdit}, !address);
        // Real bounds have no spin, as stepping works on whole numbers; OnNotify ignores their
        // steps by the same rule.
        GeneralPageSteps::Show(*this, {controls.spin}, !address && !(bound && real));
        GeneralPageSteps::Show(*this, {controls.addressEdit, controls.browse}, address);
        // Nothing is forced in the simple view, yet a device chart's first count and the second
        // count of any source but the first must still be locked there, which the two tests below
        // do.
        bool enabled = !forced[value];
        if (value == kFirstCount)
            enabled = enabled && !device;
        if (value == kSecondCount)
            enabled = enabled && source == 0;
        GeneralPageSteps::Enable(*this, {controls.constantEdit, controls.spin}, enabled);
        GeneralPageSteps::Enable(*this, {controls.constantRadio, controls.addressRadio, controls.addressEdit,
                                         controls.browse},
                                 !forced[value]);
    }
}

// A series may have its own message for a refused bound; 0 means it has none and the shared rules'
// message is used.
int CTrendChartGeneralPPage::BoundRefusal(Value value)
{
    const DialogSeries& series = DialogLibraryState::Series();
    const int own = value == kMinimum ? series.trendMinimumRefusal : series.trendMaximumRefusal;
    return own != 0 ? own : Rules::RefusalOf(RulesValue(value));
}

// Whether the series lets the four values come from addresses. If not, their radio buttons are
// hidden, OnRadio forces the constant, and the record's sources and addresses are left untouched.
bool CTrendChartGeneralPPage::DeviceValues()
{
    return DialogLibraryState::Series().trendDeviceValues;
}

// Whether the series has the date and time cursor page; without it the cursor box is hidden and
// the record's setting for that page is not written.
bool CTrendChartGeneralPPage::HasCursorPage()
{
    return DialogLibraryState::Series().trendCursorPage;
}

// The entries index both kFields and the record's control addresses, so each must be 0, 1 or 2.
std::array<int, 3> CTrendChartGeneralPPage::ControlOrder()
{
    const int* order = DialogLibraryState::Series().trendControlAddressOrder;
    return {order[0], order[1], order[2]};
}

// Switches between the simple and the detail view. Going back to the simple view loses the cursor
// page, so that is asked first, before anything has changed.
void CTrendChartGeneralPPage::OnExtraButton()
{
    if (IsDetail() && HasCursorPage())
    {
        if (AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_TREND_DROP_CURSOR_PAGE), nullptr, MB_YESNO | MB_ICONWARNING,
                              0) != IDYES)
        {
            // The page stays in the detail view, so the button must go on offering the simple one.
            if (m_sheet != nullptr)
                m_sheet->SetExtraButtonText(UiText(TXT_UI_SHOW_SIMPLE_VIEW));
            return;
        }
        GeneralPageSteps::Check(*this, IDC_TRENDGEN_CURSOR, false);
        ResetCursorSettings(Chart());
    }
    ToggleView();
    // ToggleView has already run, so this asks about the new view: the first branch enters the
    // detail view, with each value starting as a constant.
    if (IsDetail())
    {
        for (Value value : kAllValues)
            SetSource(value, 0);
    }
    else
    {
        // what came from the device becomes a constant again
        for (Value value : kBounds)
            if (m_sources[value] == 1)
                SetConstantText(value, RestartText(value, SelectedType()));
        // These tests read the old sources, so the sources may be set to 0 only after them.
        if (m_sources[kFirstCount] == 1)
            SetCount(kFirstCount, kFirstCountDefault);
        if (m_sources[kSecondCount] == 1)
            SetCount(kSecondCount, kSecondCountDefault);
        for (Value value : kAllValues)
            SetSource(value, 0);
        GeneralPageSteps::Check(*this, IDC_TRENDGEN_CONTROL, false);
        EnableControlGroup(false);
    }
    ApplyStates();
    ArrangePages();
}

void CTrendChartGeneralPPage::OnSourceChange()
{
    // In some series a new source also starts the bounds afresh.
    if (DialogLibraryState::Series().trendSourceRestartsBounds)
        RestartBounds();
    const int source = SelectedSource();
    // The device source is left to ApplyStates on purpose: it asks about the cursor page first,
    // and clearing the group here would already have cleared the box that triggers the question.
    if (source != static_cast<int>(kDeviceSource))
    {
        GeneralPageSteps::Check(*this, IDC_TRENDGEN_CONTROL, false);
        EnableControlGroup(false);
    }
    ApplyStates();
    if (m_sheet != nullptr)
        m_sheet->SetExtraButtonText("");
    ArrangePages();
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_TRENDGEN_SOURCE));
}

// Reloads the range that StepBound uses and gives constant bounds the type's starting texts, "0"
// and "100" or "0.0" and "100.0". A bound at an address keeps it.
void CTrendChartGeneralPPage::RestartBounds()
{
    const int type = SelectedType();
    Rules::RangeOf(type, m_range);
    for (Value value : kBounds)
        if (m_sources[value] == 0)
            SetConstantText(value, RestartText(value, type));
}

// In series that do not take the type at once, the record gets it when the page is left or
// committed. ApplyStates follows because a real type hides the bounds' spins.
void CTrendChartGeneralPPage::OnTypeChange()
{
    RestartBounds();
    if (DialogLibraryState::Series().trendDataTypeAtOnce)
        Chart().DataType() = static_cast<uint32_t>(SelectedType());
    ApplyStates();
}

// Asks before the cursor page goes and returns whether it went.
bool CTrendChartGeneralPPage::DropCursorPage()
{
    if (AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_TREND_DROP_CURSOR_PAGE), nullptr, MB_YESNO | MB_ICONWARNING, 0) !=
        IDYES)
    {
        // The click may already have cleared the box and the record's flag, so a No puts both
        // back.
        GeneralPageSteps::Check(*this, IDC_TRENDGEN_CURSOR, true);
        Chart().DateTimeDisplay() = 1;
        return false;
    }
    GeneralPageSteps::Check(*this, IDC_TRENDGEN_CURSOR, false);
    ResetCursorSettings(Chart());
    ArrangePages();
    return true;
}

// The record's flag is set before the question; if the answer is No, DropCursorPage sets it to 1
// again. Ticking needs no question and just adds the tab.
void CTrendChartGeneralPPage::OnCursorBox()
{
    const bool checked = GeneralPageSteps::IsChecked(*this, IDC_TRENDGEN_CURSOR);
    Chart().DateTimeDisplay() = checked ? 1 : 0;
    if (checked)
        ArrangePages();
    else
        DropCursorPage();
}

// The cursor depends on the control box, so unticking control while the cursor is ticked asks
// about the cursor page first. If that is refused, the control box is ticked again and the group
// stays enabled.
void CTrendChartGeneralPPage::OnControlBox()
{
    if (!GeneralPageSteps::IsChecked(*this, IDC_TRENDGEN_CONTROL) &&
        GeneralPageSteps::IsChecked(*this, IDC_TRENDGEN_CURSOR) && !DropCursorPage())
    {
        GeneralPageSteps::Check(*this, IDC_TRENDGEN_CONTROL, true);
        return;
    }
    EnableControlGroup(GeneralPageSteps::IsChecked(*this, IDC_TRENDGEN_CONTROL));
}

// Choosing the address starts with an empty field, and choosing the constant puts a count back to
// its default. A bound keeps the text its constant edit already had. ApplyStates then swaps the
// visible edits.
void CTrendChartGeneralPPage::OnRadio(Value value, int source)
{
    SetSource(value, DeviceValues() ? source : 0);
    if (source == 1)
        ::SetDlgItemTextA(m_hWnd, FieldOf(value).edit, "");
    else if (value == kFirstCount)
        SetCount(value, kFirstCountDefault);
    else if (value == kSecondCount)
        SetCount(value, kSecondCountDefault);
    ApplyStates();
}

// The mark depends on the field's text, which browsing may have replaced, so it is worked out
// again afterwards.
void CTrendChartGeneralPPage::OnBrowse(int field)
{
    Browse(kFields[field]);
    GeneralPageSteps::MarkUpperCaseWhenNoTag(*this, kFields[field].edit,
                                             GeneralPageSteps::TextOf(*this, kFields[field].edit));
}

// A count keeps its text's number only within its range: another page's Apply ships the record.
void CTrendChartGeneralPPage::OnKillFocus(Value value)
{
    // With a limit of 640, a typed 320 goes to the record at once. A typed 700 is shown with its
    // unit but not stored, and CheckCounts refuses it later from the text.
    if (value == kFirstCount || value == kSecondCount)
    {
        const int count = CountOf(value);
        if (count >= CountLowest(value) && count <= m_panelLimit)
            SetCount(value, count);
        else
            ShowCount(value, count);
        return;
    }
    // The edit of a bound at an address is hidden, so its text is not tidied.
    if (m_sources[value] == 0)
        SetConstantText(value, Rules::KillFocusText(ConstantText(value), SelectedType(), 0));
}

// Returns true when the command was one of this page's. The extra button and Apply are taken
// whatever their notification code, the others just with the code they are meant for.
bool CTrendChartGeneralPPage::OnControl(int id, int code)
{
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
    {
        OnExtraButton();
        return true;
    }
    if (id == ID_APPLY_NOW)
    {
        ApplyToPart();
        return true;
    }
    if (id == IDC_TRENDGEN_SOURCE && code == CBN_SELCHANGE)
        OnSourceChange();
    else if (id == IDC_TRENDGEN_DATA_TYPE && code == CBN_SELCHANGE)
        OnTypeChange();
    else if (id == IDC_TRENDGEN_CONTROL && code == BN_CLICKED)
        OnControlBox();
    else if (id == IDC_TRENDGEN_CURSOR && code == BN_CLICKED)
        OnCursorBox();
    else
    {
        for (int field = 0; field < kControlFields + kValueCount; ++field)
            if (id == kFields[field].browse && code == BN_CLICKED)
            {
                OnBrowse(field);
                return true;
            }
        for (Value value : kAllValues)
        {
            const ValueControls& controls = kValues[value];
            if (code == BN_CLICKED && id == controls.constantRadio)
                OnRadio(value, 0);
            else if (code == BN_CLICKED && id == controls.addressRadio)
                OnRadio(value, 1);
            else if (code == EN_KILLFOCUS && id == controls.constantEdit)
                OnKillFocus(value);
            else
                continue;
            return true;
        }
        return false;
    }
    return true;
}

// Handles the clicks on the four spins; other notifications go to the base.
BOOL CTrendChartGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() != nullptr && header != nullptr && header->code == UDN_DELTAPOS)
        for (Value value : kAllValues)
            if (header->idFrom == static_cast<UINT_PTR>(kValues[value].spin))
            {
                const int delta = reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
                // Counts step for any type. A bound at an address or with a real type ignores the
                // step, but the click still counts as handled.
                if (value == kFirstCount || value == kSecondCount)
                    StepCount(value, delta);
                else if (m_sources[value] == 0 && !Rules::TakesRealLimits(SelectedType()))
                    StepBound(value, delta);
                if (pResult != nullptr)
                    *pResult = 1; // the spin does not move by itself
                return TRUE;
            }
    return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
}

// Tidies the bounds' texts each time the page is shown, in lower case first, so an exponent typed
// as "1E5" becomes "1e5". The window test covers a page that has not been created yet.
BOOL CTrendChartGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    if (Record() != nullptr && m_hWnd != nullptr)
    {
        for (Value value : kBounds)
        {
            CString text = ConstantText(value);
            text.MakeLower();
            SetConstantText(value, Rules::SetActiveText(Rules::kBase, text, SelectedType(), 0));
        }
        ApplyStates();
    }
    return CPartGeneralPage::OnSetActive();
}

// The choices the other pages read (the pen pages, the scale page) are the record's when this page is
// left.
BOOL CTrendChartGeneralPPage::OnKillActive()
{
    // Does not check anything and lets the page be left with invalid entries; refusals wait for
    // OnApply. The bounds' constants are not written here either, just the choices of source and
    // type.
    RefreshExtraButton();
    if (Record() == nullptr || m_hWnd == nullptr)
        return TRUE;
    TrendChartRecord& chart = Chart();
    chart.DataSource() = static_cast<uint32_t>(SelectedSource());
    chart.DataType() = static_cast<uint32_t>(SelectedType());
    if (DeviceValues())
    {
        chart.MinimumSource() = static_cast<uint32_t>(m_sources[kMinimum]);
        chart.MaximumSource() = static_cast<uint32_t>(m_sources[kMaximum]);
    }
    return TRUE;
}

// The flag tells which of the two text tables the number belongs to. The result is false, so a
// check can return it directly.
bool CTrendChartGeneralPPage::Refuse(int edit, int message, UINT icon, bool uiText)
{
    return RefuseText(edit, uiText ? UiText(message) : MessageText(message), icon);
}

// A check can run while another page is in front. This page is brought forward first, so the
// message appears over the edit it is about and the focus can go there.
bool CTrendChartGeneralPPage::RefuseText(int edit, const CString& text, UINT icon)
{
    if (m_sheet != nullptr && m_sheet->GetActivePage() != this)
        m_sheet->SetActivePage(this);
    AfxShowMessageBox(m_hWnd, text, nullptr, icon, 0);
    GeneralPageSteps::FocusAndSelect(*this, edit);
    return false;
}

// Tests one constant against its type. A real number must be non-empty, pass the decimal rule and
// lie within the real limits; a whole number must lie in the type's range, both ends included. A
// type without a range is refused.
bool CTrendChartGeneralPPage::IsValidBound(const CString& typed, int dataType)
{
    CString text = typed;
    text.MakeLower();
    if (Rules::TakesRealLimits(dataType))
        return !text.IsEmpty() && Rules::PassesDecimalRule(text) && Rules::WithinRealLimits(std::atof(text));
    Rules::IntegerRange range = {0, 0};
    if (!IsWholeNumberText(text) || !Rules::RangeOf(dataType, range))
        return false;
    // more digits than any type's range holds would overflow the reading
    const CString digits = text[0] == '-' ? text.Mid(1) : text;
    // Leading zeros count too, so thirteen digits are refused even if their value is small.
    if (digits.GetLength() > 12)
        return false;
    const int64_t value = _atoi64(text);
    return value >= range.lowest && value <= range.highest;
}

// Checks just the counts that matter for the source. A device chart's constant first count is
// skipped, since the page sets it and locks its edit.
bool CTrendChartGeneralPPage::CheckCounts()
{
    const bool detail = IsDetail();
    const int source = SelectedSource();
    if (detail && m_sources[kFirstCount] == 1)
    {
        if (!CheckAddress(FieldOf(kFirstCount), true))
            return false;
    }
    else if (source != static_cast<int>(kDeviceSource))
    {
        const int first = CountOf(kFirstCount);
        if (first < CountLowest(kFirstCount) || first > m_panelLimit)
        {
            CString wanted;
            wanted.Format(MessageText(TXT_MSG_TREND_SAMPLE_COUNT_WANTED), CountLowest(kFirstCount), m_panelLimit);
            return RefuseText(IDC_TRENDGEN_FIRST_COUNT, wanted, MB_ICONSTOP);
        }
    }
    // The second count can be edited only for the first source, so the others end here.
    if (source != 0)
        return true;
    if (detail && m_sources[kSecondCount] == 1)
        return CheckAddress(FieldOf(kSecondCount), true) != FALSE;
    const int second = CountOf(kSecondCount);
    if (second < CountLowest(kSecondCount) || second > m_panelLimit)
        return Refuse(IDC_TRENDGEN_SECOND_COUNT, TXT_UI_TREND_SECOND_COUNT_RANGE, MB_ICONSTOP, true);
    // The two can be compared when the first count is a constant. With a first count of 100, a
    // second count of 100 passes and 120 is refused.
    if (m_sources[kFirstCount] == 0 && second > CountOf(kFirstCount))
        return Refuse(IDC_TRENDGEN_SECOND_COUNT, TXT_MSG_TREND_SECOND_ABOVE_FIRST, MB_OK);
    return true;
}

// A refused maximum fails the check as a refused minimum does: the order of a refused text means
// nothing.
bool CTrendChartGeneralPPage::CheckBounds()
{
    // Each bound is checked alone first, so the order check below reads constants that are known
    // to be valid numbers.
    const int type = SelectedType();
    for (Value value : kBounds)
    {
        if (m_sources[value] == 1)
        {
            if (!CheckAddress(FieldOf(value), true))
                return false;
        }
        else if (!IsValidBound(ConstantText(value), type))
            return Refuse(kValues[value].constantEdit, BoundRefusal(value), MB_ICONSTOP);
    }
    // The rules take three values and this chart has two. The unused first one gets an empty text
    // and is marked as an address, so it is not presented as a constant.
    const CString texts[Rules::kValueCount] = {CString(), ConstantText(kMinimum), ConstantText(kMaximum)};
    const int sources[Rules::kValueCount] = {1, m_sources[kMinimum], m_sources[kMaximum]};
    // where the series lets the bounds meet, only a maximum below the minimum is out of order
    if (DialogLibraryState::Series().trendEqualBoundsPass && sources[Rules::kMinimum] == 0 &&
        sources[Rules::kMaximum] == 0 &&
        Rules::ReadConstant(texts[Rules::kMaximum], type, 0) == Rules::ReadConstant(texts[Rules::kMinimum], type, 0))
        return true;
    // CheckOrder returns 0 when the order is right and otherwise the message to show. The focus
    // goes to the minimum whichever value it names in refused.
    Rules::Value refused = Rules::kMinimum;
    if (const int message = Rules::CheckOrder(texts, sources, type, 0, refused))
        return Refuse(IDC_TRENDGEN_MINIMUM, message, MB_ICONSTOP);
    return true;
}

// FALSE keeps the sheet open. Invalid counts and bounds are refused before the question about the
// simple view, so nobody confirms a loss of settings and is then turned back because of them.
BOOL CTrendChartGeneralPPage::OnApply()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return TRUE;
    if (!CheckCounts() || !CheckBounds())
        return FALSE;
    if (!ConfirmSimpleView([this] { ResetDetailSettings(); }))
        return FALSE;
    // Comes after the confirmation because ResetDetailSettings unticks the control box, and
    // addresses that were just dropped need no check.
    if (GeneralPageSteps::IsChecked(*this, IDC_TRENDGEN_CONTROL) && SelectedSource() != static_cast<int>(kDeviceSource))
        for (int i = 0; i < kControlFields; ++i)
            if (!CheckAddress(kFields[i]))
                return FALSE;
    return TRUE;
}

// Takes the defaults from a newly made record, so they follow the record's own if those change.
// For the two pen block addresses just the marks of use are cleared.
void CTrendChartGeneralPPage::ResetCursorSettings(TrendChartRecord& chart)
{
    const TrendChartRecord fresh;
    chart.m_field8 = fresh.m_field8;
    chart.m_FontSize = fresh.m_FontSize;
    chart.m_field10 = fresh.m_field10;
    chart.m_field11 = fresh.m_field11;
    chart.m_field12 = fresh.m_field12;
    chart.m_CursorColor = fresh.m_CursorColor;
    chart.m_PenBlockAddress1Used = 0;
    chart.PenBlockAddress2Used() = 0;
}

// What only the detail pages set goes back to a new chart's, with this page's control addresses.
void CTrendChartGeneralPPage::ResetDetailSettings()
{
    TrendChartRecord& chart = Chart();
    chart.ControlAddressesEnabled() = 0;
    for (int i = 0; i < kControlFields; ++i)
        chart.ControlAddress(i) = 0;
    // Saved before the shared reset and put back after it in the series that keep them.
    const uint32_t titleMessages[] = {chart.m_LimitA.m_TitleMessageNumber, chart.m_LimitB.m_TitleMessageNumber};
    ResetDataPartDetailPages(chart);
    if (DialogLibraryState::Series().trendResetKeepsTitleMessages)
    {
        chart.m_LimitA.m_TitleMessageNumber = titleMessages[0];
        chart.m_LimitB.m_TitleMessageNumber = titleMessages[1];
    }
    if (HasCursorPage())
    {
        chart.DateTimeCursorPageShown() = 0;
        ResetCursorSettings(chart);
    }
    // The controls must follow the record: CommitToRecord reads the boxes and edits and would
    // otherwise store the dropped addresses again.
    GeneralPageSteps::Check(*this, IDC_TRENDGEN_CONTROL, false);
    EnableControlGroup(false);
    ApplyStates();
}

// Writes without checking, so it relies on OnApply having passed the entries.
void CTrendChartGeneralPPage::CommitToRecord()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return;
    TrendChartRecord& chart = Chart();
    const int source = SelectedSource();
    const int type = SelectedType();
    chart.m_KindName = GeneralPageSteps::TextOf(*this, IDC_TRENDGEN_NAME);
    chart.DataSource() = static_cast<uint32_t>(source);
    chart.DataType() = static_cast<uint32_t>(type);
    for (Value value : kBounds)
    {
        // A bound at an address leaves the record's constant as it was.
        if (m_sources[value] != 0)
            continue;
        const CString text = ConstantText(value);
        // The type decides how the text is read. A whole number that passed IsValidBound has at
        // most twelve digits, which a double holds exactly.
        const double constant = Rules::TakesRealLimits(type) ? std::atof(text) : static_cast<double>(_atoi64(text));
        if (value == kMinimum)
            chart.SetScaleMinimum(constant);
        else
            chart.m_ScaleMaximum = constant;
    }
    // The main address has a meaning for the device source alone, so it is cleared for the others.
    if (source != static_cast<int>(kDeviceSource))
        chart.MainAddressHandle() = 0;

    uint32_t* sources[kValueCount] = {&chart.MinimumSource(), &chart.MaximumSource(), &chart.PrimaryCountSource(),
                                      &chart.SecondaryCountSource()};
    uint32_t* addresses[kValueCount] = {&chart.MinimumAddress(), &chart.MaximumAddress(), &chart.PrimaryCountAddress(),
                                        &chart.SecondaryCountAddress()};
    const bool detail = IsDetail();
    chart.m_CommentFlag = detail ? 1 : 0;
    const bool control = detail && GeneralPageSteps::IsChecked(*this, IDC_TRENDGEN_CONTROL);
    // the simple view drops the addresses but leaves their check, which it does not show, as it came
    if (detail)
        chart.ControlAddressesEnabled() = control ? 1 : 0;
    // Without a ticked control box, or in the simple view, all three addresses are stored as 0.
    for (int i : ControlOrder())
        chart.ControlAddress(i) = control ? StoreAddress(kFields[i]) : 0;
    // The cursor page needs the control box as well, so a tick left in the cursor box alone does
    // not count.
    if (HasCursorPage())
        chart.DateTimeCursorPageShown() = control && GeneralPageSteps::IsChecked(*this, IDC_TRENDGEN_CURSOR) ? 1 : 0;
    for (Value value : kAllValues)
    {
        // Leaves the record's sources and addresses as they came in a series that cannot show
        // them.
        if (!DeviceValues())
            break;
        const bool address = detail && m_sources[value] == 1;
        *sources[value] = address ? 1 : 0;
        *addresses[value] = address ? StoreAddress(FieldOf(value)) : 0;
    }
    // A count taken from an address stores its default as the constant beside it; otherwise the
    // number in the edit is stored.
    const int first = m_sources[kFirstCount] == 1 && detail ? kFirstCountDefault : CountOf(kFirstCount);
    const int second = m_sources[kSecondCount] == 1 && detail ? kSecondCountDefault : CountOf(kSecondCount);
    chart.m_CountValues = {static_cast<uint16_t>(first), static_cast<uint16_t>(second)};
}

// The record has to be complete before the base's handling runs.
void CTrendChartGeneralPPage::OnOK()
{
    CommitToRecord();
    CPartGeneralPage::OnOK();
}

// The texts come from the controls, but the two sources come from the record, which OnKillActive
// updates when this page is left. Before the window exists there is nothing to read and the answer
// is 0.
int CTrendChartGeneralPPage::GetRequiredIntegerDigits() const
{
    if (m_hWnd == nullptr || Record() == nullptr)
        return 0;
    TrendChartRecord& chart = Chart();
    return Rules::RangeDigitCount(ConstantText(kMinimum), ConstantText(kMaximum),
                                  static_cast<int>(chart.MinimumSource()), static_cast<int>(chart.MaximumSource()),
                                  SelectedType(), 0);
}

// The pointer must really be a trend chart record or null, as the cast can't check it;
// OnInitDialog copes with null. The page is made with new, so whoever receives it has to see to
// its deletion.
CPropertyPage* __cdecl CreateTrendChartGeneralPage(void* record)
{
    return new CTrendChartGeneralPPage(static_cast<TrendChartRecord*>(record));
}
