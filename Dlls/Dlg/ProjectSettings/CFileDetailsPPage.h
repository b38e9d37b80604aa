// The project details page of the project settings sheet (template 119): the project file's sizes and
// time stamps, the rename of the project file (checked as a file path and against an existing file of
// the new name each time the name differs from the last one accepted), two descriptive texts of 40
// characters and the project's panel font from the font manager's list. In step mode the page brings
// up the series' font manager itself for its initialisation. The size line turns red when the project
// exceeds the model's limit.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CustomControls/CColorStatic.h"
#include "CPropertyPage.h"
#include "CString.h"
#include "Records/Fonts/CFontEntryList.h"

class CProjectSettingPSheet;
class CDataExchange;
class ProjectSettings;

class CFileDetailsPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CFileDetailsPPage)
public:
    static constexpr DWORD kHelpContext = 196727;
    static constexpr int kTextLimit = 40;
    static constexpr COLORREF kOverLimitColour = RGB(255, 0, 0);

    // construction: for run-time class creation only (no record)
    CFileDetailsPPage();
    explicit CFileDetailsPPage(ProjectSettings* record);

    // "1234567" as "1,234,567": digits grouped in threes from the right.
    static CString Grouped(const CString& digits);
    // The typed name without the project-file extension it may end with (in any case).
    static CString BareName(const CString& typed, const CString& extension);

    // attributes
    const CString& NameToStore() const { return m_nameToStore; }
    const CColorStatic& SizeLine() const { return m_sizeLine; }

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CProjectSettingPSheet* Sheet() const;
    void BringUpFontManager();
    void FillFonts();
    bool CheckName();
    void CheckTextLength(CDataExchange* pDX, int edit, const CString& text, const CString& stored);

    ProjectSettings* m_record = nullptr;
    CString m_fileName;
    CString m_text1;
    CString m_text2;
    CString m_storedText1;
    CString m_storedText2;
    CString m_furtherText;
    CString m_folderSizeLine;
    CString m_sizeText;
    CString m_startName;
    CString m_acceptedName;
    CString m_nameToStore;
    uint32_t m_folderSize = 0;
    uint32_t m_firstSize = 0;
    uint32_t m_secondSize = 0;
    bool m_details = false;
    CFontEntryList m_fonts;
    CColorStatic m_sizeLine;
};

extern "C" CPropertyPage* __cdecl CreateProjectDetailsPage(void* record);
