#include "common/gui/dialogues_gui.h"
#include "common/identite.h"
#include "resources/localisation.h"
#include "ui/main_window/win_main.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(Identite::NomApplication());
    QApplication::setApplicationVersion(Identite::VersionCourte());
    QApplication::setDesktopFileName(Identite::IdentifiantBureau());
    Localisation::InstallerLangueSysteme();
    Fncts::InstallerDialoguesGui();

    // The window quits the application itself, once its settings are saved.
    QApplication::setQuitOnLastWindowClosed(false);
    WinMain fenetre(WinMain::ServicesDuProgramme());
    fenetre.Event_Opening();
    return app.exec();
}
