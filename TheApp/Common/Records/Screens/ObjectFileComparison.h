// The comparison of two projects' object files that the core's compare command shows as a coloured
// list: one entry per file or pair of files, grouped by kind and ordered by the file's number. The
// record owns its entries.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/OwnedPtrArray.h"

class ObjectFileCompareEntry
{
public:
    // construction
    ObjectFileCompareEntry() = default;
    ObjectFileCompareEntry(const ObjectFileCompareEntry& source) = default;
    ObjectFileCompareEntry& operator=(const ObjectFileCompareEntry& source) = default;
    virtual ~ObjectFileCompareEntry();

    // m_Kind
    static constexpr int32_t kBaseScreen = 0;
    static constexpr int32_t kPopupScreen = 1;
    static constexpr int32_t kSystemSettings = 18;

    // attributes
    int32_t m_Sequence = 0;
    CString m_NumberText;
    int32_t m_Kind = kBaseScreen;
    int32_t m_Number = 0;
    int32_t m_Icon = 0;
    COLORREF m_Colour = 0;
    CString m_Text;
    std::array<uint8_t, 20> m_Block = {};
    POINT m_Point = {0, 0};
};

class ObjectFileComparison
{
public:
    // construction
    ObjectFileComparison() = default;
    ObjectFileComparison(const ObjectFileComparison& source) = default;
    ObjectFileComparison& operator=(const ObjectFileComparison& source) = default;
    virtual ~ObjectFileComparison();

    // attributes
    int GetCount() const { return static_cast<int>(m_Entries.GetSize()); }
    const ObjectFileCompareEntry& At(int index) const
    {
        return *static_cast<const ObjectFileCompareEntry*>(m_Entries[index]);
    }

    OwnedPtrArray<ObjectFileCompareEntry> m_Entries;
};
