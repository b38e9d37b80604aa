/*
 * Parses a document held in memory by recursive descent into two flat tables, elements and
 * attributes, whose entries are offsets into the kept bytes. Parse checks the encoding first, then
 * ParseDocument moves the shared cursor m_at forward while ParseElement and ParseContent call each
 * other once per nesting level. A refusal at any point returns false up the whole chain, and Parse
 * then empties both tables. The queries work on element numbers afterwards and decode a value when
 * it is asked for. The string views they hand out point into m_bytes, so they end with the next
 * Parse or with the object.
 */
#include "XmlPlainDocument.h"

#include <windows.h>

#include "XmlMarkupWriter.h"

namespace
{
// The root is parsed at depth 0, so 200 nested levels are accepted and the 201st is refused.
constexpr int kDeepest = 200; // deeper files go to the platform's parser: the recursion here stays shallow
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsBlankCharacter(uint32_t c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsNameStart(char c)
{
    // ASCII letters and the underscore only: a name with any other letter makes the document not
    // plain, which lets names be compared byte by byte without decoding.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsNameCharacter(char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool IsXmlCharacter(uint32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Every byte sequence is UTF-8 of characters XML allows.
bool IsXmlUtf8(const std::string& bytes)
{
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = at + bytes.size();
    while (at < end)
    {
        const unsigned char lead = *at;
        if (lead < 0x80)
        {
            if (lead < 0x20 && lead != '\t' && lead != '\n' && lead != '\r')
                return false;
            ++at;
            continue;
        }
        // The lead byte gives the sequence length. Continuation bytes (0x80 to 0xBF) and the leads
        // 0xC0 and 0xC1, which could only start overlong forms, get 0 and are refused.
        int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        if (length == 0 || lead > 0xF4 || end - at < length)
            return false;
        // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for two, three or four
        // bytes. E2 82 AC gives 2, then 0x82, then 0x20AC.
        uint32_t character = lead & (0x7F >> length);
        for (int i = 1; i < length; ++i)
        {
            if ((at[i] & 0xC0) != 0x80)
                return false;
            character = (character << 6) | (at[i] & 0x3F);
        }
        // A character that would fit a shorter sequence is refused: E0 80 80 decodes to 0, below
        // 0x800. Surrogates, which UTF-8 may not carry, fall out through IsXmlCharacter.
        const uint32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (character < smallest || !IsXmlCharacter(character))
            return false;
        at += length;
    }
    return true;
}

// The character of the reference at text[0] ('&'), with its length; 0 when it is none this form knows.
uint32_t Reference(std::string_view text, size_t& length)
{
    static const struct
    {
        std::string_view name;
        char character;
    } kPredefined[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    for (const auto& predefined : kPredefined)
        if (text.substr(0, predefined.name.size()) == predefined.name)
        {
            length = predefined.name.size();
            return static_cast<unsigned char>(predefined.character);
        }
    // The shortest numeric reference has four characters, such as "&#9;", so text[2] exists below.
    if (text.size() < 4 || text[1] != '#')
        return 0;
    const bool hex = text[2] == 'x';
    uint32_t value = 0;
    size_t at = hex ? 3 : 2;
    const size_t first = at;
    // At most eight digits are read, so value cannot overflow 32 bits even in hexadecimal. A
    // longer number stops on a digit instead of ';' and is refused, leading zeros included.
    for (; at < text.size() && text[at] != ';' && at - first < 8; ++at)
    {
        const char c = text[at];
        int digit = c >= '0' && c <= '9' ? c - '0' : -1;
        if (hex && digit < 0)
            digit = c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0)
            return 0;
        value = value * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
    }
    // Zero is not an XML character, so the answer 0 can stand for failure without hiding a real
    // one. For "&#x41;" the digits start at 3, the ';' is at 5, value is 65 and length 6.
    if (at == first || at >= text.size() || text[at] != ';' || !IsXmlCharacter(value))
        return 0;
    length = at + 1;
    return value;
}

// UTF-8 into the ANSI code page, as the platform's document hands a text over.
CString AnsiOf(std::string_view utf8)
{
    bool ascii = true;
    for (char c : utf8)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    // Pure ASCII needs no conversion and is copied directly. This also takes the empty text, for
    // which MultiByteToWideChar would fail on a length of 0.
    if (ascii)
        return CString(utf8.data(), static_cast<int>(utf8.size()));
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &wide[0], length);
    return CString(wide.c_str());
}

// The characters a text or an attribute value is read differently from as it stands.
const char* Decodable(bool attribute)
{
    // A line feed or a tab in a text already stands as it is to be read, while in an attribute
    // value it has to become a blank.
    return attribute ? "&\r\n\t" : "&\r";
}

bool IsPlainDeclaration(std::string_view data)
{
    // version="1.0", then optionally encoding="utf-8" and standalone="yes" or "no", either quote.
    auto take = [&data](std::string_view name, std::initializer_list<std::string_view> values, bool required)
    {
        // Reads one name="value" item off the front of data and removes it. An absent item leaves
        // data untouched and succeeds unless it is required, so the calls have to run in the order
        // in which the declaration lists its items.
        size_t at = 0;
        while (at < data.size() && IsBlank(data[at]))
            ++at;
        if (data.substr(at, name.size()) != name)
            return !required;
        at += name.size();
        while (at < data.size() && IsBlank(data[at]))
            ++at;
        if (at >= data.size() || data[at] != '=')
            return false;
        ++at;
        while (at < data.size() && IsBlank(data[at]))
            ++at;
        if (at >= data.size() || (data[at] != '"' && data[at] != '\''))
            return false;
        const size_t close = data.find(data[at], at + 1);
        if (close == std::string_view::npos)
            return false;
        const std::string_view value = data.substr(at + 1, close - at - 1);
        // Letter case is ignored, so "UTF-8" matches the listed "utf-8".
        bool known = false;
        for (std::string_view allowed : values)
            known = known || (value.size() == allowed.size() &&
                              CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, value.data(),
                                             static_cast<int>(value.size()), allowed.data(),
                                             static_cast<int>(allowed.size())) == CSTR_EQUAL);
        // The closing quote must be followed by white space or the end, so
        // version="1.0"encoding="utf-8" is refused.
        if (!known || (close + 1 < data.size() && !IsBlank(data[close + 1])))
            return false;
        data.remove_prefix(close + 1);
        return true;
    };
    if (!take("version", {"1.0"}, true) || !take("encoding", {"utf-8"}, false) ||
        !take("standalone", {"yes", "no"}, false))
        return false;
    // Whatever the three items left over, such as an unknown or misplaced one, makes the
    // declaration not plain.
    for (char c : data)
        if (!IsBlank(c))
            return false;
    return true;
}
} // namespace

