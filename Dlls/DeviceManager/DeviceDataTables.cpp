#include "DeviceDataTables.h"

#include "Records/RecordListCopy.h"

DeviceDataTables::~DeviceDataTables()
{
    RemoveAll();
}

void DeviceDataTables::RemoveAll()
{
    for (POSITION at = m_ForeignAddresses.GetStartPosition(); at;)
    {
        AddressHandle handle = 0;
        AddressUseRecord* record = nullptr;
        m_ForeignAddresses.GetNextAssoc(at, handle, record);
        delete record;
    }
    m_ForeignAddresses.RemoveAll();
    m_HostTags.RemoveAll();
    m_InternalTags.RemoveAll();
}

void DeviceDataTables::SetForeign(AddressHandle handle, const AddressUseRecord& record)
{
    AddressUseRecord* kept = nullptr;
    if (m_ForeignAddresses.Lookup(handle, kept))
        kept->CopyFrom(record);
    else
        m_ForeignAddresses.SetAt(handle, new AddressUseRecord(record));
}

bool DeviceDataTables::IsForeign(AddressHandle handle) const
{
    AddressUseRecord* kept = nullptr;
    return m_ForeignAddresses.Lookup(handle, kept) != 0;
}

bool DeviceDataTables::RemoveForeign(AddressHandle handle, bool& takenOver)
{
    AddressUseRecord* kept = nullptr;
    takenOver = false;
    if (!m_ForeignAddresses.Lookup(handle, kept))
        return false;
    takenOver = kept->m_Address.m_Foreign == 1;
    m_ForeignAddresses.RemoveKey(handle);
    delete kept;
    return true;
}

void DeviceDataTables::AppendKeyedTags(int32_t deviceKind, OwnedPtrArray<AddressUseRecord>& records) const
{
    const CMap<int32_t, int32_t, CString, const CString&>* tags =
        deviceKind == 0 ? &m_HostTags : deviceKind == 1 ? &m_InternalTags : nullptr;
    for (POSITION at = tags ? tags->GetStartPosition() : nullptr; at;)
    {
        int32_t key = 0;
        CString name;
        tags->GetNextAssoc(at, key, name);
        auto* record = records.AddNew();
        record->m_TagName = name;
        record->m_KeyText.Format("%d", key);
    }
}

void DeviceDataTables::AppendForeign(int32_t deviceKind, OwnedPtrArray<AddressUseRecord>& records,
                                     const std::function<void(AddressHandle, AddressUseRecord&)>& fillUses) const
{
    for (POSITION at = m_ForeignAddresses.GetStartPosition(); at;)
    {
        AddressHandle handle = 0;
        AddressUseRecord* kept = nullptr;
        m_ForeignAddresses.GetNextAssoc(at, handle, kept);
        if (kept->m_Address.m_AddressKind != deviceKind)
            continue;
        auto* record = records.AddNew(*kept);
        record->m_Uses.DeleteAll();
        fillUses(handle, *record);
    }
}
