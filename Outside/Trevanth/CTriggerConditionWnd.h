// The trigger-condition library's window in SLOT_TRIGGER_CONDITIONS: it keeps each condition, its text
// and address entries, by the condition number it was stored under, until it is released.
#pragma once

#include <cstdint>
#include <map>

#include "CComponentWnd.h"
#include "Records/ScreenObjects/FigureTextRecord.h"

class CTriggerConditionWnd : public CComponentWnd
{
public:
    int Initialize() override;

protected:
    // wParam the condition number, lParam the FigureTextRecord to keep a copy of; 0 for a null record.
    LRESULT OnStoreCondition(WPARAM wParam, LPARAM lParam);
    // wParam the condition number, lParam the FigureTextRecord to fill; 0 and untouched when unknown.
    LRESULT OnGetCondition(WPARAM wParam, LPARAM lParam);
    // wParam the condition number; 1 when it was kept.
    LRESULT OnReleaseCondition(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    std::map<uint32_t, FigureTextRecord> m_conditions;
};
