#include "Records/ScreenObjects/NumberedText.h"

NumberedText::~NumberedText() = default;

NumberedText& NumberedText::CopyFrom(const NumberedText& source)
{
    return *this = source;
}
