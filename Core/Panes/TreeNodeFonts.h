// The font of a popup screen's node in the trees: the tree's own font with the face, character set,
// precisions, quality and pitch of the screen's title font.
#pragma once
#include <windows.h>

class CWnd;

LOGFONTA TreeFontWithTitleFace(const CWnd& tree, const LOGFONTA& titleFont);
// The same in two steps, for many nodes of one tree: the tree's font once, then each title's face.
LOGFONTA TreeFontOf(const CWnd& tree);
LOGFONTA WithTitleFace(LOGFONTA treeFont, const LOGFONTA& titleFont);
