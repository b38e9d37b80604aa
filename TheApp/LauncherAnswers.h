// The one-shot answers to the launching program about a packed project file: the names of its tag
// files (copied out of the unpacked file) and its model type. Each answer is written over the
// request's own ".LParam.xml" file in the exchange folder; then the application closes.
#pragma once
#include <windows.h>

#include "CString.h"

class LauncherAnswers
{
public:
    // Construction: the hub's window answers the folder services; libraries are loaded from the
    // program folder (trailing backslash).
    LauncherAnswers(HWND hubWindow, const CString& exchangeFolder, const CString& programFolder);

    // Operations
    // 1 when the request was read and the packed file unpacked; 0 otherwise. The answer is written
    // and the application closes in either case.
    BOOL AnswerGetTagFiles() const;
    // The packed file named by "WM_GET_MODEL_TYPE.LParam.xml"; FALSE when the request cannot be read.
    BOOL ReadModelTypeRequest(CString& packedFile) const;
    BOOL WriteModelTypeAnswer(const CString& modelType) const;
    // Asks the application's main window to close, after the current message has been answered.
    void CloseMainWindow() const;

    // The text after the last backslash or colon, cut before its first '.'.
    static CString ProjectFileBaseName(const CString& path);

private:
    CString RequestPath(LPCSTR request, LPCSTR ending) const;
    CString UnpackFolder() const;
    void RemoveUnpackFolder(const CString& folder) const;
    BOOL Unpack(const CString& packedFile, const CString& folder) const;
    CString PackedProjectName(const CString& fallback) const;
    static CString FindHostSuffix(const CString& folder, const CString& projectName);
    static void CopyTagFile(const CString& from, const CString& to, const CString& name);

    HWND m_hubWindow;
    CString m_exchangeFolder;
    CString m_programFolder;
};
