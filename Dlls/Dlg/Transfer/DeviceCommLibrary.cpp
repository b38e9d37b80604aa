#include "Transfer/DeviceCommLibrary.h"

#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "MessageParam.h"
#include "Module.h"
#include "Records/Communication/CommunicationSettings.h"
#include "SlotTable.h"

namespace
{
const char kLibrary[] = "PLUGINS\\Ferrolink.dll";
}

DeviceCommLibrary::DeviceCommLibrary(const CString& programFolder)
{
    // Without a program folder the name would be relative again: nothing is loaded then.
    if (!programFolder.IsEmpty())
        m_library = AfxLoadLibrary(PathIn(programFolder));
}

DeviceCommLibrary::~DeviceCommLibrary()
{
    if (m_library != nullptr)
        AfxFreeLibrary(m_library);
}

CString DeviceCommLibrary::PathIn(const CString& programFolder)
{
    return programFolder + kLibrary;
}

LRESULT DeviceCommLibrary::Run(CommunicationSettings& settings) const
{
    return m_library != nullptr ? SendToSlot(SLOT_DEVICE_COMM, WM_DEVCOMM_RUN, 0, Ptr(settings)) : 0;
}
