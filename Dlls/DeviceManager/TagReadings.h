// The controller-tag and ROC-tag readings that the address texts call: the controller tag search, the
// ROC tag lookup and the tag-use steps of a registered address. This base finds no tag and changes
// nothing, as in a project without tag files.
#pragma once

#include "Contracts/DeviceManager/AddressTextRequest.h"

class CObjectGroupItem;

class TagReadings
{
public:
    virtual ~TagReadings() = default;
    // 1 found (the request filled), 0 not found, other values a failed tag.
    virtual int SearchControllerTag(AddressTextRequest& request);
    virtual int LookUpRocTag(AddressTextRequest& request);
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
};
