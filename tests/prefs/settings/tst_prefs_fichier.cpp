/*
 * Qt Test suite that exercises the settings file end to end. Most slots write raw bytes into a
 * throwaway home through PrefsHome, load them with charger at the fixed clock AujourdHui, and
 * inspect the Charge it returns: window state in f, settings in r, and kept events in g. Other
 * slots build a Reglages, save it with prefsSauver, and check the exact bytes written or read them
 * back. The helper valeur flattens one loaded field into text, so the single table in casLimites
 * can cover many edge cases. The remaining slots check read and write failures, where the old file
 * must stay as it was, and how failure reasons are translated.
 */
#include "common/encodings/table_encodages.h"
#include "common/files/chemins.h"
#include "common/files/dossiers.h"
#include "engine/types/contact.h"
#include "engine/types/date_texte.h"
#include "l10n/localisation.h"
#include "prefs/settings/avances_rappel.h"
#include "prefs/settings/dossier_pref.h"
#include "prefs/settings/format_prefs.h"
#include "prefs/settings/raison_echec.h"
#include "prefs/settings/reglages.h"
#include "tests/prefs/settings/prefs_test_support.h"
#include "tests/support/test_support.h"
#include "tests/support/verrou.h"

#include <QtTest>

#include <cerrno>
#include <optional>

#include <sys/stat.h>

using namespace TestPrefs;

namespace
{

// Every load uses this fixed clock, so the tables can spell out derived dates literally: one year
// earlier for a missing or unreadable last date, and the clock itself for an unreadable launch
// date.
const QDateTime AujourdHui(QDate(2027, 2, 14), QTime(10, 30, 0));

// Lower-case text, so valeur's output does not depend on whether the file spelled the value True,
// TRUE or true.
QString booleen(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// The field `champ` of what was loaded, as text.
QString valeur(const Charge& c, const QString& champ)
{
    // Each name maps to one member of the Charge. Composite fields are flattened into a single
    // string so that a mismatch prints the whole value. For example, the bounds print as
    // left,top,width,height, which gives 20,60,700,640 for the defaults.
    const BornesFenetre& b = c.f.bornes;
    if (champ == u"volume") return QString::number(c.f.volume);
    if (champ == u"bornes")
        return QStringLiteral("%1,%2,%3,%4")
            .arg(b.gauche)
            .arg(b.haut)
            .arg(b.largeur)
            .arg(b.hauteur);
    // An accepted encoding prints its index alone, because encodageRejete stays empty. A rejected
    // one prints the index kept plus the rejected text, so 9999 gives "0 rejected: 9999".
    if (champ == u"encodage")
        return QString::number(c.f.popupEncodSrc) +
               (c.r.encodageRejete ? u" rejected: "_qs + *c.r.encodageRejete : QString());
    if (champ == u"formatDate") return QString::number(c.f.popupFDate);
    if (champ == u"toleranceInf") return QString::number(c.f.sliderTolerInf);
    if (champ == u"toleranceSup") return QString::number(c.f.sliderTolerSup);
    if (champ == u"adrBook") return booleen(c.f.checkBoxDsAdrBook);
    if (champ == u"autoCheck") return booleen(c.r.autoCheckUpdt);
    if (champ == u"dejaDonne") return booleen(c.r.dejaDonne);
    // The stored colon form is turned back into an absolute path, so the table can write $HOME/...
    // and casLimites substitutes the real test home.
    if (champ == u"fichierTexte") return Fncts::getFitemAbsPath(c.r.fichTxtPath, true);
    if (champ == u"derniereDate") return dateVersTexte(c.r.derniereDate);
    if (champ == u"dateDerLaunch") return dateVersTexte(c.r.dateDerLaunch);
    // Lists are joined with '|', so an empty list prints as "" and four empty greetings print as
    // "|||".
    if (champ == u"carnet") return c.r.carnetAdresses.join(u'|');
    if (champ == u"rappelAvance") return EcrireAvances(c.r.RappelAvances);
    if (champ == u"voeux")
        return QStringList{c.r.VoeuxSujet, c.r.VoeuxCorps, c.r.VoeuxSujetMariage,
                           c.r.VoeuxCorpsMariage}
            .join(u'|');
    if (champ == u"rappelConnexion") return booleen(c.r.rappelConnexion);
    if (champ == u"autresDates") return booleen(c.r.afficherAutresDates);
    if (champ == u"bissextile") return nomJourBissextile(c.r.bissextile).toString();
    if (champ == u"jalonsJours") return booleen(c.r.JalonsJours);
    if (champ == u"avanceJalons") return QString::number(c.r.RappelAvanceJalons);
    if (champ == u"calendrierBureau") return booleen(c.r.CalendrierBureau);
    // Kept events print as their texts, then only the count of dates, then the person ids,
    // separated by '/'. One event with id # gives "a :@: b/1/#".
    if (champ == u"gardes")
        return c.g.evnmtImp.join(u'|') + u'/' + QString::number(c.g.evDatImp.size()) + u'/' +
               c.g.evIDpersImp.join(u'|');
    // A name with no branch above is a mistake in the test table, so the run aborts instead of
    // comparing against an empty value.
    qFatal("unknown field %s", qPrintable(champ));
}

// Sets a file's or folder's permissions for its lifetime.
class PermissionsTemporaires
{
public:
    // m_avant is read in the initialiser list, before the constructor body changes the
    // permissions, so the destructor restores what was there before.
    PermissionsTemporaires(const QString& chemin, QFileDevice::Permissions p)
        : m_chemin(chemin), m_avant(QFile::permissions(chemin))
    {
        QFile::setPermissions(chemin, p);
    }
    // The restore also runs when QSKIP or a failed check returns early from a slot.
    // lectureImpossible resets its optional early to restore before it inspects the file.
    ~PermissionsTemporaires() { QFile::setPermissions(m_chemin, m_avant); }

private:
    QString m_chemin;
    QFileDevice::Permissions m_avant;
};

// Home folder of the test in colon form, without its final ":".
QString maisonColon()
{
    // The result expands "$H" in casLimites rows and builds the expected carnet and text-file
    // entries. The loader stores home-relative entries as this prefix followed by the rest of the
    // colon path.
    return Fncts::cheminAbsolu(Fncts::dossierMaison(), true).chopped(1);
}

} // namespace

// Each private slot is one Qt Test case. A slot ending in _data feeds rows to the slot of the same
// name without that suffix, which then runs once per row.
class TstPrefsFichier : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void casLimites_data();
    void casLimites();
    void premierLancement();
    void encodageTableDuProgramme();
    void formatDateAnglais();
    void allerRetour();
    void sansEvenementsGardes();
    void fichierLatin1();
    void finsDeLigne_data();
    void finsDeLigne();
    void valeurQuiCouperaitLaLigne();
    void tablesDePolices();
    void lectureImpossible_data();
    void lectureImpossible();
    void tailleLimite();
    void raisonSelonLaLangue_data();
    void raisonSelonLaLangue();
    void ecritureImpossibleGardeLAncien();
    void ecritureInterrompueGardeLAncien();
    void dossierInutilisableNeRienEcrire();
    void lireEntier_data();
    void lireEntier();
    void personnesExclues_data();
    void personnesExclues();
    void clesInconnuesGardees();
};

