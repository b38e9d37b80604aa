/*
 * Creates the tag files of the hosts, writes the uses of listed tags into the host documents and
 * reads tags with their uses back from them. Both Save and CollectHostTags get a host's document
 * from the device manager by message. Save finds or adds the "Device" of each entry, replaces its
 * values and uses, stores the file and at the end tells the tag editor once. CollectHostTags walks
 * the document with Collector, which appends to m_Entries and registers each tag. Saving takes an
 * entry's CrossReferences, while collecting fills ReadCrossReferences.
 */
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
        // The walk goes on after a hit, so the null test keeps a later element of the same name
        // from replacing the first.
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
    // A node without children answers S_FALSE and a null child. Turning that into E_POINTER lets
    // callers test for failure alone.
    return FAILED(result) ? result : (child.IsNull() ? E_POINTER : S_OK);
}
} // namespace

// Reads the "Device" elements of a host document, each with its uses, and registers their tags. The
// attributes are found by name: the writers put "Comment" between the data type and "Used".
class CRocTagInfoFile::Collector : public CXmlTreeWalk
{
public:
    // Keeps a reference to the caller's list, which must outlive the walk.
    Collector(int hostNumber, std::vector<TagInfoEntry>& entries)
        : m_hostNumber(hostNumber), m_entries(entries)
    {
    }

protected:
    HRESULT VisitNode(IXMLDOMNode* node, const CString& description) override;

private:
    HRESULT ReadCrossReference(IXMLDOMNode* element, TagInfoEntry& entry);
    void Register(IXMLDOMNode* device, const TagInfoEntry& entry, const CString& name);

    int m_hostNumber;
    std::vector<TagInfoEntry>& m_entries;
};

CRocTagInfoFile::CRocTagInfoFile() : CTagInfoFile(false) {}

CString CRocTagInfoFile::HostFileName(const CString& pathBase, int hostNumber)
{
    CString name;
    // Base "Line" and host 3 give "Line.host3.tag". An extension already in the base is not
    // removed.
    name.Format("%s.host%d.tag", static_cast<LPCSTR>(pathBase), hostNumber);
    return name;
}

BOOL CRocTagInfoFile::CreateHostFiles(const CString& pathBase)
{
    BOOL allWritten = TRUE;
    for (int host = 0; host < kHostCount; ++host)
    {
        CString path = HostFileName(pathBase, host);
        // A path is written only when its attributes cannot be read, so a file already there keeps
        // its tags. One failed host does not stop the others.
        if (::GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES && !WriteHostFile(path, host))
            allWritten = FALSE;
    }
    return allWritten;
}

BOOL CRocTagInfoFile::WriteHostFile(const CString& path, int hostNumber)
{
    XmlMarkupWriter writer = NewDocument();
    CString station;
    station.Format("%d", hostNumber);
    CString changed;
    changed.Format("%d", m_ChangedFile);
    writer.TextElement("StationNo", station);
    writer.TextElement("ChangedFile", changed);
    // The scope is written without children, as a parent for tags added later. It follows the two
    // values above because AppendNewDevice looks for the scopes at the end of the root.
    writer.Open("Scopes");
    writer.Open("Scope");
    writer.Attribute("id", "CONTROLLER");
    writer.Close();
    writer.Close();
    WriteDevices(writer);
    return SaveDocument(writer, path);
}

BOOL CRocTagInfoFile::CreateInternalFile(const CString& path)
{
    XmlMarkupWriter writer = NewDocument();
    CString changed;
    changed.Format("%d", m_ChangedFile);
    writer.TextElement("ChangedFile", changed);
    WriteDevices(writer);
    return SaveDocument(writer, path);
}

CString CRocTagInfoFile::SearchedName(const CString& name)
{
    // Only a first colon at index 1 or 2 ends a prefix: "1:Speed" and "12:Speed" both give
    // "Speed", while "123:Speed" and ":Speed" stay whole.
    int colon = name.Find(':');
    return colon == 1 || colon == 2 ? name.Mid(colon + 1) : name;
}

