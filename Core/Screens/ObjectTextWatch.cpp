#include "Screens/ObjectTextWatch.h"

#include <windows.h>

#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "MessageParam.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "SlotTable.h"

namespace
{
constexpr char kUpdateDataEvent[] = "UpdateDataEvent";

// Opened by name, never created: only a waiting program has made it.
void SignalUpdateData()
{
    HANDLE event = ::OpenEventA(EVENT_ALL_ACCESS, FALSE, kUpdateDataEvent);
    if (event == nullptr)
        return;
    ::SetEvent(event);
    ::CloseHandle(event);
}
} // namespace

ObjectTextWatch::ObjectTextWatch(uint32_t reference) : m_reference(reference)
{
    Read(reference, m_name, m_address);
}

// The library fills a whole information record; its first text is the name, its third the address.
void ObjectTextWatch::Read(uint32_t reference, CString& name, CString& address)
{
    ObjectTextRecord information;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_QUERY_OBJECT, reference, Ptr(information));
    name = information.m_Name;
    address = information.m_AddressText;
}

BOOL ObjectTextWatch::SignalIfRenamed() const
{
    CString name;
    CString address;
    Read(m_reference, name, address);
    if (address != m_address || name == m_name)
        return FALSE;
    SignalUpdateData();
    return TRUE;
}
