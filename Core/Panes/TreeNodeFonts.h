// The font of a popup screen's node in the trees: the tree's own font with the face, character set,
// precisions, quality and pitch of the screen's title font.
#pragma once
#include <windows.h>

class CWnd;

LOGFONTA TreeFontWithTitleFace(const CWnd& tree, const LOGFONTA& titleFont);
