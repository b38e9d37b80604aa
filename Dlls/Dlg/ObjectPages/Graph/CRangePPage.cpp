/*
 * Edits a meter's coloured ranges: how many there are, their colours, and the boundaries between
 * them, each a constant or a device address. The page works on its own copies (m_checked, m_count,
 * m_sources, m_colours) and on the texts in the controls. Load fills them once, OnSetActive
 * refreshes what other pages can change, and Save writes them to the record, provisionally on
 * leaving and finally on commit. OnApply only checks. A count of n ranges uses the first n-1
 * boundaries, a rule that Load, ShowRangeCount and Save all follow.
 */
#include "ObjectPages/Graph/CRangePPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "CustomControls/CColorButton.h"
#include "Frame/AddressCheck.h"
#include "Frame/DialogLibraryState.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaMeterPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNAMIC(CRangePPage, CPartPropertyPage)

namespace
{
using Rules = BarGraphRangeRules;

// Limits typing only: an edit control's text limit does not cut text set by the program, so a "%e"
// value such as 1.500000e+00, twelve characters long, still shows whole.
constexpr int kBoundaryLength = 11;
constexpr int kAddressLength = 256;
constexpr int kAddressKind = 6;
constexpr int kPictureAppearance = 1;

struct BoundaryControls
{
    int caption;
    int constant;
    int device;
    int edit;
    int spin;
    int address;
    int browse;
};
// Row j belongs to the boundary between ranges j+1 and j+2. The same j indexes m_sources, the
// address edits and the record's boundary arrays, so the order of the rows matters.
const BoundaryControls kBoundaries[CRangePPage::kBoundaryCount] = {
    {IDC_RANGE_B1_CAPTION, IDC_RANGE_B1_CONSTANT, IDC_RANGE_B1_DEVICE, IDC_RANGE_BOUNDARY_1,
     IDC_RANGE_BOUNDARY_SPIN_1, IDC_RANGE_B1_ADDRESS, IDC_RANGE_B1_BROWSE},
    {IDC_RANGE_B2_CAPTION, IDC_RANGE_B2_CONSTANT, IDC_RANGE_B2_DEVICE, IDC_RANGE_BOUNDARY_1 + 1,
     IDC_RANGE_BOUNDARY_SPIN_1 + 1, IDC_RANGE_B2_ADDRESS, IDC_RANGE_B2_BROWSE},
    {IDC_RANGE_B3_CAPTION, IDC_RANGE_B3_CONSTANT, IDC_RANGE_B3_DEVICE, IDC_RANGE_BOUNDARY_1 + 2,
     IDC_RANGE_BOUNDARY_SPIN_1 + 2, IDC_RANGE_B3_ADDRESS, IDC_RANGE_B3_BROWSE},
    {IDC_RANGE_B4_CAPTION, IDC_RANGE_B4_CONSTANT, IDC_RANGE_B4_DEVICE, IDC_RANGE_BOUNDARY_1 + 3,
     IDC_RANGE_BOUNDARY_SPIN_1 + 3, IDC_RANGE_B4_ADDRESS, IDC_RANGE_B4_BROWSE},
};

// A build without device boundaries reads every boundary as a constant.
int SourceOfFlag(uint32_t fromAddressFlag)
{
    return DialogLibraryState::Series().meterDeviceValues && fromAddressFlag == 1 ? 1 : 0;
}

AddressField FieldOf(int boundary)
{
    return {kBoundaries[boundary].address, kBoundaries[boundary].browse, kAddressKind, 0};
}

// An empty text passes, so callers test for emptiness themselves. A minus sign counts only in
// first place: "-12" passes, while "1-2", "+5" and "1.5" fail.
bool IsIntegerText(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (!(text[i] >= '0' && text[i] <= '9') && !(i == 0 && text[i] == '-'))
            return false;
    return true;
}

CString Formatted(LPCSTR format, double value)
{
    CString text;
    text.Format(format, value);
    return text;
}
} // namespace

