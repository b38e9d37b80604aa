/*
 * Edits a bar graph's name, direction, data type and the three values of its range: base, minimum
 * and maximum. Each value is either a constant typed in the page or a device address; m_sources
 * holds that choice (0 or 1) while the page is open, and the controls hold the texts. The data
 * type decides the range in m_range, the notation and whether spins are shown. OnApply checks each
 * value and then their order, and CommitToRecord reads the controls into the record, though the
 * type, the direction and the sources can reach it earlier.
 */
#include "ObjectPages/Graph/CBarGraphGeneralPPage.h"

#include <commctrl.h>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaBarGraphPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/Graph/DataPartDetailReset.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CBarGraphGeneralPPage, CPartGeneralPage)

namespace
{
using Rules = BarGraphRangeRules;

// page list 4001 (places from 0): General, Bar, View, Comment, then the detail pages Data over,
// Scale, Label, Trigger condition and Option, which the detail view puts back before the Comment page
const std::vector<int> kBarDetailPlaces = {4, 5, 6, 7, 8};
constexpr int kBarCommentPlace = 3;
constexpr int kBarNameLength = 20;
constexpr int kBarValueLength = 256;
constexpr int kBarAddressKind = 6;

// The controls of one range value, in the order of BarGraphRangeRules::Value.
struct ValueControls
{
    int edit;
    int spin;
    int browse;
    int constant;
    int device;
};
const ValueControls kValues[Rules::kValueCount] = {
    {IDC_BARGEN_BASE, IDC_BARGEN_BASE_SPIN, IDC_BARGEN_BASE_BROWSE, IDC_BARGEN_BASE_CONSTANT,
     IDC_BARGEN_BASE_DEVICE},
    {IDC_BARGEN_MINIMUM, IDC_BARGEN_MINIMUM_SPIN, IDC_BARGEN_MINIMUM_BROWSE, IDC_BARGEN_MINIMUM_CONSTANT,
     IDC_BARGEN_MINIMUM_DEVICE},
    {IDC_BARGEN_MAXIMUM, IDC_BARGEN_MAXIMUM_SPIN, IDC_BARGEN_MAXIMUM_BROWSE, IDC_BARGEN_MAXIMUM_CONSTANT,
     IDC_BARGEN_MAXIMUM_DEVICE},
};
constexpr Rules::Value kAllValues[] = {Rules::kBase, Rules::kMinimum, Rules::kMaximum};

AddressField FieldOf(Rules::Value value)
{
    return {kValues[value].edit, kValues[value].browse, kBarAddressKind, 0};
}

// The position in the list is the direction number stored in the record, so the order of these
// texts is fixed and the combo must not sort them.
const int kDirectionTexts[] = {TXT_UI_BAR_DIRECTION_0, TXT_UI_BAR_DIRECTION_1, TXT_UI_BAR_DIRECTION_2,
                               TXT_UI_BAR_DIRECTION_3};
const int kTypeTexts[Rules::kOfferedTypes] = {TXT_UI_MONITOR_TYPE_UINT16, TXT_UI_MONITOR_TYPE_INT16,
                                              TXT_UI_MONITOR_TYPE_UINT32, TXT_UI_MONITOR_TYPE_INT32,
                                              TXT_UI_MONITOR_TYPE_BCD4,   TXT_UI_MONITOR_TYPE_BCD8,
                                              TXT_UI_MONITOR_TYPE_REAL};

void FillCombo(HWND page, int combo, const int* texts, int count)
{
    for (int i = 0; i < count; ++i)
        ::SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(texts[i]))));
}
} // namespace

CBarGraphGeneralPPage::CBarGraphGeneralPPage(BarGraphRecord* record)
    : CPartGeneralPage(IDD_SEVA_BAR_GRAPH_GENERAL, record, kBarDetailPlaces, kBarCommentPlace)
{
}

BarGraphRecord& CBarGraphGeneralPPage::Graph() const
{
    return *static_cast<BarGraphRecord*>(Record());
}

// With nothing selected the index is CB_ERR (-1). It goes through OfferedType like the others, so
// callers get that function's answer and not a raw index.
int CBarGraphGeneralPPage::SelectedType() const
{
    const LRESULT index = ::SendDlgItemMessageA(m_hWnd, IDC_BARGEN_DATA_TYPE, CB_GETCURSEL, 0, 0);
    return Rules::OfferedType(static_cast<int>(index), OfferedTypes());
}

