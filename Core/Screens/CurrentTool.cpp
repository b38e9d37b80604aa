#include "Screens/CurrentTool.h"

namespace
{
struct CurrentTool
{
    int32_t m_code = 0;
    int32_t m_section = 0;
    int32_t m_placement = 0;
};

CurrentTool& Tool()
{
    static CurrentTool tool;
    return tool;
}
} // namespace

int32_t CurrentToolCode()
{
    return Tool().m_code;
}

int32_t CurrentToolSection()
{
    return Tool().m_section;
}

int32_t CurrentToolPlacement()
{
    return Tool().m_placement;
}

void SetCurrentToolCode(int32_t code)
{
    Tool().m_code = code;
}

void SetCurrentToolSection(int32_t section)
{
    Tool().m_section = section;
}

void SetCurrentToolPlacement(int32_t placement)
{
    Tool().m_placement = placement;
}
