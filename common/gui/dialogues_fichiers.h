#pragma once
// The open and save dialogs, behind a seam: the desktop program shows
// QFileDialog, tests answer with a path. Both count as an open dialog
// (DialoguesOuverts) while they are up.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace Fncts
{

struct DemandeFichier {
    bool enregistrer = false;
    QString dossier; // where the dialog starts
    QString invite;
    // Accepted, each with its full stop (".txt"), or a file type of its own
    // with its name ("Calendrier (*.ics)").
    QStringList extensions;
    QString nomPropose; // save dialog only
    QWidget* parent = nullptr;
};

// A dialog's answer: the chosen file's absolute path, "" when cancelled, and
// the entry of the request's extensions the user chose, "" when the dialog
// does not say (a handler that answers with a path only).
struct ReponseFichier {
    ReponseFichier(QString chemin = {}, QString type = {})
        : chemin(std::move(chemin)), type(std::move(type))
    {
    }
    QString chemin;
    QString type;
};
using FichierHandler = std::function<ReponseFichier(const DemandeFichier&)>;
FichierHandler setFichierHandler(FichierHandler handler);

// `depart`: a folder to start in, or a file whose folder to start in; none:
// the Documents folder. The save dialog proposes `nom`, or else the starting
// file's own name less its extension.
QString myDialogLoad(const QString& depart, const QString& invite, const QStringList& extensions,
                     QWidget* parent = nullptr);
ReponseFichier myDialogSave(const QString& depart, const QString& invite,
                            const QStringList& extensions, const QString& nom,
                            QWidget* parent = nullptr);

} // namespace Fncts
