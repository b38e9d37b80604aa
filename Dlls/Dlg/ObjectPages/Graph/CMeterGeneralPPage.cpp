/*
 * Edits a meter's name, kind, data type, main address and two bounds, each bound being a constant
 * or a device address typed into the same edit. m_sources says which of the two an edit holds, and
 * that decides how its text is shown, stepped, checked and stored. BarGraphRangeRules does the
 * number work for the selected type, whose range is kept in m_range and has to follow each change
 * of type. OnApply checks the bounds singly, then their order, then the main address;
 * CommitToRecord writes the record. OnKillActive stores an interim state that leaves out refused
 * constants.
 */
#include "ObjectPages/Graph/CMeterGeneralPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "Frame/DialogLibraryState.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaMeterPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "ObjectPages/Graph/IScalePage.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "SlotTable.h"

// Gives run-time class information without creation by class, so the page is made with its record
// by CreateMeterGeneralPage.
IMPLEMENT_DYNAMIC(CMeterGeneralPPage, CPartGeneralPage)

namespace
{
using Rules = BarGraphRangeRules;

// page list 4061 (places from 0): General, View, Comment, then the detail pages Range, Scale and
// Option, which the detail view puts back before the Comment page
const std::vector<int> kMeterDetailPlaces = {3, 4, 5};
constexpr int kMeterCommentPlace = 2;
constexpr int kMeterNameLength = 20;
constexpr int kMeterValueLength = 256;
// A build without device bounds takes constants of up to 12 characters.
constexpr int kMeterConstantLength = 12;
constexpr int kMeterAddressKind = 6;
// Also the length of kKindTexts and kVariantNames; a list position indexes both, so the three must
// change together.
constexpr int kMeterKinds = 3;
constexpr int kNoHex = 0;

// The controls of the two bounds, at the places of BarGraphRangeRules::Value (the meter has no base).
struct BoundControls
{
    int edit;
    int spin;
    int browse;
    int constant;
    int device;
};
// The row of zeros fills the base value's place so that a Value can index the table directly.
const BoundControls kBounds[Rules::kValueCount] = {
    {0, 0, 0, 0, 0},
    {IDC_METERGEN_MINIMUM, IDC_METERGEN_MINIMUM_SPIN, IDC_METERGEN_MINIMUM_BROWSE, IDC_METERGEN_MINIMUM_CONSTANT,
     IDC_METERGEN_MINIMUM_DEVICE},
    {IDC_METERGEN_MAXIMUM, IDC_METERGEN_MAXIMUM_SPIN, IDC_METERGEN_MAXIMUM_BROWSE, IDC_METERGEN_MAXIMUM_CONSTANT,
     IDC_METERGEN_MAXIMUM_DEVICE},
};
// The loops over the bounds run in this order, so a wrong minimum is reported before a wrong
// maximum.
constexpr Rules::Value kBothBounds[] = {Rules::kMinimum, Rules::kMaximum};
const AddressField kMainField = {IDC_METERGEN_ADDRESS, IDC_METERGEN_ADDRESS_BROWSE, kMeterAddressKind, 0};

bool DeviceBounds()
{
    return DialogLibraryState::Series().meterDeviceValues;
}

// Lets the address functions shared with the main field work on a bound's edit and browse button.
AddressField FieldOf(Rules::Value value)
{
    return {kBounds[value].edit, kBounds[value].browse, kMeterAddressKind, 0};
}

const int kKindTexts[kMeterKinds] = {TXT_UI_METER_KIND_90, TXT_UI_METER_KIND_180, TXT_UI_METER_KIND_270};
const char* const kVariantNames[kMeterKinds] = {"90 DEGREE METER", "180 DEGREE METER", "270 DEGREE METER"};
// The position in this table is the stored data type. A series that offers fewer types gets the
// first ones, so the order must not change.
const int kTypeTexts[Rules::kOfferedTypes] = {TXT_UI_MONITOR_TYPE_UINT16, TXT_UI_MONITOR_TYPE_INT16,
                                              TXT_UI_MONITOR_TYPE_UINT32, TXT_UI_MONITOR_TYPE_INT32,
                                              TXT_UI_MONITOR_TYPE_BCD4,   TXT_UI_MONITOR_TYPE_BCD8,
                                              TXT_UI_MONITOR_TYPE_REAL};

// The text a new constant bound shows: 0 and 100, the real type's 0 in the four-decimal exponent form.
CString DefaultText(Rules::Value value, int type)
{
    return Rules::InitialText(value, value == Rules::kMaximum ? 100.0 : 0.0, type, kNoHex);
}

// The integer types take whole numbers only: "12.5" is refused, not read as 12.
bool IsIntegerText(const CString& text)
{
    // A minus sign passes in the first place only, and an empty text passes as well; whether the
    // value is acceptable is then up to CheckConstant.
    for (int i = 0; i < text.GetLength(); ++i)
        if (!(text[i] >= '0' && text[i] <= '9') && !(i == 0 && text[i] == '-'))
            return false;
    return true;
}

// Adds to what the list already holds, so it is to be called once for a list.
void FillCombo(HWND page, int combo, const int* texts, int count)
{
    for (int i = 0; i < count; ++i)
        ::SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(texts[i]))));
}
} // namespace

