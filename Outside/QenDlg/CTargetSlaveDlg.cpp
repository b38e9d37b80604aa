/*
 * Edits text copies of the record's fields and writes all three back together, after the last
 * check has passed. A bad slave number thus leaves an address and port that were already accepted
 * unwritten.
 */
#include "CTargetSlaveDlg.h"

#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "QenInput.h"

CTargetSlaveDlg::CTargetSlaveDlg(EthernetSetting& record)
    : CDialog(IDD_QEN_TARGET_SLAVE), m_record(record), m_address(record.m_MasterIpAddress)
{
    m_port.Format("%u", static_cast<unsigned>(record.m_PortNumber));
    m_slave.Format("%u", static_cast<unsigned>(record.m_SlaveNumbers[0]));
}

void CTargetSlaveDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_TARGET_IP_ADDRESS, m_address);
    DDX_Text(pDX, IDC_TARGET_PORT, m_port);
    DDX_Text(pDX, IDC_TARGET_SLAVE_NUMBER, m_slave);
}

void CTargetSlaveDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    long port = 0;
    long slave = 0;
    if (!AcceptAddressAndPort(*this, m_address, m_port, port))
        return;
    // Zero is accepted here, unlike for the port, and 65535 is the largest value that the cast to
    // uint16_t below keeps whole.
    if (!ParseBoundedNumber(m_slave, 0, 65535, slave))
    {
        RefuseField(*this, IDC_TARGET_SLAVE_NUMBER, IDS_QEN_INVALID_SLAVE_NUMBER);
        return;
    }
    m_record.m_MasterIpAddress = m_address;
    m_record.m_PortNumber = static_cast<uint32_t>(port);
    m_record.m_SlaveNumbers[0] = static_cast<uint16_t>(slave);
    EndDialog(IDOK);
}