CRangePPage::CRangePPage(MeterRecord* record)
    : CPartPropertyPage(IDD_SEVA_METER_RANGE, record)
{
}

CRangePPage::~CRangePPage()
{
    for (CColorButton* button : m_colourButtons)
        delete button;
}

// Needs a record: the handlers that lead here return early or go to the base class when Record()
// is null.
MeterRecord& CRangePPage::Meter() const
{
    return *static_cast<MeterRecord*>(Record());
}

// Read from the record at each call and not cached, so a type changed on another page takes effect
// in the formats, the spins and the checks.
int CRangePPage::DataType() const
{
    return static_cast<int>(Meter().m_DataType);
}

bool CRangePPage::IsReal() const
{
    return Rules::TakesRealLimits(DataType());
}

BOOL CRangePPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    ::SendDlgItemMessageA(m_hWnd, IDC_RANGE_COUNT_SPIN, UDM_SETRANGE32, 1, kRangeCount);
    ::SendDlgItemMessageA(m_hWnd, IDC_RANGE_COUNT, EM_LIMITTEXT, 1, 0);
    // A single acceleration entry with an increment of 1 keeps the steps from growing while an
    // arrow is held down.
    UDACCEL step = {1, 1};
    ::SendDlgItemMessageA(m_hWnd, IDC_RANGE_COUNT_SPIN, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    for (int j = 0; j < kBoundaryCount; ++j)
    {
        ::SendDlgItemMessageA(m_hWnd, kBoundaries[j].edit, EM_LIMITTEXT, kBoundaryLength, 0);
        ::SendDlgItemMessageA(m_hWnd, kBoundaries[j].spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
        m_addressEdits[static_cast<size_t>(j)].SubclassWindow(::GetDlgItem(m_hWnd, kBoundaries[j].address));
        ::SendDlgItemMessageA(m_hWnd, kBoundaries[j].address, EM_LIMITTEXT, kAddressLength, 0);
        // Goes with SourceOfFlag: where the series has no device boundaries, the choice between
        // the sources is hidden and each source reads as constant.
        GeneralPageSteps::Show(
            *this,
            {kBoundaries[j].constant, kBoundaries[j].device, kBoundaries[j].address, kBoundaries[j].browse},
            DialogLibraryState::Series().meterDeviceValues);
    }
    GeneralPageSteps::ApplyImeSetting({&m_addressEdits[0], &m_addressEdits[1], &m_addressEdits[2], &m_addressEdits[3]});
    // Must run before the buttons are made, since each button takes its starting colour from
    // m_colours.
    Load();
    for (int k = 0; k < kRangeCount; ++k)
    {
        m_colourButtons[static_cast<size_t>(k)] = new CColorButton(m_colours[static_cast<size_t>(k)], 0);
        m_colourButtons[static_cast<size_t>(k)]->SubclassWindow(::GetDlgItem(m_hWnd, IDC_RANGE_COLOR_1 + k));
    }
    GeneralPageSteps::Check(*this, IDC_RANGE_COLORS_ON, m_checked);
    // Only the box is changed here; OnSetActive clears m_checked and the record's flag for the
    // picture appearance.
    const bool pictures = Meter().m_AppearanceMode == kPictureAppearance;
    if (pictures)
        GeneralPageSteps::Check(*this, IDC_RANGE_COLORS_ON, false);
    GeneralPageSteps::Enable(*this, {IDC_RANGE_COLORS_ON}, !pictures);
    return TRUE;
}

// Setting the text makes the edit control send EN_CHANGE at once, which reaches OnCountText. The
// flag makes that call return; without it, showing a 1 for ranges switched off would also write 1
// to the record's count.
void CRangePPage::WriteCount(int count)
{
    m_writingCount = true;
    GeneralPageSteps::SetNumber(*this, IDC_RANGE_COUNT, count);
    m_writingCount = false;
}

// A damaged count or source opens as one range and constant boundaries.
void CRangePPage::Load()
{
    MeterRecord& meter = Meter();
    const bool tagNames = AddressCheck::KeepsTagNames();
    m_checked = meter.m_ZonesFlag == 1;
    m_count = meter.m_ZoneCount >= 1 && meter.m_ZoneCount <= kRangeCount ? static_cast<int>(meter.m_ZoneCount) : 1;
    for (int j = 0; j < kBoundaryCount; ++j)
        m_sources[static_cast<size_t>(j)] =
            SourceOfFlag(meter.m_BoundaryFromAddressFlags[static_cast<size_t>(j)]);
    WriteCount(m_count);
    // With the ranges off, the record's colours and boundaries are not read, and m_colours keeps
    // its starting values.
    if (!m_checked)
        return;
    m_colours = {meter.m_ZoneColour1, meter.m_ZoneColour2, meter.m_ZoneColour3, meter.m_ZoneColour4,
                 meter.m_ZoneColour5};
    // One range fewer than the count: with three ranges, boundaries 0 and 1 are filled and the
    // others stay empty.
    for (int j = 0; j + 1 < m_count; ++j)
    {
        const size_t at = static_cast<size_t>(j);
        // A real value is shown with its exponent, 12.5 as 1.250000e+01, because "%.0f" would
        // round the fraction away. OnSetActive then passes that text through the kill-focus rule.
        if (m_sources[at] == 0)
            ::SetDlgItemTextA(m_hWnd, kBoundaries[j].edit,
                              Formatted(IsReal() ? "%e" : "%.0f", meter.m_ZoneBoundaries[at]));
        else if (tagNames && !meter.m_BoundaryAddressTexts[at].IsEmpty())
            ::SetDlgItemTextA(m_hWnd, kBoundaries[j].address, meter.m_BoundaryAddressTexts[at]);
        else
            GeneralPageSteps::ShowAddress(*this, kBoundaries[j].address, meter.m_BoundaryAddresses[at]);
    }
}

// Runs at each return to the page because the appearance, the data type and the meter's limits are
// read afresh from the record. The page's sources are overwritten as well, so Save(false) must
// have stored them when the page was left.
BOOL CRangePPage::OnSetActive()
{
    if (Record() == nullptr)
        return CPartPropertyPage::OnSetActive();
    MeterRecord& meter = Meter();
    if (meter.m_AppearanceMode == kPictureAppearance)
    {
        m_checked = false;
        meter.m_ZonesFlag = 0;
        GeneralPageSteps::Check(*this, IDC_RANGE_COLORS_ON, false);
        GeneralPageSteps::Enable(*this, {IDC_RANGE_COLORS_ON}, false);
        WriteCount(m_count);
        OnCheckBox();
    }
    else
    {
        GeneralPageSteps::Enable(*this, {IDC_RANGE_COLORS_ON}, true);
        // OnCheckBox takes m_checked from the box, so the box has to be set from the record before
        // that call.
        GeneralPageSteps::Check(*this, IDC_RANGE_COLORS_ON, meter.m_ZonesFlag == 1);
        WriteCount(m_count);
        // Filled before OnCheckBox, whose ShowRangeCount enables either the edit or the address of
        // a boundary according to its source.
        for (int j = 0; j < kBoundaryCount; ++j)
            m_sources[static_cast<size_t>(j)] =
                SourceOfFlag(meter.m_BoundaryFromAddressFlags[static_cast<size_t>(j)]);
        OnCheckBox();
        // StepBoundary and BoundaryTextPasses rely on these limits, so they are renewed for the
        // present type before either can be used.
        Rules::RangeOf(DataType(), m_range);
        if (m_checked)
            ShowRangeCount(m_count);
    }
    ::SetDlgItemTextA(m_hWnd, IDC_RANGE_MINIMUM, meter.m_MinimumText);
    ::SetDlgItemTextA(m_hWnd, IDC_RANGE_MAXIMUM, meter.m_MaximumText);
    ShowBoundarySpins();
    // Brings constants typed under another data type into the form of the present one. Empty and
    // disabled fields are left alone. With an integer type "007" becomes "7", while "1.5" stays as
    // typed.
    for (int j = 0; j < kBoundaryCount; ++j)
    {
        const int edit = kBoundaries[j].edit;
        const CString text = GeneralPageSteps::TextOf(*this, edit);
        if (!GeneralPageSteps::IsEnabled(*this, edit) || text.IsEmpty())
            continue;
        if (IsReal())
            OnBoundaryKillFocus(j);
        else if (IsIntegerText(text))
            // only whole texts: a fraction or an exponent is left for the Apply check to refuse
            ::SetDlgItemTextA(m_hWnd, edit, Formatted("%.0f", std::atof(text)));
    }
    return CPartPropertyPage::OnSetActive();
}

// The spins step integers only; they follow the type while a bound of the meter is a constant.
void CRangePPage::ShowBoundarySpins()
{
    MeterRecord& meter = Meter();
    if (meter.m_MinimumFromAddressFlag == 1 && meter.m_MaximumFromAddressFlag == 1)
        return;
    for (const BoundaryControls& row : kBoundaries)
        GeneralPageSteps::Show(*this, {row.spin}, !IsReal());
}

void CRangePPage::OnCheckBox()
{
    m_checked = GeneralPageSteps::IsChecked(*this, IDC_RANGE_COLORS_ON);
    // The order matters: this call enables every range control, and ShowRangeCount then disables
    // those beyond the count. The other way round, unused ranges would stay enabled.
    EnableRangeControls(m_checked);
    if (m_checked)
        ShowRangeCount(m_count);
}

void CRangePPage::EnableRangeControls(bool enable)
{
    for (int k = 0; k < kRangeCount; ++k)
        GeneralPageSteps::Enable(*this, {IDC_RANGE_CAPTION_1 + k, IDC_RANGE_COLOR_1 + k}, enable);
    GeneralPageSteps::Enable(*this,
                             {IDC_RANGE_MINIMUM, IDC_RANGE_MAXIMUM, IDC_RANGE_BLOCK_CAPTION, IDC_RANGE_COUNT,
                              IDC_RANGE_COUNT_SPIN},
                             enable);
    for (const BoundaryControls& row : kBoundaries)
        GeneralPageSteps::Enable(*this, {row.caption, row.constant, row.device, row.edit, row.spin, row.address, row.browse},
                                 enable);
    // Switching the ranges off falls back to one range, so switching them on again starts with one
    // colour and no boundary. The record keeps its count until Save, as WriteCount suppresses the
    // change notice.
    if (!enable)
    {
        m_count = 1;
        WriteCount(1);
    }
}

// Traced for a count of 3: captions and colours of ranges 2 and 3 are enabled and those above are
// disabled, boundaries 0 and 1 are active, and later boundaries are emptied. The first range is
// skipped because it is in use at any valid count. A count outside the range changes only the
// radio buttons.
void CRangePPage::ShowRangeCount(int count)
{
    if (count >= 1 && count <= kRangeCount)
    {
        for (int k = 1; k < kRangeCount; ++k)
            GeneralPageSteps::Enable(*this, {IDC_RANGE_CAPTION_1 + k, IDC_RANGE_COLOR_1 + k}, k < count);
        GeneralPageSteps::Enable(*this, {IDC_RANGE_MAXIMUM}, count == kRangeCount);
        for (int j = 0; j < kBoundaryCount; ++j)
        {
            const BoundaryControls& row = kBoundaries[j];
            const bool active = j + 1 < count;
            // Lowering the count discards the dropped boundaries' texts, so raising it again
            // offers empty constants and not the former values.
            if (!active)
            {
                m_sources[static_cast<size_t>(j)] = 0;
                ::SetDlgItemTextA(m_hWnd, row.edit, "");
                ::SetDlgItemTextA(m_hWnd, row.address, "");
            }
            // Read after the reset above, so an inactive boundary never counts as a device one.
            const bool device = m_sources[static_cast<size_t>(j)] == 1;
            GeneralPageSteps::Enable(*this, {row.caption, row.constant, row.device}, active);
            GeneralPageSteps::Enable(*this, {row.edit, row.spin}, active && !device);
            GeneralPageSteps::Enable(*this, {row.address, row.browse}, active && device);
        }
    }
    // The radio buttons are set last, from the sources as the loop above has left them.
    for (int j = 0; j < kBoundaryCount; ++j)
    {
        GeneralPageSteps::Check(*this, kBoundaries[j].constant, m_sources[static_cast<size_t>(j)] == 0);
        GeneralPageSteps::Check(*this, kBoundaries[j].device, m_sources[static_cast<size_t>(j)] == 1);
    }
}

// Called for every edit of the count. An empty text, a letter (atoi gives 0) or a number out of
// range leaves m_count at the last good value, so the controls do not jump while the user is
// typing.
void CRangePPage::OnCountText()
{
    if (m_writingCount)
        return;
    const CString text = GeneralPageSteps::TextOf(*this, IDC_RANGE_COUNT);
    const int count = std::atoi(text);
    if (text.IsEmpty() || count < 1 || count > kRangeCount)
        return; // left for the Apply check
    m_count = count;
    // The record gets the count at once, ahead of Save.
    Meter().m_ZoneCount = static_cast<uint32_t>(count);
    ShowRangeCount(count);
}

// Every boundary of the real type keeps its fraction: "%.1f" for all four.
void CRangePPage::StepBoundary(int boundary, int delta)
{
    const int edit = kBoundaries[boundary].edit;
    const CString text = GeneralPageSteps::TextOf(*this, edit);
    // The delta is subtracted because an up-down control with its default range reports the up
    // arrow as a negative step: "10" with delta -1 becomes 11. An empty field starts at the lowest
    // value without stepping, and the result is held within m_range.
    double value = text.IsEmpty() ? static_cast<double>(m_range.lowest) : std::atof(text) - delta;
    if (value > static_cast<double>(m_range.highest))
        value = static_cast<double>(m_range.highest);
    if (value < static_cast<double>(m_range.lowest))
        value = static_cast<double>(m_range.lowest);
    ::SetDlgItemTextA(m_hWnd, edit, Formatted(IsReal() ? "%.1f" : "%.0f", value));
}

void CRangePPage::OnBoundaryKillFocus(int boundary)
{
    // A device boundary's constant field is empty and disabled, so there is nothing to put in
    // form.
    if (m_sources[static_cast<size_t>(boundary)] != 0)
        return;
    const int edit = kBoundaries[boundary].edit;
    const CString text = GeneralPageSteps::TextOf(*this, edit);
    const CString shown = Rules::KillFocusText(text, DataType(), 0);
    if (shown != text)
        ::SetDlgItemTextA(m_hWnd, edit, shown);
}

// Changing the source empties both fields, so no old address lingers behind a constant. The new
// constant starts empty, and CheckBoundaries refuses it until a value is typed.
void CRangePPage::OnConstantSource(int boundary)
{
    const BoundaryControls& row = kBoundaries[boundary];
    m_sources[static_cast<size_t>(boundary)] = 0;
    GeneralPageSteps::Enable(*this, {row.browse, row.address}, false);
    ::SetDlgItemTextA(m_hWnd, row.address, "");
    GeneralPageSteps::Enable(*this, {row.edit}, true);
    ::SetDlgItemTextA(m_hWnd, row.edit, "");
    GeneralPageSteps::Enable(*this, {row.spin}, !IsReal());
    GeneralPageSteps::Show(*this, {row.spin}, !IsReal());
}

// Only the page's copy of the source changes here; the record's flag follows in Save. The constant
// is emptied and disabled, which also takes it out of the order check.
void CRangePPage::OnDeviceSource(int boundary)
{
    const BoundaryControls& row = kBoundaries[boundary];
    m_sources[static_cast<size_t>(boundary)] = 1;
    GeneralPageSteps::Enable(*this, {row.browse, row.address}, true);
    ::SetDlgItemTextA(m_hWnd, row.address, "");
    ::SendDlgItemMessageA(m_hWnd, row.address, EM_LIMITTEXT, kAddressLength, 0);
    GeneralPageSteps::Enable(*this, {row.spin, row.edit}, false);
    ::SetDlgItemTextA(m_hWnd, row.edit, "");
}

void CRangePPage::OnBrowse(int boundary)
{
    // The protocol kind of the latest browse is kept because CheckBoundaries passes it to the
    // address check.
    m_protocolKind = GeneralPageSteps::Browse(*this, nullptr, FieldOf(boundary));
    const int edit = kBoundaries[boundary].address;
    GeneralPageSteps::MarkUpperCaseWhenNoTag(*this, edit, GeneralPageSteps::TextOf(*this, edit));
}

// A disabled or hidden button opens no chooser. The choice goes to m_colours and reaches the
// record in Save, and only while the ranges are on.
void CRangePPage::OnColour(int range)
{
    CColorButton* button = m_colourButtons[static_cast<size_t>(range)];
    HWND window = button != nullptr ? button->GetSafeHwnd() : nullptr;
    if (window == nullptr || !::IsWindowEnabled(window) || !::IsWindowVisible(window))
        return;
    button->ChooseColor(0, 0, 0, 0);
    m_colours[static_cast<size_t>(range)] = button->GetColor();
    button->Refresh(m_colours[static_cast<size_t>(range)], TRUE);
}

BOOL CRangePPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == ID_APPLY_NOW)
    {
        ApplyToPart();
        return TRUE;
    }
    if (id == IDC_RANGE_COLORS_ON && code == BN_CLICKED)
    {
        OnCheckBox();
        return TRUE;
    }
    if (id == IDC_RANGE_COUNT && code == EN_CHANGE)
    {
        OnCountText();
        return TRUE;
    }
    if (id >= IDC_RANGE_COLOR_1 && id < IDC_RANGE_COLOR_1 + kRangeCount && code == BN_CLICKED)
    {
        OnColour(id - IDC_RANGE_COLOR_1);
        return TRUE;
    }
    // The last branch moves on to the next row, so TRUE is returned only after a row has handled
    // the command; anything unmatched goes to the base class.
    for (int j = 0; j < kBoundaryCount; ++j)
    {
        const BoundaryControls& row = kBoundaries[j];
        if (id == row.constant && code == BN_CLICKED)
            OnConstantSource(j);
        else if (id == row.device && code == BN_CLICKED)
            OnDeviceSource(j);
        else if (id == row.browse && code == BN_CLICKED)
            OnBrowse(j);
        else if (id == row.edit && code == EN_KILLFOCUS)
            OnBoundaryKillFocus(j);
        else
            continue;
        return TRUE;
    }
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

