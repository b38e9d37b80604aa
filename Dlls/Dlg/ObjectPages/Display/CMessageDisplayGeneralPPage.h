// The General page of the message display (template 182): the part's name, the message it shows
// (a text typed here, or a registered message by number, the sheet's message-number mode) and up to
// eight device values embedded in it, one for each "\@" marker in order, each an address (or a tag
// name) and the words it takes. It owns the switch between the simple and the detail page sets,
// whose Trigger condition and Options pages it takes out of the sheet at opening.
#pragma once
#include <cstdint>
#include <vector>

#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"
#include "Controls/CListGridCtrl.h"
#include "Records/Messages/TextFontRecord.h"

class MessageDisplayRecord;

class CMessageDisplayGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNCREATE(CMessageDisplayGeneralPPage)
public:
    static constexpr int kRowCount = 8;
    static constexpr int kLongestMessage = 610;
    static constexpr char kWidthsKey[] = "MESSAGE_DISPLAY_VARIABLE";

    // One row of the variable list; rows behind the eighth are never shown or written.
    struct VariableEntry
    {
        uint32_t address = 0;
        uint8_t wordCount = 1;
        CString tagText;
    };

    // construction: for run-time class creation only (no record)
    CMessageDisplayGeneralPPage();
    explicit CMessageDisplayGeneralPPage(MessageDisplayRecord* record);
    ~CMessageDisplayGeneralPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

    // The length a typed text counts: its bytes without its '@' characters (a trail byte is none).
    static int TypedLength(const CString& text);

    const std::vector<VariableEntry>& Rows() const { return m_rows; }

protected:
    bool OnControl(int id, int code) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr DWORD kHelpContext = 0x300B6;
    MessageDisplayRecord& Display() const;
    bool MessageMode() const;
    bool IsTagProject() const;

    void AdjustLayout();
    void SetupVariableColumns();
    void FillVariableList();
    void RebuildList();
    CString AddressColumnText(const VariableEntry& row) const;
    int SelectedRow() const;
    void SelectRow(int row);
    bool ShowsPlaceholder(int row) const;
    void SyncVariableSelection();
    void ApplyUpperCaseRule(CString& text);

    BOOL CheckVariableAddress();
    void ActivateThisPage();
    void OnSetVariable();
    void OnInsertVariable();
    void OnDeleteVariable();
    void OnBrowseVariableAddress();
    bool WordCountAccepted(bool integerTest, int& value);

    void OnMessageNumberMode();
    void ApplySourceMode();
    void RefreshMessagePreview();
    LOGFONTA PreviewLogFont(int number);
    void OnSelectMessage();
    void OnCodexaInput();
    void EnableTextInput();
    LRESULT OnCopyData(const COPYDATASTRUCT* data);
    void OnMessageTextChange();

    BOOL CheckMessageText();
    BOOL CheckMessageNumber();
    void ResetDetailSettings();

    std::vector<VariableEntry> m_rows;
    CListGridCtrl m_list;
    CImeControlEdit m_addressEdit;
    int m_markers = 0;
    int m_filledRows = 0;
    CString m_rowPrefix;
    CString m_noAddress;
    LOGFONTA m_textFont = {};
    HFONT m_font = nullptr;
    TextFontRecord m_message;
    int m_panelFontNumber = 0;
    int32_t m_tagKind = 1;
    int m_osVersion = 0;
    bool m_inTextChange = false;
};

extern "C" CPropertyPage* __cdecl CreateMessageDisplayGeneralPage(void* record);
