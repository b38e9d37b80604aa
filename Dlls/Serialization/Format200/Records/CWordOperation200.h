// The word operation the format-2.00 word button and word command store behind their base (Base, the
// button or command base over the later record of the kind): the type block, whose stored type is the
// function (51 set a constant, 52 copy a word, 56 arithmetic, 57 logical) and whose 32-bit value is the
// flag, the comment, then the function's blocks in the later formats' layouts with one text and no copy
// extras (WordOperationForm). Another function refuses the record. Its editor values and uses follow
// the function; a constant and a calculation's constant operand read by the stored value rule of the
// operation's data type (StoredValueRule). The addresses take the editor's fields as the current
// format reads them back: a copy's source is the editor's source, a calculation's first word its
// operand and an address operand its source.
#pragma once
#include <cstdint>
#include <cstring>

#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "Records/ButtonsAndCommands/WordOperationForm.h"
#include "Records/PartBases/StoredValueRule.h"

namespace ser200
{
// The operation data type of the low four bits of a stored type byte: 1, 3, 9, 10 and 11 give 4, 1,
// 5, 2 and 3, any other 0.
int32_t OperationDataTypeToModel(uint8_t typeByte);
// A calculation's operation code: arithmetic 1 to 5 give 6 to 10, logical 1 to 3 give 12, 11 and 13;
// -1 for any other, which leaves the editor's code.
int32_t CalculationCodeToModel(uint8_t function, uint8_t code);

template <class Base> class CWordOperation200 : public Base
{
public:
    static constexpr uint8_t kAddressOperandBit = 0x40;
    static constexpr uint8_t kOneWordCopy = 1;
    static constexpr uint8_t kTwoWordCopy = 2;
    static constexpr int32_t kTwoWordType = 2;

    uint16_t GetCount() const override { return this->m_Form.m_Head.m_Number; }
    // The type block's 32-bit value, which the copy layout holds as two 16-bit halves.
    uint32_t FlagValue() const
    {
        const WordOperationForm& form = this->m_Form;
        if (form.m_Head.m_Code != WordOperationForm::kCopyTag)
            return static_cast<uint32_t>(form.m_RangeFlag);
        return static_cast<uint16_t>(form.m_CopyRangeFlag) | static_cast<uint32_t>(form.m_CopyConstant) << 16;
    }

protected:
    void ReadOperation(CArchive& ar)
    {
        this->m_ObjectName.Empty();
        this->m_Form.m_StoresSecondText = false;
        this->m_Form.m_StoresCopyExtras = false;
        CString noSecondText;
        this->m_Form.Serialize(ar, this->m_ObjectComment, noSecondText);
        if (!this->m_Form.IsLayout())
            throw new CArchiveException(CArchiveException::badIndex);
    }
    uint32_t OperationSize() const { return this->m_Form.GetStoredSize(this->m_ObjectComment, CString()); }

    template <class Record> void OperationToEditor(Record& record) const
    {
        const WordOperationForm& form = this->m_Form;
        switch (form.m_Head.m_Code)
        {
        case WordOperationForm::kConstantTag:
            record.DataType() = OperationDataTypeToModel(form.m_Constant.m_TypeByte);
            record.SetFirstValue(StoredValueRule::ToEditor(form.m_Constant.m_First, DataTypeOf(record)));
            record.OperationCode() = 0;
            record.DestinationAddress() = this->RegisterTagRef(form.m_Destination);
            break;
        case WordOperationForm::kCopyTag:
            if (form.m_Copy.m_WordsPerItem == kOneWordCopy || form.m_Copy.m_WordsPerItem == kTwoWordCopy)
                record.DataType() = form.m_Copy.m_WordsPerItem == kOneWordCopy ? 0 : kTwoWordType;
            record.OperationCode() = WordOperationForm::kCopy;
            // a copy always reads its value from its source word: the editor's operand is that address
            record.OperandIsAddress() = 1;
            record.SourceAddress() = this->RegisterTagRef(form.m_OperandOrSource);
            record.DestinationAddress() = this->RegisterTagRef(form.m_Destination);
            break;
        default:
            CalculationToEditor(record);
            break;
        }
    }
    // The addresses of the function under the comment, in stored order.
    void AddOperationUses(CCrossRefRegistry& registry)
    {
        const WordOperationForm& form = this->m_Form;
        if (form.m_Head.m_Code != WordOperationForm::kConstantTag)
            this->AddAddressUse(registry, form.m_OperandOrSource);
        if (IsCalculation() && OperandIsAddress())
            this->AddAddressUse(registry, OperandAddress());
        this->AddAddressUse(registry, form.m_Destination);
    }

private:
    template <class Record> static int DataTypeOf(Record& record)
    {
        return static_cast<int>(record.DataType());
    }
    bool IsCalculation() const
    {
        const uint8_t function = this->m_Form.m_Head.m_Code;
        return function == WordOperationForm::kArithmeticTag || function == WordOperationForm::kLogicalTag;
    }
    const WordCalculationBlock& Calculation() const
    {
        const WordOperationForm& form = this->m_Form;
        return form.m_Head.m_Code == WordOperationForm::kLogicalTag ? form.m_Logical : form.m_Arithmetic;
    }
    bool OperandIsAddress() const { return (Calculation().m_TypeByte & kAddressOperandBit) != 0; }
    UsedTagEntry OperandAddress() const
    {
        UsedTagEntry address;
        std::memcpy(&address, this->m_Form.m_SecondOperand.data(), sizeof address);
        return address;
    }
    template <class Record> void CalculationToEditor(Record& record) const
    {
        const WordCalculationBlock& block = Calculation();
        record.DataType() = OperationDataTypeToModel(block.m_TypeByte);
        const int32_t code = CalculationCodeToModel(this->m_Form.m_Head.m_Code, block.m_Operation);
        if (code >= 0)
            record.OperationCode() = code;
        record.OperandAddress() = this->RegisterTagRef(this->m_Form.m_OperandOrSource);
        if (OperandIsAddress())
        {
            record.OperandIsAddress() = 1;
            record.SourceAddress() = this->RegisterTagRef(OperandAddress());
        }
        else
        {
            record.OperandIsAddress() = 0;
            record.SetFirstValue(StoredValueRule::ToEditor(this->m_Form.m_SecondOperand, DataTypeOf(record)));
        }
        record.DestinationAddress() = this->RegisterTagRef(this->m_Form.m_Destination);
    }
};
} // namespace ser200
