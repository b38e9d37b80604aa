// A toolbar with up to five number fields, each with a spin button and, for the last four, a label: a
// general value (the address increment) and the X, Y, width and height of the selected screen objects,
// limited by the panel model. Its parent is the editor main frame, which it asks for each field's mode
// and the selection's smallest size, and to which it sends the rectangle typed. Laid out in full while docked horizontally; docked vertically the fields
// hide and their places become plain items.
#pragma once
#include <windows.h>

#include "CNumericEdit.h"
#include "CSpinButtonCtrl.h"
#include "CToolBar.h"

// The selection a screen view announced: how many objects, whether it is a line, their rectangle.
struct PositionSelectionInfo
{
    int32_t m_Count = 0;
    int32_t m_LineFlag = 0;
    RECT m_Rect = {-1, -1, -1, -1};
};

// The X / width and Y / height limits of a panel model.
struct PanelPositionLimits
{
    int m_Horizontal = 0;
    int m_Vertical = 0;
};

class CPositionSizeToolBar : public CToolBar, public NumericFieldOwner
{
public:
    static constexpr int kFieldCount = 5;
    static constexpr UINT kFirstSpinId = 20480;
    // The field modes the main frame answers for a command (WM_CORE_MAIN_COMMAND_TO_ALIGN_MODE).
    static constexpr int MODE_GENERAL = 1;
    static constexpr int MODE_X = 2;
    static constexpr int MODE_Y = 3;
    static constexpr int MODE_WIDTH = 4;
    static constexpr int MODE_HEIGHT = 5;
    // The layout request flags of a docking bar.
    static constexpr DWORD LAYOUT_HORZ = 0x02;
    static constexpr DWORD LAYOUT_VERTDOCK = 0x10;
    static constexpr DWORD LAYOUT_COMMIT = 0x40;

    // Operations
    // The bar with the placeholder items the fields are laid over.
    BOOL Create(CWnd* parent, UINT id);
    // Creates the field of the command's mode; FALSE when the frame knows no mode for it or the edit
    // cannot be created (the field is then left out).
    BOOL AddField(UINT commandId);
    // A toolbar's control request, as a frame makes it of the embedded-controls toolbar too: type 1
    // adds the command's field, and the bar then counts as compact, so that the next committed
    // layout request lays every field out again; any other type adds nothing (FALSE).
    static constexpr int kFieldControl = 1;
    BOOL AddControl(UINT commandId, int type);
    void ShowSelection(const PositionSelectionInfo& info);
    // Modes 2 to 5: enabled unless the flag is 1; disabling clears the edit.
    void EnableField(int mode, int flag);
    // Switches between the full and the compact layout around the toolbar control's own size.
    SIZE CalcDynamicLayout(int length, DWORD mode);
    static PanelPositionLimits LimitsOf(int modelCode, int orientation);

    // NumericFieldOwner
    BOOL ApplyField(CNumericEdit& field) override;
    void LeaveField(CNumericEdit& field) override;

    // Attributes
    CNumericEdit& Field(int mode) { return m_fields[mode - 1]; }
    CSpinButtonCtrl& Spin(int mode) { return m_spins[mode - 1]; }
    CWnd& Label(int mode) { return m_labels[mode - 2]; }
    bool IsCompact() const { return m_compact; }

protected:
    afx_msg void OnSpinDelta(NMHDR* notify, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    LRESULT SendToFrame(UINT message, WPARAM wParam, LPARAM lParam) const;
    int ModeOf(UINT commandId) const;
    int LimitOf(int mode) const;
    // The smallest width (mode 4) or height (5) the selection allows, as the frame answers it.
    int MinimumOf(int mode) const;
    // The four X, Y, width and height edits; an empty one reads as -1.
    void ReadPosition(int values[4]) const;
    void SendRectangle(int mode, const int values[4]);
    BOOL ApplyGeneral(const CString& text, int number, CNumericEdit& field);
    BOOL ApplyPosition(int mode, const CString& text, int number);
    void LayOut(bool compact);
    void SetItem(int index, UINT commandId, int image, BYTE style, int width = 0);
    void PlaceAtItem(CWnd& window, int index, int dx, int dy);

    CNumericEdit m_fields[kFieldCount];
    CSpinButtonCtrl m_spins[kFieldCount];
    CWnd m_labels[kFieldCount - 1];
    UINT m_commandIds[kFieldCount] = {};
    bool m_compact = false;
    int m_selectionKind = 0;
};
