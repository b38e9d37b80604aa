// The view page of the part sheet: how the part is drawn (a library design, two state pictures or a
// plain frame) and where it sits on its screen. The position and size are checked against the
// screen's size before Apply or OK writes them into the record.
#pragma once
#include <cstdint>

#include "CPartPropertyPage.h"

class PartsRecord;

class CCommonViewPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CCommonViewPPage)
public:
    // view kinds of the record
    static constexpr int32_t kDesignView = 0;
    static constexpr int32_t kPictureView = 1;
    static constexpr int32_t kPlainView = 2;
    // the screen size when the project manager gives none
    static constexpr int kDefaultScreenWidth = 320;
    static constexpr int kDefaultScreenHeight = 240;

    // construction: for run-time class creation only (no record)
    CCommonViewPPage();
    explicit CCommonViewPPage(PartsRecord* record);
    ~CCommonViewPPage() override;

    // overridables
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnApply() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void CommitToRecord() override;

protected:
    afx_msg void OnDesignView();
    afx_msg void OnPictureView();
    afx_msg void OnPlainView();
    afx_msg void OnExtraButton() {}
    DECLARE_MESSAGE_MAP()

private:
    static constexpr DWORD kHelpContext = 0x31F1F;
    PartsRecord* Parts() const { return static_cast<PartsRecord*>(Record()); }
    int32_t TypeCode() const;
    bool OffersPlainView() const;
    void ShowViewKindChoice();
    void SetViewKind(int32_t kind);
    void SetSpinRanges();
    void FillGeometry();
    // The first of X, Y, width and height outside its spin's range gets the message, the selection
    // and the focus; false then, and the record is unchanged.
    bool CheckGeometry();
    // A part drawn from pictures needs both; false after the message.
    bool CheckPictures();
    void SaveView();

    int m_minWidth = 5;
    int m_minHeight = 5;
    // the pictures of the OFF and ON states while the part is drawn from pictures
    uint32_t m_offPicture = 0;
    uint32_t m_onPicture = 0;
    // the design the part is drawn from when the library design is chosen again
    uint32_t m_design = 0;
};

// The exported factory of the page lists.
extern "C" CPropertyPage* __cdecl CreateCommonViewPage(void* record);
