/*
 * Turns the linked group markers of an object list into ranges of plain positions, keeps these in
 * a side file and puts markers back into a later list. Collect needs the list with its markers;
 * Store then ties the ranges to the screen file's length and hash, which Load compares with the
 * bytes it is handed. Apply expects a list without linked markers and checks the ranges against it
 * before the first insertion, because positions counted in another list would enclose the wrong
 * items.
 */
#include "Documents/LinkedGroupPlaces.h"

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "Records/ScreenObjects/CObjectGroupList.h"

namespace
{
constexpr uint32_t kMagic = 0x474C5156; // "VQLG"
constexpr uint32_t kVersion = 1;
// No screen holds more items than this in a section, nor more ranges in a group.
constexpr uint32_t kMostWords = 1u << 20;

// A begin or end marker counts as linked by its nonzero value. One with value 0 is treated as an
// ordinary item and takes up a position.
bool IsLinkedMarker(const CObjectGroupList& list, int index, CObjectGroupItem& item, int& kind)
{
    return list.GetMarkerKind(index, item, kind) && (kind == ITEM_GROUP_BEGIN || kind == ITEM_GROUP_END) &&
           item.GetValue() != 0;
}

// The group depth before each item of a section, and after its last (one more entry than items).
std::vector<int> DepthsOf(const CObjectGroupList& list, uint32_t section)
{
    // A begin marker, an object and an end marker give the depths 0, 1, 1, 0. The extra last entry
    // lets a range that reaches the section's end be looked up like any other.
    const int start = list.GetSectionStart(section);
    const int size = list.GetSectionSize(section);
    std::vector<int> depths(1, 0);
    for (int i = start; i < start + size; ++i)
    {
        CObjectGroupItem item;
        int kind = ITEM_OBJECT;
        list.GetMarkerKind(i, item, kind);
        depths.push_back(depths.back() + (kind == ITEM_GROUP_BEGIN ? 1 : kind == ITEM_GROUP_END ? -1 : 0));
    }
    return depths;
}
} // namespace

LinkedGroupPlaces LinkedGroupPlaces::Collect(const CObjectGroupList& list)
{
    LinkedGroupPlaces places;
    std::map<int32_t, size_t> groupOfId;
    for (uint32_t section = 0; section < list.GetSectionCount(); ++section)
    {
        std::vector<std::pair<int32_t, uint32_t>> open; // id and first item of each open range
        // Counts the items that are not linked markers, so object, begin, object, object, end
        // yields a range with first 1 and count 2.
        uint32_t position = 0;
        const int start = list.GetSectionStart(section);
        for (int i = start; i < start + list.GetSectionSize(section); ++i)
        {
            CObjectGroupItem item;
            int kind = ITEM_OBJECT;
            if (!IsLinkedMarker(list, i, item, kind))
            {
                ++position;
                continue;
            }
            if (kind == ITEM_GROUP_BEGIN)
            {
                open.emplace_back(item.GetValue(), position);
                continue;
            }
            // Searched from the back, so an end marker closes the innermost open range of its id,
            // while ranges of other ids may still be open. An end without a begin is passed over,
            // and a begin without an end in its section leaves no range.
            auto opened = std::find_if(open.rbegin(), open.rend(),
                                       [&item](const auto& range) { return range.first == item.GetValue(); });
            if (opened == open.rend())
                continue;
            const uint32_t first = opened->second;
            // Erasing needs a forward iterator; the base of the next reverse position points at
            // the very element found.
            open.erase(std::next(opened).base());
            // Left before the id is entered, so a group whose ranges are all empty does not appear
            // at all.
            if (position == first)
                continue;
            // The emplace keeps the index of an id already seen, which joins ranges from several
            // sections into one group. A new id gets the current group count as its index, and
            // that equality tells that the group must still be appended.
            auto known = groupOfId.emplace(item.GetValue(), places.m_groups.size()).first;
            if (known->second == places.m_groups.size())
                places.m_groups.emplace_back();
            places.m_groups[known->second].push_back({section, first, position - first});
        }
        places.m_sectionSizes.push_back(position);
    }
    return places;
}

bool LinkedGroupPlaces::Fits(const CObjectGroupList& list) const
{
    if (list.GetSectionCount() != m_sectionSizes.size())
        return false;
    for (uint32_t section = 0; section < list.GetSectionCount(); ++section)
        if (static_cast<uint32_t>(list.GetSectionSize(section)) != m_sectionSizes[section])
            return false;
    return true;
}

