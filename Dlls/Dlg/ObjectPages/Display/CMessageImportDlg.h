// The message texts of a CSV or text file (dialog code 26), read into the grid in the file's layout,
// each text drawn in the panel font of its code page; OK appends the selected rows, in grid order, to
// the caller's row array. A UTF-16 file chosen as such is first turned into multibyte text by the
// outside converter (PLUGINS\Codexa.exe) in the project folder, which the dialog waits for a bounded
// time: a converter still running then is ended and the import fails with the open-failure box.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "Frame/CBaseDlg.h"
#include "Controls/CListGridCtrl.h"
#include "Records/Messages/MessageImportRow.h"

class CMessageImportDlg : public CBaseDlg
{
public:
    explicit CMessageImportDlg(MessageImportRows* rows, CWnd* pParentWnd = nullptr);
    explicit CMessageImportDlg(CWnd* pParentWnd);

    // The separator of a filter entry (counted from 1): entries 2 and 4 ";", the others ",".
    static char SeparatorOfFilter(int filterIndex);

    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnButtonListFile();

protected:
    DECLARE_MESSAGE_MAP()

    // A file to convert: it starts with the UTF-16 little-endian byte-order mark, or, without one, with
    // a character of UTF-16 little-endian text (a byte, then a zero byte), which multibyte text never
    // holds.
    static bool IsUtf16File(const CString& path);

private:
    // FALSE when the file cannot be opened (the open-failure box is shown).
    BOOL ReadFile(const CString& path, char separator);
    void ImportUtf16();
    // "CodePageInfo.txt": "name=code page" for each panel font whose code-page index has a name.
    bool WriteCodePageInfo() const;
    LOGFONTA CellFont(int fontNumber, const MessageImportRow& row, bool extended) const;
    CString CodePageName(int index) const;

    MessageImportRows* m_rows = nullptr;
    CString m_filePath;
    CString m_projectFolder; // without its trailing backslash
    CString m_codePageFile;
    CListGridCtrl m_grid;
    // The panel fonts in font-list order: code-page index and Windows code page, and the font
    // manager's number of the font.
    struct PanelFont
    {
        int codePageIndex;
        int16_t windowsCodePage;
        int managerNumber;
    };
    std::vector<PanelFont> m_panelFonts;
    std::vector<CString> m_codePageNames;
};
