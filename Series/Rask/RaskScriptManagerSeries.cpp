/*
 * Hands out one constant table with all five switches on.
 */
#include "ScriptManagerSeries.h"

namespace
{
constexpr ScriptManagerSeries kRask = {"Rask", true, true, true, true, true};
} // namespace

const ScriptManagerSeries& RaskScriptManagerSeries()
{
    return kRask;
}
