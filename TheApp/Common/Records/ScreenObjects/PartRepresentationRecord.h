// The record of the part representation view: the appearance level, texts and word lists, and
// two maps from state numbers to the image sets the record owns.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>

#include "CDWordArray.h"
#include "CMapWordToPtr.h"
#include "CString.h"
#include "CStringArray.h"
#include "CWordArray.h"
#include "Records/ScreenObjects/PartAppearanceRecord.h"

#pragma pack(push, 1)

// The images of one state: two image lists the set owns, three lists and a size.
struct RepresentationImageSet
{
    RepresentationImageSet() = default;
    RepresentationImageSet(const RepresentationImageSet&) = delete;
    RepresentationImageSet& operator=(const RepresentationImageSet&) = delete;
    ~RepresentationImageSet();

    HIMAGELIST m_FirstImages = nullptr;
    HIMAGELIST m_SecondImages = nullptr;
    CDWordArray m_field3;
    CDWordArray m_field4;
    CStringArray m_field5;
    SIZE m_field6 = {0, 0};
};

class PartRepresentationRecord : public PartAppearanceRecord
{
public:
    // construction: a copy takes only the appearance levels; its own members start empty
    PartRepresentationRecord() = default;
    PartRepresentationRecord(const PartRepresentationRecord& source);
    ~PartRepresentationRecord() override;

    // attributes
    CString m_field1;
    uint32_t m_field2 = 0;
    CString m_field3;
    CWordArray m_field4;
    CWordArray m_field5;
    uint16_t m_field6 = 0;
    CStringArray m_field7;
    CMapWordToPtr m_StateImages{10};       // RepresentationImageSet*
    CMapWordToPtr m_SecondStateImages{10}; // RepresentationImageSet*
    uint32_t m_field10 = 0;
};

#pragma pack(pop)
