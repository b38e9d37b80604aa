// The comment page of the part sheet: a free comment of at most 80 characters, and the state of the
// sheet's extra button, which it keeps in the record's extra-button state. Its Apply hands the record
// to the screen-object library with update code 169 (0 for a record merged from several objects).
#pragma once
#include "CEdit.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"

class PartsRecord;

class CCommonCommentPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CCommonCommentPPage)
public:
    static constexpr UINT kCommentLength = 80;
    static constexpr WPARAM kSingleObjectUpdate = 169;

    // construction: for run-time class creation only (no record)
    CCommonCommentPPage();
    explicit CCommonCommentPPage(PartsRecord* record);
    ~CCommonCommentPPage() override;

    int ToggleState() const { return m_toggleState; }

    // overridables
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnApply() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void CommitToRecord() override;
    WPARAM ApplyUpdateCode() const override;

protected:
    afx_msg void OnToggle();
    DECLARE_MESSAGE_MAP()

private:
    static constexpr DWORD kHelpContext = 0x3004A;
    PartsRecord* Parts() const { return static_cast<PartsRecord*>(Record()); }

    CEdit m_comment;
    CWnd* m_sheet = nullptr;
    int m_toggleState = 0;
};

// The exported factory of the page lists.
extern "C" CPropertyPage* __cdecl CreateCommonCommentPage(void* record);
