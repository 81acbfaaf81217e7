#pragma once
// Installs the desktop's message boxes and system beeps behind the program's
// alert, dialog and beep seams.

namespace Fncts
{
void installerDialoguesGui();
}