bool XmlPlainDocument::ReadFile(LPCSTR path)
{
    std::string bytes;
    return ReadBytes(path, bytes) && Parse(std::move(bytes));
}

bool XmlPlainDocument::ReadBytes(LPCSTR path, std::string& bytes)
{
    // Sharing for write lets the file be opened while another program has it open for writing.
    HANDLE file = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size = {};
    bytes.clear();
    // The size must fit the 32-bit count that ReadFile takes. An empty file is read successfully
    // and is refused later, by Parse, for want of a root element.
    bool read = ::GetFileSizeEx(file, &size) && size.HighPart == 0 && size.LowPart < 0x7FFFFFFF;
    if (read)
    {
        bytes.resize(size.LowPart);
        DWORD got = 0;
        // A short read counts as a failure, since a truncated file must not pass for the whole
        // one. After false, bytes may hold a partly filled buffer.
        read = size.LowPart == 0 || (::ReadFile(file, &bytes[0], size.LowPart, &got, nullptr) && got == size.LowPart);
    }
    ::CloseHandle(file);
    return read;
}

bool XmlPlainDocument::Parse(std::string bytes)
{
    m_bytes = std::move(bytes);
    m_at = m_bytes.compare(0, 3, kByteOrderMark) == 0 ? 3 : 0;
    m_depth = 0;
    m_elements.clear();
    m_attributes.clear();
    // Room made once: a large file's element table grown step by step is copied again and again.
    ReserveTables();
    // Spans hold 32-bit offsets, hence the size limit. The encoding check has to come before
    // ParseDocument, whose steps look at single bytes and do not examine UTF-8 sequences again.
    // Emptying the tables on failure makes Root answer kNone instead of exposing a half-built
    // tree.
    if (m_bytes.size() >= 0xFFFFFFFFu || !IsXmlUtf8(m_bytes) || !ParseDocument())
    {
        m_elements.clear();
        m_attributes.clear();
        return false;
    }
    return true;
}

