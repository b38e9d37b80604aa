// The overview of a project's recipes (dialog code 59), on the recipe window's copy of its settings:
// the number of blocks in use and one row for every channel of those blocks. Double clicks change
// single cells, the settings button opens the channel's sheet (code 60), Export writes every channel
// in use of the blocks of named files as a CSV file into the memory-card folder chosen with code 61,
// under the channel's own file name, or, in the builds without file names, the prefix and the
// recipe's number. OK asks before the blocks a lowered count leaves out go with their recipes, requires
// the addresses the blocks' modes name, registers them and resets the channels not in use.
#pragma once
#include <vector>

#include "Frame/CBaseDlg.h"
#include "Controls/CListGridCtrl.h"
#include "Records/Project/RecipeSettings.h"

class CRecipeDataSettingsDlg : public CBaseDlg
{
public:
    explicit CRecipeDataSettingsDlg(CRecipeSettings* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnOK() override;

    // Whether a memory card takes the text as one file or folder name: not empty, no drive, no
    // folder step, no character a FAT name refuses, no name of dots only.
    static bool IsCardName(const CString& name);
    // The file name a channel of a block with named files gets when it has none: the project's
    // recipe prefix and the channel's number counted from 1.
    static CString DefaultFileName(int block, int channel);

private:
    static DWORD MakeEveryLevel(const CString& folder, CString& notMade);
    void SetUpGrid();
    void Fill();
    void ShowChannel(int row);
    void ShowBlock(int block);
    CString AddressTextOf(uint32_t handle, const CString& stored) const;
    void BlockCountChanged();
    bool CheckBlockCount(const CString& text, int& count);
    void SetBlockCount(int count);
    void DoubleClick(int row, int column);
    void OpenSheet();
    void Export();
    // The block's channels in use, until one fails.
    bool ExportBlock(const CString& folder, int block);
    bool ExportChannel(const CString& folder, int block, int channel);
    void Refuse(int row, int message);
    // The blocks the count leaves out emptied, asked first when one holds a recipe in use; false: No.
    bool DropBlocksLeftOut();
    uint32_t Register(const CString& text, int kind) const;

    CRecipeSettings* m_record;
    CListGridCtrl m_grid;
    std::vector<CString> m_fileNames;
    bool m_tagNames = false;
    bool m_filling = false;
    int m_tagFileKind = 1;
};
