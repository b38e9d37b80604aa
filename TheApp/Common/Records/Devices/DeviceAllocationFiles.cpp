#include "Records/Devices/DeviceAllocationFiles.h"

#include "CXml.h"
#include "CXmlNode.h"

namespace
{
std::vector<CString> Split(const CString& text, char separator)
{
    std::vector<CString> pieces;
    int start = 0;
    while (start <= text.GetLength())
    {
        int end = text.Find(separator, start);
        if (end < 0)
            end = text.GetLength();
        pieces.push_back(text.Mid(start, end - start));
        start = end + 1;
    }
    return pieces;
}

void AppendFields(CXml& xml, CXmlNode& parent, const DeviceAllocationFiles::FieldTexts& fields)
{
    for (const auto& field : fields)
    {
        CXmlNode element = xml.CreateNode(field.first);
        element.SetValue(static_cast<LPCSTR>(field.second));
        parent.AttachChild(element);
    }
}
} // namespace

DeviceAllocationFiles::FieldTexts DeviceAllocationFiles::ParseFields(const CString& text)
{
    FieldTexts fields;
    for (const CString& pair : Split(text, ';'))
    {
        const int equals = pair.Find('=');
        if (equals > 0)
            fields.emplace_back(pair.Left(equals), pair.Mid(equals + 1));
    }
    return fields;
}

std::vector<DeviceAllocationFiles::FieldTexts> DeviceAllocationFiles::ParseItems(const CString& text)
{
    std::vector<FieldTexts> items;
    for (const CString& item : Split(text, '|'))
        items.push_back(ParseFields(item));
    return items;
}

BOOL DeviceAllocationFiles::WriteItem(LPCSTR path, const FieldTexts& fields, LPCSTR originator)
{
    CXml xml;
    if (!xml.Create("Device", "utf-8"))
        return FALSE;
    CXmlNode root = xml.GetRoot();
    FieldTexts all = fields;
    bool named = false;
    for (const auto& field : fields)
        named = named || field.first == "Originator";
    if (!named)
        all.emplace_back("Originator", originator);
    AppendFields(xml, root, all);
    return xml.Save(path);
}

BOOL DeviceAllocationFiles::WriteReplacementList(LPCSTR path, const std::vector<FieldTexts>& items)
{
    CXml xml;
    if (!xml.Create("Devices", "utf-8"))
        return FALSE;
    CXmlNode root = xml.GetRoot();
    for (const FieldTexts& item : items)
    {
        CXmlNode device = xml.CreateNode("Device");
        AppendFields(xml, device, item);
        root.AttachChild(device);
    }
    return xml.Save(path);
}

BOOL DeviceAllocationFiles::WriteOfflineReplacement(LPCSTR path, const std::vector<FieldTexts>& items)
{
    CXml xml;
    if (!xml.Create("OffLineReplace", "utf-8"))
        return FALSE;
    CXmlNode root = xml.GetRoot();
    CXmlNode group = xml.CreateNode("OffLineReplaceDevices");
    for (size_t i = 0; i < items.size(); i += 2)
    {
        CXmlNode replace = xml.CreateNode("ReplaceDevice");
        for (size_t k = i; k < i + 2 && k < items.size(); ++k)
        {
            CXmlNode device = xml.CreateNode(k == i ? "OldDevice" : "NewDevice");
            AppendFields(xml, device, items[k]);
            replace.AttachChild(device);
        }
        group.AttachChild(replace);
    }
    root.AttachChild(group);
    return xml.Save(path);
}
