/*
 * Lets the user edit the host link's protocol parameters, link values and option, with captions,
 * number bases and visibility taken from the project database for the current host type. The
 * record is read into members when the page object is built, the members go to the controls in
 * OnInitDialog, and each activation rearranges the controls to match the record. Octal parameters
 * are stepped here rather than by the spin alone. OnApply and OnOK do the checking and storing.
 * HostLinkAddressBlock follows the same stages for its own controls.
 */
#include "ProjectSettings/CHostIFDriverPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "ProjectSettings/CProjectSettingPSheet.h"
#include "CStringArray.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaProjectPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "ProjectSettings/HostParameterWords.h"
#include "ProjectSettings/RadixNumber.h"
#include "ProjectSettings/HostStationValues.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

IMPLEMENT_DYNCREATE(CHostIFDriverPPage, CPropertyPage)

const CHostIFDriverPPage::Parameter CHostIFDriverPPage::kParameters[3] = {
    {IDC_HIF_PARAMETER1_CAPTION, IDC_HIF_PARAMETER1, IDC_HIF_PARAMETER1_SPIN},
    {IDC_HIF_PARAMETER2_CAPTION, IDC_HIF_PARAMETER2, IDC_HIF_PARAMETER2_SPIN},
    {IDC_HIF_PARAMETER3_CAPTION, IDC_HIF_PARAMETER3, IDC_HIF_PARAMETER3_SPIN},
};

// The order is shared with m_linkValues: entries 0, 1 and 2 hold LinkValue1016, LinkValue1009 and
// LinkValue1017 both when the record is loaded and when it is stored. The second value starts at
// 1, the others at 0.
const CHostIFDriverPPage::LinkValue CHostIFDriverPPage::kLinkValues[3] = {
    {IDC_HIF_LINK_VALUE1, IDC_HIF_LINK_VALUE1_SPIN, 0},
    {IDC_HIF_LINK_VALUE2, IDC_HIF_LINK_VALUE2_SPIN, 1},
    {IDC_HIF_LINK_VALUE3, IDC_HIF_LINK_VALUE3_SPIN, 0},
};

namespace
{
using Steps = GeneralPageSteps;

constexpr int kHighest = 255;
constexpr uint32_t kRocTags = 3;
constexpr int32_t kOiLinkSlave = 4;

int g_firstOpening = 1;

// The spin and edit of each number base: base, range and text limit.
struct BaseRow
{
    int base;
    int spinBase;
    int highest;
    int limit;
};
// In octal the spin counts in base 10 over the digits as written, so its top is 377, the octal
// text of 255, and not 255 itself. The text limit is the number of digits 255 needs: 3 in octal
// and decimal, 2 in hexadecimal (FF).
const BaseRow kBaseRows[] = {{8, 10, 377, 3}, {10, 10, 255, 3}, {16, 16, 255, 2}};

const BaseRow& RowOfBase(int base)
{
    for (const BaseRow& row : kBaseRows)
        if (row.base == base)
            return row;
    return kBaseRows[2];
}

CString HostType(const ProjectSettings& record)
{
    // Returned by value because callers pass the address of their own copy to the database
    // messages, which keeps the record's string out of the receiver's reach.
    return record.m_ProtocolName;
}
} // namespace

int CHostIFDriverPPage::FirstOpening()
{
    return g_firstOpening;
}

void CHostIFDriverPPage::ResetFirstOpening()
{
    g_firstOpening = 1;
}

void CHostIFDriverPPage::ClearFirstOpening()
{
    g_firstOpening = 0;
}

CHostIFDriverPPage::CHostIFDriverPPage()
    : CPropertyPage(IDD_SEVA_HOST_IF_DRIVER_PAGE), m_block(*this, nullptr)
{
}

CHostIFDriverPPage::CHostIFDriverPPage(ProjectSettings* record)
    : CPropertyPage(IDD_SEVA_HOST_IF_DRIVER_PAGE), m_record(record), m_block(*this, record)
{
    m_psp.dwFlags |= PSP_HASHELP;
    // The members are loaded here, before a window exists, so LoadFromRecord must not touch
    // controls; OnInitDialog shows the values later.
    LoadFromRecord();
}

CHostIFDriverPPage::~CHostIFDriverPPage() = default;

