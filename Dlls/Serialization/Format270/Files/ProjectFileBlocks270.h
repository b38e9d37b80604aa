// The packed blocks of the format-2.70 binary project file that the later formats do not share: the
// communication, network and station blocks of the fixed part, the twenty list entries, and the
// alarm-log blocks whose count the alarm-log header gives. The header, addresses, station block, names
// and trigger are the later formats' blocks.
#pragma once
#include <cstdint>

#include "Format410/Files/ProjectFileBlocks410.h"
#include "Format470/ProjectFileBlocks.h"

namespace ser270
{
#pragma pack(push, 1)

struct SystemBlock
{
    int16_t word0 = 0;
    int16_t word2 = 0;
    int16_t reserved4 = 0;
    uint8_t flag6 = 1;
    uint8_t flag7 = 1;
    int16_t word8 = 1;
    uint8_t flag10 = 1;
    uint8_t flag11 = 0;
    uint8_t flag12 = 0;
    uint8_t byte13 = 0;
    uint8_t invertedFlag14 = 1;
    uint8_t reserved15 = 0;
    uint8_t flag16 = 0;
    uint8_t flag17 = 0;
    int16_t reserved18 = 0;
};

struct SerialBlock1
{
    uint8_t baudCode = 6;
    uint8_t dataBitsCode = 0;
    uint8_t parityCode = 0;
    uint8_t stopBitsCode = 2;
    uint8_t flag4 = 1;
    uint8_t byte5 = 0;
    uint8_t reserved6[2] = {};
};

// Serial block 2 stands in the file around its address: bytes 0 to 19, the address, bytes 20 to 31.
struct SerialBlock2Head
{
    uint8_t baudCode = 4;
    uint8_t dataBitsCode = 0;
    uint8_t parityCode = 1;
    uint8_t stopBitsCode = 2;
    uint8_t flag4 = 1;
    uint8_t code5 = 0; // 0 to 15
    uint8_t byte6 = 0;
    uint8_t byte7 = 0;
    uint8_t flag8 = 0;
    uint8_t flag9 = 0;
    uint8_t byte10 = 0;
    uint8_t reserved11 = 0;
    uint8_t byte12 = 5;
    uint8_t byte13 = 20;
    uint8_t byte14 = 0;
    uint8_t code15 = 1; // 0 to 2
    uint32_t value16 = 0;
};

struct ReservedTwelve
{
    uint8_t reserved[12] = {};
};

// The link block stands around its address: bytes 0 to 3, the address, bytes 4 to 7.
struct LinkBlockHead
{
    uint8_t flag0 = 1;
    uint8_t flag1 = 0;
    uint8_t reserved2[2] = {};
};

struct ReservedFour
{
    uint8_t reserved[4] = {};
};

struct OptionWordBlock
{
    uint16_t flags = 2; // bits 1 to 15
    uint8_t flag2 = 0;
    uint8_t baudCode = 8;
    int16_t reserved4 = 0;
    uint8_t flag6 = 1;
    uint8_t byte7 = 0;
};

struct ExtensionBlock
{
    int32_t value0 = 1;
    uint8_t reserved4[45] = {};
    uint8_t flag49 = 0;
    uint8_t reserved50[6] = {};
};

struct NetworkBlock
{
    char interfaceName[4] = {'e', 't', 'h', '0'}; // no terminating zero
    int32_t reserved4 = 0;
    int32_t value8 = 0;
    int32_t value12 = 0;
    int32_t value16 = 0;
    uint8_t reserved20[8] = {};
};

struct ExpansionArea
{
    uint8_t bytes[32] = {};
};

struct OptionBlock
{
    uint8_t bits0 = 0; // bits 0 to 4
    uint8_t flag1 = 1;
    uint8_t reserved2[3] = {};
    uint8_t byte5 = 0;
    uint8_t addressUsed = 0;
    uint8_t reserved7 = 0;
};

struct CodeBlock
{
    uint8_t code0 = 0; // 1 to 5, 0 none
    uint8_t flag1 = 0;
    uint8_t flag2 = 0;
    uint8_t code3 = 0; // 1 to 3, 0 none
    uint8_t reserved4[4] = {};
};

struct ListFlags
{
    uint8_t reserved0[3] = {};
    uint8_t bits3 = 0; // bits 0 and 1
};

struct ListEntry
{
    uint8_t invertedFlag = 0;
    uint8_t mode = 0; // 0 to 2; mode 0 keeps one byte in address B's first byte
    uint8_t flag = 0;
    uint8_t reserved3 = 0;
    TagRefSpec addressA;
    TagRefSpec addressB;
    TagRefSpec addressC;
    uint8_t shared[4] = {}; // the same four bytes in every entry
    uint8_t flagBits = 0;   // bits 0 and 1
    uint8_t reserved33[3] = {};
    TagRefSpec addressD;
};

struct ProjectInfoBlock
{
    char projectName[52] = {};
    char text52[16] = {};
    char text68[44] = {};
    char text112[44] = {};
    int32_t value156 = 0;
};

// The fixed alarm-log blocks from 1356 to 1419: header, three addresses, mode code, two outputs.
struct AlarmLogBlocks
{
    uint8_t blockCount = 0;
    uint8_t flags = 2; // bit 6: sixteen addresses a block, one a channel
    int16_t value2 = 1;
    int16_t value4 = 0;
    int16_t value6 = 0;
    int16_t value8 = 1024;
    int16_t value10 = 20;
    TagRefSpec address1;
    TagRefSpec address2;
    TagRefSpec address3;
    uint8_t reserved0[2] = {};
    uint8_t modeCode = 0;
    uint8_t reserved3 = 0;
    uint8_t output1Bits0 = 0;
    uint8_t output1Bits1 = 0;
    int16_t output1Reserved = 0;
    TagRefSpec output1Address;
    uint8_t output2Bits0 = 0;
    uint8_t output2Bits1 = 0;
    int16_t output2Reserved = 0;
    TagRefSpec output2Address;
};

struct AlarmLogBlockRecord
{
    uint16_t invertedChannelFlags = 0xFFFF;
    uint16_t channelFlags = 0;
    uint8_t code = 0;
    uint8_t reserved5[3] = {};
};

struct ChannelValues
{
    int16_t first = 0;
    int16_t second = 0;
};

#pragma pack(pop)

static_assert(sizeof(SystemBlock) == 20, "SystemBlock layout");
static_assert(sizeof(SerialBlock1) == 8, "SerialBlock1 layout");
static_assert(sizeof(SerialBlock2Head) == 20, "SerialBlock2Head layout");
static_assert(sizeof(LinkBlockHead) == 4, "LinkBlockHead layout");
static_assert(sizeof(OptionWordBlock) == 8, "OptionWordBlock layout");
static_assert(sizeof(ExtensionBlock) == 56, "ExtensionBlock layout");
static_assert(sizeof(NetworkBlock) == 28, "NetworkBlock layout");
static_assert(sizeof(OptionBlock) == 8, "OptionBlock layout");
static_assert(sizeof(ser410::NameOptionBlock) == 20, "station block layout");
static_assert(sizeof(CodeBlock) == 8, "CodeBlock layout");
static_assert(sizeof(ListEntry) == 44, "ListEntry layout");
static_assert(sizeof(ProjectInfoBlock) == 160, "ProjectInfoBlock layout");
static_assert(sizeof(MessageFormatBlock) == 12, "message format layout");
static_assert(sizeof(ser410::ProjectScriptBlock) == 16, "trigger layout");
static_assert(sizeof(AlarmLogBlocks) == 64, "AlarmLogBlocks layout");
static_assert(sizeof(AlarmLogBlockRecord) == 8, "AlarmLogBlockRecord layout");
static_assert(sizeof(ChannelValues) == 4, "ChannelValues layout");
} // namespace ser270