BOOL CRangePPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() != nullptr && header != nullptr && header->code == UDN_DELTAPOS)
    {
        const int delta = reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
        if (header->idFrom == IDC_RANGE_COUNT_SPIN)
        {
            // Only the sign of the delta counts, so one notice moves the count by one. The clamp
            // keeps it within 1 and kRangeCount: stepping down from 1 stays at 1.
            int count = m_count + (delta > 0 ? 1 : -1);
            count = count < 1 ? 1 : (count > kRangeCount ? kRangeCount : count);
            m_count = count;
            Meter().m_ZoneCount = static_cast<uint32_t>(count);
            WriteCount(count);
            ShowRangeCount(count);
            if (pResult != nullptr)
                *pResult = 1; // the count is written here
            return TRUE;
        }
        for (int j = 0; j < kBoundaryCount; ++j)
            if (header->idFrom == static_cast<UINT_PTR>(kBoundaries[j].spin))
            {
                // A device boundary ignores the step, yet the notice still counts as handled. The
                // result 1 keeps the control from moving its own position, as the page writes the
                // text itself.
                if (m_sources[static_cast<size_t>(j)] == 0)
                    StepBoundary(j, delta);
                if (pResult != nullptr)
                    *pResult = 1;
                return TRUE;
            }
    }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

