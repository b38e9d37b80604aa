#include "Records/Project/AddressListSetting.h"

#include "Records/Communication/PortAddressEntry.h"
#include "Records/RecordListCopy.h"
#include "Records/Values/TextArraysRecord.h"

IndexedNameSetting::~IndexedNameSetting() = default;

AddressListSetting::AddressListSetting(const AddressListSetting& source)
{
    *this = source;
}

AddressListSetting& AddressListSetting::operator=(const AddressListSetting& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_field7 = source.m_field7;
    m_field8 = source.m_field8;
    m_field9 = source.m_field9;
    m_field10 = source.m_field10;
    m_field11 = source.m_field11;
    m_field12 = source.m_field12;
    CopyNames(source.m_Names);
    CopyOwnedRecords<PortAddressEntry>(m_PortAddresses, source.m_PortAddresses);
    CopyOwnedRecords<TextArraysRecord>(m_TextArrays, source.m_TextArrays);
    return *this;
}

AddressListSetting::~AddressListSetting()
{
    DeleteOwnedRecords<IndexedNameSetting>(m_Names);
    DeleteOwnedRecords<PortAddressEntry>(m_PortAddresses);
    DeleteOwnedRecords<TextArraysRecord>(m_TextArrays);
}

// Takes exactly the source's entries, however many it holds; an unused position (negative index,
// or no entry at all) becomes a fresh default entry, so every position of the copy is filled.
void AddressListSetting::CopyNames(const CPtrArray& source)
{
    CopyOwnedRecords<IndexedNameSetting>(m_Names, source,
                                         [](const IndexedNameSetting& entry) {
                                             return entry.m_Index < 0 ? new IndexedNameSetting()
                                                                      : new IndexedNameSetting(entry);
                                         });
    for (int i = 0; i < m_Names.GetSize(); ++i)
    {
        if (m_Names[i] == nullptr)
            m_Names[i] = new IndexedNameSetting();
    }
}