uint32_t LinkedGroupPlaces::Hash(const uint8_t* bytes, size_t size)
{
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 16777619u;
    return hash;
}

bool LinkedGroupPlaces::Store(const CString& screenPath) const
{
    const CString path = PathOf(screenPath);
    // Without groups an older side file has to go, or it would keep describing groups that no
    // longer exist.
    if (m_groups.empty())
    {
        ::DeleteFileA(path);
        return true;
    }
    // The hash is taken from the file on disk, so the screen file must be completely written
    // before this runs; Load compares it with the bytes it read.
    std::ifstream screen(static_cast<LPCSTR>(screenPath), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(screen)), std::istreambuf_iterator<char>());
    std::vector<uint32_t> words = {kMagic, kVersion, static_cast<uint32_t>(bytes.size()),
                                   Hash(bytes.data(), bytes.size()), static_cast<uint32_t>(m_sectionSizes.size())};
    words.insert(words.end(), m_sectionSizes.begin(), m_sectionSizes.end());
    words.push_back(static_cast<uint32_t>(m_groups.size()));
    for (const Group& group : m_groups)
    {
        words.push_back(static_cast<uint32_t>(group.size()));
        for (const Range& range : group)
            words.insert(words.end(), {range.section, range.first, range.count});
    }
    std::ofstream file(static_cast<LPCSTR>(path), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(words.data()), static_cast<std::streamsize>(words.size() * 4));
    return static_cast<bool>(file);
}

bool LinkedGroupPlaces::ReadWords(const std::vector<uint8_t>& bytes, std::vector<uint32_t>& words)
{
    // Accepts whole words up to 4 MiB. An empty file passes here with no words and is turned down
    // by the caller's minimum of five.
    if (bytes.size() % 4 != 0 || bytes.size() / 4 > kMostWords)
        return false;
    words.resize(bytes.size() / 4);
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<uint8_t*>(words.data()));
    return true;
}

