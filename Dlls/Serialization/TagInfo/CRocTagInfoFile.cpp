#include "TagInfo/CRocTagInfoFile.h"

#include <windows.h>

#include <utility>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "CXmlTreeWalk.h"
#include "HostTagFileName.h"
#include "ParameterFile.h"
#include "Records/Tags/CTagRefArray.h"
#include "Records/Tags/RocTagRecord.h"
#include "SlotTable.h"
#include "TagInfo/HostTagElements.h"
#include "XmlNodeAccess.h"

namespace
{
CString Decimal(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

// The first "Device" in document order with a "Tag" of that name.
class DeviceSearch : public CXmlTreeWalk
{
public:
    explicit DeviceSearch(const CString& name) : m_name(name) {}
    XmlComRef<IXMLDOMNode> m_found;

protected:
    HRESULT VisitNode(IXMLDOMNode* node, const CString& description) override
    {
        if (!m_found.IsNull() || !IsNamed(description, "Device"))
            return S_OK;
        return XmlNodeAccess::ForEachAttribute(node,
                                               [this, node](const CString& name, const CString& value)
                                               {
                                                   if (m_found.IsNull() && IsNamed(name, "Tag") &&
                                                       IsNamed(value, m_name))
                                                       m_found = XmlComRef<IXMLDOMNode>(node);
                                                   return S_OK;
                                               });
    }

private:
    CString m_name;
};

HRESULT LastChild(IXMLDOMNode* node, XmlComRef<IXMLDOMNode>& child)
{
    if (node == nullptr)
        return E_POINTER;
    HRESULT result = node->get_lastChild(child.Out());
    return FAILED(result) ? result : (child.IsNull() ? E_POINTER : S_OK);
}
} // namespace

CRocTagInfoFile::CRocTagInfoFile() : CTagInfoFile(false) {}

CString CRocTagInfoFile::HostFileName(const CString& pathBase, int hostNumber)
{
    CString name;
    name.Format("%s.host%d.tag", static_cast<LPCSTR>(pathBase), hostNumber);
    return name;
}

BOOL CRocTagInfoFile::CreateHostFiles(const CString& pathBase)
{
    BOOL allWritten = TRUE;
    for (int host = 0; host < kHostCount; ++host)
    {
        CString path = HostFileName(pathBase, host);
        if (::GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES && !WriteHostFile(path, host))
            allWritten = FALSE;
    }
    return allWritten;
}

BOOL CRocTagInfoFile::WriteHostFile(const CString& path, int hostNumber)
{
    CXml document;
    if (!CreateDocument(document))
        return FALSE;
    CXmlNodePtr root = document.GetRoot();
    CString station;
    station.Format("%d", hostNumber);
    CString changed;
    changed.Format("%d", m_ChangedFile);
    if (root->IsEmpty() || !AppendText(*root, document, "StationNo", station) ||
        !AppendText(*root, document, "ChangedFile", changed))
        return FALSE;
    CXmlNodePtr scopes = document.CreateNode("Scopes");
    CXmlNodePtr scope = document.CreateNode("Scope");
    if (scopes->IsEmpty() || scope->IsEmpty() || !scope->SetAttribute("id", "CONTROLLER"))
        return FALSE;
    scopes->AttachChild(scope);
    root->AttachChild(scopes);
    return AppendEntries(document, *root) && document.Save(path);
}

BOOL CRocTagInfoFile::CreateInternalFile(const CString& path)
{
    CXml document;
    if (!CreateDocument(document))
        return FALSE;
    CXmlNodePtr root = document.GetRoot();
    CString changed;
    changed.Format("%d", m_ChangedFile);
    if (root->IsEmpty() || !AppendText(*root, document, "ChangedFile", changed) ||
        !AppendEntries(document, *root))
        return FALSE;
    return document.Save(path);
}

CString CRocTagInfoFile::SearchedName(const CString& name)
{
    int colon = name.Find(':');
    return colon == 1 || colon == 2 ? name.Mid(colon + 1) : name;
}

BOOL CRocTagInfoFile::Save(const CString& pathBase)
{
    BOOL allSaved = TRUE;
    CString savedFile;
    for (const TagInfoEntry& entry : m_Entries)
        allSaved = SaveEntry(entry, pathBase, savedFile) && allSaved;
    WriteParameterFile("WM_REFRESH_CRW.LParam.xml", "TCE", savedFile);
    SendToSlot(SLOT_TAG_EDITOR, WM_TCE_REFRESH_CRW, 0, 0);
    return allSaved;
}

BOOL CRocTagInfoFile::SaveEntry(const TagInfoEntry& entry, const CString& pathBase, CString& savedFile)
{
    CTagRefArray document;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ROC_HOST_DOCUMENT, entry.PortNo,
               reinterpret_cast<LPARAM>(&document));
    if (document.GetNode() == nullptr)
        return FALSE;
    const CString name = SearchedName(entry.Name);
    DeviceSearch search(name);
    search.FillXMLTree(document.GetNode());
    XmlComRef<IXMLDOMNode> device = search.m_found;
    if (device.IsNull() &&
        FAILED(AppendNewDevice(document.GetNode(), name, entry.CrossReferences.size(), device)))
        return FALSE;
    const CString path = HostTagFileName(pathBase, entry.PortNo);
    BOOL saved = SUCCEEDED(FillDevice(device.Get(), entry)) &&
                 SUCCEEDED(HostTagElements::SaveDocument(document.GetNode(), path));
    // The next entry of the host reads the file just saved.
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_DROP_ROC_HOST_DOCUMENT, entry.PortNo, 0);
    if (saved)
        savedFile = path;
    return saved;
}

