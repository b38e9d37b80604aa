/*
 * Appends XML to one growing UTF-8 string. Open leaves the start tag without its '>' so that
 * attributes can follow; the first text or child ends it through EndStartTag, and Close turns a
 * tag still open into an empty-element tag. A stack of open names supplies the end tags. Attribute
 * and Text pass their values through Escaped, while names, the declaration and the Plain methods'
 * texts go in unchanged. A character that XML cannot carry clears the validity flag for good, so
 * IsValid counts once everything is written.
 */
#include "XmlMarkupWriter.h"

#include <windows.h>

#include <utility>

namespace
{
// The ASCII characters that are written as a reference, or that make the markup invalid.
bool NeedsCare(unsigned char character)
{
    // Everything below 0x20 is included, so tabs and line ends also reach EscapedCharacter, which
    // decides between a reference, the character itself and invalid markup.
    return character < 0x20 || character == '&' || character == '<' || character == '>' || character == '"';
}

bool IsAscii(const CString& text)
{
    for (const unsigned char* at = reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(text)); *at; ++at)
        if (*at >= 0x80)
            return false;
    return true;
}

std::wstring Widened(const CString& text)
{
    // The first call only measures; zero, for an empty text or a failure, gives an empty result.
    const int length = ::MultiByteToWideChar(CP_ACP, 0, text, text.GetLength(), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0)
        ::MultiByteToWideChar(CP_ACP, 0, text, text.GetLength(), &wide[0], length);
    return wide;
}

} // namespace

XmlMarkupWriter::XmlMarkupWriter(LPCSTR declaration)
{
    m_markup.reserve(4096);
    m_markup += "<?xml ";
    m_markup += declaration;
    m_markup += "?>\n";
}

void XmlMarkupWriter::Open(LPCSTR name)
{
    // A child is content, so the parent's start tag has to end before the child's begins.
    EndStartTag();
    m_markup += '<';
    const size_t at = m_markup.size();
    m_markup += name;
    // An offset stays right when the string grows and moves its buffer, where a pointer would not;
    // markup is only ever appended.
    m_open.push_back({at, m_markup.size() - at});
    m_startTagOpen = true;
}

void XmlMarkupWriter::Attribute(LPCSTR name, const CString& value)
{
    // Belongs between Open and the element's first text or child, as it is appended to whatever
    // the markup ends with.
    m_markup += ' ';
    m_markup += name;
    m_markup += "=\"";
    Escaped(value, true);
    m_markup += '"';
}

void XmlMarkupWriter::Text(const CString& text)
{
    // An empty text is no content: the element stays an empty-element tag.
    if (text.IsEmpty())
        return;
    EndStartTag();
    Escaped(text, false);
}

void XmlMarkupWriter::PlainAttribute(LPCSTR name, std::string_view text)
{
    m_markup += ' ';
    m_markup += name;
    m_markup += "=\"";
    m_markup += text;
    m_markup += '"';
}

void XmlMarkupWriter::PlainTextElement(LPCSTR name, std::string_view text)
{
    Open(name);
    PlainText(text);
    Close();
}

void XmlMarkupWriter::PlainText(std::string_view text)
{
    if (text.empty())
        return;
    EndStartTag();
    m_markup += text;
}

void XmlMarkupWriter::Close()
{
    if (m_open.empty())
        return;
    // Still true only when nothing was written since this element's Open: Open a, Open b, Close,
    // Close gives <a><b/></a>.
    if (m_startTagOpen)
        m_markup += "/>";
    else
    {
        m_markup += "</";
        // From the markup's own start tag: append copies it out before any growth frees it.
        m_markup.append(m_markup, m_open.back().at, m_open.back().length);
        m_markup += '>';
    }
    m_startTagOpen = false;
    m_open.pop_back();
}

void XmlMarkupWriter::TextElement(LPCSTR name, const CString& text)
{
    Open(name);
    Text(text);
    Close();
}

