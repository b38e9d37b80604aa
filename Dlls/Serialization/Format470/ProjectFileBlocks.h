// The fixed blocks of the binary project file, each with the defaults its layout gives, laid out
// byte for byte as stored (little-endian, no padding). The worker reads and writes them whole.
#pragma once
#include <cstdint>

#pragma pack(push, 1)

// A stored address: device, station, bit (255 = whole word), a reserved byte, the address number.
struct TagRefSpec
{
    uint8_t device = 0;
    uint8_t station = 0;
    uint8_t bit = 255;
    uint8_t reserved = 0;
    uint32_t number = 0;
};

// Also opens the transfer project file.
struct ProjectFileHeader
{
    uint16_t lengthLow = 0;
    uint16_t reserved2 = 0;
    uint8_t versionSecond = 0;
    uint8_t versionThird = 0;
    uint8_t versionFirst = 0;
    uint8_t versionForm = 3;
    uint32_t opt8 = 0;
    uint32_t reserved12 = 0;
    uint8_t model = 56;
    uint8_t mode = 0;
    uint8_t opt18 = 0;
    uint8_t opt19 = 0;
    uint8_t opt20 = 0;
    uint8_t opt21 = 0;
    uint8_t opt22 = 0;
    uint8_t reserved23 = 0;
};

struct SystemBlock1
{
    int16_t opt24 = 0;
    int16_t opt26 = 0;
    int16_t reserved28 = 0;
    uint8_t opt30 = 1;
    uint8_t opt31 = 1;
    int16_t opt32 = 1;
    uint8_t opt34 = 1;
    uint8_t opt35 = 0;
    TagRefSpec addr36;
    uint8_t opt44 = 0;
    uint8_t opt45 = 0;
    uint8_t opt46 = 1;
    uint8_t opt47 = 0;
    uint8_t opt48 = 0;
    uint8_t opt49 = 0;
    int16_t opt50 = 0;
    uint32_t opt52 = 0;
};

struct SystemBlock2
{
    int16_t opt64 = 0;
    uint8_t reserved66[2] = {};
    uint8_t opt68 = 0;
    uint8_t reserved69 = 0;
    int16_t opt70 = 0;
    uint8_t opt72 = 0;
    uint8_t reserved73[3] = {};
};

struct OptionPairBlock
{
    uint8_t opt76 = 1;
    uint8_t opt77 = 0;
    int16_t reserved78 = 0;
};

struct SystemBlock3
{
    uint8_t bits88 = 0;
    uint8_t reserved89 = 0;
    uint8_t bits90 = 0;
    uint8_t reserved91 = 0;
    uint8_t bits92 = 0;
    uint8_t opt93 = 1;
    uint8_t reserved94[2] = {};
    uint8_t opt96 = 0;
    uint8_t opt97 = 0;
    uint8_t opt98 = 0;
    uint8_t reserved99 = 0;
    TagRefSpec addr100;
    int16_t word108 = 0;
    int16_t word110 = 0;
};

struct SystemBlock4
{
    uint8_t bits112 = 0;
    uint8_t bits113 = 255;
    uint8_t bits114 = 255;
    uint8_t bits115 = 255;
    TagRefSpec addr116;
    char text124[8] = {}; // eight characters fill it without a terminating zero
    uint8_t bits132 = 1;
    uint8_t reserved133 = 0;
    int16_t opt134 = 1;
    int16_t opt136 = 0;
    int16_t opt138 = 0;
};

struct ProjectTextBlock
{
    char projectName[52] = {};
    char text192[44] = {};
    char text236[44] = {};
    uint32_t opt280 = 0;
};

struct MessageFormatBlock
{
    uint8_t useFlag = 0;
    uint8_t itemCount = 0;
    uint8_t secondNumberPlusOne = 0;
    uint8_t reserved = 0;
    TagRefSpec address;
};

struct TriggerWordPair
{
    uint16_t entryCount = 16;
    uint16_t reserved = 0;
};

struct TriggerEntryBlock
{
    int16_t number = 0;
    int16_t enabled = 0;
    uint8_t operand[8] = {}; // an address for kinds 4 and 5, the value times ten for kind 7
    uint8_t kind = 255;
    uint8_t reserved13 = 0;
    int16_t subCode = 0;
};

