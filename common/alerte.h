#pragma once
// The plain one-button message box of the English diagnostics, and the
// program's message dialog, both behind a seam: the desktop program installs
// real dialogs, tests install a recorder, command-line tools print to stderr.
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace Fncts
{

// Shows `lignes`, one per line, in the plain message box and waits for it.
void alerteSimple(const QStringList& lignes);
// The first line of the alerts of an internal fault.
QString texteErreurAuteurs();
// "Error ! Please contact the authors." followed by what went wrong, a line each.
void alerteErreur(const QString& detail);
// The lines "Error !", "Please contact the authors." and `detail`: a fault in
// the program's own construction, reported and passed over.
void alerteErreurInterne(const QString& detail);
void alerteErreur(const QStringList& details);

using AlerteHandler = std::function<void(const QString& texte)>;
// Installs how plain alerts are shown; returns the previous handler.
AlerteHandler setAlerteHandler(AlerteHandler handler);

// Icons of the message dialog.
enum IconeDialogue { IconeNote = 0, IconeAttention = 1, IconeQuestion = 2, IconeStop = 3 };

struct DemandeDialogue {
    QString message;
    QString explication;
    QString action;     // caption of the default button, never empty
    QString annuler;    // cancel button, shown when not empty
    QString alternatif; // alternate button, shown when not empty
    int icone = IconeNote;
    // The window the dialog belongs to; the program's other windows are
    // blocked while it is up. Without a visible one, nothing is blocked.
    QObject* parent = nullptr;
};

// The button that closed the message dialog; Aucune when it was closed
// another way (its window gone, the close box without a cancel button).
enum class ReponseDialogue { Aucune, Action, Annuler, Alternatif };

using DialogueHandler = std::function<ReponseDialogue(const DemandeDialogue&)>;
DialogueHandler setDialogueHandler(DialogueHandler handler);

// The program's message dialog, shown through the dialog handler. Counts as
// an open dialog (DialoguesOuverts) while it is shown, which holds the
// window's commands and a run's completion;
// an empty action caption is alerted as a programming error.
ReponseDialogue myDialogBox(const DemandeDialogue& demande);

// Sounds the system alert `nombre` times (nothing for 0 or less): one beep
// for a refused gesture, three before a file error. The handler is called
// once for each beep, all at once; the desktop's handler spaces them 10 ticks
// apart.
void beepNbT(int nombre);
using BeepHandler = std::function<void()>;
BeepHandler setBeepHandler(BeepHandler handler);

} // namespace Fncts
