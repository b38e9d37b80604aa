// A trigger's condition in the two forms the library works with: the request's lists (operands,
// operators, and the tokens that give their written order) and the written order itself, one entry a
// word (kind TRIGGER_ENTRY_ADDRESS, kNumberWord or kOperatorWord, the handle, the text), which is what
// the parser reads and the compiled code holds.
#pragma once
#include <vector>

#include "CString.h"
#include "Records/ScreenObjects/FigureTextRecord.h"

class ConditionLists
{
public:
    static constexpr int32_t kNumberWord = 2;
    static constexpr int32_t kOperatorWord = 3;

    using Operands = CArray<TextValuesEntry, const TextValuesEntry&>;
    using Operators = CArray<IndexedTextEntry, const IndexedTextEntry&>;
    using Tokens = CArray<ValuePairEntry, const ValuePairEntry&>;
    using Words = CArray<TextValuesEntry, const TextValuesEntry&>;

    static Operands& OperandsOf(FigureTextRecord& condition, int trigger);
    static Operators& OperatorsOf(FigureTextRecord& condition, int trigger);
    static Tokens& TokensOf(FigureTextRecord& condition, int trigger);
    static const Operands& OperandsOf(const FigureTextRecord& condition, int trigger);
    static const Operators& OperatorsOf(const FigureTextRecord& condition, int trigger);
    static const Tokens& TokensOf(const FigureTextRecord& condition, int trigger);
    static CString& TextOf(FigureTextRecord& condition, int trigger);

    // The words in written order: by the tokens, or, without tokens, operand and operator by turns.
    // A token naming no list entry is left out.
    static Words WrittenOrder(const FigureTextRecord& condition, int trigger);
    // The lists and tokens become the words'.
    static void SetWrittenOrder(FigureTextRecord& condition, int trigger, const Words& words);
    // The written words joined by single blanks; a constant without a text is written from its value,
    // whole numbers without decimals.
    static CString JoinedText(const FigureTextRecord& condition, int trigger);
    // The operator code of a written operator; -1 outside the table.
    static int32_t OperatorCode(const CString& symbol);
    // A constant as the condition text writes it.
    static CString ConstantText(double value);
};
