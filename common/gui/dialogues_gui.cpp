#include "common/gui/dialogues_gui.h"

#include "common/alerte.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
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

int DialogueGui(const DemandeDialogue& d)
{
    QMessageBox boite(qobject_cast<QWidget*>(d.parent));
    boite.setIcon(IconeQt(d.icone));
    boite.setWindowTitle(QString());
    boite.setText(d.message.isEmpty() ? QStringLiteral(" ") : d.message);
    if (!d.explication.isEmpty()) boite.setInformativeText(d.explication);
    QPushButton* action = boite.addButton(d.action, QMessageBox::AcceptRole);
    QPushButton* annuler =
        d.annuler.isEmpty() ? nullptr : boite.addButton(d.annuler, QMessageBox::RejectRole);
    QPushButton* alternatif = d.alternatif.isEmpty()
                                  ? nullptr
                                  : boite.addButton(d.alternatif, QMessageBox::DestructiveRole);
    boite.setDefaultButton(action);
    if (annuler) boite.setEscapeButton(annuler);
    boite.exec();
    const auto* clique = boite.clickedButton();
    if (clique == action) return 1;
    if (annuler && clique == annuler) return 2;
    if (alternatif && clique == alternatif) return 3;
    return 0;
}

} // namespace

void InstallerDialoguesGui()
{
    SetAlerteHandler(AlerteGui);
    SetDialogueHandler(DialogueGui);
    // Beeps in a row would merge into one: keep them 10 ticks (1/6 s) apart.
    SetBeepHandler([] {
        QApplication::beep();
        QThread::msleep(166);
    });
}

} // namespace Fncts
