// One picture as the picture pages, the print-out and the serializer's picture files carry it: its
// numbers, name, file type, library and an optional screen-object record of its own.
#pragma once
#include <cstdint>
#include <memory>

#include "CString.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"

class PictureEntryBase
{
public:
    // Flags.
    static constexpr uint32_t kCompressed = 1u << 5;
    static constexpr uint32_t kStoredInConfiguration = 1u << 9;
    static constexpr uint32_t kDeleted = 1u << 2; // marked for deletion in the picture library browser
    static constexpr uint32_t kReplaced = 1u << 4; // to be imported again from its file, in its place

    // construction
    PictureEntryBase() = default;
    PictureEntryBase(const PictureEntryBase& source) { AssignBase(source); }
    virtual ~PictureEntryBase();

    // operations
    // Copies every member; the target ends with its own copy of the source's object record, or none.
    virtual PictureEntryBase& AssignBase(const PictureEntryBase& source);

    // attributes
    int32_t m_NumberA = 0;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    CString m_PictureName;
    CString m_SecondText;
    uint32_t m_Flags = 0;
    int32_t m_FileType = 0; // 1 ".bmp", 4 ".jpg", 5 ".jpeg", 12 ".nmf"
    CString m_LibraryName;
    int32_t m_DataSize = 0;
    int32_t m_PictureNumber = 0;
    int32_t m_NumberD = 0;
    std::unique_ptr<ScreenObjectRecord> m_ObjectRecord;
    int32_t m_KeyColourFlag = 0; // 1: the key colour is drawn transparent
    int32_t m_NumberF = 0;
    uint32_t m_KeyColour = 0; // red in the low byte, blue in the third
    CString m_Text;
};
