// The registered-text page of the part sheet: the label a button or lamp shows in its ON state and in
// its OFF state, typed directly or taken by message number; the OFF label mirrors the ON one unless
// it is set apart. A typed text may be edited in the text-conversion program, whose answer comes back
// through the one text-input receiver.
#pragma once
#include <cstdint>

#include "CPartPropertyPage.h"

class ButtonPartsRecord;

class CCommonRegTextPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CCommonRegTextPPage)
public:
    static constexpr int kLongestText = 3750;
    static constexpr int kFirstMessage = 1;
    static constexpr int kLastMessage = 32000;

    // construction: for run-time class creation only (no record)
    CCommonRegTextPPage();
    explicit CCommonRegTextPPage(ButtonPartsRecord* record);
    ~CCommonRegTextPPage() override;

    // overridables
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnApply() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void CommitToRecord() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnSeparateOffText();
    afx_msg void OnTextSource();
    afx_msg void OnEditOnText();
    afx_msg void OnEditOffText();
    afx_msg void OnExtraButton() {}
    DECLARE_MESSAGE_MAP()

private:
    static constexpr DWORD kHelpContext = 196825;
    ButtonPartsRecord* Button() const { return static_cast<ButtonPartsRecord*>(Record()); }
    bool SeparateOff() const;
    bool MessageSource() const;
    void MirrorOnText();
    void ApplyTextSource();
    void StartTextInput(int edit);
    LRESULT OnTextInputAnswer(const COPYDATASTRUCT* data);
    // The number of a message-number edit; 0 when it is empty or no number.
    int NumberOf(int edit) const;
    bool CheckMessageNumber(int edit);
    void SaveTexts();

    int m_textInputTarget = 0; // the edit the text-conversion program edits
};

// The exported factory of the page lists.
extern "C" CPropertyPage* __cdecl CreateCommonRegTextPage(void* record);