CProjectSettingPSheet* CHostIFDriverPPage::Sheet() const
{
    CWnd* parent = GetParent();
    return parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CProjectSettingPSheet))
               ? static_cast<CProjectSettingPSheet*>(parent)
               : nullptr;
}

void CHostIFDriverPPage::LoadFromRecord()
{
    if (m_record == nullptr)
        return;
    ProjectSettings& r = *m_record;
    CString hostType = HostType(r);
    // A note stored in the record wins; the database's text is fetched only when the note is
    // empty.
    m_noteText = r.m_HostInterfaceNote;
    if (m_noteText.IsEmpty())
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_CONTROLLER_TEXT, reinterpret_cast<WPARAM>(&r),
                   reinterpret_cast<LPARAM>(&m_noteText));
    m_hostTypeText =
        hostType + " - " + UiText(r.m_LinkFlag == 1 ? TXT_UI_HOST_LINK_NETWORK : TXT_UI_HOST_LINK_SINGLE);
    uint8_t code = r.m_HostInterfaceCode;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_CONTROLLER_MODEL_TEXT, reinterpret_cast<WPARAM>(&code),
               reinterpret_cast<LPARAM>(&m_interfaceText));
    m_values = {HostParameter1(r), static_cast<int>(HostParameter2(r)), HostParameter3(r)};
    m_parameter4 = HostParameter4(r) == 1;
    m_networkMode = r.m_LinkFlag;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_QUERY_OI_LINK, reinterpret_cast<WPARAM>(&hostType),
                   reinterpret_cast<LPARAM>(&m_oiLinkAnswer)) != 0 &&
        m_oiLinkAnswer != 0)
    {
        uint8_t linkCode = 0;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_OI_LINK_CODE, reinterpret_cast<WPARAM>(&hostType),
                   reinterpret_cast<LPARAM>(&linkCode));
        if (linkCode == 1)
            r.m_HostAuxFlag = 0;
    }
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_HAS_OPTION_DEFAULT, 0, reinterpret_cast<LPARAM>(&m_optionAvailable));
    // m_optionDefault answers two questions: 0 hides the option's check box in OnInitDialog, and
    // for an unsaved project on the first opening 2 ticks it while another nonzero answer leaves
    // it clear.
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_HAS_PROTOCOL_OPTION, reinterpret_cast<WPARAM>(&hostType),
               reinterpret_cast<LPARAM>(&m_optionDefault));
    // The host type's default is a new project's: a saved project keeps the option it was saved with,
    // which the first opening after a new start took for the default's.
    if (m_optionAvailable == 1 && g_firstOpening == 1 && m_optionDefault != 0 && r.SavedTime() == 0)
        m_option = m_optionDefault == 2;
    else
        m_option = r.m_HostProtocolOption == 1;
    m_linkValues = {static_cast<int16_t>(LinkValue1016(r)), static_cast<int16_t>(LinkValue1009(r)),
                    static_cast<int16_t>(LinkValue1017(r))};
    m_details = r.m_ShowDetails == 1;
    m_block.Load();
}

void CHostIFDriverPPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // The exchange carries no values: it only gives the block the moment to subclass its edits.
    // Values are written to the controls in OnInitDialog and read back in OnApply and OnOK.
    m_block.SubclassEdits();
}

// Entry n of the descriptions describes parameter n+1; the text after its first comma (up to the
// next) is the caption, and "STATION_NO" marks a station-number parameter.
void CHostIFDriverPPage::ReadDescriptions()
{
    CString hostType = HostType(*m_record);
    CStringArray descriptions;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_PARAMETER_LABELS, reinterpret_cast<WPARAM>(&hostType),
               reinterpret_cast<LPARAM>(&descriptions));
    // The loop reads entries 0 to 3, so a shorter answer is dropped whole: the template's captions
    // stay and the station marks keep their zeros.
    if (descriptions.GetSize() <= 3)
        return;
    const int captions[4] = {IDC_HIF_PARAMETER1_CAPTION, IDC_HIF_PARAMETER2_CAPTION,
                             IDC_HIF_PARAMETER3_CAPTION, IDC_HIF_PARAMETER4};
    for (int n = 0; n < 4; ++n)
    {
        const CString& entry = descriptions[n];
        // The mark is set before the comma test, so an entry without a caption still counts as a
        // station parameter. ArrangeParameters hides marked parameters in network mode.
        m_stationParameters[static_cast<size_t>(n)] = entry.Find("STATION_NO") >= 0 ? 1 : 0;
        const int comma = entry.Find(',');
        if (comma < 0)
            continue;
        // For example "STATION_NO,Host station,0" first becomes "Host station,0" and then "Host
        // station".
        CString caption = entry.Mid(comma + 1);
        const int next = caption.Find(',');
        if (next >= 0)
            caption = caption.Left(next);
        SetDlgItemText(captions[n], caption);
    }
}

