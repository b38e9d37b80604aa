// One tag of a tag-information file with its uses: the writers write CrossReferences, the readers
// fill ReadCrossReferences and never the other list.
#pragma once
#include <cstdint>
#include <vector>

#include "CString.h"
#include "TagInfo/CrossReferenceEntry.h"

// TagInfoEntry::Kind
constexpr int32_t TAG_KIND_HOST1_FILE = 0;
constexpr int32_t TAG_KIND_INTERNAL_DEVICE = 1;
constexpr int32_t TAG_KIND_NATIVE = 2;
constexpr int32_t TAG_KIND_ROC = 3;

struct TagInfoEntry
{
    int32_t ChangedTag = 0;
    CString Name;
    CString Tag;
    CString Comment;
    CString Key;
    uint8_t DeviceID = 0;
    uint32_t DeviceAddress = 0;
    uint8_t PortNo = 0;
    uint8_t Bit = 0;
    int32_t Kind = -1; // set by every path that reads it
    std::vector<CrossReferenceEntry> CrossReferences;
    std::vector<CrossReferenceEntry> ReadCrossReferences;
};