bool CBarGraphGeneralPPage::SharesOneSource()
{
    return !DialogLibraryState::Series().barSourcePerValue;
}

int CBarGraphGeneralPPage::OfferedTypes()
{
    return DialogLibraryState::Series().graphDataTypes;
}

// A radio of one value; with one source for all, the base's radio sets the three.
void CBarGraphGeneralPPage::SetSource(Value value, bool device)
{
    // With one shared source the loop changes all three values. The hidden radios do not follow a
    // click on the base's, so m_sources tells which values still stand on a device; the test of
    // the radio lets a click on a constant already chosen put the default text back.
    for (Value each : kAllValues)
        if (each == value || SharesOneSource())
        {
            if (device)
                OnDeviceRadio(each);
            else if (m_sources[each] == 1 || GeneralPageSteps::IsChecked(*this, kValues[each].constant))
                OnConstantRadio(each);
        }
}

int CBarGraphGeneralPPage::HexNotation() const
{
    return static_cast<int>(Graph().NumberFormat());
}

// Refers into the record itself: an assignment changes the record at once, unlike m_sources, which
// is the page's own copy.
uint32_t& CBarGraphGeneralPPage::SourceField(Value value) const
{
    BarGraphRecord& graph = Graph();
    uint32_t* fields[] = {&graph.m_BaseSource, &graph.m_MinimumSource, &graph.m_MaximumSource};
    return *fields[value];
}

CString CBarGraphGeneralPPage::TextOf(Value value) const
{
    return GeneralPageSteps::TextOf(const_cast<CBarGraphGeneralPPage&>(*this), kValues[value].edit);
}

void CBarGraphGeneralPPage::SetText(Value value, const CString& text)
{
    if (TextOf(value) != text)
        ::SetDlgItemTextA(m_hWnd, kValues[value].edit, text);
}

BOOL CBarGraphGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    BarGraphRecord& graph = Graph();
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_BAR_GRAPH);
    m_nameEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_BARGEN_NAME));
    ::SendDlgItemMessageA(m_hWnd, IDC_BARGEN_NAME, EM_LIMITTEXT, kBarNameLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_BARGEN_NAME, graph.m_KindName);
    for (Value value : kAllValues)
        m_valueEdits[value].SubclassWindow(::GetDlgItem(m_hWnd, kValues[value].edit));
    GeneralPageSteps::ApplyImeSetting({&m_valueEdits[0], &m_valueEdits[1], &m_valueEdits[2]});

    FillCombo(m_hWnd, IDC_BARGEN_DIRECTION, kDirectionTexts, 4);
    // A direction outside 0 to 3 opens as the first entry.
    const uint32_t direction = graph.Direction();
    ::SendDlgItemMessageA(m_hWnd, IDC_BARGEN_DIRECTION, CB_SETCURSEL, direction < 4 ? direction : 0, 0);
    FillCombo(m_hWnd, IDC_BARGEN_DATA_TYPE, kTypeTexts, OfferedTypes());
    const int type = Rules::OfferedType(static_cast<int>(graph.DataType()), OfferedTypes());
    ::SendDlgItemMessageA(m_hWnd, IDC_BARGEN_DATA_TYPE, CB_SETCURSEL, static_cast<WPARAM>(type), 0);

    UDACCEL step = {1, 1};
    // Any source other than 1 counts as a constant. The sources must be set before
    // ApplyDataTypeRange, which gives default texts only to constants; the record's own values
    // replace these further down.
    for (Value value : kAllValues)
    {
        // one source for all: a record whose three differ opens on the base's
        m_sources[value] = SourceField(SharesOneSource() ? Rules::kBase : value) == 1 ? 1 : 0;
        ::SendDlgItemMessageA(m_hWnd, kValues[value].edit, EM_LIMITTEXT, kBarValueLength, 0);
        ::SendDlgItemMessageA(m_hWnd, kValues[value].spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    }
    // the range of the type the list shows, which is also the type written back
    ApplyDataTypeRange();

    // the detail pages out first, so that the detail view puts them back before the Comment page
    ShowInitialView(0);
    // m_CommentFlag keeps whether the detail view was in use: 1 opens it again, and OnKillActive
    // and CommitToRecord write it from IsDetail.
    if (graph.m_CommentFlag == 1)
        ShowInitialView(1);
    ShowSourceRadios(IsDetail());
    // A device value shows the text of its handle, a constant the record's number in the type's
    // notation. Radios, spin and browse button are set to match m_sources.
    for (Value value : kAllValues)
    {
        GeneralPageSteps::Check(*this, kValues[value].constant, m_sources[value] == 0);
        GeneralPageSteps::Check(*this, kValues[value].device, m_sources[value] == 1);
        ShowSourceControls(value);
        if (m_sources[value] == 1)
        {
            const uint32_t handles[] = {graph.OriginAddress(), graph.MinimumAddress(),
                                        graph.MaximumAddress()};
            GeneralPageSteps::ShowAddress(*this, kValues[value].edit, handles[value]);
            // an address text that is only the constant's default stands for no address
            const CString shown = TextOf(value);
            if (shown == (value == Rules::kMaximum ? "100" : "0"))
                SetText(value, "");
        }
        else
            SetText(value, Rules::InitialText(value, graph.RangeValue(value), type, HexNotation()));
    }
    NotifyOrientation(0);
    return TRUE;
}

