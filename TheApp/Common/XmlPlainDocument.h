// A document of the plain form read straight from its bytes, without the platform's parser: UTF-8
// (with or without a byte-order mark), an optional declaration of version 1.0 and encoding UTF-8, and
// then elements, attributes and texts only. Reading a file of many thousand elements so takes a few
// milliseconds, where the platform's document takes a COM call for every node it is asked for.
//
// Parse answers false for anything beyond that form, well-formed or not: comments, processing
// instructions, CDATA sections, a document type, another encoding, a prefixed element or attribute
// (namespace declarations aside), a default namespace, xml:space, text beside child elements, a text
// that has white space at either end, a text or an attribute of white space only (which the platform's
// document gives back empty), a reference to an entity other than the five predefined ones, a
// character XML does not allow. The caller then reads the file through CXml,
// which gives the same values for a plain document as this class does, so a file reads the same by
// either way and the platform's parser stays the judge of every file that is not plain.
//
// Values are as the platform's document gives them: references resolved, line ends read as line
// feeds, the tabs and line ends written in an attribute read as blanks, texts in the ANSI code page.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CString.h"

class XmlPlainDocument
{
public:
    static constexpr int kNone = -1;

    // False also for a file that cannot be read whole.
    bool ReadFile(LPCSTR path);
    // The file's bytes as they stand; false when it cannot be read whole.
    static bool ReadBytes(LPCSTR path, std::string& bytes);
    bool Parse(std::string bytes);

    // Elements are numbers: the root is 0 once a parse succeeded; kNone stands for no element.
    int Root() const { return m_elements.empty() ? kNone : 0; }
    std::string_view Name(int element) const;
    // The element children in document order.
    int FirstChild(int element) const;
    int NextSibling(int element) const;
    // The first element child of that name, kNone when there is none.
    int FirstChild(int element, std::string_view name) const;
    // The attribute's value; empty when it is missing.
    CString Attribute(int element, std::string_view name) const;
    // The element's text; false for an element with element children, whose text the platform's
    // document gathers from them.
    bool Text(int element, CString& text) const;
    // The text or the value as the file holds it, where that is what Text and Attribute would give (ASCII
    // without references or line ends), so that a number is read without a copy: false otherwise, and for
    // an element with element children. A missing element or attribute gives an empty text.
    bool RawText(int element, std::string_view& text) const;
    bool RawAttribute(int element, std::string_view name, std::string_view& value) const;

private:
    struct Span
    {
        uint32_t at = 0;
        uint32_t length = 0;
    };
    struct Element
    {
        Span name;
        Span text;
        uint32_t firstAttribute = 0;
        uint32_t attributeCount = 0;
        int firstChild = kNone;
        int lastChild = kNone;
        int nextSibling = kNone;
    };
    struct AttributeSpan
    {
        Span name;
        Span value;
    };

    void ReserveTables();
    bool ParseDocument();
    bool SkipDeclaration();
    bool ParseElement(int parent);
    bool ParseAttributes(Element& element);
    bool ParseContent(int element);
    bool ParseEndTag(const Element& element);
    bool IsPlainText(Span text) const;
    bool IsBlankOnly(Span value) const;
    bool IsPlainAttributeName(Span name) const;
    bool ReadName(Span& name);
    bool CheckReferences(Span text) const;
    void SkipBlanks();
    std::string_view View(Span span) const { return std::string_view(m_bytes).substr(span.at, span.length); }
    CString Decoded(Span span, bool attribute) const;
    bool IsRaw(Span span, bool attribute) const;
    const AttributeSpan* FindAttribute(int element, std::string_view name) const;

    std::string m_bytes;
    size_t m_at = 0;
    int m_depth = 0;
    std::vector<Element> m_elements;
    std::vector<AttributeSpan> m_attributes;
};
