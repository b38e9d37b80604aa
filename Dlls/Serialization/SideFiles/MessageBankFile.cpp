/*
 * Turns a list of messages into the byte image of a bank and back. The image is a header, a table
 * whose entry 0 stays empty, and a data area that opens with a zero word. Entry offsets count from
 * the data area, and a block ends where the next entry's begins, so blocks must lie in table
 * order. Build writes texts as they are given, so returns must be dropped beforehand through
 * StoredText or DropReturns; Parse puts them back when asked to.
 */
#include "SideFiles/MessageBankFile.h"

#include <algorithm>
#include <string>
#include <utility>
#include <cstring>

namespace
{
constexpr uint32_t kBitmapHeaderSize = 12;

void PutWord(std::vector<uint8_t>& bytes, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<uint8_t>(value >> shift));
}

// The four bytes must already exist; Build reserves the table first and fills in each offset once
// it is known.
void PutWordAt(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes[at + shift / 8] = static_cast<uint8_t>(value >> shift);
}

// Checks no bounds, so the caller must know that four bytes follow. The top byte is widened before
// its shift because a promoted int could overflow into the sign bit.
uint32_t WordAt(const std::vector<uint8_t>& bytes, size_t at)
{
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

// The text and its zero bytes up to the next multiple of 4; a text of the longest length has none.
void PutText(std::vector<uint8_t>& bytes, const CString& text)
{
    const auto* begin = reinterpret_cast<const uint8_t*>(static_cast<LPCSTR>(text));
    const uint32_t size = MessageBankFile::StoredTextSize(text.GetLength());
    // A text longer than kLongestText is cut here, and size - kept is then 0, so no zero bytes
    // follow it.
    const uint32_t kept = std::min<uint32_t>(size, static_cast<uint32_t>(text.GetLength()));
    bytes.insert(bytes.end(), begin, begin + kept);
    bytes.resize(bytes.size() + size - kept, 0);
}

// The length of the text from at up to its first zero, at most limit bytes and never past end.
int TextLengthAt(const std::vector<uint8_t>& bytes, size_t at, size_t end, size_t limit)
{
    // The caller must keep at no greater than end, or the search would get a reversed range.
    const size_t stop = std::min(end, at + limit);
    const auto* begin = bytes.data() + at;
    return static_cast<int>(std::find(begin, bytes.data() + stop, 0) - begin);
}

CString TextAt(const std::vector<uint8_t>& bytes, size_t at, size_t end, size_t limit)
{
    return CString(reinterpret_cast<const char*>(bytes.data() + at), TextLengthAt(bytes, at, end, limit));
}

// A message's text as stored, or read back with its line breaks; its length as stored in stored.
CString MessageTextAt(const std::vector<uint8_t>& bytes, size_t at, size_t end, bool readBack, int& stored)
{
    // Counts the bytes in the file, not those of the returned text, which grows by a return per
    // line feed; ParseBitmapBlock needs the file's count to step past the text.
    stored = TextLengthAt(bytes, at, end, MessageBankFile::kLongestText);
    const char* text = reinterpret_cast<const char*>(bytes.data() + at);
    return readBack ? MessageBankFile::ReadBackText(text, stored) : CString(text, stored);
}

// The bytes Build writes: the header, the table and every block.
size_t BuiltSize(const std::vector<BankMessage>& messages, uint32_t fontBlockSize)
{
    // The extra entry is entry 0 and the last 4 bytes are the data area's zero word. The sum only
    // sizes the reservation.
    size_t size = MessageBankFile::kHeaderSize + MessageBankFile::kEntrySize * (messages.size() + 1) + 4;
    for (const BankMessage& message : messages)
    {
        size += MessageBankFile::StoredTextSize(message.text.GetLength());
        if (message.bitmap)
            size += kBitmapHeaderSize + message.bits.size() + fontBlockSize +
                    MessageBankFile::StoredTextSize(message.faceName.GetLength());
    }
    return size;
}

// Finds the face name after the text's padding without computing the padding; after a text cut to
// the longest length there may be none to skip.
size_t SkipZeros(const std::vector<uint8_t>& bytes, size_t at, size_t end)
{
    while (at < end && bytes[at] == 0)
        ++at;
    return at;
}

// Takes the parts in the order Build writes them: header, bits, font block, text, face name. A
// refusal can leave the message partly filled.
bool ParseBitmapBlock(const std::vector<uint8_t>& bytes, size_t at, size_t end, uint32_t fontBlockSize,
                      bool readBack, BankMessage& message)
{
    if (end - at < kBitmapHeaderSize)
        return false;
    std::copy_n(bytes.begin() + at, kBitmapHeaderSize, message.bitmapHeader.begin());
    // The header's first word gives the length of the bits. Build copies the header unchanged, so
    // whoever fills a message must make that word equal bits.size().
    const uint32_t bitsSize = WordAt(bytes, at);
    at += kBitmapHeaderSize;
    // The first test keeps the second subtraction from wrapping. With 100 bytes left and 90 of
    // bits, a font block over 10 bytes is refused.
    if (bitsSize > end - at || end - at - bitsSize < fontBlockSize)
        return false;
    message.bits.assign(bytes.begin() + at, bytes.begin() + at + bitsSize);
    at += bitsSize;
    std::copy_n(bytes.begin() + at, fontBlockSize, message.fontBlock.begin());
    at += fontBlockSize;
    int stored = 0;
    message.text = MessageTextAt(bytes, at, end, readBack, stored);
    at = SkipZeros(bytes, at + stored, end);
    message.faceName = TextAt(bytes, at, end, end - at);
    return true;
}
} // namespace

