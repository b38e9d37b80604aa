/*
 * Builds a new entry from four typed texts and appends it to the record's list only after all four
 * have been checked. It starts from its own default texts and shows nothing of the list it was
 * given.
 */
#include "CUnitPickerDlg.h"

#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "QenInput.h"

CUnitPickerDlg::CUnitPickerDlg(CommunicationPortList& record) : CDialog(IDD_QEN_UNIT_PICKER), m_record(record)
{
}

void CUnitPickerDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_TARGET_IP_ADDRESS, m_address);
    DDX_Text(pDX, IDC_TARGET_PORT, m_port);
    DDX_Text(pDX, IDC_UNIT_SUBNET_MASK, m_subnetMask);
    DDX_Text(pDX, IDC_UNIT_GATEWAY, m_gateway);
}

void CUnitPickerDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    long port = 0;
    if (!AcceptAddressAndPort(*this, m_address, m_port, port))
        return;
    // AcceptAddressAndPort has trimmed only the address; without these trims a blank around the
    // mask or gateway would be refused, since IsDottedAddress takes digits and dots alone.
    m_subnetMask.Trim();
    m_gateway.Trim();
    if (!IsDottedAddress(m_subnetMask))
    {
        RefuseField(*this, IDC_UNIT_SUBNET_MASK, IDS_QEN_INVALID_IP_ADDRESS);
        return;
    }
    if (!IsDottedAddress(m_gateway))
    {
        RefuseField(*this, IDC_UNIT_GATEWAY, IDS_QEN_INVALID_IP_ADDRESS);
        return;
    }
    auto* unit = new NetworkAddressSetting;
    unit->m_IpAddress = m_address;
    unit->m_SubnetMask = m_subnetMask;
    unit->m_DefaultGateway = m_gateway;
    unit->m_PortNumber = static_cast<int32_t>(port);
    m_record.m_Entries.Add(TakeOwnership(unit));
    EndDialog(IDOK);
}