// Each row writes a small prefs file and names the one field to check, with its expected text. The
// lambda only avoids repeating the three column types on every row.
void TstPrefsFichier::casLimites_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("attendu");
    auto ligne = [](const char* nom, const char* contenu, const char* champ,
                    const QString& attendu) {
        QTest::newRow(nom) << QByteArray(contenu) << QString::fromLatin1(champ) << attendu;
    };
    // Volume rows: 150 and 65536 fall back to the default 80, a fraction is truncated (42.9 gives
    // 42), non-numeric text reads as 0, and a missing key keeps 80.
    ligne("volume 150", "Volume Sonore :@: 150\n", "volume", "80");
    ligne("volume 0", "Volume Sonore :@: 0\n", "volume", "0");
    ligne("volume fraction", "Volume Sonore :@: 42.9\n", "volume", "42");
    ligne("volume non numérique", "Volume Sonore :@: beaucoup\n", "volume", "0");
    ligne("volume hors 16 bits", "Volume Sonore :@: 65536\n", "volume", "80");
    ligne("volume absent", "Auto Check Update :@: False\n", "volume", "80");
    // When any part of the bounds is unacceptable, the whole set falls back to 20,60,700,640. That
    // covers a top of 20, a missing width, a window past the screen, a sum beyond 16 bits (30000 +
    // 5000), and a width of 599. The row 1220,440,700,640 is kept as given.
    ligne("bornes haut < 48", "Fenetre WinMain :@: 10,20,700,640\n", "bornes", "20,60,700,640");
    ligne("bornes sans largeur", "Fenetre WinMain :@: 100,100\n", "bornes", "20,60,700,640");
    ligne("bornes valides", "Fenetre WinMain :@: 30,80,800,600\n", "bornes", "30,80,800,600");
    ligne("bornes hors écran", "Fenetre WinMain :@: 1300,80,700,600\n", "bornes", "20,60,700,640");
    ligne("bornes au ras de l'écran", "Fenetre WinMain :@: 1220,440,700,640\n", "bornes",
          "1220,440,700,640");
    ligne("bornes somme > 16 bits", "Fenetre WinMain :@: 30000,100,5000,640\n", "bornes",
          "20,60,700,640");
    ligne("bornes sous le minimum", "Fenetre WinMain :@: 30,80,599,600\n", "bornes",
          "20,60,700,640");
    ligne("bornes absentes", "Volume Sonore :@: 10\n", "bornes", "20,60,700,640");
    // A row out of the table: the default one, and the value for a warning.
    ligne("encodage 9999", "Encodage Source :@: 9999\n", "encodage", "0 rejected: 9999");
    ligne("encodage 41", "Encodage Source :@: 41\n", "encodage", "0 rejected: 41");
    // A later valid line replaces an earlier rejected one, and the rejection is then no longer
    // reported: 41 followed by 3 prints "3" alone.
    ligne("encodage rejeté puis valide", "Encodage Source :@: 41\nEncodage Source :@: 3\n",
          "encodage", "3");
    // 40 is still accepted while 41 is rejected, and a negative index such as -3 is rejected too.
    ligne("encodage 40", "Encodage Source :@: 40\n", "encodage", "40");
    ligne("encodage -3", "Encodage Source :@: -3\n", "encodage", "0 rejected: -3");
    // A date format of 6 is read as 5, while 2 is kept as it is.
    ligne("format date 6", "Format Date :@: 6\n", "formatDate", "5");
    ligne("format date 2", "Format Date :@: 2\n", "formatDate", "2");
    // An older file's single lead N: every day from N to today, as before.
    QStringList jusqua189;
    for (int jour = 189; jour >= 0; --jour)
        jusqua189.append(QString::number(jour));
    // With no lead at all the list is "1, 0". A single lead N expands to N, N-1, ..., 0, so 3
    // gives "3, 2, 1, 0", and a negative lead gives "0" alone.
    ligne("rappel absent", "Volume Sonore :@: 10\n", "rappelAvance", "1, 0");
    ligne("rappel 3", "Rappel Avance :@: 3\n", "rappelAvance", "3, 2, 1, 0");
    ligne("rappel négatif", "Rappel Avance :@: -2\n", "rappelAvance", "0");
    ligne("rappel 400", "Rappel Avance :@: 400\n", "rappelAvance", jusqua189.join(u", "));
    // The Preferences' list: separate days, whatever the single lead says.
    ligne("jours 14, 7, 1, 0", "Rappel Jours :@: 14, 7, 1, 0\n", "rappelAvance", "14, 7, 1, 0");
    // Rappel Jours replaces Rappel Avance whichever line comes first. Its days may be separated by
    // ';' or by spaces, and they come out from farthest to nearest, so "0;7" gives "7, 0".
    ligne("jours après l'avance", "Rappel Avance :@: 3\nRappel Jours :@: 0;7\n", "rappelAvance",
          "7, 0");
    ligne("jours avant l'avance", "Rappel Jours :@: 7 0\nRappel Avance :@: 3\n", "rappelAvance",
          "7, 0");
    // An unreadable day list is ignored and the single lead stands (2 gives "2, 1, 0"). A list
    // containing 190 gives the default "1, 0" rather than the remaining day alone.
    ligne("jours illisibles", "Rappel Avance :@: 2\nRappel Jours :@: demain\n", "rappelAvance",
          "2, 1, 0");
    ligne("jours hors plage", "Rappel Jours :@: 190, 1\n", "rappelAvance", "1, 0");
    ligne("voeux absents", "Volume Sonore :@: 10\n", "voeux", "|||");
    // In the file, a backslash followed by n stands for a line end and two backslashes stand for
    // one. An unknown pair such as backslash x is kept as written. The absent Voeux Sujet Mariage
    // stays empty.
    ligne("voeux sur plusieurs lignes",
          "Voeux Sujet :@: {âge} ans\nVoeux Corps :@: Cher {prénom},\\nbravo \\\\o/ \\x\n"
          "Voeux Corps Mariage :@: \\n\n",
          "voeux", "{âge} ans|Cher {prénom},\nbravo \\o/ \\x||\n");
    ligne("connexion absente", "Volume Sonore :@: 10\n", "rappelConnexion", "false");
    // Keys match whatever their case, and only the word true in any case reads as true; "yes" or
    // an empty value reads as false.
    ligne("clé et True sans casse", "auto check update :@: TRUE\n", "autoCheck", "true");
    ligne("booléen autre texte", "Auto Check Update :@: yes\n", "autoCheck", "false");
    ligne("booléen vide", "Auto Check Update :@: \n", "autoCheck", "false");
    // A leading ':' marks a path relative to the home folder. valeur turns it back into an
    // absolute path, which casLimites compares after substituting the test home.
    ligne("chemin de la maison", "Fichier Texte :@: :Documents:Événements.txt\n", "fichierTexte",
          "$HOME/Documents/Événements.txt");
    // Only the key with suffix 03 sets dejaDonne; the same key with suffix 02 is ignored and
    // leaves it false.
    ligne("don d'une autre génération", "Deja Envoye Don 02 :@: True\n", "dejaDonne", "false");
    ligne("don de cette génération", "Deja Envoye Don 03 :@: True\n", "dejaDonne", "true");
    // An unreadable last date falls back to one year before the clock even after a valid earlier
    // line, so the last line wins even when it is bad. A valid line after a bad one wins in turn.
    ligne("dernière date illisible", "Derniere Date :@: hier\n", "derniereDate",
          "2026-02-14 10:30:00");
    ligne("dernière date puis illisible",
          "Derniere Date :@: 2027-02-10 12:00:00\nDerniere Date :@: hier\n", "derniereDate",
          "2026-02-14 10:30:00");
    ligne("dernière date illisible puis lue",
          "Derniere Date :@: hier\nDerniere Date :@: 2027-02-10 12:00:00\n", "derniereDate",
          "2027-02-10 12:00:00");
    ligne("date de lancement", "Date Launch :@: 2027-02-13 08:00:00\n", "dateDerLaunch",
          "2027-02-13 08:00:00");
    // An unreadable launch date falls back to the clock itself, not to a year before it.
    ligne("date de lancement illisible", "Date Launch :@: 13/02/2027\n", "dateDerLaunch",
          "2027-02-14 10:30:00");
    // Only the first separator splits key from value, so an event text that contains the separator
    // is kept whole.
    ligne("séparateur dans la valeur",
          "Evenements Importants :@: a :@: b\nDates Evenmts Importants :@: 2027-02-20 "
          "12:00:00\nIDpers Evenmts Importants :@: #\n",
          "gardes", "a :@: b/1/#");
    // The lower tolerance is clamped: -500 gives -188, 5 gives 1, and a missing key gives -7. The
    // upper tolerance truncates fractions and raises negatives to 0.
    ligne("tolérance inf sous la plage", "Tolerance Inf :@: -500\n", "toleranceInf", "-188");
    ligne("tolérance inf au-dessus", "Tolerance Inf :@: 5\n", "toleranceInf", "1");
    ligne("tolérance inf absente", "Volume Sonore :@: 10\n", "toleranceInf", "-7");
    ligne("tolérance sup fraction", "Tolerance Sup :@: 12.9\n", "toleranceSup", "12");
    ligne("tolérance sup négative", "Tolerance Sup :@: -4\n", "toleranceSup", "0");
    // A line without the spaced separator, including "Volume Sonore:@:55", is not read as a
    // setting, so the volume keeps its default of 80.
    ligne("sans séparateur", "Auto Check Update :@: False\nVolume Sonore 55\nVolume Sonore:@:55\n",
          "volume", "80");
    // An unknown key does not stop later known lines from being read, and when one key appears
    // twice the later line wins.
    ligne("clé inconnue", "Clef Future :@: 55\nVolume Sonore :@: 20\n", "volume", "20");
    ligne("la dernière l'emporte", "Volume Sonore :@: 30\nVolume Sonore :@: 60\n", "volume", "60");
    ligne("case décochée", "Chercher Ds AddressBook :@: False\n", "adrBook", "false");
    ligne("carnet absent", "Volume Sonore :@: 10\n", "carnet", "");
    ligne("autres dates par défaut", "Volume Sonore :@: 10\n", "autresDates", "true");
    ligne("autres dates cachées", "Afficher Autres Dates :@: False\n", "autresDates", "false");
    // The leap day takes only a name that nomJourBissextile prints. An unknown word such as "mars"
    // keeps feb28.
    ligne("29 février par défaut", "Volume Sonore :@: 10\n", "bissextile", "feb28");
    ligne("29 février au 1er mars", "Jour Bissextile :@: mar1\n", "bissextile", "mar1");
    ligne("29 février inconnu", "Jour Bissextile :@: mars\n", "bissextile", "feb28");
    ligne("jalons en jours par défaut", "Volume Sonore :@: 10\n", "jalonsJours", "false");
    ligne("jalons en jours", "Jalons Jours :@: True\n", "jalonsJours", "true");
    // The milestone lead defaults to 14; -1 gives 0 and 400 gives 189.
    ligne("avance des jalons par défaut", "Volume Sonore :@: 10\n", "avanceJalons", "14");
    ligne("avance des jalons 3", "Rappel Avance Jalons :@: 3\n", "avanceJalons", "3");
    ligne("avance des jalons négative", "Rappel Avance Jalons :@: -1\n", "avanceJalons", "0");
    ligne("avance des jalons 400", "Rappel Avance Jalons :@: 400\n", "avanceJalons", "189");
    ligne("calendrier du bureau par défaut", "Volume Sonore :@: 10\n", "calendrierBureau", "false");
    ligne("calendrier du bureau choisi", "Calendrier Bureau :@: true\n", "calendrierBureau",
          "true");
    // Address books are separated by tabs. An entry starting with ':' becomes relative to the home
    // in colon form, written $H here, and any other entry is kept as written.
    ligne("carnet", "Carnet Adresses :@: :.contacts\tData:Carnet:\n", "carnet",
          "$H:.contacts|Data:Carnet:");
}

