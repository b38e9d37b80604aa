/*
 * Picks the record class for a port kind and translates the one-byte codes of a stored serial line
 * to plain numbers and back. Both directions of a setting search the same table, so a changed row
 * takes effect on load and on save together.
 */
#include "Records/Settings/CCommPortRecord.h"

#include "Records/Settings/CCommPortKind4Record.h"
#include "Records/Settings/CCommPortLinkRecord.h"
#include "Records/Settings/CPlainPortRecord.h"
#include "Records/Settings/CSerialPortRecord.h"

namespace
{
struct CodeValue
{
    uint8_t code;
    int32_t value;
};

const CodeValue kBaudRates[] = {{1, 1200},  {2, 2400},  {3, 4800},   {4, 9600},  {5, 19200},
                                {6, 38400}, {7, 57600}, {8, 115200}, {9, 187500}};
const CodeValue kDataBits[] = {{0, 7}, {1, 8}};
// Value 1 has no row here: StopBitsToCode(1) gives 0, and that code reads back as 0.
const CodeValue kStopBits[] = {{0, 0}, {1, 2}};
const CodeValue kThreeWay[] = {{0, 0}, {1, 1}, {2, 2}}; // parity and the sixth serial code
const CodeValue kFlag[] = {{0, 0}, {1, 1}};

template <size_t N> int32_t ValueOf(const CodeValue (&table)[N], uint8_t code)
{
    for (const CodeValue& row : table)
        if (row.code == code)
            return row.value;
    return -1;
}

template <size_t N> uint8_t CodeOf(const CodeValue (&table)[N], int32_t value)
{
    for (const CodeValue& row : table)
        if (row.value == value)
            return row.code;
    // What 0 reads back as depends on the table: for 9 data bits it is the row of 7, while for an
    // unknown baud rate it has no row and comes back as -1.
    return 0;
}
} // namespace

// The caller owns the new record. CCommSettingsFile uses the result without a null test, so each
// kind in its port order needs a case here.
std::unique_ptr<CCommPortRecord> CCommPortRecord::Create(int32_t kind)
{
    switch (kind)
    {
    case 0:
        return std::make_unique<CCommPortKind0Record>();
    case 1:
        return std::make_unique<CSerial1PortEntry>();
    case 2:
        return std::make_unique<CSerial2PortEntry>();
    case 3:
        return std::make_unique<CUsbPortEntry>();
    case 4:
        return std::make_unique<CCommPortKind4Record>();
    case 5:
        return std::make_unique<CCommPortKind5Record>();
    case 6:
        return std::make_unique<CExtraPort6Entry>();
    case 7:
    case 8:
    case 9:
        return std::make_unique<CCommPortLinkRecord>(kind);
    default:
        return nullptr;
    }
}

// Copies the kind too, so a record can end up with a PortKind other than the one it was created
// for.
CCommPortRecord& CCommPortRecord::Assign(const CCommPortRecord& other)
{
    if (&other != this)
    {
        PortKind = other.PortKind;
        ResetFlag = other.ResetFlag;
    }
    return *this;
}

int32_t CCommPortRecord::BaudRateFromCode(uint8_t code)
{
    return ValueOf(kBaudRates, code);
}
uint8_t CCommPortRecord::BaudRateToCode(int32_t rate)
{
    return CodeOf(kBaudRates, rate);
}
int32_t CCommPortRecord::DataBitsFromCode(uint8_t code)
{
    return ValueOf(kDataBits, code);
}
uint8_t CCommPortRecord::DataBitsToCode(int32_t bits)
{
    return CodeOf(kDataBits, bits);
}
int32_t CCommPortRecord::StopBitsFromCode(uint8_t code)
{
    return ValueOf(kStopBits, code);
}
uint8_t CCommPortRecord::StopBitsToCode(int32_t bits)
{
    return CodeOf(kStopBits, bits);
}
int32_t CCommPortRecord::ParityFromCode(uint8_t code)
{
    return ValueOf(kThreeWay, code);
}
uint8_t CCommPortRecord::ParityToCode(int32_t parity)
{
    return CodeOf(kThreeWay, parity);
}
int32_t CCommPortRecord::FlagFromCode(uint8_t code)
{
    return ValueOf(kFlag, code);
}
uint8_t CCommPortRecord::FlagToCode(int32_t flag)
{
    return CodeOf(kFlag, flag);
}
// Shares the parity's table, so a new row there extends both settings.
int32_t CCommPortRecord::Mode3FromCode(uint8_t code)
{
    return ValueOf(kThreeWay, code);
}
uint8_t CCommPortRecord::Mode3ToCode(int32_t mode)
{
    return CodeOf(kThreeWay, mode);
}
