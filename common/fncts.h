#pragma once
// Program-wide flags shared by the main window, the search run and the dialogs.
#include <atomic>

namespace Fncts
{

// True while the program is idle: commands, buttons and menus may be used.
inline bool DrapMenu = false;
// The main window's opening sequence has completed.
inline bool AinitProg = false;
// How the answer of an update check is reported.
inline bool AlertVerAjour = false;

} // namespace Fncts
