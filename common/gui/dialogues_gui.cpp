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

QPushButton* Bouton(QMessageBox& boite, const QString& texte, QMessageBox::ButtonRole role)
{
    return texte.isEmpty() ? nullptr : boite.addButton(texte, role);
}

// A window-modal box over a visible parent, with the other windows blocked;
// an application-modal one without.
int DialogueGui(const DemandeDialogue& d)
{
    auto* widget = qobject_cast<QWidget*>(d.parent);
    QWidget* fenetre = widget ? widget->window() : nullptr;
    const bool surFenetre = CtrlDsFenetrDiag(fenetre, true);

    QMessageBox boite(surFenetre ? fenetre : nullptr);
    boite.setWindowModality(surFenetre ? Qt::WindowModal : Qt::ApplicationModal);
    boite.setIcon(IconeQt(d.icone));
    boite.setWindowTitle(QString());
    boite.setText(d.message.isEmpty() ? QStringLiteral(" ") : d.message);
    if (!d.explication.isEmpty()) boite.setInformativeText(d.explication);
    // Without a caption (alerted already), the default button keeps the platform's.
    QPushButton* action = d.action.isEmpty() ? boite.addButton(QMessageBox::Ok)
                                             : boite.addButton(d.action, QMessageBox::AcceptRole);
    QPushButton* annuler = Bouton(boite, d.annuler, QMessageBox::RejectRole);
    QPushButton* alternatif = Bouton(boite, d.alternatif, QMessageBox::DestructiveRole);
    boite.setDefaultButton(action);
    if (annuler) boite.setEscapeButton(annuler);
    boite.exec();

    if (surFenetre) CtrlDsFenetrDiag(fenetre, false);
    const auto* clique = boite.clickedButton();
    const int reponse = !clique                 ? 0
                        : clique == action     ? 1
                        : clique == annuler    ? 2
                        : clique == alternatif ? 3
                                               : 0;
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
