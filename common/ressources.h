#pragma once
// Where the program's resources are: the sounds, the scripts and the pictures
// under "resources/", the compiled translations under "translations/". Every
// piece that loads one asks here, so that the build tree, an install and an
// install moved elsewhere all work.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Fncts
{

// The folder that holds the running program (resolved, without symbolic links).
QString dossierDuProgramme();

// The folders that may hold the resources, in the order they are searched:
// the program's own folder (the build tree: bin/resources, bin/translations),
// "../share/quorisel" from it (an install, wherever it was moved), then
// `dossierInstalle`, the share/quorisel folder of the prefix the program was
// built for.
QStringList racinesRessources(const QString& dossierProgramme, const QString& dossierInstalle);
// The same for the running program.
QStringList racinesRessources();

// The path of `relatif` ("resources/Bop.wav", "translations") in the first of
// `racines` that has it; "" when none has.
QString cheminRessource(QStringView relatif, const QStringList& racines = racinesRessources());

} // namespace Fncts
