/*
 * Keeps the host tag documents, XML trees handed out by the device manager, in step with the tag
 * entries of this object. One path reads a host's document into the entries; the other writes the
 * entries' values and uses into the matching elements and saves the document to the host's file.
 * After saving, the name of a saved file is left in a parameter file and the tag editor is told to
 * refresh. The station file is a separate, smaller document built from scratch.
 */
#include "TagInfo/CHostTagInfoFile.h"

#include <utility>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "HostTagFileName.h"
#include "ParameterFile.h"
#include "Records/Tags/CTagRefArray.h"
#include "Records/Tags/TagEntry.h"
#include "SlotTable.h"
#include "TagInfo/HostTagElements.h"
#include "TagInfo/HostTagReader.h"

CHostTagInfoFile::CHostTagInfoFile() : CTagInfoFile(false) {}

BOOL CHostTagInfoFile::WriteStationFile(const CString& path, int hostNumber)
{
    XmlMarkupWriter writer = NewDocument();
    CString number;
    number.Format("%d", hostNumber);
    // A file for no particular station leaves the element out altogether.
    if (hostNumber != kNoStation)
        writer.TextElement("StationNo", number);
    number.Format("%d", m_ChangedFile);
    writer.TextElement("ChangedFile", number);
    WriteDevices(writer);
    return SaveDocument(writer, path);
}

namespace
{
const char kRefreshNotice[] = "WM_REFRESH_CRW.LParam.xml";
const char kRefreshKey[] = "TCE";

CString Decimal(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

// The tag name of an address text, the name a host document's element carries in its "Tag": the part
// after the host ("1:Speed" gives "Speed"), and of a program's tag ("1:Program:MainProgram.Speed", or
// without a host "Program:MainProgram.Speed") the part after the program's name. The program itself is
// the element's scope, which comes from the device manager's listed tag of that name and key.
CString TagNameOf(const CString& name)
{
    static const char kProgramScope[] = "Program:";
    CString tag = name;
    // The first colon may end the host or the word "Program", so a prefix equal to the program
    // scope is kept for the next step. "1:Program:MainProgram.Speed" loses "1:" here, while
    // "Program:MainProgram.Speed" stays as it is.
    const int colon = tag.Find(':');
    if (colon >= 0 && tag.Left(colon + 1).CompareNoCase(kProgramScope) != 0)
        tag = tag.Mid(colon + 1);
    if (tag.Left(static_cast<int>(sizeof kProgramScope) - 1).CompareNoCase(kProgramScope) != 0)
        return tag;
    tag = tag.Mid(static_cast<int>(sizeof kProgramScope) - 1);
    // Cut at the first dot, so a member path survives: "Program:Main.Pump.Speed" gives
    // "Pump.Speed".
    const int dot = tag.Find('.');
    return dot < 0 ? tag : tag.Mid(dot + 1);
}
} // namespace

BOOL CHostTagInfoFile::ReadHostDocument(int hostNumber)
{
    CTagRefArray document;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_HOST_TAG_DOCUMENT, reinterpret_cast<WPARAM>(&hostNumber),
               reinterpret_cast<LPARAM>(&document));
    // A host without a document answers FALSE, and the entries stay untouched.
    if (document.GetNode() == nullptr)
        return FALSE;
    HostTagReader(hostNumber, m_Entries).ReadTagElements(document.GetNode(), nullptr);
    return TRUE;
}

// Goes through all hosts from 0 to kSavedHosts - 1 even after a failed save. A host without a
// document is skipped and does not count as a failure.
BOOL CHostTagInfoFile::SaveHostDocuments(const CString& pathBase)
{
    BOOL allSaved = TRUE;
    for (int host = 0; host < kSavedHosts; ++host)
    {
        CTagRefArray document;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_HOST_TAG_DOCUMENT, reinterpret_cast<WPARAM>(&host),
                   reinterpret_cast<LPARAM>(&document));
        if (document.GetNode() != nullptr &&
            FAILED(HostTagElements::SaveDocument(document.GetNode(), HostTagFileName(pathBase, host))))
            allSaved = FALSE;
    }
    // Names the last host's file, whether or not that host had a document. It is written before
    // the message goes out, since the message itself carries only zeros.
    WriteParameterFile(kRefreshNotice, kRefreshKey, HostTagFileName(pathBase, kSavedHosts - 1));
    SendToSlot(SLOT_TAG_EDITOR, WM_TCE_REFRESH_CRW, 0, 0);
    return allSaved;
}

BOOL CHostTagInfoFile::UpdateCrossReferences(const CString& pathBase)
{
    BOOL allSaved = TRUE;
    CString savedFile;
    // UpdateEntry stands on the left of && so that it runs for every entry; the other way round,
    // the first failure would skip all the later ones.
    for (const TagInfoEntry& entry : m_Entries)
        allSaved = UpdateEntry(entry, pathBase, savedFile) && allSaved;
    // Holds the path of the last entry that was saved, and is empty when none was.
    WriteParameterFile(kRefreshNotice, kRefreshKey, savedFile);
    SendToSlot(SLOT_TAG_EDITOR, WM_TCE_REFRESH_CRW, 0, 0);
    SendToSlot(SLOT_TAG_EDITOR, WM_REFRESH_CRW, 0, 0);
    return allSaved;
}

