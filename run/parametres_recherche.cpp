#include "run/parametres_recherche.h"

#include "common/encodings/table_encodages.h"
#include "engine/addressbook/carnet_vcard.h"
#include "prefs/settings/reglages_utilisateur.h"

namespace
{

// The first row of the encodings menu, without building the whole table.
Encodage Utf8()
{
    return Encodage(QStringLiteral("UTF8"), QByteArrayLiteral("UTF-8"));
}

void FichierDesReglages(const EtatFenetre& etat, const Reglages& r, ParametresRecherche& p)
{
    if (!etat.CheckBoxDsFichText || r.FichTxtPath.isEmpty()) return;
    // A path whose volume or folders are gone still names a file the user
    // expects to be read: it is reported, not skipped.
    p.fichierPerdu = r.FichText.isEmpty();
    p.fichier = p.fichierPerdu ? r.FichTxtPath : r.FichText;
}

void CarnetDesReglages(const Reglages& r, ParametresRecherche& p)
{
    using Systeme = ParametresRecherche::Systeme;
    if (r.CarnetAdresses.isEmpty()) {
        p.emplacements = CarnetVCard::EmplacementsParDefaut();
        p.systeme = Systeme::SiActif;
        return;
    }
    // Saved locations that are all gone give no contacts, not the defaults.
    p.emplacements = CheminsCarnetAdresses(r);
    p.systeme = r.CarnetAdresses.contains(MotCarnetSysteme) ? Systeme::Oui : Systeme::Non;
}

} // namespace

ParametresRecherche ParametresSansPrefs()
{
    ParametresRecherche p;
    p.fenetre.tolerInf = -7;
    p.fenetre.tolerSup = 7;
    p.encodage = Utf8();
    return p;
}

ParametresRecherche ParametresDesReglages(const EtatFenetre& etat, const Reglages& r,
                                          const EvenementsImportants& gardes)
{
    ParametresRecherche p = ParametresSansPrefs();
    p.fenetre.tolerInf = etat.SliderTolerInf;
    p.fenetre.tolerSup = etat.SliderTolerSup;
    p.fenetre.derniereDate = r.DerniereDate;
    p.fenetre.bissextile = r.Bissextile;
    FichierDesReglages(etat, r, p);
    if (etat.PopupEncodSrc != 0) p.encodage = TableEncodagesProgramme().at(etat.PopupEncodSrc);
    p.ordreDates = etat.PopupFDate;
    p.carnet = etat.CheckBoxDsAdrBook;
    if (p.carnet) CarnetDesReglages(r, p);
    p.AffCompagny = r.AffCompagny;
    p.AffTelPhone = r.AffTelPhone;
    p.AffAutresDates = r.AffAutresDates;
    p.gardes = gardes;
    return p;
}

ParametresRecherche ParametresDesReglages(const ReglagesUtilisateur& u)
{
    return ParametresDesReglages(u.fenetre, u.reglages, u.gardes);
}
