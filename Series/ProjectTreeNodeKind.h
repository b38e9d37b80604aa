// The kinds of the project tree's nodes, kept in each node's PaneItemRecord; the compare tree uses the
// kinds 0 to 4 and 18 for its nodes of the same meaning.
#pragma once

enum ProjectTreeNodeKind : int
{
    NodeProject = 0,
    NodeBaseScreens = 1,
    NodePopupScreens = 2,
    NodeBaseScreen = 3,
    NodePopupScreen = 4,
    NodeProjectSettings = 5,
    NodeAlarmLogSettings = 6,
    NodeTrendChannelSettings = 7,
    NodeOperationLogSettings = 8,
    NodeProjectNumber = 9,
    NodePotentiometer = 10,
    NodeRecipeSettings = 11,
    NodeGlobalScript = 12,
    NodeMessageFormat = 13,
    NodePictures = 14,
    NodeSlot30Item = 15,
    NodeMessageEditor = 17,
    NodeScripts = 18,
    NodeSlot26Settings = 19,
    NodeSlot26Option = 20,
    NodeTagBrowser = 21,
    NodeMovieSettings = 22,
};

inline bool IsScreenNodeKind(int kind)
{
    return kind == NodeBaseScreen || kind == NodePopupScreen;
}

inline bool IsFolderNodeKind(int kind)
{
    return kind == NodeBaseScreens || kind == NodePopupScreens;
}
