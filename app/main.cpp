#include "app/lancement.h"
#include "common/bureau/instance_unique.h"
#include "common/gui/dialogues_gui.h"
#include "common/identite.h"
#include "l10n/localisation.h"

#include <QApplication>

#include <cstdio>

namespace
{

QStringList argumentsLus(int argc, char* argv[])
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
    if (Lancement::demandeReponse(argumentsLus(argc, argv))) {
        QCoreApplication app(argc, argv);
        Localisation::installerLangueSysteme();
        return Repondre(*Lancement::reponseDirecte(argumentsLus(argc, argv)));
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(Identite::nomApplication());
    QApplication::setApplicationVersion(Identite::versionCourte());
    QApplication::setDesktopFileName(Identite::identifiantBureau());
    Localisation::installerLangueSysteme();
    // Qt has taken its own options (-style, -platform…) out of them.
    const QStringList arguments = QApplication::arguments().mid(1);
    if (const auto reponse = Lancement::reponseDirecte(arguments)) return Repondre(*reponse);

    // One copy per account: a later launch hands its arguments to the
    // running one, which shows its window or its notification.
    InstanceUnique instance;
    switch (instance.demarrer(arguments)) {
    case InstanceUnique::Role::Transmise:
        return 0;
    case InstanceUnique::Role::Echec:
        std::fprintf(stderr, "quorisel: %s\n",
                     qUtf8Printable(Lancement::texteCopieMuette(instance.cheminSocket())));
        return 1;
    case InstanceUnique::Role::Premiere:
        break;
    }

    Fncts::installerDialoguesGui();

    // The window quits the application itself, once its settings are saved.
    QApplication::setQuitOnLastWindowClosed(false);
    ClientNotifications notifications(QDBusConnection::sessionBus(), Identite::nomApplication(),
                                      Identite::identifiantBureau());
    Lancement lancement(notifications, Lancement::servicesDuProgramme());
    QObject::connect(&instance, &InstanceUnique::demandeRecue, &lancement, &Lancement::traiter);
    lancement.traiter(arguments);
    return app.exec();
}
