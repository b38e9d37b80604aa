// The word operation's values between the editor's word command and word button records, which name
// the same fields alike.
#pragma once
#include <type_traits>

#include "Records/ButtonsAndCommands/WordOperationForm.h"

template <class Record> WordOperationValues WordValuesOf(Record& record)
{
    WordOperationValues values;
    values.m_Operation = record.OperationCode();
    values.m_CommentFlag = static_cast<int32_t>(record.CommentFlag());
    values.m_DataType = static_cast<int32_t>(record.DataType());
    values.m_OperandIsAddress = static_cast<int32_t>(record.OperandIsAddress());
    values.m_FirstValue = record.FirstValue();
    values.m_SecondValue = record.SecondValue();
    values.m_Source = record.SourceAddress();
    values.m_Destination = record.DestinationAddress();
    values.m_Operand = record.OperandAddress();
    values.m_FirstExtraFlag = static_cast<int32_t>(record.FirstExtraFlag());
    values.m_SecondExtraFlag = static_cast<int32_t>(record.SecondExtraFlag());
    values.m_FirstExtra = record.FirstExtraAddress();
    values.m_SecondExtra = record.SecondExtraAddress();
    values.m_HexFlag = static_cast<int32_t>(record.HexadecimalFlag());
    values.m_WordsPerItem = static_cast<int32_t>(record.WordsPerItem());
    values.m_ItemCount = static_cast<int32_t>(record.ItemCount());
    return values;
}

template <class Record> void ApplyWordValues(const WordOperationValues& values, Record& record)
{
    using Flag = std::remove_reference_t<decltype(record.DataType())>;
    using Count = std::remove_reference_t<decltype(record.ItemCount())>;
    record.OperationCode() = values.m_Operation;
    record.CommentFlag() = static_cast<uint32_t>(values.m_CommentFlag);
    record.DataType() = static_cast<Flag>(values.m_DataType);
    record.OperandIsAddress() = static_cast<Flag>(values.m_OperandIsAddress);
    record.SetFirstValue(values.m_FirstValue);
    record.SetSecondValue(values.m_SecondValue);
    record.SourceAddress() = values.m_Source;
    record.DestinationAddress() = values.m_Destination;
    record.OperandAddress() = values.m_Operand;
    record.FirstExtraFlag() = static_cast<Flag>(values.m_FirstExtraFlag);
    record.SecondExtraFlag() = static_cast<Flag>(values.m_SecondExtraFlag);
    record.FirstExtraAddress() = values.m_FirstExtra;
    record.SecondExtraAddress() = values.m_SecondExtra;
    record.HexadecimalFlag() = static_cast<Flag>(values.m_HexFlag);
    record.WordsPerItem() = static_cast<Count>(values.m_WordsPerItem);
    record.ItemCount() = static_cast<Count>(values.m_ItemCount);
}
