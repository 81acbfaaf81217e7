/*
 * Tests the Localisation texts: their French defaults in the table, the table's size and unique
 * keys, the count of inserted-value markers and tabs, and the English and Dutch translations
 * reached either through a translator installed on the application or through an explicit language
 * argument. It also checks that the .ts files translate every key, that Qt's own dialog strings
 * follow the installed language, and that system error numbers map to fixed wording. Tests that
 * install translators remove and delete every QTranslator child of the application before they
 * end, because later rows and slots compare against French and assume no translator is installed.
 */
#include "common/fncts_text.h"
#include "l10n/localisation.h"

#include <QtTest>
#include <QXmlStreamReader>

#include <cerrno>

using namespace Localisation;

class TstLocalisation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void francaisParDefaut_data();
    void francaisParDefaut();
    void tableComplete();
    void marqueurs_data();
    void marqueurs();
    void listes();
    void infosTexte();
    void touchesDuClavier_data();
    void touchesDuClavier();
    void traductions_data();
    void traductions();
    void chaqueCleTraduite_data();
    void chaqueCleTraduite();
    void traducteurInstalleApres();
    void langueExplicite();
    void traductionsDeQt_data();
    void traductionsDeQt();
    void raisonsSysteme_data();
    void raisonsSysteme();
    void raisonSystemeHorsTable();
    void separateursTraduits_data();
    void separateursTraduits();
};

// The accessors run while the rows are built, before any translator is installed, so every
// expected value is the table's French text exactly, leading spaces and value markers included.
void TstLocalisation::francaisParDefaut_data()
{
    QTest::addColumn<QString>("obtenu");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("Btn_Ok") << Btn_Ok() << QStringLiteral("Ok");
    QTest::newRow("Txt_jour") << Txt_jour() << QStringLiteral(" jour");
    QTest::newRow("Txt_jours") << Txt_jours() << QStringLiteral(" jours");
    QTest::newRow("Txt_EvnmtDuAu")
        << Txt_EvnmtDuAu() << QStringLiteral(" : Événements du ¿% au ¿%.");
    QTest::newRow("Txt_AideNonDispo")
        << Txt_AideNonDispo()
        << QStringLiteral(
               "L'aide n'est pas disponible pour ¿%.\nVeuillez lire “¿%”.\n \nCette version a été "
               "compilée pour ¿% le ¿%.");
    QTest::newRow("GrBoxFich_HT")
        << GrBoxFich_HT()
        << QStringLiteral(
               "Glisser déposer un fichier texte ici ou cliquer le bouton Choisir…\nPressez la "
               "touche Alt tout en cliquant le bouton Choisir… (ou faites un clic droit) pour "
               "éditer le "
               "fichier texte dans l'éditeur de texte");
    // The .csv file is written with ";" between its fields.
    QTest::newRow("Btn_Export_HT")
        << Btn_Export_HT()
        << QStringLiteral(
               "Presser la touche Alt quand vous cliquez le bouton “Exporter…” pour ouvrir le "
               "fichier (dans l’éditeur de texte).\nPresser la touche Maj quand vous cliquez le "
               "bouton “Exporter…” pour inverser l’extension (“.txt” et séparateur “⇥” avec “.csv” "
               "et séparateur “;”).\nL’encodage utilisé sera celui sélectionné ci-dessus.");
    QTest::newRow("Btn_EnvEmail_HT")
        << Btn_EnvEmail_HT()
        << QStringLiteral(
               "Envoyer un email (ligne sélectionnée)\nCtrl ou Alt + clic (ou clic droit) pour "
               "afficher la personne dans Carnet d'adresses");
    QTest::newRow("Txt_an") << Txt_an() << QStringLiteral(" an");
    QTest::newRow("Txt_ans") << Txt_ans() << QStringLiteral("ans");
    QTest::newRow("Infos_Text_Don")
        << Infos_Text_Don()
        << QStringLiteral(
               "Un don serait apprécié afin de m'aider à continuer le développement de ce "
               "programme, car cela a un coût. Outre le temps passé, je dois payer mes "
               "licences.\r \rIl suffit de cliquer le bouton PayPal ci-dessous, même si vous ne "
               "faites pas de don, pour ne plus voir apparaître cette fenêtre.\r \rMerci "
               "beaucoup.");
    QTest::newRow("Menu_AppleVMaJ")
        << Menu_AppleVMaJ() << QStringLiteral("&Vérifier les mises à jour…");
    QTest::newRow("Btn_DejDon") << Btn_DejDon() << QStringLiteral("J'ai déjà donné !");
    QTest::newRow("Txt_Attente") << Txt_Attente() << QStringLiteral("…");
    QTest::newRow("Pref_CarnetSysteme")
        << Pref_CarnetSysteme() << QStringLiteral("Carnet d'adresses du système");
}

