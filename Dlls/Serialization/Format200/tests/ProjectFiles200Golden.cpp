#include "ProjectFiles200Golden.h"

#include "ExpectedBytes.h"
#include "PartGoldens200.h"

namespace golden200
{
namespace
{
constexpr size_t kWorkspaceSize = 2342;
constexpr size_t kCommentAt = 1830;
constexpr size_t kCommentField = 512;

ExpectedBytes& Address(ExpectedBytes& bytes, const TransferFileBytes& f, uint32_t number, uint8_t bit = 255,
                       uint8_t device = 1)
{
    if (number == 0)
        return bytes.TagRef(0, 255, 255, 0);
    return bytes.TagRef(device, 0, bit, f.deviceDigits ? PartGoldens200::DeviceDigits(number) : number);
}

void Header(ExpectedBytes& b, const TransferFileBytes& f)
{
    // the first header value, the version (second, third, first part), a byte not read
    b.U32(0x1234);
    b.U8(f.version[1]).U8(f.version[2]).U8(f.version[0]).U8(3);
    // the second header value, four bytes not read
    b.U32(77).U32(0);
    // model, variant, the three option bytes, three bytes not read
    b.U8(f.model).U8(3).U8(f.options[0]).U8(f.options[1]).U8(f.options[2]);
    b.U8(0).U8(0).U8(0);
}

// The system block to the panel block, 124 bytes.
void FixedBlocks(ExpectedBytes& b, const TransferFileBytes& f)
{
    // system block: two words, the password number, bytes 6 and 7, the word at 8, bytes 10 to 17
    b.I16(7).I16(3).U16(f.password).U8(0).U8(1).I16(5);
    b.U8(1).U8(f.systemByte11).U8(0).U8(9).U8(0).U8(0).U8(1).U8(0).U16(0);
    // first port block: baud, data bits, stop bits, parity, three-state, the sixth byte
    b.U8(6).U8(1).U8(1).U8(2).U8(f.firstPortThreeState).U8(0x5A).U16(0);
    // second port block: the line bytes, code 3, bytes 6 and 7, four bytes not read, 12 to 15, the value
    b.U8(8).U8(0).U8(0).U8(1).U8(1).U8(3).U8(11).U8(12).U32(0);
    b.U8(5).U8(20).U8(0).U8(2).U32(99);
    // port extension block, first system address, second port extension block, reserved block
    b.Raw(std::string(8, '\0'));
    Address(b, f, TransferAddresses::kFirstSystem);
    b.Raw(std::string(8, '\0')).U32(0);
    // switch block A, second system address, switch block B
    b.U8(0).U8(1).U8(0).U8(0);
    Address(b, f, TransferAddresses::kSecondSystem);
    b.U32(0);
    // option block: the flags word, byte 2, the baud code, a word, bytes 6 and 7
    b.U16(f.optionFlags).U8(1).U8(5).I16(0).U8(1).U8(9);
    // display block: bytes 0 and 1, three bytes, byte 5, the third address's byte 6, byte 7
    b.U8(0x1F).U8(1).U8(0).U8(0).U8(0).U8(42).U8(f.displayUsesThirdAddress).U8(0);
    // third system address, panel block
    Address(b, f, TransferAddresses::kThirdSystem, TransferAddresses::kThirdSystemBit);
    for (uint8_t byte : f.panel)
        b.U8(byte);
}

void Triggers(ExpectedBytes& b, const TransferFileBytes& f)
{
    for (size_t i = 0; i < 20; ++i)
    {
        const TriggerBytes t = i < f.triggers.size() ? f.triggers[i] : TriggerBytes();
        b.U8(t.modeCode).U8(t.secondCode).U16(0);
        Address(b, f, t.address);
        if (t.secondCode != 0)
            Address(b, f, t.secondValue);
        else
            b.U32(t.secondValue).U32(0);
    }
}

void TextsAndAlarms(ExpectedBytes& b, const TransferFileBytes& f)
{
    b.U32(f.textMode).Field(f.projectName, 256).Field("First", 44).Field("Second", 44).I32(4711);
    const int count = f.storedWordCount >= 0 ? f.storedWordCount : static_cast<int>(f.words.size());
    b.U8(static_cast<uint8_t>(count)).U8(f.alarmFlags);
    for (uint16_t value : f.alarmValues)
        b.U16(value);
    b.U16(1024).U16(20);
    Address(b, f, TransferAddresses::kFirstAlarm, 255, f.firstAlarmDevice);
    Address(b, f, TransferAddresses::kSecondAlarm);
    // The alarm settings block: the alarm code at 2, then two outputs this format does not read.
    b.U8(0).U8(0).U8(4).U8(0);
    Address(b.U8(3).U8(7).U16(0), f, 45);
    Address(b.U8(3).U8(7).U16(0), f, 46);
    for (const AlarmWordBytes& word : f.words)
    {
        b.U16(word.firstMask).U16(word.secondMask).U8(word.code).U8(0).U16(0);
        Address(b, f, word.address, 255, f.alarmWordDevice);
    }
    for (size_t k = 0; k < 16 * f.words.size(); ++k)
        b.I16(static_cast<int16_t>(k + 1)).I16(static_cast<int16_t>(1000 + k));
}
} // namespace

std::string TransferFile(const TransferFileBytes& file)
{
    ExpectedBytes bytes;
    Header(bytes, file);
    FixedBlocks(bytes, file);
    Triggers(bytes, file);
    TextsAndAlarms(bytes, file);
    return bytes.Bytes();
}

std::string WorkspaceFile(const std::string& comment)
{
    std::string bytes(kWorkspaceSize, '\0');
    bytes.replace(kCommentAt, kCommentField - 1, ExpectedBytes().Field(comment, kCommentField - 1).Bytes());
    return bytes;
}
} // namespace golden200
