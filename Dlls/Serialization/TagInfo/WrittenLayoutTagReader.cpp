#include "TagInfo/WrittenLayoutTagReader.h"

#include <cstdint>
#include <utility>

#include "TagInfo/CTagInfoFile.h"
#include "TagInfo/TagInfoNumbers.h"

namespace
{
constexpr std::string_view kDeclarationLine = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
constexpr size_t kLongestNumber = 31; // as the plain read's own buffer

// A character that stands for itself in a text or a value: printable ASCII but the markup's own.
bool IsPlainCharacter(char c)
{
    return c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '>' && c != '"';
}

bool IsNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '-';
}

// The bytes with a place in them; every step answers false, and leaves the place anywhere, when the
// bytes differ from the writer's layout.
class Cursor
{
public:
    explicit Cursor(std::string_view bytes) : m_bytes(bytes) {}

    bool AtEnd() const { return m_at == m_bytes.size(); }
    // Compared here, not by the library: the markup's pieces are a few bytes long, a dozen a tag.
    bool Next(std::string_view text) const
    {
        if (m_bytes.size() - m_at < text.size())
            return false;
        for (size_t i = 0; i < text.size(); ++i)
            if (m_bytes[m_at + i] != text[i])
                return false;
        return true;
    }
    bool Take(std::string_view text)
    {
        if (!Next(text))
            return false;
        m_at += text.size();
        return true;
    }

    // Plain characters up to the closing quote, which is taken too. A value of blanks only is one the
    // platform's document gives back empty: not this layout.
    bool Value(std::string_view& value)
    {
        if (!Run(value) || !Take("\""))
            return false;
        return value.empty() || value.find_first_not_of(' ') != std::string_view::npos;
    }
    // A name of letters, digits and "_.-", not starting with "xml" in any case nor with a digit,
    // '.' or '-'.
    bool Name(std::string_view& name)
    {
        const size_t start = m_at;
        while (m_at < m_bytes.size() && IsNameCharacter(m_bytes[m_at]))
            ++m_at;
        name = m_bytes.substr(start, m_at - start);
        if (name.empty() || (name[0] >= '0' && name[0] <= '9') || name[0] == '.' || name[0] == '-')
            return false;
        const std::string_view head = name.substr(0, 3);
        return !(head.size() == 3 && (head[0] | 0x20) == 'x' && (head[1] | 0x20) == 'm' && (head[2] | 0x20) == 'l');
    }
    // ` name="value"`.
    bool Attribute(std::string_view name, std::string_view& value)
    {
        return Take(" ") && Take(name) && Take("=\"") && Value(value);
    }
    // The rest of an element whose start tag's name (and attributes) are taken: "/>" for an empty
    // text, or ">", the text and the end tag. A text with a blank at either end would be trimmed by
    // the platform's document.
    bool TextThenEnd(std::string_view name, std::string_view& text)
    {
        text = {};
        if (Take("/>"))
            return true;
        if (!Take(">") || !Run(text) || text.empty() || text.front() == ' ' || text.back() == ' ')
            return false;
        return Take("</") && Take(name) && Take(">");
    }
    // `<name>text</name>` or `<name/>`.
    bool TextElement(std::string_view name, std::string_view& text)
    {
        return Take("<") && Take(name) && TextThenEnd(name, text);
    }

private:
    bool Run(std::string_view& run)
    {
        const size_t start = m_at;
        while (m_at < m_bytes.size() && IsPlainCharacter(m_bytes[m_at]))
            ++m_at;
        run = m_bytes.substr(start, m_at - start);
        return m_at < m_bytes.size();
    }

    std::string_view m_bytes;
    size_t m_at = 0;
};

CString Text(std::string_view text)
{
    return text.empty() ? CString() : CString(text.data(), static_cast<int>(text.size()));
}

// A number's text through the readers' conversion: the same value the plain read gives.
template <class Convert> bool Number(std::string_view text, Convert convert, decltype(convert("")) & value)
{
    if (text.size() > kLongestNumber)
        return false;
    char digits[kLongestNumber + 1];
    text.copy(digits, text.size());
    digits[text.size()] = '\0';
    value = convert(digits);
    return true;
}

template <class Convert> bool NumberElement(Cursor& cursor, std::string_view name, Convert convert,
                                            decltype(convert("")) & value)
{
    std::string_view text;
    return cursor.TextElement(name, text) && Number(text, convert, value);
}

