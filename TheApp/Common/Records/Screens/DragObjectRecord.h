// The payload of a drag onto a screen editing view: a palette or picture-file entry that becomes a
// new object (kind 0), or the selection of an editing view (kind 1). It never leaves the process:
// the drag source keeps it for the whole drag and hands out only a drag number for it. The
// screen-object library reads the type code and the design number as words 1 and 4 of the record
// it is handed with the design requests (1075, 1076).
#pragma once
#include <cstdint>
#include <windows.h>

#include "CString.h"
#include "Records/DataRecord.h"

class DragObjectRecord : public DataRecord
{
public:
    static constexpr int32_t kPaletteEntry = 0;
    static constexpr int32_t kViewSelection = 1;
    // The entry tag of a picture-file entry.
    static constexpr int32_t kPictureFileTag = 170;

    int32_t m_TypeCode = -1;
    // Copied into the new object's record by the named creation; the view does not read it.
    int32_t m_SecondCode = -1;
    int32_t m_Kind = -1;
    int32_t m_DesignNumber = 0;
    // The editing view that started a kind-1 drag.
    HWND m_SourceWindow = nullptr;
    CString m_NameText;
    CString m_SecondText;
    CString m_FilePath;
    int32_t m_Reserved = 0;
    int32_t m_EntryTag = 0;
    // Set by the palette for some kinds; read by the library.
    int32_t m_Flag = 0;
    // Orientation or variant code of the part.
    int32_t m_Variant = -1;
};

static_assert(sizeof(DragObjectRecord) == 4 + 5 * 4 + 3 * sizeof(CString) + 4 * 4,
              "DragObjectRecord: the table pointer, five words, three texts and four words");
