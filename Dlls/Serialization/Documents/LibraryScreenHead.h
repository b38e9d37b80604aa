// The fixed blocks of a library screen document: the 52-byte head with the writing serializer's
// version, the picture reference of its picture list. Both heads are stored as their memory image.
#pragma once
#include <cstdint>

#include "CString.h"

#pragma pack(push, 1)

// The version of the writing serializer as hexadecimal digit pairs: 4.70 is 04, 70, 00.
struct FileFormatVersion
{
    // The pairs of a version number: formatted "%04f" and scanned back as "%02X.%02X%02X".
    static FileFormatVersion FromNumber(float version);
    // "%X.%02X%02X", leading zeros removed: 4.70 shows as 4.7000, 0.70 as .7000.
    CString ToText() const;

    uint8_t m_Minor = 0;
    uint8_t m_SubMinor = 0;
    uint8_t m_Major = 0;
    uint8_t m_Reserved = 0;
};

struct LibraryScreenHead
{
    uint8_t m_KindMark = 1;
    uint8_t m_ColourCode = 0;
    int16_t m_ScreenNumber = 0;
    int16_t m_Width = 320;
    int16_t m_Height = 240;
    uint8_t m_Reserved8 = 0;
    uint8_t m_Reserved9 = 0;
    int16_t m_InputOrder = 0;
    uint32_t m_FigureOffset = 0;
    uint32_t m_LinkedTableOffset = 0;
    FileFormatVersion m_Version;
    uint32_t m_PartOffset = 0;
    uint32_t m_ScriptOffset = 0;
    uint32_t m_ValueOffset = 0;
    uint32_t m_EntryOffset = 0;
    uint32_t m_Reserved40 = 65535;
    uint32_t m_EndOffset = 0; // the word that stands where a used-address section would
    uint8_t m_Reserved48 = 0;
    uint8_t m_Reserved49 = 0;
    uint16_t m_Reserved50 = 0;
};

// The three offsets after the name: the picture list, the word after it, the security groups.
struct LibrarySectionOffsets
{
    uint32_t m_PictureListOffset = 0;
    uint32_t m_AfterPicturesOffset = 0;
    uint32_t m_SecurityTableOffset = 0;
};

// One security group of the library screen: number and a zero-filled 16-byte name.
struct SecurityGroupEntry
{
    uint16_t m_Number = 0;
    char m_Name[16] = {};
};

#pragma pack(pop)

// One picture of the library screen's list; a number 0 ends the stored list.
struct PictureReference
{
    uint16_t m_Number = 0;
    CString m_FileName; // name, ".", then "NMF" for kind 12, "SBP" for any other kind
    uint16_t m_Value1 = 0;
    uint16_t m_Value2 = 0;
    uint16_t m_Value3 = 0;
};

static_assert(sizeof(FileFormatVersion) == 4, "the version block is 4 bytes");
static_assert(sizeof(LibraryScreenHead) == 52, "the library screen head is 52 bytes");
static_assert(sizeof(LibrarySectionOffsets) == 12, "the library section offsets are 12 bytes");
static_assert(sizeof(SecurityGroupEntry) == 18, "a security group entry is 18 bytes");
