#pragma once
#include <QString>

#include <atomic>

namespace Fncts
{

// Removes a file, or a folder with everything in it. Returns true when the
// removal failed (something is left); never throws. A symbolic link is
// removed itself, never followed. With a stop flag `arret`, a pending stop
// fails at once, and a failure sets it, so that the caller's long work stops.
bool removeFileOrFolder(const QString& element, std::atomic<bool>* arret = nullptr);

} // namespace Fncts