void CHostIFDriverPPage::SetUpBases()
{
    CString hostType = HostType(*m_record);
    for (int n = 0; n < 3; ++n)
    {
        // The byte goes both ways: it holds the parameter's number, 1 to 3, when sent and the
        // number base when the message succeeds.
        uint8_t base = static_cast<uint8_t>(n + 1);
        if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_PARAMETER_RADIX,
                       reinterpret_cast<WPARAM>(&hostType), reinterpret_cast<LPARAM>(&base)) == 0)
        {
            m_bases[static_cast<size_t>(n)] = 0; // no base: the text stays empty and apply refuses it
            SetDlgItemText(kParameters[n].edit, "");
            continue;
        }
        m_bases[static_cast<size_t>(n)] = base;
        const BaseRow& row = RowOfBase(base);
        const int lowest = ParameterLowest(n + 1);
        ::SendDlgItemMessageA(m_hWnd, kParameters[n].spin, UDM_SETBASE, static_cast<WPARAM>(row.spinBase), 0);
        ::SendDlgItemMessageA(m_hWnd, kParameters[n].spin, UDM_SETRANGE32, static_cast<WPARAM>(lowest),
                              row.highest);
        ::SendDlgItemMessageA(m_hWnd, kParameters[n].edit, EM_LIMITTEXT, static_cast<WPARAM>(row.limit), 0);
        SetDlgItemText(kParameters[n].edit, RadixNumber::Format(m_values[static_cast<size_t>(n)], base));
    }
}

int CHostIFDriverPPage::ParameterLowest(int parameter) const
{
    // Parameters count from 1 here while the arrays count from 0, hence the callers' n + 1. Only
    // parameter 2 of a ROC host type starts at 1; SetUpBases and CheckParameters both ask here, so
    // the spin's range and the check agree.
    return parameter == 2 && m_record != nullptr && HostStationValues::TagProtocolKind(*m_record) == kRocTags ? 1 : 0;
}

