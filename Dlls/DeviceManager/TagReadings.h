// The controller-tag readings that the address texts and the tag-file reload call: the controller tag
// search, the document searches and the tag-use steps of a registered address. Until the tag tables are
// read from the host tag files, every reading finds no tag and changes nothing, as in a project without
// tag files.
#pragma once

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Records/Tags/TagEntry.h"
#include "XmlPlatform.h"

class TagReadings
{
public:
    virtual ~TagReadings() = default;
    // 1 found (the request filled), 0 not found, other values a failed tag.
    virtual int SearchControllerTag(AddressTextRequest& request);
    // The qualified tag name of a controller tag address; empty when none is listed.
    virtual CString ControllerTagName(const DeviceAddress& address, bool qualified);
    // The use bookkeeping of a controller tag address when a use is recorded or withdrawn.
    virtual void AddTagUse(const DeviceAddress& address, uint32_t usageKind);
    virtual void RemoveTagUse(const DeviceAddress& address, uint32_t usageKind);
    // The reload's search of a host document (null: none held) for a listed tag: the plain search, or
    // the member search for a tag whose name has a bit suffix. Fills the current tag; true when found.
    virtual bool FindListedTag(IXMLDOMDocument2* document, const TagEntry& tag, bool member);
};