// Reads the text again and not m_count, because OnCountText ignores bad input and m_count would
// still hold the last good number.
bool CRangePPage::CheckRangeCount()
{
    if (!m_checked)
        return true;
    const CString text = GeneralPageSteps::TextOf(*this, IDC_RANGE_COUNT);
    const int count = std::atoi(text);
    // atoi stops at the first character that is no digit and would read "3x" as 3, so the whole
    // text is tested too.
    if (!text.IsEmpty() && IsIntegerText(text) && count >= 1 && count <= kRangeCount)
        return true;
    CString message;
    message.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), 1, kRangeCount);
    AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK, 0);
    GeneralPageSteps::FocusAndSelect(*this, IDC_RANGE_COUNT);
    return false;
}

// A boundary's text of the meter's type: integer types take whole numbers only (a '.' or an
// exponent is refused, never read as its leading digits).
bool CRangePPage::BoundaryTextPasses(const CString& typed) const
{
    CString text = typed;
    text.MakeLower();
    // The sign is taken off for the character tests only, while the range test uses the signed
    // text: "-12" is tested as "12" and compared as -12.
    const CString digits = _atoi64(text) < 0 ? text.Mid(1) : text;
    if (!IsReal())
    {
        if (!IsIntegerText(digits) || digits.IsEmpty())
            return false;
        const int64_t value = _atoi64(text);
        return value >= m_range.lowest && value <= m_range.highest;
    }
    return Rules::PassesDecimalRule(digits) && Rules::WithinRealLimits(std::atof(text));
}

