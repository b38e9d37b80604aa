/*
 * Picks the record class of an operation part from a few bytes of its stored record. Read fetches
 * the bytes and hands them to the plain Decide. The Decide with a form first settles what the
 * format reads differently, then falls back on the plain one; neither of the two touches the file.
 */
#include "Records/ButtonsAndCommands/OperationClassLookAhead.h"

#include "CArchiveException.h"

namespace
{
constexpr uint8_t kBitBit4 = 0x10;
constexpr uint8_t kBitBit2 = 0x04;
constexpr uint8_t kKeyMark = 1;

uint8_t ReadByteAt(CFile& file, uint32_t position)
{
    uint8_t value = 0;
    file.Seek(position, CFile::begin);
    if (file.Read(&value, sizeof value) != sizeof value)
        throw new CArchiveException(CArchiveException::endOfFile);
    return value;
}
} // namespace

OperationClassLookAhead::Result OperationClassLookAhead::Decide(uint8_t fileKindCode, uint8_t classFlags,
                                                                uint8_t keyMark)
{
    switch (fileKindCode)
    {
    case 51:
        if (keyMark == kKeyMark)
            return kKeyClass;
        return (classFlags & kBitBit4) ? kBitClass : kWordClass;
    case 52:
        return (classFlags & kBitBit2) ? kBitClass : kWordClass;
    case 56:
    case 57:
        return (classFlags & kBitBit4) ? kBitClass : kWordClass;
    default:
        return kNoClass;
    }
}

OperationClassLookAhead::Result OperationClassLookAhead::Decide(const OperationLookAheadForm& form, bool button,
                                                                uint8_t fileKindCode, uint8_t classFlags,
                                                                uint8_t keyMark)
{
    // Zero flags make 52, 56 and 57 word operations, and an unknown code still gives kNoClass.
    if (fileKindCode != 51 && !form.bitWordKinds)
        return Decide(fileKindCode, 0, 0);
    if (fileKindCode == 51 && !button && !form.keyCommands)
        return Decide(fileKindCode, classFlags, 0);
    if (fileKindCode == 56 || fileKindCode == 57)
        return (classFlags & form.bitFlagOf56And57) ? kBitClass : kWordClass;
    return Decide(fileKindCode, classFlags, keyMark);
}

OperationClassLookAhead::Result OperationClassLookAhead::Read(CFile& file, uint32_t classHeaderPosition,
                                                              uint8_t fileKindCode)
{
    // Known codes give a class even for zero bytes, so unknown ones leave here before any seek.
    if (Decide(fileKindCode, 0, 0) == kNoClass)
        return kNoClass;
    // With the header at 100 and the byte 8 there, F lies at 108 and K at 110.
    const uint32_t classData = classHeaderPosition + ReadByteAt(file, classHeaderPosition);
    const uint8_t flags = ReadByteAt(file, classData);
    const uint8_t keyMark = fileKindCode == 51 ? ReadByteAt(file, classData + 2) : 0;
    return Decide(fileKindCode, flags, keyMark);
}
