// The requests format 2.60 answers without touching a file or another component: the list file and
// recipe list saves, the CSV export and the text file and text table exchanges answer 1 (AnswerDone);
// the recipe file save stores nothing and answers 0 (WriteNoRecipeFile).
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser260
{
LRESULT AnswerDone(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
LRESULT WriteNoRecipeFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
} // namespace ser260