BOOL CHostIFDriverPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_record == nullptr)
        return TRUE;
    // The station marks read here are needed by ArrangeParameters, which runs later from
    // OnSetActive.
    ReadDescriptions();
    Steps::Show(*this, {IDC_HIF_OPTION}, m_optionDefault != 0);
    Steps::Check(*this, IDC_HIF_OPTION, m_option);
    SetUpBases();
    // One acceleration entry with an increment of 1 keeps a held arrow stepping by ones.
    // OnParameterSpin depends on it: its octal correction moves the position by exactly 1.
    UDACCEL step = {1, 1};
    for (const LinkValue& value : kLinkValues)
    {
        ::SendDlgItemMessageA(m_hWnd, value.spin, UDM_SETRANGE32, static_cast<WPARAM>(value.lowest),
                              kHighest);
        ::SendDlgItemMessageA(m_hWnd, value.edit, EM_LIMITTEXT, 3, 0);
        ::SendDlgItemMessageA(m_hWnd, value.spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    }
    for (const Parameter& parameter : kParameters)
        ::SendDlgItemMessageA(m_hWnd, parameter.spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    m_block.OpenStationRange();
    SetDlgItemText(IDC_HIF_HEADING, UiText(TXT_UI_HOST_PARAMETERS_HEADING));
    Steps::Show(*this, {IDC_HIF_HIDDEN_OPTION}, false);
    m_block.OpenShowControls();
    SetDlgItemText(IDC_HIF_INTERFACE_CODE, m_interfaceText);
    SetDlgItemText(IDC_HIF_HOST_TYPE, m_hostTypeText);
    SetDlgItemText(IDC_HIF_NOTE, m_noteText);
    Steps::Check(*this, IDC_HIF_PARAMETER4, m_parameter4);
    for (int n = 0; n < 3; ++n)
        Steps::SetNumber(*this, kLinkValues[n].edit, m_linkValues[static_cast<size_t>(n)]);
    m_block.OpenTexts();
    return TRUE;
}

// The controls are rebuilt from the host type at every activation: a host type changed on the
// communication interface page takes effect here.
void CHostIFDriverPPage::ArrangeParameters()
{
    const std::initializer_list<int> all = {
        IDC_HIF_PARAMETER1,         IDC_HIF_PARAMETER2,        IDC_HIF_PARAMETER3,
        IDC_HIF_LINK_VALUE1,        IDC_HIF_LINK_VALUE2,       IDC_HIF_LINK_VALUE3,
        IDC_HIF_PARAMETER1_SPIN,    IDC_HIF_PARAMETER2_SPIN,   IDC_HIF_PARAMETER3_SPIN,
        IDC_HIF_LINK_VALUE1_SPIN,   IDC_HIF_LINK_VALUE2_SPIN,  IDC_HIF_LINK_VALUE3_SPIN,
        IDC_HIF_PARAMETER4,         IDC_HIF_CAPTION_1005,      IDC_HIF_HEADING,
        IDC_HIF_CAPTION_1007,       IDC_HIF_CAPTION_1008,      IDC_HIF_PARAMETER1_CAPTION,
        IDC_HIF_PARAMETER2_CAPTION, IDC_HIF_PARAMETER3_CAPTION};
    // Variant 0 greys the parameters, the link values and their captions and hides parameter 4.
    // The option and the address block are not part of this list.
    if (m_record->PortList().m_PortListVariant == 0)
    {
        Steps::Enable(*this, all, false);
        Steps::Show(*this, {IDC_HIF_PARAMETER4}, false);
        return;
    }
    // An empty record serves as the answer form: the database sets its parameter fields to nonzero
    // where the host type uses the parameter, and the page's own record stays untouched.
    ProjectSettings use;
    CString hostType = HostType(*m_record);
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_FILL_PARAMETER_USE, reinterpret_cast<WPARAM>(&hostType),
               reinterpret_cast<LPARAM>(&use));
    const bool network = m_record->m_LinkFlag == 1;
    const int used[4] = {HostParameter1(use), HostParameter2(use), HostParameter3(use),
                         static_cast<int>(HostParameter4(use))};
    // In single mode the parameter controls are enabled first and the loop then takes away what is
    // unused; in network mode the loop alone decides.
    if (!network)
        Steps::Enable(*this,
                      {IDC_HIF_PARAMETER1, IDC_HIF_PARAMETER2, IDC_HIF_PARAMETER3, IDC_HIF_PARAMETER1_SPIN,
                       IDC_HIF_PARAMETER2_SPIN, IDC_HIF_PARAMETER3_SPIN, IDC_HIF_PARAMETER1_CAPTION,
                       IDC_HIF_PARAMETER2_CAPTION, IDC_HIF_PARAMETER3_CAPTION, IDC_HIF_CAPTION_1008},
                      true);
    for (int n = 0; n < 4; ++n)
    {
        // In network mode a parameter marked as a station number is hidden even if used. For
        // example, used {1, 1, 0, 0} with parameter 2 marked shows parameters 1 and 2 in single
        // mode but only parameter 1 in network mode.
        const bool shown = used[n] != 0 && !(network && m_stationParameters[static_cast<size_t>(n)] == 1);
        if (n == 3)
        {
            Steps::Show(*this, {IDC_HIF_PARAMETER4}, shown);
            Steps::Enable(*this, {IDC_HIF_PARAMETER4}, shown);
            continue;
        }
        const Parameter& parameter = kParameters[n];
        Steps::Show(*this, {parameter.caption, parameter.edit, parameter.spin}, shown);
        Steps::Enable(*this, {parameter.caption, parameter.edit, parameter.spin}, shown);
        if (n == 0 && shown)
            Steps::Enable(*this, {IDC_HIF_CAPTION_1008}, true);
    }
    Steps::Enable(*this, {IDC_HIF_OPTION}, m_record->m_field2[0] != kOiLinkSlave);
}

BOOL CHostIFDriverPPage::OnSetActive()
{
    if (m_record != nullptr && GetSafeHwnd() != nullptr)
    {
        // The view flag travels through the record: another page may have written it when it was
        // left, so it is read again at each activation.
        m_details = m_record->m_ShowDetails == 1;
        ArrangeParameters();
        m_block.Arrange();
    }
    return CPropertyPage::OnSetActive();
}

