// "Select Project" of a conversion answered as a user who keeps the older project's folder and name:
// the folder given and the proposed name without the model's save-as ending.
#pragma once
#include <string>

#include "Records/Project/UserSettingsRecord.h"

inline void ChooseOlderFolderAndName(UserSettingsRecord& chooser, const std::string& folder)
{
    chooser.m_WorkingFolder = folder.c_str();
    const int dot = chooser.m_ProjectName.Find('.');
    if (dot >= 0)
        chooser.m_ProjectName = chooser.m_ProjectName.Left(dot);
}
