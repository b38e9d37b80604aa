/*
 * Converts a trigger's condition between the record's three lists and one flat sequence of words.
 * The accessors pick the lists of the wanted trigger; WrittenOrder reads them into words,
 * SetWrittenOrder replaces them from words, and JoinedText builds its text on WrittenOrder. Tokens
 * tie the two forms together: each holds a type and a place in the operand or operator list. The
 * condition text in the record is not changed by any of this.
 */
#include "ConditionLists.h"

#include <cmath>
#include <cstdio>

#include "Contracts/TriggerConditions/TriggerConditionMessages.h"

ConditionLists::Operands& ConditionLists::OperandsOf(FigureTextRecord& condition, int trigger)
{
    // Trigger 2 has the second lists; every other number falls to the first. The result refers
    // into the record, so changes through it change the condition.
    return trigger == 2 ? condition.m_SecondTexts : condition.m_FirstTexts;
}

ConditionLists::Operators& ConditionLists::OperatorsOf(FigureTextRecord& condition, int trigger)
{
    return trigger == 2 ? condition.m_SecondIndexed : condition.m_FirstIndexed;
}

ConditionLists::Tokens& ConditionLists::TokensOf(FigureTextRecord& condition, int trigger)
{
    return trigger == 2 ? condition.m_SecondPairs : condition.m_FirstPairs;
}

const ConditionLists::Operands& ConditionLists::OperandsOf(const FigureTextRecord& condition, int trigger)
{
    return trigger == 2 ? condition.m_SecondTexts : condition.m_FirstTexts;
}

const ConditionLists::Operators& ConditionLists::OperatorsOf(const FigureTextRecord& condition, int trigger)
{
    return trigger == 2 ? condition.m_SecondIndexed : condition.m_FirstIndexed;
}

const ConditionLists::Tokens& ConditionLists::TokensOf(const FigureTextRecord& condition, int trigger)
{
    return trigger == 2 ? condition.m_SecondPairs : condition.m_FirstPairs;
}

CString& ConditionLists::TextOf(FigureTextRecord& condition, int trigger)
{
    return trigger == 2 ? condition.m_SecondConditionText : condition.m_FirstConditionText;
}

namespace
{
TextValuesEntry OperandWord(const TextValuesEntry& operand)
{
    TextValuesEntry word;
    const bool address = operand.m_Values[TRIG_OPERAND_KIND] == TRIGGER_ENTRY_ADDRESS;
    word.m_Values[0] = address ? TRIGGER_ENTRY_ADDRESS : ConditionLists::kNumberWord;
    word.m_Values[1] = address ? operand.m_Values[TRIG_OPERAND_TAG] : 0;
    word.m_Text = operand.m_Text;
    // A constant's own text wins, so a spelling such as "5.0" survives; only an empty one is
    // written from the value.
    if (!address && word.m_Text.IsEmpty())
        word.m_Text = ConditionLists::ConstantText(OperandValue(operand));
    return word;
}

TextValuesEntry OperatorWord(const IndexedTextEntry& op)
{
    TextValuesEntry word;
    word.m_Values[0] = ConditionLists::kOperatorWord;
    word.m_Text = op.m_Text;
    // The index is checked before it is used on the symbol table; without a text and with an index
    // outside the table the word stays empty.
    if (word.m_Text.IsEmpty() && op.m_Index >= 0 && op.m_Index < TRIG_OPERATOR_COUNT)
        word.m_Text = TRIG_OPERATOR_SYMBOLS[op.m_Index];
    return word;
}
} // namespace