void TstLocalisation::francaisParDefaut()
{
    QFETCH(QString, obtenu);
    QFETCH(QString, attendu);
    QCOMPARE(obtenu, attendu);
}

// No two entries may share a key: a duplicate would leave the set smaller than the table, and the
// last comparison would fail.
void TstLocalisation::tableComplete()
{
    const auto& table = tableDesTextes();
    QCOMPARE(table.size(), 275);
    QSet<QString> cles;
    for (const auto& entree : table) {
        QVERIFY2(!entree.francais.isEmpty(), qPrintable(entree.cle));
        // With no translator installed and no language given, traduire returns the French text it
        // was passed, for every key in the table.
        QCOMPARE(traduire(entree.cle.toLatin1().constData(), entree.francais), entree.francais);
        cles.insert(entree.cle);
    }
    QCOMPARE(cles.size(), table.size());
}

void TstLocalisation::marqueurs_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("fragments");
    QTest::newRow("Txt_AideNonDispo") << Txt_AideNonDispo() << 5;
    QTest::newRow("Txt_EvnmtDuAu") << Txt_EvnmtDuAu() << 3;
    QTest::newRow("Txt_CliquerBtnRafraich") << Txt_CliquerBtnRafraich() << 2;
}

// A text with n value markers splits into n + 1 fragments. Txt_EvnmtDuAu has 2 markers, so 3
// fragments, and fracTexte with index 1 returns the first fragment, the text before the first
// marker.
void TstLocalisation::marqueurs()
{
    QFETCH(QString, texte);
    QFETCH(int, fragments);
    QCOMPARE(int(texte.count(Fncts::MarqueurValeur)) + 1, fragments);
    QCOMPARE(Fncts::fracTexte(Txt_EvnmtDuAu(), 1), QStringLiteral(" : Événements du "));
}

// PopFDate holds six date orders separated by carriage returns, and the list heading holds its
// three column titles separated by tabs.
void TstLocalisation::listes()
{
    const QStringList ordres = PopFDate().split(u'\r');
    QCOMPARE(ordres.size(), 6);
    QCOMPARE(ordres.at(1), QStringLiteral("Jour/Mois/Année"));
    const QStringList titres = ListBoxEvenmtTitre().split(u'\t');
    QCOMPARE(titres, (QStringList{QStringLiteral("✓"), QStringLiteral("Délai"),
                                  QStringLiteral("Événements")}));
}

void TstLocalisation::infosTexte()
{
    const QStringList lignes = Infos_Texte().split(u'\n');
    const QStringList exemples = {
        QStringLiteral("Exemple de fichier texte à réaliser avec l'éditeur de texte (ou autre) :"),
        QStringLiteral("14/2 Saint Valentin (tous les ans)"),
        QStringLiteral("25/12/00 Noël (tous les ans également)"),
        QStringLiteral("24/05/1970 Je suis né (devrait être un jour férié ;-) )"),
        QStringLiteral("30/00 Jour de paye (tous les mois)"),
        QStringLiteral("########## (si un séparateur est nécessaire)"),
        QStringLiteral("15/06/2014 Vaccin DTP Brix"),
        QStringLiteral("30-06-07:Ça marche également"),
        QStringLiteral(" "),
        QStringLiteral(
            "Ces exemples sont au format de date JJ/MM/AA. Vous devez sélectionner le bon, ainsi "
            "que l'encodage du fichier (le même que lors de l'enregistrement avec l'éditeur de "
            "texte)."),
    };
    // The example block must not open the text: the line just before it is a single space, which
    // stands for a blank line.
    const qsizetype debut = lignes.indexOf(exemples.first());
    QVERIFY(debut > 0);
    QCOMPARE(lignes.at(debut - 1), QStringLiteral(" "));
    QCOMPARE(lignes.mid(debut, exemples.size()), exemples);
    // Every line is checked, not only the examples, so a translation that adds a truly empty line
    // also fails.
    for (const QString& ligne : lignes)
        QVERIFY2(!ligne.isEmpty(), "an empty line is written as a single space");
}

