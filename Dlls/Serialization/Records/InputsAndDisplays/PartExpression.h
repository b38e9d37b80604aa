// A conversion expression of a numeric part as stored: its size word, its head (code length, the
// expression type and the data-type code), the compiled code, the text and the text's stored length.
// The script manager compiles the editor's text; the head's empty-text length belongs to the record.
#pragma once
#include <vector>

#include "CByteArray.h"
#include "CString.h"
#include "Records/InputsAndDisplays/NumDisplayRecordBlocks.h"
#include "Records/PartBases/PartRecordBlocks.h"

class CArchive;
struct SerializerSeries;

class PartExpression
{
public:
    // Written and read only when the size word is not 0: the head, the code, the two lengths, the
    // text and an empty padded text.
    void Serialize(CArchive& ar, uint16_t& emptyTextLength);
    uint32_t BlockSize(uint16_t emptyTextLength) const;
    // The text of one expression: it is compiled as the statement that returns its value, so a ";"
    // would let it add statements of its own.
    static bool IsSingleExpression(const CString& text);
    // An unused expression only clears its size word. A used one is compiled as the value it returns;
    // false when it is no single expression or the script manager refuses it, with nothing changed.
    bool FromEditor(bool used, const CString& text, int dataType, uint16_t emptyTextLength);
    bool IsStored() const { return m_Size.m_Size != 0; }
    // The stored data type (0 for a code outside the table) and the words each address counts.
    int DataType() const;
    int AddressWords() const;
    // The addresses the text names, in their stored form, when it is a single expression that the
    // script manager accepts for the stored data type; false, with none, when it is not.
    bool References(std::vector<UsedTagEntry>& addresses, const SerializerSeries& series) const;

    ExpressionSizeBlock m_Size;
    ConditionBlock m_Head;
    CByteArray m_Code;
    CString m_Text;
    uint16_t m_TextLength = 0;
};