void CRangePPage::RefuseBoundary(int boundary)
{
    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_RANGE_BOUNDARY_INVALID), nullptr, MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, kBoundaries[boundary].edit);
}

// Device addresses are checked first, then the constants in order. Each must be greater than all
// constants before it and lie strictly between the meter's limits. With limits 0 and 100, 20 and
// 50 pass, while 20 and 20 fail at the second. The first failure shows its message, takes the
// focus and ends the check.
bool CRangePPage::CheckBoundaries()
{
    MeterRecord& meter = Meter();
    // A limit that comes from a device has no value while editing, so boundaries are not compared
    // with it.
    const bool minimumKnown = meter.m_MinimumFromAddressFlag != 1;
    const bool maximumKnown = meter.m_MaximumFromAddressFlag != 1;
    const double minimum = std::atof(GeneralPageSteps::TextOf(*this, IDC_RANGE_MINIMUM));
    const double maximum = std::atof(GeneralPageSteps::TextOf(*this, IDC_RANGE_MAXIMUM));
    for (int j = 0; j < kBoundaryCount; ++j)
        if (m_sources[static_cast<size_t>(j)] == 1 && GeneralPageSteps::IsEnabled(*this, kBoundaries[j].address) &&
            !GeneralPageSteps::CheckAddress(*this, FieldOf(j), false, m_protocolKind))
            return false;
    bool earlier[kBoundaryCount] = {};
    double values[kBoundaryCount] = {};
    for (int j = 0; j < kBoundaryCount; ++j)
    {
        // Skipped boundaries leave their entry in "earlier" false, so constants are compared
        // across them: with 10, a device address and 30, the 30 is tested against the 10.
        if (m_sources[static_cast<size_t>(j)] != 0 || !GeneralPageSteps::IsEnabled(*this, kBoundaries[j].edit))
            continue;
        const CString text = GeneralPageSteps::TextOf(*this, kBoundaries[j].edit);
        const double value = std::atof(text);
        bool fails = text.IsEmpty();
        for (int i = 0; i < j; ++i)
            fails = fails || (earlier[i] && !(value > values[i]));
        fails = fails || (maximumKnown && !(value < maximum)) || (minimumKnown && !(value > minimum));
        if (fails || !BoundaryTextPasses(text))
        {
            RefuseBoundary(j);
            return false;
        }
        earlier[j] = true;
        values[j] = value;
    }
    return true;
}

