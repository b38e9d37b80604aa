#include "TagReadings.h"

int TagReadings::SearchControllerTag(AddressTextRequest&)
{
    return 0;
}

CString TagReadings::ControllerTagName(const DeviceAddress&, bool)
{
    return CString();
}

void TagReadings::AddTagUse(const DeviceAddress&, uint32_t) {}

void TagReadings::RemoveTagUse(const DeviceAddress&, uint32_t) {}

bool TagReadings::FindListedTag(IXMLDOMDocument2*, const TagEntry&, bool)
{
    return false;
}
