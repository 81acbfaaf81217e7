#pragma once
// What this build of the program is, for the About window and the help.
#include <QString>

namespace Fncts
{

// The platform and the toolkit the program was built for: "Linux x86-64 (Qt 6.4.2)".
QString typeCompil();

} // namespace Fncts
