/*
 * Hands out the constant Cimo script manager row, its five switches all off where Brax's are on.
 */
#include "ScriptManagerSeries.h"

namespace
{
constexpr ScriptManagerSeries kCimo = {"Cimo", false, false, false, false, false};
} // namespace

const ScriptManagerSeries& CimoScriptManagerSeries()
{
    return kCimo;
}