// Both written straight into the result's buffer: a text grown a character at a time would be made
// anew for each, and most texts have a single line.
CString MessageBankFile::StoredText(const CString& text)
{
    CString stored = text;
    DropReturns(stored);
    return stored;
}

// Packs the text in place; kept never passes i, so no unread character is overwritten. "a\r\nb"
// becomes "a\nb", and a return standing alone goes as well.
void MessageBankFile::DropReturns(CString& text)
{
    const int length = text.GetLength();
    if (memchr(static_cast<LPCSTR>(text), '\r', static_cast<size_t>(length)) == nullptr)
        return;
    char* chars = text.GetBuffer(length);
    int kept = 0;
    for (int i = 0; i < length; ++i)
        if (chars[i] != '\r')
            chars[kept++] = chars[i];
    text.ReleaseBuffer(kept);
}

CString MessageBankFile::ReadBackText(const CString& stored)
{
    return ReadBackText(stored, stored.GetLength());
}

// Expects text without returns, since one already before a line feed would be doubled. "a\nb" has
// length 3 and one feed, so the buffer takes exactly 4 characters.
CString MessageBankFile::ReadBackText(const char* source, int length)
{
    const int feeds = static_cast<int>(std::count(source, source + length, '\n'));
    if (feeds == 0)
        return CString(source, length);
    CString text;
    char* target = text.GetBuffer(length + feeds);
    int written = 0;
    for (int i = 0; i < length; ++i)
    {
        if (source[i] == '\n')
            target[written++] = '\r';
        target[written++] = source[i];
    }
    text.ReleaseBuffer(written);
    return text;
}

// Up to kLongestText there is always at least one closing zero: length 5 takes 8 bytes, 8 takes 12
// and 0 takes 4.
uint32_t MessageBankFile::StoredTextSize(int length)
{
    if (length > kLongestText)
        return kLongestText;
    return static_cast<uint32_t>(length + 4 - length % 4);
}

