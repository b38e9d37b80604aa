/*
 * Empties or duplicates a browser request, keeping the replacement vector and its map in step:
 * both are cleared together and copied together.
 */
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"

DeviceBrowserRequest::~DeviceBrowserRequest() = default;

// Context, host, filter and notation settings stay, as does the inherited address text.
void DeviceBrowserRequest::ClearContent()
{
    m_Devices.DeleteAll();
    m_Addresses.DeleteAll();
    m_Replacements.clear();
    m_ReplacementMap.RemoveAll();
}

DeviceBrowserRequest& DeviceBrowserRequest::CopyFrom(const DeviceBrowserRequest& source)
{
    // Without this exit, copying a request onto itself would empty the map below before reading
    // it.
    if (&source == this)
        return *this;
    AddressTextRequest::CopyFrom(source);
    m_Context = source.m_Context;
    m_HostNumber = source.m_HostNumber;
    m_ReferenceFilterMode = source.m_ReferenceFilterMode;
    m_Devices = source.m_Devices;
    m_Addresses = source.m_Addresses;
    m_ChosenComment = source.m_ChosenComment;
    m_ReferenceFilterText = source.m_ReferenceFilterText;
    m_Replacements = source.m_Replacements;
    // SetAt only adds or overwrites, so old keys must go first.
    m_ReplacementMap.RemoveAll();
    // GetNextAssoc advances the position and makes it null after the last pair, which ends the
    // loop.
    for (POSITION at = source.m_ReplacementMap.GetStartPosition(); at;)
    {
        PackedDeviceAddress from;
        PackedDeviceAddress to;
        source.m_ReplacementMap.GetNextAssoc(at, from, to);
        m_ReplacementMap.SetAt(from, to);
    }
    m_Notation = source.m_Notation;
    m_StationMode = source.m_StationMode;
    m_StationRadix = source.m_StationRadix;
    m_CallerKind = source.m_CallerKind;
    m_ShowSelectedDevice = source.m_ShowSelectedDevice;
    return *this;
}