BOOL CHostIFDriverPPage::OnKillActive()
{
    if (m_record != nullptr)
        m_record->m_ShowDetails = m_details ? 1 : 0;
    return CPropertyPage::OnKillActive();
}

// Base 8: the spin's position holds the octal digits read as a decimal number; the page steps the
// value itself and moves the position so that the spin's own step lands on the new text.
LRESULT CHostIFDriverPPage::OnParameterSpin(int index, const NMUPDOWN& notice)
{
    const int base = m_bases[static_cast<size_t>(index)];
    const Parameter& parameter = kParameters[index];
    // A down step that would end at 0 or below writes zero and returns TRUE, which keeps the spin
    // from making its own change. With 1 shown, position 1 and delta -1 give 0 and end here.
    if (notice.iPos + notice.iDelta < 1 && notice.iDelta < 0)
    {
        SetDlgItemText(parameter.edit, RadixNumber::Format(0, base));
        return TRUE;
    }
    if (base != 8)
        return FALSE;
    // Stepping up from 17: the octal digits 17 are 15, plus 1 is 16, written as 20. The position
    // is then set to 19, and the spin's own +1 brings it to 20.
    int value = RadixNumber::OctalDigitsValue(notice.iPos) + notice.iDelta;
    // At the top, 377 is 255; a step to 256 is cut back to 255, so the text stays 377.
    value = value > kHighest ? kHighest : (value < 0 ? 0 : value);
    const CString text = RadixNumber::Format(value, 8);
    SetDlgItemText(parameter.edit, text);
    const int reading = std::atoi(text);
    ::SendDlgItemMessageA(m_hWnd, parameter.spin, UDM_SETPOS32, 0,
                          notice.iDelta == 1 ? reading - 1 : reading + 1);
    return FALSE;
}

void CHostIFDriverPPage::OnLinkValueSpin(const LinkValue& linkValue, int delta)
{
    int value = Steps::NumberOf(*this, linkValue.edit);
    if (delta > 0 && value < kHighest)
        ++value;
    else if (delta < 0 && value > linkValue.lowest)
        --value;
    CString text;
    text.Format("%u", static_cast<unsigned>(value));
    SetDlgItemText(linkValue.edit, text);
}

BOOL CHostIFDriverPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Only spin steps are handled here; the base class must still get the others, among them the
    // property sheet's own page notifications.
    if (header == nullptr || header->code != UDN_DELTAPOS)
        return CPropertyPage::OnNotify(wParam, lParam, pResult);
    const auto& notice = *reinterpret_cast<const NMUPDOWN*>(lParam);
    const int id = static_cast<int>(header->idFrom);
    for (int n = 0; n < 3; ++n)
        if (id == kParameters[n].spin)
        {
            *pResult = OnParameterSpin(n, notice);
            return TRUE;
        }
    for (const LinkValue& value : kLinkValues)
        if (id == value.spin)
        {
            OnLinkValueSpin(value, notice.iDelta);
            *pResult = 0;
            return TRUE;
        }
    if (id == IDC_HIF_BLOCK_COUNT_SPIN)
    {
        *pResult = m_block.OnCountSpin(notice.iDelta);
        return TRUE;
    }
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

BOOL CHostIFDriverPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == static_cast<int>(CProjectSettingPSheet::ID_DETAILS_BUTTON) && code == BN_CLICKED)
    {
        // The button names the view that the next click brings, so the detail view shows the text
        // for the simple one. The record gets the flag only when the page is left.
        m_details = !m_details;
        if (CProjectSettingPSheet* sheet = Sheet())
            sheet->SetDetailButton(TRUE,
                                   UiText(m_details ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
        return TRUE;
    }
    if (m_block.OnCommand(id, code))
        return TRUE;
    return CPropertyPage::OnCommand(wParam, lParam);
}

CPropertyPage* __cdecl CreateHostIFDriverPage(void* record)
{
    // The pointer is cast unchecked and must be a ProjectSettings or null. The page keeps the
    // record's address, so the record must outlive it.
    return new CHostIFDriverPPage(static_cast<ProjectSettings*>(record));
}
