/*
 * Gives the overridable readings neutral defaults: searches answer 0 or false, the tag name is
 * empty and the use steps do nothing, so the requests passed in stay untouched.
 */
#include "TagReadings.h"

int TagReadings::SearchControllerTag(AddressTextRequest&)
{
    return 0;
}

int TagReadings::CheckControllerTag(AddressTextRequest&)
{
    return 0;
}

CString TagReadings::ControllerTagName(const DeviceAddress&, bool)
{
    return CString();
}

void TagReadings::AddTagUse(AddressHandle, const DeviceAddress&, uint32_t, const CObjectGroupItem&) {}

void TagReadings::RemoveTagUse(AddressHandle, const DeviceAddress&) {}

void TagReadings::TagUseRemoved(const DeviceAddress&) {}

bool TagReadings::FindListedTag(IXMLDOMDocument2*, const TagEntry&, bool)
{
    return false;
}
