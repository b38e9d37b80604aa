// The file dialog of the picture library. In import mode (1) an open dialog for one or more picture
// files with the import options below the system's controls: two options, two colours and a button
// that shows or hides them; it checks the chosen names (at most 120 characters each), writes the
// options into the browser's record and stores the colours with the project database. In plain mode
// (0) an ordinary file dialog whose file-name box cannot be edited, for choosing a folder.
#pragma once
#include <cstdint>

#include "CFileDialog.h"
#include "CString.h"
#include "Pictures/PictureImportColours.h"

class PictureChoiceSet;

class CPictureFileDialog : public CFileDialog
{
public:
    static constexpr int kLongestName = 120;

    // import mode: the record gives the first folder and the two options
    CPictureFileDialog(BOOL openDialog, int mode, PictureChoiceSet* record, LPCSTR defaultExtension, LPCSTR fileName,
                       DWORD flags, LPCSTR filter, CWnd* pParentWnd = nullptr);
    // plain mode: 1 lets the user type file names and gives the chosen folder, any other locks the name box
    CPictureFileDialog(BOOL openDialog, int mode, LPCSTR initialFolder, LPCSTR defaultExtension, LPCSTR fileName,
                       DWORD flags, LPCSTR filter, CWnd* pParentWnd = nullptr);
    ~CPictureFileDialog() override;

    // Import mode: the folder of the chosen files; plain mode: the chosen path.
    CString GetChosenPath() const { return m_chosenPath; }
    uint32_t Colour(int button) const { return m_colours.Colour(button); }

protected:
    BOOL OnInitDialog() override;
    BOOL OnFileNameOK() override;
    void OnFileNameChange() override;
    BOOL OnChildCommand(UINT id, UINT code) override;
    void OnDestroyChild() override;

private:
    void InitImportControls();
    void EnableColourControls();
    void ToggleOptionArea();
    PictureFileTexts CurrentFile() const;
    HWND Child(int id) const { return ::GetDlgItem(GetChildWindow(), id); }

    int m_mode;
    bool m_importOptions = true; // the import mode's options below the system's controls
    PictureChoiceSet* m_record = nullptr;
    CString m_initialFolder;
    CString m_chosenPath;
    int32_t m_optionA = 0;
    int32_t m_optionB = 0;
    PictureImportColours m_colours{false, 0};
    bool m_jpegOrNmf = false;
    bool m_expanded = true;
    SIZE m_savedSize = {0, 0};
    int m_areaHeight = 0;
};