void TstLocalisation::touchesDuClavier_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("an");
    QTest::addColumn<QString>("editeur"); // "the text editor"
    // An empty language string selects the French source texts.
    QTest::newRow("français") << QString() << QStringLiteral(" an")
                              << QStringLiteral("éditeur de texte");
    QTest::newRow("anglais") << QStringLiteral("en") << QStringLiteral(" year")
                             << QStringLiteral("the text editor");
    QTest::newRow("néerlandais") << QStringLiteral("nl") << QStringLiteral(" jaar")
                                 << QStringLiteral("de teksteditor");
}

// On this desktop the keys are Alt, Ctrl and Shift, and the files open in the
// text editor: no text names the other system's keys, its editor or the group
// its address book has and ours do not.
void TstLocalisation::touchesDuClavier()
{
    QFETCH(QString, langue);
    QFETCH(QString, an);
    QFETCH(QString, editeur);
    // Every entry is translated into the row's language and searched for the other desktop's
    // modifier-key symbols, its editor's name and its address-book group names.
    for (const auto& entree : tableDesTextes()) {
        const QString texte = traduire(entree.cle.toLatin1().constData(), entree.francais, langue);
        for (const QString& mac :
             {QStringLiteral("⌥"), QStringLiteral("⌃"), QStringLiteral("⌘"), QStringLiteral("⇧"),
              QStringLiteral("TextEdit"), QStringLiteral("Tous les contacts"),
              QStringLiteral("All Contacts"), QStringLiteral("Alle contacten")}) {
            // The groups' choice "Tous les contacts" is ours, not another
            // system's address-book group.
            const bool nomDeGroupe = mac.contains(u' ');
            // Only the three group names contain a space, so Pref_TousContacts is spared just
            // those; the key symbols and the editor name are still checked in it.
            if (entree.cle == u"Pref_TousContacts" && nomDeGroupe) continue;
            QVERIFY2(!texte.contains(mac), qPrintable(entree.cle + u' ' + mac));
        }
    }
    const QString email = Btn_EnvEmail_HT(langue);
    QVERIFY(email.contains(u"Ctrl") && email.contains(u"Alt"));
    // Both help texts must name the Alt key and the row's wording for the text editor, which
    // proves the tip is translated and not only emptied of the other system's keys.
    for (const QString& texte : {GrBoxFich_HT(langue), Btn_Export_HT(langue)}) {
        QVERIFY2(texte.contains(u"Alt"), qPrintable(texte));
        QVERIFY2(texte.contains(editeur), qPrintable(texte));
    }
    QVERIFY(Btn_Export_HT(langue).contains(u"“.csv”") && Btn_Export_HT(langue).contains(u"“;”"));
    QVERIFY(Infos_Texte(langue).contains(u"Ctrl") && Infos_Texte(langue).contains(editeur));
    QCOMPARE(Txt_an(langue), an);
}

void TstLocalisation::traductions_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("refaire");
    QTest::newRow("anglais") << QStringLiteral("en_GB") << QStringLiteral("File")
                             << QStringLiteral("Refresh list");
    QTest::newRow("néerlandais") << QStringLiteral("nl_NL") << QStringLiteral("Bestand")
                                 << QStringLiteral("Ververs lijst");
    QTest::newRow("français") << QStringLiteral("fr_FR") << QStringLiteral("Fichier")
                              << QStringLiteral("Rafraîchir liste");
    QTest::newRow("sans traduction") << QStringLiteral("de_DE") << QStringLiteral("Fichier")
                                     << QStringLiteral("Rafraîchir liste");
}

