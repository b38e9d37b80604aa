// A gallery button: a command with groups of palette images (each group a bitmap of equally wide
// images) and tooltips by item. In button mode a click notifies the command; the gallery's popup
// lists its items as entries of one popup menu, the chosen item's index kept as the selection.
#pragma once
#include <vector>

#include "CBCGPRibbonButton.h"
#include "CBCGPToolBarImages.h"

class CBCGPRibbonPaletteButton : public CBCGPRibbonButton
{
    DECLARE_DYNCREATE(CBCGPRibbonPaletteButton)
public:
    CBCGPRibbonPaletteButton() = default;
    CBCGPRibbonPaletteButton(UINT id, LPCSTR text, int smallImageIndex, int largeImageIndex,
                             CBCGPToolBarImages* images = nullptr);
    ~CBCGPRibbonPaletteButton() override;

    void SetButtonMode(BOOL set = TRUE) { m_bIsButtonMode = set; }
    BOOL IsButtonMode() const { return m_bIsButtonMode; }
    void SetIconsInRow(int count) { m_nIconsInRow = count; }
    int GetIconsInRow() const { return m_nIconsInRow; }
    void SetPaletteID(UINT id) { m_nPaletteID = id; }
    UINT GetPaletteID() const { return m_nPaletteID; }
    void EnableMenuResize(BOOL enable = TRUE, BOOL verticalOnly = FALSE);
    // A group of items from a bitmap of images of the given width; FALSE when it is not found.
    BOOL AddGroup(LPCSTR name, UINT bitmapId, int imageWidth);
    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
    LPCSTR GetGroupName(int group) const;
    int GetItemCount() const;
    void SetItemToolTip(int item, LPCSTR text);
    LPCSTR GetItemToolTip(int item) const;
    int GetSelectedItem() const { return m_nSelected; }
    // The gallery's popup: a disabled heading per named group, each item under its tooltip with the
    // command id 1 + its index, a separator between groups (the caller destroys it).
    HMENU BuildItemMenu() const;
    // The item becomes the selection and the button notifies its command.
    void ChooseItem(int item);

    // In button mode a click opens the gallery's popup; the chosen item is notified.
    void OnLButtonUp(CPoint point) override;

private:
    struct Group
    {
        CString name;
        int firstItem;
        int count;
        CBCGPToolBarImages* images;
    };
    BOOL m_bIsButtonMode = FALSE;
    int m_nIconsInRow = 0;
    UINT m_nPaletteID = 0;
    BOOL m_bMenuResize = FALSE;
    std::vector<Group> m_groups;
    std::vector<CString> m_itemTips;
    int m_nSelected = -1;
};
