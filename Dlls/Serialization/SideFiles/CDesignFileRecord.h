// One part design as the design side file stores it: a 12-byte header, the figure records of its
// two lists, the name padded to a four-byte boundary and two trailer values. The side file writer
// counts the records with GetSize to place each behind its index entry. The file is only written
// in this format: loading reads nothing.
#pragma once
#include <cstdint>

#include "CArchive.h"
#include "CPtrArray.h"
#include "CString.h"
#include "CTypedPtrArray.h"
#include "SideFiles/CDesignFigureFileRecord.h"

class DesignDataRecord;

#pragma pack(push, 1)

struct DesignFileHeader
{
    int16_t m_DesignNumber = 0;
    uint8_t m_Byte1 = 1;
    uint8_t m_Byte2 = 2;
    int16_t m_DesignValue1 = 0;
    int16_t m_DesignValue2 = 0;
    uint8_t m_FirstCount = 0;
    uint8_t m_SecondCount = 0;
    int16_t m_Reserved = 0;
};

struct DesignIndexEntry
{
    int16_t m_DesignNumber = 0;
    int16_t m_Reserved = 0;
    int32_t m_Offset = 0; // from the end of the index: the sizes of the records before this one
};

#pragma pack(pop)

static_assert(sizeof(DesignFileHeader) == 12, "the design header is 12 bytes");
static_assert(sizeof(DesignIndexEntry) == 8, "a design index entry is 8 bytes");

class CDesignFileRecord
{
public:
    using FigureList = CTypedPtrArray<CPtrArray, CDesignFigureFileRecord*>;

    // construction
    CDesignFileRecord() = default;
    CDesignFileRecord(const CDesignFileRecord&) = delete;
    CDesignFileRecord& operator=(const CDesignFileRecord&) = delete;
    virtual ~CDesignFileRecord() { Clear(); }

    // The figure record of a figure kind in the format's layout, or none for a kind without one.
    static CDesignFigureFileRecord* CreateFigure(int32_t kind,
                                                 const DesignFigureLayout& layout = kCurrentDesignFigures);

    // operations
    void FromDesign(const DesignDataRecord& design, const DesignFigureLayout& layout = kCurrentDesignFigures);
    void Serialize(CArchive& ar);
    uint32_t GetSize() const;
    void Clear();

    // attributes
    FigureList m_Figures1;
    FigureList m_Figures2;
    int16_t m_TrailerWord = 0;
    CString m_Name;
    DesignFileHeader m_Header;
    DesignIndexEntry m_IndexEntry;
    int32_t m_TrailerValue = 0;

private:
    uint32_t NamePadding() const;
};