// Spin and browse button exclude each other, and a constant of a type with real limits has
// neither. The result depends on both source and type, so this must run again when either changes.
void CBarGraphGeneralPPage::ShowSourceControls(Value value)
{
    const bool device = m_sources[value] == 1;
    GeneralPageSteps::Show(*this, {kValues[value].spin}, !device && !Rules::TakesRealLimits(SelectedType()));
    GeneralPageSteps::Show(*this, {kValues[value].browse}, device);
}

void CBarGraphGeneralPPage::ShowSourceRadios(bool shown)
{
    for (Value value : kAllValues)
    {
        const ValueControls& controls = kValues[value];
        // With one shared source only the base keeps its radios, and they stand for all three; in
        // the simple view none are shown. They are disabled as well as hidden, since a hidden
        // button that is enabled can still be reached by its access key.
        const bool own = shown && (value == Rules::kBase || !SharesOneSource());
        GeneralPageSteps::Show(*this, {controls.constant, controls.device}, own);
        GeneralPageSteps::Enable(*this, {controls.constant, controls.device}, own);
    }
}

// The type's range; the spins of the minimum and maximum count in the base their texts are in, and
// each constant takes its default text.
void CBarGraphGeneralPPage::ApplyDataTypeRange()
{
    const int type = SelectedType();
    // StepValue and CheckValue later work with m_range, so it must follow the selected type.
    // Device values keep their texts, and the spin of the base value keeps its number base.
    Rules::RangeOf(type, m_range);
    const int base = Rules::IsHexadecimal(type, HexNotation()) ? 16 : 10;
    for (Value value : kAllValues)
    {
        if (value != Rules::kBase && m_sources[value] == 0)
            ::SendDlgItemMessageA(m_hWnd, kValues[value].spin, UDM_SETBASE, static_cast<WPARAM>(base), 0);
        if (m_sources[value] == 0)
            SetText(value, Rules::DefaultText(value, type, HexNotation()));
    }
}

void CBarGraphGeneralPPage::OnTypeChange()
{
    // The record takes the type at once, without waiting for OnApply. Constants typed so far are
    // replaced by the new type's defaults, and the spins are shown or hidden again.
    Graph().DataType() = static_cast<uint32_t>(SelectedType());
    ApplyDataTypeRange();
    for (Value value : kAllValues)
        ShowSourceControls(value);
}

void CBarGraphGeneralPPage::OnDeviceRadio(Value value)
{
    // A value already on a device keeps its address text; otherwise the constant is cleared away,
    // as it is no address.
    if (m_sources[value] == 1)
        return;
    m_sources[value] = 1;
    ShowSourceControls(value);
    SetText(value, "");
    ::SendDlgItemMessageA(m_hWnd, kValues[value].edit, EM_LIMITTEXT, kBarValueLength, 0);
}

void CBarGraphGeneralPPage::OnConstantRadio(Value value)
{
    // There is no early return here: a value that is already a constant gets its default text
    // again. The radios are not touched, so a caller that switches without a click sets them
    // itself.
    m_sources[value] = 0;
    SetText(value, Rules::DefaultText(value, SelectedType(), HexNotation()));
    ShowSourceControls(value);
}

void CBarGraphGeneralPPage::OnKillFocus(Value value)
{
    if (m_sources[value] != 0)
        return;
    SetText(value, Rules::KillFocusText(TextOf(value), SelectedType(), HexNotation()));
}