BOOL CRocTagInfoFile::Save(const CString& pathBase)
{
    BOOL allSaved = TRUE;
    CString savedFile;
    // SaveEntry stands first in the && so that it runs for each entry, even after an earlier one
    // failed.
    for (const TagInfoEntry& entry : m_Entries)
        allSaved = SaveEntry(entry, pathBase, savedFile) && allSaved;
    // The message itself carries no values, so the file with the path has to be written before it.
    // The path is that of the last entry saved, or empty if none was.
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
    // The new element starts with its attributes only. FillDevice then adds the values and uses,
    // for found and new elements alike.
    if (device.IsNull() &&
        FAILED(AppendNewDevice(document.GetNode(), name, entry.CrossReferences.size(), device)))
        return FALSE;
    const CString path = HostTagFileName(pathBase, entry.PortNo);
    // The file is written only when the element was filled completely. The drop message follows in
    // either case.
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
    // Taking out the old values and uses first makes a repeated save replace them instead of
    // adding a second set. Children with other names stay.
    HRESULT result = HostTagElements::RemoveChildren(
        device, {"Key", "DeviceID", "DeviceAddress", "PortNo", "Bit", "CrossReference"});
    XmlComRef<IXMLDOMNode> before;
    // Has to be read after the removal, or it could be one of the elements just taken out. Both
    // insert calls get this same node as their mark, the values first and then the references in
    // list order.
    if (SUCCEEDED(result))
        device->get_firstChild(before.Out());
    if (SUCCEEDED(result))
        result = InsertValueElements(device, before.Get(), entry);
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
    // The message takes a pointer to a changeable string, so it gets a copy and name stays as it
    // was.
    CString asked = name;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FIND_ROC_TAG, reinterpret_cast<WPARAM>(&record),
               reinterpret_cast<LPARAM>(&asked));
    // The last scope of the scopes at the end of the root; a document without them takes no tag.
    XmlComRef<IXMLDOMNode> root;
    XmlComRef<IXMLDOMNode> scopes;
    XmlComRef<IXMLDOMNode> scope;
    // Steps from the document to its root, to the root's last child and to the last child of that.
    // Only the final node is checked by name, and an absent one on the way ends as E_POINTER.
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
    // Index 5 becomes "[5]", the form from which Register takes the number again.
    dimension.Format("[%d]", record.GetIndex());
    const std::pair<LPCSTR, CString> attributes[] = {{"Tag", name},
                                                     {"DataType", record.GetParameterText()},
                                                     {"Comment", CString()},
                                                     {"Used", Decimal(static_cast<long>(uses))},
                                                     {"Dim", dimension}};
    for (const auto& [attribute, value] : attributes)
        if (SUCCEEDED(result))
            result = HostTagElements::SetAttribute(element.Get(), attribute, value);
    // The element joins the tree only once its attributes are set, so an earlier failure leaves no
    // half-made tag in the document.
    if (SUCCEEDED(result))
        result = HostTagElements::Append(scope.Get(), element.Get());
    if (SUCCEEDED(result))
        result = device.QueryFrom(element.Get());
    return result;
}

BOOL CRocTagInfoFile::CollectHostTags(int hostNumber)
{
    CTagRefArray document;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ROC_HOST_DOCUMENT, static_cast<WPARAM>(hostNumber),
               reinterpret_cast<LPARAM>(&document));
    if (document.GetNode() == nullptr)
        return FALSE;
    // Entries are added to those already listed, so a second call for the same host lists its tags
    // twice. TRUE tells that the document was there, not that each element could be read.
    Collector(hostNumber, m_Entries).FillXMLTree(document.GetNode());
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_DROP_ROC_HOST_DOCUMENT, static_cast<WPARAM>(hostNumber), 0);
    return TRUE;
}

// An entry results only when a "Key" was met and the last known child is a "CrossReference". Key,
// Bit, CrossReference gives one, while Key, Bit gives none and the tag is not registered. Children
// with unknown names do not change the outcome.
HRESULT CRocTagInfoFile::Collector::VisitNode(IXMLDOMNode* node, const CString& description)
{
    if (!IsNamed(description, "Device"))
        return S_OK;
    bool started = false;
    bool lastWasUse = false;
    TagInfoEntry entry;
    XmlComRef<IXMLDOMNode> child;
    HRESULT result = node->get_firstChild(child.Out());
    while (SUCCEEDED(result) && !child.IsNull())
    {
        CString text;
        result = XmlNodeAccess::Text(child.Get(), text);
        // Worked out for each child but used only for the numeric ones. The one-byte fields keep
        // the low 8 bits, so 300 would become 44.
        const int32_t number = CrossReferenceTexts::ReadDecimal(text);
        bool known = true;
        if (XmlNodeAccess::HasName(child.Get(), "Key"))
        {
            // A "Key" starts afresh, so values and uses gathered before it are dropped.
            entry = TagInfoEntry();
            entry.Key = text;
            started = true;
        }
        else if (XmlNodeAccess::HasName(child.Get(), "DeviceID"))
            entry.DeviceID = static_cast<uint8_t>(number);
        else if (XmlNodeAccess::HasName(child.Get(), "DeviceAddress"))
            entry.DeviceAddress = static_cast<uint32_t>(number);
        else if (XmlNodeAccess::HasName(child.Get(), "PortNo"))
            entry.PortNo = static_cast<uint8_t>(number);
        else if (XmlNodeAccess::HasName(child.Get(), "Bit"))
            entry.Bit = static_cast<uint8_t>(number);
        else if (XmlNodeAccess::HasName(child.Get(), "CrossReference"))
        {
            if (SUCCEEDED(result))
                result = ReadCrossReference(child.Get(), entry);
            lastWasUse = true;
            known = false;
        }
        else
            known = false;
        if (known)
            lastWasUse = false;
        XmlComRef<IXMLDOMNode> next;
        // At the last sibling the loop ends with result still a success. After a failed read next
        // stays null, which also ends the loop but keeps the error.
        if (SUCCEEDED(result) && child->get_nextSibling(next.Out()) != S_OK)
            break;
        child = next;
    }
    if (FAILED(result) || !started || !lastWasUse)
        return result;
    std::vector<CString> names;
    result = XmlNodeAccess::ForEachAttribute(node,
                                             [&names](const CString& name, const CString& value)
                                             {
                                                 if (IsNamed(name, "Tag"))
                                                     names.push_back(value);
                                                 return S_OK;
                                             });
    for (const CString& name : names)
    {
        entry.Name = name;
        entry.Kind = TAG_KIND_ROC;
        // The list takes a copy, so the local entry can still be passed to Register and renamed
        // for a further name.
        m_entries.push_back(entry);
        Register(node, entry, name);
    }
    return result;
}

