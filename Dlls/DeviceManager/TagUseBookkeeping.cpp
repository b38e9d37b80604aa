/*
 * Follows the uses of tag addresses as they come and go. AddTagUse raises the count in the tag
 * list in memory and sends a cross-reference record to the serializer. Withdrawing takes two calls
 * in a fixed order: RemoveTagUse lowers the count in the host's XML document and in the list and
 * leaves the saved file's path in m_savedFile, then TagUseRemoved passes that path on through a
 * parameter file. Controller tags are handled only while the project settings enable it; ROC tags
 * take a path of their own without that check.
 */
#include "TagUseBookkeeping.h"

#include "AddressReferences.h"
#include "CDeviceManagerWnd.h"
#include "ControllerTagText.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "HostTagDocuments.h"
#include "HostTagFileDocuments.h"
#include "HostTagFileName.h"
#include "ParameterFile.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Tags/CTagRefArray.h"
#include "Records/Tags/RocTagRecord.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "RocTagSearch.h"
#include "SlotTable.h"
#include "TagDocumentSearch.h"
#include "XmlNodeAccess.h"

namespace
{
// The value of the settings word that enables the controller-tag bookkeeping (its value at creation).
constexpr uint32_t kBookkeepingOn = 22;
const char kRefreshNotice[] = "WM_REFRESH_CRW.LParam.xml";
const char kRefreshKey[] = "TCE";
const char* const kAddressChildren[] = {"Key", "DeviceID", "PortNo", "Bit", "CrossReference"};

// An address for a whole word matches a name without a bit suffix, which reads as -1; otherwise
// the numbers must agree, so bit 3 matches "Flags.3" but not "Flags".
bool NameMatchesBit(const CString& name, int16_t bit)
{
    const int32_t written = ControllerTagText::BitSuffix(name);
    return bit == DeviceAddress::kWholeWord ? written == -1 : written == bit;
}

// A signed decimal count of at most nine digits; false for any other text.
bool ReadCount(const CString& text, int32_t& value)
{
    const bool negative = !text.IsEmpty() && text[0] == '-';
    const CString digits = negative ? text.Mid(1) : text;
    // Nine digits always fit a signed 32-bit value, so the conversion below cannot overflow. A
    // lone "-" is refused here as well.
    if (digits.IsEmpty() || digits.GetLength() > 9)
        return false;
    for (int i = 0; i < digits.GetLength(); ++i)
    {
        if (digits[i] < '0' || digits[i] > '9')
            return false;
    }
    value = ControllerTagText::LeadingNumber(digits) * (negative ? -1 : 1);
    return true;
}

// While uses remain, only a "CrossReference" child counts as removable; after the last use, any of
// the listed names does.
bool IsAddressChild(IXMLDOMNode* child, bool usesRemain)
{
    if (usesRemain)
        return XmlNodeAccess::HasName(child, "CrossReference");
    for (const char* name : kAddressChildren)
    {
        if (XmlNodeAccess::HasName(child, name))
            return true;
    }
    return false;
}
} // namespace

TagUseBookkeeping::TagUseBookkeeping(CDeviceManagerWnd& manager, HostTagDocuments& documents)
    : m_manager(manager), m_table(manager.m_ControllerTags), m_documents(documents)
{
}

TagUseBookkeeping::~TagUseBookkeeping() = default;

// Only a controller tag needs the settings: a screen load asks this for every use of every address.
bool TagUseBookkeeping::BookkeepingOn(const DeviceAddress& address)
{
    if (address.m_AddressKind != DM_TEXT_CONTROLLER_TAG)
        return false;
    // The record is made on first need and then reused, but the settings are asked for again each
    // time, so a change in the project takes effect with the next use.
    if (!m_settings)
        m_settings = std::make_unique<ProjectSettings>();
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0,
               reinterpret_cast<LPARAM>(m_settings.get()));
    return m_settings->m_SettingsKind == kBookkeepingOn;
}

// The lookup also depends on the manager's station mode and renumber scope, not on the address
// alone; a handle of 0 means that no such address is registered.
bool TagUseBookkeeping::IsRegistered(const DeviceAddress& address) const
{
    return m_manager.m_registry.FindSame(address, m_manager.m_settings.m_StationMode,
                                         m_manager.m_scopes[DM_SCOPE_STATION_RENUMBER]) != 0;
}