CMeterGeneralPPage::CMeterGeneralPPage(MeterRecord* record)
    : CPartGeneralPage(IDD_SEVA_METER_GENERAL, record, kMeterDetailPlaces, kMeterCommentPlace)
{
}

// Dereferences the record without a test; callers check Record() for null first.
MeterRecord& CMeterGeneralPPage::Meter() const
{
    return *static_cast<MeterRecord*>(Record());
}

int CMeterGeneralPPage::SelectedType() const
{
    const LRESULT index = ::SendDlgItemMessageA(m_hWnd, IDC_METERGEN_DATA_TYPE, CB_GETCURSEL, 0, 0);
    // No selection arrives here as -1 and goes through the same rule as a damaged type from the
    // record.
    return Rules::OfferedType(static_cast<int>(index), OfferedTypes());
}

int CMeterGeneralPPage::OfferedTypes()
{
    return DialogLibraryState::Series().graphDataTypes;
}

// Reads the record and not the list, so it also answers before the page has a window. OnTypeChange
// keeps the record up to date for it.
int CMeterGeneralPPage::GetDataType() const
{
    return Record() != nullptr ? static_cast<int>(Meter().m_DataType) : 0;
}

// Returns a reference into the record, so callers store through it although the method is const.
// Values other than the maximum mean the minimum.
uint32_t& CMeterGeneralPPage::SourceField(Value value) const
{
    MeterRecord& meter = Meter();
    return value == Rules::kMaximum ? meter.m_MaximumFromAddressFlag : meter.m_MinimumFromAddressFlag;
}

CString& CMeterGeneralPPage::TextField(Value value) const
{
    MeterRecord& meter = Meter();
    return value == Rules::kMaximum ? meter.m_MaximumText : meter.m_MinimumText;
}

void CMeterGeneralPPage::StoreValue(Value value, double constant)
{
    if (value == Rules::kMaximum)
        Meter().m_ScaleMaximum = constant;
    else
        Meter().SetScaleMinimum(constant);
}

CString CMeterGeneralPPage::TextOf(Value value) const
{
    // The cast is there because the helper takes a page that is not const; here it is used just to
    // read the text.
    return GeneralPageSteps::TextOf(const_cast<CMeterGeneralPPage&>(*this), kBounds[value].edit);
}

void CMeterGeneralPPage::SetText(Value value, const CString& text)
{
    // Writing an equal text would still move the caret and send a change notice, so it is skipped.
    if (TextOf(value) != text)
        ::SetDlgItemTextA(m_hWnd, kBounds[value].edit, text);
}

