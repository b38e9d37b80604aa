#include "SubHostControllerTable.h"

namespace
{
struct Controller
{
    const char* name;     // as offered (1174), the name of its definition file
    const char* protocol; // the protocol name the extended host communication page asks by
    int32_t radix;
    int32_t code;
    uint8_t option1;
    uint8_t option2;
};
// The names are those of the link devices the database offers; their files are "SubHosts\<name>.def".
constexpr Controller kControllers[] = {
    {"Link device 1", "SubHostA", 8, 3, 1, 0},
    {"Link device 2", "SubHostB", 16, 7, 2, 1},
};

const Controller* ByName(const CString* name)
{
    if (name == nullptr)
        return nullptr;
    for (const Controller& controller : kControllers)
        if (*name == controller.protocol)
            return &controller;
    return nullptr;
}
} // namespace

LRESULT SubHostControllerTable::GetCode(const CString* name, int32_t* code)
{
    const Controller* controller = ByName(name);
    if (controller == nullptr || code == nullptr)
        return 0;
    *code = controller->code;
    return 1;
}

LRESULT SubHostControllerTable::GetOption(const CString* name, int option, uint8_t* value)
{
    const Controller* controller = ByName(name);
    if (controller == nullptr || value == nullptr)
        return 0;
    *value = option == 1 ? controller->option1 : controller->option2;
    return 1;
}

LRESULT SubHostControllerTable::GetRadix(const CString* path, int32_t* radix)
{
    if (path == nullptr || radix == nullptr)
        return 0;
    CString file = *path;
    const int slash = file.ReverseFind('\\');
    if (slash >= 0)
        file = file.Mid(slash + 1);
    for (const Controller& controller : kControllers)
        if (file.CompareNoCase(CString(controller.name) + ".def") == 0)
        {
            *radix = controller.radix;
            return 1;
        }
    return 0;
}