// No more elements than start tags and no more attributes than equals signs.
void XmlPlainDocument::ReserveTables()
{
    // Both counts are upper bounds: a '=' inside a text or a value, or the "<?" of the
    // declaration, is counted too and merely leaves spare room.
    size_t startTags = 0, equalsSigns = 0;
    const size_t size = m_bytes.size();
    for (size_t at = 0; at < size; ++at)
    {
        const char c = m_bytes[at];
        startTags += c == '<' && at + 1 < size && m_bytes[at + 1] != '/' ? 1 : 0;
        equalsSigns += c == '=' ? 1 : 0;
    }
    m_elements.reserve(startTags);
    m_attributes.reserve(equalsSigns);
}

bool XmlPlainDocument::ParseDocument()
{
    if (!SkipDeclaration())
        return false;
    SkipBlanks();
    if (m_at + 1 >= m_bytes.size() || m_bytes[m_at] != '<' || !IsNameStart(m_bytes[m_at + 1]))
        return false;
    if (!ParseElement(kNone))
        return false;
    SkipBlanks();
    // After the root element nothing but white space may follow, so a second root or a trailing
    // comment is refused.
    return m_at == m_bytes.size();
}

bool XmlPlainDocument::SkipDeclaration()
{
    // A declaration is recognised only at the very start, after any byte-order mark. With white
    // space before it, it is left here and ParseDocument then refuses its '?'.
    if (m_bytes.compare(m_at, 2, "<?") != 0)
        return true;
    if (m_bytes.compare(m_at, 5, "<?xml") != 0 || m_at + 5 >= m_bytes.size() || !IsBlank(m_bytes[m_at + 5]))
        return false;
    const size_t end = m_bytes.find("?>", m_at);
    if (end == std::string::npos || !IsPlainDeclaration(std::string_view(m_bytes).substr(m_at + 5, end - m_at - 5)))
        return false;
    m_at = end + 2;
    return true;
}

void XmlPlainDocument::SkipBlanks()
{
    while (m_at < m_bytes.size() && IsBlank(m_bytes[m_at]))
        ++m_at;
}

bool XmlPlainDocument::ReadName(Span& name)
{
    if (m_at >= m_bytes.size() || !IsNameStart(m_bytes[m_at]))
        return false;
    const size_t start = m_at;
    while (m_at < m_bytes.size() && IsNameCharacter(m_bytes[m_at]))
        ++m_at;
    // A namespace declaration is the one prefixed name of this form.
    if (m_at < m_bytes.size() && m_bytes[m_at] == ':' && m_bytes.compare(start, m_at - start, "xmlns") == 0)
    {
        ++m_at;
        if (m_at >= m_bytes.size() || !IsNameStart(m_bytes[m_at]))
            return false;
        while (m_at < m_bytes.size() && IsNameCharacter(m_bytes[m_at]))
            ++m_at;
    }
    name = {static_cast<uint32_t>(start), static_cast<uint32_t>(m_at - start)};
    // Success promises that a byte follows the name, so callers may look at m_bytes[m_at]
    // unchecked. A ':' left here belongs to a prefixed name, as in "a:b", or to a second colon,
    // and both are refused.
    return m_at < m_bytes.size() && m_bytes[m_at] != ':';
}