BOOL CMeterGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    MeterRecord& meter = Meter();
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_METER);
    m_nameEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_METERGEN_NAME));
    ::SendDlgItemMessageA(m_hWnd, IDC_METERGEN_NAME, EM_LIMITTEXT, kMeterNameLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_METERGEN_NAME, meter.m_KindName);
    m_addressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_METERGEN_ADDRESS));
    for (Value value : kBothBounds)
        m_valueEdits[value].SubclassWindow(::GetDlgItem(m_hWnd, kBounds[value].edit));
    // Needs the subclassed edits from the lines above, so it cannot move ahead of them.
    GeneralPageSteps::ApplyImeSetting(
        {&m_addressEdit, &m_valueEdits[Rules::kMinimum], &m_valueEdits[Rules::kMaximum]});

    // a damaged type shows (and writes back) the first one
    FillCombo(m_hWnd, IDC_METERGEN_DATA_TYPE, kTypeTexts, OfferedTypes());
    const int type = Rules::OfferedType(static_cast<int>(meter.m_DataType), OfferedTypes());
    ::SendDlgItemMessageA(m_hWnd, IDC_METERGEN_DATA_TYPE, CB_SETCURSEL, static_cast<WPARAM>(type), 0);
    // The range must belong to the type shown in the list, because the checks and spin steps work
    // with m_range.
    Rules::RangeOf(type, m_range);

    // the detail pages out first, so that the detail view puts them back before the Comment page
    ShowInitialView(0);
    if (meter.m_CommentFlag == 1)
        ShowInitialView(1);

    FillCombo(m_hWnd, IDC_METERGEN_KIND, kKindTexts, kMeterKinds);
    // Being unsigned, a damaged kind is simply too large and falls back to the first item.
    const uint32_t kind = meter.m_MeterType;
    ::SendDlgItemMessageA(m_hWnd, IDC_METERGEN_KIND, CB_SETCURSEL, kind < kMeterKinds ? kind : 0, 0);
    // Starts cleared when the page opens; from then on OnTypeChange keeps it.
    meter.m_FloatTypeChanged = 0;

    // A single entry with an increment of 1 keeps the step the same however long the arrow is
    // held.
    UDACCEL step = {1, 1};
    for (Value value : kBothBounds)
    {
        ::SendDlgItemMessageA(m_hWnd, kBounds[value].edit, EM_LIMITTEXT,
                              DeviceBounds() ? kMeterValueLength : kMeterConstantLength, 0);
        ::SendDlgItemMessageA(m_hWnd, kBounds[value].spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    }
    // Reads the kind list, so it must come after its selection. The flag is 0 on opening and 1
    // when OnKillActive finds a changed kind.
    SetDesignVariant(0);

    GeneralPageSteps::ShowAddress(*this, IDC_METERGEN_ADDRESS, meter.MainAddressHandle());
    GeneralPageSteps::MarkUpperCaseWhenNoTag(*this, IDC_METERGEN_ADDRESS,
                                             GeneralPageSteps::TextOf(*this, IDC_METERGEN_ADDRESS));

    // the bounds as stored: a constant in its type's text, a device bound as its address text
    for (Value value : kBothBounds)
    {
        // Where the series has no device bounds, a stored device flag is ignored and the bound
        // opens as a constant. The radio buttons are then hidden too, so it stays one.
        m_sources[value] = DeviceBounds() && SourceField(value) == 1 ? 1 : 0;
        GeneralPageSteps::Show(*this, {kBounds[value].constant, kBounds[value].device}, DeviceBounds());
        GeneralPageSteps::Check(*this, kBounds[value].constant, m_sources[value] == 0);
        GeneralPageSteps::Check(*this, kBounds[value].device, m_sources[value] == 1);
        ShowSourceControls(value);
        if (m_sources[value] == 1)
            GeneralPageSteps::ShowAddress(*this, kBounds[value].edit,
                                          value == Rules::kMaximum ? meter.m_MaximumAddress : meter.m_MinimumAddress);
        else
        {
            // The number in the record is the source here, not the stored text, so the edit shows
            // it in the form of the type in use.
            const double constant = value == Rules::kMaximum ? meter.m_ScaleMaximum : meter.ScaleMinimum();
            SetText(value, Rules::InitialText(value, constant, type, kNoHex));
        }
    }
    return TRUE;
}

void CMeterGeneralPPage::ShowSourceControls(Value value)
{
    const bool device = m_sources[value] == 1;
    // The spin steps whole numbers, so it goes away for a type with real limits as well as for a
    // device bound. Both the source and the type must be set before this is called.
    GeneralPageSteps::Show(*this, {kBounds[value].spin}, !device && !Rules::TakesRealLimits(SelectedType()));
    GeneralPageSteps::Show(*this, {kBounds[value].browse}, device);
}

// A new type: its range, and each constant bound restarts at its default text.
void CMeterGeneralPPage::OnTypeChange()
{
    MeterRecord& meter = Meter();
    const int type = SelectedType();
    // Written at once, so GetDataType reports the new type while this page is still open.
    meter.m_DataType = static_cast<uint32_t>(type);
    Rules::RangeOf(type, m_range);
    for (Value value : kBothBounds)
    {
        // A device bound keeps its address, since a change of type says nothing about it.
        if (m_sources[value] != 0)
            continue;
        meter.m_FloatTypeChanged = type == Rules::kRealType ? 1 : 0;
        // The old text may not fit the new type or its range, so a minimum restarts at 0 and a
        // maximum at 100.
        SetText(value, DefaultText(value, type));
        ShowSourceControls(value);
    }
}

