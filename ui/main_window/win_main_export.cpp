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

QList<TypeExport> typesExport()
{
    return {{ExtTxt, Localisation::Txt_FiltreTxt()},
            {ExtCsv, Localisation::Txt_FiltreCsv()},
            {ExtIcs, Localisation::Txt_FiltreIcs()}};
}

// The export's extension that `nom` ends with (any letter case), or "".
QString extensionExport(const QString& nom)
{
    for (const TypeExport& t : typesExport())
        if (nom.endsWith(t.ext, Qt::CaseInsensitive)) return t.ext;
    return {};
}

struct Proposition {
    QString depart; // the last export, or "" for the dialog's default folder
    QString nom;
    QString ext; // the type proposed, that of the name
};

Proposition proposer(const QString& derniere, const QString& cheminStocke, bool permuter)
{
    Proposition p;
    QString base = QStringLiteral("Export_Quorisel");
    QString ext = cheminStocke.right(4);
    if (!derniere.isEmpty()) {
        const QString nom = QFileInfo(derniere).fileName();
        ext = Fncts::extension(derniere).normalized(QString::NormalizationForm_C);
        base = nom.left(nom.size() - Fncts::extension(derniere).size())
                   .normalized(QString::NormalizationForm_C);
        p.depart = QFileInfo(derniere).absolutePath();
    }
    p.ext = extensionExport(ext);
    if (p.ext.isEmpty()) p.ext = ExtTxt;
    // Shift swaps the two text types; a calendar has no separator to swap.
    if (permuter && p.ext != ExtIcs) p.ext = p.ext == ExtCsv ? ExtTxt : ExtCsv;
    p.nom = base + p.ext;
    return p;
}

// The dialog's types, the proposed one first (the dialog's choice at first).
QStringList filtresExport(const QString& proposee)
{
    QStringList filtres;
    for (const TypeExport& t : typesExport())
        filtres.insert(t.ext == proposee ? 0 : filtres.size(), t.filtre);
    return filtres;
}

// The extension of the type chosen in the dialog; when the dialog does not
// say, that of the name it gives, else the proposed one.
QString extChoisie(const Fncts::ReponseFichier& r, const QString& proposee)
{
    for (const TypeExport& t : typesExport())
        if (t.filtre == r.type) return t.ext;
    const QString ext = extensionExport(r.chemin);
    return ext.isEmpty() ? proposee : ext;
}

// `chemin` with the extension `ext`: in place of another type's, else added
// ("Liste.2026" becomes "Liste.2026.txt").
QString avecExtension(const QString& chemin, const QString& ext)
{
    const QString autre = extensionExport(chemin);
    if (autre == ext) return chemin; // in the letter case typed
    return (autre.isEmpty() ? chemin : chemin.chopped(autre.size())) + ext;
}

// Whether `chemin`, which the save dialog did not name, may be written: the
// dialog asked about replacing the file it named, not this one.
bool remplacerAccepte(const QString& chemin, QObject* parent)
{
    if (!QFileInfo::exists(chemin)) return true;
    Fncts::DemandeDialogue d;
    d.message = Localisation::Txt_RemplacerFichier().replace(Fncts::MarqueurValeur.toString(),
                                                             QFileInfo(chemin).fileName());
    d.action = Localisation::Btn_Remplacer();
    d.annuler = Localisation::Btn_Annuler();
    d.icone = Fncts::IconeAttention;
    d.parent = parent;
    return Fncts::myDialogBox(d) == Fncts::ReponseDialogue::Action;
}

} // namespace

QString WinMain::dernierExport() const
{
    return m_reglages.fichExpPath.isEmpty() ? QString()
                                            : Fncts::getFitemAbsPath(m_reglages.fichExpPath, true);
}

void WinMain::ouvrirDernierExport()
{
    if (const QString derniere = dernierExport(); Fncts::existe(derniere, true))
        ouvrirAdresse(QUrl::fromLocalFile(derniere));
    else
        Fncts::beepNbT(1);
}

void WinMain::exporter()
{
    const QString derniere = dernierExport();
    const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    if (m.testFlag(Qt::AltModifier)) {
        ouvrirDernierExport();
        return;
    }
    const Proposition p = proposer(derniere, m_reglages.fichExpPath, m.testFlag(Qt::ShiftModifier));
    const Fncts::ReponseFichier r = Fncts::myDialogSave(
        p.depart, Localisation::Txt_SelectDossSauv(), filtresExport(p.ext), p.nom, this);
    if (r.chemin.isEmpty()) return;
    // The type chosen decides the format and the extension.
    const QString ext = extChoisie(r, p.ext);
    const QString chemin = avecExtension(r.chemin, ext);
    if (chemin != r.chemin && !remplacerAccepte(chemin, this)) return;
    ecrireExport(chemin, ext);
}

void WinMain::ecrireExport(const QString& chemin, const QString& ext)
{
    // A calendar is UTF-8 whatever the menu says, as its format wants.
    const QByteArray octets =
        ext == ExtIcs
            ? texteCalendrier(m_liste, Fncts::maintenant())
            : m_encodFich.at(m_groupBoxFichier->encodage())
                  .encoder(texteExport(m_staticTextEvDuAu->text(), m_liste,
                                       ext == ExtCsv ? SeparateurCsv : SeparateurTxt, u"\n"));
    // A temporary file renamed over the old one: a failed write leaves the
    // old file whole.
    switch (Fncts::ecrireFichierSur(chemin, octets)) {
    case Fncts::IssueEcriture::OuvertureImpossible:
        Fncts::beepNbT(1);
        dialogue(this, Fncts::IconeAttention, Localisation::Txt_Rempl_Imposs(),
                 Localisation::Btn_Ok());
        return;
    case Fncts::IssueEcriture::EcritureEchouee:
        m_reglages.fichExpPath = Fncts::cheminAbsolu(chemin, true);
        Fncts::beepNbT(3);
        Fncts::alerteErreur(QStringLiteral("Export List, problem while writing file!"));
        return;
    case Fncts::IssueEcriture::Ecrit:
        m_reglages.fichExpPath = Fncts::cheminAbsolu(chemin, true);
        return;
    }
}
