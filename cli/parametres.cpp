#include "cli/parametres.h"

#include "common/files/chemins.h"
#include "engine/addressbook/carnet_vcard.h"
#include "prefs/encodings/table_encodages.h"
#include "prefs/settings/reglages_utilisateur.h"

#include <QFileInfo>

namespace
{

// The first row of the encodings menu, without building the whole table.
Encodage Utf8()
{
    return Encodage(QStringLiteral("UTF8"), QByteArrayLiteral("UTF-8"));
}

void FichierDesReglages(const ReglagesUtilisateur& u, ParametresListe& p)
{
    if (!u.fenetre.CheckBoxDsFichText || u.reglages.FichTxtPath.isEmpty()) return;
    // A path whose volume or folders are gone still names a file the user
    // expects to be read: it is reported, not skipped.
    p.fichierPerdu = u.reglages.FichText.isEmpty();
    p.fichier = p.fichierPerdu ? u.reglages.FichTxtPath : u.reglages.FichText;
}

} // namespace

ParametresListe ParametresSansPrefs()
{
    ParametresListe p;
    p.fenetre.tolerInf = -7;
    p.fenetre.tolerSup = 7;
    p.encodage = Utf8();
    return p;
}

ParametresListe ParametresDesReglages(const ReglagesUtilisateur& u)
{
    ParametresListe p = ParametresSansPrefs();
    p.fenetre.tolerInf = u.fenetre.SliderTolerInf;
    p.fenetre.tolerSup = u.fenetre.SliderTolerSup;
    p.fenetre.derniereDate = u.reglages.DerniereDate;
    FichierDesReglages(u, p);
    if (u.fenetre.PopupEncodSrc != 0)
        p.encodage = TableEncodagesProgramme().at(u.fenetre.PopupEncodSrc);
    p.ordreDates = u.fenetre.PopupFDate;
    p.carnet = u.fenetre.CheckBoxDsAdrBook;
    if (p.carnet) {
        // Saved locations that are all gone give no contacts, not the defaults.
        p.emplacements = u.reglages.CarnetAdresses.isEmpty() ? CarnetVCard::EmplacementsParDefaut()
                                                             : CheminsCarnetAdresses(u.reglages);
    }
    p.AffCompagny = u.reglages.AffCompagny;
    p.AffTelPhone = u.reglages.AffTelPhone;
    p.gardes = u.gardes;
    return p;
}

void AppliquerOptions(const OptionsListe& o, ParametresListe& p)
{
    if (o.passe) p.fenetre.tolerInf = -*o.passe;
    if (o.depuis.isValid()) {
        p.fenetre.tolerInf = ParametresFenetre::PositionDernierLancement;
        p.fenetre.derniereDate = QDateTime(o.depuis, QTime(12, 0));
    }
    if (o.avance) p.fenetre.tolerSup = *o.avance;
    if (!o.fichierEvenements.isEmpty()) {
        p.fichier = o.fichierEvenements;
        p.fichierPerdu = false;
    }
    if (!o.encodage.isEmpty()) {
        const TableEncodages& table = TableEncodagesProgramme();
        p.encodage = table.at(table.IndexDuNom(o.encodage));
    }
    if (o.ordreDates) p.ordreDates = *o.ordreDates;
    if (!o.contacts.isEmpty()) {
        p.carnet = true;
        p.emplacements = o.contacts;
    }
    if (o.compagnie) p.AffCompagny = true;
    if (o.sansTelephone) p.AffTelPhone = false;
}

ParametresListe DefinirParametres(const OptionsListe& o, QStringList& avertissements)
{
    ParametresListe p = ParametresSansPrefs();
    if (!o.sansPrefs) {
        const ReglagesUtilisateur u = ChargerReglagesUtilisateur({});
        p = ParametresDesReglages(u);
        // Locations given by option replace the settings' ones.
        if (p.carnet && o.contacts.isEmpty())
            avertissements += AvertissementsCarnetReglages(u.reglages.CarnetAdresses);
    }
    AppliquerOptions(o, p);
    avertissements += AvertissementsContacts(o.contacts);
    return p;
}

QStringList AvertissementsCarnetReglages(const QStringList& carnetAdresses)
{
    QStringList avertissements;
    for (const QString& colon : carnetAdresses) {
        const QString chemin = Fncts::GetFitemAbsPath(colon, true);
        if (chemin.isEmpty())
            avertissements.append(
                QStringLiteral("no contacts from \"%1\": its volume or folder is gone").arg(colon));
        else
            avertissements += AvertissementsContacts({chemin});
    }
    return avertissements;
}

QStringList AvertissementsContacts(const QStringList& emplacements)
{
    QStringList avertissements;
    for (const QString& e : emplacements) {
        const QFileInfo info(e);
        const char* raison = !info.exists()       ? "no such file or folder"
                             : !info.isReadable() ? "permission denied"
                                                  : nullptr;
        if (raison)
            avertissements.append(
                QStringLiteral("no contacts from \"%1\": %2").arg(e, QLatin1String(raison)));
    }
    return avertissements;
}
