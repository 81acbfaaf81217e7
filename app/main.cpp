#include "app/lancement.h"
#include "common/bureau/instance_unique.h"
#include "common/gui/dialogues_gui.h"
#include "common/identite.h"
#include "l10n/localisation.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(Identite::NomApplication());
    QApplication::setApplicationVersion(Identite::VersionCourte());
    QApplication::setDesktopFileName(Identite::IdentifiantBureau());

    // One copy per account: a later launch hands its arguments to the
    // running one, which shows its window or its notification.
    InstanceUnique instance;
    const QStringList arguments = QApplication::arguments().mid(1);
    switch (instance.Demarrer(arguments)) {
    case InstanceUnique::Role::Transmise:
        return 0;
    case InstanceUnique::Role::Echec:
        std::fprintf(stderr, "quorisel: another Quorisel runs but does not answer (%s)\n",
                     qUtf8Printable(instance.cheminSocket()));
        return 1;
    case InstanceUnique::Role::Premiere:
        break;
    }

    Localisation::InstallerLangueSysteme();
    Fncts::InstallerDialoguesGui();

    // The window quits the application itself, once its settings are saved.
    QApplication::setQuitOnLastWindowClosed(false);
    ClientNotifications notifications(QDBusConnection::sessionBus(), Identite::NomApplication(),
                                      Identite::IdentifiantBureau());
    Lancement lancement(notifications, Lancement::ServicesDuProgramme());
    QObject::connect(&instance, &InstanceUnique::demandeRecue, &lancement, &Lancement::Traiter);
    lancement.Traiter(arguments);
    return app.exec();
}
