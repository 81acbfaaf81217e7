#pragma once
// Installs the desktop's message boxes behind the program's alert and dialog seams.

namespace Fncts
{
void InstallerDialoguesGui();
}
