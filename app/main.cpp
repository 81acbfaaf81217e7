#include "app/lancement.h"
#include "common/bureau/instance_unique.h"
#include "common/gui/dialogues_gui.h"
#include "common/identite.h"
#include "l10n/localisation.h"

#include <QApplication>

#include <cstdio>

namespace
{

QStringList Arguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int Repondre(const Lancement::Reponse& r)
{
    std::fputs(qUtf8Printable(r.texte), r.erreur ? stderr : stdout);
    return r.erreur ? 2 : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // The usage and the version need no display, and no running copy.
    if (Lancement::DemandeReponse(Arguments(argc, argv))) {
        QCoreApplication app(argc, argv);
        Localisation::InstallerLangueSysteme();
        return Repondre(*Lancement::ReponseDirecte(Arguments(argc, argv)));
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(Identite::NomApplication());
    QApplication::setApplicationVersion(Identite::VersionCourte());
    QApplication::setDesktopFileName(Identite::IdentifiantBureau());
    Localisation::InstallerLangueSysteme();
    // Qt has taken its own options (-style, -platform…) out of them.
    const QStringList arguments = QApplication::arguments().mid(1);
    if (const auto reponse = Lancement::ReponseDirecte(arguments)) return Repondre(*reponse);

    // One copy per account: a later launch hands its arguments to the
    // running one, which shows its window or its notification.
    InstanceUnique instance;
    switch (instance.Demarrer(arguments)) {
    case InstanceUnique::Role::Transmise:
        return 0;
    case InstanceUnique::Role::Echec:
        std::fprintf(stderr, "quorisel: %s\n", qUtf8Printable(Lancement::TexteCopieMuette(instance.cheminSocket())));
        return 1;
    case InstanceUnique::Role::Premiere:
        break;
    }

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
