// What the editor commands use of the main frame and its active screen document, taken from the
// Seva main frame that is the application's main window at the time of each call.
#pragma once
#include "CSevaEditorCommands.h"

class CSevaMainFrameAccess : public CSevaEditorCommands::Frame
{
public:
    void GetViewOptions(EditorViewOptions& options) override;
    void SetViewOptions(const EditorViewOptions& options) override;
    BOOL IsShowAllOverlayScreens() override;
    void SetShowAllOverlayScreens(BOOL show) override;
    void Redraw() override;
    void ShowPane(UINT paneCommand) override;
    BOOL GetCurrentScreenNumber(int32_t& number) override;
    void ApplySettings(int reason) override;
    void FillViewLayout(ProjectFlagsSetting& settings) override;
    CScreenDocBase* GetActiveScreenDocument() override;
    float GetZoom(CScreenDocBase& document) override;
    int32_t GetScreenNumber(CScreenDocBase& document) override;
    int GetSelectionState(CScreenDocBase& document) override;
    void UpdateViews(CScreenDocBase& document) override;
    void ShowPreview(CScreenDocBase& document, const CString& title) override;
};