// resultat stays false whenever a prefs file was read; it is set only on a first launch or a
// failed read, which other slots check.
void TstPrefsFichier::casLimites()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, champ);
    QFETCH(QString, attendu);
    PrefsHome home;
    // Creates the file that the fichierTexte row points at before any settings are loaded.
    home.ecrire(QStringLiteral("Documents/Événements.txt"), "14/02 Fête\n");
    home.ecrirePrefs(contenu);
    const Charge c = charger(AujourdHui, home.contexte());
    QVERIFY(!c.resultat);
    // $HOME must be replaced before $H; otherwise the shorter token would consume the start of
    // $HOME and leave "OME" behind.
    attendu.replace(QStringLiteral("$HOME"), home.home())
        .replace(QStringLiteral("$H"), maisonColon());
    QCOMPARE(valeur(c, champ), attendu);
}

// With no prefs file at all, the load sets resultat, raises no alert, and every field takes its
// default. Here is the full list of defaults a first run sees.
void TstPrefsFichier::premierLancement()
{
    PrefsHome home;
    TestSupport::AlertRecorder alertes;
    const Charge c = charger(AujourdHui, home.contexte());
    QVERIFY(c.resultat);
    QVERIFY(alertes.alertes.isEmpty());
    QCOMPARE(c.r.dateDerLaunch, AujourdHui);
    QCOMPARE(c.r.derniereDate, AujourdHui.addYears(-1));
    QCOMPARE(c.r.autoCheckUpdt, false);
    QCOMPARE(c.r.dejaDonne, false);
    QCOMPARE(c.r.pasRechMemeJ, false); // a later launch of the same day searches
    QCOMPARE(c.r.afficherCompagnie, false);
    QCOMPARE(c.r.afficherTelephone, true);
    QVERIFY(c.r.fichTxtPath.isEmpty() && c.r.fichExpPath.isEmpty());
    QVERIFY(c.r.carnetAdresses.isEmpty());
    QCOMPARE(c.r.indLstBxFont, (std::array<qint16, 3>{0, 0, 0}));
    QCOMPARE(c.f.bornes, BornesFenetre({20, 60, 700, 640}));
    QCOMPARE(c.f.volume, 80);
    QCOMPARE(c.f.sliderTolerInf, -7);
    QCOMPARE(c.f.sliderTolerSup, 7);
    QCOMPARE(c.f.popupEncodSrc, 0);
    QCOMPARE(c.f.popupFDate, 1);
    QCOMPARE(c.f.policeTextes, QStringList({"", "", ""}));
    QVERIFY(c.g.isEmpty());
}