bool XmlPlainDocument::ParseElement(int parent)
{
    if (m_depth >= kDeepest)
        return false;
    ++m_at; // '<'
    Element element;
    if (!ReadName(element.name) || View(element.name).substr(0, 5) == "xmlns")
        return false;
    if (!ParseAttributes(element))
        return false;
    // The element enters the table after its attributes and before its children, so numbers run in
    // document order and the root is 0. For <a><b/><c/></a>, a is 0, b is 1 and c is 2; a gets
    // firstChild 1 and lastChild 2, and b gets nextSibling 2.
    const int index = static_cast<int>(m_elements.size());
    m_elements.push_back(element);
    if (parent != kNone)
    {
        Element& owner = m_elements[static_cast<size_t>(parent)];
        // lastChild lets a child be appended without walking its siblings, which matters for an
        // element with thousands of them.
        if (owner.lastChild == kNone)
            owner.firstChild = index;
        else
            m_elements[static_cast<size_t>(owner.lastChild)].nextSibling = index;
        owner.lastChild = index;
    }
    // ParseAttributes succeeds only on '>' or '/', so the byte exists and anything but '/' is '>'.
    if (m_bytes[m_at] == '/')
    {
        if (m_at + 1 >= m_bytes.size() || m_bytes[m_at + 1] != '>')
            return false;
        m_at += 2;
        return true;
    }
    ++m_at; // '>'
    ++m_depth;
    const bool parsed = ParseContent(index);
    --m_depth;
    return parsed;
}

bool XmlPlainDocument::ParseAttributes(Element& element)
{
    // Children are parsed after this method returns, so the attributes of one element lie side by
    // side and a first index with a count describes them.
    element.firstAttribute = static_cast<uint32_t>(m_attributes.size());
    for (;;)
    {
        const size_t before = m_at;
        SkipBlanks();
        if (m_at >= m_bytes.size())
            return false;
        const char c = m_bytes[m_at];
        if (c == '>' || c == '/')
            return true;
        AttributeSpan attribute;
        // The cursor must have moved over white space since the last name or value: a="1"b="2" is
        // refused.
        if (m_at == before || !ReadName(attribute.name) || !IsPlainAttributeName(attribute.name))
            return false;
        SkipBlanks();
        if (m_at >= m_bytes.size() || m_bytes[m_at] != '=')
            return false;
        ++m_at;
        SkipBlanks();
        if (m_at >= m_bytes.size() || (m_bytes[m_at] != '"' && m_bytes[m_at] != '\''))
            return false;
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside.
        const size_t close = m_bytes.find(m_bytes[m_at], m_at + 1);
        if (close == std::string::npos)
            return false;
        attribute.value = {static_cast<uint32_t>(m_at + 1), static_cast<uint32_t>(close - m_at - 1)};
        m_at = close + 1;
        // CheckReferences must run before IsBlankOnly, which steps by the length of each reference
        // and relies on it being valid. An empty value passes; a value of white space does not.
        if (View(attribute.value).find('<') != std::string_view::npos || !CheckReferences(attribute.value) ||
            IsBlankOnly(attribute.value))
            return false;
        // XML forbids the same attribute twice in an element, and refusing it here lets
        // FindAttribute stop at the first match.
        for (uint32_t i = element.firstAttribute; i < m_attributes.size(); ++i)
            if (View(m_attributes[i].name) == View(attribute.name))
                return false;
        m_attributes.push_back(attribute);
        ++element.attributeCount;
    }
}

bool XmlPlainDocument::IsPlainAttributeName(Span name) const
{
    const std::string_view text = View(name);
    // A default namespace or xml:space would change what names and texts mean.
    return text != "xmlns" && text.substr(0, 3) != "xml" ? true : text.substr(0, 6) == "xmlns:";
}

