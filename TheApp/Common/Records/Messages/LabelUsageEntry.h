// One use of a message: the screen's two identifying values (high 0 and low -1 for a user that is no
// screen), the object's or user's number and the object's name; the message file carries two further
// words of a use unchanged.
#pragma once

#include <cstdint>

#include "CString.h"
#include "Records/SmallBlockRecord.h"

struct LabelUsageEntry : SmallBlockRecord
{
    int32_t m_LowWord = -1;
    int32_t m_HighWord = 0;
    uint32_t m_Object = 0;
    CString m_Name;
    int32_t m_field5 = 0;
    int32_t m_field6 = 0;
};
