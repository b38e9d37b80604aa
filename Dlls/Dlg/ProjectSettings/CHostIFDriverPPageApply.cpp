// The host interface driver page's apply and store: the link values, then each parameter the host
// type uses in its number base, then the linked-address block; the record is written only on OK.
#include "ProjectSettings/CHostIFDriverPPage.h"

#include <cstdlib>

#include "ProjectSettings/CProjectSettingPSheet.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaProjectPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "ProjectSettings/HostParameterWords.h"
#include "MessageBox.h"
#include "ProjectSettings/RadixNumber.h"
#include "ProjectSettings/HostStationValues.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

namespace
{
using Steps = GeneralPageSteps;

constexpr int kHighest = 255;
constexpr uint32_t kRocTags = 3;

// A decimal text of digits alone; false for an empty text, letters or a sign.
bool ReadDecimal(const CString& text, int& value)
{
    if (text.IsEmpty() || text.GetLength() > 9)
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    value = std::atoi(text);
    return true;
}
} // namespace

void CHostIFDriverPPage::ShowSheetPage()
{
    if (CProjectSettingPSheet* sheet = Sheet())
        if (sheet->GetActivePage() != this)
            sheet->SetActivePage(this);
}

BOOL CHostIFDriverPPage::Refuse(int edit, int message, int lowest, int highest)
{
    CString text;
    text.Format(MessageText(message), lowest, highest);
    AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONSTOP, 0);
    Steps::FocusAndSelect(*this, edit);
    return FALSE;
}

BOOL CHostIFDriverPPage::CheckLinkValues()
{
    for (const LinkValue& linkValue : kLinkValues)
    {
        int value = 0;
        if (ReadDecimal(Steps::TextOf(*this, linkValue.edit), value) && value >= linkValue.lowest &&
            value <= kHighest)
            continue;
        ShowSheetPage();
        return Refuse(linkValue.edit, TXT_MSG_VALUE_OUT_OF_RANGE, linkValue.lowest, kHighest);
    }
    return TRUE;
}

// Each parameter the host type uses, read in its base: parameter 1 and 2 of a ROC host type name the
// value range with message 179, every other refusal with message 50 and 0 to 255.
BOOL CHostIFDriverPPage::CheckParameters()
{
    ProjectSettings use;
    CString hostType = m_record->m_ProtocolName;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_FILL_PARAMETER_USE, reinterpret_cast<WPARAM>(&hostType),
               reinterpret_cast<LPARAM>(&use));
    const int used[3] = {HostParameter1(use), HostParameter2(use), HostParameter3(use)};
    const bool roc = HostStationValues::TagProtocolKind(*m_record) == kRocTags;
    for (int n = 0; n < 3; ++n)
    {
        if (used[n] != 1)
            continue;
        const int edit = kParameters[n].edit;
        const CString text = Steps::TextOf(*this, edit);
        int value = 0;
        const int lowest = ParameterLowest(n + 1);
        if (!text.IsEmpty() && RadixNumber::Read(text, m_bases[static_cast<size_t>(n)], value) &&
            value >= lowest && value <= kHighest)
        {
            m_values[static_cast<size_t>(n)] = value;
            continue;
        }
        if (!text.IsEmpty() && roc && n < 2)
            return Refuse(edit, TXT_MSG_VALUE_OUT_OF_RANGE, lowest, kHighest);
        return Refuse(edit, TXT_MSG_NUMBER_OUTSIDE_RANGE, 0, kHighest);
    }
    return TRUE;
}

BOOL CHostIFDriverPPage::OnApply()
{
    if (m_record == nullptr || GetSafeHwnd() == nullptr)
        return TRUE;
    if (!CheckLinkValues())
        return FALSE;
    for (int n = 0; n < 3; ++n)
        m_linkValues[static_cast<size_t>(n)] = Steps::NumberOf(*this, kLinkValues[n].edit);
    // The record is written once, by the sheet's OnOK after every page applied: a commit here too would
    // register and reference the block's addresses twice.
    return CheckParameters() && m_block.Check() ? TRUE : FALSE;
}

void CHostIFDriverPPage::OnOK()
{
    if (m_record == nullptr || GetSafeHwnd() == nullptr)
        return;
    ClearFirstOpening();
    ProjectSettings& r = *m_record;
    HostParameter3(r) = static_cast<uint16_t>(m_values[2]);
    HostParameter1(r) = static_cast<uint16_t>(m_values[0]);
    HostParameter4(r) = Steps::IsChecked(*this, IDC_HIF_PARAMETER4) ? 1 : 0;
    HostParameter2(r) = static_cast<int16_t>(m_values[1] & 0xFF);
    LinkValue1017(r) = static_cast<uint16_t>(m_linkValues[2]);
    LinkValue1009(r) = static_cast<uint16_t>(m_linkValues[1]);
    LinkValue1016(r) = static_cast<uint16_t>(m_linkValues[0]);
    m_block.Store();
    CString interfaceText = Steps::TextOf(*this, IDC_HIF_INTERFACE_CODE);
    CString hostType = r.m_ProtocolName;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_CONTROLLER_MODEL_CODE, reinterpret_cast<WPARAM>(&interfaceText),
               reinterpret_cast<LPARAM>(&r.m_HostInterfaceCode));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_QUERY_OI_LINK, reinterpret_cast<WPARAM>(&hostType),
               reinterpret_cast<LPARAM>(&m_oiLinkAnswer));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_CLASS, reinterpret_cast<WPARAM>(&hostType),
               reinterpret_cast<LPARAM>(&r.m_HostProtocolClass));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_NUMBER, reinterpret_cast<WPARAM>(&hostType),
               reinterpret_cast<LPARAM>(&r.m_HostProtocolNumber));
    r.m_HostProtocolOption = Steps::IsChecked(*this, IDC_HIF_OPTION) ? 1 : 0;
    r.m_LinkFlag = m_networkMode;
    r.m_HostPendingFlag = 0;
    CPropertyPage::OnOK();
}
