// The save dialog of the preview's picture: appends the default extension to a name without one, asks
// before a file is replaced, and turns the chosen file type into the picture manager's format code.
#pragma once
#include "CFileDialog.h"

class CBitmap;
class CWnd;
struct PictureSaveRequest;

class CPictureSaveAsDlg : public CFileDialog
{
public:
    // The file type chosen first (counted from 1), and its format code.
    static constexpr DWORD kFirstFileType = 3;

    CPictureSaveAsDlg(BOOL openFileDialog, PictureSaveRequest* request, LPCSTR defaultExtension,
                      LPCSTR fileName, DWORD flags, LPCSTR filter, CWnd* parent);

    // The format code of a file type (counted from 1); 0 for none.
    static int32_t FormatCodeOfFileType(DWORD fileType);
    // Asks for a file and has the picture manager write the picture there; the first dialog of the
    // process opens in the user's default folder, later ones where the last one was left.
    static void SavePicture(CBitmap& picture, CWnd* owner);

protected:
    BOOL OnInitDialog() override;
    BOOL OnFileNameOK() override;

private:
    PictureSaveRequest* m_request;
};
