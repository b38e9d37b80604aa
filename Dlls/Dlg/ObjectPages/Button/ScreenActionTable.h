// The screen-change actions of the go-to-screen parts and of the screen operation, in list order: the
// text of each and the groups it uses. The last two exist for one panel model only.
#pragma once
#include <cstdint>

struct ScreenAction
{
    int text;
    bool screen;          // takes a screen number
    bool position;        // takes a position
    bool positionChecked; // the go-to-screen pages check the position only for these
};

namespace ScreenActionTable
{
constexpr int kBaseScreenAction = 1;
constexpr int kOpenPopupAction = 2;
constexpr int kChangePopupAction = 3;
constexpr int kMovePopupAction = 4;
constexpr int kModelWithKeypadActions = 54;

int Count();
const ScreenAction* Row(int action); // null outside the table
// The actions the model's list offers, the keypad ones only where the build has them.
int OfferedCount(int32_t model, bool keypadActions);
bool UsesScreen(int action);
bool UsesPosition(int action);
bool ChecksPosition(int action);
// The popup actions whose screen number may come from a device word.
bool UsesIndirectScreen(int action);
} // namespace ScreenActionTable
