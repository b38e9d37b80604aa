/*
 * Per-kind acquisition state sits in a fixed table indexed directly by kind, without a range
 * check, so callers test IsKind before Start, Stop or SetAddresses.
 */
#include "AcquisitionKinds.h"

#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"

void AcquisitionKinds::Start(WPARAM kind, int screenNumber)
{
    AcquisitionKind& entry = m_Kinds[kind];
    entry.m_Started = true;
    entry.m_Suspended = false;
    entry.m_ScreenNumber = screenNumber;
}

bool AcquisitionKinds::Stop(WPARAM kind)
{
    // Read before the reset below, which would otherwise make the answer false every time.
    const bool wasStarted = m_Kinds[kind].m_Started;
    m_Kinds[kind].m_Started = false;
    m_Kinds[kind].m_Suspended = false;
    m_Kinds[kind].m_DataType = -1;
    m_Kinds[kind].m_Addresses.RemoveAll();
    return wasStarted;
}

bool AcquisitionKinds::SetAddresses(WPARAM kind, const ValueMapRecord& addresses)
{
    if (addresses.m_Values.GetCount() > kAcquisitionRowLimit)
        return false;
    m_Kinds[kind].m_Addresses.CopyFrom(addresses);
    return true;
}

void AcquisitionKinds::StopAll()
{
    // Starts at 1 because IsKind rejects 0.
    for (int kind = 1; kind < kKindCount; ++kind)
        Stop(static_cast<WPARAM>(kind));
}
