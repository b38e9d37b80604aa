// XML markup written straight into UTF-8 text, without building a document first: the declaration,
// then elements with their attributes and texts in the order given. A file of many thousand elements
// takes a few milliseconds this way, where the platform's document takes a COM call for every node.
// The layout is the platform writer's: the declaration on a line of its own, the elements without
// indentation, a line feed at the end. Texts are ANSI and go through the ANSI code page; what would not read back as it stands ('&', '<',
// '>', quotes, and the line ends and tabs of attributes, a carriage return anywhere) is written as a
// reference, as the platform's writer does. A character XML cannot carry at all (a control character
// other than tab, line feed and carriage return) makes the markup invalid: such a file would not
// parse, so the caller writes nothing.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CString.h"

class XmlMarkupWriter
{
public:
    // The declaration's data, as in version="1.0" encoding="utf-8".
    explicit XmlMarkupWriter(LPCSTR declaration);

    // An element is opened, takes its attributes, then its texts and children, and is closed; one
    // without content is written as an empty-element tag.
    void Open(LPCSTR name);
    void Attribute(LPCSTR name, const CString& value);
    void Text(const CString& text);
    void Close();
    // An element holding one text (or nothing, for an empty text).
    void TextElement(LPCSTR name, const CString& text);
    // The same for a text the caller knows needs no reference (a number's digits): it goes in as it
    // stands, without a copy into a CString or a look at each character.
    void PlainAttribute(LPCSTR name, std::string_view text);
    void PlainTextElement(LPCSTR name, std::string_view text);
    void PlainText(std::string_view text);

    // Room for markup of about that many bytes, made at once rather than step by step.
    void Reserve(size_t bytes) { m_markup.reserve(bytes); }

    bool IsValid() const { return m_valid; }
    // One character of Unicode appended in UTF-8.
    static void AppendUtf8(std::string& text, uint32_t character);
    // The markup; every element still open is closed first and the closing line feed added.
    const std::string& Markup();
    // The same markup handed over whole, without a copy; the writer is left empty.
    std::string TakeMarkup();

private:
    void EndStartTag();
    void Escaped(const CString& text, bool attribute);
    void EscapedCharacter(unsigned int character, bool attribute);

    // An open element's name, where its start tag holds it in the markup: no copy of its own.
    struct OpenName
    {
        size_t at;
        size_t length;
    };

    std::string m_markup;
    std::vector<OpenName> m_open;
    bool m_startTagOpen = false;
    bool m_valid = true;
    bool m_finished = false;
};
