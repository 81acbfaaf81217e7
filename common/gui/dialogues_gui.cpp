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

QMessageBox::Icon IconeQt(int icone)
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

void AlerteGui(const QString& texte)
{
    QMessageBox::warning(nullptr, QString(), texte);
}

QPushButton* Bouton(QMessageBox* boite, const QString& texte, QMessageBox::ButtonRole role)
{
    return texte.isEmpty() ? nullptr : boite->addButton(texte, role);
}

struct Boutons {
    QPushButton* action;
    QPushButton* annuler;
    QPushButton* alternatif;
};

Boutons Preparer(QMessageBox* boite, const DemandeDialogue& d)
{
    boite->setIcon(IconeQt(d.icone));
    boite->setWindowTitle(QString());
    boite->setText(d.message.isEmpty() ? QStringLiteral(" ") : d.message);
    if (!d.explication.isEmpty()) boite->setInformativeText(d.explication);
    // Without a caption (alerted already), the default button keeps the platform's.
    Boutons b{d.action.isEmpty() ? boite->addButton(QMessageBox::Ok)
                                 : boite->addButton(d.action, QMessageBox::AcceptRole),
              Bouton(boite, d.annuler, QMessageBox::RejectRole),
              Bouton(boite, d.alternatif, QMessageBox::DestructiveRole)};
    boite->setDefaultButton(b.action);
    if (b.annuler) boite->setEscapeButton(b.annuler);
    return b;
}

ReponseDialogue Reponse(const QAbstractButton* clique, const Boutons& b)
{
    if (!clique) return ReponseDialogue::Aucune;
    if (clique == b.action) return ReponseDialogue::Action;
    if (clique == b.annuler) return ReponseDialogue::Annuler;
    if (clique == b.alternatif) return ReponseDialogue::Alternatif;
    return ReponseDialogue::Aucune;
}

// A window-modal box over a visible parent, with the other windows blocked;
// an application-modal one without.
ReponseDialogue DialogueGui(const DemandeDialogue& d)
{
    auto* widget = qobject_cast<QWidget*>(d.parent);
    const QPointer<QWidget> fenetre = widget ? widget->window() : nullptr;
    const bool surFenetre = CtrlDsFenetrDiag(fenetre, true);

    // On the heap and watched: a window closed by the program meanwhile takes its box along.
    const QPointer<QMessageBox> boite = new QMessageBox(surFenetre ? fenetre.data() : nullptr);
    boite->setWindowModality(surFenetre ? Qt::WindowModal : Qt::ApplicationModal);
    const Boutons boutons = Preparer(boite, d);
    boite->exec();

    if (surFenetre) CtrlDsFenetrDiag(fenetre, false);
    const ReponseDialogue reponse = boite ? Reponse(boite->clickedButton(), boutons) : ReponseDialogue::Aucune;
    delete boite.data();
    if (fenetre) WrkArrSegButBugF(fenetre);
    return reponse;
}

} // namespace

void InstallerDialoguesGui()
{
    SetAlerteHandler(AlerteGui);
    SetDialogueHandler(DialogueGui);
    QPointer<FileBips> bips = new FileBips([] { QApplication::beep(); }, qApp);
    SetBeepHandler([bips] {
        // Off the window's thread, the beep waits for its turn there.
        if (FileBips* file = bips.data())
            QMetaObject::invokeMethod(file, [file] { file->Demander(); }, Qt::AutoConnection);
    });
}

} // namespace Fncts
