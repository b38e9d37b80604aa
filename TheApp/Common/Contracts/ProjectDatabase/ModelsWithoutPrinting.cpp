/*
 * Tells whether a panel model prints by searching the exclusion list, so an unlisted code counts
 * as printing.
 */
#include "Contracts/ProjectDatabase/ModelsWithoutPrinting.h"

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "MessageParam.h"
#include "SlotTable.h"

bool ModelPrints(int32_t model)
{
    for (int32_t without : kModelsWithoutPrinting)
        if (model == without)
            return false;
    return true;
}

bool ProjectModelPrints()
{
    int32_t model = 0;
    // The model code comes back through the pointer, not as the return value.
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, Ptr(model)) == 0)
        return true;
    return ModelPrints(model);
}
