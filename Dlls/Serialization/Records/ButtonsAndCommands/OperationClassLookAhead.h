// Which record class a part of file kind code 51, 52, 56 or 57 belongs to, read ahead in the stored
// record: the byte F at its class header plus the header's length, and the byte K two places later.
// 51: K = 1 the key class, else bit 4 of F the bit class, clear the word class; 52: bit 2 of F;
// 56 and 57: bit 4 of F. The same bytes decide for the commands (object class 2) and the buttons (7).
#pragma once
#include <cstdint>

#include "CFile.h"

// Where the formats read ahead otherwise: whether a command's key mark makes a key command (a button's
// always makes a key button), whether the kinds 52, 56 and 57 can be bit operations (else they are
// always word operations), and which bit of F makes 56 and 57 bit operations (2.70: bit 2, as for 52).
// The later formats' form is the default; a format's own is a row of its record profile.
struct OperationLookAheadForm
{
    bool keyCommands = true;
    bool bitWordKinds = true;
    uint8_t bitFlagOf56And57 = 0x10;
};

class OperationClassLookAhead
{
public:
    enum Result
    {
        kNoClass,
        kKeyClass,
        kBitClass,
        kWordClass,
    };

    // Reads through the file from the class header at the position; the file position is left after
    // the bytes read. A record that ends before them raises CArchiveException (endOfFile).
    static Result Read(CFile& file, uint32_t classHeaderPosition, uint8_t fileKindCode);
    // The decision on bytes already read.
    static Result Decide(uint8_t fileKindCode, uint8_t classFlags, uint8_t keyMark);
    // The same in a format's form, for a button (object class 7) or a command.
    static Result Decide(const OperationLookAheadForm& form, bool button, uint8_t fileKindCode, uint8_t classFlags,
                         uint8_t keyMark);
};