bool XmlPlainDocument::ParseContent(int element)
{
    bool blankSeen = false;
    for (;;)
    {
        const size_t start = m_at;
        const size_t next = m_bytes.find('<', m_at);
        if (next == std::string::npos)
            return false;
        const Span text = {static_cast<uint32_t>(start), static_cast<uint32_t>(next - start)};
        m_at = next;
        bool blank = true;
        for (char c : View(text))
            blank = blank && IsBlank(c);
        // The reference is fetched anew on each turn because ParseElement adds to m_elements, and
        // a reference kept across a growth of the vector would dangle.
        Element& owner = m_elements[static_cast<size_t>(element)];
        if (!blank)
        {
            // Text beside child elements, or a second text, is not plain.
            if (owner.firstChild != kNone || owner.text.length != 0 || !IsPlainText(text))
                return false;
            owner.text = text;
        }
        else if (text.length != 0)
            blankSeen = true;
        if (m_at + 1 >= m_bytes.size())
            return false;
        const char c = m_bytes[m_at + 1];
        if (c == '/')
        {
            // White space alone in an element is kept or dropped by rules of the platform's own.
            if (blankSeen && owner.firstChild == kNone && owner.text.length == 0)
                return false;
            return ParseEndTag(owner);
        }
        // Comments, CDATA sections and processing instructions end here, as '!' and '?' do not
        // start a name. So does a child element that follows text.
        if (!IsNameStart(c) || owner.text.length != 0 || !ParseElement(element))
            return false;
    }
}

bool XmlPlainDocument::ParseEndTag(const Element& element)
{
    m_at += 2; // "</"
    Span name;
    if (!ReadName(name) || View(name) != View(element.name))
        return false;
    SkipBlanks();
    if (m_at >= m_bytes.size() || m_bytes[m_at] != '>')
        return false;
    ++m_at;
    return true;
}

bool XmlPlainDocument::CheckReferences(Span text) const
{
    const std::string_view view = View(text);
    // Every '&' must start a known reference. Decoded relies on this, since it uses the length
    // from Reference without testing for failure.
    for (size_t at = view.find('&'); at != std::string_view::npos; at = view.find('&', at + 1))
    {
        size_t length = 0;
        if (Reference(view.substr(at), length) == 0)
            return false;
    }
    return true;
}

// White space alone, written or as references: the platform's document gives such a value back
// empty.
bool XmlPlainDocument::IsBlankOnly(Span value) const
{
    const std::string_view view = View(value);
    if (view.empty())
        return false;
    for (size_t at = 0; at < view.size(); ++at)
    {
        size_t length = 1;
        // For "&#32; " the reference gives a blank of length 5, the next turn starts at the last
        // character, and the whole value counts as blank.
        const uint32_t c = view[at] == '&' ? Reference(view.substr(at), length) : static_cast<unsigned char>(view[at]);
        if (!IsBlankCharacter(c))
            return false;
        at += length - 1;
    }
    return true;
}

// A text the platform's document gives back with nothing trimmed: no white space, written or as a
// reference, at either end, and no "]]>".
bool XmlPlainDocument::IsPlainText(Span text) const
{
    const std::string_view view = View(text);
    // front and back need a text that is not empty, which holds because ParseContent passes only
    // texts with a non-blank character.
    if (view.find("]]>") != std::string_view::npos || !CheckReferences(text) || IsBlank(view.front()) ||
        IsBlank(view.back()))
        return false;
    size_t length = 0;
    if (view.front() == '&' && IsBlankCharacter(Reference(view, length)))
        return false;
    const size_t last = view.rfind('&');
    // A final ';' may close a reference: "5&#32;" ends in a blank and is refused, while "5&gt;"
    // passes.
    return view.back() != ';' || last == std::string_view::npos ||
           !IsBlankCharacter(Reference(view.substr(last), length));
}

std::string_view XmlPlainDocument::Name(int element) const
{
    // The queries accept kNone and answer with nothing, so lookups can be chained without a test
    // at each step. Any other number must come from the current parse, as it is not range-checked.
    return element == kNone ? std::string_view() : View(m_elements[static_cast<size_t>(element)].name);
}

