#include "Records/ScreenObjects/NumberedText.h"

NumberedText::~NumberedText() = default;

NumberedText& NumberedText::CopyFrom(const NumberedText& source)
{
    if (&source == this)
        return *this;
    m_FirstNumber = source.m_FirstNumber;
    m_SecondNumber = source.m_SecondNumber;
    m_Text = source.m_Text;
    return *this;
}
