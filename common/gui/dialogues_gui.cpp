/*
 * Puts Qt message boxes and the system beep behind the program's alert, dialog and beep handlers.
 * dialogueGui blocks the other windows through ctrlDsFenetrDiag and builds the box with preparer.
 * It runs the box modally, then unblocks the windows and maps the clicked button back to a
 * ReponseDialogue. Beeps go through a FileBips owned by the application object.
 */
#include "common/gui/dialogues_gui.h"

#include "common/alerte.h"
#include "common/gui/blocage_ui.h"
#include "common/gui/file_bips.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace Fncts
{

namespace
{

// Any icon value other than the four known ones shows no icon.
QMessageBox::Icon iconeQt(int icone)
{
    switch (icone) {
    case IconeNote:
        return QMessageBox::Information;
    case IconeAttention:
        return QMessageBox::Warning;
    case IconeQuestion:
        return QMessageBox::Question;
    case IconeStop:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

void alerteGui(const QString& texte)
{
    QMessageBox::warning(nullptr, QString(), texte);
}

QPushButton* bouton(QMessageBox* boite, const QString& texte, QMessageBox::ButtonRole role)
{
    // An empty caption adds no button, so its slot in Boutons stays null and no click can match
    // it.
    return texte.isEmpty() ? nullptr : boite->addButton(texte, role);
}

struct Boutons {
    QPushButton* action;
    QPushButton* annuler;
    QPushButton* alternatif;
};

Boutons preparer(QMessageBox* boite, const DemandeDialogue& d)
{
    boite->setIcon(iconeQt(d.icone));
    boite->setWindowTitle(QString());
    boite->setText(d.message.isEmpty() ? QStringLiteral(" ") : d.message);
    if (!d.explication.isEmpty()) boite->setInformativeText(d.explication);
    // Without a caption (alerted already), the default button keeps the platform's.
    Boutons b{d.action.isEmpty() ? boite->addButton(QMessageBox::Ok)
                                 : boite->addButton(d.action, QMessageBox::AcceptRole),
              bouton(boite, d.annuler, QMessageBox::RejectRole),
              bouton(boite, d.alternatif, QMessageBox::DestructiveRole)};
    // The action button is the default. Escape has a button of its own only when a cancel button
    // exists.
    boite->setDefaultButton(b.action);
    if (b.annuler) boite->setEscapeButton(b.annuler);
    return b;
}

ReponseDialogue Reponse(const QAbstractButton* clique, const Boutons& b)
{
    // A box closed without a button click has no clicked button and answers Aucune.
    if (!clique) return ReponseDialogue::Aucune;
    if (clique == b.action) return ReponseDialogue::Action;
    if (clique == b.annuler) return ReponseDialogue::Annuler;
    if (clique == b.alternatif) return ReponseDialogue::Alternatif;
    return ReponseDialogue::Aucune;
}

// A window-modal box over a visible parent, with the other windows blocked;
// an application-modal one without.
ReponseDialogue dialogueGui(const DemandeDialogue& d)
{
    auto* widget = qobject_cast<QWidget*>(d.parent);
    const QPointer<QWidget> fenetre = widget ? widget->window() : nullptr;
    // This is false when no visible window is found, and the box then goes application-modal with
    // no parent.
    const bool surFenetre = ctrlDsFenetrDiag(fenetre, true);

    // On the heap and watched: a window closed by the program meanwhile takes its box along.
    const QPointer<QMessageBox> boite = new QMessageBox(surFenetre ? fenetre.data() : nullptr);
    boite->setWindowModality(surFenetre ? Qt::WindowModal : Qt::ApplicationModal);
    const Boutons boutons = preparer(boite, d);
    boite->exec();

    // The other windows are freed only when they were blocked, and before the answer is read, so
    // they are freed even when the box is already gone.
    if (surFenetre) ctrlDsFenetrDiag(fenetre, false);
    const ReponseDialogue reponse =
        boite ? Reponse(boite->clickedButton(), boutons) : ReponseDialogue::Aucune;
    // Deleting a null pointer does nothing, so this line holds whether or not the box survived.
    delete boite.data();
    if (fenetre) wrkArrSegButBugF(fenetre);
    return reponse;
}

} // namespace

void installerDialoguesGui()
{
    setAlerteHandler(alerteGui);
    setDialogueHandler(dialogueGui);
    // The queue is a child of the application and watched through QPointer, so a beep requested
    // after it is gone does nothing.
    QPointer<FileBips> bips = new FileBips([] { QApplication::beep(); }, qApp);
    // With AutoConnection, invokeMethod calls demander directly on the queue's own thread and
    // queues the call from any other thread.
    setBeepHandler([bips] {
        // Off the window's thread, the beep waits for its turn there.
        if (FileBips* file = bips.data())
            QMetaObject::invokeMethod(
                file, [file] { file->demander(); }, Qt::AutoConnection);
    });
}

} // namespace Fncts