// The count comes first, so a bad count is reported before any boundary.
BOOL CRangePPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    return CheckRangeCount() && CheckBoundaries() ? TRUE : FALSE;
}

// Leaving the page calls this with final false and committing with true. The difference lies in
// tag names, kept as text until the final save, and in constants, which are tested only when the
// save is not final.
void CRangePPage::Save(bool final)
{
    MeterRecord& meter = Meter();
    // a series without tag addresses leaves the tag-name texts as they are
    const bool tagTexts = DialogLibraryState::Series().addressTags;
    const bool tagNames = tagTexts && AddressCheck::KeepsTagNames();
    meter.m_ZonesFlag = m_checked ? 1 : 0;
    if (m_checked)
    {
        meter.m_ZoneColour1 = m_colours[0];
        meter.m_ZoneColour2 = m_colours[1];
        meter.m_ZoneColour3 = m_colours[2];
        meter.m_ZoneColour4 = m_colours[3];
        meter.m_ZoneColour5 = m_colours[4];
        meter.m_ZoneCount = static_cast<uint32_t>(m_count);
        for (int j = 0; j < kBoundaryCount; ++j)
        {
            const size_t at = static_cast<size_t>(j);
            meter.m_BoundaryFromAddressFlags[at] = static_cast<uint32_t>(m_sources[at]);
            // Boundaries beyond the count are zeroed, so with three ranges entries 2 and 3 hold no
            // old values.
            if (j + 1 >= m_count)
            {
                meter.m_ZoneBoundaries[at] = 0.0;
                meter.m_BoundaryAddresses[at] = 0;
            }
            else if (m_sources[at] == 1)
            {
                // On leaving, the tag name is kept as typed so that Load can show it again; the
                // final save stores an address in its place.
                if (tagNames && !final)
                    meter.m_BoundaryAddressTexts[at] = GeneralPageSteps::TextOf(*this, kBoundaries[j].address);
                else
                    meter.m_BoundaryAddresses[at] = GeneralPageSteps::StoreAddress(*this, nullptr, FieldOf(j));
            }
            else
            {
                // a text the Apply check refuses is not stored: another page's Apply would ship it
                const CString text = GeneralPageSteps::TextOf(*this, kBoundaries[j].edit);
                // A final save stores the text without a test and so counts on OnApply having
                // passed. On leaving, a refused text keeps the record's earlier value.
                if (final || (!text.IsEmpty() && BoundaryTextPasses(text)))
                    meter.m_ZoneBoundaries[at] = std::atof(text);
            }
        }
    }
    else
    {
        // Ranges switched off are stored as one range without boundaries, while the record's
        // colours stay as they were.
        meter.m_ZoneCount = 1;
        meter.m_ZoneBoundaries = {};
        meter.m_BoundaryAddresses = {};
        if (tagTexts)
            for (CString& text : meter.m_BoundaryAddressTexts)
                text.Empty();
        meter.m_BoundaryFromAddressFlags = {};
    }
    // Runs after the loop: once the addresses are stored, the tag-name texts have served their
    // purpose, and a text left behind would be shown by Load in place of the address.
    if (final && tagTexts)
        for (CString& text : meter.m_BoundaryAddressTexts)
            text.Empty();
}

// Leaving is never refused, even with unfinished input; the checks wait for OnApply.
BOOL CRangePPage::OnKillActive()
{
    if (Record() == nullptr)
        return TRUE;
    Save(false);
    return TRUE;
}

void CRangePPage::CommitToRecord()
{
    if (Record() == nullptr)
        return;
    Save(true);
    // Cleared only after the final save has written the boundaries; merely leaving the page keeps
    // the flag.
    Meter().m_FloatTypeChanged = 0;
}

void CRangePPage::OnOK()
{
    CommitToRecord();
    CPartPropertyPage::OnOK();
}

// The cast is unchecked, so the pointer must be a MeterRecord or null; with null the page leaves
// its messages to the base class.
CPropertyPage* __cdecl CreateRangePage(void* record)
{
    return new CRangePPage(static_cast<MeterRecord*>(record));
}
