#pragma once
#include <QString>

namespace Fncts
{

// Removes a file, or a folder with everything in it. Returns true when the
// removal failed (something is left); never throws. A symbolic link is
// removed itself, never followed. With `sensibleArret`, a pending stop
// request (ArretUrg) fails at once, and a failure sets it.
bool RemoveFileOrFolder(const QString& element, bool sensibleArret = false);

} // namespace Fncts