void TstLocalisation::traductions()
{
    QFETCH(QString, langue);
    QFETCH(QString, fichier);
    QFETCH(QString, refaire);
    // installerTraduction reports whether a translation was loaded. French is the source language,
    // so fr_FR loads nothing, and de_DE has no file and falls back to French; the last check
    // relies on both.
    const bool installee = installerTraduction(QLocale(langue));
    QCOMPARE(Menu_Fichier(), fichier);
    QCOMPARE(Btn_Refaire(), refaire);
    // Markers survive translation in the same number.
    QCOMPARE(Txt_EvnmtDuAu().count(Fncts::MarqueurValeur), 2);
    QCOMPARE(Txt_AideNonDispo().count(Fncts::MarqueurValeur), 4);
    // The translators are found as children of the application object; each is removed before it
    // is deleted, so the next row starts from French.
    for (auto* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QCOMPARE(installee, fichier != QStringLiteral("Fichier"));
}

void TstLocalisation::chaqueCleTraduite_data()
{
    QTest::addColumn<QString>("ts");
    // One row per .ts file, the en file and the nl file in the translations folder.
    for (const char* langue : {"en", "nl"})
        QTest::newRow(langue) << QStringLiteral(QUORISEL_TRADUCTIONS "/quorisel_%1.ts").arg(langue);
}

// The .ts files are the translations' source: every key has a finished,
// non-empty translation in each of them.
void TstLocalisation::chaqueCleTraduite()
{
    QFETCH(QString, ts);
    QFile fichier(ts);
    QVERIFY2(fichier.open(QIODevice::ReadOnly), qPrintable(ts));
    QSet<QString> traduites;
    QXmlStreamReader xml(&fichier);
    QString source;
    // The .ts file is read as a stream. The latest source text is remembered, so each translation
    // element is credited to the message whose source came just before it.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // A translation element that carries a type attribute (such as unfinished) does not
            // count, and neither does an empty one.
            const bool finie = xml.attributes().value(QStringLiteral("type")).isEmpty();
            if (finie && !xml.readElementText().isEmpty()) traduites.insert(source);
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // The key itself must appear as a source text, so every key in the table needs its own
    // finished message.
    for (const auto& entree : tableDesTextes())
        QVERIFY2(traduites.contains(entree.cle),
                 qPrintable(entree.cle + u" has no translation in "_qs + ts));
}

void TstLocalisation::traducteurInstalleApres()
{
    // The accessor is called again after installation and returns the new language, so texts are
    // looked up at each call and never kept from an earlier call.
    QCOMPARE(Txt_BonAnniv(), QStringLiteral("Bon Anniversaire"));
    QVERIFY(installerTraduction(QLocale(QStringLiteral("en_US"))));
    QCOMPARE(Txt_BonAnniv(), QStringLiteral("Happy Birthday"));
    for (auto* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QCOMPARE(Txt_BonAnniv(), QStringLiteral("Bon Anniversaire"));
}

void TstLocalisation::langueExplicite()
{
    // An explicit language overrides the installed state. An unknown code such as xx falls back to
    // French, and the final call with no argument shows that nothing was left installed.
    QCOMPARE(Menu_Fichier(QStringLiteral("nl")), QStringLiteral("Bestand"));
    QCOMPARE(Menu_Fichier(QStringLiteral("en")), QStringLiteral("File"));
    QCOMPARE(Menu_Fichier(QStringLiteral("xx")), QStringLiteral("Fichier"));
    QCOMPARE(Pref_CarnetSysteme(QStringLiteral("en")), QStringLiteral("System address book"));
    QCOMPARE(Pref_CarnetSysteme(QStringLiteral("nl")), QStringLiteral("Adresboek van het systeem"));
    QCOMPARE(Menu_Fichier(), QStringLiteral("Fichier"));
}

// Qt's own dialogs (file dialogs, Yes/No) speak the interface's language.
void TstLocalisation::traductionsDeQt_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("annuler");
    QTest::addColumn<QString>("oui");
    QTest::newRow("fr") << QStringLiteral("fr_FR") << QStringLiteral("Annuler")
                        << QStringLiteral("&Oui");
    QTest::newRow("nl") << QStringLiteral("nl_BE") << QStringLiteral("Annuleren")
                        << QStringLiteral("&Ja");
    QTest::newRow("en") << QStringLiteral("en_GB") << QStringLiteral("Cancel")
                        << QStringLiteral("&Yes");
}

void TstLocalisation::traductionsDeQt()
{
    QFETCH(QString, langue);
    QFETCH(QString, annuler);
    QFETCH(QString, oui);
    // The two strings are looked up in Qt's own QPlatformTheme context, which its standard dialog
    // buttons use.
    const bool installee = installerTraductionQt(QLocale(langue));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), annuler);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), oui);
    for (auto* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    // English is Qt's own language: a file for it may or may not be there.
    QVERIFY(installee || langue.startsWith(u"en"));
}