// The source is set first because ShowSourceControls reads it. The constant's text is emptied so
// that a number is not taken for an address, and the edit then accepts the longer address text.
void CMeterGeneralPPage::OnDeviceRadio(Value value)
{
    m_sources[value] = 1;
    ShowSourceControls(value);
    SetText(value, "");
    ::SendDlgItemMessageA(m_hWnd, kBounds[value].edit, EM_LIMITTEXT, kMeterValueLength, 0);
}

void CMeterGeneralPPage::OnConstantRadio(Value value)
{
    m_sources[value] = 0;
    SetText(value, DefaultText(value, SelectedType()));
    ShowSourceControls(value);
}

void CMeterGeneralPPage::OnKillFocus(Value value)
{
    // An address is left as typed; only a constant is put into the form of its type.
    if (m_sources[value] == 0)
        SetText(value, Rules::KillFocusText(TextOf(value), SelectedType(), kNoHex));
}

void CMeterGeneralPPage::StepValue(Value value, int delta)
{
    const CString text = TextOf(value);
    // The hub is asked about the digits alone: for "-25" it gets "25". SpinText still receives the
    // whole text with its sign.
    CString unsignedText = text.GetLength() > 0 && text[0] == '-' ? text.Mid(1) : text;
    // Stays 0 when the request is not answered, which SpinText is then told as not valid.
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_INTEGER, reinterpret_cast<WPARAM>(&unsignedText),
               reinterpret_cast<LPARAM>(&valid));
    SetText(value, Rules::SpinText(text, delta, m_range, valid == 1, SelectedType(), kNoHex));
}

void CMeterGeneralPPage::SetDesignVariant(WPARAM flag)
{
    const LRESULT index = ::SendDlgItemMessageA(m_hWnd, IDC_METERGEN_KIND, CB_GETCURSEL, 0, 0);
    // Without a valid selection the first name is used, in line with the kind CommitToRecord
    // stores in that case.
    CString variant = kVariantNames[index >= 0 && index < kMeterKinds ? index : 0];
    SendToSlot(SLOT_REPRESENTATION, WM_REP_SELECT_DESIGN_GROUP, flag, reinterpret_cast<LPARAM>(&variant));
}

bool CMeterGeneralPPage::OnControl(int id, int code)
{
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
    {
        // the Scale page leaves the sheet with the detail view: it writes what it shows first
        CPropertyPage* active = m_sheet != nullptr ? m_sheet->GetActivePage() : nullptr;
        // The pages change with ToggleView, so the scale page has to be asked before it. The cast
        // gives null for a null page and for one that does not have the interface.
        if (auto* scale = IsDetail() ? dynamic_cast<IScalePage*>(active) : nullptr)
            scale->SaveShownScales();
        ToggleView();
        return true;
    }
    if (id == ID_APPLY_NOW)
    {
        ApplyToPart();
        return true;
    }
    if (id == IDC_METERGEN_DATA_TYPE && code == CBN_SELCHANGE)
    {
        OnTypeChange();
        return true;
    }
    if (id == IDC_METERGEN_ADDRESS_BROWSE && code == BN_CLICKED)
    {
        Browse(kMainField);
        GeneralPageSteps::MarkUpperCaseWhenNoTag(*this, IDC_METERGEN_ADDRESS,
                                                 GeneralPageSteps::TextOf(*this, IDC_METERGEN_ADDRESS));
        return true;
    }
    // A bound whose controls do not match goes on to the next one through continue; the return
    // true is reached only after something was handled.
    for (Value value : kBothBounds)
    {
        const BoundControls& controls = kBounds[value];
        if (code == BN_CLICKED && id == controls.device)
            OnDeviceRadio(value);
        else if (code == BN_CLICKED && id == controls.constant)
            OnConstantRadio(value);
        else if (code == BN_CLICKED && id == controls.browse)
        {
            Browse(FieldOf(value));
            GeneralPageSteps::MarkUpperCaseWhenNoTag(*this, controls.edit, TextOf(value));
        }
        else if (code == EN_KILLFOCUS && id == controls.edit)
            OnKillFocus(value);
        else
            continue;
        return true;
    }
    return false;
}

