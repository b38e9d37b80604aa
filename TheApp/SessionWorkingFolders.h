// The working folders ("~<time>", with their "_ORG" copies) that one run of the editor makes in the
// hub's temp folder. Those there at the start are another run's (a recovered project's among them)
// and stay; every one made since goes at the exit, unless a running editor locks it (another run's,
// or a file this run failed to let go, which the next start's clean-up then takes). The project
// manager empties a closed project's folder of what it knows; what it leaves (a folder Save As made
// and left empty, a file another program still read) would otherwise stay for good.
#pragma once
#include "CString.h"
#include "CStringArray.h"

class SessionWorkingFolders
{
public:
    // Notes the working folders of the temp folder (trailing backslash) before the run makes any.
    void NoteStart(const CString& tempFolder);
    // Removes every working folder made since NoteStart that no running editor locks.
    void RemoveMade() const;

    // Deletes the folder (the hub's deletion, its "*.tmp" last), trying again a few times a short
    // while apart while a file of it is still held; TRUE when it went.
    static BOOL RemoveFolder(const CString& folder);

private:
    BOOL WasThereAtStart(const CString& folder) const;

    CString m_tempFolder;
    CStringArray m_atStart;
};
