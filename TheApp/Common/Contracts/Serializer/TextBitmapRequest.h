// The record of the serializer's font-bitmap request: a text and the font record it is measured
// with. Only the sizes the render writes into the font record come back.
#pragma once
#include "CString.h"
#include "Contracts/Serializer/TextBitmapFont.h"

struct TextBitmapRequest
{
    CString m_Text;
    TextBitmapFont m_Font;
};