// Station and key are not enough for a match: the bit suffix of the name has to fit too, which
// tells a word from one of its bits under the same key. Null when no entry fits.
const TagEntry* TagUseBookkeeping::ListedTag(const DeviceAddress& address) const
{
    return m_table.FindListed(address.m_StationNumber, static_cast<int32_t>(address.m_AddressNumber),
                              [&](const TagEntry& entry) { return NameMatchesBit(entry.m_Name, address.m_BitNumber); });
}

// A tag of the "Controller" scope keeps its bare name, while "Speed" in scope "Main" becomes
// "Program:Main.Speed". RemoveTagUse takes this form apart again, so the two must change together.
CString TagUseBookkeeping::QualifiedName(const TagEntry& tag)
{
    if (tag.m_Scope.CompareNoCase("Controller") == 0)
        return tag.m_Name;
    return "Program:" + tag.m_Scope + "." + tag.m_Name;
}

void TagUseBookkeeping::AddTagUse(AddressHandle, const DeviceAddress& address, uint32_t usageKind,
                                  const CObjectGroupItem& use)
{
    if (!BookkeepingOn(address))
        return;
    // The count is raised first, because SendCrossReference ends by telling the tag editor to
    // refresh.
    CountUse(address);
    SendCrossReference(address, usageKind, use);
}

// The listed tag counts the use, moves to the list's end and the list is put back in key order.
void TagUseBookkeeping::CountUse(const DeviceAddress& address)
{
    const TagEntry* listed = ListedTag(address);
    if (listed == nullptr)
        return;
    // The changes are made on a copy, as listed points into the list that MoveToEndInOrder
    // rearranges.
    TagEntry counted(*listed);
    // A released tag counts the use whether or not the address is registered; a tag in use counts
    // it only for a registered one. The released mark is cleared last, so that the second test
    // still sees the old value.
    if (counted.m_Released == 1)
        counted.IncrementUseCount();
    if (IsRegistered(address))
    {
        if (counted.m_Released != 1)
            counted.IncrementUseCount();
        counted.m_Released = 0;
    }
    m_table.MoveToEndInOrder(address.m_StationNumber, listed, counted);
}

void TagUseBookkeeping::SendCrossReference(const DeviceAddress& address, uint32_t usageKind,
                                           const CObjectGroupItem& use)
{
    auto record = std::make_unique<AddressUseRecord>();
    record->m_Address.CopyFrom(address);
    m_manager.SendOwn(WM_DM_FORMAT_ADDRESS_TEXT, reinterpret_cast<WPARAM>(&record->m_Address),
                          reinterpret_cast<LPARAM>(&record->m_AddressText));
    int32_t libraryScreen = 0;
    const LRESULT library = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_LIBRARY_SCREEN, usageKind,
                                       reinterpret_cast<LPARAM>(&libraryScreen));
    // A non-zero answer or a set flag leaves the use entry out; the record then goes out with the
    // address and its text alone.
    if (library == 0 && libraryScreen == 0)
    {
        auto* entry = new AddressUseEntry;
        int32_t packed = 0;
        // Kinds from the first screen key upwards stand for screens and get an object number and a
        // name. For lower kinds the reference of the use goes into the screen number field
        // instead.
        if (usageKind >= AddressReferences::kFirstScreenKey)
        {
            if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_NUMBER_AND_KIND, usageKind,
                           reinterpret_cast<LPARAM>(&packed)) != 0)
            {
                // The number is in the upper 16 bits and the kind in the lower: 0x00050002 gives
                // screen 5 of kind 2. The cast to unsigned makes the shift fill with zeros even
                // when the top bit is set.
                entry->m_ScreenNumber = static_cast<int32_t>(static_cast<uint32_t>(packed) >> 16);
                entry->m_ScreenKind = packed & 0xFFFF;
            }
            entry->m_ObjectNumber = static_cast<int32_t>(static_cast<uint32_t>(use.m_Value) >> 16);
            entry->m_Name = m_manager.UseName(usageKind, use);
        }
        else
            entry->m_ScreenNumber = static_cast<int32_t>(use.m_Reference);
        entry->m_UseNumber = static_cast<int32_t>(use.m_Reserved1);
        entry->m_UseIndex = static_cast<int32_t>(use.m_Reserved2);
        record->m_Uses.Add(TakeOwnership(entry));
    }
    // The message carries only the record's address, so the record is kept in a member and stays
    // alive until the next one replaces it.
    m_crossReference = std::move(record);
    m_manager.AskCurrentSerializer(WM_SER_REFRESH_DEVICE_TAGS,
                                   reinterpret_cast<WPARAM>(m_crossReference.get()), 0);
    SendToSlot(SLOT_TAG_EDITOR, WM_REFRESH_CRW, 0, 0);
}

