// The event file: its choice with the button, the menu or a drop on its
// group (groupe_fichier.h), and the veil over the group during a drag.
#include "common/alerte.h"
#include "common/encodings/types_fichiers.h"
#include "common/files/chemins.h"
#include "common/files/element.h"
#include "common/gui/dialogues_fichiers.h"
#include "common/gui/sons.h"
#include "engine/icsfile/lecteur_ics.h"
#include "l10n/localisation.h"
#include "ui/main_window/groupe_fichier.h"
#include "ui/main_window/roue_attente.h"
#include "ui/main_window/win_main.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

void WinMain::choisirOuEditerFichier()
{
    if (QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier))
        ouvrirFichierTexte();
    else
        adopterFichier({});
}

void WinMain::ouvrirFichierTexte()
{
    if (Fncts::existe(m_reglages.fichText, true))
        ouvrirAdresse(QUrl::fromLocalFile(m_reglages.fichText));
    else
        Fncts::beepNbT(1);
}

void WinMain::adopterFichier(QString fichier)
{
    if (fichier.isEmpty()) {
        fichier = Fncts::myDialogLoad(
            m_reglages.fichText, Localisation::Txt_SelectFichier(),
            {QStringLiteral(".txt"), QStringLiteral(".csv"), QStringLiteral(".ics")}, this);
        if (fichier.isEmpty()) return;
    }
    enableBoutsFich(true);
    m_checkBoxDsFichText->setChecked(true);
    m_groupBoxFichier->ecrireChemin(QDir::toNativeSeparators(fichier));
    m_reglages.fichText = Fncts::dateModification(fichier, false);
    m_reglages.fichTxtPath = Fncts::cheminAbsolu(fichier, true);
}

// The one file of a drop, an alias resolved; "" when the drop is not exactly
// one existing file of an accepted type (text, CSV, calendar).
QString WinMain::fichierDepose(const QMimeData* donnees)
{
    const QList<QUrl> urls = donnees ? donnees->urls() : QList<QUrl>();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile()) return {};
    QString f = urls.constFirst().toLocalFile();
    if (!Fncts::existeElement(f)) return {};
    if (Fncts::estAlias(f)) f = Fncts::dateModification(f, true);
    if (f.isEmpty() || Fncts::estAlias(f)) return {};
    if (!FileTypes::extInFileType(Fncts::extension(f)) && !EstFichierIcs(f)) return {};
    return f;
}

void WinMain::deposerFichier(const QMimeData* donnees)
{
    montrerVoile({});
    if (!commandesPermises()) {
        Fncts::beepNbT(1);
        return;
    }
    if (const QString f = fichierDepose(donnees); !f.isEmpty()) {
        adopterFichier(f);
        return;
    }
    Fncts::beepNbT(1);
    dialogue(this, Fncts::IconeNote, Localisation::Txt_DropQueFichTxt(), Localisation::Btn_Ok());
}

void WinMain::montrerVoile(const QRect& zone)
{
    // An empty zone hides the veil and parks it beside the wheel.
    if (zone.isEmpty()) {
        m_canvDrag->hide();
        m_canvDrag->setGeometry(m_progWheelMD->x() - 30, m_progWheelMD->y(), 20, 20);
        return;
    }
    m_canvDrag->setGeometry(
        zone.translated(m_groupBoxFichier->parentWidget()->mapTo(this, QPoint())));
    m_canvDrag->raise();
    m_canvDrag->show();
}

void WinMain::peindreVoile()
{
    QPainter peintre(m_canvDrag);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(QColor(0, 0, 0, 255 * 30 / 100)); // 70 % transparent
    peintre.drawRoundedRect(m_canvDrag->rect(), 4, 4);
}
