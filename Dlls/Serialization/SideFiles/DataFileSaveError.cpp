/*
 * Tells the user why a save failed and then deletes the exception in either case, so the caller
 * must not use it afterwards.
 */
#include "SideFiles/DataFileSaveError.h"

#include "CFileException.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "MessageBox.h"
#include "UiText.h"

void ReportDataFileSaveError(CFileException* error)
{
    if (error->m_cause == CFileException::diskFull)
    {
        AfxMessageBox(MessageBoxText(TXT_MSG_SER_DISK_FULL), MB_OK | MB_ICONERROR);
    }
    else
        error->ReportError(MB_OK | MB_ICONERROR);
    error->Delete();
}
