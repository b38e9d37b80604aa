/*
 * Implements a string whose single pointer leads to its text, with length and capacity in a header
 * just before it. Each string owns its block, except that strings without one share s_empty.
 * Changes of content mostly run through Assign or Splice, which call Reserve for room and then
 * SetLength to record the length and terminate the text. Searching, trimming and case changes walk
 * forward with CharWidth, so that the trail byte of a double-byte character is not mistaken for a
 * character.
 */
#include "CString.h"
#include "Module.h"
#include "StringBlockPool.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mbctype.h>
#include <new>
#include <string>
#include <utility>

namespace
{
// Lies directly before the text; m_text points just past it, and HeaderOf steps back by one
// header.
struct StringHeader
{
    int length;
    int capacity; // chars available for text, the terminator not counted
};

// Has the layout of a real block, so GetLength and Capacity work on an empty string without a
// special case. Its capacity of 0 makes a Reserve of 1 or more allocate.
struct EmptyBlock
{
    StringHeader header;
    char text[4];
};

// Shared by every empty string that never held text; never written to.
EmptyBlock s_empty = {{0, 0}, {0}};

StringHeader* HeaderOf(char* text)
{
    return reinterpret_cast<StringHeader*>(text) - 1;
}

// Header, text and terminator: with two 4-byte ints, a capacity of 10 takes 8 + 10 + 1 = 19 bytes.
size_t BlockBytes(int capacity)
{
    return sizeof(StringHeader) + static_cast<size_t>(capacity) + 1;
}

// A block's capacity alone tells where it came from: the pool for short texts, the heap beyond.
StringHeader* NewBlock(int capacity)
{
    size_t bytes = BlockBytes(capacity);
    void* block = StringBlockPool::Keeps(bytes) ? StringBlockPool::Take(bytes) : malloc(bytes);
    if (!block)
        throw std::bad_alloc();
    return static_cast<StringHeader*>(block);
}

void FreeText(char* text)
{
    if (text == s_empty.text)
        return;
    StringHeader* block = HeaderOf(text);
    // The size is worked out from the capacity again, so the header's capacity must still lead to
    // the same source that NewBlock used.
    size_t bytes = BlockBytes(block->capacity);
    if (StringBlockPool::Keeps(bytes))
        StringBlockPool::Give(block, bytes);
    else
        free(block);
}

// Whether the block of text already has room for the capacity (the empty text has none).
bool GrowsInPlace(char* text, int capacity)
{
    // Reserve may raise the recorded capacity without a new block only when this holds, since
    // FreeText later derives the block's size from that capacity.
    return text != s_empty.text &&
           StringBlockPool::Holds(BlockBytes(HeaderOf(text)->capacity), BlockBytes(capacity));
}

int Clamp(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

int SafeLength(const char* text)
{
    return text ? static_cast<int>(strlen(text)) : 0;
}

const unsigned char* Bytes(const char* text)
{
    return reinterpret_cast<const unsigned char*>(text);
}

// Width of the character that starts at text: 2 for a lead byte followed by a trail byte.
int CharWidth(const char* text)
{
    // A lead byte right before the terminator counts as one byte, so a step cannot jump over the
    // end.
    return (_ismbblead(Bytes(text)[0]) && text[1] != '\0') ? 2 : 1;
}

// The character at text as one code: the lead byte above the trail byte, or the single byte. The
// run time's _mbs functions take a lone lead byte at the end with the terminator as its trail byte and
// step past it; every walk here steps with CharWidth instead, so it ends at the terminator.
unsigned CharCode(const char* text)
{
    // Where 0x81 is a lead byte, the bytes 0x81 0x40 give 0x8140; single bytes stay at or below
    // 0xFF, so the two kinds cannot collide.
    return CharWidth(text) == 2 ? (unsigned(Bytes(text)[0]) << 8) | Bytes(text)[1] : Bytes(text)[0];
}

bool SetHolds(const char* set, unsigned code)
{
    for (const char* at = set; *at; at += CharWidth(at))
        if (CharCode(at) == code)
            return true;
    return false;
}

// The first character from text on that is (or, with inSet false, is not) in the set; the
// terminator when there is none.
const char* FirstOf(const char* text, const char* set, bool inSet)
{
    const char* at = text;
    // With inSet true the walk passes characters outside the set and stops at a member; with false
    // it passes members and stops at the first outsider.
    while (*at && SetHolds(set, CharCode(at)) != inSet)
        at += CharWidth(at);
    return at;
}

// The first single-byte character ch from text on, or null.
const char* FindSingle(const char* text, char ch)
{
    // The width test keeps a trail byte that happens to equal ch from matching.
    for (const char* at = text; *at; at += CharWidth(at))
        if (CharWidth(at) == 1 && *at == ch)
            return at;
    return nullptr;
}

// Single bytes change case by the run time's locale; double-byte characters stay as they are.
template <int (*Map)(int)> void MapSingleBytes(char* text)
{
    for (char* at = text; *at; at += CharWidth(at))
        if (CharWidth(at) == 1)
            *at = static_cast<char>(Map(Bytes(at)[0]));
}

int LowerCode(unsigned code)
{
    // tolower is defined only for unsigned char values and EOF, so double-byte codes bypass it.
    return code > 0xFF ? static_cast<int>(code) : tolower(static_cast<int>(code));
}

bool IsTrimmed(const char* at, const char* targets, bool whitespace)
{
    // Double-byte characters are not trimmed, even when the target set contains them. With
    // whitespace set, targets is not looked at and may be null.
    if (CharWidth(at) != 1)
        return false;
    if (whitespace)
        return isspace(Bytes(at)[0]) != 0;
    return SetHolds(targets, Bytes(at)[0]);
}
} // namespace

// construction

CString::CString() : m_text(s_empty.text) {}

// m_text must point at a valid block before Assign runs, because Assign reads the header of the
// current text; hence the start from the shared empty one.
CString::CString(const CString& other) : m_text(s_empty.text)
{
    Assign(other.m_text, other.GetLength());
}

CString::CString(CString&& other) noexcept : m_text(other.m_text)
{
    // The source gives up its block and becomes a usable empty string, so the block has one owner.
    other.m_text = s_empty.text;
}

CString::CString(const char* text) : m_text(s_empty.text)
{
    Assign(text, SafeLength(text));
}

CString::CString(const char* text, int length) : m_text(s_empty.text)
{
    // The text needs no terminator, since exactly length bytes are copied; null or a length of 0
    // or less gives an empty string.
    Assign(text, (text && length > 0) ? length : 0);
}

CString::CString(char ch, int repeat) : m_text(s_empty.text)
{
    if (repeat <= 0)
        return;
    Reserve(repeat);
    memset(m_text, ch, repeat);
    SetLength(repeat);
}

CString::CString(const wchar_t* text) : m_text(s_empty.text)
{
    *this = text;
}

CString::~CString()
{
    FreeText(m_text);
}

CString& CString::operator=(const CString& other)
{
    if (this != &other)
        Assign(other.m_text, other.GetLength());
    return *this;
}

CString& CString::operator=(CString&& other) noexcept
{
    if (this != &other)
    {
        char* old = m_text;
        m_text = other.m_text;
        other.m_text = s_empty.text;
        FreeText(old);
    }
    return *this;
}

CString& CString::operator=(const char* text)
{
    Assign(text, SafeLength(text));
    return *this;
}

CString& CString::operator=(char ch)
{
    Assign(&ch, 1);
    return *this;
}

CString& CString::operator=(const wchar_t* text)
{
    Empty();
    if (!text || !*text)
        return *this;
    // The size includes the terminator: L"ab" asks for 3 bytes, so 2 are reserved and the block's
    // extra byte takes the terminator. A size of 1 or less means no text or a failed conversion,
    // and the string stays empty.
    int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return *this;
    Reserve(size - 1);
    WideCharToMultiByte(CP_ACP, 0, text, -1, m_text, size, nullptr, nullptr);
    SetLength(size - 1);
    return *this;
}

// attributes

int CString::GetLength() const
{
    return HeaderOf(m_text)->length;
}

void CString::Empty()
{
    // Keeps the block and its capacity for the next text.
    SetLength(0);
}

char CString::GetAt(int index) const
{
    return (index >= 0 && index < GetLength()) ? m_text[index] : '\0';
}

void CString::SetAt(int index, char ch)
{
    // A '\0' is refused because it would end the text before the recorded length.
    if (index >= 0 && index < GetLength() && ch != '\0')
        m_text[index] = ch;
}

int CString::Compare(LPCSTR text) const
{
    return strcmp(m_text, text ? text : "");
}

int CString::CompareNoCase(LPCSTR text) const
{
    const char* left = m_text;
    const char* right = text ? text : "";
    // Compares whole characters by code and answers -1, 0 or 1. When one text is the beginning of
    // the other, the shorter sorts first: "ab" against "ABC" gives -1.
    for (; *left && *right; left += CharWidth(left), right += CharWidth(right))
    {
        int difference = LowerCode(CharCode(left)) - LowerCode(CharCode(right));
        if (difference != 0)
            return difference < 0 ? -1 : 1;
    }
    return *left ? 1 : (*right ? -1 : 0);
}

// concatenation

CString& CString::operator+=(const CString& text)
{
    Append(text.m_text, text.GetLength());
    return *this;
}

CString& CString::operator+=(LPCSTR text)
{
    Append(text, SafeLength(text));
    return *this;
}

CString& CString::operator+=(char ch)
{
    if (ch != '\0')
        Append(&ch, 1);
    return *this;
}

CString operator+(const CString& left, const CString& right)
{
    CString result(left);
    result += right;
    return result;
}

CString operator+(const CString& left, LPCSTR right)
{
    CString result(left);
    result += right;
    return result;
}

CString operator+(LPCSTR left, const CString& right)
{
    CString result(left);
    result += right;
    return result;
}

CString operator+(const CString& left, char right)
{
    CString result(left);
    result += right;
    return result;
}

CString operator+(char left, const CString& right)
{
    CString result(left);
    result += right;
    return result;
}

// extraction

CString CString::Mid(int first) const
{
    // The count is deliberately too large; the other Mid cuts it to what is left.
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    first = Clamp(first, 0, GetLength());
    // Clamped against the already clamped start: Mid(4, 10) of "abcdef" becomes start 4 and count
    // 2, so "ef".
    count = Clamp(count, 0, GetLength() - first);
    return CString(m_text + first, count);
}

CString CString::Left(int count) const
{
    return CString(m_text, Clamp(count, 0, GetLength()));
}

CString CString::Right(int count) const
{
    count = Clamp(count, 0, GetLength());
    return CString(m_text + GetLength() - count, count);
}

CString CString::SpanIncluding(LPCSTR charSet) const
{
    // A null set acts as an empty one: nothing is included here, while SpanExcluding then returns
    // the whole text.
    return Left(static_cast<int>(FirstOf(m_text, charSet ? charSet : "", false) - m_text));
}

CString CString::SpanExcluding(LPCSTR charSet) const
{
    return Left(static_cast<int>(FirstOf(m_text, charSet ? charSet : "", true) - m_text));
}

// searching

int CString::Find(char ch, int start) const
{
    start = Clamp(start, 0, GetLength());
    if (ch == '\0')
        return -1;
    const char* found = FindSingle(m_text + start, ch);
    return found ? static_cast<int>(found - m_text) : -1;
}

int CString::Find(LPCSTR text, int start) const
{
    // A start beyond the end finds nothing, while a negative start is taken as 0.
    if (!text || !*text || start > GetLength())
        return -1;
    start = Clamp(start, 0, GetLength());
    size_t length = strlen(text);
    // Tries a match only where a character begins, counted from start, so start itself should lie
    // on a character boundary.
    for (const char* at = m_text + start; *at; at += CharWidth(at))
        if (strncmp(at, text, length) == 0)
            return static_cast<int>(at - m_text);
    return -1;
}

int CString::ReverseFind(char ch) const
{
    if (ch == '\0')
        return -1;
    const char* last = nullptr;
    // Searches forward and keeps the last hit, since lead and trail bytes cannot be told apart
    // walking backward. A hit is one byte wide, so found + 1 is the next character.
    for (const char* found = FindSingle(m_text, ch); found; found = FindSingle(found + 1, ch))
        last = found;
    return last ? static_cast<int>(last - m_text) : -1;
}

int CString::FindOneOf(LPCSTR charSet) const
{
    if (!charSet)
        return -1;
    const char* found = FirstOf(m_text, charSet, true);
    return *found ? static_cast<int>(found - m_text) : -1;
}

// changing

int CString::Replace(char oldChar, char newChar)
{
    if (oldChar == newChar || oldChar == '\0' || newChar == '\0')
        return 0;
    int count = 0;
    for (char* at = m_text; *at; at += CharWidth(at))
    {
        if (CharWidth(at) == 1 && *at == oldChar)
        {
            *at = newChar;
            ++count;
        }
    }
    return count;
}

int CString::Replace(LPCSTR oldText, LPCSTR newText)
{
    int oldLength = SafeLength(oldText);
    if (oldLength == 0)
        return 0;
    int newLength = SafeLength(newText);
    // The result is built apart from this string, so both arguments may point into it. The search
    // resumes behind each match in the old text, so inserted text is not searched: replacing "X"
    // by "XX" in "aXb" gives "aXXb" and 1.
    CString result;
    int count = 0;
    int from = 0;
    for (int found = Find(oldText); found >= 0; found = Find(oldText, from))
    {
        result.Append(m_text + from, found - from);
        result.Append(newText, newLength);
        from = found + oldLength;
        ++count;
    }
    if (count > 0)
    {
        result.Append(m_text + from, GetLength() - from);
        *this = std::move(result);
    }
    return count;
}

int CString::Remove(char ch)
{
    if (ch == '\0')
        return 0;
    // Compacts in place; write does not get ahead of read. Removing '-' from "a-b-c" leaves write
    // at 3, so 5 - 3 = 2 were removed.
    char* write = m_text;
    for (const char* read = m_text; *read;)
    {
        int width = CharWidth(read);
        if (width == 1 && *read == ch)
        {
            ++read;
            continue;
        }
        for (int i = 0; i < width; ++i)
            *write++ = *read++;
    }
    int removed = GetLength() - static_cast<int>(write - m_text);
    if (removed > 0)
        SetLength(static_cast<int>(write - m_text));
    return removed;
}

int CString::Insert(int index, char ch)
{
    if (ch != '\0')
        Splice(Clamp(index, 0, GetLength()), 0, &ch, 1);
    return GetLength();
}

int CString::Insert(int index, LPCSTR text)
{
    Splice(Clamp(index, 0, GetLength()), 0, text, SafeLength(text));
    return GetLength();
}

int CString::Delete(int index, int count)
{
    index = Clamp(index, 0, GetLength());
    // The count is cut to what lies behind index, so Splice gets a range inside the text.
    Splice(index, Clamp(count, 0, GetLength() - index), nullptr, 0);
    return GetLength();
}

void CString::MakeUpper()
{
    MapSingleBytes<::toupper>(m_text);
}

void CString::MakeLower()
{
    MapSingleBytes<::tolower>(m_text);
}

void CString::MakeReverse()
{
    // Characters in reverse order, each with its bytes in their own order.
    int length = static_cast<int>(strlen(m_text));
    std::string reversed(static_cast<size_t>(length), '\0');
    int end = length;
    for (const char* at = m_text; *at; at += CharWidth(at))
    {
        // Fills from the back: 'a' followed by a double-byte character has length 3, so 'a' lands
        // at 2 and the pair at 0 and 1, its lead byte still first.
        end -= CharWidth(at);
        memcpy(&reversed[end], at, CharWidth(at));
    }
    memcpy(m_text, reversed.data(), reversed.size());
}

int CString::TrimLeftCount(const char* targets, bool whitespace) const
{
    const char* at = m_text;
    // One byte per step is enough, because IsTrimmed accepts single-byte characters only.
    while (*at && IsTrimmed(at, targets, whitespace))
        ++at;
    return static_cast<int>(at - m_text);
}

int CString::TrimmedRightLength(const char* targets, bool whitespace) const
{
    // walk forward so that a trail byte is never taken for a character of its own
    const char* keepEnd = m_text;
    for (const char* at = m_text; *at; at += CharWidth(at))
    {
        // Remembers the end of the last character to keep: "ab c  " gives 4, as the inner blank is
        // passed by the later 'c'. Text made up of trimmed characters gives 0.
        if (!IsTrimmed(at, targets, whitespace))
            keepEnd = at + CharWidth(at);
    }
    return static_cast<int>(keepEnd - m_text);
}

void CString::TrimLeft()
{
    Delete(0, TrimLeftCount(nullptr, true));
}

void CString::TrimLeft(char target)
{
    // A '\0' target makes an empty set, for which the overload below does nothing.
    char targets[2] = {target, '\0'};
    TrimLeft(targets);
}

void CString::TrimLeft(LPCSTR targets)
{
    if (targets && *targets)
        Delete(0, TrimLeftCount(targets, false));
}

void CString::TrimRight()
{
    SetLength(TrimmedRightLength(nullptr, true));
}

void CString::TrimRight(char target)
{
    char targets[2] = {target, '\0'};
    TrimRight(targets);
}

void CString::TrimRight(LPCSTR targets)
{
    if (targets && *targets)
        SetLength(TrimmedRightLength(targets, false));
}

void CString::Trim()
{
    // Cutting the tail first only shortens the text, and leaves TrimLeft fewer bytes to move.
    TrimRight();
    TrimLeft();
}

void CString::Trim(char target)
{
    TrimRight(target);
    TrimLeft(target);
}

void CString::Trim(LPCSTR targets)
{
    TrimRight(targets);
    TrimLeft(targets);
}

// formatting

void CString::Format(LPCSTR format, ...)
{
    va_list args;
    va_start(args, format);
    AssignFormatted(format, args, false);
    va_end(args);
}

void CString::FormatV(LPCSTR format, va_list args)
{
    AssignFormatted(format, args, false);
}

void CString::AppendFormat(LPCSTR format, ...)
{
    va_list args;
    va_start(args, format);
    AssignFormatted(format, args, true);
    va_end(args);
}

void CString::AssignFormatted(LPCSTR format, va_list args, bool append)
{
    if (!format)
    {
        if (!append)
            Empty();
        return;
    }
    // msvcrt answers -1 while the buffer is too small; past a generous size ask it for the
    // exact length once, so that a conversion it cannot do ends as an empty result, not a loop
    int size = 256;
    bool exactTried = false;
    for (;;)
    {
        // Formats into a separate string, because the arguments may point into this one. A result
        // of 300 chars fails at 256 and fits at 512.
        CString buffer;
        buffer.Reserve(size);
        va_list copy;
        // Each formatting call uses up its argument list, so every attempt works on a fresh copy.
        va_copy(copy, args);
        int written = _vsnprintf(buffer.m_text, size, format, copy);
        va_end(copy);
        if (written >= 0 && written < size)
        {
            buffer.SetLength(written);
            if (append)
                *this += buffer;
            else
                *this = std::move(buffer);
            return;
        }
        if (written >= size)
            size = written + 1;
        else if (size < 65536)
            size *= 2;
        else if (!exactTried)
        {
            va_copy(copy, args);
            int needed = _vscprintf(format, copy);
            va_end(copy);
            if (needed < 0)
                break;
            // One more than the length, so that the next attempt passes the written < size test.
            size = needed + 1;
            exactTried = true;
        }
        else
            break;
    }
    // After a failed conversion an append leaves the string as it was; an assignment leaves it
    // empty.
    if (!append)
        Empty();
}

// direct buffer access

LPSTR CString::GetBuffer(int minLength)
{
    // May move the text, so pointers from earlier calls go stale. After writing, the caller has to
    // call ReleaseBuffer to bring the length up to date. With minLength 0 the result can be the
    // shared empty text, which must not be written to.
    Reserve(minLength);
    return m_text;
}

LPSTR CString::GetBufferSetLength(int length)
{
    if (length < 0)
        length = 0;
    // Bytes beyond the old length are not initialized; the caller is expected to fill them.
    Reserve(length);
    SetLength(length);
    return m_text;
}

void CString::ReleaseBuffer(int newLength)
{
    int capacity = Capacity();
    if (newLength < 0)
    {
        // Looks no further than the block's own bytes. If the caller overwrote the terminator, the
        // full capacity becomes the length and SetLength puts a terminator back.
        const void* end = memchr(m_text, '\0', capacity + 1);
        newLength = end ? static_cast<int>(static_cast<const char*>(end) - m_text) : capacity;
    }
    SetLength(Clamp(newLength, 0, capacity));
}

// resources

BOOL CString::LoadString(UINT id)
{
    // String resources are stored in bundles of 16, numbered from 1: id 100 lies in bundle (100 >>
    // 4) + 1 = 7. With no module found the loop is skipped and the string ends up empty.
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE((id >> 4) + 1), RT_STRING);
    // LoadStringA answers size - 1 when it had to cut the text; an entry holds at most 65535 chars
    for (int size = 256; module; size *= 2)
    {
        CString text;
        int length = ::LoadStringA(module, id, text.GetBuffer(size - 1), size);
        if (length <= 0)
            break;
        // A 300-char entry answers 255 at size 256, which may be a cut text, so it is loaded again
        // at 512, where 300 is less than 511.
        if (length < size - 1 || size > 65536)
        {
            text.ReleaseBuffer(length);
            *this = std::move(text);
            return TRUE;
        }
    }
    Empty();
    return FALSE;
}