void CBarGraphGeneralPPage::StepValue(Value value, int delta)
{
    const CString text = TextOf(value);
    // The sign is cut off before the hub judges the text: for -12 it gets 12. SpinText then gets
    // the signed text together with the verdict and m_range.
    CString unsignedText = text.GetLength() > 0 && text[0] == '-' ? text.Mid(1) : text;
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_INTEGER, reinterpret_cast<WPARAM>(&unsignedText),
               reinterpret_cast<LPARAM>(&valid));
    SetText(value, Rules::SpinText(text, delta, m_range, valid == 1, SelectedType(), HexNotation()));
}

void CBarGraphGeneralPPage::NotifyOrientation(WPARAM flag)
{
    const LRESULT index = ::SendDlgItemMessageA(m_hWnd, IDC_BARGEN_DIRECTION, CB_GETCURSEL, 0, 0);
    // Directions 1 and 3 are vertical; the others, and a list with no selection (-1), count as
    // horizontal.
    CString orientation = index == 1 || index == 3 ? "VERTICAL" : "HORIZONTAL";
    SendToSlot(SLOT_REPRESENTATION, WM_REP_SELECT_DESIGN_GROUP, flag, reinterpret_cast<LPARAM>(&orientation));
}

void CBarGraphGeneralPPage::ToggleDetailPages()
{
    // ToggleView comes first, as IsDetail must tell the new state. Going back to the simple view
    // turns device values into constants, because their radios disappear with it. The record's
    // sources are zeroed at once, and the radios are set by hand, which OnConstantRadio does not
    // do.
    ToggleView();
    const bool shown = IsDetail();
    if (!shown)
        for (Value value : kAllValues)
        {
            SourceField(value) = 0;
            if (m_sources[value] == 1)
            {
                GeneralPageSteps::Check(*this, kValues[value].device, false);
                GeneralPageSteps::Check(*this, kValues[value].constant, true);
                OnConstantRadio(value);
            }
        }
    ShowSourceRadios(shown);
}

bool CBarGraphGeneralPPage::OnControl(int id, int code)
{
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
    {
        ToggleDetailPages();
        return true;
    }
    if (id == ID_APPLY_NOW)
    {
        ApplyToPart();
        return true;
    }
    if (id == IDC_BARGEN_DATA_TYPE && code == CBN_SELCHANGE)
    {
        OnTypeChange();
        return true;
    }
    for (Value value : kAllValues)
    {
        const ValueControls& controls = kValues[value];
        if (code == BN_CLICKED && (id == controls.device || id == controls.constant))
            SetSource(value, id == controls.device);
        else if (code == BN_CLICKED && id == controls.browse)
            Browse(FieldOf(value));
        else if (code == EN_KILLFOCUS && id == controls.edit)
            OnKillFocus(value);
        else
            continue;
        return true;
    }
    return false;
}

BOOL CBarGraphGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() != nullptr && header != nullptr && header->code == UDN_DELTAPOS)
        for (Value value : kAllValues)
            if (header->idFrom == static_cast<UINT_PTR>(kValues[value].spin))
            {
                // StepValue counts from the text in the edit, not from the spin's position, so the
                // spin's own move is refused even for a device value, where nothing is stepped.
                if (m_sources[value] == 0)
                    StepValue(value, reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
                if (pResult != nullptr)
                    *pResult = 1; // the spin does not move by itself
                return TRUE;
            }
    return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
}

BOOL CBarGraphGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    if (Record() != nullptr)
        for (Value value : kAllValues)
            if (m_sources[value] == 0)
                SetText(value, Rules::SetActiveText(value, TextOf(value), SelectedType(), HexNotation()));
    return CPartGeneralPage::OnSetActive();
}

BOOL CBarGraphGeneralPPage::OnKillActive()
{
    RefreshExtraButton();
    if (Record() == nullptr)
        return TRUE;
    BarGraphRecord& graph = Graph();
    // Leaving the page stores only the sources, the direction and the view. Addresses and
    // constants stay in the controls until CommitToRecord, and nothing is checked.
    for (Value value : kAllValues)
        SourceField(value) = static_cast<uint32_t>(m_sources[value]);
    const LRESULT index = ::SendDlgItemMessageA(m_hWnd, IDC_BARGEN_DIRECTION, CB_GETCURSEL, 0, 0);
    // With no selection (-1) the record keeps its direction. The design group is notified here
    // only when the direction changed.
    if (index >= 0 && static_cast<uint32_t>(index) != graph.Direction())
    {
        graph.Direction() = static_cast<uint32_t>(index);
        NotifyOrientation(1);
    }
    graph.m_CommentFlag = IsDetail() ? 1 : 0;
    return TRUE;
}