LinkedGroupPlaces LinkedGroupPlaces::Load(const CString& screenPath, const std::vector<uint8_t>& screenBytes)
{
    std::ifstream file(static_cast<LPCSTR>(PathOf(screenPath)), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<uint32_t> words;
    // The size test comes before the words are indexed: four fixed words and the section count are
    // the least a file can hold.
    if (!file.is_open() || !ReadWords(bytes, words) || words.size() < 5 || words[0] != kMagic ||
        words[1] != kVersion || words[2] != screenBytes.size() ||
        words[3] != Hash(screenBytes.data(), screenBytes.size()))
        return {};
    LinkedGroupPlaces places;
    size_t at = 4;
    auto next = [&](uint32_t& word)
    {
        if (at >= words.size())
            return false;
        word = words[at++];
        return true;
    };
    uint32_t sections = 0;
    // Each section size takes a word of its own, so a count above the file's word total must be
    // damaged. Testing it first keeps the resize from asking for a huge block; the group and range
    // counts are bounded likewise.
    if (!next(sections) || sections > words.size())
        return {};
    places.m_sectionSizes.resize(sections);
    for (uint32_t& size : places.m_sectionSizes)
        if (!next(size))
            return {};
    uint32_t groups = 0;
    if (!next(groups) || groups > words.size())
        return {};
    for (uint32_t g = 0; g < groups; ++g)
    {
        uint32_t ranges = 0;
        if (!next(ranges) || ranges > words.size())
            return {};
        Group group(ranges);
        for (Range& range : group)
            if (!next(range.section) || !next(range.first) || !next(range.count))
                return {};
        places.m_groups.push_back(group);
    }
    // Words left over mean the counts do not describe this file, and then none of it is used.
    return at == words.size() ? places : LinkedGroupPlaces();
}

// Every range lies in its section and neither cuts a group of the list nor crosses another range.
bool LinkedGroupPlaces::RangesFit(const CObjectGroupList& list) const
{
    if (!Fits(list))
        return false;
    std::vector<std::vector<Range>> bySection(m_sectionSizes.size());
    for (const Group& group : m_groups)
        for (const Range& range : group)
        {
            // The last test catches a sum that wraps: first 0xFFFFFFFF with count 2 ends at 1,
            // which could pass the size test.
            if (range.section >= m_sectionSizes.size() || range.count == 0 ||
                range.first + range.count > m_sectionSizes[range.section] || range.first + range.count < range.first)
                return false;
            bySection[range.section].push_back(range);
        }
    for (uint32_t section = 0; section < bySection.size(); ++section)
    {
        const std::vector<int> depths = DepthsOf(list, section);
        for (const Range& range : bySection[section])
        {
            const auto inside = depths.begin() + range.first;
            // The depth must be equal at both ends and never drop below that in between. With
            // depths 0, 1, 1, 0 the range of all three items fits, but the one from item 1 with
            // count 2 goes from 1 to 0 and would cut the group. A dip such as 1, 0, 1 leaves one
            // group and enters another.
            if (depths[range.first] != depths[range.first + range.count] ||
                *std::min_element(inside, inside + range.count + 1) < depths[range.first])
                return false;
            // A range also meets itself here and passes as nested.
            for (const Range& other : bySection[section])
            {
                const uint32_t end = range.first + range.count;
                const uint32_t otherEnd = other.first + other.count;
                const bool apart = end <= other.first || otherEnd <= range.first;
                const bool nested = (other.first <= range.first && end <= otherEnd) ||
                                    (range.first <= other.first && otherEnd <= end);
                if (!apart && !nested)
                    return false;
            }
        }
    }
    return true;
}

// The ids run parallel to the groups, so there must be at least as many. Positions still count the
// list before any marker is inserted.
std::vector<LinkedGroupPlaces::Marker> LinkedGroupPlaces::Markers(const std::vector<int32_t>& ids) const
{
    std::vector<Marker> markers;
    for (size_t g = 0; g < m_groups.size(); ++g)
        for (const Range& range : m_groups[g])
        {
            markers.push_back({range.section, range.first, true, range.count, ids[g]});
            markers.push_back({range.section, range.first + range.count, false, range.count, ids[g]});
        }
    // In list order: at one place the ranges that end there close first, the inner first, then the
    // ranges that start there open, the outer first.
    std::sort(markers.begin(), markers.end(),
              [](const Marker& a, const Marker& b)
              {
                  if (a.section != b.section || a.position != b.position)
                      return a.section != b.section ? a.section < b.section : a.position < b.position;
                  // With ranges 0 to 2 and 2 to 4, the end at 2 must precede the begin at 2, or
                  // the two neighbours would overlap.
                  if (a.begin != b.begin)
                      return !a.begin;
                  return a.begin ? a.span > b.span : a.span < b.span;
              });
    return markers;
}

std::vector<int> LinkedGroupPlaces::Apply(CObjectGroupList& list) const
{
    if (m_groups.empty() || !RangesFit(list))
        return {};
    // All ids are drawn before the first insertion, so running out of them leaves the list's items
    // untouched.
    std::vector<int32_t> ids;
    for (size_t g = 0; g < m_groups.size(); ++g)
    {
        uint32_t id = 0;
        if (!list.m_GroupIds.Next(id))
            return {};
        ids.push_back(static_cast<int32_t>(id));
    }
    std::vector<uint32_t> inserted(m_sectionSizes.size(), 0);
    for (const Marker& marker : Markers(ids))
    {
        // Markers come in list order, so those already inserted in the section all stand before
        // this one and shift it by their number. A range with first 1 and count 2 gets its begin
        // at 1 and its end at 3 + 1 = 4.
        const int position = static_cast<int>(marker.position + inserted[marker.section]);
        const bool atEnd = position >= list.GetSectionSize(marker.section);
        const uint32_t reference = marker.begin ? list.m_GroupBeginRef : list.m_GroupEndRef;
        auto* item = new CObjectGroupItem(reference, marker.id, CString());
        if (!list.InsertAt(item, marker.section, atEnd ? -1 : position))
        {
            // The list did not take the marker, so it is still owned here.
            delete item;
            return {};
        }
        ++inserted[marker.section];
    }
    // Looked up only after the last insertion, since later markers would shift indexes noted
    // earlier. The answers follow the group order and count through the whole list, not within a
    // section.
    std::vector<int> begins;
    for (int32_t id : ids)
        for (int i = 0; i < list.GetItemCount(); ++i)
        {
            CObjectGroupItem item;
            int kind = ITEM_OBJECT;
            if (IsLinkedMarker(list, i, item, kind) && kind == ITEM_GROUP_BEGIN && item.GetValue() == id)
            {
                begins.push_back(i);
                break;
            }
        }
    return begins;
}
