// Builds the native tag table from the stations' tag documents: one group a station, one record a tag
// number, and the scoped names of the tags the project uses. Each station's document is walked for
// its "DeviceAddress" elements; the builder keeps the scoped name and dimensions of the last tag it
// read, as the table's records take them over.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "CXmlTreeWalk.h"
#include "TagInfo/NativeTagGroup.h"

class CNativeTagTableBuilder : public CXmlTreeWalk
{
public:
    static constexpr int kStationCount = 16;

    // Construction
    CNativeTagTableBuilder();

    // Operations
    // Walks one station's document (none gives an empty group) and appends the sorted group.
    void AddStation(IXMLDOMNode* document);
    // The whole file: the group count, the group offsets and the groups.
    std::vector<uint8_t> FileBytes() const;

    // Attributes
    const std::vector<NativeTagGroup>& Groups() const { return m_groups; }

    // Reads a bracketed list of up to three numbers into the slots, last dimension first; slots the
    // text does not reach keep their values. Without both brackets nothing changes.
    static void ParseDimensions(const CString& text, uint16_t slots[3]);

protected:
    HRESULT VisitNode(IXMLDOMNode* node, const CString& description) override;

private:
    HRESULT ReadTagAttributes(IXMLDOMNode* device);
    HRESULT ReadScopedName(IXMLDOMNode* device, const CString& tagName);
    HRESULT ReadEnclosingDimensions(IXMLDOMNode* device);
    HRESULT ReadParentTypeDimensions(IXMLDOMNode* parent, bool& skip);
    void PlaceRecord(uint16_t tagNumber, bool used);

    std::vector<NativeTagGroup> m_groups;
    NativeTagGroup m_current;
    int m_station = 0;
    CString m_programName;
    std::string m_scopedName; // with its NUL padding
    uint16_t m_ownDimensions[3] = {0, 0, 0};
    uint16_t m_enclosingDimensions[3] = {0, 0, 0};
    std::vector<uint8_t> m_usedFlags;   // a byte per station and tag number, kept for the request
    std::vector<uint8_t> m_placedFlags; // a byte per tag number, cleared for every station
};