int XmlPlainDocument::FirstChild(int element) const
{
    return element == kNone ? kNone : m_elements[static_cast<size_t>(element)].firstChild;
}

int XmlPlainDocument::NextSibling(int element) const
{
    return element == kNone ? kNone : m_elements[static_cast<size_t>(element)].nextSibling;
}

int XmlPlainDocument::FirstChild(int element, std::string_view name) const
{
    for (int child = FirstChild(element); child != kNone; child = NextSibling(child))
        if (Name(child) == name)
            return child;
    return kNone;
}

const XmlPlainDocument::AttributeSpan* XmlPlainDocument::FindAttribute(int element, std::string_view name) const
{
    if (element == kNone)
        return nullptr;
    const Element& owner = m_elements[static_cast<size_t>(element)];
    for (uint32_t i = owner.firstAttribute; i < owner.firstAttribute + owner.attributeCount; ++i)
        if (View(m_attributes[i].name) == name)
            return &m_attributes[i];
    return nullptr;
}

CString XmlPlainDocument::Attribute(int element, std::string_view name) const
{
    const AttributeSpan* attribute = FindAttribute(element, name);
    return attribute == nullptr ? CString() : Decoded(attribute->value, true);
}

bool XmlPlainDocument::RawAttribute(int element, std::string_view name, std::string_view& value) const
{
    const AttributeSpan* attribute = FindAttribute(element, name);
    value = attribute == nullptr ? std::string_view() : View(attribute->value);
    // A missing attribute counts as read, with an empty value. On false, value still views the
    // undecoded bytes and must not be used as the result; RawText leaves its text empty instead.
    return attribute == nullptr || IsRaw(attribute->value, true);
}

bool XmlPlainDocument::RawText(int element, std::string_view& text) const
{
    text = {};
    if (element == kNone)
        return true;
    const Element& owner = m_elements[static_cast<size_t>(element)];
    if (owner.firstChild != kNone || !IsRaw(owner.text, false))
        return false;
    text = View(owner.text);
    return true;
}

bool XmlPlainDocument::IsRaw(Span span, bool attribute) const
{
    const std::string_view raw = View(span);
    // Bytes from 0x80 up need the conversion to the ANSI code page, so their raw form differs from
    // what Decoded gives.
    for (char c : raw)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return raw.find_first_of(Decodable(attribute)) == std::string_view::npos;
}

bool XmlPlainDocument::Text(int element, CString& text) const
{
    text.Empty();
    if (element == kNone)
        return true;
    const Element& owner = m_elements[static_cast<size_t>(element)];
    if (owner.firstChild != kNone)
        return false;
    text = Decoded(owner.text, false);
    return true;
}

CString XmlPlainDocument::Decoded(Span span, bool attribute) const
{
    const std::string_view raw = View(span);
    if (raw.find_first_of(Decodable(attribute)) == std::string_view::npos)
        return AnsiOf(raw);
    std::string text;
    // Decoding does not lengthen a text: the shortest reference has four characters and a UTF-8
    // character at most four bytes.
    text.reserve(raw.size());
    for (size_t at = 0; at < raw.size(); ++at)
    {
        char c = raw[at];
        if (c == '&')
        {
            size_t length = 0;
            // A referenced character skips the blank conversion below. In an attribute, "a&#10;b"
            // keeps its line feed, while a line feed written directly becomes a blank.
            XmlMarkupWriter::AppendUtf8(text, Reference(raw.substr(at), length));
            // The loop's own increment covers the last character of the reference, the ';'.
            at += length - 1;
            continue;
        }
        // A written line end is a line feed; in an attribute it and a tab read as a blank.
        if (c == '\r')
        {
            // CR LF counts as one line end, so the pair gives a single line feed, or a single
            // blank in an attribute.
            if (at + 1 < raw.size() && raw[at + 1] == '\n')
                ++at;
            c = '\n';
        }
        text += attribute && IsBlank(c) ? ' ' : c;
    }
    return AnsiOf(text);
}
