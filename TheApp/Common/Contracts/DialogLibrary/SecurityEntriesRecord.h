// The record of the model-independent dialog library's security entries dialog: the project's format
// version text, a value the caller hands through, and the entries to show.
#pragma once

#include <windows.h>

#include <cstdint>

#include "CArray.h"
#include "CString.h"
#include "Records/Project/AddressListSetting.h"

constexpr WPARAM DLG_SECURITY_ENTRIES = 34;

class SecurityEntriesRecord
{
public:
    virtual ~SecurityEntriesRecord() = default;

    CString m_FormatVersion;
    int32_t m_Value = 0;
    CArray<IndexedNameSetting, const IndexedNameSetting&> m_Entries;
};