// Format 4.50 at 296, in place of the entry count: the one trigger's switch (1 on) and value.
struct TriggerSwitchBlock
{
    uint16_t enabled = 0;
    uint16_t value = 0;
};

// Format 4.50 at 300: the one trigger entry, the later format's entry without its number and switch.
struct OneTriggerBlock
{
    uint8_t operand[8] =
        {}; // device, station, area code, 0, the address for modes 4 and 5; the value times ten for 7
    uint8_t mode = 255;
    uint8_t reserved9 = 0;
    int16_t dataType = 0;
};

// The user password settings that precede the accounts.
struct EntryListBlock
{
    int32_t length = 0;
    uint8_t flags = 0;
    uint8_t accountCount = 1;
    uint8_t listValue1 = 1;
    uint8_t listValue2 = 5;
    TagRefSpec listAddress1;
    TagRefSpec listAddress2;
};

struct AccountBlock
{
    char name[8] = {}; // eight characters end at the zero byte that follows
    uint8_t nameEnd = 0;
    uint8_t number = 0;
    int16_t groups = 0; // bit g: a member of group g
    char password[16] = {};
};

struct GroupNameSlot
{
    char name[16] = {};
};

struct TrailerBlock
{
    int32_t length = 48;
    uint8_t trailerByte = 0;
    uint8_t reserved5 = 0;
    uint16_t reserved6 = 0;
};

struct FinalBlock
{
    uint8_t final0 = 0;
    uint8_t reserved1[3] = {};
    int16_t final4 = 1;
    int16_t final6 = 10;
    uint8_t reserved8[32] = {};
};

#pragma pack(pop)

struct ProjectBodyColumn;

// How a format lays out the binary project file where the formats and series differ: the body column
// of the format (its widths, so the sixteen 16-byte trigger entries or the switch and one 12-byte
// entry, and the length without the accounts); whether bytes 4 and 8 of the closing block carry the
// trailer byte and the expansion module's use (else they are 0, and the closing block is stored as the
// worker holds it), and whether header byte 22 is read. The worker's profile names its row; without
// one, the later format's.
struct ProjectFileLayout
{
    const ProjectBodyColumn* column;
    bool closingOptionBytes;
    bool readsHeaderByte22;
    // The column's switch and one trigger entry of format 4.50, in place of the sixteen entries.
    bool OneTrigger() const;
};

static_assert(sizeof(TagRefSpec) == 8, "TagRefSpec layout");
static_assert(sizeof(ProjectFileHeader) == 24, "ProjectFileHeader layout");
static_assert(sizeof(SystemBlock1) == 32, "SystemBlock1 layout");
static_assert(sizeof(SystemBlock2) == 12, "SystemBlock2 layout");
static_assert(sizeof(OptionPairBlock) == 4, "OptionPairBlock layout");
static_assert(sizeof(SystemBlock3) == 24, "SystemBlock3 layout");
static_assert(sizeof(SystemBlock4) == 28, "SystemBlock4 layout");
static_assert(sizeof(ProjectTextBlock) == 144, "ProjectTextBlock layout");
static_assert(sizeof(MessageFormatBlock) == 12, "MessageFormatBlock layout");
static_assert(sizeof(TriggerWordPair) == 4, "TriggerWordPair layout");
static_assert(sizeof(TriggerEntryBlock) == 16, "TriggerEntryBlock layout");
static_assert(sizeof(TriggerSwitchBlock) == 4, "TriggerSwitchBlock layout");
static_assert(sizeof(OneTriggerBlock) == 12, "OneTriggerBlock layout");
static_assert(sizeof(EntryListBlock) == 24, "EntryListBlock layout");
static_assert(sizeof(AccountBlock) == 28, "AccountBlock layout");
static_assert(sizeof(GroupNameSlot) == 16, "GroupNameSlot layout");
static_assert(sizeof(TrailerBlock) == 8, "TrailerBlock layout");
static_assert(sizeof(FinalBlock) == 40, "FinalBlock layout");
