// The list export: the text the command-line tool writes for the same list
// (tab-separated, or CSV), in the encoding of the menu, or a calendar (.ics),
// as the type chosen in the save dialog says, with the proposal of the last
// export's folder, name and type.
#include "common/alerte.h"
#include "common/files/chemins.h"
#include "common/files/ecriture_sure.h"
#include "common/files/element.h"
#include "common/fncts_text.h"
#include "common/gui/dialogues_fichiers.h"
#include "common/gui/sons.h"
#include "common/horloge.h"
#include "engine/outputs/calendrier.h"
#include "engine/outputs/export_liste.h"
#include "l10n/localisation.h"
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

// The export's types: an extension and its name in the save dialog.
struct TypeExport {
    QString ext;
    QString filtre;
};

QList<TypeExport> TypesExport()
{
    return {{ExtTxt, Localisation::Txt_FiltreTxt()},
            {ExtCsv, Localisation::Txt_FiltreCsv()},
            {ExtIcs, Localisation::Txt_FiltreIcs()}};
}

// The export's extension that `nom` ends with (any letter case), or "".
QString ExtensionExport(const QString& nom)
{
    for (const TypeExport& t : TypesExport())
        if (nom.endsWith(t.ext, Qt::CaseInsensitive)) return t.ext;
    return {};
}

struct Proposition {
    QString depart; // the last export, or "" for the dialog's default folder
    QString nom;
    QString ext; // the type proposed, that of the name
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
    p.ext = ExtensionExport(ext);
    if (p.ext.isEmpty()) p.ext = ExtTxt;
    // Shift swaps the two text types; a calendar has no separator to swap.
    if (permuter && p.ext != ExtIcs) p.ext = p.ext == ExtCsv ? ExtTxt : ExtCsv;
    p.nom = base + p.ext;
    return p;
}

// The dialog's types, the proposed one first (the dialog's choice at first).
QStringList Filtres(const QString& proposee)
{
    QStringList filtres;
    for (const TypeExport& t : TypesExport())
        filtres.insert(t.ext == proposee ? 0 : filtres.size(), t.filtre);
    return filtres;
}

// The extension of the type chosen in the dialog; when the dialog does not
// say, that of the name it gives, else the proposed one.
QString ExtChoisie(const Fncts::ReponseFichier& r, const QString& proposee)
{
    for (const TypeExport& t : TypesExport())
        if (t.filtre == r.type) return t.ext;
    const QString ext = ExtensionExport(r.chemin);
    return ext.isEmpty() ? proposee : ext;
}

// `chemin` with the extension `ext`: in place of another type's, else added
// ("Liste.2026" becomes "Liste.2026.txt").
QString AvecExtension(const QString& chemin, const QString& ext)
{
    const QString autre = ExtensionExport(chemin);
    if (autre == ext) return chemin; // in the letter case typed
    return (autre.isEmpty() ? chemin : chemin.chopped(autre.size())) + ext;
}

// Whether `chemin`, which the save dialog did not name, may be written: the
// dialog asked about replacing the file it named, not this one.
bool RemplacerAccepte(const QString& chemin, QObject* parent)
{
    if (!QFileInfo::exists(chemin)) return true;
    Fncts::DemandeDialogue d;
    d.message = Localisation::Txt_RemplacerFichier().replace(Fncts::MarqueurValeur.toString(),
                                                             QFileInfo(chemin).fileName());
    d.action = Localisation::Btn_Remplacer();
    d.annuler = Localisation::Btn_Annuler();
    d.icone = Fncts::IconeAttention;
    d.parent = parent;
    return Fncts::MyDialogBox(d) == Fncts::ReponseDialogue::Action;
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
    const Fncts::ReponseFichier r = Fncts::MyDialogSave(
        p.depart, Localisation::Txt_SelectDossSauv(), Filtres(p.ext), p.nom, this);
    if (r.chemin.isEmpty()) return;
    // The type chosen decides the format and the extension.
    const QString ext = ExtChoisie(r, p.ext);
    const QString chemin = AvecExtension(r.chemin, ext);
    if (chemin != r.chemin && !RemplacerAccepte(chemin, this)) return;
    EcrireExport(chemin, ext);
}

void WinMain::EcrireExport(const QString& chemin, const QString& ext)
{
    // A calendar is UTF-8 whatever the menu says, as its format wants.
    const QByteArray octets =
        ext == ExtIcs
            ? TexteCalendrier(m_liste, Fncts::Maintenant())
            : m_encodFich.at(GroupBoxFichier->encodage())
                  .encoder(TexteExport(StaticTextEvDuAu->text(), m_liste,
                                       ext == ExtCsv ? SeparateurCsv : SeparateurTxt, u"\n"));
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
