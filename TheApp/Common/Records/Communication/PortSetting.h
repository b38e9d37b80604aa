// One data record of a user-communication command, one record class per kind; the kind code in the
// base names the class, so that a command's list is copied kind by kind. (The class names are those
// the records had when they were taken for port settings; the kinds are data kinds.)
//   0 constant text, 1 constant hexadecimal digits, 2 device data, 3 character key table,
//   4 hexadecimal key table, 5 check code, 6 byte count.
#pragma once

#include <array>
#include <cstdint>

#include "CArray.h"
#include "CString.h"

#pragma pack(push, 1)

class PortSetting
{
public:
    // construction
    PortSetting(const PortSetting& source) = default;
    PortSetting& operator=(const PortSetting& source) = default;
    virtual ~PortSetting();
    // A new default record of the kind; null for a code that names no kind.
    static PortSetting* Create(int32_t kind);
    // A new copy of the class that the source's kind code names; null when the code names no kind
    // or a class the source is not.
    static PortSetting* CreateCopy(const PortSetting& source);

    // attributes
    int32_t m_Kind = -1;
    CString m_DescriptionText;
    uint32_t m_CommandMode = 0;

protected:
    explicit PortSetting(int32_t kind) : m_Kind(kind) {}
};

// Kinds 0 and 1: the base and one text.
template <int32_t KindCode> class TextPortSetting : public PortSetting
{
public:
    TextPortSetting() : PortSetting(KindCode) {}

    CString m_Text;
};
using OiLinkPortSetting = TextPortSetting<0>;
using Serial1PortSetting = TextPortSetting<1>;

class Serial2PortSetting : public PortSetting
{
public:
    Serial2PortSetting() : PortSetting(2) {}

    uint32_t m_DataFormat = 1;
    uint16_t m_ItemWidth = 1;
    uint32_t m_VariableLength = 0;
    uint16_t m_ItemCount = 1;
    uint32_t m_DataAddress = 0; // address handles: the data address, the second and the length address
    uint32_t m_UseSecondAddress = 0;
    uint32_t m_SecondAddress = 0;
    uint32_t m_FormatOption = 0;
    uint32_t m_LengthSource = 0;
    uint32_t m_LengthAddress = 0;
};

// A row of the key tables (kinds 3 and 4): the key and its value, -1 while not set.
struct PortTextPair
{
    CString m_KeyText;
    int32_t m_KeyValue = -1;
};

// Kinds 3 and 4: a key table that starts with one default row, and the address of its value.
template <int32_t KindCode> class PairListPortSetting : public PortSetting
{
public:
    PairListPortSetting() : PortSetting(KindCode) { m_Pairs.SetSize(1); }
    PairListPortSetting(const PairListPortSetting& source) = default;
    PairListPortSetting& operator=(const PairListPortSetting& source) = default;

    uint16_t m_RowCount = 1;
    CArray<PortTextPair, const PortTextPair&> m_Pairs;
    uint32_t m_TargetAddress = 0;
};
using UsbPortSetting = PairListPortSetting<3>;
using EthernetPortSetting = PairListPortSetting<4>;

class ParallelPortSetting : public PortSetting
{
public:
    ParallelPortSetting() : PortSetting(5) {}

    uint16_t m_StartPosition = 1;
    uint32_t m_CheckMethod = 0;
    uint32_t m_CheckOption = 0;
    uint16_t m_CheckSize = 2;
    uint16_t m_EndPosition = 0;
};

class ExtraPortSetting : public PortSetting
{
public:
    ExtraPortSetting() : PortSetting(6) {}

    uint32_t m_ByteCount = 1;
};

#pragma pack(pop)

static_assert(sizeof(PortSetting) == 16, "PortSetting layout");
static_assert(sizeof(OiLinkPortSetting) == 20 && sizeof(Serial1PortSetting) == 20, "text port layout");
static_assert(sizeof(Serial2PortSetting) == 52, "Serial2PortSetting layout");
static_assert(sizeof(PortTextPair) == 8, "PortTextPair layout");
static_assert(sizeof(UsbPortSetting) == 38 && sizeof(EthernetPortSetting) == 38, "pair port layout");
static_assert(sizeof(ParallelPortSetting) == 30, "ParallelPortSetting layout");
static_assert(sizeof(ExtraPortSetting) == 20, "ExtraPortSetting layout");
