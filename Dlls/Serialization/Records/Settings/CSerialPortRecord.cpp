/*
 * Converts the line codes of a serial port record to editor values and back through one table of
 * function pairs, whose order must match the byte order of the block. The record's count of
 * converted codes limits both passes, so bytes past it keep what the defaults, a load or a copy
 * put there.
 */
#include "Records/Settings/CSerialPortRecord.h"

namespace
{
// The line codes in block order, each with its conversion both ways.
struct SerialCode
{
    int32_t (*fromCode)(uint8_t);
    uint8_t (*toCode)(int32_t);
};

const SerialCode kSerialCodes[] = {
    {&CCommPortRecord::BaudRateFromCode, &CCommPortRecord::BaudRateToCode},
    {&CCommPortRecord::DataBitsFromCode, &CCommPortRecord::DataBitsToCode},
    {&CCommPortRecord::StopBitsFromCode, &CCommPortRecord::StopBitsToCode},
    {&CCommPortRecord::ParityFromCode, &CCommPortRecord::ParityToCode},
    {&CCommPortRecord::FlagFromCode, &CCommPortRecord::FlagToCode},
    {&CCommPortRecord::Mode3FromCode, &CCommPortRecord::Mode3ToCode},
};
} // namespace

CSerialPortRecord::CSerialPortRecord(int32_t kind, const SerialPortBlock& defaults, int convertedCodes)
    : CCommPortRecord(kind), m_block(defaults), m_convertedCodes(convertedCodes)
{
}

void CSerialPortRecord::ToEditorObject(PortEntry* entry)
{
    if (entry == nullptr)
        return;
    // Editor values are numbered from 1: block byte 0 goes to PortValue(1).
    for (int i = 0; i < m_convertedCodes; ++i)
        entry->PortValue(i + 1) = kSerialCodes[i].fromCode(m_block[i]);
    // Runs after the loop to replace the converted rate: with a highest code of 9, code 10 gives
    // -1.
    if (m_convertedCodes > 0 && m_block[0] > m_highestBaudCode)
        entry->PortValue(1) = -1;
}

void CSerialPortRecord::FromEditorObject(const PortEntry* entry)
{
    if (entry == nullptr)
        return;
    for (int i = 0; i < m_convertedCodes; ++i)
        m_block[i] = kSerialCodes[i].toCode(entry->PortValue(i + 1));
    if (m_convertedCodes > 0 && m_block[0] > m_highestBaudCode)
        m_block[0] = 0;
}

CCommPortRecord& CSerialPortRecord::AssignAll(const CCommPortRecord& other)
{
    Assign(other);
    if (const auto* serial = dynamic_cast<const CSerialPortRecord*>(&other))
        m_block = serial->m_block;
    return *this;
}
