// How the dispatcher runs the class of a dialog code on the caller's record. A row of the series'
// dialog list names the code, the pattern, the class and the record type the class edits:
//   Modal  (D): Class(Record*) runs with DoModal; the result is DoModal's.
//   Held   (H): as Modal, for a class that cannot stand without its record: IDCANCEL for none.
//   Font   (F): Class(Record*, flags) with the flags 0x51 (screen fonts, a template of ours, the
//               initial font from the record) runs with DoModal.
//   Entry  (E): Class(Record*) runs with its own RunWithRecordTexts, which takes texts of the record
//               into the dialog before the modal run.
//   Sheet  (S): Class() is built and filled by SetData(Record*) with the library as the current
//               resource module, so that its page lists and factories are found in the library; it
//               runs with the resource module the caller had, where its templates are.
#pragma once
#include <windows.h>

#include "Frame/DialogLibraryState.h"
#include "Module.h"

class CBasePSheet;

// The current resource module for the life of the object.
class ResourceModuleSwitch
{
public:
    explicit ResourceModuleSwitch(HINSTANCE module) : m_kept(AfxGetResourceHandle()) { AfxSetResourceHandle(module); }
    ~ResourceModuleSwitch() { AfxSetResourceHandle(m_kept); }
    ResourceModuleSwitch(const ResourceModuleSwitch&) = delete;
    ResourceModuleSwitch& operator=(const ResourceModuleSwitch&) = delete;

private:
    HINSTANCE m_kept;
};

constexpr DWORD kFontDialogFlags = 0x51; // CF_SCREENFONTS | CF_ENABLETEMPLATE | CF_INITTOLOGFONTSTRUCT

template <class Dialog, class Record> int RunModalPattern(void* record)
{
    Dialog dialog(static_cast<Record*>(record));
    return static_cast<int>(dialog.DoModal());
}

template <class Dialog, class Record> int RunHeldPattern(void* record)
{
    return record != nullptr ? RunModalPattern<Dialog, Record>(record) : IDCANCEL;
}

template <class Dialog, class Record> int RunFontPattern(void* record)
{
    Dialog dialog(static_cast<Record*>(record), kFontDialogFlags);
    return static_cast<int>(dialog.DoModal());
}

template <class Dialog, class Record> int RunEntryPattern(void* record)
{
    Dialog dialog(static_cast<Record*>(record));
    return static_cast<int>(dialog.RunWithRecordTexts());
}

// Builds and fills the sheet with the library current; answers the sheet, the caller's to run.
template <class Sheet, class Record> Sheet* BuildSheet(void* record)
{
    ResourceModuleSwitch libraryCurrent(DialogLibraryState::Instance());
    Sheet* sheet = new Sheet;
    sheet->SetData(static_cast<Record*>(record));
    return sheet;
}

// A sheet without a record has nothing to show.
template <class Sheet, class Record> int RunSheetPattern(void* record)
{
    if (record == nullptr)
        return IDCANCEL;
    Sheet* sheet = BuildSheet<Sheet, Record>(record);
    int result = static_cast<int>(sheet->DoModal());
    delete sheet;
    return result;
}

template <class Sheet, class Record> CBasePSheet* BuildSheetPattern(void* record)
{
    return BuildSheet<Sheet, Record>(record);
}

// The third word of a row: how a sheet is built alone; dialogs have none.
#define DIALOG_CASE_BUILD_Modal(Class, Record) nullptr
#define DIALOG_CASE_BUILD_Held(Class, Record) nullptr
#define DIALOG_CASE_BUILD_Font(Class, Record) nullptr
#define DIALOG_CASE_BUILD_Entry(Class, Record) nullptr
#define DIALOG_CASE_BUILD_Sheet(Class, Record) &BuildSheetPattern<Class, Record>
