// The security record of the project as the security component (slot 26) hands it out: its kind, two
// texts, its entries with their flag words, a value and a closing text. A copy keeps the destination's
// first text.
#pragma once

#include <cstdint>

#include "CString.h"
#include "Records/OwnedPtrArray.h"

#pragma pack(push, 1)

class SecurityEntry
{
public:
    SecurityEntry() = default;
    SecurityEntry(const SecurityEntry& source) = default;
    SecurityEntry& operator=(const SecurityEntry& source) = default;
    virtual ~SecurityEntry();
    virtual SecurityEntry& CopyFrom(const SecurityEntry& source);

    CString m_Name;
    uint16_t m_Flags = 0;
    uint16_t m_field3 = 0;
    uint32_t m_field4 = 0;
};

class SecurityEntryList
{
public:
    // construction
    SecurityEntryList() = default;
    SecurityEntryList(const SecurityEntryList& source) { SecurityEntryList::CopyFrom(source); }
    SecurityEntryList& operator=(const SecurityEntryList& source)
    {
        return SecurityEntryList::CopyFrom(source);
    }
    virtual ~SecurityEntryList();

    // operations
    // The kind, the entries (as many as the source's, each copied), the second text, the value and
    // the last text.
    virtual SecurityEntryList& CopyFrom(const SecurityEntryList& source);

    // attributes
    uint32_t m_Kind = 69;
    CString m_FirstText;
    CString m_SecondText;
    OwnedPtrArray<SecurityEntry> m_Entries;
    uint32_t m_Value = 0;
    CString m_LastText;
};

#pragma pack(pop)

static_assert(sizeof(SecurityEntry) == 16, "a security entry takes 16 bytes");
