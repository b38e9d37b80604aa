#include "Records/ButtonsAndCommands/WordOperationCsv.h"

#include <cmath>

#include "CCsvFile.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/RecordCodes.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace
{
constexpr int32_t kRealType = 6;
constexpr double kSmallestReal = 1.18e-38;
constexpr double kLargestReal = 3.4e38;

BOOL WriteValue(CCsvFile& csv, UINT label, double value, const WordOperationValues& values)
{
    if (values.m_DataType == kRealType)
        return csv.WriteLabeledExponent(label, value);
    if (values.m_HexFlag == 1)
        return csv.WriteLabeledHex64(label, static_cast<uint64_t>(static_cast<int64_t>(value)));
    return csv.WriteLabeledDouble(label, value);
}

BOOL CheckLabel(CCsvFile& csv, int column, UINT label)
{
    return csv.CheckFieldTextId(column, label, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_LABEL);
}

BOOL Refuse(CCsvFile& csv, int column, int messageId)
{
    csv.AddError(csv.GetLineIndex(), column, messageId);
    return FALSE;
}

bool IsSingleRange(double value)
{
    const double size = std::fabs(value);
    return value == 0 || (size >= kSmallestReal && size <= kLargestReal);
}

BOOL ReadValue(CCsvFile& csv, int column, double& value, const WordOperationValues& values)
{
    if (values.m_DataType == kRealType)
        return csv.GetFieldCheckedDouble(column, value, TXT_MSG_SER_UNREADABLE);
    if (values.m_HexFlag == 1)
    {
        uint64_t hex = 0;
        if (!csv.GetFieldHex64(column, hex, TXT_MSG_SER_UNREADABLE))
            return FALSE;
        value = static_cast<double>(static_cast<int64_t>(hex));
        return TRUE;
    }
    return csv.GetFieldDouble(column, value, TXT_MSG_SER_UNREADABLE);
}

bool InRange(double value, const WordOperationValues& values)
{
    return values.m_DataType == kRealType ? IsSingleRange(value) : CheckValueRange(values.m_DataType, value);
}
} // namespace

bool WordOperationCsv::ReadsOperand(int32_t operation)
{
    return operation != 0 && !WordOperationForm::IsTwoConstants(operation) && operation != WordOperationForm::kCopy;
}

bool WordOperationCsv::WritesSourceAddress(const WordOperationValues& values)
{
    return values.m_Operation == WordOperationForm::kCopy ||
           (ReadsOperand(values.m_Operation) && values.m_OperandIsAddress == 1);
}

BOOL WordOperationCsv::WriteOperationColumns(CPartFileRecord& part, const WordOperationValues& values,
                                             CCsvFile& csv)
{
    const int32_t operation = values.m_Operation;
    if (ReadsOperand(operation) && !part.WriteCsvBlock6(csv, values.m_Operand, TXT_UI_SER_LABEL_OPERAND_ADDRESS))
        return FALSE;
    if (operation == WordOperationForm::kCopy)
    {
        if (!part.WriteCsvBlock6(csv, values.m_Source, TXT_UI_SER_LABEL_WRITE_VALUE))
            return FALSE;
    }
    else if (WritesSourceAddress(values))
    {
        if (!part.WriteCsvBlock6(csv, values.m_Source, TXT_UI_SER_LABEL_SECOND_VALUE))
            return FALSE;
    }
    else if (ReadsOperand(operation))
    {
        if (!WriteValue(csv, TXT_UI_SER_LABEL_SECOND_VALUE, values.m_FirstValue, values))
            return FALSE;
    }
    else if (!WriteValue(csv, TXT_UI_SER_LABEL_WRITE_VALUE, values.m_FirstValue, values) ||
             (WordOperationForm::IsTwoConstants(operation) &&
              !WriteValue(csv, TXT_UI_SER_LABEL_SECOND_VALUE, values.m_SecondValue, values)))
        return FALSE;
    if (values.m_FirstExtraFlag == 1 &&
        !part.WriteCsvBlock6(csv, values.m_FirstExtra, TXT_UI_SER_LABEL_FIRST_EXTRA_ADDRESS))
        return FALSE;
    return values.m_SecondExtraFlag != 1 ||
           part.WriteCsvBlock6(csv, values.m_SecondExtra, TXT_UI_SER_LABEL_SECOND_EXTRA_ADDRESS);
}