// This context sets only the folder and leaves the encoding table to the program's own. The last
// index, count minus one, is accepted, while 9999 is rejected and its text is kept.
void TstPrefsFichier::encodageTableDuProgramme()
{
    PrefsHome home;
    home.ecrirePrefs("Encodage Source :@: 9999\n");
    ContextePrefs tableDuProgramme;
    tableDuProgramme.dossier = home.dossier();
    const Charge c = charger(AujourdHui, tableDuProgramme);
    // The table needs more than one row; otherwise its last index would equal the default 0 and
    // the second load would prove nothing.
    QVERIFY(tableEncodagesProgramme().count() > 1);
    QCOMPARE(c.f.popupEncodSrc, 0);
    QCOMPARE(c.r.encodageRejete, u"9999"_qs);
    home.ecrirePrefs(
        "Encodage Source :@: " + QByteArray::number(tableEncodagesProgramme().count() - 1) + "\n");
    const Charge d = charger(AujourdHui, tableDuProgramme);
    QCOMPARE(d.f.popupEncodSrc, tableEncodagesProgramme().count() - 1);
    QVERIFY(!d.r.encodageRejete);
}

// With an English translation installed before the load, the default date format is index 0, where
// premierLancement, without a translator, gets 1.
void TstPrefsFichier::formatDateAnglais()
{
    PrefsHome home;
    QVERIFY(Localisation::installerTraduction(QLocale(QLocale::English)));
    const Charge c = charger(AujourdHui, home.contexte());
    // Every translator is removed and deleted before the comparison. A failing QCOMPARE returns at
    // once, so removing them afterwards could leave English active for later slots.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QCOMPARE(c.f.popupFDate, 0);
}

// Saves a Reglages whose settings are all moved away from their defaults, checks the exact layout
// of the written file, then loads it one day later and compares field by field.
void TstPrefsFichier::allerRetour()
{
    PrefsHome home;
    // The accents and emoji in the file name check that non-ASCII paths survive the colon form in
    // both directions.
    const QString evenements = home.ecrire(QStringLiteral("Documents/Événements 🎂.txt"), "x");
    Reglages r;
    r.dateDuJour = AujourdHui;
    r.autoCheckUpdt = r.dejaDonne = r.afficherCompagnie = r.pasRechMemeJ = true;
    r.afficherTelephone = r.afficherAutresDates = false;
    r.bissextile = JourBissextile::Mars1;
    r.fichTxtPath = Fncts::cheminAbsolu(evenements, true);
    r.fichExpPath = QStringLiteral("Data:Exports:liste.csv");
    r.derniereDate = QDateTime(QDate(2027, 2, 13), QTime(12, 0));
    // The entries cover the three kinds the saver distinguishes: a path inside the home, the
    // system book word, and another colon path.
    r.carnetAdresses = {maisonColon() + QStringLiteral(":.contacts:"), MotCarnetSysteme.toString(),
                        QStringLiteral("Data:Carnet:")};
    r.RappelAvances = {14, 7, 1, 0};
    r.rappelConnexion = true;
    r.JalonsJours = true;
    r.RappelAvanceJalons = 30;
    r.VoeuxSujet = u"{prénom} : {âge} ans"_qs;
    r.VoeuxCorps = u"Chère {prénom},\r\ndeux lignes\tet \\n tel quel\n"_qs;
    r.VoeuxCorpsMariage = u"\\"_qs;
    r.CalendrierBureau = true;
    EtatFenetre f;
    f.sliderTolerInf = -30;
    f.sliderTolerSup = 60;
    f.checkBoxDsAdrBook = false;
    f.popupEncodSrc = 25;
    f.popupFDate = 3;
    f.bornes = {40, 70, 900, 700};
    f.volume = 35;
    f.policeTextes = {QStringLiteral("DejaVu Sans"), QStringLiteral("13"), QStringLiteral("2")};
    EvenementsImportants g;
    // The texts use non-breaking spaces, multi-code-point emoji and the separator itself, to show
    // that none of them is altered or split on the round trip.
    g.evnmtImp = {
        QStringLiteral(
            "14/02/1990\u00A0Anna\u00A0Dupont\u00A0<anna@example.org>\u00A0(37\u00A0ans)"),
        QStringLiteral("🎉\u00A0Fête\u00A0de\u00A0Zoé 👩‍👩‍👧"),
        QStringLiteral("a :@: b")};
    g.evDatImp = {QDateTime(QDate(2027, 2, 14), QTime(12, 0)),
                  QDateTime(QDate(2027, 3, 1), QTime(12, 0)),
                  QDateTime(QDate(2026, 12, 25), QTime(12, 0))};
    g.evIDpersImp = {QStringLiteral("1A2B-3C4D:ABPerson"), QStringLiteral("#"),
                     QStringLiteral("#")};
    QVERIFY(r.prefsSauver(f, g, home.contexte()));

    const QByteArray octets = home.lirePrefs();
    // The file is UTF-8 without a byte-order mark, uses LF line ends only, and ends with an LF.
    QVERIFY(!octets.startsWith("\xEF\xBB\xBF"));
    QVERIFY(octets.endsWith('\n') && !octets.contains('\r'));
    const QStringList lignes = QString::fromUtf8(octets).split(u'\n');
    // One line per key plus the empty string after the final LF, so splitting gives NombreCles + 1
    // parts.
    QCOMPARE(lignes.size(), Prefs::NombreCles + 1);
    // Keys are written in the order of Prefs::Cle, so part i of lignes always holds key i; the
    // fixed indices below rely on this.
    for (int i = 0; i < Prefs::NombreCles; ++i)
        QVERIFY2(lignes[i].startsWith(Prefs::nomCle(Prefs::Cle(i)) + Prefs::Separateur.toString()),
                 qPrintable(lignes[i]));
    QCOMPARE(lignes[0], QStringLiteral("Date Launch :@: 2027-02-14 10:30:00"));
    QCOMPARE(lignes[2], QStringLiteral("Volume Sonore :@: 35"));
    // The three font texts are joined by tabs on a single line.
    QCOMPARE(lignes[4], QStringLiteral("ListBoxes Police Taille Haut :@: DejaVu Sans\t13\t2"));
    QCOMPARE(lignes[8], QStringLiteral("Fenetre WinMain :@: 40,70,900,700"));
    QCOMPARE(lignes[9], QStringLiteral("Fichier Export :@: Data:Exports:liste.csv"));
    QCOMPARE(lignes[10], QStringLiteral("Fichier Texte :@: :Documents:Événements 🎂.txt"));
    QCOMPARE(lignes[12], QStringLiteral("Tolerance Inf :@: -30"));
    // The home entry is written relative, as ":.contacts:", and the system book as the word that
    // MotCarnetSysteme holds.
    QCOMPARE(lignes[21], QStringLiteral("Carnet Adresses :@: :.contacts:\tsystem\tData:Carnet:"));
    QCOMPARE(lignes[24], QStringLiteral("Afficher Autres Dates :@: False"));
    QCOMPARE(lignes[25], QStringLiteral("Jour Bissextile :@: mar1"));
    QCOMPARE(lignes[29], QStringLiteral("Jalons Jours :@: True"));
    QCOMPARE(lignes[30], QStringLiteral("Rappel Avance Jalons :@: 30"));
    // An older program reads the farthest lead as its single one.
    QCOMPARE(lignes[22], QStringLiteral("Rappel Avance :@: 14"));
    QCOMPARE(lignes[31], QStringLiteral("Rappel Jours :@: 14, 7, 1, 0"));
    // In the file, the CR LF of the body is written as one escaped n, the literal backslash-n gets
    // its backslash doubled, and the tab stays a real tab.
    QCOMPARE(lignes[33],
             QStringLiteral("Voeux Corps :@: Chère {prénom},\\ndeux lignes\tet \\\\n tel quel\\n"));
    QCOMPARE(lignes[37], QStringLiteral("Calendrier Bureau :@: True"));

    // Loading one day later shows that the launch date read back is the saved one, not the new
    // clock.
    const Charge c = charger(AujourdHui.addDays(1), home.contexte());
    QVERIFY(!c.resultat);
    QCOMPARE(c.r.dateDerLaunch, AujourdHui);
    QCOMPARE(c.r.derniereDate, r.derniereDate);
    QCOMPARE(c.r.fichTxtPath, r.fichTxtPath);
    // The stored colon form converts back to exactly the path that home.ecrire returned.
    QCOMPARE(Fncts::getFitemAbsPath(c.r.fichTxtPath, true), evenements);
    QCOMPARE(c.r.fichExpPath, r.fichExpPath);
    QCOMPARE(c.r.carnetAdresses, r.carnetAdresses);
    QCOMPARE(c.r.RappelAvances, (QList<int>{14, 7, 1, 0}));
    QCOMPARE(c.r.VoeuxSujet, r.VoeuxSujet);
    QCOMPARE(c.r.VoeuxCorps,
             u"Chère {prénom},\ndeux lignes\tet \\n tel quel\n"_qs); // CR LF as one line end
    // A greeting that was empty stays empty, and a lone backslash survives the escaping.
    QCOMPARE(c.r.VoeuxSujetMariage, QString());
    QCOMPARE(c.r.VoeuxCorpsMariage, r.VoeuxCorpsMariage);
    QCOMPARE(c.r.rappelConnexion, true);
    QCOMPARE(c.r.JalonsJours, true);
    QCOMPARE(c.r.RappelAvanceJalons, 30);
    QCOMPARE(c.r.CalendrierBureau, true);
    QCOMPARE(c.r.autoCheckUpdt, true);
    QCOMPARE(c.r.dejaDonne, true);
    QCOMPARE(c.r.afficherCompagnie, true);
    QCOMPARE(c.r.pasRechMemeJ, true);
    QCOMPARE(c.r.afficherTelephone, false);
    QCOMPARE(c.r.afficherAutresDates, false);
    QCOMPARE(c.r.bissextile, JourBissextile::Mars1);
    QCOMPARE(c.f.sliderTolerInf, f.sliderTolerInf);
    QCOMPARE(c.f.sliderTolerSup, f.sliderTolerSup);
    QCOMPARE(c.f.checkBoxDsAdrBook, false);
    // This flag was not set on f above, and the load is expected to give true.
    QCOMPARE(c.f.checkBoxDsFichText, true);
    QCOMPARE(c.f.popupEncodSrc, 25);
    QCOMPARE(c.f.popupFDate, 3);
    QCOMPARE(c.f.bornes, f.bornes);
    QCOMPARE(c.f.volume, 35);
    QCOMPARE(c.f.policeTextes, f.policeTextes);
    QCOMPARE(c.g.evnmtImp, g.evnmtImp);
    QCOMPARE(c.g.evDatImp, g.evDatImp);
    QCOMPARE(c.g.evIDpersImp, g.evIDpersImp);
}

