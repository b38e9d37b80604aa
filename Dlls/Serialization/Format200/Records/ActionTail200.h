// The tail the format-2.00 bit and key buttons and the bit command store behind their base: the 8-byte
// kind block (its stored type, count and flag value), the comment, the 12-byte action block (its flag
// byte and the action or key code), the operated bit's address and a 4-byte option block that nothing
// reads. The bit operations' action codes follow the later formats' stored-operation rule.
#pragma once
#include <array>
#include <cstdint>

#include "CArchive.h"
#include "CString.h"
#include "Records/Devices/UsedTagEntry.h"

#pragma pack(push, 1)

namespace ser200
{
struct KindBlock200
{
    uint8_t m_Reserved = 8;
    uint8_t m_StoredType = 51;
    int16_t m_Count = 0;
    uint32_t m_FlagValue = 0; // 1: on
};

struct ActionBlock200
{
    uint8_t m_Flags = 0; // bit 0x20: the second bit action
    std::array<uint8_t, 3> m_Reserved1 = {};
    int32_t m_Code = 0; // the bit action code, or the key code
    uint32_t m_Reserved2 = 0;
};
} // namespace ser200

#pragma pack(pop)

static_assert(sizeof(ser200::KindBlock200) == 8, "the 2.00 kind block is 8 bytes");
static_assert(sizeof(ser200::ActionBlock200) == 12, "the 2.00 action block is 12 bytes");

namespace ser200
{
class ActionTail200
{
public:
    static constexpr uint32_t kFixedSize =
        sizeof(KindBlock200) + sizeof(ActionBlock200) + sizeof(UsedTagEntry) + 4;

    // The blocks in stored order, the comment after the kind block.
    void Read(CArchive& ar, CString& comment);
    static uint32_t Size(const CString& comment);
    // The editor's bit action of the stored code and flag, 3 in place of 2 for a button in pressed mode;
    // current when they name no action.
    int32_t BitAction(int32_t current, bool pressedMode) const;
    bool FlagIsOn() const { return m_Kind.m_FlagValue == 1; }

    KindBlock200 m_Kind;
    ActionBlock200 m_Action;
    UsedTagEntry m_Address = {0, 0, 255, 0, 0};
    std::array<uint8_t, 4> m_Option = {};
};
} // namespace ser200
