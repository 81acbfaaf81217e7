#pragma once
// The modules loaded on demand over the desktop's services (the address
// book, the calendar): where they are, how one of their functions is found,
// and what must be there before one is loaded at all.
#include <QByteArray>
#include <QString>

namespace Fncts
{

// The folder, beside the program or installed, that holds the module file
// `module`; "" when neither does.
QString dossierModules(const QString& module);

// The function `symbole` of the module `dossier`/`nom`, or null with the
// reason in `erreur`: no folder (Quorisel's support is not installed), a
// module that cannot be loaded, or whose `symboleVersion` does not answer
// `version`. Never unloaded: the services' libraries register types that
// cannot be taken back; loading it again only counts a reference.
void* ResoudreModule(const QString& dossier, const QString& nom, const char* symboleVersion,
                     int version, const char* symbole, QString& erreur);
template <typename Fonction>
Fonction ResoudreFonction(const QString& dossier, const QString& nom, const char* symboleVersion,
                          int version, const char* symbole, QString& erreur)
{
    return reinterpret_cast<Fonction>(
        ResoudreModule(dossier, nom, symboleVersion, version, symbole, erreur));
}

// The session bus's address as GLib finds it, or "" when there is none: GLib
// would launch a bus of its own.
QByteArray AdresseBusSession();

// A D-Bus activation file for the service `nom` in the data folders: without
// it the service can neither run nor be started.
bool ServiceDBusInstalle(const QString& nom);

} // namespace Fncts