BOOL WordOperationCsv::ReadOperationColumns(CPartFileRecord& part, WordOperationValues& values, CCsvFile& csv,
                                            int& column)
{
    const int32_t operation = values.m_Operation;
    if (ReadsOperand(operation) &&
        !part.ReadCsvBlock6(values.m_Operand, csv, ++column, kOperandAddressKind, TXT_UI_SER_LABEL_OPERAND_ADDRESS))
        return FALSE;
    const bool valueLabel = !ReadsOperand(operation);
    if (!CheckLabel(csv, ++column, valueLabel ? TXT_UI_SER_LABEL_WRITE_VALUE : TXT_UI_SER_LABEL_SECOND_VALUE))
        return FALSE;
    if (WritesSourceAddress(values))
    {
        CString text;
        if (!csv.GetFieldText(++column, text, TXT_MSG_SER_UNREADABLE))
            return FALSE;
        const uint32_t handle = CPartFileRecord::RegisterTagName(text, kOperandAddressKind);
        if (handle == 0)
            return Refuse(csv, column, TXT_MSG_SER_ADDRESS);
        values.m_Source = handle;
    }
    else
    {
        double first = 0;
        if (!ReadValue(csv, ++column, first, values))
            return FALSE;
        if (!InRange(first, values))
            return Refuse(csv, column, TXT_MSG_SER_VALUE_RANGE);
        values.m_FirstValue = first;
        if (WordOperationForm::IsTwoConstants(operation))
        {
            double second = 0;
            if (!CheckLabel(csv, ++column, TXT_UI_SER_LABEL_SECOND_VALUE) || !ReadValue(csv, ++column, second, values))
                return FALSE;
            values.m_SecondValue = second;
        }
    }
    if (values.m_FirstExtraFlag == 1 &&
        !part.ReadCsvBlock6(values.m_FirstExtra, csv, ++column, kOperandAddressKind,
                            TXT_UI_SER_LABEL_FIRST_EXTRA_ADDRESS))
        return FALSE;
    return values.m_SecondExtraFlag != 1 ||
           part.ReadCsvBlock6(values.m_SecondExtra, csv, ++column, kOperandAddressKind,
                              TXT_UI_SER_LABEL_SECOND_EXTRA_ADDRESS);
}

BOOL WordOperationCsv::WriteSubOperationHead(CPartFileRecord& part, PartsRecord& record, UINT kindTextId,
                                             uint32_t destination, CCsvFile& csv)
{
    return csv.WriteLabeledText(TXT_UI_SER_LABEL_ITEM_NAME, record.NameText()) &&
           csv.WriteTwoTextIdFields(TXT_UI_SER_LABEL_ITEM_KIND, kindTextId) && part.WriteCsvBlock7(csv, destination);
}

BOOL WordOperationCsv::ReadSubOperationHead(CPartFileRecord& part, PartsRecord& record, UINT kindTextId,
                                            uint32_t& destination, CCsvFile& csv, int& column)
{
    column = 0;
    CString name;
    if (!csv.CheckFieldTextId(column, TXT_UI_SER_LABEL_ITEM_NAME, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_OBJECT_NAME) ||
        !csv.GetFieldText(++column, name, TXT_MSG_SER_UNREADABLE) ||
        !csv.CheckFieldTextId(++column, TXT_UI_SER_LABEL_ITEM_KIND, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_LABEL) ||
        !csv.CheckFieldTextId(++column, kindTextId, TXT_MSG_SER_UNREADABLE, TXT_MSG_SER_OBJECT_KIND))
        return FALSE;
    record.NameText() = name;
    return part.ReadCsvBlock7(destination, csv, ++column, kDestinationAddressKind);
}
