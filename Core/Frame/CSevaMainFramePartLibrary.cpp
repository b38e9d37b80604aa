// The frame's part library: read anew from the program's "PartLib" folder at each project open and
// lent to whoever asks through the core.
#include "Frame/CSevaMainFrame.h"

#include "Contracts/Core/PartLibraryVisitor.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Frame/PartLibraryLoader.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "SlotTable.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "UiText.h"

void CSevaMainFrame::LoadPartLibrary()
{
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PART_LIBRARY_FOLDER, 0, Ptr(m_partLibrary.folder));
    const CString programFolder = PartLibraryLoader::ProgramFolder();
    if (programFolder.IsEmpty())
    {
        AfxMessageBox(MessageBoxText(TXT_MSG_PROGRAM_PATH_UNREADABLE), MB_OK);
        return;
    }
    PartLibraryLoader::Load(m_partLibrary, programFolder);
}

void CSevaMainFrame::VisitPartLibrary(PartLibraryVisitor& visitor)
{
    visitor.Visit(&m_partLibrary);
}
