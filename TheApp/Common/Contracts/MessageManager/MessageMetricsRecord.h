// The answer of WM_MSGM_GET_MESSAGE_METRICS: over every language of one message, the longest line's
// length in bytes, the largest number of lines and the first line of that longest length.
#pragma once

#include <cstdint>

#include "CString.h"

struct MessageMetricsRecord
{
    int32_t m_LongestLine = 0;
    int32_t m_LineCount = 0;
    CString m_LongestText;
};