BOOL CMeterGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() != nullptr && header != nullptr && header->code == UDN_DELTAPOS)
        for (Value value : kBothBounds)
            if (header->idFrom == static_cast<UINT_PTR>(kBounds[value].spin))
            {
                // The spin is hidden in the other cases; the test makes sure that a step arriving
                // all the same changes nothing.
                if (m_sources[value] == 0 && !Rules::TakesRealLimits(SelectedType()))
                    StepValue(value, reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
                if (pResult != nullptr)
                    *pResult = 1; // the spin does not move by itself
                return TRUE;
            }
    return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
}

BOOL CMeterGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    if (Record() != nullptr)
        for (Value value : kBothBounds)
            if (m_sources[value] == 0)
            {
                // trimmed, then normalised like the bar graph's base value (both bounds by the zero rule)
                CString text = TextOf(value);
                // IsValidConstant puts the text in lower case too before it checks it.
                text.MakeLower();
                SetText(value, Rules::SetActiveText(Rules::kBase, text, SelectedType(), kNoHex));
                ShowSourceControls(value);
            }
    return CPartGeneralPage::OnSetActive();
}

// Keeps the record current for the other pages when this one is left. Addresses are stored here as
// text only; their handles follow in CommitToRecord.
BOOL CMeterGeneralPPage::OnKillActive()
{
    RefreshExtraButton();
    if (Record() == nullptr)
        return TRUE;
    MeterRecord& meter = Meter();
    const int type = SelectedType();
    meter.m_DataType = static_cast<uint32_t>(type);
    // constants that OK's checks refuse are not stored: another page's Apply would ship them
    const bool constantsValid = BoundsPass();
    for (Value value : kBothBounds)
    {
        SourceField(value) = static_cast<uint32_t>(m_sources[value]);
        const CString text = TextOf(value);
        if (m_sources[value] == 0)
        {
            // One refused constant holds back both: the record keeps its earlier numbers and
            // texts, while the source flags above are already the new ones. A device bound's text
            // is still stored.
            if (!constantsValid)
                continue;
            StoreValue(value, Rules::ReadConstant(text, type, kNoHex));
        }
        TextField(value) = text;
    }
    const LRESULT kind = ::SendDlgItemMessageA(m_hWnd, IDC_METERGEN_KIND, CB_GETCURSEL, 0, 0);
    // The design group is selected anew only for a real change of kind, and a missing selection
    // (-1) leaves the stored kind alone.
    if (kind >= 0 && static_cast<uint32_t>(kind) != meter.m_MeterType)
    {
        meter.m_MeterType = static_cast<uint32_t>(kind);
        SetDesignVariant(1);
    }
    return TRUE;
}

void CMeterGeneralPPage::Refuse(Value value, int message)
{
    // A check can fail while another page is in front; this page has to be shown first so that its
    // edit can take the focus after the message.
    if (m_sheet != nullptr && m_sheet->GetActivePage() != this)
        m_sheet->SetActivePage(this);
    AfxShowMessageBox(m_hWnd, MessageText(message), nullptr, MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, kBounds[value].edit);
}

bool CMeterGeneralPPage::IsValidConstant(Value value, const CString& typed) const
{
    CString text = typed;
    text.MakeLower();
    const int type = SelectedType();
    // Takes the sign off a negative number: "-5" becomes "5". "-0" reads as 0 and keeps its sign,
    // which IsIntegerText accepts.
    const CString digits = _atoi64(text) < 0 ? text.Mid(1) : text;
    // For an integer type "12.5" fails at the point. A real type skips this test, since its text
    // may hold a point or an exponent.
    const bool number = Rules::TakesRealLimits(type) || IsIntegerText(digits);
    return number && Rules::CheckConstant(value, text, type, kNoHex, m_range);
}

bool CMeterGeneralPPage::CheckValue(Value value)
{
    // An address is judged by CheckAddress; only a refused constant gets its message through
    // Refuse.
    if (m_sources[value] == 1)
        return CheckAddress(FieldOf(value)) != FALSE;
    if (IsValidConstant(value, TextOf(value)))
        return true;
    Refuse(value, Rules::RefusalOf(value));
    return false;
}

int CMeterGeneralPPage::CheckOrder(Value& refused) const
{
    // the base value's place is a device one, so only the order of the two bounds is checked
    const CString texts[Rules::kValueCount] = {CString(), TextOf(Rules::kMinimum), TextOf(Rules::kMaximum)};
    const int sources[Rules::kValueCount] = {1, m_sources[Rules::kMinimum], m_sources[Rules::kMaximum]};
    // Returns 0 when the order is right, otherwise the number of the message, with refused naming
    // the bound to put the focus on.
    return Rules::CheckOrder(texts, sources, SelectedType(), kNoHex, refused);
}

