// The record of the part representation view, which is also the design chooser's request to the
// representation manager: the part-record levels of the kind being chosen, then the lists the manager
// fills (library name, category codes, picture categories) and two maps from a category code to an
// image set the record owns (thumbnails by design category, picture names by picture category).
// The design chooser (dialog code 19) takes it built from a part's view part; the caller owns it and
// reads back the design number and the rectangle.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdint>

#include "CDWordArray.h"
#include "CMapWordToPtr.h"
#include "CString.h"
#include "CStringArray.h"
#include "CWordArray.h"
#include "Contracts/RepresentationManager/DesignNameRequest.h"

class CWnd;

#pragma pack(push, 1)

// The images and names of one category. A thumbnail set uses the two image lists and the design
// names; a picture set the design names, both picture-name lists and the category size.
struct RepresentationImageSet
{
    RepresentationImageSet() = default;
    RepresentationImageSet(const RepresentationImageSet&) = delete;
    RepresentationImageSet& operator=(const RepresentationImageSet&) = delete;
    ~RepresentationImageSet();

    HIMAGELIST m_OnImages = nullptr;
    HIMAGELIST m_OffImages = nullptr;
    CStringArray m_DesignNames;
    CStringArray m_OffPictureNames;
    CStringArray m_OnPictureNames;
    SIZE m_CategorySize = {0, 0};
};

class PartRepresentationRecord : public DesignNameRequest
{
public:
    // the colour-source word that makes the record's own background colour the thumbnails' background
    static constexpr int32_t kOwnBackground = 159;

    // construction: a copy takes only the appearance levels; its own members start empty
    PartRepresentationRecord() = default;
    PartRepresentationRecord(const PartRepresentationRecord& source);
    // the design chooser's request: the view part of the part whose design is chosen, nothing listed
    explicit PartRepresentationRecord(const PartAppearanceRecord& viewPart) : DesignNameRequest(viewPart) {}
    ~PartRepresentationRecord() override;

    // operations: a new empty set under the code (one already there is freed first)
    RepresentationImageSet* AddThumbnailSet(uint16_t code);
    RepresentationImageSet* AddPictureSet(uint16_t code);
    static RepresentationImageSet* SetOf(const CMapWordToPtr& map, uint16_t code);

    // attributes
    uint32_t m_field2 = 0;
    CString m_LibraryName;
    CWordArray m_CategoryCodes;
    CWordArray m_PictureCategoryCodes;
    uint16_t m_SelectedCategoryCode = 0;
    CStringArray m_PictureCategoryNames;
    CMapWordToPtr m_ThumbnailSets{10}; // RepresentationImageSet*
    CMapWordToPtr m_PictureSets{10};   // RepresentationImageSet*
    uint32_t m_OwnBackgroundColour = 0;
    CWnd* m_OwnerWindow = nullptr;
    int32_t m_ColourSource = 0;
};

#pragma pack(pop)
