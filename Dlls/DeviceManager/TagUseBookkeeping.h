// What a recorded or withdrawn use of a controller tag address does to the tag bookkeeping: the
// listed tag's use count and release, the "Used" count and "CrossReference" entries of its element
// in the host tag document (saved on a withdrawal), the cross-reference record handed to the
// serializer on a new use, and the notices to the external tag editor. A withdrawn use of a ROC tag
// address lowers its element in the ROC host's document, which is saved and read again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "CString.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Tags/TagEntry.h"
#include "XmlPlatform.h"

class AddressUseRecord;
class CDeviceManagerWnd;
class CObjectGroupItem;
class ControllerTagTable;
class HostTagDocuments;
class ProjectSettings;

class TagUseBookkeeping
{
public:
    TagUseBookkeeping(CDeviceManagerWnd& manager, HostTagDocuments& documents);
    ~TagUseBookkeeping();

    void AddTagUse(AddressHandle handle, const DeviceAddress& address, uint32_t usageKind,
                   const CObjectGroupItem& use);
    void RemoveTagUse(AddressHandle handle, const DeviceAddress& address);
    void TagUseRemoved(const DeviceAddress& address);

    // The first listed tag of the address's host with its key whose name's bit is the address's bit
    // (none for the whole word); null when none is listed.
    const TagEntry* ListedTag(const DeviceAddress& address) const;
    // "Program:<scope>.<name>" for a tag of a program, the bare name for a controller tag.
    static CString QualifiedName(const TagEntry& tag);
    // Lowers the "Used" count of a tag element: one "CrossReference" goes while uses remain; at none,
    // the address children ("Key", "DeviceID", "PortNo", "Bit") and every "CrossReference" go.
    // False, the element untouched, without a readable "Used" count.
    static bool LowerUse(IXMLDOMNode* element);

    const AddressUseRecord* LastCrossReference() const { return m_crossReference.get(); }

private:
    bool BookkeepingOn(const DeviceAddress& address);
    void CountUse(const DeviceAddress& address);
    void SendCrossReference(const DeviceAddress& address, uint32_t usageKind, const CObjectGroupItem& use);
    bool LowerDocumentUse(int32_t host, const CString& name, int32_t key);
    void LowerRocTagUse(AddressHandle handle, const DeviceAddress& address);
    void ReleaseListedTag(const DeviceAddress& address, const CString& name);
    bool IsRegistered(const DeviceAddress& address) const;

    CDeviceManagerWnd& m_manager;
    ControllerTagTable& m_table;
    HostTagDocuments& m_documents;
    std::unique_ptr<ProjectSettings> m_settings;
    std::unique_ptr<AddressUseRecord> m_crossReference; // the last one made, kept until the next
    CString m_savedFile;                                // the host file the last withdrawal saved
};
