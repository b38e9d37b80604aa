#include "ScriptManagerSeries.h"

namespace
{
constexpr ScriptManagerSeries kSeva = {"Seva", true, true, true, true, true};
} // namespace

const ScriptManagerSeries& SevaScriptManagerSeries()
{
    return kSeva;
}