ConditionLists::Words ConditionLists::WrittenOrder(const FigureTextRecord& condition, int trigger)
{
    const Operands& operands = OperandsOf(condition, trigger);
    const Operators& operators = OperatorsOf(condition, trigger);
    const Tokens& tokens = TokensOf(condition, trigger);
    Words words;
    if (tokens.IsEmpty())
    {
        for (INT_PTR i = 0; i < operands.GetSize(); ++i)
        {
            words.Add(OperandWord(operands[i]));
            // An operator is written only between two operands: A, B with the operators ">", "+"
            // gives A > B, and the surplus "+" is dropped.
            if (i < operators.GetSize() && i + 1 < operands.GetSize())
                words.Add(OperatorWord(operators[i]));
        }
        return words;
    }
    for (INT_PTR i = 0; i < tokens.GetSize(); ++i)
    {
        // Read as signed, a place of 0xFFFFFFFF becomes -1 and fails the range check below.
        const INT_PTR place = static_cast<int32_t>(tokens[i].m_Second);
        if (tokens[i].m_First == TRIG_TOKEN_OPERAND && place >= 0 && place < operands.GetSize())
            words.Add(OperandWord(operands[place]));
        else if (tokens[i].m_First == TRIG_TOKEN_OPERATOR && place >= 0 && place < operators.GetSize())
            words.Add(OperatorWord(operators[place]));
    }
    return words;
}

// The words must not be the record's own operand list: it has the same type and is emptied before
// the words are read. Brackets arrive as operator words, so "( A > 5 )" gives the operands A, 5,
// the operators "(", ">", ")" and the tokens operator 0, operand 0, operator 1, operand 1,
// operator 2. Without tokens that order could not be recovered.
void ConditionLists::SetWrittenOrder(FigureTextRecord& condition, int trigger, const Words& words)
{
    Operands& operands = OperandsOf(condition, trigger);
    Operators& operators = OperatorsOf(condition, trigger);
    Tokens& tokens = TokensOf(condition, trigger);
    operands.RemoveAll();
    operators.RemoveAll();
    tokens.RemoveAll();
    for (INT_PTR i = 0; i < words.GetSize(); ++i)
    {
        const TextValuesEntry& word = words[i];
        if (word.m_Values[0] == kOperatorWord)
        {
            IndexedTextEntry op;
            op.m_Index = OperatorCode(word.m_Text);
            op.m_Text = word.m_Text;
            // Add returns the index of the new entry, which is the place the token has to name.
            tokens.Add(ValuePairEntry(TRIG_TOKEN_OPERATOR, static_cast<uint32_t>(operators.Add(op))));
            continue;
        }
        TextValuesEntry operand;
        operand.m_Text = word.m_Text;
        operand.m_Values[TRIG_OPERAND_OPTION] = 0;
        if (word.m_Values[0] == TRIGGER_ENTRY_ADDRESS)
        {
            operand.m_Values[TRIG_OPERAND_KIND] = TRIGGER_ENTRY_ADDRESS;
            operand.m_Values[TRIG_OPERAND_TAG] = word.m_Values[1];
        }
        else
        {
            operand.m_Values[TRIG_OPERAND_KIND] = TRIGGER_ENTRY_CONSTANT;
            // The number is taken from the text, and the text is kept beside it for writing the
            // condition again.
            SetOperandValue(operand, strtod(word.m_Text, nullptr));
        }
        tokens.Add(ValuePairEntry(TRIG_TOKEN_OPERAND, static_cast<uint32_t>(operands.Add(operand))));
    }
}

CString ConditionLists::JoinedText(const FigureTextRecord& condition, int trigger)
{
    const Words words = WrittenOrder(condition, trigger);
    CString text;
    for (INT_PTR i = 0; i < words.GetSize(); ++i)
    {
        if (i > 0)
            text += " ";
        text += words[i].m_Text;
    }
    return text;
}

int32_t ConditionLists::OperatorCode(const CString& symbol)
{
    for (int32_t code = 0; code < TRIG_OPERATOR_COUNT; ++code)
        if (symbol == TRIG_OPERATOR_SYMBOLS[code])
            return code;
    return -1;
}

CString ConditionLists::ConstantText(double value)
{
    char text[64];
    // Below 1e15 a double holds whole numbers exactly, so 1200 becomes "1200". Larger or
    // fractional values get nine significant digits: 2.5 gives "2.5", 1e15 gives "1e+15".
    if (std::fabs(value) < 1e15 && value == std::floor(value))
        _snprintf(text, sizeof text, "%.0f", value);
    else
        _snprintf(text, sizeof text, "%.9g", value);
    // _snprintf writes no terminator when the output fills the buffer.
    text[sizeof text - 1] = '\0';
    return text;
}
