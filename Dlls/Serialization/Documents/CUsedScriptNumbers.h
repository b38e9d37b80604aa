// The script numbers a screen's parts run, each with its use count, and their stored form: the
// numbers in ascending order as signed 16-bit values, two bytes 0xFF when their count is odd, then
// the end marker 0xFFFFFFFF.
#pragma once
#include <cstdint>
#include <map>

#include "CArchive.h"

class CUsedScriptNumbers
{
public:
    // construction
    CUsedScriptNumbers() = default;
    virtual ~CUsedScriptNumbers() = default;

    // operations
    // Number 0 names no script and is not added.
    void AddScriptNumber(int16_t number);
    // Loading reads words up to the end marker and counts every number they hold.
    void Serialize(CArchive& ar);
    void RemoveAll() { m_Counts.clear(); }

    // attributes
    uint32_t GetStoredSize() const;
    uint32_t GetCount() const { return static_cast<uint32_t>(m_Counts.size()); }
    uint16_t GetUseCount(int16_t number) const;

private:
    static constexpr uint16_t kPadding = 0xFFFF;

    std::map<int16_t, uint16_t> m_Counts; // ordered as the file wants them
    int32_t m_EndMarker = -1;
};