// The children form a flat run in which "ScreenType" opens a use and "Used" completes it, so one
// element can hold several. Parts ahead of the first "ScreenType" are passed over, and a use
// without "Used" is not added.
HRESULT CRocTagInfoFile::Collector::ReadCrossReference(IXMLDOMNode* element, TagInfoEntry& entry)
{
    bool started = false;
    CrossReferenceEntry reference;
    XmlComRef<IXMLDOMNode> child;
    HRESULT result = element->get_firstChild(child.Out());
    while (SUCCEEDED(result) && !child.IsNull())
    {
        // Kind, number and object are taken from the "ID" attribute, the part name and the use
        // count from the text.
        CString id;
        XmlNodeAccess::ForEachAttribute(child.Get(),
                                        [&id](const CString& name, const CString& value)
                                        {
                                            if (IsNamed(name, "ID"))
                                                id = value;
                                            return S_OK;
                                        });
        CString text;
        result = XmlNodeAccess::Text(child.Get(), text);
        if (XmlNodeAccess::HasName(child.Get(), "ScreenType"))
        {
            reference = CrossReferenceEntry();
            reference.Kind = CrossReferenceTexts::ReadDecimal(id);
            started = true;
        }
        else if (started && XmlNodeAccess::HasName(child.Get(), "ScreenNo"))
            reference.Number = CrossReferenceTexts::ReadDecimal(id);
        else if (started && XmlNodeAccess::HasName(child.Get(), "ObjectNo"))
            reference.ObjectNo = CrossReferenceTexts::ReadDecimal(id);
        else if (started && XmlNodeAccess::HasName(child.Get(), "PartName"))
            reference.PartName = text;
        else if (started && XmlNodeAccess::HasName(child.Get(), "Used"))
        {
            reference.Used = CrossReferenceTexts::ReadDecimal(text);
            // started stays set, so a second "Used" without a new "ScreenType" adds the same use
            // again with its own count.
            entry.ReadCrossReferences.push_back(reference);
        }
        XmlComRef<IXMLDOMNode> next;
        if (SUCCEEDED(result) && child->get_nextSibling(next.Out()) != S_OK)
            break;
        child = next;
    }
    return result;
}

// Takes the numbers out of the name: "12-3.45-6" gives the point text "12-3", the point type 12
// and the logical number 45.
void CRocTagInfoFile::Collector::Register(IXMLDOMNode* device, const TagInfoEntry& entry, const CString& name)
{
    RocTagRecord record;
    record.SetName(name);
    CString baseName;
    int dot = name.Find('.');
    // In a name without a dot the base name stays empty, and neither the point text nor the
    // logical number is set.
    if (dot >= 0)
    {
        baseName = name.Left(dot);
        record.SetPointText(baseName);
        CString rest = name.Mid(dot + 1);
        // A dash is looked for first and a bracket only when there is none, so "45-6[2]" and
        // "45[2]" both give 45.
        int end = rest.Find('-');
        if (end < 0)
            end = rest.Find('[');
        record.SetLogical(
            static_cast<uint8_t>(CrossReferenceTexts::ReadDecimal(end < 0 ? rest : rest.Left(end))));
    }
    int dash = baseName.Find('-');
    record.SetPointType(
        static_cast<uint8_t>(CrossReferenceTexts::ReadDecimal(dash < 0 ? baseName : baseName.Left(dash))));
    record.SetBit(entry.Bit);
    record.SetHost(entry.PortNo);
    XmlNodeAccess::ForEachAttribute(
        device,
        [&record](const CString& attribute, const CString& value)
        {
            if (IsNamed(attribute, "DataType"))
                record.SetParameterText(value);
            else if (IsNamed(attribute, "Dim"))
            {
                // Undoes the form AppendNewDevice writes: "[5]" becomes "5" and the index 5.
                CString digits = value;
                digits.Remove('[');
                digits.Remove(']');
                record.SetIndex(static_cast<uint8_t>(CrossReferenceTexts::ReadDecimal(digits)));
            }
            return S_OK;
        });
    record.SetAddressNumber(static_cast<int32_t>(entry.DeviceAddress));
    record.SetDeviceNumber(entry.DeviceID);
    // Sent last, when the record is complete. The record is a local, so its address is good only
    // until this method returns.
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_REGISTER_ROC_TAG, reinterpret_cast<WPARAM>(&record), 0);
}