// Works on one entry from start to end: fetch the host's document, find or create the tag's
// element, fill it and save the document. Any failure before the save leaves the file alone, and
// savedFile changes only on success.
BOOL CHostTagInfoFile::UpdateEntry(const TagInfoEntry& entry, const CString& pathBase, CString& savedFile)
{
    int host = entry.PortNo;
    CTagRefArray document;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_HOST_TAG_DOCUMENT, reinterpret_cast<WPARAM>(&host),
               reinterpret_cast<LPARAM>(&document));
    if (document.GetNode() == nullptr)
        return FALSE;
    const CString tagName = TagNameOf(entry.Name);
    TagEntry record;
    record.m_Name = tagName;
    // The device manager's list knows a host tag by its name and key, and a host tag's address
    // number is its key.
    record.m_Key = static_cast<int32_t>(entry.DeviceAddress);
    // The port number goes by value here, unlike the document request above, which takes the
    // host's address. The record goes in with name and key, and its scope and parent are used for
    // the searches below.
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_LISTED_TAG, static_cast<WPARAM>(entry.PortNo),
               reinterpret_cast<LPARAM>(&record));
    XmlComRef<IXMLDOMNode> element =
        HostTagElements::FindTagElement(document.GetNode(), tagName, record.m_Scope);
    // A tag the document does not hold yet is created under its parent's element; without that
    // parent there is no place for it and the entry fails.
    if (element.IsNull())
    {
        XmlComRef<IXMLDOMNode> parent =
            HostTagElements::FindTagElement(document.GetNode(), record.m_Parent, record.m_Scope);
        if (parent.IsNull() ||
            FAILED(NewTagElement(parent.Get(), tagName, record, entry.CrossReferences.size(), element)))
            return FALSE;
    }
    CString path = HostTagFileName(pathBase, host);
    if (FAILED(FillTagElement(element.Get(), entry)) ||
        FAILED(HostTagElements::SaveDocument(element.Get(), path)))
        return FALSE;
    savedFile = path;
    return TRUE;
}

// The entry's uses are added to those the element holds: the device manager hands over each new use
// on its own, and a withdrawal takes one away again.
HRESULT CHostTagInfoFile::FillTagElement(IXMLDOMNode* element, const TagInfoEntry& entry)
{
    // The old value elements go first, so a repeated update does not pile them up. CrossReference
    // is not in the list, which is what keeps the earlier uses.
    HRESULT result =
        HostTagElements::RemoveChildren(element, {"Key", "DeviceID", "DeviceAddress", "PortNo", "Bit"});
    // Taken after the removal, so it points at a child that stays. The values and then the new
    // uses are passed this same node as their insertion point; it stays null when the element has
    // no child left.
    XmlComRef<IXMLDOMNode> before;
    if (SUCCEEDED(result))
        element->get_firstChild(before.Out());
    if (SUCCEEDED(result))
        result = InsertValueElements(element, before.Get(), entry);
    for (const CrossReferenceEntry& reference : entry.CrossReferences)
        if (SUCCEEDED(result))
            result = InsertCrossReference(element, before.Get(), reference);
    // Counted from the element after the insertion, not from the entry, which holds only the new
    // uses: an element with 2 uses that gains 1 is marked 3.
    if (SUCCEEDED(result))
        result = HostTagElements::SetUsedAttribute(element,
                                                   HostTagElements::CountChildren(element, "CrossReference"));
    return result;
}

// The attributes are set before the element is appended, so a failure among them leaves the
// document's tree unchanged. The Used value given here is replaced by FillTagElement's own count.
HRESULT CHostTagInfoFile::NewTagElement(IXMLDOMNode* parent, const CString& tagName, const TagEntry& record,
                                        size_t uses, XmlComRef<IXMLDOMNode>& element)
{
    XmlComRef<IXMLDOMElement> device;
    HRESULT result = HostTagElements::NewElement(parent, "Device", device);
    const std::pair<LPCSTR, CString> attributes[] = {{"Tag", tagName},
                                                     {"DataType", record.m_DataType},
                                                     {"Comment", record.m_Comment},
                                                     {"Used", Decimal(static_cast<long>(uses))},
                                                     {"Dim", DimensionText(record)}};
    // Once a step fails the remaining ones are skipped, so the first error code is the one
    // returned.
    for (const auto& [name, value] : attributes)
        if (SUCCEEDED(result))
            result = HostTagElements::SetAttribute(device.Get(), name, value);
    if (SUCCEEDED(result))
        result = HostTagElements::Append(parent, device.Get());
    if (SUCCEEDED(result))
        result = element.QueryFrom(device.Get());
    return result;
}

// A dimension counts as present from 0 upward, and those present must follow each other from the
// first. Dimensions 10, 4, -1 give "[10,4]"; 10, -1, 4 match no case and give an empty text, as
// does a tag without dimensions.
CString CHostTagInfoFile::DimensionText(const TagEntry& record)
{
    CString text;
    const bool first = record.m_Dim1 > -1;
    const bool second = record.m_Dim2 > -1;
    const bool third = record.m_Dim3 > -1;
    if (first && !second && !third)
        text.Format("[%d]", record.m_Dim1);
    else if (first && second && !third)
        text.Format("[%d,%d]", record.m_Dim1, record.m_Dim2);
    else if (first && second && third)
        text.Format("[%d,%d,%d]", record.m_Dim1, record.m_Dim2, record.m_Dim3);
    return text;
}
