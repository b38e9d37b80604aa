// The recording page of the movie and video settings sheet (template 5060): three choices of four,
// the recording control switched on with a device address and one of two control options, its two
// small numbers, and two further numbers. The control switch and the second and third choices are
// written into the sheet's copy at once; everything is checked at Apply and written at OK.
#pragma once
#include <windows.h>

#include "CustomControls/CImeControlEdit.h"
#include "CPropertyPage.h"
#include "CString.h"

#include <cstdint>

class CBasePSheet;
class SizeLimitsSetting;

class CMovieAndVideoSettingsRecordPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CMovieAndVideoSettingsRecordPPage)
public:
    static constexpr DWORD kHelpContext = 204700;
    static constexpr int kAddressKind = 5;
    // One of the four numbers: its edit and spin, range, length and the message that refuses it.
    struct NumberField;

    CMovieAndVideoSettingsRecordPPage();
    explicit CMovieAndVideoSettingsRecordPPage(SizeLimitsSetting* record);

    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CBasePSheet* Sheet() const;
    void EnableControlGroup(bool on);
    void OnControlSwitched();
    // The index a choice box shows, or its default without a selection.
    int ChoiceOf(int box) const;
    bool CheckNumber(const NumberField& field);

    SizeLimitsSetting* m_record = nullptr;
    CImeControlEdit m_address;
    CString m_registeredText;
    uint32_t m_registeredHandle = 0;
    bool m_registered = false;
};

extern "C" CPropertyPage* __cdecl CreateMovieAndVideoSettingsRecordPPage(void* record);
