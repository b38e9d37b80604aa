// The layout of one message bank file: the bank's index and name, a table of 8-byte entries (number,
// colour code, font code, offset) and the data area with one block per message. A block is the text
// with line feeds only and 1 to 4 zero bytes up to a multiple of 4 (a text cut to 3750 bytes has
// none); the block of a message in a Windows font holds the bitmap header, the bits and the font
// block before its text and adds the face name after it. The blocks are taken as the file gives
// them: every offset, size and text is bounded by the file, so a damaged file is refused whole.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "CString.h"

struct BankMessage
{
    uint16_t number = 0;
    uint8_t colourCode = 0;
    uint8_t fontCode = 0;
    CString text; // line feeds only; the block keeps at most kLongestText bytes of it
    bool bitmap = false;
    // only with the bitmap
    std::array<uint8_t, 12> bitmapHeader = {};
    std::vector<uint8_t> bits;
    std::array<uint8_t, 20> fontBlock = {}; // a 16-byte block leaves the last four 0
    CString faceName;
};

class MessageBankFile
{
public:
    static constexpr uint32_t kHeaderSize = 28;
    static constexpr uint32_t kEntrySize = 8;
    static constexpr uint32_t kNameSize = 20;
    static constexpr int kLongestText = 3750;
    static constexpr int kBankCount = 16;

    // The text with its carriage returns removed; a block keeps its first kLongestText bytes.
    static CString StoredText(const CString& text);
    // The same in the text's own room.
    static void DropReturns(CString& text);
    // The text as a block gives it back: every line feed with a carriage return before it.
    static CString ReadBackText(const CString& stored);
    static CString ReadBackText(const char* stored, int length);
    // The bytes a text of that length takes in its block.
    static uint32_t StoredTextSize(int length);

    // The whole file of bank index (0 to 15) with its name cut to 20 bytes.
    // A bitmap block's font block takes fontBlockSize bytes (20, or format 2.60's 16).
    static std::vector<uint8_t> Build(int32_t bankIndex, const CString& name,
                                      const std::vector<BankMessage>& messages, uint32_t fontBlockSize = 20);
    // False when the bytes are no whole bank file; the outputs are then unspecified. A block whose
    // font code is the Windows-font code is read as a bitmap block. With readBack the texts come as
    // ReadBackText gives them, else as stored.
    static bool Parse(const std::vector<uint8_t>& bytes, uint8_t windowsFontCode, int32_t& bankIndex,
                      CString& name, std::vector<BankMessage>& messages, uint32_t fontBlockSize = 20,
                      bool readBack = false);
};
