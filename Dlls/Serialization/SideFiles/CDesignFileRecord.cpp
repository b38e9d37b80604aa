/*
 * Builds the stored form of one part design and writes it. FromDesign turns the editor figures of
 * both lists into records through CreateFigure, and Serialize writes header, first list, second
 * list, name, padding and trailer in that order. GetSize adds up the same parts, so a change to
 * what is written must be made in both. The record owns its figure records until Clear deletes
 * them.
 */
#include "SideFiles/CDesignFileRecord.h"

#include <algorithm>
#include <new>

#include "CDWordArray.h"
#include "Records/Designs/DesignDataRecord.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "SideFiles/CDesignArcFileRecord.h"
#include "SideFiles/CDesignEllipseFileRecord.h"
#include "SideFiles/CDesignLineFileRecord.h"
#include "SideFiles/CDesignPolylineFileRecord.h"
#include "SideFiles/CDesignRectangleFileRecord.h"

namespace
{
// Gives null instead of raising when memory runs out; AppendFigures then leaves the figure out.
template <class Record> CDesignFigureFileRecord* Make() { return new (std::nothrow) Record; }

// The figure kinds a design stores; a polyline (kind 1) joins when its record does.
const struct
{
    int32_t kind;
    CDesignFigureFileRecord* (*make)();
} kFigureKinds[] = {
    {0, Make<CDesignLineFileRecord>},
    {1, Make<CDesignPolylineFileRecord>},
    {9, Make<CDesignRectangleFileRecord>},
    {10, Make<CDesignEllipseFileRecord>},
    {11, Make<CDesignArcFileRecord>},
};

// The figures of one list that have a record: only those are counted, written and sized, so that
// the header's count always matches the records that follow it.
void AppendFigures(CDesignFileRecord::FigureList& records, const CDWordArray& kinds,
                   const CPtrArray& figures, int count, const DesignFigureLayout& layout)
{
    // The design's own count may exceed its arrays: a count of 5 with 4 kinds and 3 figures
    // handles 3.
    count = std::min({count, kinds.GetSize(), figures.GetSize()});
    for (int i = 0; i < count; ++i)
    {
        auto* editorFigure = static_cast<const FigureRecord*>(figures[i]);
        if (editorFigure == nullptr)
            continue;
        CDesignFigureFileRecord* record = CDesignFileRecord::CreateFigure(static_cast<int32_t>(kinds[i]), layout);
        if (record == nullptr)
            continue;
        // CreateFigure has already set the layout, which the conversion and the length fields
        // depend on.
        record->FromEditorObject(*editorFigure);
        records.Add(record);
    }
}

void DeleteFigures(CDesignFileRecord::FigureList& records)
{
    for (int i = 0; i < records.GetSize(); ++i)
        delete records[i];
    records.RemoveAll();
}

uint32_t SizeOf(const CDesignFileRecord::FigureList& records)
{
    uint32_t size = 0;
    for (int i = 0; i < records.GetSize(); ++i)
        size += records[i]->GetRecordSize();
    return size;
}

void StoreFigures(CDesignFileRecord::FigureList& records, CArchive& ar)
{
    for (int i = 0; i < records.GetSize(); ++i)
        records[i]->Serialize(ar);
}
} // namespace

// The caller owns the record returned.
CDesignFigureFileRecord* CDesignFileRecord::CreateFigure(int32_t kind, const DesignFigureLayout& layout)
{
    for (const auto& entry : kFigureKinds)
        if (entry.kind == kind)
        {
            CDesignFigureFileRecord* record = entry.make();
            if (record != nullptr)
                record->SetLayout(layout);
            return record;
        }
    return nullptr;
}

void CDesignFileRecord::FromDesign(const DesignDataRecord& design, const DesignFigureLayout& layout)
{
    // Drops the records of an earlier call, to which AppendFigures would otherwise add.
    Clear();
    m_Header.m_DesignNumber = static_cast<int16_t>(design.m_DesignKey);
    m_Header.m_DesignValue1 = static_cast<int16_t>(design.m_ValueA);
    m_Header.m_DesignValue2 = static_cast<int16_t>(design.m_ValueB);
    m_IndexEntry.m_DesignNumber = static_cast<int16_t>(design.m_DesignKey);
    m_Name = design.m_Text;
    m_TrailerWord = static_cast<int16_t>(design.m_NumberB);
    AppendFigures(m_Figures1, design.m_FirstKinds, design.m_FirstFigures, design.m_ByteA, layout);
    AppendFigures(m_Figures2, design.m_SecondKinds, design.m_SecondFigures, design.m_ByteB, layout);
    // Taken from the lists, not from the design's counts, because figures may have been skipped.
    m_Header.m_FirstCount = static_cast<uint8_t>(m_Figures1.GetSize());
    m_Header.m_SecondCount = static_cast<uint8_t>(m_Figures2.GetSize());
    m_TrailerValue = design.m_NumberA;
}

void CDesignFileRecord::Serialize(CArchive& ar)
{
    if (!ar.IsStoring())
        return;
    // A copy takes the counts of the moment, so lists changed since FromDesign are still written
    // with matching numbers.
    DesignFileHeader header = m_Header;
    header.m_FirstCount = static_cast<uint8_t>(m_Figures1.GetSize());
    header.m_SecondCount = static_cast<uint8_t>(m_Figures2.GetSize());
    ar.Write(&header, sizeof header);
    StoreFigures(m_Figures1, ar);
    StoreFigures(m_Figures2, ar);
    ar.Write(static_cast<LPCSTR>(m_Name), static_cast<UINT>(m_Name.GetLength()));
    const char zeros[4] = {};
    ar.Write(zeros, NamePadding());
    ar << m_TrailerWord << m_TrailerValue;
}

uint32_t CDesignFileRecord::GetSize() const
{
    // The 6 is the two-byte trailer word and the four-byte trailer value. Without figures, a
    // five-character name gives 12 + 5 + 1 + 6 = 24.
    return sizeof(DesignFileHeader) + static_cast<uint32_t>(m_Name.GetLength()) + NamePadding() + 6 +
           SizeOf(m_Figures1) + SizeOf(m_Figures2);
}

// Only the figures and their counts go; name, numbers and trailer stay until FromDesign overwrites
// them.
void CDesignFileRecord::Clear()
{
    DeleteFigures(m_Figures1);
    DeleteFigures(m_Figures2);
    m_Header.m_FirstCount = 0;
    m_Header.m_SecondCount = 0;
}

uint32_t CDesignFileRecord::NamePadding() const
{
    // Includes the two-byte trailer word, so that the trailer value starts on a four-byte
    // boundary. The result is 1 to 4, never 0, so at least one zero ends the name: length 5 gives
    // 1 and length 2 gives 4.
    return 4 - (static_cast<uint32_t>(m_Name.GetLength()) + 2) % 4;
}
