/*
 * Copies the first entry's address and port into text members, lets the dialog edit those, and
 * writes them back on OK only after both have been checked. A refused field or Cancel therefore
 * leaves the record as it was.
 */
#include "CTargetAddressDlg.h"

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/ResourceLibrary/LexiroIds.h"
#include "MessageParam.h"
#include "QenInput.h"
#include "SlotTable.h"

CTargetAddressDlg::CTargetAddressDlg(CommunicationPortList& record)
    : CDialog(IDD_QEN_TARGET_ADDRESS), m_record(record)
{
    const NetworkAddressSetting* first = record.m_Entries.GetSize() > 0
                                             ? static_cast<const NetworkAddressSetting*>(record.m_Entries[0])
                                             : nullptr;
    // An empty list borrows its starting values from a default entry; first then points at this
    // local, so it must not outlive the constructor.
    NetworkAddressSetting defaults;
    if (first == nullptr)
        first = &defaults;
    m_address = first->m_IpAddress;
    m_port.Format("%d", static_cast<int>(first->m_PortNumber));
}

void CTargetAddressDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_TARGET_IP_ADDRESS, m_address);
    DDX_Text(pDX, IDC_TARGET_PORT, m_port);
}

void CTargetAddressDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    long port = 0;
    if (!AcceptAddressAndPort(*this, m_address, m_port, port))
        return;
    // The entry is created only after the checks, so a refusal leaves an empty list empty.
    if (m_record.m_Entries.GetSize() == 0)
        m_record.m_Entries.Add(std::make_unique<NetworkAddressSetting>());
    NetworkAddressSetting* first = static_cast<NetworkAddressSetting*>(m_record.m_Entries[0]);
    first->m_IpAddress = m_address;
    first->m_PortNumber = static_cast<int32_t>(port);
    // Kept for the next transfer, also after a new start: every caller reads the target from there.
    SendToSlot(SLOT_CORE, WM_CORE_SAVE_TARGET_IP_ADDRESS, 0, Ptr(m_record));
    EndDialog(IDOK);
}