void CBarGraphGeneralPPage::Refuse(Value value, int message)
{
    if (m_sheet != nullptr && m_sheet->GetActivePage() != this)
        m_sheet->SetActivePage(this);
    AfxShowMessageBox(m_hWnd, MessageText(message), nullptr, MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, kValues[value].edit);
}

bool CBarGraphGeneralPPage::CheckValue(Value value)
{
    if (m_sources[value] == 1)
        return CheckAddress(FieldOf(value)) != FALSE;
    if (Rules::CheckConstant(value, TextOf(value), SelectedType(), HexNotation(), m_range))
        return true;
    Refuse(value, Rules::RefusalOf(value));
    return false;
}

BOOL CBarGraphGeneralPPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    // The first value that fails ends the check, so the order is compared only between values that
    // have each passed.
    for (Value value : kAllValues)
        if (!CheckValue(value))
            return FALSE;
    const CString texts[Rules::kValueCount] = {TextOf(Rules::kBase), TextOf(Rules::kMinimum),
                                               TextOf(Rules::kMaximum)};
    Value refused = Rules::kBase;
    // CheckOrder returns 0 when the order holds, otherwise the number of the message, and names in
    // refused the value to go back to.
    if (const int message = Rules::CheckOrder(texts, m_sources, SelectedType(), HexNotation(), refused))
    {
        Refuse(refused, message);
        return FALSE;
    }
    return ConfirmSimpleView([this] { ResetDetailSettings(); }) ? TRUE : FALSE;
}

// What only the detail pages set goes back to its defaults, with this page's range sources.
void CBarGraphGeneralPPage::ResetDetailSettings()
{
    BarGraphRecord& graph = Graph();
    ResetDataPartDetailPages(graph);
    for (Value value : kAllValues)
        SourceField(value) = 0;
    graph.SetRange(0.0, 0.0, 0.0);
    graph.m_ExtraValue = 0;
}

void CBarGraphGeneralPPage::CommitToRecord()
{
    if (Record() == nullptr)
        return;
    BarGraphRecord& graph = Graph();
    graph.m_KindName = GeneralPageSteps::TextOf(*this, IDC_BARGEN_NAME);
    const LRESULT direction = ::SendDlgItemMessageA(m_hWnd, IDC_BARGEN_DIRECTION, CB_GETCURSEL, 0, 0);
    graph.Direction() = direction >= 0 ? static_cast<uint32_t>(direction) : 0;
    const int type = SelectedType();
    graph.DataType() = static_cast<uint32_t>(type);
    double values[Rules::kValueCount] = {};
    uint32_t* handles[] = {&graph.OriginAddress(), &graph.MinimumAddress(), &graph.MaximumAddress()};
    for (Value value : kAllValues)
    {
        // A device value stores its handle and puts the record's present number into values, as
        // SetRange below takes all three and would otherwise get 0 for it.
        SourceField(value) = static_cast<uint32_t>(m_sources[value]);
        if (m_sources[value] == 1)
        {
            *handles[value] = StoreAddress(FieldOf(value));
            values[value] = graph.RangeValue(value);
        }
        else
            values[value] = Rules::ReadConstant(TextOf(value), type, HexNotation());
    }
    // The arguments come as minimum, maximum, base, not in the order of Value: a base of 0 with a
    // range of 10 to 100 is passed as 10, 100, 0.
    graph.SetRange(values[Rules::kMinimum], values[Rules::kMaximum], values[Rules::kBase]);
    graph.m_CommentFlag = IsDetail() ? 1 : 0;
}

void CBarGraphGeneralPPage::OnOK()
{
    CommitToRecord();
    CPartGeneralPage::OnOK();
}

int CBarGraphGeneralPPage::GetRangeDigitCount() const
{
    // Works from the live texts and sources, which may differ from the record; without a window
    // there are none to read and the answer is 0.
    if (m_hWnd == nullptr || Record() == nullptr)
        return 0;
    return Rules::RangeDigitCount(TextOf(Rules::kMinimum), TextOf(Rules::kMaximum),
                                  m_sources[Rules::kMinimum], m_sources[Rules::kMaximum], SelectedType(),
                                  HexNotation());
}

CPropertyPage* __cdecl CreateBarGraphGeneralPage(void* record)
{
    // The cast is unchecked, so the pointer must be that of a BarGraphRecord itself; one to
    // another type would be misread.
    return new CBarGraphGeneralPPage(static_cast<BarGraphRecord*>(record));
}
