/*
 * Lets the user choose a file and a colour format for a picture and sends both to the picture
 * manager. SavePicture owns the request and lends it to the dialog; OnFileNameOK fills it when the
 * choice is accepted, and only after an OK is it sent on with the bitmap.
 */
#include "Screens/CPictureSaveAsDlg.h"

#include "CBitmap.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/PictureManager/PictureSaveRequest.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "CoreQuestions.h"
#include "MessageParam.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// OFN_OVERWRITEPROMPT is left out because OnFileNameOK asks about an existing file itself; with it
// the user would be asked twice.
constexpr DWORD kPictureDialogFlags = OFN_EXPLORER | OFN_NOVALIDATE | OFN_HIDEREADONLY;
constexpr char kPictureExtension[] = ".bmp";
// The order must match the file types in the filter text, since the chosen type's position picks
// the code.
constexpr int32_t kPictureFormatCodes[] = {PICTURE_FORMAT_MONOCHROME, PICTURE_FORMAT_16_COLOURS,
                                    PICTURE_FORMAT_256_COLOURS, PICTURE_FORMAT_TRUE_COLOUR};
// Set by the first save of the process; from then on the dialog opens where the user left it.
bool s_pictureSavedOnce = false;
} // namespace

CPictureSaveAsDlg::CPictureSaveAsDlg(BOOL openFileDialog, PictureSaveRequest* request, LPCSTR defaultExtension,
                                     LPCSTR fileName, DWORD flags, LPCSTR filter, CWnd* parent)
    : CFileDialog(openFileDialog, defaultExtension, fileName, flags, filter, parent), m_request(request)
{
}

int32_t CPictureSaveAsDlg::FormatCodeOfFileType(DWORD fileType)
{
    const DWORD count = sizeof kPictureFormatCodes / sizeof kPictureFormatCodes[0];
    // Type 3 reads entry 2, the 256-colour code; types 0 and 5 lie outside the table and give 0.
    return fileType >= 1 && fileType <= count ? kPictureFormatCodes[fileType - 1] : 0;
}

BOOL CPictureSaveAsDlg::OnInitDialog()
{
    return CFileDialog::OnInitDialog();
}

BOOL CPictureSaveAsDlg::OnFileNameOK()
{
    CString path = GetPathName();
    if (GetFileExt().IsEmpty() && !GetDefaultExtension().IsEmpty())
        path += "." + GetDefaultExtension();
    // Any answer but Yes returns TRUE, which keeps the dialog open and leaves the request
    // untouched.
    if (::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES &&
        ShowMessageText(TXT_MSG_PICTURE_FILE_EXISTS, MB_ICONWARNING | MB_YESNO, path) != IDYES)
        return TRUE;
    if (m_request != nullptr)
    {
        m_request->m_Path = path;
        m_request->m_FormatCode = FormatCodeOfFileType(m_ofn.nFilterIndex);
    }
    return FALSE;
}

void CPictureSaveAsDlg::SavePicture(CBitmap& picture, CWnd* owner)
{
    CString filter;
    FetchUiText(TXT_UI_PICTURE_SAVE_FILTER, filter);
    PictureSaveRequest request;
    CPictureSaveAsDlg dialog(FALSE, &request, kPictureExtension, nullptr, kPictureDialogFlags, filter, owner);
    dialog.m_ofn.nFilterIndex = kFirstFileType;
    // Declared outside the block because lpstrInitialDir points into its buffer until DoModal
    // returns.
    CString defaultFolder;
    if (!s_pictureSavedOnce)
    {
        SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_DEFAULT_PATH, Ptr(defaultFolder));
        dialog.m_ofn.lpstrInitialDir = defaultFolder.IsEmpty() ? nullptr : static_cast<LPCSTR>(defaultFolder);
    }
    if (dialog.DoModal() != IDOK)
        return;
    // Not reached on cancel, so the next dialog still starts in the default folder.
    s_pictureSavedOnce = true;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_SAVE_BITMAP, reinterpret_cast<WPARAM>(&request), Ptr(picture));
}
