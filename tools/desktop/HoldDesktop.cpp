// Wine closes its desktop a moment after the last program has ended, and takes a while to open another. This program
// does nothing but stay on it.

#include <windows.h>

int main()
{
    GetDesktopWindow();
    Sleep(INFINITE);
}
