// The screen-change steps the go-to-screen pages and the screen operation dialog share, on the host
// window that holds one of the go-to-screen templates: the action list of the model, the screen number
// within the limit of the action's screen kind, the position within the panel, the device words of the
// screen number and of the position, and the checks of number and position. What differs is data: the
// spins' margin at the panel's edge, which actions have their position checked, and the series' grid
// of positions.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>

#include "ObjectPages/PartSheet/GeneralPageSteps.h"

class CWnd;

// The controls of one of the go-to-screen templates.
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

// The screen-change members of the records, which hold them alike.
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

class ScreenChangeSteps
{
public:
    static constexpr int kWordAddressKind = 6;
    static constexpr uint16_t kFirstUnusableScreen = 7000;
    static constexpr int32_t kBaseScreensHighest = 3000;
    static constexpr int32_t kPopupScreensHighest = 3015;

    struct Rules
    {
        int spinMargin;          // the position spins end this far inside the panel
        int spinLowest;          // and start at this coordinate
        bool checkEveryPosition; // every action with an enabled position group is checked, not only the
                                 // popups'
        std::function<bool()> extended;      // the host shows its detail or extended settings
        std::function<void()> beforeRefusal; // a page of a sheet comes to the front first (may be empty)
    };

    ScreenChangeSteps(CWnd& host, ScreenChangeFields fields, const GotoScreenControls& ids, Rules rules);

    const GotoScreenControls& Ids() const { return m_ids; }
    ScreenChangeFields& Fields() { return m_fields; }
    int32_t HighestScreen() const { return m_highestScreen; }
    AddressField IndirectField() const;
    AddressField XField() const;
    AddressField YField() const;
    int SelectedAction() const;

    // The panel's size and the base screens' limit from the project database.
    void ReadLimits();
    // The model's actions; the stored action's item (entry 1 for -1, none for an action the list lacks).
    void FillActions();
    void SelectStoredAction();
    // The working screen number: the stored one below 7000, else 1.
    void TakeStoredScreen();
    void ShowWorkingScreen();
    int16_t WorkingScreen() const { return m_workingScreen; }

    void ScreenNumberStep(int action);
    void PositionStep(int action);
    void EnablePosition(bool enable);
    void IndirectAvailabilityStep(int action);
    void DeviceAvailabilityStep(int action);
    // The check boxes of the device words write their flags into the record at once.
    void IndirectStep();
    void DeviceStep();
    // An action change: screen 1, position 0, 0.
    void ResetForActionChange();
    void StepCoordinate(int spin, int delta);
    // A refusal shows its message with the stop icon and puts the focus into the field.
    bool CheckScreenNumber();
    // The position within the panel less one step of the series' grid, X then Y; then on the grid.
    bool CheckPosition();

private:
    // The highest coordinate of a popup position on a panel of the extent, and whether a coordinate
    // lies on the grid, by the bound series.
    static int HighestCoordinate(int extent);
    static bool IsOnGrid(int coordinate);
    bool CheckCoordinate(int edit, int limit, int message);
    bool CheckOnGrid(int edit);
    bool RefuseCoordinate(int edit, const CString& message);

    CWnd& m_host;
    ScreenChangeFields m_fields;
    GotoScreenControls m_ids;
    Rules m_rules;
    int32_t m_screenSize[2] = {0, 0};
    int32_t m_highestScreen = kBaseScreensHighest;
    int16_t m_workingScreen = 1;
};
