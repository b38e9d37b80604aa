// Two numbers and a text: the message manager's answer about a text's longest line (its length,
// the number of lines and the line itself), used the same way by the format pages and parts.
#pragma once

#include <cstdint>

#include "CString.h"
#include "Records/DataRecord.h"

class NumberedText : public DataRecord
{
public:
    // construction
    NumberedText() = default;
    NumberedText(const NumberedText& source) = default;
    NumberedText& operator=(const NumberedText& source) = default;
    ~NumberedText() override;

    // operations
    virtual NumberedText& CopyFrom(const NumberedText& source);

    // attributes
    int32_t m_FirstNumber = 0;
    int32_t m_SecondNumber = 0;
    CString m_Text;
};
