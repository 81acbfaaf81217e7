// The list export: the text the command-line tool writes for the same list,
// in the encoding of the menu, or a calendar (.ics), to the file the save dialog gives, with the
// proposal of the last export's folder, name and type.
#include "common/alerte.h"
#include "common/files/chemins.h"
#include "common/files/ecriture_sure.h"
#include "common/files/element.h"
#include "common/gui/dialogues_fichiers.h"
#include "common/gui/sons.h"
#include "common/horloge.h"
#include "engine/search/calendrier.h"
#include "engine/search/export_liste.h"
#include "resources/localisation.h"
#include "ui/main_window/groupe_fichier.h"
#include "ui/main_window/win_main.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QUrl>

namespace
{

const QString ExtTxt = QStringLiteral(".txt");
const QString ExtCsv = QStringLiteral(".csv");
const QString ExtIcs = QStringLiteral(".ics");

struct Proposition {
    QString depart; // the last export, or "" for the dialog's default folder
    QString nom;
    QString extType; // the type given to the dialog, never swapped
};

Proposition Proposer(const QString& derniere, const QString& cheminStocke, bool permuter)
{
    Proposition p;
    QString base = QStringLiteral("Export_Quorisel");
    QString ext = cheminStocke.right(4);
    if (!derniere.isEmpty()) {
        const QString nom = QFileInfo(derniere).fileName();
        ext = Fncts::Extension_f(derniere).normalized(QString::NormalizationForm_C);
        base = nom.left(nom.size() - Fncts::Extension_f(derniere).size()).normalized(QString::NormalizationForm_C);
        p.depart = QFileInfo(derniere).absolutePath();
    }
    if (ext.compare(ExtIcs, Qt::CaseInsensitive) == 0) {
        // A calendar has no separator to swap.
        p.extType = ExtIcs;
        p.nom = base + ExtIcs;
        return p;
    }
    ext = ext.compare(ExtCsv, Qt::CaseInsensitive) == 0 ? ExtCsv : ExtTxt;
    p.extType = ext;
    p.nom = base + (permuter ? (ext == ExtCsv ? ExtTxt : ExtCsv) : ext);
    return p;
}

} // namespace

QString WinMain::DernierExport() const
{
    return m_reglages.FichExpPath.isEmpty() ? QString() : Fncts::GetFitemAbsPath(m_reglages.FichExpPath, true);
}

void WinMain::OuvrirDernierExport()
{
    if (const QString derniere = DernierExport(); Fncts::PasNil_Existe_Alias(derniere, true))
        Ouvrir(QUrl::fromLocalFile(derniere));
    else
        Fncts::BeepNbT(1);
}

void WinMain::ActExpList()
{
    const QString derniere = DernierExport();
    const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    if (m.testFlag(Qt::AltModifier)) {
        OuvrirDernierExport();
        return;
    }
    const Proposition p = Proposer(derniere, m_reglages.FichExpPath,
                                   m.testFlag(Qt::ShiftModifier));
    const QStringList types = p.extType == ExtIcs
                                  ? QStringList{Localisation::Txt_FiltreIcs(), ExtTxt}
                                  : QStringList{p.extType, Localisation::Txt_FiltreIcs()};
    const QString choisi =
        Fncts::MyDialogSave(p.depart, Localisation::Txt_SelectDossSauv(), types, p.nom, this);
    if (choisi.isEmpty()) return;
    EcrireExport(choisi);
}

void WinMain::EcrireExport(const QString& chemin)
{
    // A calendar is UTF-8 whatever the menu says, as its format wants.
    const QByteArray octets =
        EstNomCalendrier(chemin)
            ? TexteCalendrier(m_liste, Fncts::Maintenant())
            : m_encodFich.at(GroupBoxFichier->encodage())
                  .encoder(TexteExport(StaticTextEvDuAu->text(), m_liste, SeparateurExport(chemin), u"\n"));
    // A temporary file renamed over the old one: a failed write leaves the
    // old file whole.
    switch (Fncts::EcrireFichierSur(chemin, octets)) {
    case Fncts::IssueEcriture::OuvertureImpossible:
        Fncts::BeepNbT(1);
        Dialogue(this, Fncts::IconeAttention, Localisation::Txt_Rempl_Imposs(), Localisation::Btn_Ok());
        return;
    case Fncts::IssueEcriture::EcritureEchouee:
        m_reglages.FichExpPath = Fncts::AbsPath_f(chemin, true);
        Fncts::BeepNbT(3);
        Fncts::AlerteErreur(QStringLiteral("Export List, problem while writing file!"));
        return;
    case Fncts::IssueEcriture::Ecrit:
        m_reglages.FichExpPath = Fncts::AbsPath_f(chemin, true);
        return;
    }
}
