// Reads a host document of the native-tag link back into tag entries with their uses, and registers
// each tag it finds with the device manager. Attributes are taken by name, the comment under either
// spelling, so that what the host files write here comes back with its comment and dimensions.
#pragma once
#include <deque>
#include <vector>

#include "CString.h"
#include "TagInfo/TagInfoEntry.h"
#include "XmlPlatform.h"

class TagEntry;

class HostTagReader
{
public:
    // Construction
    HostTagReader(int hostNumber, std::vector<TagInfoEntry>& entries);

    // Operations
    // The walk of one node and its subtree; an XML failure ends only that node's work.
    void ReadTagElements(IXMLDOMNode* node, TagInfoEntry* current);
    // Up to three numbers of a bracketed list, in order; answers how many.
    static int ParseDimensions(const CString& text, int32_t values[3]);
    // The number after the name's last '.', as the hub validates integers; -1 for none.
    static int32_t GetMemberIndex(const CString& name);

private:
    struct DeviceState
    {
        TagInfoEntry* current = nullptr;
        bool complete = false;
        bool startedByAddress = false;
    };
    HRESULT ReadDevice(IXMLDOMNode* device, DeviceState& state);
    void ReadValueChild(const CString& name, const CString& text, DeviceState& state);
    HRESULT ReadCrossReference(IXMLDOMNode* element, TagInfoEntry* current);
    HRESULT RegisterTags(IXMLDOMNode* device, TagInfoEntry* current);
    HRESULT RegisterTag(IXMLDOMNode* device, TagInfoEntry* current, const CString& name);
    static void ApplyDataType(TagEntry& record, const CString& dataType);

    int m_hostNumber;
    std::vector<TagInfoEntry>& m_entries;
    std::deque<TagInfoEntry> m_started; // entries in the making; a finished one is copied out
};
