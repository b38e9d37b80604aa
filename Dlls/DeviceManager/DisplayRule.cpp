#include "DisplayRule.h"

#include <cstdlib>

#include "CDevice.h"
#include "CStringArray.h"

namespace
{
int32_t RadixCodeOf(const CString& text)
{
    switch (atoi(text))
    {
    case 8:
        return 2;
    case 10:
        return 3;
    case 16:
        return 4;
    default:
        return 0;
    }
}
} // namespace

DisplayRule DisplayRule::FromValue(const CString& typeName, const CString& value)
{
    DisplayRule rule;
    rule.m_TypeName = typeName;
    CStringArray pieces;
    CDevice::SplitFields(value, '[', pieces);
    rule.m_FourParts = pieces.GetSize() >= 4 ? 1 : 0;
    for (int i = 0; i < pieces.GetSize(); ++i)
    {
        const CString& piece = pieces[i];
        if (i >= 1 && i <= 3 && !piece.IsEmpty())
            rule.m_Separators[i - 1] = static_cast<uint8_t>(piece[piece.GetLength() - 1]);
        CStringArray fields;
        CDevice::SplitFields(piece, ',', fields);
        if (fields.GetSize() <= 1)
            continue;
        const int number = atoi(fields[0]);
        if (number < 1 || number > kParts)
            continue;
        DisplayPart& part = rule.m_Parts[number - 1];
        part.m_Present = 1;
        if (fields.GetSize() > 1)
        {
            part.m_Width = fields[1].GetLength();
            if (number == 1)
                rule.m_LeadDigit = fields[1][0] - '0';
        }
        if (fields.GetSize() > 2)
            part.m_Text = fields[2];
        if (fields.GetSize() > 3)
            part.m_ValueA = atoi(fields[3]);
        if (fields.GetSize() > 4)
            part.m_ValueB = atoi(fields[4]);
        if (fields.GetSize() > 5)
            part.m_RadixCode = RadixCodeOf(fields[5]);
    }
    return rule;
}
