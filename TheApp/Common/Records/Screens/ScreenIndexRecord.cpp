/*
 * Manages the owned screen requests behind untyped pointers: copying clones each one, and
 * destruction deletes them.
 */
#include "Records/Screens/ScreenIndexRecord.h"

#include "Records/Screens/ScreenFileRequest.h"

CScreenIndexRecord::CScreenIndexRecord(const CScreenIndexRecord& source) : DataRecord()
{
    CopyFrom(source);
}

CScreenIndexRecord::~CScreenIndexRecord()
{
    DeleteScreens();
}

void CScreenIndexRecord::DeleteScreens()
{
    for (int i = 0; i < m_Screens.GetSize(); ++i)
        delete GetScreen(i);
    m_Screens.RemoveAll();
}

// Deep-copies the owned screen requests.
CScreenIndexRecord& CScreenIndexRecord::CopyFrom(const CScreenIndexRecord& source)
{
    // Without this exit, DeleteScreens would free the very requests about to be cloned.
    if (&source == this)
        return *this;
    m_Total = source.m_Total;
    m_GroupStarts = source.m_GroupStarts;
    DeleteScreens();
    for (int i = 0; i < source.GetCount(); ++i)
        AddScreen(new ScreenFileRequest(*source.GetScreen(i)));
    return *this;
}
