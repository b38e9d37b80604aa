// The base of the group property sheets: several selected parts of one family edited at once through
// one merged record of the family, in which a field that differs between the parts holds -1. The
// caller applies the record to every selected part on IDOK. A group sheet behaves as the part sheet,
// but always has its Apply button, takes its title and page list from its row below and keeps the
// extra button hidden unless the row shows it (the keypad's). Its magnification lists hold the six
// codes 0, 1, 2, 3, 4 and 8.
#pragma once
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"

// What tells the group sheets apart: the title's second text (the first when the merged record is of
// the type code given, else the second) and the index string of the page list.
struct GroupSheetKind
{
    int titleTypeCode;      // 0: always the first text
    int titleTextOfType;
    int titleTextOtherwise;
    int pageListIndex;
    bool showsExtraButton;  // the keypad sheet's extra button is shown and reaches the active page
};

class CGroupPropertiesPSheet : public CPartsObjectPSheet
{
    DECLARE_DYNAMIC(CGroupPropertiesPSheet)
public:
    // The group pages' update code of the screen-object library for a merged record.
    static constexpr WPARAM kGroupUpdateCode = 95;

    explicit CGroupPropertiesPSheet(const GroupSheetKind& kind);
    ~CGroupPropertiesPSheet() override;

    // The help flag, the title and the pages of the sheet's list, built on the merged record.
    void SetData(FigureRecord* record) override;
    // As the part sheet's, then hidden unless the sheet shows its extra button.
    BOOL CreateExtraButton() override;
    // The title's second text for a merged record of this type code.
    int TitleTextOf(int typeCode) const;

    // The group pages' magnification lists: code 8 is the sixth position, 0, 2, 3 and 4 are their own
    // positions, every other code (or position) is 1.
    static int MagnificationCodeToPosition(int code);
    static int MagnificationPositionToCode(int position);

protected:
    afx_msg void OnGroupExtraButton();
    DECLARE_MESSAGE_MAP()

private:
    GroupSheetKind m_kind;
};
