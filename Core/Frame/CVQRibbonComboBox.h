// A ribbon combo box that cannot be put on the quick-access toolbar; a press on its arrow part
// drops the list down, and its item data is cleared with it.
#pragma once
#include "CBCGPRibbonComboBox.h"

class CVQRibbonComboBox : public CBCGPRibbonComboBox
{
    DECLARE_DYNCREATE(CVQRibbonComboBox)
public:
    CVQRibbonComboBox() = default;
    CVQRibbonComboBox(UINT id, BOOL hasEditBox, int width = -1, LPCSTR label = nullptr, int imageIndex = -1)
        : CBCGPRibbonComboBox(id, hasEditBox, width, label, imageIndex)
    {
    }
    ~CVQRibbonComboBox() override { ClearData(); }

    void OnAfterChangeRect(CDC* dc) override;
    BOOL CanBeAddedToQAT() const override { return FALSE; }
    void OnLButtonDown(CPoint point) override;
    // The press on the arrow has dropped the list already.
    void OnLButtonUp(CPoint point) override;
};
