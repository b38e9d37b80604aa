// The port records of the serial lines (kinds 0, 1 and 2): eight bytes of line codes. The O/I link
// port (kind 0) converts the first five codes; the two serial ports convert all six.
#pragma once
#include <array>

#include "Records/Settings/CCommPortRecord.h"

class CSerialPortRecord : public CCommPortRecord
{
public:
    // payload: baud rate, data bits, stop bits, parity, fifth and sixth code, two reserved bytes
    using SerialPortBlock = std::array<uint8_t, 8>;

    CSerialPortRecord(int32_t kind, const SerialPortBlock& defaults, int convertedCodes);

    int Serialize(CArchive& ar) override { return SerializeBytes(ar, m_block.data(), kBlockSize); }
    int GetRecordSize() const override { return kBlockSize; }
    void ToEditorObject(PortEntry* entry) override;
    void FromEditorObject(const PortEntry* entry) override;
    CCommPortRecord& AssignAll(const CCommPortRecord& other) override;
    // A format whose baud-rate codes end earlier: a higher code reads as no rate, and a rate of a higher
    // code is stored as code 0.
    void SetHighestBaudCode(uint8_t code) { m_highestBaudCode = code; }

    static constexpr int kBlockSize = 8;
    SerialPortBlock m_block;

private:
    int m_convertedCodes;
    uint8_t m_highestBaudCode = 9;
};

class CCommPortKind0Record : public CSerialPortRecord
{
public:
    CCommPortKind0Record() : CSerialPortRecord(0, {0, 1, 0, 0, 0, 1, 0, 0}, 5) {}
};

class CSerial1PortEntry : public CSerialPortRecord
{
public:
    CSerial1PortEntry() : CSerialPortRecord(1, {}, 6) {}
};

class CSerial2PortEntry : public CSerialPortRecord
{
public:
    CSerial2PortEntry() : CSerialPortRecord(2, {0, 0, 1, 0, 0, 0, 0, 0}, 6) {}
};
