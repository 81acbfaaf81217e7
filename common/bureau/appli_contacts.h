#pragma once
// The desktop's contacts application, which shows a contact of the desktop's
// address book found by its e-mail address, else by its name.
#include <QString>
#include <QStringList>

namespace Bureau
{

// The program looked for on PATH.
inline constexpr char ProgrammeContacts[] = "gnome-contacts";

// Its arguments for the contact with the address `adresse`, else the name
// `nom`: "-e ADDRESS" or "-s NAME", one argument each; none when neither can
// be passed. A value it could take for an option (empty, or starting with
// "-") is not passed: its own parser reads the one after "-e" as data, but
// other layers of its toolkit may look through the whole command line.
QStringList argumentsContacts(const QString& adresse, const QString& nom);

// Starts the application with `arguments`, apart from this program (its own
// session, input and outputs on the null device) and not waited for. False
// without arguments, when it is not installed, or when it did not start.
bool lancerContacts(const QStringList& arguments);

} // namespace Bureau