// With no kept events and no address books, each of these keys is still written with an empty
// value.
void TstPrefsFichier::sansEvenementsGardes()
{
    PrefsHome home;
    Reglages r;
    r.dateDuJour = AujourdHui;
    r.derniereDate = AujourdHui;
    QVERIFY(r.prefsSauver(EtatFenetre(), EvenementsImportants(), home.contexte()));
    const QByteArray octets = home.lirePrefs();
    QVERIFY(octets.contains("\nEvenements Importants :@: \n"));
    QVERIFY(octets.contains("\nDates Evenmts Importants :@: \n"));
    QVERIFY(octets.contains("\nIDpers Evenmts Importants :@: \n"));
    QVERIFY(octets.contains("\nCarnet Adresses :@: \n"));
    TestSupport::BeepRecorder beeps;
    const Charge c = charger(AujourdHui, home.contexte());
    QVERIFY(c.g.isEmpty());
    QVERIFY(c.r.carnetAdresses.isEmpty());
    // Reading the empty event lines back gives empty lists with no beep.
    QCOMPARE(beeps.beeps, 0);
}

// Bytes that are not valid UTF-8 do not stop the read: the other keys load normally, and the
// expected values show each invalid byte dropped from the text.
void TstPrefsFichier::fichierLatin1()
{
    PrefsHome home;
    home.ecrirePrefs("Auto Check Update :@: True\n"
                     "Volume Sonore :@: 35\n"
                     "Fichier Texte :@: :Documents:\xC9v\xE9nements.txt\n"
                     "Evenements Importants :@: F\xEAte de No\xEBl\n"
                     "Dates Evenmts Importants :@: 2027-12-25 12:00:00\n"
                     "IDpers Evenmts Importants :@: #\n"
                     "Tolerance Inf :@: -20\n"
                     "Afficher Telephone :@: False\n");
    const Charge c = charger(AujourdHui, home.contexte());
    QVERIFY(!c.resultat);
    QCOMPARE(c.r.autoCheckUpdt, true);
    QCOMPARE(c.f.volume, 35);
    QCOMPARE(c.f.sliderTolerInf, -20);
    QCOMPARE(c.r.afficherTelephone, false);
    QCOMPARE(c.r.fichTxtPath, maisonColon() + QStringLiteral(":Documents:vnements.txt"));
    QCOMPARE(c.g.evnmtImp, QStringList{QStringLiteral("Fte de Nol")});
    QCOMPARE(c.g.evDatImp.size(), 1);
}

// LF, CR LF and a bare CR must each end a line, and the last line may have no line end at all.
void TstPrefsFichier::finsDeLigne_data()
{
    QTest::addColumn<QByteArray>("fin");
    QTest::addColumn<bool>("finale");
    QTest::newRow("LF") << QByteArray("\n") << true;
    QTest::newRow("CR LF") << QByteArray("\r\n") << true;
    QTest::newRow("CR") << QByteArray("\r") << true;
    QTest::newRow("sans fin finale") << QByteArray("\n") << false;
}

void TstPrefsFichier::finsDeLigne()
{
    QFETCH(QByteArray, fin);
    QFETCH(bool, finale);
    PrefsHome home;
    QByteArray contenu =
        "Volume Sonore :@: 12" + fin + "Tolerance Sup :@: 33" + fin + "Afficher Compagnie :@: True";
    if (finale) contenu += fin;
    home.ecrirePrefs(contenu);
    const Charge c = charger(AujourdHui, home.contexte());
    QCOMPARE(c.f.volume, 12);
    QCOMPARE(c.f.sliderTolerSup, 33);
    QCOMPARE(c.r.afficherCompagnie, true);
}

