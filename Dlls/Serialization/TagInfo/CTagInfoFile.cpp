/*
 * Turns tag entries into a "TagInfo" document and reads such documents back. Saving builds the
 * whole markup in memory and hands it to the file writer only when it is valid. Loading tries
 * three readers, from the narrowest to the most general: one pass over the written layout, the
 * plain document, then the platform's document. The last two share the ReadDevice templates, which
 * work through an Elements type offering the same calls for both. Uses read from a file go to
 * ReadCrossReferences, while writing takes them from CrossReferences. Two further methods insert
 * the host form of an entry into a live DOM.
 */
#include "TagInfo/CTagInfoFile.h"

#include <charconv>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <utility>

#include "TagInfo/HostTagElements.h"
#include "TagInfo/TagInfoNumbers.h"
#include "TagInfo/WrittenLayoutTagReader.h"
#include "UiText.h"
#include "WholeFileWriter.h"
#include "XmlMarkupWriter.h"
#include "XmlPlainDocument.h"

namespace
{
const char kDeclaration[] = "version=\"1.0\" encoding=\"utf-8\"";
const char kSchemaInstance[] = "http://www.w3.org/2001/XMLSchema-instance";
const char kSchema[] = "http://www.w3.org/2001/XMLSchema";

// Used for the host form, whose values are held as CString until the DOM takes them; the markup
// writer is fed through Digits instead.
CString Decimal(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

// A number's digits as the markup takes them, formatted in place: a tag file writes several a tag,
// and a CString each would be a heap block each. Decimal is "%ld", Unsigned "%lu", Hex "%lx".
class Digits
{
public:
    static Digits Decimal(long value) { return Digits(value, 10); }
    static Digits Unsigned(int32_t value)
    {
        // The step through uint32_t keeps a negative number within 32 bits where long is wider: -1
        // gives 4294967295 and not a 64-bit value.
        return Digits(static_cast<unsigned long>(static_cast<uint32_t>(value)), 10);
    }
    static Digits Hex(uint32_t value) { return Digits(static_cast<unsigned long>(value), 16); }
    // The view points into this object, so it holds only while the Digits lives; a temporary
    // passed straight into a writer call lasts until that call returns.
    std::string_view View() const { return std::string_view(m_text, m_length); }

private:
    template <class Number> Digits(Number value, int base)
    {
        m_length =
            static_cast<size_t>(std::to_chars(m_text, m_text + sizeof m_text, value, base).ptr - m_text);
    }

    // Enough for a 64-bit long in base 10, at most 20 characters with its sign. to_chars writes no
    // terminator, hence the separate length.
    char m_text[24];
    size_t m_length = 0;
};

// The elements of a file read through the platform's document.
struct DocumentElements
{
    using Element = CXmlNode&;

    static CString ChildText(CXmlNode& parent, LPCSTR name)
    {
        CXmlNodePtr child = parent.GetChild(name);
        CString text;
        // A missing child comes back as an empty node rather than null, and gives an empty text.
        if (!child->IsEmpty())
            child->_GetValue(text);
        return text;
    }
    static CString ChildAttribute(CXmlNode& parent, LPCSTR name, LPCSTR attribute)
    {
        CXmlNodePtr child = parent.GetChild(name);
        return child->IsEmpty() ? CString() : child->GetAttribute(attribute, "");
    }
    static CString Attribute(CXmlNode& element, LPCSTR name) { return element.GetAttribute(name, ""); }
    template <class Parse> static auto ChildNumber(CXmlNode& parent, LPCSTR name, Parse parse)
    {
        return parse(static_cast<LPCSTR>(ChildText(parent, name)));
    }
    template <class Parse> static auto ChildAttributeNumber(CXmlNode& parent, LPCSTR name, LPCSTR attribute, Parse parse)
    {
        return parse(static_cast<LPCSTR>(ChildAttribute(parent, name, attribute)));
    }
    template <class Visit> static void ForEachChild(CXmlNode& parent, LPCSTR name, Visit visit)
    {
        CXmlNodesPtr children = parent.GetChildren();
        const long count = children->GetCount();
        for (long i = 0; i < count; ++i)
        {
            CXmlNodePtr child = children->GetItem(static_cast<int>(i));
            if (!child->IsEmpty() && child->GetName() == name)
                visit(*child);
        }
    }
};

// The elements of a file of the plain form, read without the platform's document. A text it cannot
// give as the platform's document would (an element with element children) marks the read as not
// plain; the caller then reads the file through the document.
struct PlainElements
{
    using Element = int;

    CString ChildText(int parent, LPCSTR name)
    {
        CString text;
        // Text is called before plain is tested, so the text is still filled after an earlier
        // failure, and plain stays false once it is false.
        plain = document.Text(document.FirstChild(parent, name), text) && plain;
        return text;
    }
    CString ChildAttribute(int parent, LPCSTR name, LPCSTR attribute) const
    {
        return document.Attribute(document.FirstChild(parent, name), attribute);
    }
    CString Attribute(int element, LPCSTR name) const { return document.Attribute(element, name); }
    // Numbers are parsed from the file's bytes where these are the text: a tag file holds several a tag.
    template <class Parse> auto ChildNumber(int parent, LPCSTR name, Parse parse)
    {
        std::string_view raw;
        char digits[32];
        // The raw bytes are used only when they fit with a terminator, so up to 31 characters.
        // Anything else goes through ChildText, which can also clear plain.
        if (document.RawText(document.FirstChild(parent, name), raw) && Terminated(raw, digits))
            return parse(digits);
        return parse(static_cast<LPCSTR>(ChildText(parent, name)));
    }
    template <class Parse> auto ChildAttributeNumber(int parent, LPCSTR name, LPCSTR attribute, Parse parse) const
    {
        std::string_view raw;
        char digits[32];
        if (document.RawAttribute(document.FirstChild(parent, name), attribute, raw) && Terminated(raw, digits))
            return parse(digits);
        return parse(static_cast<LPCSTR>(ChildAttribute(parent, name, attribute)));
    }
    template <size_t N> static bool Terminated(std::string_view raw, char (&text)[N])
    {
        // The view into the file's bytes has no terminator of its own, and the parsers take a C
        // string. A text of exactly N bytes is refused, since the terminator needs the last place.
        if (raw.size() >= N)
            return false;
        raw.copy(text, raw.size());
        text[raw.size()] = '\0';
        return true;
    }
    template <class Visit> void ForEachChild(int parent, LPCSTR name, Visit visit)
    {
        for (int child = document.FirstChild(parent); child != XmlPlainDocument::kNone;
             child = document.NextSibling(child))
            if (document.Name(child) == name)
                visit(child);
    }

    const XmlPlainDocument& document;
    bool plain = true;
};

template <class Elements> CrossReferenceEntry ReadCrossReference(Elements& elements, typename Elements::Element element)
{
    CrossReferenceEntry reference;
    reference.Kind = elements.ChildAttributeNumber(element, "ScreenType", "ID", TagInfoNumbers::Integer);
    // The ID of a record-form number is unsigned decimal: 4294967295 stands for -1.
    reference.Number = elements.ChildAttributeNumber(element, "ScreenNo", "ID", TagInfoNumbers::UnsignedId);
    // Number must be set by now: ParseScreenNoText chooses the form of the text by it and fills
    // Value1 and Value2, which have no element of their own.
    CTagInfoFile::ParseScreenNoText(reference, elements.ChildText(element, "ScreenNo"));
    reference.ObjectNo = elements.ChildAttributeNumber(element, "ObjectNo", "ID", TagInfoNumbers::UnsignedId);
    reference.PartName = elements.ChildText(element, "PartName");
    return reference;
}

// Reads one tag through either Elements type. An element name or number base changed here must
// change in WriteDevice too. The ChangedTag element, and Used in a cross reference, are not read.
template <class Elements> TagInfoEntry ReadDevice(Elements& elements, typename Elements::Element device)
{
    TagInfoEntry entry;
    entry.Key = elements.ChildText(device, "Key");
    // DeviceID and DeviceAddress are hexadecimal, PortNo is decimal: a DeviceID text of 1f gives
    // 31. The cast keeps the low eight bits, so 1ff would give 255.
    entry.DeviceID = static_cast<uint8_t>(elements.ChildNumber(device, "DeviceID", TagInfoNumbers::Hex));
    entry.DeviceAddress = elements.ChildNumber(device, "DeviceAddress", TagInfoNumbers::Hex);
    entry.PortNo = static_cast<uint8_t>(elements.ChildNumber(device, "PortNo", TagInfoNumbers::Decimal));
    entry.Bit = elements.ChildNumber(device, "Bit", TagInfoNumbers::Bit);
    entry.Name = elements.Attribute(device, "Name");
    entry.Tag = elements.Attribute(device, "Tag");
    entry.Comment = elements.Attribute(device, "Comment");
    elements.ForEachChild(device, "CrossReference", [&](typename Elements::Element child)
                          { entry.ReadCrossReferences.push_back(ReadCrossReference(elements, child)); });
    return entry;
}

// Appends in file order and does not check the root's name. A root without "Device" children gives
// no entries and still counts as read.
template <class Elements>
void ReadDevices(Elements& elements, typename Elements::Element root, std::vector<TagInfoEntry>& entries)
{
    elements.ForEachChild(root, "Device", [&](typename Elements::Element device)
                          { entries.push_back(ReadDevice(elements, device)); });
}
} // namespace

// Takes in the sub-kinds 25, 27 and 28 of the plain tag file; a derived class can leave them out
// through the other constructor.
CTagInfoFile::CTagInfoFile() : m_texts(true) {}

CTagInfoFile::CTagInfoFile(bool withPlainFileSubKinds) : m_texts(withPlainFileSubKinds) {}

CString CTagInfoFile::GetScreenTypeText(const CrossReferenceEntry& reference) const
{
    return m_texts.ScreenTypeText(reference);
}

CString CTagInfoFile::GetScreenNoText(const CrossReferenceEntry& reference) const
{
    return m_texts.ScreenNoText(reference);
}

void CTagInfoFile::ParseScreenNoText(CrossReferenceEntry& reference, const CString& text)
{
    CrossReferenceTexts::ParseScreenNoText(reference, text);
}

// The markup is written straight out: a document of ten thousand tags would take a COM call for
// each of its few hundred thousand nodes.
BOOL CTagInfoFile::Save(const CString& path)
{
    std::string markup;
    // The order of the two calls keeps the file writer from being reached with an invalid
    // document.
    return MakeDocument(markup) && WholeFileWriter::Write(path, markup.data(), static_cast<uint32_t>(markup.size()));
}

BOOL CTagInfoFile::MakeDocument(std::string& markup) const
{
    // Every cross reference names its screen kind in a text of the string library: asked once a file.
    const UiTextMemo texts;
    XmlMarkupWriter writer = NewDocument();
    // About the bytes a tag and a use take, so that a file of ten thousand tags grows in no steps.
    constexpr size_t kTagBytes = 200, kUseBytes = 160;
    size_t uses = 0;
    for (const TagInfoEntry& entry : m_Entries)
        uses += entry.CrossReferences.size();
    // Example: 10000 tags with two uses each reserve 10000 * 200 + 20000 * 160 = 5200000 bytes.
    writer.Reserve(m_Entries.size() * kTagBytes + uses * kUseBytes);
    writer.PlainTextElement("ChangedFile", Digits::Decimal(m_ChangedFile).View());
    WriteDevices(writer);
    // The markup is handed over whether or not it is valid, so a caller must look at the result
    // before using it.
    markup = writer.TakeMarkup();
    return writer.IsValid();
}

XmlMarkupWriter CTagInfoFile::NewDocument()
{
    XmlMarkupWriter writer(kDeclaration);
    // The root is left open, so a caller goes straight on with its child elements.
    writer.Open("TagInfo");
    writer.Attribute("xmlns:xsi", kSchemaInstance);
    writer.Attribute("xmlns:xsd", kSchema);
    return writer;
}

BOOL CTagInfoFile::SaveDocument(XmlMarkupWriter& writer, const CString& path)
{
    const std::string& markup = writer.Markup();
    return writer.IsValid() && WholeFileWriter::Write(path, markup.data(), static_cast<uint32_t>(markup.size()));
}

void CTagInfoFile::WriteDevices(XmlMarkupWriter& writer) const
{
    for (const TagInfoEntry& entry : m_Entries)
        WriteDevice(writer, entry);
}

// The layout written here is the one the one-pass reader takes; a file that departs from it falls
// back to the other readers.
void CTagInfoFile::WriteDevice(XmlMarkupWriter& writer, const TagInfoEntry& entry) const
{
    writer.Open("Device");
    // XML has room for attributes only in the start tag, so these three come before the first
    // child element.
    writer.Attribute("Name", entry.Name);
    writer.Attribute("Tag", entry.Tag);
    writer.Attribute("Comment", entry.Comment);
    writer.TextElement("Key", entry.Key);
    writer.PlainTextElement("DeviceID", Digits::Hex(entry.DeviceID).View());
    writer.PlainTextElement("DeviceAddress", Digits::Hex(entry.DeviceAddress).View());
    writer.PlainTextElement("PortNo", Digits::Decimal(entry.PortNo).View());
    writer.PlainTextElement("Bit", Digits::Decimal(entry.Bit).View());
    writer.PlainTextElement("ChangedTag", Digits::Decimal(entry.ChangedTag).View());
    for (const CrossReferenceEntry& reference : entry.CrossReferences)
        WriteCrossReference(writer, reference);
    writer.Close();
}

// Numbers stand in the ID attributes, and the location in the texts. Kind 0, Number 12 and
// ObjectNo 3 give the IDs 0, 12 and 3, with 12 and 3 again as texts. For a settings sub-kind the
// ScreenNo text can also carry Value1 and Value2, which are written nowhere else.
void CTagInfoFile::WriteCrossReference(XmlMarkupWriter& writer, const CrossReferenceEntry& reference) const
{
    writer.Open("CrossReference");
    writer.Open("ScreenType");
    writer.PlainAttribute("ID", Digits::Decimal(reference.Kind).View());
    // The held text depends on the UiTextMemo that MakeDocument keeps alive during the write; for
    // other kinds, or without a memo, the text is made anew.
    if (const CString* held = CrossReferenceTexts::HeldScreenTypeText(reference))
        writer.Text(*held);
    else
        writer.Text(GetScreenTypeText(reference));
    writer.Close();
    const bool decimal = CrossReferenceTexts::NumbersAreDecimal(reference);
    writer.Open("ScreenNo");
    writer.PlainAttribute("ID", Digits::Unsigned(reference.Number).View());
    // For these kinds GetScreenNoText would give the same digits, at the cost of a CString for
    // each use.
    if (decimal)
        writer.PlainText(Digits::Decimal(reference.Number).View());
    else
        writer.Text(GetScreenNoText(reference));
    writer.Close();
    writer.Open("ObjectNo");
    writer.PlainAttribute("ID", Digits::Unsigned(reference.ObjectNo).View());
    if (decimal)
        writer.PlainText(Digits::Decimal(reference.ObjectNo).View());
    else
        writer.Text(CrossReferenceTexts::ObjectNoText(reference));
    writer.Close();
    writer.TextElement("PartName", reference.PartName);
    writer.PlainTextElement("Used", Digits::Decimal(reference.Used).View());
    writer.Close();
}

// A file of the plain form is read without the platform's document, which takes a COM call for every
// node; any other file, and one the plain read cannot give as the document would, is read through it.
BOOL CTagInfoFile::Load(const CString& path)
{
    // Gathered apart from m_Entries, so that a read that fails halfway leaves the entries already
    // held as they were.
    std::vector<TagInfoEntry> entries;
    if (!ReadPlain(path, entries) && !ReadDocument(path, entries))
        return FALSE;
    // With a file name that is not recognised the kind is -1, and the entries keep the Kind they
    // were read with.
    const int32_t kind = KindOfFile(path);
    for (TagInfoEntry& entry : entries)
        if (kind >= 0)
            entry.Kind = kind;
    // A further Load adds to what earlier ones brought in; only an empty list can take over the
    // new vector whole.
    if (m_Entries.empty())
        m_Entries = std::move(entries);
    else
        m_Entries.insert(m_Entries.end(), std::make_move_iterator(entries.begin()),
                         std::make_move_iterator(entries.end()));
    return TRUE;
}

// A file in the layout Save writes is read in one pass over its bytes; any other goes through the
// plain document, which gives the same entries for such a file.
bool CTagInfoFile::ReadPlain(const CString& path, std::vector<TagInfoEntry>& entries)
{
    std::string bytes;
    if (!XmlPlainDocument::ReadBytes(path, bytes))
        return false;
    if (WrittenLayoutTagReader::Read(bytes, entries))
        return true;
    XmlPlainDocument document;
    // The bytes are given away here, which is why the one-pass reader, which needs them, has to
    // run first.
    if (!document.Parse(std::move(bytes)))
        return false;
    PlainElements elements{document};
    ReadDevices(elements, document.Root(), entries);
    // ReadDocument appends to the same vector, so entries left over from this attempt would appear
    // twice.
    if (!elements.plain)
        entries.clear();
    return elements.plain;
}

bool CTagInfoFile::ReadDocument(const CString& path, std::vector<TagInfoEntry>& entries)
{
    CXml document;
    if (!document.Open(path))
        return false;
    CXmlNodePtr root = document.GetRoot();
    if (root->IsEmpty())
        return false;
    DocumentElements elements;
    ReadDevices(elements, *root, entries);
    return true;
}

int32_t CTagInfoFile::KindOfFile(const CString& path)
{
    // Without a backslash the result is -1, and the name is then taken from position 0, the whole
    // path.
    int slash = path.ReverseFind('\\');
    CString name = path.Mid(slash + 1);
    int dot = name.Find('.');
    // The suffix starts at the first dot of the name: Main.host1.tag gives host1.tag and matches,
    // while A.B.host1.tag gives B.host1.tag and does not.
    CString suffix = dot < 0 ? CString() : name.Mid(dot + 1);
    if (suffix.CompareNoCase("Qen.tag") == 0)
        return TAG_KIND_INTERNAL_DEVICE;
    if (suffix.CompareNoCase("host1.tag") == 0)
        return TAG_KIND_HOST1_FILE;
    return -1;
}

// Builds the use in a detached container and puts it into the element last, so a failure on the
// way leaves the document without a half-made use. After a failure the remaining steps are skipped
// and that first error is returned.
HRESULT CTagInfoFile::InsertCrossReference(IXMLDOMNode* element, IXMLDOMNode* before,
                                           const CrossReferenceEntry& reference)
{
    XmlComRef<IXMLDOMElement> container;
    HRESULT result = HostTagElements::NewElement(element, "CrossReference", container);
    // The IDs differ from the record form for negative numbers: a Number of -1 is written as -1
    // here and as 4294967295 there.
    const struct
    {
        LPCSTR name;
        CString text;
        bool hasId;
        int32_t id;
    } children[] = {
        {"ScreenType", GetScreenTypeText(reference), true, reference.Kind},
        {"ScreenNo", GetScreenNoText(reference), true, reference.Number},
        {"ObjectNo", CrossReferenceTexts::ObjectNoText(reference), true, reference.ObjectNo},
        {"PartName", reference.PartName, false, 0},
        {"Used", Decimal(reference.Used), false, 0},
    };
    // Append takes its parent as a node, hence this second interface to the same container.
    XmlComRef<IXMLDOMNode> containerNode;
    if (SUCCEEDED(result))
        result = containerNode.QueryFrom(container.Get());
    for (const auto& child : children)
    {
        XmlComRef<IXMLDOMElement> node;
        if (SUCCEEDED(result))
            result = HostTagElements::NewElement(element, child.name, node, child.text);
        if (SUCCEEDED(result) && child.hasId)
            result = HostTagElements::SetAttribute(node.Get(), "ID", Decimal(child.id));
        if (SUCCEEDED(result))
            result = HostTagElements::Append(containerNode.Get(), node.Get());
    }
    if (SUCCEEDED(result))
        result = HostTagElements::InsertBefore(element, container.Get(), before);
    return result;
}

// Each child goes directly before the same reference node, which keeps them in the order of the
// list. Children inserted before a failure stay in the element.
HRESULT CTagInfoFile::InsertValueElements(IXMLDOMNode* element, IXMLDOMNode* before,
                                          const TagInfoEntry& entry)
{
    // DeviceID and DeviceAddress are decimal here and hexadecimal in WriteDevice: address 0x1F
    // becomes 31 here and 1f there. Addresses from 0x80000000 up turn negative, 0xFFFFFFFF giving
    // -1.
    const std::pair<LPCSTR, CString> values[] = {
        {"Key", entry.Key},
        {"DeviceID", Decimal(entry.DeviceID)},
        {"DeviceAddress", Decimal(static_cast<int32_t>(entry.DeviceAddress))},
        {"PortNo", Decimal(entry.PortNo)},
        {"Bit", Decimal(entry.Bit)}};
    HRESULT result = S_OK;
    for (const auto& [name, text] : values)
    {
        XmlComRef<IXMLDOMElement> child;
        if (SUCCEEDED(result))
            result = HostTagElements::NewElement(element, name, child, text);
        if (SUCCEEDED(result))
            result = HostTagElements::InsertBefore(element, child.Get(), before);
    }
    return result;
}
