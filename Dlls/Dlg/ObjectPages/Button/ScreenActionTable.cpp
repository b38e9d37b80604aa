/*
 * Answers which inputs a screen-change action uses, from one constant table whose row index is the
 * action number. The queries go through Row, so an index outside the table, such as the -1 of a
 * list without a selection, uses nothing.
 */
#include "ObjectPages/Button/ScreenActionTable.h"

#include "Contracts/StringResources/TextNumbers.h"

namespace
{
// The flags are screen, position and positionChecked. Moving the keypad (row 12) takes a position
// that ChecksPosition does not report. The constants 1 to 4 in the header are indexes into these
// rows, so a row inserted before them would shift their meaning.
constexpr ScreenAction kActions[] = {
    {TXT_UI_SCREEN_ACTION_SYSTEM_SCREEN, false, false, false},
    {TXT_UI_SCREEN_ACTION_BASE_SCREEN, true, false, false},
    {TXT_UI_SCREEN_ACTION_OPEN_POPUP, true, true, true},
    {TXT_UI_SCREEN_ACTION_CHANGE_POPUP, true, false, false},
    {TXT_UI_SCREEN_ACTION_MOVE_POPUP, false, true, true},
    {TXT_UI_SCREEN_ACTION_CLOSE_POPUP, false, false, false},
    {TXT_UI_SCREEN_ACTION_MOVE_SECOND_POPUP, false, true, true},
    {TXT_UI_SCREEN_ACTION_CLOSE_SECOND_POPUP, false, false, false},
    {TXT_UI_SCREEN_ACTION_MOVE_THIRD_POPUP, false, true, true},
    {TXT_UI_SCREEN_ACTION_CLOSE_THIRD_POPUP, false, false, false},
    {TXT_UI_SCREEN_ACTION_PREVIOUS_SCREEN, false, false, false},
    {TXT_UI_SCREEN_ACTION_CLOSE_ALL_POPUPS, false, false, false},
    {TXT_UI_SCREEN_ACTION_MOVE_KEYPAD, false, true, false},
    {TXT_UI_SCREEN_ACTION_CLOSE_KEYPAD, false, false, false},
};
constexpr int kActionCount = static_cast<int>(sizeof(kActions) / sizeof(kActions[0]));
// Counts the rows at the end of the table; OfferedCount drops them by shortening the list, so they
// must stay last.
constexpr int kKeypadActions = 2;
} // namespace

namespace ScreenActionTable
{
int Count()
{
    return kActionCount;
}

const ScreenAction* Row(int action)
{
    return action >= 0 && action < kActionCount ? &kActions[action] : nullptr;
}

int OfferedCount(int32_t model, bool keypadActions)
{
    // Both conditions are needed for all 14 rows; otherwise 12 are offered.
    return keypadActions && model == kModelWithKeypadActions ? kActionCount : kActionCount - kKeypadActions;
}

bool UsesScreen(int action)
{
    return Row(action) != nullptr && Row(action)->screen;
}

bool UsesPosition(int action)
{
    return Row(action) != nullptr && Row(action)->position;
}

bool ChecksPosition(int action)
{
    return Row(action) != nullptr && Row(action)->positionChecked;
}

bool UsesIndirectScreen(int action)
{
    return action == kOpenPopupAction || action == kChangePopupAction;
}
} // namespace ScreenActionTable
