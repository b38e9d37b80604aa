// The parts of a screen file of format 4.10 or later that a cross-reference rebuild does not test by their
// own extent against the screen, read through the format's own records from the part index: for each alarm
// list and alarm log, meter, potentiometer and selector switch, the far corner its record tests in a rebuild
// (the list area's, the text area's, the main area's, the face's), and for each print button and print
// command, whose rebuild steps test none, no corner; beside it the far corner of the part itself (the
// rectangle its load gives the editor, which the editor's check tests). Beside them, the kind of every
// entry of the index (a format-3.30 file's too, whose index is laid out alike).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Documents/CRecordFactory.h"

namespace StoredAlarmAreas
{
struct Part
{
    int32_t typeCode;
    int32_t areaRight;
    int32_t areaBottom;
    int32_t extentRight;
    int32_t extentBottom;
    // False for a part whose rebuild tests no corner (its area is then its extent).
    bool testedByRebuild = true;
};

// How a format lays out its part index: the end mark after its entries (4 bytes from format 2.60 on,
// none in 2.30, whose index runs up to the word at byte 44) and the type code an entry names (the 2.30
// kind table is its own).
struct IndexLayout
{
    uint32_t endMarkSize = 4;
    int32_t (*typeCode)(uint8_t entryClass, uint8_t partCode, const uint8_t kindPart[3]) = &::CRecordFactory::PartTypeCode;
};

// The parts of the screen file at the path, in index order, read through the records of the format's
// table (4.10's unless told: a 4.50 file holds streams of its own); false when the file, its index or
// one of the records does not read.
bool Read(const std::string& path, std::vector<Part>& parts);
bool Read(const std::string& path, std::vector<Part>& parts, const ::CRecordFactory& records,
          const IndexLayout& layout = IndexLayout());
// The type code of every part index entry of the screen file (a multi-object part's members each
// one), in index order; false when the file or its index does not read.
bool ReadKinds(const std::string& path, std::vector<int32_t>& kinds, const IndexLayout& layout = IndexLayout());
} // namespace StoredAlarmAreas
