#include "Records/Devices/BrowserAddressEntry.h"

#include "Records/RecordListCopy.h"

BrowserAddressEntry::BrowserAddressEntry(const BrowserAddressEntry& source)
{
    CopyFrom(source);
}

BrowserAddressEntry::~BrowserAddressEntry()
{
    DeleteOwnedRecords<BrowserReferenceEntry>(m_References);
}

BrowserAddressEntry& BrowserAddressEntry::CopyFrom(const BrowserAddressEntry& source)
{
    if (&source == this)
        return *this;
    m_DeviceText = source.m_DeviceText;
    m_AddressText = source.m_AddressText;
    m_Unit = source.m_Unit;
    m_Comment = source.m_Comment;
    m_TagName = source.m_TagName;
    m_SpareText = source.m_SpareText;
    m_SectionStarts.Copy(source.m_SectionStarts);
    m_ReferenceTexts.Copy(source.m_ReferenceTexts);
    CopyOwnedRecords<BrowserReferenceEntry>(m_References, source.m_References);
    m_Handle = source.m_Handle;
    m_Address.CopyFrom(source.m_Address);
    m_StateBits = source.m_StateBits;
    m_DisplayText = source.m_DisplayText;
    m_ScreenContent = source.m_ScreenContent;
    return *this;
}
