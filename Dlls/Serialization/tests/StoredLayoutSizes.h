// The sizes of stored blocks worked out from their layout tables and a record's texts, never from the
// record's own size functions, for tests that cut a kind's part out of a record's bytes.
#pragma once
#include <cstdint>

#include "Records/ButtonsAndCommands/CButtonFileRecord.h"

namespace StoredLayoutSizes
{
// A text and one to four zero bytes, a multiple of four.
inline uint32_t Padded(const CString& text)
{
    const uint32_t length = static_cast<uint32_t>(text.GetLength());
    return length + 4 - length % 4;
}

// The 12-byte block; an expression (file codes 2 and 6) adds its code, the two lengths and both padded
// texts, a condition text alone (flag bit 0) the two lengths and the padded text.
inline uint32_t Condition(const ConditionBlock& block, const CByteArray& code, const CString& expression,
                          const CString& text)
{
    if (block.m_Type == 2 || block.m_Type == 6)
        return 12 + static_cast<uint32_t>(code.GetSize()) + 4 + Padded(expression) + Padded(text);
    if ((block.m_Flags & 1) != 0)
        return 12 + 4 + Padded(text);
    return 12;
}

inline uint32_t DisplayCondition(const CPartFileRecord& record)
{
    return Condition(record.m_DisplayCondition, record.m_DisplayConditionCode,
                     record.m_DisplayConditionExpression, record.m_DisplayConditionText);
}

inline uint32_t OperationCondition(const CPartFileRecord& record)
{
    return Condition(record.m_OperationCondition, record.m_OperationConditionCode,
                     record.m_OperationConditionExpression, record.m_OperationConditionText);
}

// The button base: button block with name and comment, geometry (16), address (8), design (12), the
// counted design-list entries, the label block (32), the library screen's levels (8), both labels (with
// their bitmap blocks when rendered) and the two conditions after their size words.
inline uint32_t ButtonBase(const CButtonFileRecord& button)
{
    uint32_t size = 8 + Padded(button.m_ObjectName) + Padded(button.m_ObjectComment) + 16 + 8 + 12;
    size += 4 * (button.m_ButtonDesign.m_CountA + button.m_ButtonDesign.m_CountB) + 32;
    if (button.GetScreenKind() == 2)
        size += 8;
    size += Padded(button.m_Label1Text) + Padded(button.m_Label2Text);
    if (button.m_LabelFontValid == 1)
        size += static_cast<uint32_t>(button.m_Label1DataLength + button.m_Label2DataLength) + 2 * 32 +
                Padded(button.m_Label1FaceName) + Padded(button.m_Label2FaceName);
    return size + 4 + DisplayCondition(button) + 4 + OperationCondition(button);
}
} // namespace StoredLayoutSizes
