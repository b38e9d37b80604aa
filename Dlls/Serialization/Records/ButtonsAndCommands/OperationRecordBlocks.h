// The fixed blocks of the operation parts that run something when triggered: the print parts' kind and
// print blocks, the script parts' kind and script blocks, and the timer's kind and settings blocks. Each
// is the memory image written and read as it lies.
#pragma once
#include <cstdint>

#include "Records/PartBases/PartRecordBlocks.h"

#pragma pack(push, 1)

// The kind block of an operation part: its length counts the two padded texts after it; the last word
// is the print button's comment flag and 0 for every other kind.
struct OperationKindBlock
{
    BlockHeader m_Head;
    uint32_t m_CommentFlag = 0;
};

struct PrintBlock
{
    uint8_t m_PrintMode = 0; // 128 for the editor's print mode 2
    uint8_t m_SecondOption = 0;
    uint16_t m_Reserved1 = 0;
    uint8_t m_FirstOption = 0;
    uint8_t m_Reserved2[3] = {};
};

struct ScriptBlock
{
    int16_t m_ScriptNumber = 0;
    uint16_t m_Reserved = 0;
};

struct TimerSettingsBlock
{
    int16_t m_SettingA = 0;
    uint8_t m_TimeSource = 0; // 1: the time comes from the time address
    uint8_t m_Option = 0;
    uint16_t m_ConstantTime = 0;
    uint16_t m_Reserved = 0;
};

#pragma pack(pop)

static_assert(sizeof(OperationKindBlock) == 8, "an operation kind block is 8 bytes");
static_assert(sizeof(PrintBlock) == 8, "the print block is 8 bytes");
static_assert(sizeof(ScriptBlock) == 4, "the script block is 4 bytes");
static_assert(sizeof(TimerSettingsBlock) == 8, "the timer settings block is 8 bytes");
