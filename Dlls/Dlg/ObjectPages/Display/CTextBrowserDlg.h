// The message text browser (dialog code 23, template 7962): the project's numbered messages with one
// text per language, each in a panel font or a Windows font of its own and a colour. It edits a copy
// of the message manager's table in place: EditState tells the manager what became of each message
// and text when the dialog ends with 1138 (a message chosen, mode 29) or 1139 (saved). Mode 175 files
// one given text under a number the engineer chooses.
// The dialog's topics have their own files: fonts (...Fonts.cpp), delete, find and replace
// (...Edit.cpp), export and import (...Files.cpp).
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "Frame/CBaseDlg.h"
#include "CustomControls/CColorButton.h"
#include "CComboBox.h"
#include "Controls/CListGridCtrl.h"
#include "Records/Editor/CMessageTextList.h"

class ConditionListRecord;
class LabelTable;
class MessageImportRow;
class TextFontRecord;
struct MessageFont;

class CTextBrowserDlg : public CBaseDlg
{
    DECLARE_DYNAMIC(CTextBrowserDlg)
public:
    static constexpr DWORD kHelpContext = 204570;
    static constexpr int kBrowseMode = 28;
    static constexpr int kPickMode = 29;
    static constexpr int kFileMode = 175;
    static constexpr INT_PTR kChosen = 1138;
    static constexpr INT_PTR kSaved = 1139;
    static constexpr int kColumnCount = 4;

    explicit CTextBrowserDlg(ConditionListRecord* record);
    CTextBrowserDlg(); // for the framework; not used on a record
    ~CTextBrowserDlg() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // attributes the tests and the conversion read
    int IsModified() const { return m_modified; }
    int IsBusy() const { return m_busy; }
    int CurrentLanguage() const { return m_language; }
    const LOGFONTA& CurrentWindowsFont() const { return m_windowsFont; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Enter does not end the browser: it ends only with Select, Save or Cancel.
    void OnOK() override {}
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The text-converter button: hands the text and its font to the conversion launch (1039 stays
    // disabled while one runs, and only its answer is taken).
    virtual void StartConversion();
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnDestroy();
    afx_msg BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyDataStruct);
    afx_msg LRESULT OnLaunchEnded(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // the record
    LabelTable* FindMessage(int number) const;
    TextFontRecord* TextOf(int number) const; // in the current language
    static void MarkChanged(LabelTable& message);
    static void MarkChanged(TextFontRecord& text);
    void NotifyModified(int modified);

    // the lists
    void SetUpList(CListGridCtrl& list, bool messages);
    void RefillList();
    int AddRow(const TextFontRecord& text, int number);
    void WriteRow(int row, const TextFontRecord& text, const CString& shownText);
    void ShowMessage(int number);
    void ShowOtherLanguages(int number);
    void SelectRow(int row);
    int RowOfNumber(int number) const;
    int NumberOfRow(int row) const;
    int SelectedRow() const;
    void ShowText(const TextFontRecord& text);
    void ClearTextControls();
    // Selects the wanted language when it exists, else the default one.
    void FillLanguageList(int wantedLanguage);
    CString LanguageName(int language) const;

    // the notices
    void OnRowClick(bool doubleClick);
    void OnRowChanged(int row);
    void OnNumberEntered(int number, bool leaving);
    void OnLanguageChange();
    void OnTextChange();
    void OnColour();
    BOOL OnRegister();
    void OnSelect();
    void OnSaveAndClose();
    void OnLanguageSettings();
    bool CheckNumber(int& number);
    bool CheckText();
    int NumberInBox() const;
    void SetNumberBox(int number);
    void UpdateButtons();
    void ApplyFileMode();
    void Enable(std::initializer_list<int> ids, bool enable);

    // fonts (CTextBrowserDlgFonts.cpp)
    void InitFonts();
    void FillFontList();
    bool IsWindowsFontChosen() const;
    bool IsWindowsFontEntry(int fontNumber) const;
    int ChosenFont() const;
    CString FontNameOf(int fontNumber) const;
    // The font manager's number of the font at a listed position, which a text keeps (the message file,
    // the screens and the font manager take it), and the position of a font the text names (the first
    // entry for a font the list does not offer).
    int ManagerFontNumber(int fontNumber) const;
    int ListPosition(int managerNumber) const;
    void OnFontChange();
    void EnableWindowsFontControls();
    void SetEditFont();
    void ShowWindowsFont(const LOGFONTA& font);
    void OnWindowsFont();
    void TakeOwnFont(const MessageFont& font);
    void StoreOwnFont(TextFontRecord& text);
    void LoadDefaultWindowsFont();
    void StoreDefaultWindowsFont();
    void SetRowFont(int row, const TextFontRecord& text);
    void GetPanelFont(LOGFONTA& font, int sizeKind, int fontNumber) const;
    int CodePageOfCharSet(int charSet) const;
    int CodePageOfText(const TextFontRecord& text) const;
    int ScreenDpi() const;
    // The file's font name of a panel font: the name text of its kind; "Windows" for the entry of the
    // texts' own Windows fonts.
    CString FileFontName(int fontNumber) const;
    void BuildWindowsFont(LOGFONTA& font, const MessageImportRow& row) const;

    // delete, find and replace (CTextBrowserDlgEdit.cpp)
    void OnPurgeMessages();
    void OnDelete();
    void DeleteMessage(LabelTable& message);
    void DeleteCurrentText(LabelTable& message);
    void OnFind();
    void OnReplace();
    void ReplaceInRow(int row, CString& shown, int position, int findLength, const CString& replacement);
    RECT PlaceOfDialog() const;

    // export and import (CTextBrowserDlgFiles.cpp)
    void OnExport();
    void OnImport();
    void ImportRow(const MessageImportRow& row, int importCount, bool& yesToAll, bool& cancelled);
    int FontNumberOfName(const CString& name) const;
    uint32_t ColourOfText(CString text) const;

    ConditionListRecord* m_record = nullptr;
    CMessageTextList m_languages;
    CListGridCtrl m_list;
    CListGridCtrl m_otherList;
    CComboBox m_fontList;
    CComboBox m_languageList;
    CColorButton m_colourButton;
    HFONT m_editFont = nullptr;

    uint32_t m_colour = 0;
    int m_modified = 0;
    int m_busy = 0;
    int m_pick = 0;
    int m_language = 0;

    // the Windows fonts
    int m_windowsFontFlag = 0;
    LOGFONTA m_windowsFont = {};
    int32_t m_charSpacing = 0;
    int32_t m_lineSpacing = 0;
    int32_t m_codePage = -1;
    LOGFONTA m_defaultFont = {};
    int32_t m_defaultCharSpacing = 0;
    int32_t m_defaultLineSpacing = 0;
    LOGFONTA m_panelFont = {};
    std::vector<int> m_managerFontNumbers; // by listed position
};
