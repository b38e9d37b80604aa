// The settings of one communication port of a panel, one record class per port kind; the kind
// code in the base names the class, so that lists of ports are copied kind by kind.
//   0 "O/I Link", 1 "SERIAL1", 2 "SERIAL2", 3 "USB", 4 "Ethernet", 5 "Parallel", 6 extra port.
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

// An entry of the USB and Ethernet ports' pair lists.
struct PortTextPair
{
    CString m_Text;
    int32_t m_Value = -1;
};

// Kinds 3 and 4: a pair list that starts with one default pair.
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
