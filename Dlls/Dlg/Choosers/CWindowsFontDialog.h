// The Windows font of a part's text: the system font dialog on template 8008 with the effects and
// the colour hidden, and the width and height percentages (0 to 100) of the FontRecord. On OK the
// record takes the chosen LOGFONT, the percentages, the font manager's code of the character set and
// the set-by-dialog flag 1.
#pragma once
#include "CFontDialog.h"
#include "Records/ScreenObjects/FontRecord.h"

class CWindowsFontDialog : public CFontDialog
{
public:
    CWindowsFontDialog(FontRecord* record, DWORD flags, HDC printer = nullptr, CWnd* pParentWnd = nullptr);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void OnOK() override;

private:
    static constexpr int kLowest = 0;
    static constexpr int kHighest = 100;
    static constexpr int kLongestEntry = 3;
    void CopyPercentages();
    // Shows the numbered message, then focus and selection on the edit; the dialog stays open.
    void Refuse(UINT messageText, int editId);

    FontRecord* m_record;
    int32_t m_widthPercent = 0;
    int32_t m_heightPercent = 0;
};
