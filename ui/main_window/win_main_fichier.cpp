// The event file: its choice with the button, the menu or a drop on its
// group (groupe_fichier.h), and the veil over the group during a drag.
#include "common/alerte.h"
#include "common/encodings/types_fichiers.h"
#include "common/files/chemins.h"
#include "common/files/element.h"
#include "common/gui/dialogues_fichiers.h"
#include "common/gui/sons.h"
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

void WinMain::PushButtChoiFich_Pressed()
{
    if (QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier))
        OuvrirFichierTexte();
    else
        ActOuvrF({});
}

void WinMain::OuvrirFichierTexte()
{
    if (Fncts::PasNil_Existe_Alias(m_reglages.FichText, true))
        Ouvrir(QUrl::fromLocalFile(m_reglages.FichText));
    else
        Fncts::BeepNbT(1);
}

void WinMain::ActOuvrF(QString fichier)
{
    if (fichier.isEmpty()) {
        fichier = Fncts::MyDialogLoad(m_reglages.FichText, Localisation::Txt_SelectFichier(),
                                      {QStringLiteral(".txt"), QStringLiteral(".csv")}, this);
        if (fichier.isEmpty()) return;
    }
    EnableBoutsFich(true);
    CheckBoxDsFichText->setChecked(true);
    GroupBoxFichier->EcrireChemin(QDir::toNativeSeparators(fichier));
    m_reglages.FichText = Fncts::GetItemMoT_f(fichier, false);
    m_reglages.FichTxtPath = Fncts::AbsPath_f(fichier, true);
}

// The one file of a drop, an alias resolved; "" when the drop is not exactly
// one existing file of an accepted type.
QString WinMain::FichierDepose(const QMimeData* donnees)
{
    const QList<QUrl> urls = donnees ? donnees->urls() : QList<QUrl>();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile()) return {};
    QString f = urls.constFirst().toLocalFile();
    if (!Fncts::ExisteElement(f)) return {};
    if (Fncts::EstAlias(f)) f = Fncts::GetItemMoT_f(f, true);
    if (f.isEmpty() || Fncts::EstAlias(f) || !FileTypes::ExtInFileType(Fncts::Extension_f(f))) return {};
    return f;
}

void WinMain::GroupBoxFichier_DropObject(const QMimeData* donnees)
{
    AffCanvDrag({});
    if (!CommandesPermises()) {
        Fncts::BeepNbT(1);
        return;
    }
    if (const QString f = FichierDepose(donnees); !f.isEmpty()) {
        ActOuvrF(f);
        return;
    }
    Fncts::BeepNbT(1);
    Dialogue(this, Fncts::IconeNote, Localisation::Txt_DropQueFichTxt(), Localisation::Btn_Ok());
}

void WinMain::AffCanvDrag(const QRect& zone)
{
    // An empty zone hides the veil and parks it beside the wheel.
    if (zone.isEmpty()) {
        CanvDrag->hide();
        CanvDrag->setGeometry(ProgWheelMD->x() - 30, ProgWheelMD->y(), 20, 20);
        return;
    }
    CanvDrag->setGeometry(zone.translated(GroupBoxFichier->parentWidget()->mapTo(this, QPoint())));
    CanvDrag->raise();
    CanvDrag->show();
}

void WinMain::CanvDrag_Paint()
{
    QPainter peintre(CanvDrag);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(QColor(0, 0, 0, 255 * 30 / 100)); // 70 % transparent
    peintre.drawRoundedRect(CanvDrag->rect(), 4, 4);
}
