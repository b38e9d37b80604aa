// The General page of the go-to-screen parts: the screen-change action of up to fourteen, the target
// screen (its highest number by the project database's screen kind), the popup position within the
// panel, and in the detail view the device words that give the screen number and the position. The
// button and the command pages are twins; the button page adds the lamp group, the name-copy
// buttons, the page moves of the simple view and the Apply command.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>

#include "ButtonLampGroup.h"
#include "CImeControlEdit.h"
#include "CPartGeneralPage.h"

class PartsRecord;

// The controls of one of the twins.
struct GotoScreenControls
{
    int name;
    int action;
    int screenCaption;
    int screen;
    int screenSpin;
    int xCaption;
    int yCaption;
    int x;
    int xSpin;
    int y;
    int ySpin;
    int fromDevice;
    int xAddress;
    int xBrowse;
    int deviceCaption;
    int yAddress;
    int yBrowse;
};

// The screen-change members of the two records, which hold them alike.
struct ScreenChangeFields
{
    uint32_t& action;
    uint16_t& screen;
    int16_t& x;
    int16_t& y;
    uint32_t& indirectAddress;
    uint32_t& indirectFlag;
    uint32_t& deviceFlag;
    uint32_t& xAddress;
    uint32_t& yAddress;
};

class CGotoScreenGeneralPage : public CPartGeneralPage
{
    DECLARE_DYNAMIC(CGotoScreenGeneralPage)
public:
    static constexpr int kWordAddressKind = 6;
    static constexpr uint16_t kFirstUnusableScreen = 7000;
    static constexpr int32_t kBaseScreensHighest = 3000;
    static constexpr int32_t kPopupScreensHighest = 3015;
    static constexpr int32_t kModelWithKeypadActions = 54;

    ~CGotoScreenGeneralPage() override;

    int32_t HighestScreen() const { return m_highestScreen; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    // construction: the button page passes its lamp controls, the command page none
    CGotoScreenGeneralPage(UINT templateId, PartsRecord* record, ScreenChangeFields fields, const GotoScreenControls& ids,
                           const ButtonLampControls* lamp, DWORD helpContext, int titleText);
    bool OnControl(int id, int code) override;

private:
    bool IsButton() const { return m_lamp != nullptr; }
    PartsRecord& Parts() const;
    AddressField IndirectField() const;
    AddressField XField() const;
    AddressField YField() const;
    int SelectedAction() const;

    void FillActions();
    void ShowStoredAddresses();
    void RunActionSteps();
    void ScreenNumberStep(int action);
    void PositionStep(int action);
    void EnablePosition(bool enable);
    void IndirectAvailabilityStep(int action);
    void DeviceAvailabilityStep(int action);
    void IndirectStep();
    void DeviceStep();
    void OnActionChange();
    void OnViewSwitch();
    void ApplyLampMode(int mode);
    void ResetDetailSettings();
    bool CheckScreenNumber();
    bool CheckPosition();
    bool CheckCoordinate(int edit, int limit, int message);
    void ShowWorkingScreen();
    bool StepCoordinate(int spin, int delta);

    ScreenChangeFields m_fields;
    GotoScreenControls m_ids;
    std::unique_ptr<ButtonLampGroup> m_lamp;
    DWORD m_helpContext;
    int m_titleText;
    int32_t m_screenSize[2] = {0, 0};
    int32_t m_highestScreen = kBaseScreensHighest;
    int16_t m_workingScreen = 1;
    CImeControlEdit m_indirectEdit;
    CImeControlEdit m_xEdit;
    CImeControlEdit m_yEdit;
};
