#include "TagInfo/CTagInfoFile.h"

#include <cstdlib>
#include <utility>

#include "TagInfo/HostTagElements.h"

namespace
{
const char kEmptyDocument[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                              "<TagInfo xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"/>";

CString Decimal(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

CString Unsigned(int32_t value)
{
    CString text;
    text.Format("%lu", static_cast<unsigned long>(static_cast<uint32_t>(value)));
    return text;
}

CString Hex(uint32_t value)
{
    CString text;
    text.Format("%lx", static_cast<unsigned long>(value));
    return text;
}

CString ChildText(CXmlNode& parent, LPCSTR name)
{
    CXmlNodePtr child = parent.GetChild(name);
    CString text;
    if (!child->IsEmpty())
        child->_GetValue(text);
    return text;
}

CString ChildAttribute(CXmlNode& parent, LPCSTR name, LPCSTR attribute)
{
    CXmlNodePtr child = parent.GetChild(name);
    return child->IsEmpty() ? CString() : child->GetAttribute(attribute, "");
}

uint32_t ReadHex(const CString& text)
{
    return static_cast<uint32_t>(std::strtoul(static_cast<LPCSTR>(text), nullptr, 16));
}
} // namespace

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

BOOL CTagInfoFile::CreateDocument(CXml& document)
{
    return document.LoadXml(kEmptyDocument);
}

BOOL CTagInfoFile::AppendText(CXmlNode& parent, CXml& document, LPCSTR name, const CString& text)
{
    CXmlNodePtr child = document.CreateNode(name);
    if (child->IsEmpty() || !child->SetValue(static_cast<LPCSTR>(text)))
        return FALSE;
    parent.AttachChild(child);
    return TRUE;
}

BOOL CTagInfoFile::Save(const CString& path)
{
    CXml document;
    if (!CreateDocument(document))
        return FALSE;
    CXmlNodePtr root = document.GetRoot();
    if (root->IsEmpty() || !AppendText(*root, document, "ChangedFile", Decimal(m_ChangedFile)) ||
        !AppendEntries(document, *root))
        return FALSE;
    return document.Save(path);
}

BOOL CTagInfoFile::AppendEntries(CXml& document, CXmlNode& root)
{
    for (const TagInfoEntry& entry : m_Entries)
    {
        CXmlNodePtr device = document.CreateNode("Device");
        if (device->IsEmpty())
            return FALSE;
        BOOL written = AppendText(*device, document, "Key", entry.Key) &&
                       AppendText(*device, document, "DeviceID", Hex(entry.DeviceID)) &&
                       AppendText(*device, document, "DeviceAddress", Hex(entry.DeviceAddress)) &&
                       AppendText(*device, document, "PortNo", Decimal(entry.PortNo)) &&
                       AppendText(*device, document, "Bit", Decimal(entry.Bit)) &&
                       device->SetAttribute("Name", static_cast<LPCSTR>(entry.Name)) &&
                       device->SetAttribute("Tag", static_cast<LPCSTR>(entry.Tag)) &&
                       device->SetAttribute("Comment", static_cast<LPCSTR>(entry.Comment)) &&
                       AppendText(*device, document, "ChangedTag", Decimal(entry.ChangedTag));
        for (const CrossReferenceEntry& reference : entry.CrossReferences)
            written = written && AppendCrossReference(document, *device, reference);
        if (!written)
            return FALSE;
        root.AttachChild(device);
    }
    return TRUE;
}

BOOL CTagInfoFile::AppendCrossReference(CXml& document, CXmlNode& device,
                                        const CrossReferenceEntry& reference)
{
    CXmlNodePtr element = document.CreateNode("CrossReference");
    if (element->IsEmpty())
        return FALSE;
    CXmlNodePtr screenType = document.CreateNode("ScreenType");
    CXmlNodePtr screenNo = document.CreateNode("ScreenNo");
    CXmlNodePtr objectNo = document.CreateNode("ObjectNo");
    if (screenType->IsEmpty() || screenNo->IsEmpty() || objectNo->IsEmpty())
        return FALSE;
    BOOL written = screenType->SetValue(static_cast<LPCSTR>(GetScreenTypeText(reference))) &&
                   screenType->SetAttribute("ID", static_cast<LPCSTR>(Decimal(reference.Kind))) &&
                   screenNo->SetValue(static_cast<LPCSTR>(GetScreenNoText(reference))) &&
                   screenNo->SetAttribute("ID", static_cast<LPCSTR>(Unsigned(reference.Number))) &&
                   objectNo->SetValue(static_cast<LPCSTR>(CrossReferenceTexts::ObjectNoText(reference))) &&
                   objectNo->SetAttribute("ID", static_cast<LPCSTR>(Unsigned(reference.ObjectNo)));
    if (!written)
        return FALSE;
    element->AttachChild(screenType);
    element->AttachChild(screenNo);
    element->AttachChild(objectNo);
    if (!AppendText(*element, document, "PartName", reference.PartName) ||
        !AppendText(*element, document, "Used", Decimal(reference.Used)))
        return FALSE;
    device.AttachChild(element);
    return TRUE;
}

BOOL CTagInfoFile::Load(const CString& path)
{
    CXml document;
    if (!document.Open(path))
        return FALSE;
    CXmlNodePtr root = document.GetRoot();
    if (root->IsEmpty())
        return FALSE;
    int32_t kind = KindOfFile(path);
    CXmlNodesPtr children = root->GetChildren();
    long count = children->GetCount();
    for (long i = 0; i < count; ++i)
    {
        CXmlNodePtr child = children->GetItem(static_cast<int>(i));
        if (child->IsEmpty() || child->GetName() != "Device")
            continue;
        TagInfoEntry entry = ReadDevice(*child);
        if (kind >= 0)
            entry.Kind = kind;
        m_Entries.push_back(entry);
    }
    return TRUE;
}

TagInfoEntry CTagInfoFile::ReadDevice(CXmlNode& device)
{
    TagInfoEntry entry;
    entry.Key = ChildText(device, "Key");
    entry.DeviceID = static_cast<uint8_t>(ReadHex(ChildText(device, "DeviceID")));
    entry.DeviceAddress = ReadHex(ChildText(device, "DeviceAddress"));
    entry.PortNo = static_cast<uint8_t>(CrossReferenceTexts::ReadDecimal(ChildText(device, "PortNo")));
    CString bit = ChildText(device, "Bit");
    entry.Bit = bit.IsEmpty() ? 255 : static_cast<uint8_t>(CrossReferenceTexts::ReadDecimal(bit));
    entry.Name = device.GetAttribute("Name", "");
    entry.Tag = device.GetAttribute("Tag", "");
    entry.Comment = device.GetAttribute("Comment", "");
    CXmlNodesPtr children = device.GetChildren();
    long count = children->GetCount();
    for (long i = 0; i < count; ++i)
    {
        CXmlNodePtr child = children->GetItem(static_cast<int>(i));
        if (!child->IsEmpty() && child->GetName() == "CrossReference")
            entry.ReadCrossReferences.push_back(ReadCrossReference(*child));
    }
    return entry;
}

CrossReferenceEntry CTagInfoFile::ReadCrossReference(CXmlNode& element)
{
    CrossReferenceEntry reference;
    reference.Kind = std::atoi(ChildAttribute(element, "ScreenType", "ID"));
    // The ID of a record-form number is unsigned decimal: 4294967295 stands for -1.
    reference.Number = static_cast<int32_t>(
        std::strtoul(static_cast<LPCSTR>(ChildAttribute(element, "ScreenNo", "ID")), nullptr, 10));
    ParseScreenNoText(reference, ChildText(element, "ScreenNo"));
    reference.ObjectNo = static_cast<int32_t>(
        std::strtoul(static_cast<LPCSTR>(ChildAttribute(element, "ObjectNo", "ID")), nullptr, 10));
    reference.PartName = ChildText(element, "PartName");
    return reference;
}

int32_t CTagInfoFile::KindOfFile(const CString& path)
{
    int slash = path.ReverseFind('\\');
    CString name = path.Mid(slash + 1);
    int dot = name.Find('.');
    CString suffix = dot < 0 ? CString() : name.Mid(dot + 1);
    if (suffix.CompareNoCase("Qen.tag") == 0)
        return TAG_KIND_INTERNAL_DEVICE;
    if (suffix.CompareNoCase("host1.tag") == 0)
        return TAG_KIND_HOST1_FILE;
    return -1;
}

HRESULT CTagInfoFile::InsertCrossReference(IXMLDOMNode* element, IXMLDOMNode* before,
                                           const CrossReferenceEntry& reference)
{
    XmlComRef<IXMLDOMElement> container;
    HRESULT result = HostTagElements::NewElement(element, "CrossReference", container);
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

HRESULT CTagInfoFile::InsertValueElements(IXMLDOMNode* element, IXMLDOMNode* before,
                                          const TagInfoEntry& entry)
{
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
