// One frame of a panel model, read from its frame file: the cells sorted by the left, then the top edge
// of their inner rectangles, the indexes of the frame pieces and of the touch cells in that order, and
// the frame size (the largest outer right and bottom edges). A turned panel transposes it once.
#pragma once
#include <cstdint>

#include "CArray.h"
#include "CObject.h"
#include "CString.h"
#include "CWordArray.h"
#include "FrameCell.h"

class CPanelFrame : public CObject
{
public:
    // Construction
    explicit CPanelFrame(const CString& section) : m_Section(section) {}

    // Attributes
    int GetCellCount() const { return m_Cells.GetSize(); }
    const FrameCell& CellAt(int index) const { return m_Cells[index]; }
    const CWordArray& FramePieces() const { return m_FramePieces; }
    const CWordArray& TouchCells() const { return m_TouchCells; }
    int32_t GetWidth() const { return m_Width; }
    int32_t GetHeight() const { return m_Height; }
    BOOL IsTransposed() const { return m_Transposed; }
    BOOL HasFramePieces() const { return m_FramePieces.GetSize() > 0; }

    // Operations
    // Reads the frame's section of the frame-definition file and its frame file; 0 when the frame
    // file cannot be read (a message box has said why).
    BOOL Load(LPCSTR definitionFile);
    // Reads the cells of a frame file; lines that describe no cell are skipped.
    BOOL ReadFrameFile(LPCSTR path);
    // Mirrors every cell at the diagonal and sorts again; done once.
    void Transpose();

    uint16_t m_Code = 0;
    uint16_t m_Monochrome = 1;
    CString m_Name;
    CString m_FramePath;
    CString m_Section;

private:
    void InsertSorted(const FrameCell& cell);
    void SortCells();
    void BuildLists();

    CArray<FrameCell, const FrameCell&> m_Cells;
    CWordArray m_FramePieces;
    CWordArray m_TouchCells;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    BOOL m_Transposed = FALSE;
};