// `<name ID="number"` and the element's rest, its text given.
bool IdElement(Cursor& cursor, std::string_view name, int32_t (*convert)(const char*), int32_t& id,
               std::string_view& text)
{
    std::string_view digits;
    return cursor.Take("<") && cursor.Take(name) && cursor.Attribute("ID", digits) &&
           Number(digits, convert, id) && cursor.TextThenEnd(name, text);
}

bool ReadCrossReference(Cursor& cursor, CrossReferenceEntry& reference)
{
    std::string_view typeText, numberText, objectText, partName, used;
    if (!IdElement(cursor, "ScreenType", TagInfoNumbers::Integer, reference.Kind, typeText) ||
        !IdElement(cursor, "ScreenNo", TagInfoNumbers::UnsignedId, reference.Number, numberText) ||
        !IdElement(cursor, "ObjectNo", TagInfoNumbers::UnsignedId, reference.ObjectNo, objectText) ||
        !cursor.TextElement("PartName", partName) || !cursor.TextElement("Used", used) ||
        !cursor.Take("</CrossReference>"))
        return false;
    CTagInfoFile::ParseScreenNoText(reference, Text(numberText));
    reference.PartName = Text(partName);
    return true;
}

bool ReadDevice(Cursor& cursor, TagInfoEntry& entry)
{
    std::string_view name, tag, comment, key, changed;
    uint32_t deviceId = 0;
    int32_t portNo = 0;
    if (!cursor.Attribute("Name", name) || !cursor.Attribute("Tag", tag) || !cursor.Attribute("Comment", comment) ||
        !cursor.Take(">") || !cursor.TextElement("Key", key) ||
        !NumberElement(cursor, "DeviceID", TagInfoNumbers::Hex, deviceId) ||
        !NumberElement(cursor, "DeviceAddress", TagInfoNumbers::Hex, entry.DeviceAddress) ||
        !NumberElement(cursor, "PortNo", TagInfoNumbers::Decimal, portNo) ||
        !NumberElement(cursor, "Bit", TagInfoNumbers::Bit, entry.Bit) || !cursor.TextElement("ChangedTag", changed))
        return false;
    entry.DeviceID = static_cast<uint8_t>(deviceId);
    entry.PortNo = static_cast<uint8_t>(portNo);
    entry.Name = Text(name);
    entry.Tag = Text(tag);
    entry.Comment = Text(comment);
    entry.Key = Text(key);
    while (cursor.Take("<CrossReference>"))
    {
        CrossReferenceEntry reference;
        if (!ReadCrossReference(cursor, reference))
            return false;
        entry.ReadCrossReferences.push_back(std::move(reference));
    }
    return cursor.Take("</Device>");
}

// The root's start tag: namespace declarations only, each prefix a plain name declared once.
bool ReadRootStart(Cursor& cursor)
{
    if (!cursor.Take("<TagInfo"))
        return false;
    std::vector<std::string_view> declared;
    while (cursor.Take(" xmlns:"))
    {
        std::string_view prefix, value;
        if (!cursor.Name(prefix) || !cursor.Take("=\"") || !cursor.Value(value) || value.empty())
            return false;
        for (std::string_view earlier : declared)
            if (earlier == prefix)
                return false;
        declared.push_back(prefix);
    }
    return cursor.Take(">");
}
} // namespace

bool WrittenLayoutTagReader::Read(std::string_view bytes, std::vector<TagInfoEntry>& entries)
{
    Cursor cursor(bytes);
    std::string_view changedFile;
    if (!cursor.Take(kDeclarationLine) || !ReadRootStart(cursor) || !cursor.TextElement("ChangedFile", changedFile))
        return false;
    // Room for the most entries the bytes can hold, each of at least its empty elements' bytes.
    constexpr size_t kShortestDevice = 150;
    std::vector<TagInfoEntry> read;
    read.reserve(bytes.size() / kShortestDevice + 1);
    while (cursor.Take("<Device"))
    {
        read.emplace_back();
        if (!ReadDevice(cursor, read.back()))
            return false;
    }
    if (!cursor.Take("</TagInfo>") || !(cursor.AtEnd() || (cursor.Take("\n") && cursor.AtEnd())))
        return false;
    if (entries.empty())
        entries = std::move(read);
    else
        entries.insert(entries.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    return true;
}
