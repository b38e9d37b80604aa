#include "ScriptManagerSeries.h"

namespace
{
constexpr ScriptManagerSeries kTavo = {"Tavo", false, false, false, false, false};
} // namespace

const ScriptManagerSeries& TavoScriptManagerSeries()
{
    return kTavo;
}