void TstLocalisation::raisonsSysteme_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("attendu");
    // An empty language string gives the French wording.
    QTest::newRow("ENOENT") << ENOENT << QString() << u"Aucun fichier ou dossier de ce nom"_qs;
    QTest::newRow("EIO") << EIO << QString() << u"Erreur d’entrée/sortie"_qs;
    QTest::newRow("EIO en") << EIO << u"en"_qs << u"Input/output error"_qs;
    QTest::newRow("EIO nl") << EIO << u"nl"_qs << u"Invoer-/uitvoerfout"_qs;
    QTest::newRow("EACCES nl") << EACCES << u"nl"_qs << u"Toegang geweigerd"_qs;
    QTest::newRow("EISDIR en") << EISDIR << u"en"_qs << u"It is a folder"_qs;
    QTest::newRow("ENOSPC") << ENOSPC << QString() << u"Plus de place sur le disque"_qs;
    QTest::newRow("ELOOP en") << ELOOP << u"en"_qs << u"Too many levels of symbolic links"_qs;
    QTest::newRow("ENAMETOOLONG nl") << ENAMETOOLONG << u"nl"_qs << u"Bestandsnaam te lang"_qs;
    // Two numbers, one text.
    QTest::newRow("ENFILE") << ENFILE << u"en"_qs << u"Too many open files"_qs;
    QTest::newRow("EMFILE") << EMFILE << u"en"_qs << u"Too many open files"_qs;
}

// Our own words for the common reasons: the same on every machine, whatever
// system translations it has.
void TstLocalisation::raisonsSysteme()
{
    QFETCH(int, numero);
    QFETCH(QString, langue);
    QFETCH(QString, attendu);
    // raisonSysteme maps each listed error number to fixed text in the requested language; the
    // expected text never comes from the system's messages.
    QCOMPARE(raisonSysteme(numero, langue), attendu);
}

// Any other reason is the system's own: there is one, whatever its words.
void TstLocalisation::raisonSystemeHorsTable()
{
    // EXDEV is not in the table, so the system's message comes back unchanged; comparing it with
    // EIO's text shows the fallback does not reuse a table entry.
    const QString raison = raisonSysteme(EXDEV);
    QVERIFY(!raison.isEmpty());
    QCOMPARE(raison, qt_error_string(EXDEV));
    QVERIFY(raison != raisonSysteme(EIO));
}

void TstLocalisation::separateursTraduits_data()
{
    QTest::addColumn<QString>("langue");
    QTest::newRow("en") << u"en"_qs;
    QTest::newRow("nl") << u"nl"_qs;
}

// A translation keeps its source's inserted values and its tabs (the columns
// of a heading, an option's value name before its help): in the same number.
void TstLocalisation::separateursTraduits()
{
    QFETCH(QString, langue);
    for (const auto& entree : tableDesTextes()) {
        // A key left untranslated gives back its French text and passes trivially; only a
        // translation that adds or drops a marker or a tab fails.
        const QString texte = traduire(entree.cle.toLatin1().constData(), entree.francais, langue);
        for (const QString& separateur : {Fncts::MarqueurValeur.toString(), u"\t"_qs})
            QVERIFY2(texte.count(separateur) == entree.francais.count(separateur),
                     qPrintable(entree.cle + u' ' + langue));
    }
}

// QTEST_GUILESS_MAIN creates the core application that the translators are installed on and
// parented to. The moc include is needed because the test class with Q_OBJECT is declared in this
// .cpp file.
QTEST_GUILESS_MAIN(TstLocalisation)
#include "tst_localisation.moc"
