// Where the groups spread over a screen's figures and parts lie, kept beside the screen file. The screen
// file stores a group only within one layer (a group marker record before its members), so a save
// drops the markers of a group that links figures and parts. Their places are kept instead in a file
// of our own beside the screen file, "<screen file>.links": which items of each section, counted in
// the list the save stores (those markers left out), each linked group enclosed. A load whose screen
// file is the one that was saved then puts the markers back around the same items.
//
// The file, 32-bit little-endian words: "VQLG", the version 1, the screen file's length and its FNV-1a
// hash, the section count and each section's item count, the group count, then for each group its
// range count and each range's section, first item and item count.
#pragma once
#include <cstdint>
#include <vector>

#include "CString.h"

class CObjectGroupList;

class LinkedGroupPlaces
{
public:
    struct Range
    {
        uint32_t section = 0;
        uint32_t first = 0; // within the section
        uint32_t count = 0;
    };
    using Group = std::vector<Range>;

    // The linked groups of the list, placed as in the list without their markers.
    static LinkedGroupPlaces Collect(const CObjectGroupList& list);
    // The places kept beside the screen file whose bytes were loaded; none when the file is missing,
    // unreadable or was written for other bytes.
    static LinkedGroupPlaces Load(const CString& screenPath, const std::vector<uint8_t>& screenBytes);

    static CString PathOf(const CString& screenPath) { return screenPath + ".links"; }
    bool IsEmpty() const { return m_groups.empty(); }
    // Whether the list (without linked markers) has the section sizes the places were counted in.
    bool Fits(const CObjectGroupList& list) const;
    // Writes the places for the screen file just written, or removes the file when there are none;
    // false when it could not be written.
    bool Store(const CString& screenPath) const;
    // Encloses each group's items in linked markers of a fresh id; the index of each group's first
    // begin marker. Changes nothing, and answers none, unless every group fits the list.
    std::vector<int> Apply(CObjectGroupList& list) const;

private:
    struct Marker
    {
        uint32_t section;
        uint32_t position;
        bool begin;
        uint32_t span; // the range's item count: an outer range opens first and closes last
        int32_t id;
    };
    static uint32_t Hash(const uint8_t* bytes, size_t size);
    static bool ReadWords(const std::vector<uint8_t>& bytes, std::vector<uint32_t>& words);
    bool RangesFit(const CObjectGroupList& list) const;
    std::vector<Marker> Markers(const std::vector<int32_t>& ids) const;

    std::vector<uint32_t> m_sectionSizes;
    std::vector<Group> m_groups;
};