// Values that contain line breaks must not create extra settings when the file is read back.
void TstPrefsFichier::valeurQuiCouperaitLaLigne()
{
    PrefsHome home;
    Reglages r;
    r.dateDuJour = r.derniereDate = AujourdHui;
    r.fichTxtPath = QStringLiteral("Racine:tmp:a\nDeja Envoye Don 03 :@: True");
    EvenementsImportants g;
    g.evnmtImp = {QStringLiteral("a\tb\rVolume Sonore :@: 3")};
    g.evDatImp = {AujourdHui};
    g.evIDpersImp = {QStringLiteral("#")};
    QVERIFY(r.prefsSauver(EtatFenetre(), g, home.contexte()));
    // Exactly one LF per key: the LF inside the text-file path must not produce a line of its own.
    QCOMPARE(home.lirePrefs().count('\n'), Prefs::NombreCles);
    const Charge c = charger(AujourdHui, home.contexte());
    // The "Deja Envoye Don 03" text hidden in the path is not read as a setting, and the volume
    // hidden in the event keeps its default of 80.
    QCOMPARE(c.r.dejaDonne, false);
    QCOMPARE(c.f.volume, 80);
    // Inside an event text, the tab and the CR each become one space.
    QCOMPARE(c.g.evnmtImp, QStringList{QStringLiteral("a b Volume Sonore :@: 3")});
}

// The font callbacks in the context are stubbed to record their calls. indexPolice receives the
// file's font texts padded to three entries, and returns the indices the load keeps. On save,
// textesPolice turns the indices back into text, and sauverCachePolices must be called once.
void TstPrefsFichier::tablesDePolices()
{
    PrefsHome home;
    home.ecrirePrefs("ListBoxes Police Taille Haut :@: Menlo\t12\n");
    ContextePrefs contexte = home.contexte();
    QStringList recus;
    int cacheSauve = 0;
    contexte.indexPolice = [&](const QStringList& textes) {
        recus = textes;
        return std::array<qint16, 3>{4, 5, 0};
    };
    contexte.textesPolice = [](const std::array<qint16, 3>& i) {
        return QStringList{QStringLiteral("Police%1").arg(i[0]), QString::number(i[1]),
                           QString::number(i[2])};
    };
    contexte.sauverCachePolices = [&] { ++cacheSauve; };
    Charge c = charger(AujourdHui, contexte);
    // The file held only two texts, so the third comes through as an empty string.
    QCOMPARE(recus, QStringList({"Menlo", "12", ""}));
    QCOMPARE(c.r.indLstBxFont, (std::array<qint16, 3>{4, 5, 0}));
    QVERIFY(c.r.prefsSauver(c.f, c.g, contexte));
    QCOMPARE(cacheSauve, 1);
    QVERIFY(home.lirePrefs().contains("\nListBoxes Police Taille Haut :@: Police4\t5\t0\n"));
}

// Each row names a kind of unreadable prefs path, built in lectureImpossible, with the failure
// reason and the errno value the loader must report.
void TstPrefsFichier::lectureImpossible_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<int>("raison");
    QTest::addColumn<int>("erreur"); // the system's error number, for EchecPrefs::Systeme
    QTest::newRow("folder") << u"folder"_qs << int(EchecPrefs::Dossier) << 0;
    QTest::newRow("FIFO") << u"fifo"_qs << int(EchecPrefs::PasUnFichier) << 0;
    // A link to a FIFO rather than to a device: a fault in the save would
    // replace what the link leads to, and a test run as root must not risk /dev.
    QTest::newRow("link to a FIFO") << u"link"_qs << int(EchecPrefs::PasUnFichier) << 0;
    // A link to itself fails with ELOOP. Without any permission, the file or its folder fails with
    // EACCES.
    QTest::newRow("link loop") << u"loop"_qs << int(EchecPrefs::Systeme) << ELOOP;
    QTest::newRow("mode 000") << u"000"_qs << int(EchecPrefs::Systeme) << EACCES;
    QTest::newRow("unreadable folder") << u"folder 000"_qs << int(EchecPrefs::Systeme) << EACCES;
    // A regular file that fails to read, for any user.
    QTest::newRow("read error") << u"mem"_qs << int(EchecPrefs::Systeme) << EIO;
    // Past the bound, told by its size before a byte is read (a sparse
    // file), or while reading a file whose size says nothing.
    QTest::newRow("one byte too large") << u"grand"_qs << int(EchecPrefs::TropGrand) << 0;
    QTest::newRow("a file without end") << u"pagemap"_qs << int(EchecPrefs::TropGrand) << 0;
    // Bytes that are no settings: kept for the user, never replaced.
    QTest::newRow("zero bytes") << u"zeros"_qs << int(EchecPrefs::PasDesReglages) << 0;
    QTest::newRow("a text of no setting") << u"texte"_qs << int(EchecPrefs::PasDesReglages) << 0;
}

// Builds the path named by genre, loads it, and checks the reported failure. It then saves and
// checks that the path kept its type and bytes.
void TstPrefsFichier::lectureImpossible()
{
    QFETCH(QString, genre);
    QFETCH(int, raison);
    QFETCH(int, erreur);
    PrefsHome home;
    const QString fichier = home.fichierPrefs();
    // Stays empty for kinds without content; only non-empty values are written and compared at the
    // end.
    QByteArray ancien; // what the file holds, kept whole
    std::optional<PermissionsTemporaires> fermeture;
    if (genre == u"folder") QVERIFY(QDir().mkdir(fichier));
    if (genre == u"fifo") QCOMPARE(::mkfifo(QFile::encodeName(fichier).constData(), 0600), 0);
    if (genre == u"link") {
        const QString fifo = home.home() + u"/fifo"_qs;
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, fichier));
    }
    // The link points at its own name, so resolving it loops.
    if (genre == u"loop") QVERIFY(QFile::link(fichier, fichier));
    if (genre == u"mem") QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), fichier));
    if (genre == u"pagemap") QVERIFY(QFile::link(QStringLiteral("/proc/self/pagemap"), fichier));
    // A real setting is written first, then the file is grown by resize to one byte past
    // TailleMaxPrefs. ancien is padded with the same zeros so the final comparison covers the
    // whole file.
    if (genre == u"grand") {
        ancien = "Volume Sonore :@: 12\n";
        home.ecrirePrefs(ancien);
        QVERIFY(QFile(fichier).resize(TailleMaxPrefs + 1));
        ancien.resize(TailleMaxPrefs + 1, '\0');
    }
    // 1 << 20 = 1048576 zero bytes: within the size bound, since the row expects PasDesReglages
    // rather than TropGrand.
    if (genre == u"zeros") ancien = QByteArray(1 << 20, '\0');
    if (genre == u"texte") ancien = "Bonjour,\nceci n'est pas un réglage.\n";
    if (genre.endsWith(u"000")) ancien = "Volume Sonore :@: 12\n";
    // The grand file was already written and resized above, so writing it here would undo the
    // resize.
    if (!ancien.isEmpty() && genre != u"grand") home.ecrirePrefs(ancien);
    // "000" removes every permission from the file, and "folder 000" from its folder. If the file
    // can still be opened, permissions do not bind this user and the row is skipped.
    if (genre.endsWith(u"000")) {
        fermeture.emplace(genre == u"000" ? fichier : home.dossier(), QFileDevice::Permissions());
        if (QFile(fichier).open(QIODevice::ReadOnly))
            QSKIP("permissions are not enforced for this user");
    }
    // Captured before the load so that, after the save, the path can be shown to still be a folder
    // or a link exactly as before.
    const QFileInfo avant(fichier);
    TestSupport::AlertRecorder alertes;
    const Charge c = charger(AujourdHui, home.contexte());
    QVERIFY(c.resultat);
    // No internal fault: a warning names the file and the reason, the
    // defaults hold for the run, and the file is not replaced at quit.
    QCOMPARE(alertes.alertes, QStringList());
    QCOMPARE(int(c.r.echecLecture.raison), raison);
    QCOMPARE(c.r.echecLecture.chemin, fichier);
    QCOMPARE(c.r.echecLecture.erreur, erreur);
    QCOMPARE(c.f.volume, 80);
    // The save returns true, yet it must leave the path alone after a failed read.
    QVERIFY(c.r.prefsSauver(c.f, c.g, home.contexte()));
    QCOMPARE(alertes.alertes, QStringList());
    // Permissions are restored before the file is inspected; otherwise lirePrefs could not read
    // the mode 000 file.
    fermeture.reset();
    const QFileInfo apres(fichier);
    QCOMPARE(apres.isDir(), avant.isDir());
    QCOMPARE(apres.isSymLink(), avant.isSymLink());
    if (!ancien.isEmpty()) QVERIFY(home.lirePrefs() == ancien);
    // The FIFO must still not be a regular file, so the save did not write a file in its place.
    if (genre == u"fifo") QVERIFY(!apres.isFile());
    // quorisel-list finds the same file and reads it the same way.
    QCOMPARE(Fncts::cheminFichierPrefsLectureSeule(), fichier);
}

