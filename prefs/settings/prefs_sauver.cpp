/*
 * Writes the settings back in the form the loading reads. There is one "name :@: value" line per
 * key in enum order, then the unknown lines kept from loading. The text is encoded as UTF-8 and
 * handed to ecrireFichierSur. Nothing is written when the preferences folder is missing or the
 * last load failed, and both cases report success.
 */
#include "common/alerte.h"
#include "common/files/chemins.h"
#include "common/files/dossiers.h"
#include "common/files/ecriture_sure.h"
#include "common/files/element.h"
#include "engine/types/date_texte.h"
#include "prefs/settings/dossier_pref.h"
#include "prefs/settings/format_prefs.h"
#include "prefs/settings/reglages.h"

#include <QStringBuilder>

using Prefs::Cle;

namespace
{

// Tabs and line ends inside an element become spaces, so splitting the joined list at tabs gives
// the same number of elements back.
QString liste(const QStringList& elements)
{
    QStringList surs;
    for (const QString& e : elements)
        surs.append(Prefs::valeurSure(e, true));
    return surs.join(u'\t');
}

// Joined by tabs in the same order as the event texts and identifiers, because verifImportant
// pairs them by position.
QString datesSauvees(const QList<QDateTime>& dates)
{
    QStringList textes;
    for (const QDateTime& d : dates)
        textes.append(dateVersTexte(d));
    return textes.join(u'\t');
}

QString bornes(const BornesFenetre& b)
{
    // Comma-separated, the form appliquerBornes splits.
    return QStringLiteral("%1,%2,%3,%4").arg(b.gauche).arg(b.haut).arg(b.largeur).arg(b.hauteur);
}

QString Police(const Reglages& r, const EtatFenetre& f, const ContextePrefs& c)
{
    // With a textesPolice callback, the names come from the current font indices; otherwise the
    // texts loaded from the file are written back.
    QStringList textes = c.textesPolice ? c.textesPolice(r.indLstBxFont) : f.policeTextes;
    while (textes.size() < 3)
        textes.append(QString());
    return liste(textes.mid(0, 3));
}

QByteArray Contenu(const Reglages& r, const EtatFenetre& f, const EvenementsImportants& g,
                   const ContextePrefs& c)
{
    // The same colon form of the home folder that the loading uses, so home-relative paths turn
    // back into the same full paths.
    const QString maison = Fncts::cheminAbsolu(Fncts::dossierMaison(), true);
    const auto chemin = [&](const QString& p) {
        return Prefs::valeurSure(Prefs::versCheminMaison(p, maison), false);
    };
    QStringList carnets;
    // Left unchecked here, because liste later replaces their tabs and line ends.
    for (const QString& p : r.carnetAdresses)
        carnets.append(Prefs::versCheminMaison(p, maison));

    // Each key appears once, in enum order, and a new Cle is written only if it gets an entry
    // here. DateLaunch stores today's date, so the next load sees this run as the last launch.
    // RappelAvance takes the first lead, the farthest one, or 0 when the list is empty.
    const QList<std::pair<Cle, QString>> valeurs = {
        {Cle::DateLaunch, dateVersTexte(r.dateDuJour)},
        {Cle::AutoCheckUpdate, Prefs::ecrireBooleen(r.autoCheckUpdt)},
        {Cle::VolumeSonore, QString::number(f.volume)},
        {Cle::DejaEnvoyeDon, Prefs::ecrireBooleen(r.dejaDonne)},
        {Cle::Police, Police(r, f, c)},
        {Cle::PasRechercherMemeJour, Prefs::ecrireBooleen(r.pasRechMemeJ)},
        {Cle::AfficherCompagnie, Prefs::ecrireBooleen(r.afficherCompagnie)},
        {Cle::AfficherTelephone, Prefs::ecrireBooleen(r.afficherTelephone)},
        {Cle::FenetreWinMain, bornes(f.bornes)},
        {Cle::FichierExport, chemin(r.fichExpPath)},
        {Cle::FichierTexte, chemin(r.fichTxtPath)},
        {Cle::DerniereDate, dateVersTexte(r.derniereDate)},
        {Cle::ToleranceInf, QString::number(f.sliderTolerInf)},
        {Cle::ToleranceSup, QString::number(f.sliderTolerSup)},
        {Cle::ChercherDsAddressBook, Prefs::ecrireBooleen(f.checkBoxDsAdrBook)},
        {Cle::ChercherDsFichierTexte, Prefs::ecrireBooleen(f.checkBoxDsFichText)},
        {Cle::EncodageSource, QString::number(f.popupEncodSrc)},
        {Cle::FormatDate, QString::number(f.popupFDate)},
        {Cle::EvenementsImportants, liste(g.evnmtImp)},
        {Cle::DatesEvenmtsImportants, datesSauvees(g.evDatImp)},
        {Cle::IDpersEvenmtsImportants, liste(g.evIDpersImp)},
        {Cle::CarnetAdresses, liste(carnets)},
        // An older program announces every day up to the farthest lead.
        {Cle::RappelAvance, QString::number(r.RappelAvances.value(0, 0))},
        {Cle::RappelConnexion, Prefs::ecrireBooleen(r.rappelConnexion)},
        {Cle::AfficherAutresDates, Prefs::ecrireBooleen(r.afficherAutresDates)},
        {Cle::JourBissextile, nomJourBissextile(r.bissextile).toString()},
        {Cle::PersonnesExclues, liste(r.Exclus.cles())},
        {Cle::NomsPersonnesExclues, liste(r.Exclus.noms())},
        {Cle::GroupesChoisis, liste(r.Groupes)},
        {Cle::JalonsJours, Prefs::ecrireBooleen(r.JalonsJours)},
        {Cle::RappelAvanceJalons, QString::number(r.RappelAvanceJalons)},
        {Cle::RappelJours, EcrireAvances(r.RappelAvances)},
        {Cle::VoeuxSujet, Prefs::EchapperLignes(r.VoeuxSujet)},
        {Cle::VoeuxCorps, Prefs::EchapperLignes(r.VoeuxCorps)},
        {Cle::VoeuxSujetMariage, Prefs::EchapperLignes(r.VoeuxSujetMariage)},
        {Cle::VoeuxCorpsMariage, Prefs::EchapperLignes(r.VoeuxCorpsMariage)},
        {Cle::FetesPrenoms, r.FetesPrenoms},
        {Cle::CalendrierBureau, Prefs::ecrireBooleen(r.CalendrierBureau)},
    };
    QString texte;
    for (const auto& [cle, valeur] : valeurs)
        texte += Prefs::nomCle(cle) % Prefs::Separateur % valeur % u'\n';
    for (const QString& ligne : r.LignesInconnues)
        texte += Prefs::valeurSure(ligne, false) % u'\n';
    return texte.toUtf8();
}

} // namespace

bool Reglages::prefsSauver(const EtatFenetre& fenetre, const EvenementsImportants& gardes,
                           const ContextePrefs& contexte) const
{
    // Without a folder there is nothing to save into; this is reported as success, with no alert.
    if (!Fncts::existe(contexte.dossier, true)) return true;
    // The settings of this run are the defaults: the file may still hold the
    // user's own, once whatever kept it from being read is mended.
    if (echecLecture) return true;
    // The font cache callback runs only when the settings are actually about to be written.
    if (contexte.sauverCachePolices) contexte.sauverCachePolices();
    const QByteArray contenu = Contenu(*this, fenetre, gardes, contexte);
    // Written beside the old file and renamed over it: a crash or a full disk
    // leaves the old file whole.
    if (Fncts::ecrireFichierSur(Fncts::cheminFichierPrefs(contexte.dossier), contenu) ==
        Fncts::IssueEcriture::Ecrit)
        return true;
    // Any outcome other than Ecrit gives three beeps, an alert and false.
    Fncts::beepNbT(3);
    Fncts::alerteErreur(QStringLiteral("PrefsSauver, problem while writing file!"));
    return false;
}
