// The action bodies that the format-2.60 buttons and commands share after their heads: the 8-byte
// action head (N, the kind code, the object number, the notify value), the action text (the record's
// comment), then the screen change's block of its mode, or the bit operation's 12-byte action block, the
// operated bit's device address and a word kept with the record. The station byte and byte 3 of every
// address are cleared: 2.60 uses neither.
#pragma once
#include <array>
#include <cstdint>

#include "CArchive.h"
#include "CString.h"

struct UsedTagEntry;
class BitOperationForm;
struct OperationKindBlock;
class ScreenChangeForm;
class WordOperationForm;

namespace ser260
{
// A device address as 2.60 stores it: its station byte and byte 3 are not used, and cleared.
void ClearUnusedBytes(UsedTagEntry& address);

// A limit or other 8-byte value block that holds a device address: its unused bytes cleared.
void ClearUnusedBytes(std::array<uint8_t, 8>& storedAddress);

// The second and first limits of a numeric part, 8 bytes each: a 32-bit value, or with bit 2 of the
// limit flags (the limits come from addresses) a device address, whose unused bytes are cleared.
void ReadLimitPair(CArchive& ar, uint8_t limitFlags, std::array<uint8_t, 8>& second, std::array<uint8_t, 8>& first);

// The head, the text and the mode's block with its address; a mode other than 50, 70 and 71 refuses
// the record once the text is read (CArchiveException badIndex). The popup block's flag takes the
// screen number from the address at the value 1 alone, and the mode names no position address.
void ReadScreenChange(CArchive& ar, ScreenChangeForm& change, CString& actionText);
uint32_t ScreenChangeSize(const ScreenChangeForm& change, const CString& actionText);

// The head, the text, the action block, the operated bit and the kept word, as a bit operation of
// the later formats without their operation-4 marker and option.
void ReadBitOperation(CArchive& ar, BitOperationForm& form, CString& actionText, uint32_t& keptWord);
uint32_t BitOperationSize(const BitOperationForm& form, const CString& actionText);

// The word operation's head, then the later formats' layout of its code ('3', '4', '8' or '9') with the
// comment as its one text. Another code refuses the record once the head is read.
void ReadWordOperation(CArchive& ar, WordOperationForm& form, CString& comment);
uint32_t WordOperationSize(const WordOperationForm& form, const CString& comment);

// The 8-byte action block of a print or script operation (its 32-bit value the notify flag) and the
// comment after it.
void ReadKindBlock(CArchive& ar, OperationKindBlock& kind, CString& comment);
uint32_t KindBlockSize(const CString& comment);
} // namespace ser260
