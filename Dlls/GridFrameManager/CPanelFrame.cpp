/*
 * Turns a frame's text file into sorted cells and the lists and size derived from them. Load takes
 * the file's name from the definition file, and ReadFrameFile scans it line by line, inserting
 * each cell at its sorted place. BuildLists then records the cells by index, so it has to run
 * again after every change in the order of m_Cells, as Transpose does.
 */
#include "CPanelFrame.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "CFile.h"
#include "CFileException.h"
#include "FrameDefinitionValues.h"

namespace
{
// A line of a frame file holds at most this many bytes with its line feed; a longer one is skipped.
constexpr size_t kLineLimit = 511;
constexpr char kFramePieceName[] = "FRM";

// Orders the cells column by column: an inner corner at (10, 50) comes before one at (20, 0).
bool KeyLess(const FrameCell& a, const FrameCell& b)
{
    return a.m_Inner.left < b.m_Inner.left ||
           (a.m_Inner.left == b.m_Inner.left && a.m_Inner.top < b.m_Inner.top);
}

void Offset(RECT& rect, int32_t x, int32_t y)
{
    rect.left += x;
    rect.right += x;
    rect.top += y;
    rect.bottom += y;
}

// Exchanges the x and y edges: {10, 20, 40, 30} becomes {20, 10, 30, 40}.
void MirrorAtDiagonal(RECT& rect)
{
    std::swap(rect.left, rect.top);
    std::swap(rect.right, rect.bottom);
}

// Scans one line; the name field holds at most 19 characters, so a longer name matches no cell.
bool ScanCell(const std::string& line, FrameCell& cell)
{
    int number = 0;
    char name[20] = {};
    RECT& o = cell.m_Outer;
    RECT& i = cell.m_Inner;
    // For example "3 = KEY,{100,50},{0,0,40,30},{2,2,38,28}" becomes a touch cell with the outer
    // rectangle {100, 50, 140, 80} and the inner one {102, 52, 138, 78}. The leading number must
    // be present but is not kept.
    int fields = std::sscanf(line.c_str(), "%d \t = \t %19[^,],{%d,%d},{%ld,%ld,%ld,%ld},{%ld,%ld,%ld,%ld}",
                             &number, name, &cell.m_OffsetX, &cell.m_OffsetY, &o.left, &o.top, &o.right,
                             &o.bottom, &i.left, &i.top, &i.right, &i.bottom);
    if (fields != 12)
        return false;
    Offset(o, cell.m_OffsetX, cell.m_OffsetY);
    Offset(i, cell.m_OffsetX, cell.m_OffsetY);
    cell.m_Kind = std::strcmp(name, kFramePieceName) == 0 ? FRAME_CELL_PIECE : FRAME_CELL_TOUCH;
    return true;
}
} // namespace

BOOL CPanelFrame::Load(LPCSTR definitionFile)
{
    using namespace FrameDefinitionValues;
    m_Code = static_cast<uint16_t>(Integer(definitionFile, m_Section, "CODE"));
    m_Name = Text(definitionFile, m_Section, "NAME");
    m_Monochrome = Monochrome(definitionFile, m_Section);
    CString frameFile = Text(definitionFile, m_Section, "FRMFILE");
    // Without a FRMFILE entry m_FramePath keeps the value it had, and that path is read.
    if (!frameFile.IsEmpty())
        m_FramePath = FolderOf(definitionFile) + frameFile;
    return ReadFrameFile(m_FramePath);
}

BOOL CPanelFrame::ReadFrameFile(LPCSTR path)
{
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error))
    {
        error.ReportError();
        return FALSE;
    }
    std::string text;
    try
    {
        text.resize(file.GetLength());
        // The second resize cuts the text to the bytes really read.
        text.resize(file.Read(text.data(), static_cast<UINT>(text.size())));
    }
    catch (CFileException* readError)
    {
        readError->ReportError(MB_ICONSTOP);
        readError->Delete();
        return FALSE;
    }
    file.Close();
    for (size_t start = 0; start < text.size();)
    {
        size_t end = text.find('\n', start);
        // The end lies behind the line feed, so the next line starts there; a last line without
        // one ends with the text.
        end = end == std::string::npos ? text.size() : end + 1;
        FrameCell cell;
        if (end - start <= kLineLimit && ScanCell(text.substr(start, end - start), cell))
            InsertSorted(cell);
        start = end;
    }
    // Built once after the last line, because each insertion can shift the indexes of the cells
    // behind it. A file without any valid line still gives TRUE.
    BuildLists();
    return TRUE;
}

void CPanelFrame::InsertSorted(const FrameCell& cell)
{
    // After every cell whose key is not greater, so that equal keys keep their file order.
    int position = m_Cells.GetSize();
    while (position > 0 && KeyLess(cell, m_Cells[position - 1]))
        --position;
    m_Cells.InsertAt(position, cell);
}

void CPanelFrame::Transpose()
{
    // A second mirroring would undo the first, so further calls change nothing.
    if (m_Transposed)
        return;
    for (int index = 0; index < m_Cells.GetSize(); ++index)
    {
        FrameCell& cell = m_Cells[index];
        std::swap(cell.m_OffsetX, cell.m_OffsetY);
        MirrorAtDiagonal(cell.m_Outer);
        MirrorAtDiagonal(cell.m_Inner);
    }
    SortCells();
    m_Transposed = TRUE;
    BuildLists();
}

// Selection sort by exchange; unlike InsertSorted it does not promise to keep cells with equal
// keys in their earlier order.
void CPanelFrame::SortCells()
{
    for (int position = 0; position < m_Cells.GetSize(); ++position)
    {
        int smallest = position;
        for (int later = position + 1; later < m_Cells.GetSize(); ++later)
            if (KeyLess(m_Cells[later], m_Cells[smallest]))
                smallest = later;
        std::swap(m_Cells[position], m_Cells[smallest]);
    }
}

// Indexes are added in rising order, so both lists inherit the sorting that CGridPainter relies
// on. They are stored as WORD, which limits a frame to 65536 cells.
void CPanelFrame::BuildLists()
{
    m_FramePieces.RemoveAll();
    m_TouchCells.RemoveAll();
    m_Width = 0;
    m_Height = 0;
    for (int index = 0; index < m_Cells.GetSize(); ++index)
    {
        const FrameCell& cell = m_Cells[index];
        (cell.m_Kind == FRAME_CELL_PIECE ? m_FramePieces : m_TouchCells).Add(static_cast<WORD>(index));
        // The first cell sets the size outright, so the initial 0 does not count as an edge.
        m_Width = index == 0 ? cell.m_Outer.right : std::max<int32_t>(m_Width, cell.m_Outer.right);
        m_Height = index == 0 ? cell.m_Outer.bottom : std::max<int32_t>(m_Height, cell.m_Outer.bottom);
    }
}