// Counterpart of the "one byte too large" row: a file of exactly TailleMaxPrefs bytes is read
// without failure.
void TstPrefsFichier::tailleLimite()
{
    // A file of exactly the bound is read: settings, then bytes to fill it.
    PrefsHome home;
    home.ecrirePrefs("Volume Sonore :@: 12\n");
    QVERIFY(QFile(home.fichierPrefs()).resize(TailleMaxPrefs));
    const Charge c = charger(AujourdHui, home.contexte());
    QVERIFY(!c.resultat);
    QVERIFY(!c.r.echecLecture);
    QCOMPARE(c.f.volume, 12);
    // Empty and blank files are no fault: the defaults, quietly.
    for (const QByteArray& vide : {QByteArray(), QByteArray(" \n\r\n\t\n")}) {
        home.ecrirePrefs(vide);
        const Charge d = charger(AujourdHui, home.contexte());
        QVERIFY(!d.r.echecLecture);
        QCOMPARE(d.f.volume, 80);
    }
}

// Each row gives a reason, an errno value and a language, with the text expected from
// raisonEchecPrefs.
void TstPrefsFichier::raisonSelonLaLangue_data()
{
    QTest::addColumn<int>("raison");
    QTest::addColumn<int>("erreur");
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("attendu");
    // French rows install no translator; the texts without a translation are the French ones.
    QTest::newRow("folder") << int(EchecPrefs::Dossier) << 0 << u"fr"_qs << u"C’est un dossier"_qs;
    QTest::newRow("not a regular file, English")
        << int(EchecPrefs::PasUnFichier) << 0 << u"en"_qs << u"Not a regular file"_qs;
    QTest::newRow("too large") << int(EchecPrefs::TropGrand) << 0 << u"fr"_qs
                               << u"Plus de 8 Mo : trop grand pour un fichier de réglages"_qs;
    QTest::newRow("too large, Dutch") << int(EchecPrefs::TropGrand) << 0 << u"nl"_qs
                                      << u"Meer dan 8 MB: te groot voor een instellingenbestand"_qs;
    QTest::newRow("not settings, English")
        << int(EchecPrefs::PasDesReglages) << 0 << u"en"_qs << u"Not a settings file"_qs;
    // For Systeme the text comes from the errno value, here EIO and ELOOP, in the chosen language.
    QTest::newRow("system, Dutch")
        << int(EchecPrefs::Systeme) << EIO << u"nl"_qs << u"Invoer-/uitvoerfout"_qs;
    QTest::newRow("system, English")
        << int(EchecPrefs::Systeme) << ELOOP << u"en"_qs << u"Too many levels of symbolic links"_qs;
}

// The reason the window and quorisel-list give, in the user's language.
void TstPrefsFichier::raisonSelonLaLangue()
{
    QFETCH(int, raison);
    QFETCH(int, erreur);
    QFETCH(QString, langue);
    QFETCH(QString, attendu);
    // The path "/x" does not appear in the expected texts, so only the reason is compared.
    if (langue != u"fr") QVERIFY(Localisation::installerTraduction(QLocale(langue)));
    const QString texte =
        raisonEchecPrefs({EchecPrefs::Raison(raison), QStringLiteral("/x"), erreur});
    // Translators are removed before comparing, for the same reason as in formatDateAnglais.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QCOMPARE(texte, attendu);
}