void TagUseBookkeeping::RemoveTagUse(AddressHandle handle, const DeviceAddress& address)
{
    // Emptied first, so that TagUseRemoved does not report the file of an earlier withdrawal when
    // nothing is saved this time.
    m_savedFile.Empty();
    const bool controllerTag = BookkeepingOn(address);
    // ROC tags have to be handled before the return below, which lets only controller tags go
    // further.
    if (address.m_AddressKind == DM_TEXT_ROC_TAG)
        LowerRocTagUse(handle, address);
    if (!controllerTag)
        return;
    const TagEntry* listed = ListedTag(address);
    const CString qualified = listed ? QualifiedName(*listed) : CString();
    CString name = qualified;
    // Undoes QualifiedName: "Program:Main.Speed" is cut after the colon to "Main.Speed" and then
    // after the first dot to "Speed". Later dots stay, so "Program:Main.Flags.3" keeps its bit as
    // "Flags.3".
    const int colon = qualified.Find(':');
    if (colon >= 0)
    {
        name = qualified.Mid(colon + 1);
        const int dot = name.Find('.');
        if (dot >= 0)
            name = name.Mid(dot + 1);
    }
    const int32_t host = address.m_StationNumber;
    if (LowerDocumentUse(host, name, static_cast<int32_t>(address.m_AddressNumber)))
    {
        const CString path = HostTagFileName(m_manager.ProjectPathBase(), host);
        // The path is noted only after a successful save, so the later notice does not name a file
        // that was not written.
        if (m_documents.Save(host, path))
            m_savedFile = path;
        SendToSlot(SLOT_TAG_EDITOR, WM_REFRESH_CRW, 0, 0);
    }
    // The list loses the use even when the document holds no such tag.
    ReleaseListedTag(address, name);
}

// The listed entry with this name and key supplies the scope, which the document search needs
// besides the name. What the search reads goes into the table's CurrentTag. True means that the
// element was found; the result of LowerUse is not passed on.
bool TagUseBookkeeping::LowerDocumentUse(int32_t host, const CString& name, int32_t key)
{
    TagEntry fetched;
    if (const std::vector<TagEntry>* list = m_table.FindList(host))
    {
        for (const TagEntry& entry : *list)
        {
            if (entry.m_Name.CompareNoCase(name) == 0 && entry.m_Key == key)
            {
                fetched = entry;
                break;
            }
        }
    }
    TagDocumentSearch search(m_table.CurrentTag, TagDocumentSearch::Kind::Plain);
    if (!search.Run(m_documents.DocumentOf(host), fetched.m_Name, fetched.m_Scope))
        return false;
    LowerUse(search.FoundNode());
    return true;
}

// ROC tags have no list of their own: only the element in the host's document loses the use. The
// held document is dropped after the save, so that the next lookup reads the file as saved.
void TagUseBookkeeping::LowerRocTagUse(AddressHandle handle, const DeviceAddress& address)
{
    CString text;
    m_manager.m_RocAddressTexts.Lookup(handle, text);
    // A prefix of one or two characters is cut off with its colon: "1:ABC" and "12:ABC" both
    // become "ABC". A first colon further on leaves the text as it is.
    const int colon = text.Find(':');
    if (colon == 1 || colon == 2)
        text = text.Mid(colon + 1);
    const int32_t host = address.m_StationNumber;
    CTagRefArray holder;
    m_manager.SendOwn(WM_DM_GET_ROC_HOST_DOCUMENT, static_cast<WPARAM>(host),
                          reinterpret_cast<LPARAM>(&holder));
    RocTagRecord& current = m_manager.m_RocTagTable.CurrentRocTag;
    // The search writes only the fields it meets, so without this reset the others would keep the
    // values of the previous ROC tag.
    current = RocTagRecord();
    RocTagSearch search(text, current);
    if (text.IsEmpty() || holder.GetNode() == nullptr || !search.Run(holder.GetNode()))
        return;
    LowerUse(search.FoundNode().Get());
    XmlComRef<IXMLDOMDocument2> document;
    if (SUCCEEDED(document.QueryFrom(holder.GetNode())))
        HostTagFileDocuments::SaveBeside(document.Get(), m_manager.RocHostTagFile(host));
    m_manager.SendOwn(WM_DM_DROP_ROC_HOST_DOCUMENT, static_cast<WPARAM>(host), 0);
}