const std::string& XmlMarkupWriter::Markup()
{
    while (!m_open.empty())
        Close();
    // The flag keeps a second call from adding another line feed.
    if (!m_finished)
        m_markup += '\n';
    m_finished = true;
    return m_markup;
}

std::string XmlMarkupWriter::TakeMarkup()
{
    // Closes the open elements and adds the line feed before the string is moved out.
    Markup();
    return std::move(m_markup);
}

void XmlMarkupWriter::EndStartTag()
{
    if (m_startTagOpen)
        m_markup += '>';
    m_startTagOpen = false;
}

void XmlMarkupWriter::Escaped(const CString& text, bool attribute)
{
    // ASCII bytes are the same in UTF-8, so such a text skips the conversion to wide characters.
    if (IsAscii(text))
    {
        // Runs of characters that need no care go in whole: most texts are one such run.
        const char* run = static_cast<LPCSTR>(text);
        const char* at = run;
        for (; *at != '\0'; ++at)
            if (NeedsCare(static_cast<unsigned char>(*at)))
            {
                // For "a<b" this appends "a", the reference follows, and the run starts again at
                // "b", which the append after the loop writes.
                m_markup.append(run, static_cast<size_t>(at - run));
                EscapedCharacter(static_cast<unsigned char>(*at), attribute);
                run = at + 1;
            }
        m_markup.append(run, static_cast<size_t>(at - run));
        return;
    }
    const std::wstring wide = Widened(text);
    for (size_t i = 0; i < wide.size(); ++i)
    {
        // The pair D83D DE00 becomes 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and the index steps
        // over its second half.
        unsigned int character = wide[i];
        // A pair of surrogates is one character; a lone one cannot be written.
        if (character >= 0xD800 && character < 0xDC00 && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 &&
            wide[i + 1] < 0xE000)
            character = 0x10000 + ((character - 0xD800) << 10) + (wide[++i] - 0xDC00);
        else if (character >= 0xD800 && character < 0xE000)
            m_valid = false;
        EscapedCharacter(character, attribute);
    }
}

void XmlMarkupWriter::EscapedCharacter(unsigned int character, bool attribute)
{
    switch (character)
    {
    case '&':
        m_markup += "&amp;";
        return;
    case '<':
        m_markup += "&lt;";
        return;
    case '>':
        m_markup += "&gt;";
        return;
    // A parser turns a bare carriage return into a line feed, so it needs a reference in texts as
    // well as in attributes.
    case '\r':
        m_markup += "&#13;";
        return;
    case '"':
        m_markup += attribute ? "&quot;" : "\"";
        return;
    case '\n':
        // A parser reads a bare line feed or tab in an attribute as a space; in a text both
        // survive as they are.
        m_markup += attribute ? "&#10;" : "\n";
        return;
    case '\t':
        m_markup += attribute ? "&#9;" : "\t";
        return;
    default:
        // The character is still appended; the flag alone tells the caller that the markup is
        // unusable.
        if (character < 0x20 || character == 0xFFFE || character == 0xFFFF)
            m_valid = false;
        AppendUtf8(m_markup, character);
    }
}

void XmlMarkupWriter::AppendUtf8(std::string& markup, uint32_t character)
{
    // The lead byte tells the length and each following byte carries six bits: U+20AC takes three
    // bytes, E2 82 AC.
    if (character < 0x80)
        markup += static_cast<char>(character);
    else if (character < 0x800)
    {
        markup += static_cast<char>(0xC0 | (character >> 6));
        markup += static_cast<char>(0x80 | (character & 0x3F));
    }
    else if (character < 0x10000)
    {
        markup += static_cast<char>(0xE0 | (character >> 12));
        markup += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        markup += static_cast<char>(0x80 | (character & 0x3F));
    }
    else
    {
        markup += static_cast<char>(0xF0 | (character >> 18));
        markup += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        markup += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        markup += static_cast<char>(0x80 | (character & 0x3F));
    }
}
