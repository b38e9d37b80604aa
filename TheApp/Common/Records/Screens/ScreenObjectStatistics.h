// The object counts of one screen as its editor frame and the preview frame report them: the counts
// that the screen checks compare with the panel's limits, the names of the stored keys in the
// comments, and two values that are never stored.
#pragma once

#include <array>
#include <cstdint>

#include "CDWordArray.h"
#include "CString.h"

// Positions of m_Counts by their stored keys; the unnamed positions are not stored.
enum ScreenCount : int
{
    COUNT_CVD = 0,
    COUNT_COOS = 1,
    COUNT_SD = 2,
    COUNT_CSS = 3,
    COUNT_CPM = 4,
    COUNT_CLD = 5,
    COUNT_CND = 6,
    COUNT_CP = 8,
    COUNT_CALGD = 9,
    COUNT_CVIDD = 10,
    COUNT_CALD = 11,
    COUNT_CTD = 12,
    COUNT_CNIAE = 13,
    COUNT_CCIAE = 14,
    COUNT_CPA = 15,
    COUNT_CINI = 16,
    COUNT_CICI = 17,
    COUNT_CIND = 18,
};

struct ScreenObjectStatistics
{
    std::array<int32_t, 23> m_Counts = {};
    int32_t m_CTS = 0;
    CString m_VPN;
    uint32_t m_CVT = 0;
    CDWordArray m_CWD;
    CDWordArray m_CRD;
    int32_t m_ErrorCount = 0;
    int32_t m_ScriptUseCount = 0;

    int32_t Count(ScreenCount which) const { return m_Counts[which]; }
};