// Every listed entry of the name and key loses the use; the first to run out is released and its
// key freed.
void TagUseBookkeeping::ReleaseListedTag(const DeviceAddress& address, const CString& name)
{
    std::vector<TagEntry>* list = m_table.ListOf(address.m_StationNumber);
    if (list == nullptr)
        return;
    const int32_t key = static_cast<int32_t>(address.m_AddressNumber);
    for (TagEntry& entry : *list)
    {
        if (entry.m_Key != key || entry.m_Name.CompareNoCase(name) != 0)
            continue;
        entry.DecrementUseCount();
        if (entry.m_UseCount >= 1)
            continue;
        // A count that has fallen below 1 is stored as exactly 0, so no negative count stays in
        // the list.
        entry.m_UseCount = 0;
        entry.m_Released = 1;
        if (IsRegistered(address))
            SendToSlot(SLOT_CORE, WM_CORE_REFRESH_ALL_VIEWS, 0, 0);
        auto usage = m_table.KeyUsage.find(address.m_StationNumber);
        // The key serves as an index into the station's usage list, so a negative or too large one
        // is passed over.
        if (usage != m_table.KeyUsage.end() && key >= 0 && key < static_cast<int32_t>(usage->second.size()))
            usage->second[static_cast<size_t>(key)] = 0;
        return;
    }
}

void TagUseBookkeeping::TagUseRemoved(const DeviceAddress& address)
{
    if (!BookkeepingOn(address))
        return;
    // The refresh message carries no data, so the path goes into the parameter file before it is
    // sent. The path is empty when the withdrawal saved nothing.
    WriteParameterFile(kRefreshNotice, kRefreshKey, m_savedFile);
    SendToSlot(SLOT_TAG_EDITOR, WM_TCE_REFRESH_CRW, 0, 0);
}

// Lowers the "Used" count of the element by one and takes out the children that belonged to the
// use. False when there is no readable count or the new one cannot be set, and no child is then
// removed; true once the count is written, even if removing a child fails.
bool TagUseBookkeeping::LowerUse(IXMLDOMNode* element)
{
    CString usedName;
    CString usedText;
    XmlNodeAccess::ForEachAttribute(element,
                                    [&](const CString& name, const CString& value)
                                    {
                                        if (usedName.IsEmpty() && name.CompareNoCase("Used") == 0)
                                        {
                                            // The document's own spelling is kept, because XML
                                            // names are case-sensitive and setting "Used" beside
                                            // an existing "used" would add a second attribute.
                                            usedName = name;
                                            usedText = value;
                                        }
                                        return S_OK;
                                    });
    int32_t used = 0;
    XmlComRef<IXMLDOMElement> asElement;
    if (usedName.IsEmpty() || !ReadCount(usedText, used) || FAILED(asElement.QueryFrom(element)))
        return false;
    // A count of 0 or below is not lowered further but written back as it stands, and the element
    // is then treated as having no uses left.
    if (used > 0)
        --used;
    CString written;
    written.Format("%d", used);
    XmlVariant value;
    VARIANT* out = value.Out();
    out->vt = VT_BSTR;
    out->bstrVal = SysAllocString(XmlBstr(static_cast<LPCSTR>(written)));
    if (FAILED(asElement->setAttribute(XmlBstr(static_cast<LPCSTR>(usedName)), value.Get())))
        return false;
    const bool usesRemain = used > 0;
    XmlComRef<IXMLDOMNode> child;
    element->get_firstChild(child.Out());
    while (!child.IsNull())
    {
        XmlComRef<IXMLDOMNode> next;
        // The next sibling is fetched before the child may be removed, since a removed node no
        // longer has one.
        child->get_nextSibling(next.Out());
        if (IsAddressChild(child.Get(), usesRemain))
        {
            XmlComRef<IXMLDOMNode> removed;
            if (FAILED(element->removeChild(child.Get(), removed.Out())))
                return true;
            // From 2 uses to 1, the first cross reference goes and the loop ends here. From 1 to
            // 0, it runs on and removes every child with a listed name.
            if (usesRemain)
                return true;
        }
        child = next;
    }
    return true;
}