// Makes the same tests on constants as OnApply but shows no message, because it runs while the
// user is merely leaving the page. Device addresses are not looked at.
bool CMeterGeneralPPage::BoundsPass() const
{
    for (Value value : kBothBounds)
        if (m_sources[value] == 0 && !IsValidConstant(value, TextOf(value)))
            return false;
    Value refused = Rules::kMinimum;
    return CheckOrder(refused) == 0;
}

BOOL CMeterGeneralPPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    // Both bounds must pass on their own before their order is compared, which needs texts that
    // can be read as numbers.
    for (Value value : kBothBounds)
        if (!CheckValue(value))
            return FALSE;
    Value refused = Rules::kMinimum;
    if (const int message = CheckOrder(refused))
    {
        Refuse(refused, message);
        return FALSE;
    }
    if (!CheckAddress(kMainField))
        return FALSE;
    // Comes after the checks, so the detail settings are not reset for an entry that is refused
    // anyway.
    return ConfirmSimpleView([this] { ResetDetailSettings(); }) ? TRUE : FALSE;
}

// What only the Range, Scale and Option pages set goes back to its defaults.
void CMeterGeneralPPage::ResetDetailSettings()
{
    MeterRecord& meter = Meter();
    // The division counts below restart at 1, not 0, and so does the zone count, whose flag then
    // goes off. The bounds' own numbers and address handles are not reset.
    DataLimitBlock& scale = meter.m_LimitA;
    scale.ShownFlag() = 0;
    scale.m_MajorDivisionCount = 1;
    scale.m_MinorDivisionCount = 1;
    scale.AxisFlag() = 0;
    scale.AxisColour() = 0;
    meter.m_FirstUserGroup = 0; // the option page's two words
    meter.m_SecondUserGroup = 0;
    meter.m_BoundaryAddresses = {};
    meter.m_BoundaryFromAddressFlags = {};
    meter.m_MinimumText.Empty();
    meter.m_MaximumText.Empty();
    meter.m_ZoneCount = 1;
    meter.m_ZonesFlag = 0;
}

void CMeterGeneralPPage::CommitToRecord()
{
    if (Record() == nullptr)
        return;
    MeterRecord& meter = Meter();
    meter.m_KindName = GeneralPageSteps::TextOf(*this, IDC_METERGEN_NAME);
    const LRESULT kind = ::SendDlgItemMessageA(m_hWnd, IDC_METERGEN_KIND, CB_GETCURSEL, 0, 0);
    // Keeps the stored kind within the table of three, with 0 for a missing selection.
    meter.m_MeterType = kind >= 0 && kind < kMeterKinds ? static_cast<uint32_t>(kind) : 0;
    const int type = SelectedType();
    meter.m_DataType = static_cast<uint32_t>(type);
    for (Value value : {Rules::kMaximum, Rules::kMinimum})
    {
        SourceField(value) = static_cast<uint32_t>(m_sources[value]);
        // A constant leaves the old address handle in the record and a device bound leaves the old
        // number, so readers must go by the source flag to know which one counts.
        if (m_sources[value] == 1)
        {
            const uint32_t handle = StoreAddress(FieldOf(value));
            (value == Rules::kMaximum ? meter.m_MaximumAddress : meter.m_MinimumAddress) = handle;
        }
        else
            StoreValue(value, Rules::ReadConstant(TextOf(value), type, kNoHex));
    }
    meter.MainAddressHandle() = StoreAddress(kMainField);
    meter.m_CommentFlag = IsDetail() ? 1 : 0;
}

void CMeterGeneralPPage::OnOK()
{
    // Writes the record before the base class goes on with OK.
    CommitToRecord();
    CPartGeneralPage::OnOK();
}

int CMeterGeneralPPage::GetRequiredIntegerDigits() const
{
    // Works on the texts now in the edits, saved or not, and so needs the window; without it, or
    // without a record, the answer is 0.
    if (m_hWnd == nullptr || Record() == nullptr)
        return 0;
    return Rules::RangeDigitCount(TextOf(Rules::kMinimum), TextOf(Rules::kMaximum), 0, 0, SelectedType(), kNoHex);
}

// The pointer must be to a MeterRecord, which the cast from void* cannot check.
CPropertyPage* __cdecl CreateMeterGeneralPage(void* record)
{
    return new CMeterGeneralPPage(static_cast<MeterRecord*>(record));
}
