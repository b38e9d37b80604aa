// The request of the selector switch's notch dialog (dialog code 80): one notch as the switch's page
// fills it, edited in place. The label is a text with a colour or, in message mode, a message number.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"

struct NotchRequestRecord
{
    uint32_t m_AddressHandle = 0;
    uint32_t m_MessageNumber = 0;
    CString m_LabelText;
    uint32_t m_Colour = 0;
    uint32_t m_MessageMode = 0; // 1: the label is a message
    LOGFONTA m_LabelFont = {};
    uint32_t m_LabelFontNumber = 0;
    CString m_AddressText; // the tag name or address text of a tag-name project
};