HRESULT CRocTagInfoFile::FillDevice(IXMLDOMNode* device, const TagInfoEntry& entry)
{
    HRESULT result = HostTagElements::RemoveChildren(
        device, {"Key", "DeviceID", "DeviceAddress", "PortNo", "Bit", "CrossReference"});
    XmlComRef<IXMLDOMNode> before;
    if (SUCCEEDED(result))
        device->get_firstChild(before.Out());
    const std::pair<LPCSTR, CString> values[] = {
        {"Key", entry.Key},
        {"DeviceID", Decimal(entry.DeviceID)},
        {"DeviceAddress", Decimal(static_cast<int32_t>(entry.DeviceAddress))},
        {"PortNo", Decimal(entry.PortNo)},
        {"Bit", Decimal(entry.Bit)}};
    for (const auto& [name, text] : values)
    {
        XmlComRef<IXMLDOMElement> child;
        if (SUCCEEDED(result))
            result = HostTagElements::NewElement(device, name, child, text);
        if (SUCCEEDED(result))
            result = HostTagElements::InsertBefore(device, child.Get(), before.Get());
    }
    if (SUCCEEDED(result))
        result = HostTagElements::SetUsedAttribute(device, static_cast<int>(entry.CrossReferences.size()));
    for (const CrossReferenceEntry& reference : entry.CrossReferences)
        if (SUCCEEDED(result))
            result = InsertCrossReference(device, before.Get(), reference);
    return result;
}

HRESULT CRocTagInfoFile::AppendNewDevice(IXMLDOMNode* document, const CString& name, size_t uses,
                                         XmlComRef<IXMLDOMNode>& device)
{
    RocTagRecord record;
    record.SetName(name);
    CString asked = name;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FIND_ROC_TAG, reinterpret_cast<WPARAM>(&record),
               reinterpret_cast<LPARAM>(&asked));
    // The last scope of the scopes at the end of the root; a document without them takes no tag.
    XmlComRef<IXMLDOMNode> root;
    XmlComRef<IXMLDOMNode> scopes;
    XmlComRef<IXMLDOMNode> scope;
    HRESULT result = LastChild(document, root);
    if (SUCCEEDED(result))
        result = LastChild(root.Get(), scopes);
    if (SUCCEEDED(result))
        result = LastChild(scopes.Get(), scope);
    if (SUCCEEDED(result) && !XmlNodeAccess::HasName(scope.Get(), "Scope"))
        result = E_FAIL;
    XmlComRef<IXMLDOMElement> element;
    if (SUCCEEDED(result))
        result = HostTagElements::NewElement(document, "Device", element);
    CString dimension;
    dimension.Format("[%d]", record.GetIndex());
    const std::pair<LPCSTR, CString> attributes[] = {{"Tag", name},
                                                     {"DataType", record.GetParameterText()},
                                                     {"Comment", CString()},
                                                     {"Used", Decimal(static_cast<long>(uses))},
                                                     {"Dim", dimension}};
    for (const auto& [attribute, value] : attributes)
        if (SUCCEEDED(result))
            result = HostTagElements::SetAttribute(element.Get(), attribute, value);
    if (SUCCEEDED(result))
        result = HostTagElements::Append(scope.Get(), element.Get());
    if (SUCCEEDED(result))
        result = device.QueryFrom(element.Get());
    return result;
}