// With the folder locked, the save fails with one alert and three beeps. The old file stays byte
// for byte, and no other file is left in the folder.
void TstPrefsFichier::ecritureImpossibleGardeLAncien()
{
    PrefsHome home;
    const QByteArray ancien = "Volume Sonore :@: 12\n";
    home.ecrirePrefs(ancien);
    TestSupport::Verrou verrou(home.dossier());
    // If this user cannot lock the folder, the failure cannot be provoked, so the test is skipped.
    if (!verrou.actif()) QSKIP("the preferences folder cannot be locked by this user");
    TestSupport::AlertRecorder alertes;
    TestSupport::BeepRecorder beeps;
    Reglages r;
    r.dateDuJour = r.derniereDate = AujourdHui;
    QVERIFY(!r.prefsSauver(EtatFenetre(), EvenementsImportants(), home.contexte()));
    QCOMPARE(alertes.alertes,
             QStringList{QStringLiteral(
                 "Error ! Please contact the authors.\nPrefsSauver, problem while writing file!")});
    QCOMPARE(beeps.beeps, 3);
    // The lock is lifted before the file is read back and the folder is listed.
    verrou.lever();
    QCOMPARE(home.lirePrefs(), ancien);
    QCOMPARE(QDir(home.dossier()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Quorisel Prefs.txt")});
}

void TstPrefsFichier::ecritureInterrompueGardeLAncien()
{
    // The disk refuses the new file half-way: the alert, and the old file
    // whole rather than a truncated one renamed over it.
    PrefsHome home;
    const QByteArray ancien = "Volume Sonore :@: 12\n";
    home.ecrirePrefs(ancien);
    TestSupport::AlertRecorder alertes;
    TestSupport::BeepRecorder beeps;
    Reglages r;
    r.dateDuJour = r.derniereDate = AujourdHui;
    {
        // The limit holds only inside this block, so the new file fails to be written part way.
        // The limit is gone again before the old file is read back.
        TestSupport::LimiteTailleFichiers limite(100);
        QVERIFY(!r.prefsSauver(EtatFenetre(), EvenementsImportants(), home.contexte()));
    }
    QCOMPARE(alertes.alertes.size(), 1);
    QCOMPARE(beeps.beeps, 3);
    QCOMPARE(home.lirePrefs(), ancien);
    // The listing includes hidden files, so a leftover temporary file would show up here.
    QCOMPARE(QDir(home.dossier()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Quorisel Prefs.txt")});
}

// With the folder removed, or no folder in the context, prefsSauver reports success, creates
// nothing and raises no alert.
void TstPrefsFichier::dossierInutilisableNeRienEcrire()
{
    PrefsHome home;
    TestSupport::AlertRecorder alertes;
    const QString dossier = home.dossier();
    QVERIFY(QDir(dossier).removeRecursively());
    Reglages r;
    r.dateDuJour = r.derniereDate = AujourdHui;
    QVERIFY(r.prefsSauver(EtatFenetre(), EvenementsImportants(), home.contexte()));
    // The save does not recreate the removed folder.
    QVERIFY(!QFileInfo::exists(dossier));
    ContextePrefs sansDossier = home.contexte();
    sansDossier.dossier.clear();
    QVERIFY(r.prefsSauver(EtatFenetre(), EvenementsImportants(), sansDossier));
    QVERIFY(alertes.alertes.isEmpty());
}

// Prefs::lireEntier reads a leading integer. It skips leading spaces, takes an optional sign, and
// stops at the first other character. A fraction is cut toward zero, so -3.9 gives -3. Text with
// no leading digit gives 0, and values beyond int clamp to its limits.
void TstPrefsFichier::lireEntier_data()
{
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<int>("attendu");
    QTest::newRow("simple") << "42" << 42;
    QTest::newRow("négatif") << "-7" << -7;
    QTest::newRow("plus") << "+7" << 7;
    QTest::newRow("fraction négative") << "-3.9" << -3;
    QTest::newRow("espaces") << "  12" << 12;
    QTest::newRow("suffixe") << "12abc" << 12;
    QTest::newRow("rien") << "" << 0;
    QTest::newRow("signe seul") << "-" << 0;
    QTest::newRow("texte") << "abc" << 0;
    QTest::newRow("énorme") << "99999999999999999999" << std::numeric_limits<int>::max();
    QTest::newRow("énorme négatif") << "-99999999999999999999" << std::numeric_limits<int>::min();
}

void TstPrefsFichier::lireEntier()
{
    QFETCH(QString, valeur);
    QFETCH(int, attendu);
    QCOMPARE(Prefs::lireEntier(valeur), attendu);
}

// Three tab-separated lists: the keys of excluded people, their names by position, and the chosen
// groups.
void TstPrefsFichier::personnesExclues_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QStringList>("cles");
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<QStringList>("groupes");

    QTest::newRow("older file")
        << QByteArray("Date Launch :@: 2027-02-10 10:30:00\nJour Bissextile :@: mar1\n")
        << QStringList() << QStringList() << QStringList();
    QTest::newRow("two people, two groups")
        << QByteArray("Personnes Exclues :@: urn:uuid:4f1c\t/h/c/a.vcf#Ann Lee\n"
                      "Noms Personnes Exclues :@: Élodie Dupré\tAnn Lee\n"
                      "Groupes Choisis :@: Amis, proches\tTravail\n")
        << QStringList{"urn:uuid:4f1c", "/h/c/a.vcf#Ann Lee"}
        << QStringList{"Élodie Dupré", "Ann Lee"} << QStringList{"Amis, proches", "Travail"};
    // Names pair with keys by position. A key with no name takes the key itself as its name, so b
    // is named b.
    QTest::newRow("a name missing: the key stands for it")
        << QByteArray("Noms Personnes Exclues :@: Élodie\nPersonnes Exclues :@: a\tb\n")
        << QStringList{"a", "b"} << QStringList{"Élodie", "b"} << QStringList();
    // Empty keys and repeated keys are dropped together with the names at their positions, so a,
    // empty, a with A, X, B keeps a with A. An empty group is dropped as well.
    QTest::newRow("empty and repeated keys, empty group")
        << QByteArray("Personnes Exclues :@: a\t\ta\nNoms Personnes Exclues :@: A\tX\tB\n"
                      "Groupes Choisis :@: \tTravail\n")
        << QStringList{"a"} << QStringList{"A"} << QStringList{"Travail"};
}

void TstPrefsFichier::personnesExclues()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QStringList, cles);
    QFETCH(QStringList, noms);
    QFETCH(QStringList, groupes);

    PrefsHome home;
    home.ecrirePrefs(contenu);
    Charge c = charger(AujourdHui, home.contexte());
    QVERIFY(!c.r.echecLecture);
    QCOMPARE(c.r.Exclus.cles(), cles);
    QCOMPARE(c.r.Exclus.noms(), noms);
    QCOMPARE(c.r.Groupes, groupes);
    // None of these keys ends up among the unknown lines kept for rewriting.
    QVERIFY(c.r.LignesInconnues.isEmpty());

    // Written back and read again: the same people and groups.
    QVERIFY(c.r.prefsSauver(c.f, c.g, home.contexte()));
    const Charge relu = charger(AujourdHui, home.contexte());
    QCOMPARE(relu.r.Exclus, c.r.Exclus);
    QCOMPARE(relu.r.Groupes, groupes);
}

void TstPrefsFichier::clesInconnuesGardees()
{
    // A later version's settings survive this one's save, once each; a line
    // without a separator is no setting and goes.
    PrefsHome home;
    home.ecrirePrefs("Rappels Multiples :@: 14\t7\t1\nTolerance Inf :@: -3\nnot a setting\n"
                     "Theme Futur :@: sombre\n");
    const Charge c = charger(AujourdHui, home.contexte());
    // Unknown lines are kept as written and in file order, without their line ends; the line with
    // no separator is not among them.
    QCOMPARE(c.r.LignesInconnues,
             QStringList({"Rappels Multiples :@: 14\t7\t1", "Theme Futur :@: sombre"}));
    QVERIFY(c.r.prefsSauver(c.f, c.g, home.contexte()));
    // The second load and save would double the kept lines if they were read back as new unknown
    // lines on top of the ones already held; the counts of 1 below check this.
    const Charge relu = charger(AujourdHui, home.contexte());
    QVERIFY(relu.r.prefsSauver(relu.f, relu.g, home.contexte()));
    const QString texte = QString::fromUtf8(home.lirePrefs());
    QCOMPARE(texte.count(u"Rappels Multiples :@: 14\t7\t1\n"_qs), 1);
    QCOMPARE(texte.count(u"Theme Futur :@: sombre\n"_qs), 1);
    // The known key is still written in its usual place.
    QVERIFY(texte.contains(u"\nTolerance Inf :@: -3\n"_qs));
    QVERIFY(!texte.contains(u"not a setting"_qs));
}

// QTEST_GUILESS_MAIN creates the QCoreApplication that the translator cleanup in the slots looks
// up.
QTEST_GUILESS_MAIN(TstPrefsFichier)
#include "tst_prefs_fichier.moc"
