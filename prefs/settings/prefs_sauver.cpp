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

QString Liste(const QStringList& elements)
{
    QStringList surs;
    for (const QString& e : elements)
        surs.append(Prefs::ValeurSure(e, true));
    return surs.join(u'\t');
}

QString Dates(const QList<QDateTime>& dates)
{
    QStringList textes;
    for (const QDateTime& d : dates)
        textes.append(DateVersTexte(d));
    return textes.join(u'\t');
}

QString Bornes(const BornesFenetre& b)
{
    return QStringLiteral("%1,%2,%3,%4").arg(b.gauche).arg(b.haut).arg(b.largeur).arg(b.hauteur);
}

QString Police(const Reglages& r, const EtatFenetre& f, const ContextePrefs& c)
{
    QStringList textes = c.textesPolice ? c.textesPolice(r.IndLstBxFont) : f.PoliceTextes;
    while (textes.size() < 3)
        textes.append(QString());
    return Liste(textes.mid(0, 3));
}

QByteArray Contenu(const Reglages& r, const EtatFenetre& f, const EvenementsImportants& g,
                   const ContextePrefs& c)
{
    const QString maison = Fncts::AbsPath_f(Fncts::DossierMaison(), true);
    const auto chemin = [&](const QString& p) {
        return Prefs::ValeurSure(Prefs::VersCheminMaison(p, maison), false);
    };
    QStringList carnets;
    for (const QString& p : r.CarnetAdresses)
        carnets.append(Prefs::VersCheminMaison(p, maison));

    const QList<std::pair<Cle, QString>> valeurs = {
        {Cle::DateLaunch, DateVersTexte(r.DateDuJour)},
        {Cle::AutoCheckUpdate, Prefs::EcrireBooleen(r.AutoCheckUpdt)},
        {Cle::VolumeSonore, QString::number(f.Volume)},
        {Cle::DejaEnvoyeDon, Prefs::EcrireBooleen(r.DejaDonne)},
        {Cle::Police, Police(r, f, c)},
        {Cle::PasRechercherMemeJour, Prefs::EcrireBooleen(r.PasRechMemeJ)},
        {Cle::AfficherCompagnie, Prefs::EcrireBooleen(r.AffCompagny)},
        {Cle::AfficherTelephone, Prefs::EcrireBooleen(r.AffTelPhone)},
        {Cle::FenetreWinMain, Bornes(f.Bornes)},
        {Cle::FichierExport, chemin(r.FichExpPath)},
        {Cle::FichierTexte, chemin(r.FichTxtPath)},
        {Cle::DerniereDate, DateVersTexte(r.DerniereDate)},
        {Cle::ToleranceInf, QString::number(f.SliderTolerInf)},
        {Cle::ToleranceSup, QString::number(f.SliderTolerSup)},
        {Cle::ChercherDsAddressBook, Prefs::EcrireBooleen(f.CheckBoxDsAdrBook)},
        {Cle::ChercherDsFichierTexte, Prefs::EcrireBooleen(f.CheckBoxDsFichText)},
        {Cle::EncodageSource, QString::number(f.PopupEncodSrc)},
        {Cle::FormatDate, QString::number(f.PopupFDate)},
        {Cle::EvenementsImportants, Liste(g.EvnmtImp)},
        {Cle::DatesEvenmtsImportants, Dates(g.EvDatImp)},
        {Cle::IDpersEvenmtsImportants, Liste(g.EvIDpersImp)},
        {Cle::CarnetAdresses, Liste(carnets)},
        {Cle::RappelAvance, QString::number(r.RappelAvance)},
        {Cle::RappelConnexion, Prefs::EcrireBooleen(r.RappelConnexion)},
        {Cle::AfficherAutresDates, Prefs::EcrireBooleen(r.AffAutresDates)},
        {Cle::JourBissextile, NomJourBissextile(r.Bissextile).toString()},
    };
    QString texte;
    for (const auto& [cle, valeur] : valeurs)
        texte += Prefs::NomCle(cle) % Prefs::Separateur % valeur % u'\n';
    return texte.toUtf8();
}

} // namespace

bool Reglages::PrefsSauver(const EtatFenetre& fenetre, const EvenementsImportants& gardes,
                           const ContextePrefs& contexte) const
{
    if (!Fncts::PasNil_Existe_Alias(contexte.dossier, true)) return true;
    // The settings of this run are the defaults: the file may still hold the
    // user's own, once whatever kept it from being read is mended.
    if (EchecLecture) return true;
    if (contexte.sauverCachePolices) contexte.sauverCachePolices();
    const QByteArray contenu = Contenu(*this, fenetre, gardes, contexte);
    // Written beside the old file and renamed over it: a crash or a full disk
    // leaves the old file whole.
    if (Fncts::EcrireFichierSur(Fncts::CheminFichierPrefs(contexte.dossier), contenu) == Fncts::IssueEcriture::Ecrit)
        return true;
    Fncts::BeepNbT(3);
    Fncts::AlerteErreur(QStringLiteral("PrefsSauver, problem while writing file!"));
    return false;
}
