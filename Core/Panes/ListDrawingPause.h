// A list's drawing held from the first change of its rows a rebuild makes until the rebuild ends. A
// row inserted or a cell written while the list draws is drawn at once; but letting the list draw
// again sets its scroll bars again and draws them at once (under Wine tens of milliseconds, the cost of
// some hundred cells drawn one by one). So rows inserted or deleted, or more than a few cells written,
// hold the drawing; a few cells are drawn one by one, and a rebuild that changes nothing holds nothing.
#pragma once
#include "CWnd.h"

class ListDrawingPause
{
public:
    explicit ListDrawingPause(CWnd& list) : m_list(list) {}
    ~ListDrawingPause() { End(); }
    ListDrawingPause(const ListDrawingPause&) = delete;
    ListDrawingPause& operator=(const ListDrawingPause&) = delete;

    // Before a row is inserted or deleted: the drawing is held.
    void Hold();
    // Before a cell's text is written: the drawing is held once a few were written.
    void NoteCellWrite();
    // The list draws again, when it was held.
    void End();
    bool Held() const { return m_held; }

private:
    static constexpr int kCellsDrawnOneByOne = 16;

    CWnd& m_list;
    bool m_held = false;
    int m_cellsWritten = 0;
};
