// The record of the list choice dialog (dialog code 116): what the choose button copies for the chosen
// name from the project database's list (requests 1169 to 1172), in the order the fields lie. The
// dialog writes it and never reads it.
#pragma once
#include <cstdint>

#include "CString.h"

struct ListChoiceRecord
{
    CString m_TextA;       // the source text of 1170 without its commas and blanks
    CString m_TextC;       // the text of 1172
    int32_t m_NumberA = 0; // the leading integer of 1170's text
    int32_t m_NumberB = 0; // the last value of 1169's list; 0 for "None"
    CString m_TextB;       // the text of 1171
};
