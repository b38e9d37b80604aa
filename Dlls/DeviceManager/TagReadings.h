// The controller-tag readings that the address texts and the tag-file reload call: the controller tag
// search, the document searches and the tag-use steps of a registered address. This base finds no tag
// and changes nothing, as in a project without tag files.
#pragma once

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Records/Tags/TagEntry.h"
#include "XmlPlatform.h"

class CObjectGroupItem;

class TagReadings
{
public:
    virtual ~TagReadings() = default;
    // 1 found (the request filled), 0 not found, other values a failed tag.
    virtual int SearchControllerTag(AddressTextRequest& request);
    // The lighter check of a controller tag text: 1 when the host's document names the tag.
    virtual int CheckControllerTag(AddressTextRequest& request);
    // The qualified tag name of a controller tag address; empty when none is listed.
    virtual CString ControllerTagName(const DeviceAddress& address, bool qualified);
    // The use bookkeeping of a tag address: after a use was recorded, before one is withdrawn, and
    // after the withdrawal while the address stays registered.
    virtual void AddTagUse(AddressHandle handle, const DeviceAddress& address, uint32_t usageKind,
                           const CObjectGroupItem& use);
    virtual void RemoveTagUse(AddressHandle handle, const DeviceAddress& address);
    virtual void TagUseRemoved(const DeviceAddress& address);
    // Lets the loaded tag documents go.
    virtual void ReleaseDocuments() {}
    // The reload's search of a host document (null: none held) for a listed tag: the plain search, or
    // the member search for a tag whose name has a bit suffix. Fills the current tag; true when found.
    virtual bool FindListedTag(IXMLDOMDocument2* document, const TagEntry& tag, bool member);
};