std::vector<uint8_t> MessageBankFile::Build(int32_t bankIndex, const CString& name,
                                            const std::vector<BankMessage>& messages, uint32_t fontBlockSize)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(BuiltSize(messages, fontBlockSize));
    PutWord(bytes, static_cast<uint32_t>(bankIndex + 1));
    // Zeroes the name field before the copy, so a short name is closed by zeros and one of
    // kNameSize bytes or more fills it with no terminator.
    bytes.resize(kHeaderSize - 4, 0);
    std::memcpy(bytes.data() + 4, static_cast<LPCSTR>(name), std::min<size_t>(name.GetLength(), kNameSize));
    const uint32_t dataArea = kHeaderSize + kEntrySize * static_cast<uint32_t>(messages.size() + 1);
    PutWord(bytes, dataArea);
    bytes.resize(dataArea + 4, 0); // entry 0, the table and the zero word the data area opens with
    for (size_t k = 0; k < messages.size(); ++k)
    {
        const BankMessage& message = messages[k];
        const size_t entry = kHeaderSize + kEntrySize * (k + 1);
        bytes[entry] = static_cast<uint8_t>(message.number);
        bytes[entry + 1] = static_cast<uint8_t>(message.number >> 8);
        bytes[entry + 2] = message.colourCode;
        bytes[entry + 3] = message.fontCode;
        // Taken before the block is appended, so it marks the block's start; the first message
        // gets 4, just past the zero word.
        PutWordAt(bytes, entry + 4, static_cast<uint32_t>(bytes.size() - dataArea));
        if (message.bitmap)
        {
            bytes.insert(bytes.end(), message.bitmapHeader.begin(), message.bitmapHeader.end());
            bytes.insert(bytes.end(), message.bits.begin(), message.bits.end());
            bytes.insert(bytes.end(), message.fontBlock.begin(), message.fontBlock.begin() +
                                         std::min<size_t>(fontBlockSize, message.fontBlock.size()));
        }
        PutText(bytes, message.text);
        if (message.bitmap)
            PutText(bytes, message.faceName);
    }
    return bytes;
}

// On false the bank index, name and messages may already hold part of the file, so the caller must
// not use them.
bool MessageBankFile::Parse(const std::vector<uint8_t>& bytes, uint8_t windowsFontCode, int32_t& bankIndex,
                            CString& name, std::vector<BankMessage>& messages, uint32_t fontBlockSize,
                            bool readBack)
{
    // ParseBitmapBlock copies this many bytes into the message's fixed array.
    if (fontBlockSize > sizeof(BankMessage::fontBlock))
        return false;
    messages.clear();
    // The size of a bank without messages; it also covers the header reads below and keeps
    // bytes.size() - 4 from wrapping.
    if (bytes.size() < kHeaderSize + kEntrySize + 4)
        return false;
    bankIndex = static_cast<int32_t>(WordAt(bytes, 0)) - 1;
    name = TextAt(bytes, 4, 4 + kNameSize, kNameSize);
    const uint32_t dataArea = WordAt(bytes, 24);
    // These tests put a table of whole entries inside the file, so the loop can read entries
    // without further checks.
    if (bankIndex < 0 || bankIndex >= kBankCount || dataArea < kHeaderSize + kEntrySize ||
        (dataArea - kHeaderSize) % kEntrySize != 0 || dataArea > bytes.size() - 4)
        return false;
    const size_t entries = (dataArea - kHeaderSize) / kEntrySize;
    const size_t dataSize = bytes.size() - dataArea;
    messages.reserve(entries - 1);
    for (size_t k = 1; k < entries; ++k)
    {
        const size_t entry = kHeaderSize + kEntrySize * k;
        const size_t start = WordAt(bytes, entry + 4);
        // The last block has no following entry and runs to the end of the file.
        const size_t end = k + 1 < entries ? WordAt(bytes, entry + kEntrySize + 4) : dataSize;
        // An offset below 4 would point into the zero word. Equal start and end pass, and give a
        // plain message an empty text.
        if (start < 4 || start > end || end > dataSize)
            return false;
        BankMessage message;
        message.number = static_cast<uint16_t>(bytes[entry] | (bytes[entry + 1] << 8));
        message.colourCode = bytes[entry + 2];
        message.fontCode = bytes[entry + 3];
        // The font code alone tells the block's layout here, whereas Build goes by the bitmap
        // flag; the two must agree for a message to be read back as written.
        message.bitmap = message.fontCode == windowsFontCode;
        if (message.bitmap)
        {
            if (!ParseBitmapBlock(bytes, dataArea + start, dataArea + end, fontBlockSize, readBack, message))
                return false;
        }
        else
        {
            int stored = 0;
            message.text = MessageTextAt(bytes, dataArea + start, dataArea + end, readBack, stored);
        }
        messages.push_back(std::move(message));
    }
    return true;
}
