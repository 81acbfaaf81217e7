// quorisel-list: prints the rows a search run would show.
#include "cli/run_cli.h"
#include "common/identite.h"
#include "l10n/localisation.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorisel-list"));
    QCoreApplication::setApplicationVersion(Identite::versionCourte());
    Localisation::installerLangueSysteme();
    return mainListe(QCoreApplication::arguments());
}