// private state

int CString::Capacity() const
{
    return HeaderOf(m_text)->capacity;
}

void CString::SetLength(int length)
{
    if (m_text == s_empty.text)
        return; // only ever asked for 0 here
    // The caller must have reserved at least length chars; the terminator goes into the extra byte
    // of the block.
    HeaderOf(m_text)->length = length;
    m_text[length] = '\0';
}

void CString::Reserve(int capacity)
{
    if (capacity <= Capacity())
        return;
    // Grows by at least half, so that repeated appends do not copy the text each time: from
    // capacity 100 a request for 101 gives 150, one for 200 gives 200.
    int grown = Capacity() + Capacity() / 2;
    if (grown > capacity)
        capacity = grown;
    if (GrowsInPlace(m_text, capacity))
    {
        HeaderOf(m_text)->capacity = capacity;
        return;
    }
    int length = GetLength();
    // If this throws, the string still has its old block and text untouched.
    StringHeader* block = NewBlock(capacity);
    block->length = length;
    block->capacity = capacity;
    char* text = reinterpret_cast<char*>(block + 1);
    // Takes the terminator along, and must come before the old block is freed.
    memcpy(text, m_text, length + 1);
    FreeText(m_text);
    m_text = text;
}

void CString::Assign(const char* text, int length)
{
    if (length == 0)
    {
        Empty();
        return;
    }
    // Reserve below could free the block that text points into, and the copy could overlap.
    if (text >= m_text && text <= m_text + GetLength())
    {
        // a piece of our own text: copy it out first
        CString copy(text, length);
        *this = std::move(copy);
        return;
    }
    Reserve(length);
    memcpy(m_text, text, length);
    SetLength(length);
}

void CString::Append(const char* text, int length)
{
    Splice(GetLength(), 0, text, length);
}

// Replaces removeCount bytes at index by length bytes of text; insertion, deletion and appending
// are special cases. Callers pass a range inside the current text. In "abcdef", index 1, removing
// 2 and inserting "XYZ" gives length 6 - 2 + 3 = 7: "def" moves from offset 3 to 4 and the result
// is "aXYZdef".
void CString::Splice(int index, int removeCount, const char* text, int length)
{
    if (removeCount == 0 && length == 0)
        return;
    if (text && text >= m_text && text <= m_text + GetLength())
    {
        // Text from this string would be moved or freed while it is being inserted, so a copy goes
        // in instead; the copy has its own storage, so this recurses only once.
        CString copy(text, length);
        Splice(index, removeCount, copy.m_text, length);
        return;
    }
    int oldLength = GetLength();
    int newLength = oldLength - removeCount + length;
    Reserve(newLength);
    // Old and new places of the tail may overlap, hence memmove. The terminator is not moved;
    // SetLength writes it anew.
    memmove(m_text + index + length, m_text + index + removeCount, oldLength - index - removeCount);
    if (length > 0)
        memcpy(m_text + index, text, length);
    SetLength(newLength);
}
