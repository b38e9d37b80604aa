// The docking kit's workspace of the application: the kit's window state, kept as named binary
// values in the registry under the application's profile key and the registry base ("Settings"),
// loaded at start-up and saved back on request; and the tooltip parameters of every tooltip kind.
// Wraps the registry functions (RegCreateKeyEx, RegEnumValue, RegSetValueEx).
#pragma once
#include <windows.h>
#include <map>
#include <string>
#include <vector>

#include "CString.h"

class CWinApp;

// How the kit's tooltips look; the kit's default has every switch off.
struct UiToolTipParams
{
    BOOL m_bBoldLabel = FALSE;
    BOOL m_bDrawDescription = FALSE;
    BOOL m_bDrawIcon = FALSE;
    BOOL m_bBalloonTooltip = FALSE;
};

class CAppWorkspace
{
public:
    static constexpr int kTooltipKinds = 16; // one bit of a kind mask each

    // construction: the resource smart-update switch is on
    explicit CAppWorkspace(CWinApp* pApp);
    virtual ~CAppWorkspace();
    CAppWorkspace(const CAppWorkspace&) = delete;
    CAppWorkspace& operator=(const CAppWorkspace&) = delete;

    // attributes
    CWinApp* GetApp() const { return m_pApp; }
    BOOL IsResourceSmartUpdate() const { return m_bResourceSmartUpdate; }
    const CString& GetRegistryBase() const { return m_registryBase; }
    // "Software\<profile key>\<profile name>\<registry base>\", the key of the kit's state.
    CString GetRegSectionPath() const;
    const UiToolTipParams& GetTooltipParams(int kind) const { return m_tooltipParams[kind]; }
    const CString& GetTooltipClass(int kind) const { return m_tooltipClasses[kind]; }
    // A named value of the state; FALSE when there is none.
    BOOL GetState(LPCSTR name, std::vector<BYTE>& value) const;

    // operations
    // Once at start-up: the registry base "Settings" and the tooltips of every kind.
    void Setup();
    void SetRegistryBase(LPCSTR base) { m_registryBase = base; }
    // Every kind whose bit is in the mask gets the parameters and the tooltip control's class.
    void SetTooltipParams(UINT kindMask, LPCSTR controlClass, const UiToolTipParams& params);
    void SetState(LPCSTR name, const std::vector<BYTE>& value) { m_state[name] = value; }
    // Replaces the state by what the registry holds; FALSE (state empty) when it holds none.
    BOOL LoadState();
    // Writes every value of the state; FALSE when the key cannot be written.
    BOOL SaveState() const;

private:
    CWinApp* m_pApp;
    BOOL m_bResourceSmartUpdate = TRUE;
    CString m_registryBase;
    UiToolTipParams m_tooltipParams[kTooltipKinds];
    CString m_tooltipClasses[kTooltipKinds];
    std::map<std::string, std::vector<BYTE>> m_state;
};
